#include "rugcheck/rug_evm_fonte.h"

#include "util/leitura_externa.h"
#include "rugcheck/rug_evm_interpretar.h"
#include "rugcheck/dexscreener.h"
#include "util/definicoes.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Externo::codificado;

FonteRugEvm::FonteRugEvm(ClienteHttp http)
    : m_http(std::move(http))
{
}

QCoro::Task<DadosEvm> FonteRugEvm::recolher(QString endereco, RedeEvm rede) const
{
    const QString minusculas = endereco.toLower();
    DadosEvm dados;
    // Tasks start as they are made, so the three requests are out before the first wait.
    auto goplus = _lerGoPlus(minusculas, rede, dados);
    auto simulacao = _lerSimulacao(minusculas, rede, dados);
    auto pares = _lerPares(minusculas, rede, dados);
    co_await goplus;
    co_await simulacao;
    co_await pares;
    co_return dados;
}

// Each reader counts as unread until an answer of the shape it expects has been applied.

QCoro::Task<> FonteRugEvm::_lerGoPlus(QString endereco, RedeEvm rede, DadosEvm &dados) const
{
    dados.goplusPorLer = true;
    try {
        QUrl url = Definicoes::endereco(Definicao::GoPlusApi, QString(u"/api/v1/token_security/"_s + QString::number(rede.chainId)));
        url.setQuery(u"contract_addresses="_s + codificado(endereco));
        const RespostaHttp r = co_await m_http.get(url, 25s, Externo::maiorResposta);
        dados.respondeu = true;
        dados.goplusPorLer = !aplicarGoPlus(r.texto, endereco, dados);
    } catch (...) {
    }
}

QCoro::Task<> FonteRugEvm::_lerSimulacao(QString endereco, RedeEvm rede, DadosEvm &dados) const
{
    dados.simulacaoPorLer = true;
    try {
        QUrl url = Definicoes::endereco(Definicao::SimuladorApi, u"/v2/IsHoneypot");
        url.setQuery(u"address="_s + codificado(endereco) + u"&chainID="_s + QString::number(rede.chainId));
        const RespostaHttp r = co_await m_http.get(url, 25s, Externo::maiorResposta);
        dados.respondeu = true;
        dados.simulacaoPorLer = r.estado != 200 || !aplicarSimulacao(r.texto, dados);
    } catch (...) {
    }
}

QCoro::Task<> FonteRugEvm::_lerPares(QString endereco, RedeEvm rede, DadosEvm &dados) const
{
    dados.paresPorLer = true;
    try {
        const QUrl url = urlParesDoToken(endereco);
        const RespostaHttp r = co_await m_http.get(url, 20s, Externo::maiorResposta);
        dados.respondeu = true;
        dados.paresPorLer = !aplicarParesEvm(r.texto, endereco, rede.dex, dados);
    } catch (...) {
    }
}
