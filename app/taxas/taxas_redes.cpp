#include "taxas/taxas_redes.h"

#include "util/definicoes.h"

using namespace Qt::StringLiterals;

namespace
{

std::optional<QString> endereco(Definicao definicao)
{
    return Definicoes::valor(definicao);
}

} // namespace

QList<Rede> redes()
{
    using T = TipoRede;
    using D = Definicao;
    const auto nenhum = std::nullopt;
    return {
        // The explorer's host is a setting of its own and its fee path is fixed: the btc rule builds the address.
        { u"btc"_s, u"Bitcoin"_s, u"BTC"_s, T::btc, nenhum, nenhum, false },
        { u"eth"_s, u"Ethereum"_s, u"ETH"_s, T::evm, endereco(D::TaxasEth), endereco(D::TaxasEthReserva), false },
        { u"arb"_s, u"Arbitrum"_s, u"ETH"_s, T::evm, endereco(D::TaxasArb), nenhum, true },
        { u"base"_s, u"Base"_s, u"ETH"_s, T::evm, endereco(D::TaxasBase), nenhum, true },
        { u"op"_s, u"Optimism"_s, u"ETH"_s, T::evm, endereco(D::TaxasOp), nenhum, true },
        { u"pol"_s, u"Polygon"_s, u"POL"_s, T::evm, endereco(D::TaxasPol), endereco(D::TaxasPolReserva), false },
        { u"bsc"_s, u"BNB Chain"_s, u"BNB"_s, T::evm, endereco(D::TaxasBsc), nenhum, false },
        { u"avaxc"_s, u"Avalanche C-Chain"_s, u"AVAX"_s, T::evm, endereco(D::TaxasAvaxc), endereco(D::TaxasAvaxcReserva), false },
        { u"avaxp"_s, u"Avalanche P-Chain"_s, u"AVAX"_s, T::avaxp, endereco(D::TaxasAvaxp), nenhum, false },
        { u"xrp"_s, u"XRP Ledger"_s, u"XRP"_s, T::xrp, endereco(D::TaxasXrp), endereco(D::TaxasXrpReserva), false },
        { u"xlm"_s, u"Stellar"_s, u"XLM"_s, T::xlm, endereco(D::TaxasXlm), nenhum, false },
        // Fixed fees: nothing to ask.
        { u"hbar"_s, u"Hedera"_s, u"HBAR"_s, T::hbar, nenhum, nenhum, false },
        { u"ada"_s, u"Cardano"_s, u"ADA"_s, T::ada, endereco(D::TaxasAda), nenhum, false },
        { u"sol"_s, u"Solana"_s, u"SOL"_s, T::sol, endereco(D::SolanaRpc), nenhum, false },
    };
}

const QList<Operacao> &operacoesEvm()
{
    static const QList<Operacao> operacoes {
        { u"Enviar a moeda da rede"_s, 21000 },
        { u"Enviar um token"_s, 65000 },
        { u"Swap numa DEX"_s, 150000 },
    };
    return operacoes;
}
