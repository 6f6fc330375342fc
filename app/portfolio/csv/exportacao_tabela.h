#pragma once

#include "portfolio/csv/csv_celulas.h"
#include "portfolio/csv/exportacao.h"
#include "util/instante.h"
#include "util/moedas.h"

#include <QAnyStringView>
#include <QLatin1StringView>
#include <QList>
#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <optional>

/**
 * An export's lines from its header on, read by column name: exports add, move and rename columns from one version to
 * the next, and some put a preamble (a title, the holder's name) before the header.
 */
class TabelaExportacao
{
public:
    /** The table whose header, among the first lines, has every one of `colunas` (in any case); nothing otherwise. */
    [[nodiscard]] static std::optional<TabelaExportacao> procurar(QStringView texto, std::initializer_list<QAnyStringView> colunas);

    /** The column named `nome` (in any case), or -1. */
    [[nodiscard]] qsizetype coluna(QAnyStringView nome) const;
    /** The first column whose name starts with `prefixo`, and the rest of its name: "Filled Time(UTC+01:00)". */
    [[nodiscard]] std::pair<qsizetype, QString> colunaComPrefixo(QLatin1StringView prefixo) const;
    [[nodiscard]] QChar separador() const { return m_separador; }

    /** Calls `ler(numero, celulas)` for each data line, the reader told first which line it is on. */
    template<typename Ler>
    void paraCadaLinha(class LeitorExportacao &leitor, Ler &&ler) const;

    /** The data lines after the header, blank ones left out, each with its line number in the file (from 1). */
    struct Linha {
        qsizetype numero;
        QStringView texto;
    };
    [[nodiscard]] const QList<Linha> &linhas() const { return m_linhas; }

private:
    QChar m_separador;
    QStringList m_colunas;
    QList<Linha> m_linhas;
};

/**
 * A number as exports write it: "1250.5", "-3.605E-05", "€1.21", "-€0.81", "£0.56", "\"89,162.28 SEK\"",
 * "€35,761.54"; a comma alone is a decimal mark in a ";" file (a spreadsheet's re-save in Portuguese) and groups
 * thousands otherwise. Nothing for anything else, and for "-" or an empty cell.
 */
[[nodiscard]] std::optional<double> numeroExportado(QStringView texto, QChar separador);

/** An instant written "2025-01-17 16:57:02 UTC", "2025-03-03 08:20:02.1234" or ISO with an offset; no zone is UTC. */
[[nodiscard]] std::optional<Instante> instanteExportado(QStringView texto);

/** Builds an export's result line by line: the line being read, and what to do with it. */
class LeitorExportacao
{
public:
    LeitorExportacao(ExportacaoLida &resultado, QString origem, QString pais);

    void linha(qsizetype numero) { m_linha = numero; }
    void recusar(const QString &motivo);
    /** Whether the line's moment and amount were read; refuses it, naming the cell that was not, otherwise. */
    bool legiveis(const std::optional<Instante> &data, QStringView textoData, bool quantiaLida, QStringView textoQuantia);
    /** A line the taxes do not count (money paid in or out, a move inside the exchange): listed, not stored. */
    void naoTributavel(const QString &descricao);
    /**
     * Units moved between the holder's own accounts or wallets (a deposit or withdrawal of crypto). Listed as not
     * taxable for now; the one place to turn them into transfers once the portfolio keeps them.
     */
    void movimentoEntreContas(const QString &ativo, double quantidade, bool entrada);
    /** A taxable operation; its id is prefixed with the origin so that two exchanges' ids never meet. */
    void operacao(TipoTx tipo, Instante data, const QString &ativo, double quantidade, Montante valor, Montante comissao,
                  const QString &idExterno, const QString &ativoRecebido = {}, double quantidadeRecebida = 0);

    /**
     * A trade of `qSaiu` units of `saiu` for `qEntrou` of `entrou`, both before fees: a buy when money left, a sale
     * when it came in, a swap otherwise. A fee in the money is the operation's fee; one in the coin received leaves
     * fewer units, one in the coin paid takes more; a fee in a third asset (BNB, KCS) is the fee, and a second such
     * asset is refused.
     */
    void negociacao(Instante data, const QString &saiu, double qSaiu, const QString &entrou, double qEntrou, const QList<Montante> &taxas,
                    const QString &idExterno);

private:
    ExportacaoLida &m_resultado;
    QString m_origem;
    QString m_pais;
    qsizetype m_linha = 0;
};

template<typename Ler>
void TabelaExportacao::paraCadaLinha(LeitorExportacao &leitor, Ler &&ler) const
{
    Celulas celulas;
    for (const auto &[numero, linha] : m_linhas) {
        leitor.linha(numero);
        celulas.dividir(linha, m_separador);
        ler(numero, celulas);
    }
}

/** A pair's base and quote: "BTC-USDT", "NEIRO/USDT", or "SOLBTC" split at the longest known quote it ends with. */
[[nodiscard]] std::optional<std::pair<QString, QString>> parDeNegociacao(QStringView simbolo);

/**
 * The zone a column's name gives its naive times in: "Filled Time(UTC+01:00)", "Timestamp (UTC+0)", "(UTC)"; the
 * offset in minutes, or nothing when the name has none.
 */
[[nodiscard]] std::optional<int> desvioDoNome(QStringView nome);

/** A naive "2024-12-09 19:48:23" (or "14:35 2024-11-16") read at a fixed offset from UTC. */
[[nodiscard]] std::optional<Instante> instanteComDesvio(QStringView texto, int desvioMinutos);

/** A naive date-time read as the clock of `zona` (an IANA name) showed it; a skipped hour moves forward. */
[[nodiscard]] std::optional<Instante> instanteNaZona(QStringView texto, const char *zona);
