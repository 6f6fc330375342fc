#include "portfolio/ecra/ligacoes_tab.h"

#include "portfolio/armazem/repositorio.h"
#include "portfolio/ecra/sincronizacao.h"
#include "util/acompanhar.h"
#include "util/cofre.h"
#include "util/num.h"

#include <QDate>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
QCoro::Task<> desligarBinance(QPointer<PortfolioCtrl> ctrl, bool apagarTransacoes)
{
    if (!ctrl)
        co_return;
    co_await ctrl->repo().apagarChaves();
    if (apagarTransacoes && ctrl)
        co_await ctrl->apagarImportadas();
}

/** What the error card says for a failed action: the exchange's, the store's or the keyring's own words. */
QString mensagemDeFalha(const std::exception &e)
{
    if (const auto *binance = dynamic_cast<const ErroBinance *>(&e))
        return binance->mensagem();
    // Not the network's fault: the user is told what could not be kept.
    if (dynamic_cast<const ErroDados *>(&e) || dynamic_cast<const ErroCofre *>(&e))
        return mensagemDe(e);
    return u"Falhou: verifica a ligação à internet e tenta de novo."_s;
}
} // namespace

QList<LinhaOrigem> origensComPais(const EstadoPortfolio &estado)
{
    QList<LinhaOrigem> linhas;
    for (const QString &origem : std::as_const(estado.origens))
        linhas.append({ origem, estado.paisPorOrigem.value(origem) });
    return linhas;
}

QString textoSincronizacao(int novas, qsizetype encontradas, const QStringList &avisos)
{
    QString texto = contagem(novas, u"transação nova importada", u"transações novas importadas") + u" ("_s
        + contagem(encontradas - novas, u"já existia", u"já existiam") + u")."_s;
    if (!avisos.isEmpty())
        texto += u'\n' + avisos.mid(0, 5).join(u'\n');
    return texto;
}

std::optional<QString> codigoPais(const QString &texto)
{
    const QString codigo = texto.trimmed().toUpper();
    const bool letras = std::ranges::all_of(codigo, [](QChar c) { return c >= u'A' && c <= u'Z'; });
    return codigo.size() == 2 && letras ? std::optional(codigo) : std::nullopt;
}

EstadoLigacoes::EstadoLigacoes(QObject *parent)
    : EstadoPortfolioBase(parent)
    , m_desde(Instante::deUtc({ 2020, 1, 1 }))
{
}

void EstadoLigacoes::definirChaveApi(const QString &texto)
{
    if (texto != m_chaveApi) {
        m_chaveApi = texto;
        Q_EMIT entradasAlteradas();
    }
}

void EstadoLigacoes::definirChaveSecreta(const QString &texto)
{
    if (texto != m_chaveSecreta) {
        m_chaveSecreta = texto;
        Q_EMIT entradasAlteradas();
    }
}

void EstadoLigacoes::definirMoedasExtra(const QString &texto)
{
    if (texto != m_moedasExtra) {
        m_moedasExtra = texto;
        Q_EMIT entradasAlteradas();
    }
}

QString EstadoLigacoes::ultimaSincronizacao() const
{
    const std::optional<Instante> quando = ctrl() ? ctrl()->estado().ultimaSyncBinance : std::nullopt;
    // Kept as the machine's local time, so its day is the local one.
    return quando ? u"Última sincronização: "_s + quando->textoDataLocal() : QString {};
}

QString EstadoLigacoes::textoDesde() const
{
    return u"Importar desde "_s + m_desde.textoDataUtc();
}

QString EstadoLigacoes::diaDesde() const
{
    return m_desde.paraQDateTimeUtc().date().toString(Qt::ISODate);
}

QString EstadoLigacoes::primeiroDia()
{
    return u"2017-07-01"_s;
}

QString EstadoLigacoes::ultimoDia()
{
    return QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate);
}

