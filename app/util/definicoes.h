#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QUrl>

#include <optional>

/**
 * Every outside host and link the app reaches. Each has its real default (definicoes.cpp); a JSON object in the
 * file named by the environment variable QUELVARA_DEFINICOES (at most 1 MB) overrides any of them by key, so tests
 * and a user behind a mirror can point the app elsewhere without rebuilding.
 *
 * To add one: a value above Quantas here and its row, in the same place, in the table of definicoes.cpp. A setting that
 * takes over from another keeps the old key in its row, read when the file does not give the new one.
 */
enum class Definicao {
    BinanceDados, ///< Binance public market data (scheme and host, no /api/v3)
    BinanceConta, ///< Binance signed, read-only account API
    SiteBrisolt, ///< the maker's website
    CanalYoutube, ///< the maker's video channel
    ConviteDiscord, ///< invite to the maker's chat community
    PrivacidadeQuelvara, ///< the maker's privacy page for this product
    TaxasEth, ///< Ethereum JSON-RPC node
    TaxasEthReserva, ///< second Ethereum node, asked when the first fails
    TaxasArb, ///< Arbitrum One JSON-RPC node
    TaxasBase, ///< Base JSON-RPC node
    TaxasOp, ///< Optimism JSON-RPC node
    TaxasPol, ///< Polygon JSON-RPC node
    TaxasPolReserva, ///< second Polygon node
    TaxasBsc, ///< BNB Chain JSON-RPC node
    TaxasAvaxc, ///< Avalanche C-Chain JSON-RPC endpoint
    TaxasAvaxcReserva, ///< second C-Chain node
    TaxasAvaxp, ///< Avalanche Glacier: the latest P-Chain transactions
    TaxasXrp, ///< XRP Ledger JSON-RPC server
    TaxasXrpReserva, ///< second XRPL server
    TaxasXlm, ///< Stellar Horizon's fee statistics
    TaxasAda, ///< Koios: Cardano's current protocol parameters
    EmailSuporte, ///< support e-mail address (no mailto:)
    ExploradorBitcoin, ///< public Bitcoin mempool explorer: its home page and its API (scheme and host)
    ExploradorBitcoinNome, ///< that explorer's name, as the screens credit it
    SolanaRpc, ///< Solana mainnet JSON-RPC endpoints, tried in order (separated by spaces), for the rug check and the fees
    RugCheckApi, ///< RugCheck's public API
    DexScreenerApi, ///< DexScreener's public API
    DexScreenerSite, ///< DexScreener's website domain, as it appears in pasted links
    GoPlusApi, ///< GoPlus token-security API
    SimuladorApi, ///< the honeypot-simulation API
    NomeLancador, ///< display name of the Solana launchpad RugCheck calls "pump_fun"
    NomeSimulador, ///< display name of the honeypot-simulation service
    ExploradorEthereum, ///< block-explorer website domains, as they appear in pasted links
    ExploradorBsc,
    ExploradorBase,
    ExploradorArbitrum,
    ExploradorPolygon,
    ExploradorAvalanche,
    ExploradorAvalanche2,
    RdapBootstrap, ///< public RDAP bootstrap service, which redirects to each ending's registry
    SufixoAlojamento, ///< static-site hosting suffix under which every site is its own registered domain
    ExemploCorretora, ///< domain of a well-known exchange, shown as an example of a link
    BceDados, ///< the European Central Bank's data service, for its daily euro reference rates (scheme and host)
    Quantas
};

namespace Definicoes {

/// The key that names the setting in the override file.
[[nodiscard]] QString chave(Definicao definicao);
/// The key older files gave the setting, read when the file lacks the current one; empty when it never had another.
[[nodiscard]] QString chaveAntiga(Definicao definicao);
/// The value in force: the override when the file gives one, else the default.
[[nodiscard]] QString valor(Definicao definicao);
/// The value with a path appended, e.g. endereco(Definicao::BinanceDados, u"/api/v3/ticker/price").
[[nodiscard]] QUrl endereco(Definicao definicao, QStringView caminho);
/// Reads the override file again (it is read once, on first use).
void recarregar();
/// The overrides a file's bytes give, by key: each known key whose value is a text. Nothing when the bytes are not
/// one JSON object.
[[nodiscard]] std::optional<QHash<QString, QString>> interpretar(QByteArrayView json);

} // namespace Definicoes
