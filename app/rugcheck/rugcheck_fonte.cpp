#include "rugcheck/rugcheck_fonte.h"

#include "rugcheck/rugcheck_interpretar.h"
#include "rugcheck/dexscreener.h"
#include "util/definicoes.h"

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Externo::Json;

namespace {

/** A node that answered with a failure, or did not answer. */
class FalhaNo : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

QUrl emRugCheck(const QString &mint, const QString &depois)
{
    return Definicoes::endereco(Definicao::RugCheckApi, QString(u"/v1/tokens/"_s + Externo::codificado(mint) + depois));
}

// Outside the coroutine: g++ 12 cannot keep the literals of a braced JSON initializer in a coroutine's frame.
QByteArray corpoRpc(const QString &metodo, const Json &parametros)
{
    const Json pedido = {{"jsonrpc", "2.0"}, {"id", 1}, {"method", metodo.toStdString()}, {"params", parametros}};
    return QByteArray::fromStdString(pedido.dump());
}

Cabecalhos cabecalhosJson()
{
    return {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}};
}

Json parametrosConta(const QString &mint)
{
    return Json::array({mint.toStdString(), {{"encoding", "jsonParsed"}}});
}

} // namespace

QList<QUrl> nosSolana()
{
    QList<QUrl> nos;
    for (const QString &endereco : Definicoes::valor(Definicao::SolanaRpc).split(u' ', Qt::SkipEmptyParts))
        nos.append(QUrl(endereco));
    return nos;
}

QCoro::Task<Json> chamarNo(ClienteHttp http, QList<QUrl> nos, QString metodo, Json parametros)
{
    const QByteArray corpo = corpoRpc(metodo, parametros);
    QString ultimaFalha = u"Sem nó configurado"_s;
    // When no node answered at all, the caller learns it as the network's own failure.
    std::optional<ErroRede> semResposta;
    bool algumRespondeu = false;
    for (const QUrl &no : nos) {
        try {
            const RespostaHttp r = co_await http.post(no, corpo, 20s, Externo::maiorResposta, cabecalhosJson());
            algumRespondeu = true;
            if (r.estado != 200)
                throw FalhaNo(u"HTTP %1"_s.arg(r.estado).toStdString());
            const auto resposta = Externo::objeto(r.texto);
            if (!resposta)
                throw FalhaNo("resposta inesperada do nó");
            if (const Json *erro = Externo::em(*resposta, {"error"}); erro && !erro->is_null()) {
                const Json *mensagem = Externo::em(*erro, {"message"});
                throw FalhaNo(mensagem && mensagem->is_string() ? mensagem->get<std::string>() : erro->dump());
            }
            const Json *resultado = Externo::em(*resposta, {"result"});
            co_return resultado ? *resultado : Json();
        } catch (const ErroRede &e) {
            semResposta = e;
            ultimaFalha = QString::fromUtf8(e.what());
        } catch (const std::exception &e) {
            ultimaFalha = QString::fromUtf8(e.what());
        }
    }
    if (semResposta && !algumRespondeu)
        throw ErroRede(*semResposta);
    throw FalhaNo(ultimaFalha.toStdString());
}

FonteRug::FonteRug(ClienteHttp http)
    : m_http(std::move(http))
{
}

QCoro::Task<DadosToken> FonteRug::recolher(QString mint) const
{
    DadosToken dados;
    // Tasks start as they are made, so the four requests are out before the first wait.
    auto conta = _lerConta(mint, dados);
    auto pares = _lerPares(mint, dados);
    auto resumo = _lerResumo(mint, dados);
    auto relatorio = _lerRelatorio(mint, dados);
    co_await conta;
    co_await pares;
    co_await resumo;
    co_await relatorio;
    co_return dados;
}

QCoro::Task<> FonteRug::_lerConta(QString mint, DadosToken &dados) const
{
    try {
        const Json resultado = co_await chamarNo(m_http, nosSolana(), u"getAccountInfo"_s, parametrosConta(mint));
        dados.respondeu = true;
        aplicarConta(resultado, dados);
    } catch (const ErroRede &) {
        // No node could be reached: whether this is a mint stays unknown.
    } catch (...) {
        // A node answered, with a failure: whether this is a mint stays unknown.
        dados.respondeu = true;
    }
}

// Each reader counts as unread until an answer of the shape it expects has been applied.

QCoro::Task<> FonteRug::_lerPares(QString mint, DadosToken &dados) const
{
    dados.paresPorLer = true;
    try {
        const QUrl url = urlParesDoToken(mint);
        const RespostaHttp r = co_await m_http.get(url, 20s, Externo::maiorResposta);
        dados.respondeu = true;
        dados.paresPorLer = !aplicarPares(r.texto, mint, dados);
    } catch (...) {
    }
}

QCoro::Task<> FonteRug::_lerResumo(QString mint, DadosToken &dados) const
{
    dados.resumoPorLer = true;
    try {
        const RespostaHttp r = co_await m_http.get(emRugCheck(mint, u"/report/summary"_s), 20s, Externo::maiorResposta);
        dados.respondeu = true;
        dados.resumoPorLer = r.estado != 200 || !aplicarResumo(r.texto, dados);
    } catch (...) {
    }
}

QCoro::Task<> FonteRug::_lerRelatorio(QString mint, DadosToken &dados) const
{
    dados.relatorioPorLer = true;
    try {
        const RespostaHttp r = co_await m_http.get(emRugCheck(mint, u"/report"_s), 25s, Externo::maiorResposta);
        dados.respondeu = true;
        dados.relatorioPorLer = r.estado != 200 || !aplicarRelatorio(r.texto, dados);
    } catch (...) {
    }
}
