// The exchanges whose export lists one order or fill per line, pair, side and amounts: Bybit and KuCoin.
#include "portfolio/csv/exportacao_formatos.h"
#include "portfolio/csv/exportacao_tabela.h"

using namespace Qt::StringLiterals;

namespace
{

struct ColunasNegociacao {
    qsizetype par, lado, base, cotacao, taxa, moedaTaxa, id, data;
    int desvio;
};

/**
 * Each line's trade. Without a fee column of its own the fee is in the coin received: the base on a buy, the quote
 * on a sale, as these exchanges charge it.
 */
void lerNegociacoes(const TabelaExportacao &tabela, const ColunasNegociacao &c, LeitorExportacao &leitor)
{
    const QChar sep = tabela.separador();
    Celulas celulas;
    for (const auto &[numero, linha] : tabela.linhas()) {
        leitor.linha(numero);
        celulas.dividir(linha, sep);
        const auto par = parDeNegociacao(celulas[c.par]);
        const QString lado = celulas[c.lado].toString().toUpper();
        const auto data = instanteComDesvio(celulas[c.data], c.desvio);
        const auto base = numeroExportado(celulas[c.base], sep), cotacao = numeroExportado(celulas[c.cotacao], sep);
        const auto taxa = celulas[c.taxa].isEmpty() ? std::optional(0.0) : numeroExportado(celulas[c.taxa], sep);
        if (!par || (lado != u"BUY" && lado != u"SELL")) {
            leitor.recusar(u"o par «%1» ou o lado «%2» não se leem."_s.arg(celulas[c.par], celulas[c.lado]));
            continue;
        }
        if (!data || !base || !cotacao || !taxa) {
            leitor.recusar(!data ? u"a data «%1» não se lê."_s.arg(celulas[c.data]) : u"as quantidades ou a comissão não se leem."_s);
            continue;
        }
        const bool compra = lado == u"BUY";
        QString moedaTaxa = c.moedaTaxa >= 0 ? celulas[c.moedaTaxa].toString().toUpper() : QString();
        if (moedaTaxa.isEmpty())
            moedaTaxa = compra ? par->first : par->second;
        const QString id = celulas[c.id].trimmed().toString();
        if (compra)
            leitor.negociacao(*data, par->second, *cotacao, par->first, *base, { { *taxa, moedaTaxa } }, id);
        else
            leitor.negociacao(*data, par->first, *base, par->second, *cotacao, { { *taxa, moedaTaxa } }, id);
    }
}

} // namespace

std::optional<ExportacaoLida> lerBybit(QStringView texto)
{
    auto tabela = TabelaExportacao::procurar(texto, { "Spot Pairs"_L1, "Direction"_L1, "Filled Value"_L1, "Filled Quantity"_L1, "Fees"_L1,
                                                      "Transaction ID"_L1 });
    if (!tabela)
        return std::nullopt;
    const auto [cData, zona] = tabela->colunaComPrefixo("Timestamp"_L1);
    const auto desvio = desvioDoNome(zona);
    if (cData < 0 || !desvio)
        return std::nullopt;
    ExportacaoLida r { u"Bybit (negociações à vista)"_s, {}, {}, {} };
    LeitorExportacao leitor(r, u"Bybit"_s, u"AT"_s);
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
    lerNegociacoes(*tabela,
                   { tabela->coluna("Symbol"_L1), tabela->coluna("Side"_L1), tabela->coluna("Filled Amount"_L1), tabela->coluna("Filled Volume"_L1),
                     tabela->coluna("Fee"_L1), tabela->coluna("Fee Currency"_L1), tabela->coluna("Order ID"_L1), cData, desvio },
                   leitor);
    return r;
}
