#include "rugcheck/rugcheck_fonte.h"

#include "rugcheck/rugcheck_interpretar.h"
#include "rugcheck/dexscreener.h"
#include "util/definicoes.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Externo::Json;

namespace {

QUrl emRugCheck(const QString &mint, const QString &depois)
{
    return Definicoes::endereco(Definicao::RugCheckApi, QString(u"/v1/tokens/"_s + Externo::codificado(mint) + depois));
}

Json parametrosConta(const QString &mint)
{
    return Json::array({mint.toStdString(), {{"encoding", "jsonParsed"}}});
}

} // namespace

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
        const Json resultado = co_await chamarNo(m_http, nosDe(Definicoes::valor(Definicao::SolanaRpc)), u"getAccountInfo"_s, parametrosConta(mint));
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
