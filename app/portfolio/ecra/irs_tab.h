#pragma once

#include "portfolio/ecra/estado_portfolio.h"
#include "widgets/cartao.h"
#include "portfolio/ecra/modelo_operacoes.h"

#include <QList>
#include <QStringList>

#include <optional>

/** One realised slice as the IRS tab lists it. */
class LinhaOperacao
{
    Q_GADGET
    QML_VALUE_TYPE(linhaOperacao)
    Q_PROPERTY(QString titulo MEMBER titulo CONSTANT)
    Q_PROPERTY(QString resultado MEMBER resultado CONSTANT)
    Q_PROPERTY(bool ganho MEMBER ganho CONSTANT)
    Q_PROPERTY(QString valores MEMBER valores CONSTANT)
    Q_PROPERTY(QString prazo MEMBER prazo CONSTANT)
    Q_PROPERTY(bool isento MEMBER isento CONSTANT)
    Q_PROPERTY(bool semHistorico MEMBER semHistorico CONSTANT)

public:
    QString titulo;
    QString resultado;
    /** The result is zero or above. */
    bool ganho = true;
    /** Acquisition and realisation dates and values. */
    QString valores;
    /** Days held, country and annex. */
    QString prazo;
    bool isento = false;
    bool semHistorico = false;
    friend bool operator==(const LinhaOperacao &, const LinhaOperacao &) = default;
};

/**
 * The taxable card and the exempt card of a year, and, when FIFO per provider would change the figures' basis,
 * the card with the year's taxable balance computed with it (`saldoPorEntidade`).
 */
[[nodiscard]] QList<Cartao> cartoesIrs(const ResumoAno &resumo, std::optional<double> saldoPorEntidade = std::nullopt);
[[nodiscard]] LinhaOperacao linhaOperacao(const Realizacao &r);

/** The IRS tab's state: the picked year, that year's figures and slices, the swap setting and the report export. */
class EstadoIrs : public EstadoPortfolioBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool vazio READ vazio NOTIFY alterado)
    Q_PROPERTY(QStringList anos READ anos NOTIFY alterado)
    Q_PROPERTY(QString anoMostrado READ anoMostrado NOTIFY alterado)
    Q_PROPERTY(QList<Cartao> cartoes READ cartoes NOTIFY alterado)
    Q_PROPERTY(ModeloOperacoes *operacoes READ operacoes CONSTANT)
    Q_PROPERTY(bool trocaHerdaData READ trocaHerdaData NOTIFY alterado)
    Q_PROPERTY(bool fifoPorEntidade READ fifoPorEntidade NOTIFY alterado)
    Q_PROPERTY(bool fusoAcores READ fusoAcores NOTIFY alterado)

public:
    explicit EstadoIrs(QObject *parent = nullptr);

    [[nodiscard]] bool vazio() const { return m_anos.isEmpty(); }
    /** Most recent first. */
    [[nodiscard]] QStringList anos() const;
    /** The picked year while it has disposals, otherwise the most recent; empty without any. */
    [[nodiscard]] QString anoMostrado() const;
    [[nodiscard]] QList<Cartao> cartoes() const { return m_cartoes; }
    [[nodiscard]] ModeloOperacoes *operacoes() { return &m_operacoes; }
    [[nodiscard]] bool trocaHerdaData() const;
    [[nodiscard]] bool fifoPorEntidade() const;
    [[nodiscard]] bool fusoAcores() const;

    /** Remembered even when a later change removes the year, so it comes back with its disposals. */
    Q_INVOKABLE void escolherAno(int ano);
    Q_INVOKABLE void definirHerdaData(bool herda);
    Q_INVOKABLE void definirFifoPorEntidade(bool ligado);
    Q_INVOKABLE void definirAcores(bool ligado);
    /** Saves the shown year's report as irs_cripto_{year}.csv. */
    Q_INVOKABLE void exportar();

Q_SIGNALS:
    void alterado();

protected:
    void atualizar() override;

private:
    [[nodiscard]] int ano() const;
    /** Waits for a change of setting; when it fails, says why and puts the switches back as stored. */
    void acompanharDefinicao(QCoro::Task<> alteracao);

    /** What the figures were last built from. */
    struct Mostrado {
        QList<Realizacao> realizacoes;
        int escolhido = 0;
        bool trocaHerdaData = false;
        QMap<int, double> saldoPorEntidade;
    };

    std::optional<Mostrado> m_mostrado;
    QList<int> m_anos;
    int m_escolhido = 0;
    QList<Cartao> m_cartoes;
    ModeloOperacoes m_operacoes;
};
