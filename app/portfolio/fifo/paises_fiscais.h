#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>

/** Where the counterparty's country stands for the IRS rules on crypto-assets abroad (art. 10.º, n.º 21 do CIRS). */
enum class CategoriaPais : quint8 {
    /** No country recorded: read as today, with the exclusion. */
    semPais,
    ueEee,
    convencao,
    acordoTrocaInformacoes,
    /** An agreement signed whose entry into force is not confirmed: read as none, with a warning. */
    acordoPorConfirmar,
    /** On the lists, with neither treaty nor agreement. */
    nenhum,
    /** A real country code that no list names: read as none, with a warning. */
    foraDasListas,
    /** Not a country code ("UK", "XX", "pt"): read as qualifying, with a warning. */
    desconhecido,
};

struct EstatutoPais {
    CategoriaPais categoria = CategoriaPais::semPais;
    /** On that year's Portuguese list of privileged tax regimes: losses against it do not count (art. 43.º, n.º 5). */
    bool regimePrivilegiado = false;

    /** Whether the 365-day exclusion and the deferral of swaps are lost (art. 10.º, n.º 21). */
    [[nodiscard]] bool semExclusao() const
    {
        return categoria == CategoriaPais::acordoPorConfirmar || categoria == CategoriaPais::nenhum || categoria == CategoriaPais::foraDasListas;
    }
};

/** The dated lists shipped in assets/data/paises_fiscais.json: EU/EEA, tax treaties, information-exchange agreements, privileged regimes by year. */
class PaisesFiscais
{
public:
    /** The shipped file, read once. */
    [[nodiscard]] static const PaisesFiscais &daAplicacao();
    /** Throws std::exception when the document is not of that form. */
    [[nodiscard]] static PaisesFiscais deJson(const QByteArray &json);

    [[nodiscard]] EstatutoPais estatuto(const QString &pais, int ano) const;
    /** The warning a counterparty's country calls for, if any: an unknown code, one off the lists, an agreement not confirmed. */
    [[nodiscard]] static QString aviso(const QString &pais, CategoriaPais categoria);
    /** The day the lists were last checked ("2027-01-04"). */
    [[nodiscard]] QString atualizado() const { return m_atualizado; }

private:
    struct Pais {
        CategoriaPais categoria = CategoriaPais::nenhum;
        bool privilegiadoAgora = false;
        QMap<int, bool> privilegiadoPorAno;
    };

    QString m_atualizado;
    QHash<QString, Pais> m_paises;
};
