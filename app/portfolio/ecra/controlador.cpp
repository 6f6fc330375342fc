#include "portfolio/ecra/controlador.h"

#include "portfolio/csv/csv_import.h"
#include "portfolio/armazem/repositorio.h"
#include "portfolio/ecra/estado_portfolio.h"
#include "util/acompanhar.h"
#include "util/dialogos_ficheiro.h"
#include "util/num.h"
#include "portfolio/ecra/eventos_isencao.h"
#include "util/eventos_portfolio.h"
#include "util/plataforma.h"
#include "util/preferencias.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QPromise>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <numeric>

using namespace Qt::StringLiterals;

namespace
{

/** The one thread that touches the store: operations queue there and run one at a time, in the order asked. */
QThreadPool &filaDoPortfolio()
{
    static QThreadPool *fila = [] {
        auto *f = new QThreadPool;
        f->setMaxThreadCount(1);
        // A record the form has already let go of is still being written: quitting waits for it instead of
        // ending the process under the writer.
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, f, [f] { f->waitForDone(); });
        return f;
    }();
    return *fila;
}

using Operacao = std::function<int(Repositorio &)>;

/** Appending to the store, as each way of adding asks the worker. */
Operacao acrescentar(QList<Transacao> novas)
{
    return [novas = std::move(novas)](Repositorio &repo) { return repo.adicionar(novas); };
}

/** How one operation on the store ended. */
struct Desfecho {
    int devolvido = 0;
    std::optional<QString> erro;
    /** The store's state when the operation changed it. */
    std::optional<EstadoPortfolio> estado;
};

QStringList origensDistintas(const QList<Transacao> &transacoes)
{
    QSet<QString> distintas;
    for (const Transacao &t : transacoes)
        distintas.insert(t.origem);
    QStringList ordenadas(distintas.cbegin(), distintas.cend());
    std::ranges::sort(ordenadas);
    return ordenadas;
}

/** Positions in `transacoes`, newest first, those of one instant in the store's order. */
QList<qsizetype> recentesPrimeiro(const QList<Transacao> &transacoes)
{
    // A store is mostly in date order, with perhaps a few records added since out of it: the ordered part is read
    // backwards an instant at a time and only the rest is sorted, for sorting a long store takes longer than
    // everything else its state needs.
    const auto anterior = [](const Transacao &a, const Transacao &b) { return a.data < b.data; };
    const qsizetype ordenadas = std::is_sorted_until(transacoes.cbegin(), transacoes.cend(), anterior) - transacoes.cbegin();
    QList<qsizetype> prefixo;
    prefixo.reserve(ordenadas);
    for (qsizetype fim = ordenadas; fim > 0;) {
        qsizetype inicio = fim - 1;
        while (inicio > 0 && transacoes[inicio - 1].data == transacoes[fim - 1].data)
            --inicio;
        for (qsizetype i = inicio; i < fim; ++i)
            prefixo.append(i);
        fim = inicio;
    }
    QList<qsizetype> resto(transacoes.size() - ordenadas);
    std::iota(resto.begin(), resto.end(), ordenadas);
    const auto data = [&transacoes](qsizetype i) { return transacoes[i].data; };
    std::ranges::stable_sort(resto, std::greater {}, data);
    // Of one instant, the ordered part's come first: they are earlier in the store.
    QList<qsizetype> ordem(transacoes.size());
    std::ranges::merge(prefixo, resto, ordem.begin(), std::greater {}, data, data);
    return ordem;
}

EstadoPortfolio instantanea(const Repositorio &repo)
{
    EstadoPortfolio e;
    e.transacoes = repo.transacoes;
    e.trocaHerdaData = repo.trocaHerdaData;
    e.fifoPorEntidade = repo.fifoPorEntidade;
    e.fusoAcores = repo.fusoAcores;
    e.paisPorOrigem = repo.paisPorOrigem;
    e.ultimaSyncBinance = repo.ultimaSyncBinance;
    OpcoesFifo opcoes { .trocaHerdaData = e.trocaHerdaData,
        .porEntidade = e.fifoPorEntidade,
        .fuso = e.fusoAcores ? FusoPortugues::acores : FusoPortugues::continente };
    e.resultado = calcularFifo(e.transacoes, opcoes);
    if (!opcoes.porEntidade && !ativosEmVariasOrigens(e.transacoes).isEmpty()) {
        opcoes.porEntidade = true;
        const ResultadoFifo porEntidade = calcularFifo(e.transacoes, opcoes);
        for (const int ano : porEntidade.anos())
            e.saldoPorEntidade.insert(ano, porEntidade.ano(ano).saldo());
    }
    e.origens = origensDistintas(e.transacoes);
    e.recentes = recentesPrimeiro(e.transacoes);
    return e;
}

