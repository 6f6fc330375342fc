#include "taxas_falsas.h"

#include "dados.h"
#include "definicoes_teste.h"

using namespace Qt::StringLiterals;

namespace Teste {

namespace {

using D = Definicao;

const QList<Definicao> nos{D::TaxasEth, D::TaxasEthReserva, D::TaxasArb, D::TaxasBase, D::TaxasOp, D::TaxasPol, D::TaxasPolReserva, D::TaxasBsc,
                           D::TaxasAvaxc, D::TaxasAvaxcReserva};
const QList<Definicao> outros{D::TaxasAvaxp, D::TaxasXrp, D::TaxasXrpReserva, D::TaxasXlm, D::TaxasAda, D::SolanaRpc};

QByteArray fixture(const char *nome)
{
    return lerDadosEm(QString(), u"taxas/"_s + QString::fromLatin1(nome));
}

QByteArray corpoDe(Definicao definicao)
{
    switch (definicao) {
    case D::TaxasAvaxp:
        return fixture("glacier_pchain_transactions.json");
    case D::TaxasXrp:
    case D::TaxasXrpReserva:
        return fixture("xrpl_fee.json");
    case D::TaxasXlm:
        return fixture("horizon_fee_stats.json");
    case D::TaxasAda:
        return fixture("koios_cli_protocol_params.json");
    default:
        qFatal("no fee fixture for this setting");
    }
}

} // namespace

TaxasFalsas::TaxasFalsas()
{
    apontarDefinicoes(base(), {D::BinanceDados, D::ExploradorBitcoin});
    for (const Definicao definicao : nos + outros) {
        m_outros[definicao] = std::make_unique<ServidorFalso>();
        apontarDefinicao(definicao, endereco(definicao));
    }
    responder("GET", u"/api/v3/ticker/price"_s, RespostaFalsa(fixture("binance_ticker_price.json")));
    servirFixtures(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
}

TaxasFalsas::~TaxasFalsas()
{
    reporDefinicoes();
}

QString TaxasFalsas::caminho(Definicao definicao)
{
    if (definicao == D::ExploradorBitcoin)
        return u"/api/v1/fees/recommended"_s;
    if (definicao == D::SolanaRpc)
        return u"/sol"_s;
    return u'/' + Definicoes::chave(definicao).mid(6).replace(u'_', u'-'); // "taxas_eth_reserva" → "/eth-reserva"
}

ServidorFalso &TaxasFalsas::servidorDe(Definicao definicao)
{
    return const_cast<ServidorFalso &>(std::as_const(*this).servidorDe(definicao));
}

const ServidorFalso &TaxasFalsas::servidorDe(Definicao definicao) const
{
    const auto it = m_outros.find(definicao);
    if (it == m_outros.end())
        return *this;
    return *it->second;
}

QUrl TaxasFalsas::endereco(Definicao definicao) const
{
    return definicao == D::ExploradorBitcoin ? base() : servidorDe(definicao).url(caminho(definicao));
}

void TaxasFalsas::responderRpc(Definicao definicao, const QByteArray &metodo, RespostaFalsa resposta)
{
    m_rpc[definicao].insert(metodo, std::move(resposta));
    servidorDe(definicao).responderCom("POST", caminho(definicao), [this, definicao](const PedidoRecebido &pedido) {
        const auto &respostas = m_rpc.at(definicao);
        for (auto it = respostas.cbegin(); it != respostas.cend(); ++it)
            if (pedido.corpo.contains("\"method\":\"" + it.key() + '"'))
                return it.value();
        return RespostaFalsa("sem resposta para este método", 404).comTipo("text/plain");
    });
}

void TaxasFalsas::responderEm(Definicao definicao, RespostaFalsa resposta)
{
    // The XRPL server is asked with a POST, the others with a GET.
    servidorDe(definicao).responder(definicao == D::TaxasXrp || definicao == D::TaxasXrpReserva ? "POST" : "GET", caminho(definicao), std::move(resposta));
}

void TaxasFalsas::atrasarRedes(std::chrono::milliseconds menor, std::chrono::milliseconds maior)
{
    const auto quantos = nos.size() + outros.size() + 1;
    servirFixtures(menor, (maior - menor) / (quantos - 1));
}

void TaxasFalsas::servirFixtures(std::chrono::milliseconds atrasoMinimo, std::chrono::milliseconds passo)
{
    auto atraso = atrasoMinimo;
    const auto seguinte = [&] { return std::exchange(atraso, atraso + passo); };
    responderEm(D::ExploradorBitcoin, RespostaFalsa(fixture("mempool_fees_recommended.json")).comAtraso(seguinte()));
    for (const Definicao no : nos) {
        const auto meu = seguinte();
        responderRpc(no, "eth_gasPrice", RespostaFalsa(fixture("eth_gasPrice.json")).comAtraso(meu));
        responderRpc(no, "eth_feeHistory", RespostaFalsa(fixture("eth_feeHistory.json")).comAtraso(meu));
    }
    for (const Definicao outro : outros) {
        if (outro == D::SolanaRpc)
            responderRpc(outro, "getRecentPrioritizationFees", RespostaFalsa(fixture("solana_getRecentPrioritizationFees.json")).comAtraso(seguinte()));
        else
            responderEm(outro, RespostaFalsa(corpoDe(outro)).comAtraso(seguinte()));
    }
}

QList<PedidoRecebido> TaxasFalsas::pedidosEm(Definicao definicao) const
{
    QList<PedidoRecebido> encontrados;
    for (const PedidoRecebido &pedido : servidorDe(definicao).pedidos())
        if (pedido.caminho == caminho(definicao))
            encontrados.append(pedido);
    return encontrados;
}

qsizetype TaxasFalsas::pedidosTotais() const
{
    qsizetype total = pedidos().size();
    for (const auto &[definicao, servidor] : m_outros)
        total += servidor->pedidos().size();
    return total;
}

} // namespace Teste