void EstadoLigacoes::atualizar()
{
    // Price refreshes leave the transactions as they were: a long history is not gone through again for them.
    static const EstadoPortfolio vazio;
    const EstadoPortfolio &estado = ctrl() ? ctrl()->estado() : vazio;
    if (!estado.transacoes.isSharedWith(m_transacoesMostradas) || estado.paisPorOrigem != m_paisesMostrados || estado.transacoes.isEmpty()) {
        m_origens = origensComPais(estado);
        m_transacoesMostradas = estado.transacoes;
        m_paisesMostrados = estado.paisPorOrigem;
    }
    Q_EMIT alterado();
    lerLigacao();
}

void EstadoLigacoes::lerLigacao()
{
    if (m_ligacaoLida || !ctrl())
        return;
    m_ligacaoLida = true;
    // A keyring that cannot be read leaves the tab not connected; connecting then says why.
    acompanhar(
        ctrl()->repo().lerChaves(), this,
        [this](std::optional<std::pair<QString, QString>> chaves) {
            if (chaves && !m_ligada) {
                m_ligada = true;
                Q_EMIT alterado();
            }
        },
        [](const std::exception &) {});
}

void EstadoLigacoes::ligou()
{
    m_chaveApi.clear();
    m_chaveSecreta.clear();
    m_ligada = true;
    Q_EMIT entradasAlteradas();
    Q_EMIT alterado();
}

void EstadoLigacoes::terminou(std::optional<QString> erro)
{
    if (erro) {
        m_erro = *erro;
        m_textoEstado.clear();
    }
    definirOcupado(false);
    Q_EMIT alterado();
}

void EstadoLigacoes::_sincronizar()
{
    if (ocupado() || !ctrl())
        return;
    definirOcupado(true);
    m_erro.clear();
    m_textoEstado = u"A verificar a chave…"_s;
    Q_EMIT alterado();

    PedidoSincronizacao pedido { std::nullopt, m_moedasExtra, m_desde };
    if (!m_ligada)
        pedido.chavesNovas = std::pair(m_chaveApi, m_chaveSecreta);
    QPointer guarda(this);
    auto aoLigar = [guarda] {
        if (guarda)
            guarda->ligou();
    };
    auto progresso = [guarda](QString texto) {
        if (!guarda)
            return;
        guarda->m_textoEstado = std::move(texto);
        Q_EMIT guarda->alterado();
    };
    acompanhar(
        sincronizarBinance(ctrl(), std::move(pedido), std::move(aoLigar), std::move(progresso)), this,
        [this](FimSincronizacao fim) {
            m_textoEstado = textoSincronizacao(fim.novas, fim.encontradas, fim.avisos);
            terminou(std::nullopt);
        },
        [this](const std::exception &e) {
            if (dynamic_cast<const SemChaves *>(&e))
                m_ligada = false;
            terminou(mensagemDeFalha(e));
        });
}

void EstadoLigacoes::_escolherDesde(const QString &dia)
{
    const QDate d = QDate::fromString(dia, Qt::ISODate);
    if (!d.isValid())
        return;
    m_desde = Instante::deUtc({ d.year(), d.month(), d.day() });
    Q_EMIT alterado();
}

void EstadoLigacoes::_desligar(bool apagarTransacoes)
{
    if (ocupado() || !ctrl())
        return;
    definirOcupado(true);
    m_erro.clear();
    Q_EMIT alterado();
    acompanhar(
        desligarBinance(ctrl(), apagarTransacoes), this,
        [this] {
            m_ligada = false;
            m_textoEstado.clear();
            terminou(std::nullopt);
        },
        [this](const std::exception &e) { terminou(mensagemDeFalha(e)); });
}

void EstadoLigacoes::_definirPais(const QString &origem, const QString &texto)
{
    const std::optional<QString> codigo = codigoPais(texto);
    if (!codigo || !ctrl())
        return;
    acompanhar(ctrl()->definirPais(origem, *codigo), this, [] {}, [this](const std::exception &e) { Q_EMIT mensagem(mensagemDe(e), 0); });
}