/** Runs `operacao` on the store; when it fails, the store is put back as the file holds it. */
Desfecho correrOperacao(Repositorio &repo, const Operacao &operacao)
{
    Desfecho d;
    const bool carregado = repo.carregado();
    const DocumentoPortfolio antes = repo;
    try {
        d.devolvido = operacao(repo);
    } catch (const std::exception &e) {
        // The store keeps a change it failed to save; putting back what the file still holds keeps memory and disk
        // alike, so the user's next try saves it instead of finding it already there.
        if (carregado)
            static_cast<DocumentoPortfolio &>(repo) = antes;
        const auto *dados = dynamic_cast<const ErroDados *>(&e);
        d.erro = dados ? dados->mensagem() : QString::fromUtf8(e.what());
    }
    return d;
}

Desfecho correrNaFila(Repositorio &repo, const Operacao &operacao)
{
    Desfecho d = correrOperacao(repo, operacao);
    if (!d.erro)
        d.estado = instantanea(repo);
    return d;
}

} // namespace

PortfolioCtrl::PortfolioCtrl(QObject *parent)
    : QObject(parent)
{
}

PortfolioCtrl::PortfolioCtrl(Repositorio &repo, PrecosEur precos, QObject *parent)
    : QObject(parent)
    , m_repo(&repo)
    , m_precosEur(std::move(precos))
{
}

Repositorio &PortfolioCtrl::repositorio()
{
    if (!m_repo)
        m_repo = &Repositorio::instancia();
    return *m_repo;
}

std::optional<Transacao> PortfolioCtrl::transacao(const QString &id) const
{
    const auto it = std::ranges::find(m_estado.transacoes, id, &Transacao::id);
    return it == m_estado.transacoes.end() ? std::nullopt : std::optional(*it);
}

QCoro::Task<int> PortfolioCtrl::executar(std::function<int(Repositorio &)> operacao)
{
    QPointer guarda(this);
    Repositorio *repo = &repositorio();
    const quint64 pedido = ++m_pedidos;
    // Temporaries inside a co_await expression trip g++ 12 (destroyed twice), hence the named future here and the
    // named operations of the callers.
    QFuture<Desfecho> futuro = QtConcurrent::run(&filaDoPortfolio(), [repo, operacao = std::move(operacao)] { return correrNaFila(*repo, operacao); });
    Desfecho d = co_await futuro;
    if (guarda && d.estado)
        aplicar(pedido, std::move(*d.estado));
    if (d.erro)
        throw ErroDados(*d.erro);
    co_return d.devolvido;
}

QCoro::Task<int> PortfolioCtrl::executarAntesDoEstado(Operacao operacao)
{
    Repositorio *repo = &repositorio();
    const quint64 pedido = ++m_pedidos;
    // The answer is told from inside the worker's run, before the state is computed; the state follows on the
    // same run, so no later operation can come between the two.
    auto resposta = std::make_shared<QPromise<Desfecho>>();
    QFuture<Desfecho> respondido = resposta->future();
    resposta->start();
    QFuture<std::optional<EstadoPortfolio>> estado = QtConcurrent::run(&filaDoPortfolio(), [repo, operacao = std::move(operacao), resposta]() -> std::optional<EstadoPortfolio> {
        const Desfecho d = correrOperacao(*repo, operacao);
        resposta->addResult(d);
        resposta->finish();
        if (d.erro)
            return std::nullopt;
        return instantanea(*repo);
    });
    estado.then(this, [this, pedido](std::optional<EstadoPortfolio> novo) {
        if (!novo)
            return;
        aplicar(pedido, std::move(*novo));
        pedirPrecos();
    });
    const Desfecho d = co_await respondido;
    if (d.erro)
        throw ErroDados(*d.erro);
    co_return d.devolvido;
}

