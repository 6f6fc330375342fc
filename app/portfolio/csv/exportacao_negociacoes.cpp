// The exchanges whose export lists one trade per line: Bybit and KuCoin by pair and side, Bit2Me by what left and
// what came in.
#include "portfolio/csv/exportacao_formatos.h"
#include "portfolio/csv/exportacao_tabela.h"

using namespace Qt::StringLiterals;

namespace
{

// Where a trade's cells sit in one exchange's header, so that one loop serves differing layouts.
// moedaTaxa may be -1 when the export has no such column; lerNegociacoes indexes the others
// untested, so a caller must have found them first.
struct ColunasNegociacao {
    qsizetype par, lado, base, cotacao, taxa, moedaTaxa, id, data;
    // Minutes by which the date column's clock runs ahead of UTC: at 60, 19:48 is 18:48 UTC.
    int desvio;
};

/**
 * Each line's trade. Without a fee column of its own the fee is in the coin received: the base on a buy, the quote
 * on a sale, as these exchanges charge it.
 */
void lerNegociacoes(const TabelaExportacao &tabela, const ColunasNegociacao &c, LeitorExportacao &leitor)
{
    const QChar sep = tabela.separador();
    tabela.paraCadaLinha(leitor, [&](qsizetype, const Celulas &celulas) {
        const auto par = parDeNegociacao(celulas[c.par]);
        const QString lado = celulas[c.lado].toString().toUpper();
        const auto data = instanteComDesvio(celulas[c.data], c.desvio);
        const auto base = numeroExportado(celulas[c.base], sep), cotacao = numeroExportado(celulas[c.cotacao], sep);
        // An empty fee cell means no fee, but text that gives no number, such as "-", refuses the
        // line below, so a fee is not lost unnoticed.
        const auto taxa = celulas[c.taxa].isEmpty() ? std::optional(0.0) : numeroExportado(celulas[c.taxa], sep);
        // Both must hold before the pair is dereferenced, and past this point a side that is not
        // BUY can be taken as SELL.
        if (!par || (lado != u"BUY" && lado != u"SELL")) {
            leitor.recusar(u"o par «%1» ou o lado «%2» não se leem."_s.arg(celulas[c.par], celulas[c.lado]));
            return;
        }
        if (!data || !base || !cotacao || !taxa) {
            leitor.recusar(!data ? u"a data «%1» não se lê."_s.arg(celulas[c.data]) : u"as quantidades ou a comissão não se leem."_s);
            return;
        }
        const bool compra = lado == u"BUY";
        QString moedaTaxa = c.moedaTaxa >= 0 ? celulas[c.moedaTaxa].toString().toUpper() : QString();
        // With BTC-EUR this gives BTC on a buy and EUR on a sale; it also covers a fee currency
        // column that is blank on this line.
        if (moedaTaxa.isEmpty())
            moedaTaxa = compra ? par->first : par->second;
        const QString id = celulas[c.id].trimmed().toString();
        // A buy hands over the quote and receives the base; a sale is the reverse. Buying 0.5 BTC
        // for 20000 EUR with a fee of 0.001 BTC goes in as 20000 EUR out and 0.5 BTC in, and
        // negociacao brings the units down to 0.499.
        if (compra)
            leitor.negociacao(*data, par->second, *cotacao, par->first, *base, { { *taxa, moedaTaxa } }, id);
        else
            leitor.negociacao(*data, par->first, *base, par->second, *cotacao, { { *taxa, moedaTaxa } }, id);
    });
}

} // namespace

std::optional<ExportacaoLida> lerBybit(QStringView texto)
{
    // "Fee Currency" is not among the required names, so an export without it still matches and
    // gets the default fee coin.
    auto tabela = TabelaExportacao::procurar(texto, { "Spot Pairs"_L1, "Direction"_L1, "Filled Value"_L1, "Filled Quantity"_L1, "Fees"_L1,
                                                      "Transaction ID"_L1 });
    if (!tabela)
        return std::nullopt;
    const auto [cData, zona] = tabela->colunaComPrefixo("Timestamp"_L1);
    const auto desvio = desvioDoNome(zona);
    // Without a zone in the column's name the whole text is declined instead of being read at a
    // guessed offset. An empty result means "not this format"; a bad line in a recognised file is
    // listed as refused.
    if (cData < 0 || !desvio)
        return std::nullopt;
    ExportacaoLida r { u"Bybit (negociações à vista)"_s, {}, {}, {} };
    LeitorExportacao leitor(r, u"Bybit"_s, u"AT"_s);
    // The initialiser is positional and the columns share one type, so a swap would compile: the
    // base is "Filled Quantity" and the quote "Filled Value".
    lerNegociacoes(*tabela,
                   { tabela->coluna("Spot Pairs"_L1), tabela->coluna("Direction"_L1), tabela->coluna("Filled Quantity"_L1),
                     tabela->coluna("Filled Value"_L1), tabela->coluna("Fees"_L1), tabela->coluna("Fee Currency"_L1),
                     tabela->coluna("Transaction ID"_L1), cData, *desvio },
                   leitor);
    return r;
}

