#pragma once

#include "portfolio/ecra/estado_portfolio.h"
#include "widgets/cartao.h"
#include "util/instante.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <optional>

/** What the wallet tab shows: nothing held, or the summary, one card per asset (largest value first) and the missing-history card. */
class Carteira
{
    Q_GADGET
    QML_VALUE_TYPE(carteira)
    Q_PROPERTY(bool vazia MEMBER vazia CONSTANT)
    Q_PROPERTY(Cartao resumo MEMBER resumo CONSTANT)
    Q_PROPERTY(QList<Cartao> ativos MEMBER ativos CONSTANT)
    Q_PROPERTY(bool temFaltaHistorico READ temFaltaHistorico CONSTANT)
    Q_PROPERTY(Cartao faltaHistorico MEMBER faltaHistorico CONSTANT)
    Q_PROPERTY(QList<Cartao> lotes MEMBER lotes CONSTANT)

public:
    bool vazia = true;
    Cartao resumo;
    QList<Cartao> ativos;
    Cartao faltaHistorico;
    /** When each open lot becomes exempt: one card per asset, or per asset and provider with FIFO per provider. */
    QList<Cartao> lotes;

    [[nodiscard]] bool temFaltaHistorico() const { return !faltaHistorico.avisos.isEmpty(); }
    friend bool operator==(const Carteira &, const Carteira &) = default;
};

/** The holdings valued at `precos` (assets without a price absent), with the exemption dates as seen at `agora`. */
[[nodiscard]] Carteira montarCarteira(const ResultadoFifo &resultado, const QHash<QString, double> &precos, const std::optional<QDateTime> &precosEm,
                                      const std::optional<QString> &erroPrecos, Instante agora);

/** Lots shown per card; the rest is counted. */
inline constexpr qsizetype lotesPorCartao = 12;

/**
 * Each open lot with its date, quantity and cost, the first day it is exempt, and at `precos` the gain and the tax at
 * 28 % if sold at `agora` alone.
 */
[[nodiscard]] QList<Cartao> cartoesLotes(const ResultadoFifo &resultado, const QHash<QString, double> &precos, Instante agora);

/** The wallet tab's state: the cards rebuilt from the controller. */
class EstadoCarteira : public EstadoPortfolioBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Carteira carteira READ carteira NOTIFY carteiraAlterada)

public:
    using EstadoPortfolioBase::EstadoPortfolioBase;

    [[nodiscard]] Carteira carteira() const { return m_carteira; }

Q_SIGNALS:
    void carteiraAlterada();

protected:
    void atualizar() override;

private:
    Carteira m_carteira;
};