void PortfolioCtrl::aplicar(quint64 pedido, EstadoPortfolio estado)
{
    // Operations end in the order they were queued; a late answer of an earlier one would put an older state back.
    if (pedido < m_aplicado)
        return;
    m_aplicado = pedido;
    // The state shown until now may hold the last reference to a long history, and the tabs drop theirs as they
    // redraw: freeing it here would hold the window still for as long as it takes.
    auto anterior = std::make_shared<EstadoPortfolio>(std::exchange(m_estado, std::move(estado)));
    publicarEventos();
    Q_EMIT alterado();
    QThreadPool::globalInstance()->start([anterior = std::move(anterior)]() mutable { anterior.reset(); });
}

void PortfolioCtrl::publicarEventos()
{
    Preferencias *preferencias = plataforma().preferencias;
    if (!preferencias)
        return;
    const QString eventos = eventosIsencao(m_estado.resultado, Instante::agora());
    const QString chave = QString::fromUtf16(chaveEventosPortfolio);
    // The calendar's copy is only a view: failing to write it leaves the portfolio as it is.
    try {
        if (preferencias->texto(chave) != eventos)
            preferencias->guardarTexto(chave, eventos);
    } catch (const std::exception &) {
    }
}

QCoro::Task<> PortfolioCtrl::iniciar()
{
    QPointer guarda(this);
    if (!m_erroCarga.isEmpty()) {
        m_erroCarga.clear();
        Q_EMIT alterado();
    }
    try {
        Operacao operacao = [](Repositorio &repo) {
            repo.carregar();
            return 0;
        };
        co_await executar(std::move(operacao));
    } catch (const ErroDados &e) {
        if (!guarda)
            co_return;
        // The damaged file stays as it is: nothing is offered that could write over it.
        m_erroCarga = e.mensagem();
        Q_EMIT alterado();
        co_return;
    }
    if (!guarda)
        co_return;
    m_pronto = true;
    Q_EMIT alterado();
    co_await atualizarPrecos();
}

QCoro::Task<> PortfolioCtrl::atualizarPrecos()
{
    if (m_estado.resultado.lotes.isEmpty())
        co_return;
    QStringList codigos;
    for (const LotesAtivo &a : std::as_const(m_estado.resultado.lotes))
        codigos.append(a.ativo);
    QPointer guarda(this);
    const PrecosEur precos = m_precosEur;
    ++m_pedidosPrecos;
    Q_EMIT alterado();
    std::optional<QHash<QString, double>> novos;
    try {
        novos = co_await precos.atuais(codigos);
    } catch (const std::exception &) {
    }
    if (!guarda)
        co_return;
    --m_pedidosPrecos;
    if (novos) {
        m_precos = std::move(*novos);
        m_precosEm = QDateTime::currentDateTime();
        m_erroPrecos.reset();
    } else {
        m_erroPrecos = u"Sem ligação: não foi possível obter os preços atuais."_s;
    }
    Q_EMIT alterado();
}

QCoro::Task<> PortfolioCtrl::recalcular()
{
    Operacao operacao = [](Repositorio &) { return 0; };
    co_await executar(std::move(operacao));
}

QCoro::Task<int> PortfolioCtrl::adicionar(QList<Transacao> novas)
{
    // Whoever added (the form, an import) is done once the file has it: computing the state over a long history
    // takes as long again, and the new state and a price refresh follow on their own.
    Operacao operacao = acrescentar(std::move(novas));
    co_return co_await executarAntesDoEstado(std::move(operacao));
}

QCoro::Task<int> PortfolioCtrl::adicionarEMostrar(QList<Transacao> novas)
{
    Operacao operacao = acrescentar(std::move(novas));
    co_return co_await executar(std::move(operacao));
}

void PortfolioCtrl::adicionarSemEsperar(Transacao t, QVariantMap rascunho)
{
    ++m_aGuardar;
    Q_EMIT aGuardarAlterado();
    const auto terminado = [this] {
        --m_aGuardar;
        Q_EMIT aGuardarAlterado();
    };
    // Waits for the state too, so "a guardar" lasts until the list shows the record.
    Operacao operacao = acrescentar({ std::move(t) });
    acompanhar(
        executar(std::move(operacao)), this,
        [this, terminado](int) {
            terminado();
            pedirPrecos();
        },
        // The failure is told before the save ends, so a screen waiting to close on its end stays to show it.
        [this, terminado, rascunho = std::move(rascunho)](const std::exception &e) {
            Q_EMIT adicaoFalhou(rascunho, mensagemDe(e));
            terminado();
        });
}

