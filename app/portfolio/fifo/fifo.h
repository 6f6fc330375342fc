#pragma once

#include "portfolio/armazem/modelo.h"
#include "portfolio/fifo/paises_fiscais.h"
#include "portfolio/fifo/realizacao.h"
#include "portfolio/fifo/resumo_irs.h"
#include "util/instante.h"

#include <QList>
#include <QString>
#include <QStringList>

/** What is still held from one acquisition. */
struct Lote {
    QString ativo {};
    double quantidade = 0;
    /** Acquisition value in euros of the units still held, fees included. */
    double custo = 0;
    /** The date the 365-day count starts from. */
    Instante data {};
    /** Stands for units whose acquisition is not recorded (cost 0). */
    bool semHistorico = false;
    /** The provider holding these units when FIFO runs per provider; empty with one queue per asset. */
    QString origem {};

    /** The first instant at which these units are exempt when disposed of: the start of the civil day 365 days after `data`. */
    [[nodiscard]] Instante isentoEm(FusoPortugues fuso) const;

    bool operator==(const Lote &) const = default;
};

Q_DECLARE_TYPEINFO(Lote, Q_RELOCATABLE_TYPE);

/** The open lots of one asset, oldest first. */
struct LotesAtivo {
    QString ativo {};
    QList<Lote> lotes {};

    bool operator==(const LotesAtivo &) const = default;
};

/** How the engine reads the law where the user chooses. */
struct OpcoesFifo {
    /** A swap of units held less than 365 days keeps their first acquisition date. */
    bool trocaHerdaData = false;
    /** One FIFO queue per asset and provider (art. 43.º, n.º 7 do CIRS) instead of one per asset. */
    bool porEntidade = false;
    FusoPortugues fuso = FusoPortugues::continente;
    /** The country lists; none means the shipped ones. */
    const PaisesFiscais *paises = nullptr;

    bool operator==(const OpcoesFifo &) const = default;
};

/** Present holdings and realised slices of a transaction list. */
struct ResultadoFifo {
    /**
     * Per upper-case ticker, in the order the assets first received a lot; assets with nothing left are absent.
     * Per provider, each provider's lots stay together, oldest first, the providers in the order they got a lot.
     */
    QList<LotesAtivo> lotes {};
    /** Every realised slice, in processing order. */
    QList<Realizacao> realizacoes {};
    /** Warnings about missing history, in processing order. */
    QStringList avisos {};
    /** Warnings about counterparties' countries (unknown, off the lists, agreement not confirmed), once per country. */
    QStringList avisosPais {};
    OpcoesFifo opcoes {};

    /** The open lots of `ativo` (an upper-case ticker); empty when none is held. */
    [[nodiscard]] const QList<Lote> &lotesDe(QStringView ativo) const;
    [[nodiscard]] double quantidade(QStringView ativo) const;
    [[nodiscard]] double custo(QStringView ativo) const;

    /** The distinct years of the disposals, most recent first. */
    [[nodiscard]] QList<int> anos() const;
    /** The IRS figures of one civil year in Portugal. */
    [[nodiscard]] ResumoAno ano(int ano) const;

    bool operator==(const ResultadoFifo &) const = default;
};

/** Transactions handed to the engine by position, for callers that keep them in a form of their own. */
class FonteFifo
{
public:
    virtual ~FonteFifo() = default;
    [[nodiscard]] virtual qsizetype tamanho() const = 0;
    [[nodiscard]] virtual Instante data(qsizetype i) const = 0;
    [[nodiscard]] virtual TipoTx tipo(qsizetype i) const = 0;
    /** The whole transaction, valid until the next call. */
    [[nodiscard]] virtual const Transacao &transacao(qsizetype i) = 0;
};

/**
 * FIFO holdings and realised gains under the Portuguese IRS rules for crypto-assets: disposals of units held 365
 * days or more are exempt, and a swap of units held less than that carries their cost over to the asset received.
 * With `trocaHerdaData` such a carried lot also keeps its original acquisition date. Days and years are civil
 * dates in Portugal.
 */
[[nodiscard]] ResultadoFifo calcularFifo(FonteFifo &transacoes, const OpcoesFifo &opcoes);
[[nodiscard]] ResultadoFifo calcularFifo(const QList<Transacao> &transacoes, const OpcoesFifo &opcoes);
[[nodiscard]] ResultadoFifo calcularFifo(const QList<Transacao> &transacoes, bool trocaHerdaData = false);

/** The assets whose transactions name two or more providers, upper-case, in the order first met. */
[[nodiscard]] QStringList ativosEmVariasOrigens(const QList<Transacao> &transacoes);
