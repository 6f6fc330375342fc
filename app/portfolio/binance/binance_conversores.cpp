#include "portfolio/binance/binance_conversores.h"

#include "precos/precos_interpretar.h"
#include "util/leitura_externa.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace
{
const QString euro = u"EUR"_s;

[[noreturn]] void formatoInesperado()
{
    throw ErroFormato(u"Resposta inesperada da Binance."_s);
}

constexpr Externo::Estrito estrito{[](const char *) { formatoInesperado(); }};

double decimal(const Json &objeto, const char *nome)
{
    const Json &valor = estrito.campo(objeto, nome);
    if (!valor.is_string())
        formatoInesperado();
    const auto numero = lerDecimal(valor.get_ref<const std::string &>());
    if (!numero)
        throw ErroFormato(u"Número inválido na resposta da Binance: \"%1\"."_s.arg(QString::fromStdString(valor.get<std::string>())));
    return *numero;
}

Instante momento(const Json &objeto, const char *nome)
{
    const Json &valor = estrito.campo(objeto, nome);
    if (!valor.is_number_integer())
        formatoInesperado();
    // Beyond ±95 000 years no calendar can show it; such a time is not one the exchange could mean.
    constexpr qint64 limite = 3'000'000'000'000'000;
    if (valor.is_number_unsigned() && valor.get<quint64>() > quint64(limite))
        formatoInesperado();
    const auto ms = valor.get<qint64>();
    if (ms < -limite || ms > limite)
        formatoInesperado();
    return Instante::deMilissegundos(ms);
}

Transacao daBinance(const NovoId &novoId, Instante data, const QString &pais, QString idExterno)
{
    Transacao t;
    t.id = novoId();
    t.data = data;
    t.origem = u"Binance"_s;
    t.pais = pais;
    t.idExterno = std::move(idExterno);
    return t;
}

/** A swap valued by what was given, else by what was received; none when neither has a price. */
QCoro::Task<std::optional<double>> valorTroca(PrecoEmData preco, Instante data, QString dado, double qDado, QString recebido, double qRecebido)
{
    if (const auto p = co_await preco(dado, data))
        co_return *p * qDado;
    if (const auto p = co_await preco(recebido, data))
        co_return *p * qRecebido;
    co_return std::nullopt;
}

/** The common end of a trade and a conversion: a buy with euros, a sale for euros, or a swap valued at that moment. */
QCoro::Task<std::optional<Transacao>> operacao(Transacao t, QString dado, double qDado, QString recebido, double qRecebido, PrecoEmData preco)
{
    if (dado == euro) {
        t.tipo = TipoTx::compra;
        t.ativo = recebido;
        t.quantidade = qRecebido;
        t.valorEur = qDado;
    } else if (recebido == euro) {
        t.tipo = TipoTx::venda;
        t.ativo = dado;
        t.quantidade = qDado;
        t.valorEur = qRecebido;
    } else {
        const auto valor = co_await valorTroca(preco, t.data, dado, qDado, recebido, qRecebido);
        if (!valor)
            co_return std::nullopt;
        t.tipo = TipoTx::troca;
        t.ativo = dado;
        t.quantidade = qDado;
        t.ativoRecebido = recebido;
        t.quantidadeRecebida = qRecebido;
        t.valorEur = *valor;
    }
    co_return t;
}
} // namespace

QString idExato(const Json &valor)
{
    if (valor.is_number_unsigned())
        return QString::number(valor.get<quint64>());
    if (valor.is_number_integer())
        return QString::number(valor.get<qint64>());
    if (valor.is_string())
        return QString::fromStdString(valor.get<std::string>());
    formatoInesperado();
}

QCoro::Task<std::optional<Transacao>> tradeParaTransacao(Json trade, QString base, QString cotacao, PrecoEmData preco, NovoId novoId, QString pais)
{
    const double qty = decimal(trade, "qty");
    const double quoteQty = decimal(trade, "quoteQty");
    const double comissao = decimal(trade, "commission");
    const QString ativoComissao = estrito.texto(trade, "commissionAsset");
    const Instante data = momento(trade, "time");
    const Json &comprador = estrito.campo(trade, "isBuyer");
    if (!comprador.is_boolean())
        formatoInesperado();
    const QString simbolo = estrito.texto(trade, "symbol");
    const QString id = idExato(estrito.campo(trade, "id"));

    const bool compra = comprador.get<bool>();
    const QString dado = compra ? cotacao : base;
    const QString recebido = compra ? base : cotacao;
    double qDado = compra ? quoteQty : qty;
    double qRecebido = compra ? qty : quoteQty;
    double taxaEur = 0;
    if (comissao > 0) {
        if (ativoComissao == recebido)
            qRecebido -= comissao;
        else if (ativoComissao == dado)
            qDado += comissao;
        else if (ativoComissao == euro)
            taxaEur = comissao;
        else if (const auto p = co_await preco(ativoComissao, data))
            taxaEur = comissao * *p;
    }
    if (!(qDado > 0) || !(qRecebido > 0))
        co_return std::nullopt;
    Transacao t = daBinance(novoId, data, pais, u"binance-trade-%1-%2"_s.arg(simbolo, id));
    t.comissaoEur = taxaEur;
    co_return co_await operacao(std::move(t), dado, qDado, recebido, qRecebido, std::move(preco));
}

QCoro::Task<std::optional<Transacao>> conversaoParaTransacao(Json conversao, PrecoEmData preco, NovoId novoId, QString pais)
{
    if (estrito.texto(conversao, "orderStatus") != u"SUCCESS"_s)
        co_return std::nullopt;
    const QString de = estrito.texto(conversao, "fromAsset");
    const QString para = estrito.texto(conversao, "toAsset");
    const double qDe = decimal(conversao, "fromAmount");
    const double qPara = decimal(conversao, "toAmount");
    const Instante data = momento(conversao, "createTime");
    const QString id = idExato(estrito.campo(conversao, "orderId"));
    co_return co_await operacao(daBinance(novoId, data, pais, u"binance-convert-"_s + id), de, qDe, para, qPara, std::move(preco));
}

std::optional<Transacao> pagamentoFiatParaTransacao(const Json &pagamento, const NovoId &novoId, const QString &pais)
{
    if (estrito.texto(pagamento, "status") != u"Completed"_s || estrito.texto(pagamento, "fiatCurrency") != euro)
        return std::nullopt;
    const QString ativo = estrito.texto(pagamento, "cryptoCurrency");
    const double quantidade = decimal(pagamento, "obtainAmount");
    const double pago = decimal(pagamento, "sourceAmount");
    // The fee is read leniently: absent is no fee, and one that cannot be read counts as none.
    double taxa = 0;
    if (const auto it = pagamento.find("totalFee"); it != pagamento.end()) {
        if (it->is_string())
            taxa = lerDecimal(it->get_ref<const std::string &>()).value_or(0);
        else if (it->is_number())
            taxa = it->get<double>();
    }
    Transacao t = daBinance(novoId, momento(pagamento, "createTime"), pais, u"binance-fiat-"_s + idExato(estrito.campo(pagamento, "orderNo")));
    t.tipo = TipoTx::compra;
    t.ativo = ativo;
    t.quantidade = quantidade;
    t.valorEur = pago - taxa;
    t.comissaoEur = taxa;
    return t;
}
