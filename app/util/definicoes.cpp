#include "util/definicoes.h"

#include "util/leitura_limitada.h"
#include "util/texto_utf8.h"

#include <QDebug>
#include <QDir>
#include <QHash>

#include <nlohmann/json.hpp>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct Linha {
    Definicao definicao;
    const char16_t *chave;
    const char16_t *omissao;
    // The key this setting had before, which users' files may still carry.
    const char16_t *chaveAntiga = nullptr;
};

// One row per Definicao, in the order of the enum.
constexpr std::array<Linha, static_cast<std::size_t>(Definicao::Quantas)> tabela{{
    {Definicao::BinanceDados, u"binance_dados", u"https://api.binance.com"},
    {Definicao::BinanceConta, u"binance_conta", u"https://api.binance.com"},
    {Definicao::SiteBrisolt, u"site_brisolt", u"https://brisolt.pt"},
    {Definicao::CanalYoutube, u"canal_youtube", u"https://www.youtube.com/@brisolt"},
    {Definicao::ConviteDiscord, u"convite_discord", u"https://discord.gg/brisolt"},
    {Definicao::PrivacidadeQuelvara, u"privacidade_quelvara", u"https://brisolt.pt/quelvara/privacidade"},
    {Definicao::TaxasEth, u"taxas_eth", u"https://ethereum-rpc.publicnode.com"},
    {Definicao::TaxasEthReserva, u"taxas_eth_reserva", u"https://eth.llamarpc.com"},
    {Definicao::TaxasArb, u"taxas_arb", u"https://arbitrum-one-rpc.publicnode.com"},
    {Definicao::TaxasBase, u"taxas_base", u"https://base-rpc.publicnode.com"},
    {Definicao::TaxasOp, u"taxas_op", u"https://optimism-rpc.publicnode.com"},
    {Definicao::TaxasPol, u"taxas_pol", u"https://polygon-bor-rpc.publicnode.com"},
    {Definicao::TaxasPolReserva, u"taxas_pol_reserva", u"https://polygon-rpc.com"},
    {Definicao::TaxasBsc, u"taxas_bsc", u"https://bsc-rpc.publicnode.com"},
    {Definicao::TaxasAvaxc, u"taxas_avaxc", u"https://api.avax.network/ext/bc/C/rpc"},
    {Definicao::TaxasAvaxcReserva, u"taxas_avaxc_reserva", u"https://avalanche-c-chain-rpc.publicnode.com"},
    {Definicao::TaxasAvaxp, u"taxas_avaxp", u"https://glacier-api.avax.network/v1/networks/mainnet/blockchains/p-chain/transactions?pageSize=100"},
    {Definicao::TaxasXrp, u"taxas_xrp", u"https://xrplcluster.com"},
    {Definicao::TaxasXrpReserva, u"taxas_xrp_reserva", u"https://s2.ripple.com:51234"},
    {Definicao::TaxasXlm, u"taxas_xlm", u"https://horizon.stellar.org/fee_stats"},
    {Definicao::TaxasAda, u"taxas_ada", u"https://api.koios.rest/api/v1/cli_protocol_params"},
    {Definicao::EmailSuporte, u"email_suporte", u"suporte@brisolt.pt"},
    {Definicao::ExploradorBitcoin, u"explorador_bitcoin", u"https://mempool.space"},
    {Definicao::ExploradorBitcoinNome, u"explorador_bitcoin_nome", u"mempool.space"},
    {Definicao::SolanaRpc, u"solana_rpc", u"https://api.mainnet-beta.solana.com", u"taxas_sol"},
    {Definicao::RugCheckApi, u"rugcheck_api", u"https://api.rugcheck.xyz"},
    {Definicao::DexScreenerApi, u"dexscreener_api", u"https://api.dexscreener.com"},
    {Definicao::DexScreenerSite, u"dexscreener_site", u"dexscreener.com"},
    {Definicao::GoPlusApi, u"goplus_api", u"https://api.gopluslabs.io"},
    {Definicao::SimuladorApi, u"simulador_api", u"https://api.honeypot.is"},
    {Definicao::NomeLancador, u"nome_lancador", u"pump.fun"},
    {Definicao::NomeSimulador, u"nome_simulador", u"honeypot.is"},
    {Definicao::ExploradorEthereum, u"explorador_ethereum", u"etherscan.io"},
    {Definicao::ExploradorBsc, u"explorador_bsc", u"bscscan.com"},
    {Definicao::ExploradorBase, u"explorador_base", u"basescan.org"},
    {Definicao::ExploradorArbitrum, u"explorador_arbitrum", u"arbiscan.io"},
    {Definicao::ExploradorPolygon, u"explorador_polygon", u"polygonscan.com"},
    {Definicao::ExploradorAvalanche, u"explorador_avalanche", u"snowtrace.io"},
    {Definicao::ExploradorAvalanche2, u"explorador_avalanche_2", u"snowscan.xyz"},
    {Definicao::RdapBootstrap, u"rdap_bootstrap", u"https://rdap.org"},
    {Definicao::SufixoAlojamento, u"sufixo_alojamento", u"github.io"},
    {Definicao::ExemploCorretora, u"exemplo_corretora", u"binance.com"},
    {Definicao::BceDados, u"bce_dados", u"https://data-api.ecb.europa.eu"},
}};

