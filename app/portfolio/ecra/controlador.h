#pragma once

#include "portfolio/armazem/documento.h"
#include "portfolio/fifo/fifo.h"
#include "portfolio/armazem/modelo.h"
#include "precos/precos_eur.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <functional>
#include <optional>

class Repositorio;

/** What the store holds after an operation, with everything derived from it that is costly on a long history. */
struct EstadoPortfolio {
    /** In the store's order. */
    QList<Transacao> transacoes;
    /** Positions in `transacoes`, newest first. */
    QList<qsizetype> recentes;
    /** The distinct origins of `transacoes`, sorted. */
    QStringList origens;
    bool trocaHerdaData = false;
    bool fifoPorEntidade = false;
    bool fusoAcores = false;
    QMap<QString, QString> paisPorOrigem;
    std::optional<Instante> ultimaSyncBinance;
    ResultadoFifo resultado;
    /**
     * With FIFO per provider off and an asset held at more than one provider: each year's taxable balance as it
     * would be with it on, so the user sees what the choice changes. Empty otherwise.
     */
    QMap<int, double> saldoPorEntidade;
};

/**
 * The portfolio screen's controller: loads the shared store, keeps the FIFO result of all its transactions and the
 * current euro prices of the holdings, and makes every change to the store. Reading, writing and computing over the
 * whole store run on one worker thread, one operation after another, so the window keeps drawing on a long history;
 * their results come back here, on the GUI thread, and `alterado` tells the tabs to redraw.
 */
class PortfolioCtrl : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pronto READ pronto NOTIFY alterado)
    Q_PROPERTY(QString erroCarga READ erroCarga NOTIFY alterado)
    Q_PROPERTY(bool aAtualizarPrecos READ aAtualizarPrecos NOTIFY alterado)
    /** A record handed over by the form is still on its way to the file (and to the list). */
    Q_PROPERTY(bool aGuardar READ aGuardar NOTIFY aGuardarAlterado)

public:
    /** Over the process's store and the process's network. */
    explicit PortfolioCtrl(QObject *parent = nullptr);
    /** Over `repo`, which must outlive every operation started here. */
    PortfolioCtrl(Repositorio &repo, PrecosEur precos, QObject *parent = nullptr);

    [[nodiscard]] bool pronto() const { return m_pronto; }
    /** Why the store could not be read; empty while loading and once loaded. */
    [[nodiscard]] QString erroCarga() const { return m_erroCarga; }
    [[nodiscard]] bool aAtualizarPrecos() const { return m_pedidosPrecos > 0; }
    [[nodiscard]] bool aGuardar() const { return m_aGuardar > 0; }

    [[nodiscard]] const EstadoPortfolio &estado() const { return m_estado; }
    [[nodiscard]] const ResultadoFifo &resultado() const { return m_estado.resultado; }
    [[nodiscard]] const QHash<QString, double> &precos() const { return m_precos; }
    /** When the prices were last fetched, in local time. */
    [[nodiscard]] const std::optional<QDateTime> &precosEm() const { return m_precosEm; }
    [[nodiscard]] const std::optional<QString> &erroPrecos() const { return m_erroPrecos; }
    /** The screen's price service; copies share its cache. */
    [[nodiscard]] PrecosEur precosEur() const { return m_precosEur; }
    /** The stored transaction with this id, as last read. */
    [[nodiscard]] std::optional<Transacao> transacao(const QString &id) const;
    /** The store, for the exchange keys it keeps in the secure store; its document belongs to the worker thread. */
    [[nodiscard]] const Repositorio &repo() { return repositorio(); }

    /** Loads the store, computes the FIFO result, becomes ready and then fetches prices. A failed load is kept in `erroCarga`. */
    [[nodiscard]] QCoro::Task<> iniciar();
    /** Asks for the euro prices of the held assets; a failure keeps the previous prices and sets `erroPrecos`. */
    [[nodiscard]] QCoro::Task<> atualizarPrecos();
    [[nodiscard]] QCoro::Task<> recalcular();

    // Changes to the store. Each throws ErroDados with the store's message when it cannot be saved; the store then
    // holds what it held before, in memory as on disk, so trying again really tries again.

    /**
     * Appends those that are not duplicates and returns how many once saved; the new state (`alterado`) and a price
     * refresh then follow.
     */
    [[nodiscard]] QCoro::Task<int> adicionar(QList<Transacao> novas);
    /** The same, answering once the new state is shown: for whoever next reads the state to tell what is new. */
    [[nodiscard]] QCoro::Task<int> adicionarEMostrar(QList<Transacao> novas);
    /**
     * Queues `t` for the store and returns at once, so the form that typed it can close while the file is written;
     * it enters the state once the file has it. When it cannot be saved, `adicaoFalhou` gives back `rascunho` (the
     * form's texts, opaque here) with the store's message.
     */
    void adicionarSemEsperar(Transacao t, QVariantMap rascunho);
    [[nodiscard]] QCoro::Task<> substituir(Transacao t);
    [[nodiscard]] QCoro::Task<> apagar(QString id);
    /** The country of a whole source: remembered for it and set on each of its transactions (`origem` compared exactly). */
    [[nodiscard]] QCoro::Task<> definirPais(QString origem, QString pais);
    [[nodiscard]] QCoro::Task<> definirHerdaData(bool herda);
    [[nodiscard]] QCoro::Task<> definirFifoPorEntidade(bool ligado);
    [[nodiscard]] QCoro::Task<> definirAcores(bool ligado);
    /** Removes the transactions the exchange sync brought; those typed or imported with its name stay. */
    [[nodiscard]] QCoro::Task<> apagarImportadas();
    /** Remembers when the exchange sync last succeeded. */
    [[nodiscard]] QCoro::Task<> marcarSincronizacao(Instante momento);

    /** For QML: iniciar() without waiting. */
    Q_INVOKABLE void abrir();
    /** For QML: atualizarPrecos() without waiting. */
    Q_INVOKABLE void pedirPrecos();

