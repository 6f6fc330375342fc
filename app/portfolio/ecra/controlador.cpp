#include "portfolio/ecra/controlador.h"

#include "portfolio/csv/csv_import.h"
#include "portfolio/armazem/repositorio.h"
#include "util/acompanhar.h"
#include "util/dialogos_ficheiro.h"
#include "util/num.h"
#include "util/plataforma.h"

#include <QCoroFuture>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <exception>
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
        return f;
    }();
    return *fila;
}

using Operacao = std::function<int(Repositorio &)>;

/** How one operation on the store ended. */
struct Desfecho {
    int devolvido = 0;
    std::optional<QString> erro;
    /** The store's state when the operation changed it. */
    std::optional<EstadoPortfolio> estado;
};

EstadoPortfolio instantanea(const Repositorio &repo)
{
    EstadoPortfolio e;
    e.transacoes = repo.transacoes;
    e.trocaHerdaData = repo.trocaHerdaData;
    e.paisPorOrigem = repo.paisPorOrigem;
    e.ultimaSyncBinance = repo.ultimaSyncBinance;
    e.resultado = calcularFifo(e.transacoes, e.trocaHerdaData);
    e.recentes.resize(e.transacoes.size());
    std::iota(e.recentes.begin(), e.recentes.end(), qsizetype { 0 });
    std::ranges::stable_sort(e.recentes, std::greater {}, [&t = e.transacoes](qsizetype i) { return t[i].data; });
    return e;
}

Desfecho correrNaFila(Repositorio &repo, const std::function<int(Repositorio &)> &operacao)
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
        return d;
    }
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

void PortfolioCtrl::aplicar(quint64 pedido, EstadoPortfolio estado)
{
    // Operations end in the order they were queued; a late answer of an earlier one would put an older state back.
    if (pedido < m_aplicado)
        return;
    m_aplicado = pedido;
    m_estado = std::move(estado);
    Q_EMIT alterado();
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
    QPointer guarda(this);
    Operacao operacao = [novas = std::move(novas)](Repositorio &repo) { return repo.adicionar(novas); };
    const int acrescentadas = co_await executar(std::move(operacao));
    // Not awaited: whoever added (the form, an import) is done once the store has it; prices follow on their own.
    if (guarda)
        pedirPrecos();
    co_return acrescentadas;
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
    Operacao operacao = [herda](Repositorio &repo) {
        repo.trocaHerdaData = herda;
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
