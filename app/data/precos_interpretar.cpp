#include "data/precos_interpretar.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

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

Json lerJson(const QString &texto)
{
    const QByteArray utf8 = texto.toUtf8();
    Json json = Json::parse(utf8.cbegin(), utf8.cend(), nullptr, false);
    if (json.is_discarded())
        respostaInvalida();
    return json;
}

const Json &campo(const Json &objeto, const char *nome)
{
    if (!objeto.is_object())
        respostaInvalida();
    const auto it = objeto.find(nome);
    if (it == objeto.end())
        respostaInvalida();
    return *it;
}

QString textoDe(const Json &valor)
{
    if (!valor.is_string())
        respostaInvalida();
    return QString::fromStdString(valor.get<std::string>());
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

const Json &lista(const Json &valor)
{
    if (!valor.is_array())
        respostaInvalida();
    return valor;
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
    for (const Json &entrada : lista(json))
        precos.insert(textoDe(campo(entrada, "symbol")), decimal(campo(entrada, "price")));
    return precos;
}

double interpretarVariacao24h(const QString &texto)
{
    return decimal(campo(lerJson(texto), "priceChangePercent"));
}

QList<ParMercado> interpretarPares(const QString &texto)
{
    QList<ParMercado> pares;
    const Json json = lerJson(texto);
    for (const Json &par : lista(campo(json, "symbols"))) {
        pares.append({textoDe(campo(par, "symbol")), textoDe(campo(par, "baseAsset")), textoDe(campo(par, "quoteAsset")),
                      textoDe(campo(par, "status"))});
    }
    return pares;
}

QList<Vela> interpretarVelas(const QString &texto)
{
    QList<Vela> velas;
    const Json json = lerJson(texto);
    for (const Json &vela : lista(json)) {
        if (!vela.is_array() || vela.size() < 5 || !vela[0].is_number_integer())
            respostaInvalida();
        velas.append({vela[0].get<qint64>(), decimal(vela[4])});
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