Q_SIGNALS:
    void alterado();
    void aGuardarAlterado();
    void adicaoFalhou(const QVariantMap &rascunho, const QString &erro);

private:
    /** Runs `operacao` on the store in the worker thread and applies the store's new state; returns what it returns. */
    [[nodiscard]] QCoro::Task<int> executar(std::function<int(Repositorio &)> operacao);
    /** The same, returning once the operation has ended, before the store's new state is computed and applied. */
    [[nodiscard]] QCoro::Task<int> executarAntesDoEstado(std::function<int(Repositorio &)> operacao);
    [[nodiscard]] Repositorio &repositorio();
    void aplicar(quint64 pedido, EstadoPortfolio estado);
    /** Leaves the days the open lots become exempt where the calendar reads them. */
    void publicarEventos();
    /** Stores one of the settings kept as true or false, which the figures are then computed with. */
    [[nodiscard]] QCoro::Task<> definirSimNao(bool DocumentoPortfolio::*definicao, bool valor);

    Repositorio *m_repo = nullptr;
    PrecosEur m_precosEur;
    EstadoPortfolio m_estado;
    QHash<QString, double> m_precos;
    std::optional<QDateTime> m_precosEm;
    std::optional<QString> m_erroPrecos;
    bool m_pronto = false;
    QString m_erroCarga;
    int m_pedidosPrecos = 0;
    int m_aGuardar = 0;
    quint64 m_pedidos = 0;
    quint64 m_aplicado = 0;
};

/** The label of a kind, as the list and the form show it. */
[[nodiscard]] QString rotuloTipo(TipoTx tipo);

/** A number as the form shows it for editing: up to 10 decimals, no trailing zeros, decimal comma ("0,01", "400"). */
[[nodiscard]] QString fmtEditar(double x);

/** Lets the user pick a CSV, text or XLSX file and reads it as it is; nothing when cancelled. Throws ErroFicheiro. */
[[nodiscard]] QCoro::Task<std::optional<QByteArray>> abrirFicheiroImportavel();
/** Saves a byte-order mark and `texto` as UTF-8 where the user chooses; the path, or nothing when cancelled. */
[[nodiscard]] QCoro::Task<std::optional<QString>> guardarFicheiro(QString nomeSugerido, QString texto);