QCoro::Task<> PortfolioCtrl::substituir(Transacao t)
{
    Operacao operacao = [t = std::move(t)](Repositorio &repo) {
        repo.substituir(t);
        return 0;
    };
    co_await executar(std::move(operacao));
}

QCoro::Task<> PortfolioCtrl::apagar(QString id)
{
    Operacao operacao = [id = std::move(id)](Repositorio &repo) {
        repo.apagar(id);
        return 0;
    };
    co_await executar(std::move(operacao));
}

QCoro::Task<> PortfolioCtrl::definirPais(QString origem, QString pais)
{
    Operacao operacao = [origem = std::move(origem), pais = pais.toUpper()](Repositorio &repo) {
        repo.paisPorOrigem.insert(origem, pais);
        for (Transacao &t : repo.transacoes) {
            if (t.origem == origem)
                t.pais = pais;
        }
        repo.guardar();
        return 0;
    };
    co_await executar(std::move(operacao));
}

QCoro::Task<> PortfolioCtrl::definirHerdaData(bool herda)
{
    co_await definirSimNao(&DocumentoPortfolio::trocaHerdaData, herda);
}

QCoro::Task<> PortfolioCtrl::definirFifoPorEntidade(bool ligado)
{
    co_await definirSimNao(&DocumentoPortfolio::fifoPorEntidade, ligado);
}

QCoro::Task<> PortfolioCtrl::definirAcores(bool ligado)
{
    co_await definirSimNao(&DocumentoPortfolio::fusoAcores, ligado);
}

QCoro::Task<> PortfolioCtrl::definirSimNao(bool DocumentoPortfolio::*definicao, bool valor)
{
    Operacao operacao = [definicao, valor](Repositorio &repo) {
        repo.*definicao = valor;
        repo.guardar();
        return 0;
    };
    co_await executar(std::move(operacao));
}

QCoro::Task<> PortfolioCtrl::apagarImportadas()
{
    Operacao operacao = [](Repositorio &repo) {
        repo.apagarOrigem();
        return 0;
    };
    co_await executar(std::move(operacao));
}

QCoro::Task<> PortfolioCtrl::marcarSincronizacao(Instante momento)
{
    Operacao operacao = [momento](Repositorio &repo) {
        repo.ultimaSyncBinance = momento;
        repo.guardar();
        return 0;
    };
    co_await executar(std::move(operacao));
}

void PortfolioCtrl::abrir()
{
    acompanhar(iniciar(), this, [] {}, [](const std::exception &) {});
}

void PortfolioCtrl::pedirPrecos()
{
    acompanhar(atualizarPrecos(), this, [] {}, [](const std::exception &) {});
}

QString rotuloTipo(TipoTx tipo)
{
    switch (tipo) {
    case TipoTx::compra:
        return u"Compra"_s;
    case TipoTx::venda:
        return u"Venda"_s;
    case TipoTx::troca:
        return u"Troca"_s;
    case TipoTx::recompensa:
        return u"Recompensa"_s;
    case TipoTx::transferencia:
        return u"Transferência"_s;
    }
    return {};
}

QString fmtEditar(double x)
{
    QString texto = textoFixo(x, 10);
    if (texto.contains(u'.')) {
        while (texto.endsWith(u'0'))
            texto.chop(1);
        if (texto.endsWith(u'.'))
            texto.chop(1);
    }
    return texto.replace(u'.', u',');
}

namespace
{
DialogosFicheiro &dialogos()
{
    if (!plataforma().dialogos)
        throw ErroFicheiro({}, u"Não há diálogos de ficheiros nesta instalação."_s);
    return *plataforma().dialogos;
}
} // namespace

QCoro::Task<std::optional<QByteArray>> abrirFicheiroImportavel()
{
    // A temporary list inside the co_await expression trips g++ 12.
    QStringList extensoes { u"csv"_s, u"txt"_s, u"xlsx"_s };
    co_return co_await dialogos().abrirBytes(std::move(extensoes), tamanhoMaximoCsv);
}

QCoro::Task<std::optional<QString>> guardarFicheiro(QString nomeSugerido, QString texto)
{
    QByteArray bytes = QStringView(u"\uFEFF").toUtf8();
    bytes += texto.toUtf8();
    co_return co_await dialogos().guardar(std::move(nomeSugerido), std::move(bytes));
}
