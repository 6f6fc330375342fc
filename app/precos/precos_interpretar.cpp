#include "precos/precos_interpretar.h"

#include "util/leitura_externa.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

ErroFormato::ErroFormato(const QString &mensagem)
    : std::runtime_error(mensagem.toStdString())
{
}

namespace
{

[[noreturn]] void respostaInvalida()
{
    throw ErroFormato(u"Resposta inesperada do serviço de preços."_s);
}

constexpr Externo::Estrito estrito{[](const char *) { respostaInvalida(); }};

Json lerJson(const QString &texto)
{
    const QByteArray utf8 = texto.toUtf8();
    Json json = Json::parse(utf8.cbegin(), utf8.cend(), nullptr, false);
    if (json.is_discarded())
        respostaInvalida();
    return json;
}

// The exchange sends every price as a JSON text so that no digit is lost on the way.
double decimal(const Json &valor)
{
    if (!valor.is_string())
        respostaInvalida();
    const auto &bruto = valor.get_ref<const std::string &>();
    const auto numero = lerDecimal(bruto);
    if (!numero)
        throw ErroFormato(u"Número inválido na resposta do serviço de preços: \"%1\"."_s.arg(QString::fromStdString(bruto)));
    return *numero;
}

// A pair the exchange has stopped may still list 0: taken as a price it would value assets at nothing, or at
// infinity when divided by.
std::optional<double> preco(const Json &valor)
{
    const double x = decimal(valor);
    return x > 0 ? std::optional(x) : std::nullopt;
}

// An open time as the dates of the program can hold it: 2^64 − 1 would otherwise read as −1.
qint64 abertura(const Json &valor)
{
    constexpr qint64 limiteMs = 100'000'000LL * 86'400'000;
    if (valor.is_number_unsigned() && valor.get<std::uint64_t>() <= static_cast<std::uint64_t>(limiteMs))
        return valor.get<qint64>();
    if (valor.is_number_integer() && !valor.is_number_unsigned() && valor.get<qint64>() >= -limiteMs)
        return valor.get<qint64>();
    respostaInvalida();
}

} // namespace

std::optional<double> lerDecimal(std::string_view texto)
{
    double numero = 0;
    const char *fim = texto.data() + texto.size();
    // chars_format::fixed refuses exponents; from_chars already refuses spaces and a leading '+'.
    const auto [ate, erro] = std::from_chars(texto.data(), fim, numero, std::chars_format::fixed);
    if (erro != std::errc() || ate != fim || !std::isfinite(numero))
        return std::nullopt;
    return numero;
}

QHash<QString, double> interpretarTickers(const QString &texto)
{
    QHash<QString, double> precos;
    const Json json = lerJson(texto);
    for (const Json &entrada : estrito.lista(json)) {
        const QString simbolo = estrito.texto(entrada, "symbol");
        if (const auto valor = preco(estrito.campo(entrada, "price")))
            precos.insert(simbolo, *valor);
    }
    return precos;
}

double interpretarVariacao24h(const QString &texto)
{
    return decimal(estrito.campo(lerJson(texto), "priceChangePercent"));
}

QList<ParMercado> interpretarPares(const QString &texto)
{
    QList<ParMercado> pares;
    const Json json = lerJson(texto);
    for (const Json &par : estrito.lista(estrito.campo(json, "symbols"))) {
        pares.append({estrito.texto(par, "symbol"), estrito.texto(par, "baseAsset"), estrito.texto(par, "quoteAsset"),
                      estrito.texto(par, "status")});
    }
    return pares;
}

QList<Vela> interpretarVelas(const QString &texto)
{
    QList<Vela> velas;
    const Json json = lerJson(texto);
    for (const Json &vela : estrito.lista(json)) {
        if (!vela.is_array() || vela.size() < 5)
            respostaInvalida();
        velas.append({abertura(vela[0]), preco(vela[4])});
    }
    return velas;
}

QStringList ativosComEur(const QList<ParMercado> &pares)
{
    QStringList ativos;
    for (const ParMercado &par : pares) {
        if (par.cotacao == u"EUR"_s && par.estado == u"TRADING"_s)
            ativos.append(par.base);
    }
    static const QStringList primeiros{u"BTC"_s, u"ETH"_s, u"SOL"_s};
    const auto posicao = [](const QString &ativo) {
        const auto i = primeiros.indexOf(ativo);
        return i < 0 ? primeiros.size() : i;
    };
    std::stable_sort(ativos.begin(), ativos.end(), [&](const QString &a, const QString &b) {
        const auto pa = posicao(a), pb = posicao(b);
        return pa != pb ? pa < pb : a < b;
    });
    return ativos;
}
