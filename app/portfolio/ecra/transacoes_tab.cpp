#include "portfolio/ecra/transacoes_tab.h"

#include "portfolio/csv/csv_import.h"
#include "portfolio/armazem/repositorio.h"
#include "util/acompanhar.h"
#include "util/dialogos_ficheiro.h"
#include "util/num.h"

#include <QFileInfo>

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

QString textoImportacao(qsizetype aceites, int acrescentadas, const QStringList &erros)
{
    QString texto = contagem(acrescentadas, u"transação importada", u"transações importadas");
    if (const qsizetype repetidas = aceites - acrescentadas; repetidas >= 1)
        texto += u" ("_s + contagem(repetidas, u"repetida ignorada", u"repetidas ignoradas") + u')';
    texto += u'.';
    if (!erros.isEmpty()) {
        texto += u"\n\nLinhas com erro:\n"_s + erros.mid(0, 20).join(u'\n');
        if (erros.size() > 20)
            texto += u"\n…"_s;
    }
    return texto;
}

namespace
{
struct Importacao {
    qsizetype aceites = 0;
    int acrescentadas = 0;
    QStringList erros;
};

/** What the picked file gave: its own CSV's report, or an export to preview. */
struct Escolhido {
    std::optional<Importacao> direta;
    QList<FicheiroImportado> previa;
};

QList<Transacao> transacoesDe(const QList<OperacaoExportada> &operacoes)
{
    QList<Transacao> transacoes;
    transacoes.reserve(operacoes.size());
    for (const OperacaoExportada &o : operacoes)
        transacoes.append(o.transacao);
    return transacoes;
}

QCoro::Task<std::optional<Escolhido>> correrImportacao(QPointer<PortfolioCtrl> ctrl)
{
    std::optional<QByteArray> bytes = co_await abrirFicheiroImportavel();
    if (!bytes || !ctrl)
        co_return std::nullopt;
    FicheiroImportado f = co_await lerFicheiroImportado(QString(), std::move(*bytes), CotacoesEur::doSistema(), &Repositorio::novoId);
    if (!ctrl)
        co_return std::nullopt;
    if (f.csvProprio || !f.erro.isEmpty()) {
        Importacao i { f.novas.size(), 0, f.erro.isEmpty() ? std::move(f.recusadas) : QStringList { f.erro } };
        i.acrescentadas = co_await ctrl->adicionar(transacoesDe(f.novas));
        co_return Escolhido { std::move(i), {} };
    }
    QList<FicheiroImportado> previa { std::move(f) };
    separarRepetidas(previa, ctrl->estado().transacoes);
    co_return Escolhido { std::nullopt, std::move(previa) };
}

/** Each dropped file read and valued, then what the portfolio and the earlier files already hold set apart. */
QCoro::Task<QList<FicheiroImportado>> lerLargados(QPointer<PortfolioCtrl> ctrl, QList<QUrl> enderecos)
{
    const CotacoesEur cotacoes = CotacoesEur::doSistema();
    QList<FicheiroImportado> ficheiros;
    for (const QUrl &endereco : enderecos) {
        const QString caminho = endereco.toLocalFile();
        const QString nome = QFileInfo(caminho).fileName();
        QByteArray bytes;
        try {
            if (caminho.isEmpty())
                throw ErroFicheiro(QString(), u"Só se importam ficheiros deste computador."_s);
            bytes = lerBytes(caminho, tamanhoMaximoCsv);
        } catch (const ErroFicheiro &e) {
            FicheiroImportado ilegivel;
            ilegivel.nome = nome.isEmpty() ? endereco.toDisplayString() : nome;
            ilegivel.erro = mensagemDe(e);
            ficheiros.append(std::move(ilegivel));
            continue;
        }
        ficheiros.append(co_await lerFicheiroImportado(nome, std::move(bytes), cotacoes, &Repositorio::novoId));
    }
    if (ctrl)
        separarRepetidas(ficheiros, ctrl->estado().transacoes);
    co_return ficheiros;
}

QCoro::Task<std::optional<QString>> guardarCopia(QList<Transacao> transacoes)
{
    // A long history is written out beside the GUI thread too.
    QFuture<QString> escrita = QtConcurrent::run([transacoes = std::move(transacoes)] { return transacoesParaCsv(transacoes); });
    QString texto = co_await escrita;
    QString nome = u"transacoes_quelvara.csv"_s;
    co_return co_await guardarFicheiro(std::move(nome), std::move(texto));
}
} // namespace

