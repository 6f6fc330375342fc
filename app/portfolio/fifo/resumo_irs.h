#pragma once

#include "portfolio/fifo/realizacao.h"

#include <QList>
#include <QString>

#include <optional>

/** One civil year's figures for the IRS return. */
struct ResumoAno {
    int ano = 0;
    /** Slices of the year held less than 365 days, in realisation order. */
    QList<Realizacao> tributaveis {};
    /** Slices of the year held 365 days or more, in realisation order. */
    QList<Realizacao> isentas {};

    /** Sum of the taxable results above zero. */
    [[nodiscard]] double ganhos() const;
    /** Sum of the taxable results below zero that count: a negative number, or 0. */
    [[nodiscard]] double perdas() const;
    /** Taxable losses against privileged tax regimes, left out of `perdas` and `saldo` (art. 43.º, n.º 5). */
    [[nodiscard]] double perdasNaoRelevantes() const;
    /** Whether some slice was taxed only because the counterparty has neither treaty nor bilateral agreement. */
    [[nodiscard]] bool dependeLeituraBilateral() const;
    [[nodiscard]] double saldo() const;
    /** Gains and losses of the exempt slices together. */
    [[nodiscard]] double resultadoIsento() const;
    /** Whether the year falls under the crypto-asset rules of the IRS: before them there is no tax to estimate. */
    [[nodiscard]] bool regime() const { return ano >= primeiroAnoRegimeCripto; }
    /** The 28 % special rate on a positive balance; nothing for a year before the regime. */
    [[nodiscard]] std::optional<double> impostoTaxaAutonoma() const;
};

/** What a year before the regime shows instead of a tax estimate. */
[[nodiscard]] QString notaAntesDoRegime(int ano);

/** The annex and table of the IRS return a slice is declared in; empty for a sale before the regime, which has none. */
[[nodiscard]] QString anexoDe(const Realizacao &r);

/** The year's report for filling in the return: taxable slices first, then the exempt ones, ";" between fields. */
[[nodiscard]] QString relatorioCsv(const ResumoAno &resumo);
