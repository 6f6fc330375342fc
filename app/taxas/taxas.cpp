#include "taxas/taxas.h"

#include "taxas/taxas_regras.h"
#include "precos/precos_eur.h"
#include "util/definicoes.h"
#include "util/json_rpc.h"

#include <QCoroTask>

#include <chrono>
#include <exception>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

struct FonteTaxas::Estado {
    ClienteHttp http;
    std::optional<double> usdt;
};

namespace
{

constexpr auto limiteTempo = 20s;
// A fee answer is a few kilobytes (Glacier's hundred transactions a few hundred); anything far beyond is not one.
constexpr qsizetype maiorCorpo = mebibytes(4);

const Cabecalhos cabecalhosJson { { "Content-Type", "application/json" } };

nlohmann::ordered_json lerJson(const RespostaHttp &resposta)
{
    const QByteArray utf8 = resposta.texto.toUtf8();
    auto json = nlohmann::ordered_json::parse(utf8.cbegin(), utf8.cend(), nullptr, false);
    if (json.is_discarded())
        throw ErroTaxas(u"resposta que não é JSON"_s);
    return json;
}

[[noreturn]] void falhaHttp(int estado)
{
    throw ErroTaxas(u"HTTP %1"_s.arg(estado));
}

QByteArray corpoTaxaXrpl()
{
    const nlohmann::ordered_json pedido { { "method", "fee" }, { "params", nlohmann::ordered_json::array({ nlohmann::ordered_json::object() }) } };
    return QByteArray::fromStdString(pedido.dump());
}

// An EVM network's node and its second node are settings of their own, asked one at a time.
QList<QUrl> soEste(const QString &endereco)
{
    return {QUrl(endereco)};
}

// 1024 blocks back from the latest, about three and a half hours, with no reward percentiles.
nlohmann::ordered_json parametrosHistorico()
{
    return nlohmann::ordered_json::array({ "0x400", "latest", nlohmann::ordered_json::array() });
}

} // namespace

FonteTaxas::FonteTaxas()
    : FonteTaxas(ClienteHttp())
{
}

FonteTaxas::FonteTaxas(ClienteHttp http)
    : m_estado(std::make_shared<Estado>(Estado { std::move(http), std::nullopt }))
{
}

QCoro::Task<QList<TaxaRede>> FonteTaxas::todas() const
{
    return lerTodas(m_estado);
}

std::optional<double> FonteTaxas::usdt() const
{
    return m_estado->usdt;
}

QCoro::Task<QList<TaxaRede>> FonteTaxas::lerTodas(EstadoPartilhado estado)
{
    const QList<Rede> lista = redes();
    QStringList simbolos { u"USDT"_s };
    for (const Rede &rede : lista)
        if (!simbolos.contains(rede.simbolo))
            simbolos.append(rede.simbolo);
    const QHash<QString, double> precos = co_await PrecosEur(estado->http).atuais(simbolos);
    estado->usdt = precos.contains(u"USDT"_s) ? std::optional(precos.value(u"USDT"_s)) : std::nullopt;

    // Each task starts running as it is created, so all networks are in flight before the first await.
    std::vector<QCoro::Task<TaxaRede>> leituras;
    leituras.reserve(static_cast<std::size_t>(lista.size()));
    for (const Rede &rede : lista)
        leituras.push_back(_uma(estado, rede, precos.contains(rede.simbolo) ? std::optional(precos.value(rede.simbolo)) : std::nullopt));
    QList<TaxaRede> taxas;
    for (auto &leitura : leituras)
        taxas.append(co_await leitura);
    co_return taxas;
}

QCoro::Task<TaxaRede> FonteTaxas::_uma(EstadoPartilhado estado, Rede rede, std::optional<double> preco)
{
    TaxaRede taxa = co_await _tentar(estado, rede, rede.url, preco);
    if (taxa.erro && rede.urlReserva)
        taxa = co_await _tentar(estado, rede, rede.urlReserva, preco);
    co_return taxa;
}

QCoro::Task<TaxaRede> FonteTaxas::_tentar(EstadoPartilhado estado, Rede rede, std::optional<QString> endereco, std::optional<double> preco)
{
    if (!preco)
        co_return TaxaRede { rede, {}, std::nullopt, std::nullopt, u"Sem preço de %1 em EUR."_s.arg(rede.simbolo) };
    try {
        co_return co_await aplicarRegra(estado, rede, endereco.value_or(QString()), *preco);
    } catch (const std::exception &) {
        // What went wrong (a status, a node's error, an odd answer) means nothing to the user.
    }
    co_return TaxaRede { rede, {}, std::nullopt, std::nullopt, u"Não foi possível ler as taxas agora."_s };
}

QCoro::Task<TaxaRede> FonteTaxas::aplicarRegra(EstadoPartilhado estado, Rede rede, QString endereco, double preco)
{
    switch (rede.tipo) {
    case TipoRede::btc:
        co_return Taxas::btc(rede, co_await _get(estado, Definicoes::endereco(Definicao::ExploradorBitcoin, u"/api/v1/fees/recommended")), preco);
    case TipoRede::evm: {
        const Json gas = co_await chamarNo(estado->http, soEste(endereco), u"eth_gasPrice"_s, Json::array());
        if (!gas.is_string())
            throw ErroTaxas(u"preço do gás ilegível"_s);
        TaxaRede taxa = Taxas::evm(rede, Taxas::_hex(QString::fromStdString(gas.get<std::string>())), preco);
        if (rede.id == u"eth"_s) {
            // The hint only adds to the costs already read: a node that keeps no fee history leaves it out.
            try {
                taxa.dica = Taxas::dicaEthereum(co_await chamarNo(estado->http, soEste(endereco), u"eth_feeHistory"_s, parametrosHistorico()));
            } catch (const std::exception &) {
            }
        }
        co_return taxa;
    }
    case TipoRede::avaxp:
        co_return Taxas::avaxp(rede, co_await _get(estado, QUrl(endereco)), preco);
    case TipoRede::xrp: {
        // The XRPL servers answer errors in the body, so the status says nothing the fields do not.
        const RespostaHttp resposta = co_await estado->http.post(QUrl(endereco), corpoTaxaXrpl(), limiteTempo, maiorCorpo, cabecalhosJson);
        co_return Taxas::xrp(rede, lerJson(resposta), preco);
    }
    case TipoRede::xlm:
        co_return Taxas::xlm(rede, co_await _get(estado, QUrl(endereco)), preco);
    case TipoRede::hbar:
        co_return Taxas::hbar(rede, estado->usdt);
    case TipoRede::ada:
        co_return Taxas::ada(rede, co_await _get(estado, QUrl(endereco)), preco);
    case TipoRede::sol:
        // The Solana setting lists its nodes in the order to try them.
        co_return Taxas::sol(rede, co_await chamarNo(estado->http, nosDe(endereco), u"getRecentPrioritizationFees"_s, Json::array()), preco);
    }
    throw ErroTaxas(u"rede desconhecida"_s);
}

QCoro::Task<FonteTaxas::Json> FonteTaxas::_get(EstadoPartilhado estado, QUrl url)
{
    const RespostaHttp resposta = co_await estado->http.get(std::move(url), limiteTempo, maiorCorpo);
    if (resposta.estado != 200)
        falhaHttp(resposta.estado);
    co_return lerJson(resposta);
}
