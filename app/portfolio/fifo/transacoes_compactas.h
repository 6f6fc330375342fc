#pragma once

#include "portfolio/fifo/fifo.h"
#include "portfolio/armazem/leitor_portfolio.h"
#include "util/mapa_textos.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

/**
 * Transactions read only to be computed over, held in under half the memory of a list of whole ones: the
 * asset, source and country as positions in one table of texts, the identifiers packed in large blocks of letters.
 * The FIFO engine gets them back one at a time, each as a whole transaction equal to the one read.
 */
class TransacoesCompactas final : public DestinoTransacoes, public FonteFifo
{
public:
    void reservar(qsizetype n) override;
    void acrescentar(Transacao &&t) override;
    void recomecar() override;
    void concluir() override;

    [[nodiscard]] qsizetype tamanho() const override { return static_cast<qsizetype>(m_registos.size()); }
    [[nodiscard]] Instante data(qsizetype i) const override { return m_registos[static_cast<std::size_t>(i)].data; }
    [[nodiscard]] TipoTx tipo(qsizetype i) const override { return m_registos[static_cast<std::size_t>(i)].tipo; }
    [[nodiscard]] const Transacao &transacao(qsizetype i) override;

private:
    /** Where a text's letters lie. */
    struct Letras {
        quint32 bloco = 0;
        quint32 inicio = 0;
        quint32 tamanho = 0;
    };

    static constexpr quint32 semTexto = 0xFFFFFFFF;

    struct Registo {
        Instante data;
        double quantidade;
        double valorEur;
        double comissaoEur;
        double quantidadeRecebida;
        // Positions in m_textos, semTexto for an absent asset received or destination.
        quint32 ativo;
        quint32 ativoRecebido;
        quint32 origem;
        quint32 origemDestino;
        quint32 pais;
        Letras id;
        Letras idExterno;
        TipoTx tipo;
        bool temQuantidadeRecebida;
        bool temIdExterno;
    };

    [[nodiscard]] quint32 posicaoDe(const QString &texto);
    void partilharOpcional(std::optional<QString> &destino, quint32 posicao) const;
    [[nodiscard]] Letras guardar(QStringView texto);
    void copiar(Letras letras, QString &destino) const;

    std::vector<Registo> m_registos;
    QList<QString> m_textos;
    MapaTextos<quint32> m_posicoes;
    std::vector<std::unique_ptr<char16_t[]>> m_blocos;
    quint32 m_usadas = 0;
    Transacao m_atual;
};