std::optional<ExportacaoLida> lerKuCoin(QStringView texto)
{
    auto tabela = TabelaExportacao::procurar(texto, { "Order ID"_L1, "Symbol"_L1, "Side"_L1, "Filled Amount"_L1, "Filled Volume"_L1, "Fee"_L1,
                                                      "Fee Currency"_L1 });
    if (!tabela)
        return std::nullopt;
    const auto [cData, zona] = tabela->colunaComPrefixo("Filled Time"_L1);
    // The oldest files name no zone: they were written in Singapore's time.
    const int desvio = desvioDoNome(zona).value_or(8 * 60);
    if (cData < 0)
        return std::nullopt;
    ExportacaoLida r { u"KuCoin (ordens executadas)"_s, {}, {}, {} };
    LeitorExportacao leitor(r, u"KuCoin"_s, u"AT"_s);
    // Here "Filled Amount" is the base and "Filled Volume" the quote.
    lerNegociacoes(*tabela,
                   { tabela->coluna("Symbol"_L1), tabela->coluna("Side"_L1), tabela->coluna("Filled Amount"_L1), tabela->coluna("Filled Volume"_L1),
                     tabela->coluna("Fee"_L1), tabela->coluna("Fee Currency"_L1), tabela->coluna("Order ID"_L1), cData, desvio },
                   leitor);
    return r;
}

std::optional<ExportacaoLida> lerBit2Me(QStringView texto)
{
    auto tabela = TabelaExportacao::procurar(texto, { u"Tipo de operación", "Cantidad de destino"_L1, "Moneda de destino"_L1,
                                                      "Cantidad de origen"_L1, "Moneda de origen"_L1, "Fecha"_L1 });
    if (!tabela)
        return std::nullopt;
    ExportacaoLida r { u"Bit2Me (movimentos)"_s, {}, {}, {} };
    LeitorExportacao leitor(r, u"Bit2Me"_s, u"ES"_s);
    const qsizetype cTipo = tabela->coluna(u"Tipo de operación"), cDestino = tabela->coluna("Cantidad de destino"_L1),
                    cMoedaDestino = tabela->coluna("Moneda de destino"_L1), cOrigem = tabela->coluna("Cantidad de origen"_L1),
                    cMoedaOrigem = tabela->coluna("Moneda de origen"_L1), cTaxa = tabela->coluna(u"Comisión de la operación"),
                    cMoedaTaxa = tabela->coluna(u"Moneda de la comisión"), cDescricao = tabela->coluna(u"Descripción"),
                    cData = tabela->coluna("Fecha"_L1);
    const QChar sep = tabela->separador();
    tabela->paraCadaLinha(leitor, [&](qsizetype, const Celulas &celulas) {
        const QString tipo = celulas[cTipo].toString().toLower();
        const QString destino = celulas[cMoedaDestino].toString().toUpper(), origem = celulas[cMoedaOrigem].toString().toUpper();
        const QString moedaTaxa = celulas[cMoedaTaxa].toString().toUpper();
        // Minutes without a zone: the clock of Madrid, where the exchange keeps its books.
        const auto data = instanteNaZona(celulas[cData], "Europe/Madrid");
        const auto qDestino = numeroExportado(celulas[cDestino], sep), qOrigem = numeroExportado(celulas[cOrigem], sep);
        // A fee that cannot be read counts as zero and does not refuse the line, unlike the date
        // and the amounts.
        const double taxa = numeroExportado(celulas[cTaxa], sep).value_or(0);
        if (!data || !qDestino || !qOrigem) {
            leitor.recusar(!data ? u"a data «%1» não se lê."_s.arg(celulas[cData]) : u"as quantidades não se leem."_s);
            return;
        }
        // The description carries the movement's own id after its first word ("trading 4444…").
        const QString id = celulas[cDescricao].toString().section(u' ', 1, 1);
        // 100 EUR paid with a fee of 1 EUR inside becomes 99 EUR plus 1 of fee; 198 EUR received
        // after a fee of 2 becomes 200 EUR with 2 of fee. A fee in a coin that was traded is left
        // out of the list, since negociacao would adjust the units for it a second time.
        if (tipo == u"trade" || tipo == u"swap") {
            // Both amounts are what moved: the units received are already net of a fee in them, and a fee in money is
            // inside the money paid or taken off the money received.
            if (moedaTaxa == origem && eMoedaFiduciaria(origem))
                leitor.negociacao(*data, origem, *qOrigem - taxa, destino, *qDestino, { { taxa, moedaTaxa } }, id);
            else if (moedaTaxa == destino && eMoedaFiduciaria(destino))
                leitor.negociacao(*data, origem, *qOrigem, destino, *qDestino + taxa, { { taxa, moedaTaxa } }, id);
            else if (moedaTaxa == destino || moedaTaxa == origem)
                leitor.negociacao(*data, origem, *qOrigem, destino, *qDestino, {}, id);
            else
                leitor.negociacao(*data, origem, *qOrigem, destino, *qDestino, { { taxa, moedaTaxa } }, id);
        } else if (tipo == u"deposit" || tipo == u"withdrawal") {
            // A deposit is described by what arrived and a withdrawal by what left; the quantity
            // below must follow the same choice.
            const QString &ativo = tipo == u"deposit" ? destino : origem;
            if (eMoedaFiduciaria(ativo))
                leitor.naoTributavel((tipo == u"deposit" ? u"depósito de %1"_s : u"levantamento de %1"_s).arg(ativo));
            else
                leitor.movimentoEntreContas(ativo, tipo == u"deposit" ? *qDestino : *qOrigem, tipo == u"deposit");
        } else if (tipo == u"staking" || tipo == u"cashback" || tipo == u"referral" || tipo == u"airdrop" || tipo == u"reward") {
            // The reward is valued in its own units, 0.01 ETH as 0.01 ETH, so no money figure is
            // set here.
            leitor.operacao(TipoTx::recompensa, *data, destino, *qDestino, { *qDestino, destino }, {}, id);
        } else {
            leitor.recusar(u"o tipo «%1» não é conhecido."_s.arg(celulas[cTipo]));
        }
    });
    return r;
}
