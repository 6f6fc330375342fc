/*
 * Turns the text of a Bitpanda export into portfolio operations, or gives nothing when no header
 * with the required columns is found. Columns are located once, then a callback takes the rows one
 * by one and hands the outcome to the reader, which writes into the result returned at the end.
 * Checks run from general to specific: date, money, asset class, numbers, and last the transaction
 * type. A row leaves at the first check that settles it, so the later ones rely on what the
 * earlier ones ruled out.
 */
#include "portfolio/csv/exportacao_formatos.h"
#include "portfolio/csv/exportacao_tabela.h"

using namespace Qt::StringLiterals;

std::optional<ExportacaoLida> lerBitpanda(QStringView texto)
{
    auto tabela = TabelaExportacao::procurar(texto, { "Transaction ID"_L1, "Timestamp"_L1, "Transaction Type"_L1, "In/Out"_L1,
                                                      "Amount Fiat"_L1, "Amount Asset"_L1, "Asset"_L1 });
    if (!tabela)
        return std::nullopt;
    ExportacaoLida r { u"Bitpanda"_s, {}, {}, {} };
    LeitorExportacao leitor(r, u"Bitpanda"_s, u"AT"_s);
    // "Fiat", "Asset class", "Fee" and "Fee asset" are looked up here but are not among the names
    // the header search demands, so a file is recognised without them.
    const qsizetype cId = tabela->coluna("Transaction ID"_L1), cData = tabela->coluna("Timestamp"_L1), cTipo = tabela->coluna("Transaction Type"_L1),
                    cSentido = tabela->coluna("In/Out"_L1), cFiat = tabela->coluna("Amount Fiat"_L1), cMoeda = tabela->coluna("Fiat"_L1),
                    cQuantidade = tabela->coluna("Amount Asset"_L1), cAtivo = tabela->coluna("Asset"_L1), cClasse = tabela->coluna("Asset class"_L1),
                    cComissao = tabela->coluna("Fee"_L1), cAtivoComissao = tabela->coluna("Fee asset"_L1);
    const QChar sep = tabela->separador();
    tabela->paraCadaLinha(leitor, [&](qsizetype, const Celulas &celulas) {
        const QString tipo = celulas[cTipo].toString().toLower();
        const QString ativo = celulas[cAtivo].toString().toUpper();
        const QString classe = celulas[cClasse].toString();
        const auto data = instanteExportado(celulas[cData]);
        // Everything below that dereferences the date depends on this return.
        if (!data) {
            leitor.recusar(u"a data «%1» não se lê."_s.arg(celulas[cData]));
            return;
        }
        // The asset class is wrong in some years' files (coins labelled "Fiat"): the asset's code says what is money.
        if (eMoedaFiduciaria(ativo)) {
            leitor.naoTributavel((tipo == u"withdrawal" ? u"levantamento de %1"_s : tipo == u"deposit" ? u"depósito de %1"_s : u"movimento de %1"_s).arg(ativo));
            return;
        }
        // "Fiat" is let through because real money codes have already left above: a row that still
        // carries that label here is a coin with the wrong class. An empty class passes too.
        if (!classe.isEmpty() && classe != u"Cryptocurrency" && classe != u"Fiat") {
            leitor.naoTributavel(u"%1 não é um criptoativo (%2)"_s.arg(ativo, classe));
            return;
        }
        const auto quantidade = numeroExportado(celulas[cQuantidade], sep);
        const auto fiat = numeroExportado(celulas[cFiat], sep);
        if (!quantidade || !fiat) {
            leitor.recusar(u"a quantidade ou o valor não se leem."_s);
            return;
        }
        const QString moeda = celulas[cMoeda].isEmpty() ? u"EUR"_s : celulas[cMoeda].toString().toUpper();
        // A blank or unreadable fee counts as zero and does not refuse the row, unlike the
        // quantity and the fiat amount.
        const double taxa = numeroExportado(celulas[cComissao], sep).value_or(0);
        const QString ativoTaxa = celulas[cAtivoComissao].toString().toUpper();
        // Decides whether the fee is already inside the fiat amount. A buy of 100 EUR with a 1.50
        // EUR fee becomes 98.50 EUR plus a 1.50 EUR fee; with a fee of 2 BEST it stays 100 EUR
        // plus 2 BEST.
        const bool taxaEmMoeda = ativoTaxa == moeda;
        const QString id = celulas[cId].toString();
        if (tipo == u"buy") {
            // The amount paid includes a fee taken in money; a fee in another asset (BEST) comes on top.
            leitor.operacao(TipoTx::compra, *data, ativo, *quantidade, { *fiat - (taxaEmMoeda ? taxa : 0), moeda },
                            { taxa, taxa > 0 && !taxaEmMoeda ? ativoTaxa : moeda }, id);
        } else if (tipo == u"sell") {
            // The reverse of a buy: a money fee was already taken from what was received, so 98.50
            // EUR with a 1.50 EUR fee is recorded as a 100 EUR sale with that fee.
            leitor.operacao(TipoTx::venda, *data, ativo, *quantidade, { *fiat + (taxaEmMoeda ? taxa : 0), moeda },
                            { taxa, taxa > 0 && !taxaEmMoeda ? ativoTaxa : moeda }, id);
        } else if (tipo == u"reward" || (tipo == u"transfer" && celulas[cSentido] == u"incoming")) {
            // A bonus credited without a value is valued at the asset's own price at that hour.
            const Montante valor = *fiat > 0 ? Montante { *fiat, moeda } : Montante { *quantidade, ativo };
            leitor.operacao(TipoTx::recompensa, *data, ativo, *quantidade, valor, { 0, moeda }, id);
        } else if (tipo == u"transfer(stake)" || tipo == u"transfer(unstake)") {
            leitor.naoTributavel(u"movimento interno de %1 (%2)"_s.arg(ativo, tipo));
        } else if ((tipo == u"deposit" || tipo == u"withdrawal") && *quantidade == 0 && taxa > 0) {
            // Must come before the plain deposit and withdrawal branch, which would otherwise
            // record a movement of zero units and lose the fee.
            leitor.recusar(u"comissão de %1 %2 paga sem operação associada: regista-a à mão, se contar."_s.arg(celulas[cComissao], ativoTaxa));
        } else if (tipo == u"deposit" || tipo == u"withdrawal") {
            leitor.movimentoEntreContas(ativo, *quantidade, tipo == u"deposit");
        } else {
            // A transfer that is not marked incoming also ends here, since the reward branch takes
            // incoming ones only.
            leitor.recusar(u"o tipo «%1» não é conhecido."_s.arg(tipo));
        }
    });
    return r;
}
