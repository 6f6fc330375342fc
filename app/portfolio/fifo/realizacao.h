#pragma once

#include "util/dia_civil.h"
#include "util/instante.h"

#include <QString>


/** The civil year in Portugal of instants, with its bounds kept so that runs of one year cost a comparison. */
class AnosCivis
{
public:
    explicit AnosCivis(FusoPortugues fuso)
        : m_fuso(fuso)
    {
    }

    [[nodiscard]] int de(Instante t)
    {
        if (t < m_inicio || t >= m_fim) {
            m_ano = camposCivis(t, m_fuso).ano;
            m_inicio = inicioDoAno(m_ano);
            m_fim = inicioDoAno(m_ano + 1);
        }
        return m_ano;
    }

private:
    [[nodiscard]] Instante inicioDoAno(int ano) const { return inicioDoDiaCivil(diaCivil(Instante::deUtc({ .ano = ano, .hora = 12 }), m_fuso), m_fuso); }

    FusoPortugues m_fuso;
    int m_ano = 0;
    Instante m_inicio;
    Instante m_fim;
};

/** The first year of the IRS regime of crypto-assets (Lei n.º 24-D/2022): before it individuals paid no tax on them. */
inline constexpr int primeiroAnoRegimeCripto = 2023;

/** One realised disposal of a slice of one acquisition lot. */
struct Realizacao {
    QString ativo {};
    double quantidade = 0;
    Instante dataVenda {};
    double valorVenda = 0;
    /** The lot's date, or the disposal's own date when no recorded acquisition covered the slice. */
    Instante dataCompra {};
    double custo = 0;
    /** Held for 365 days or more. */
    bool isento = false;
    /** The disposal was a crypto-to-crypto swap. */
    bool troca = false;
    /** No recorded acquisition covered this slice, so its cost is taken as 0. */
    bool semHistorico = false;
    /** Counterparty country of the disposing transaction, as stored. */
    QString pais {};
    /** Whose civil dates count the days and give the year. */
    FusoPortugues fuso = FusoPortugues::continente;
    /**
     * The counterparty is outside the EU/EEA with neither treaty nor agreement (art. 10.º, n.º 21): a slice held 365
     * days or more is taxed, and a swap is realised.
     */
    bool art10n21 = false;
    /** A taxable loss against a privileged tax regime, which does not count (art. 43.º, n.º 5). */
    bool perdaNaoConta = false;

    [[nodiscard]] qint64 diasDetencao() const { return diasCivisEntre(dataVenda, dataCompra, fuso); }
    [[nodiscard]] int ano() const { return camposCivis(dataVenda, fuso).ano; }
    [[nodiscard]] double resultado() const { return valorVenda - custo; }

    bool operator==(const Realizacao &) const = default;
};
// Its members move by plain memory copy, which lets a long list of slices grow without copying each one.
Q_DECLARE_TYPEINFO(Realizacao, Q_RELOCATABLE_TYPE);