constexpr bool tabelaCompleta()
{
    for (std::size_t i = 0; i < tabela.size(); ++i)
        if (static_cast<std::size_t>(tabela[i].definicao) != i || tabela[i].chave == nullptr || tabela[i].omissao == nullptr)
            return false;
    return true;
}
static_assert(tabelaCompleta(), "each Definicao needs its row, in enum order");

const Linha &linha(Definicao definicao)
{
    return tabela[static_cast<std::size_t>(definicao)];
}

// Some fifty addresses fit in a few kilobytes; a larger file is not one of ours.
constexpr qint64 tamanhoMaximo = 1 << 20;

// A missing, unreadable or malformed file leaves every default in force, and says so on the terminal that set the
// variable: the user meant to point the app elsewhere.
QHash<QString, QString> lerSubstituicoes()
{
    const QString caminho = qEnvironmentVariable("QUELVARA_DEFINICOES");
    if (caminho.isEmpty())
        return {};
    const auto avisar = [](const QString &problema) {
        qWarning().noquote() << u"QUELVARA_DEFINICOES: %1. Ficam os endereços predefinidos."_s.arg(problema);
    };
    QByteArray bytes;
    try {
        // A pipe is read as a file, so "QUELVARA_DEFINICOES=<(…)" serves too.
        bytes = lerLimitado(caminho, tamanhoMaximo, Pipe::Ler);
    } catch (const FalhaLeitura &f) {
        avisar(u"não foi possível ler %1: %2"_s.arg(QDir::toNativeSeparators(caminho), f.motivo()));
        return {};
    }
    std::optional<QHash<QString, QString>> lidas = Definicoes::interpretar(bytes);
    if (!lidas) {
        avisar(u"%1 não é um objeto JSON"_s.arg(QDir::toNativeSeparators(caminho)));
        return {};
    }
    return std::move(*lidas);
}

QHash<QString, QString> &substituicoes()
{
    static QHash<QString, QString> lidas = lerSubstituicoes();
    return lidas;
}

} // namespace

namespace Definicoes {

std::optional<QHash<QString, QString>> interpretar(QByteArrayView json)
{
    const auto objeto = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (!objeto.is_object())
        return std::nullopt;
    // Keys we do not know and values that are not texts are skipped, so one file can serve several versions of the app.
    QHash<QString, QString> substituicoes;
    const auto texto = [&objeto](const char16_t *chave) -> const std::string * {
        const auto valor = chave ? objeto.find(QString::fromUtf16(chave).toStdString()) : objeto.end();
        return valor != objeto.end() && valor->is_string() ? &valor->get_ref<const std::string &>() : nullptr;
    };
    for (const Linha &l : tabela) {
        const std::string *valor = texto(l.chave);
        if (!valor)
            valor = texto(l.chaveAntiga);
        if (valor)
            substituicoes.insert(QString::fromUtf16(l.chave), textoDeUtf8(*valor));
    }
    return substituicoes;
}

QString chave(Definicao definicao)
{
    return QString::fromUtf16(linha(definicao).chave);
}

QString chaveAntiga(Definicao definicao)
{
    const char16_t *antiga = linha(definicao).chaveAntiga;
    return antiga ? QString::fromUtf16(antiga) : QString();
}

QString valor(Definicao definicao)
{
    return substituicoes().value(chave(definicao), QString::fromUtf16(linha(definicao).omissao));
}

QUrl endereco(Definicao definicao, QStringView caminho)
{
    QString base = valor(definicao);
    while (base.endsWith(u'/'))
        base.chop(1);
    return QUrl(base.append(caminho));
}

void recarregar()
{
    substituicoes() = lerSubstituicoes();
}

} // namespace Definicoes