EstadoTransacoes::EstadoTransacoes(QObject *parent)
    : EstadoPortfolioBase(parent)
{
}

void EstadoTransacoes::atualizar()
{
    const bool tinha = temTransacoes();
    m_modelo.mostrar(ctrl() ? ctrl()->estado() : EstadoPortfolio {});
    if (tinha != temTransacoes())
        Q_EMIT transacoesAlteradas();
}

void EstadoTransacoes::importar()
{
    if (ocupado() || !ctrl())
        return;
    definirOcupado(true);
    acompanhar(
        correrImportacao(ctrl()), this,
        [this](std::optional<Escolhido> e) {
            definirOcupado(false);
            if (e && e->direta) {
                Q_EMIT importado(textoImportacao(e->direta->aceites, e->direta->acrescentadas, e->direta->erros));
            } else if (e) {
                m_previa.mostrar(std::move(e->previa));
                Q_EMIT previaPronta();
            }
        },
        [this](const std::exception &e) { falhou(e); });
}

void EstadoTransacoes::largar(const QList<QUrl> &enderecos)
{
    if (ocupado() || !ctrl() || enderecos.isEmpty())
        return;
    previsualizar(lerLargados(ctrl(), enderecos));
}

void EstadoTransacoes::previsualizar(QCoro::Task<QList<FicheiroImportado>> leitura)
{
    definirOcupado(true);
    acompanhar(
        std::move(leitura), this,
        [this](QList<FicheiroImportado> ficheiros) {
            definirOcupado(false);
            m_previa.mostrar(std::move(ficheiros));
            Q_EMIT previaPronta();
        },
        [this](const std::exception &e) { falhou(e); });
}

void EstadoTransacoes::confirmarImportacao()
{
    if (ocupado() || !ctrl())
        return;
    QList<Transacao> novas = m_previa.transacoes();
    m_previa.limpar();
    // The country the user gave an origin on the connections tab stands over the exchange's usual one.
    const QMap<QString, QString> &paises = ctrl()->estado().paisPorOrigem;
    for (Transacao &t : novas)
        t.pais = paises.value(t.origem, t.pais);
    const qsizetype aceites = novas.size();
    // Busy until the list has them: a file dropped meanwhile would be previewed against the list without them.
    definirOcupado(true);
    acompanhar(
        ctrl()->adicionarEMostrar(std::move(novas)), this,
        [this, aceites](int acrescentadas) {
            definirOcupado(false);
            Q_EMIT importado(textoImportacao(aceites, acrescentadas, {}));
        },
        [this](const std::exception &e) { falhou(e); });
}

void EstadoTransacoes::cancelarImportacao()
{
    m_previa.limpar();
}

void EstadoTransacoes::guardarModelo()
{
    if (!ocupado())
        guardar(guardarFicheiro(u"modelo_transacoes_quelvara.csv"_s, modeloCsv()), u"Modelo guardado."_s);
}

void EstadoTransacoes::exportar()
{
    if (!ocupado() && ctrl())
        guardar(guardarCopia(ctrl()->estado().transacoes), u"Cópia das transações guardada."_s);
}

void EstadoTransacoes::guardar(QCoro::Task<std::optional<QString>> gravacao, const QString &feito)
{
    definirOcupado(true);
    acompanhar(
        std::move(gravacao), this,
        [this, feito](std::optional<QString> caminho) {
            definirOcupado(false);
            if (caminho)
                Q_EMIT mensagem(feito, 0);
        },
        [this](const std::exception &e) { falhou(e); });
}

void EstadoTransacoes::falhou(const std::exception &e)
{
    definirOcupado(false);
    Q_EMIT mensagem(mensagemDe(e), 0);
}
