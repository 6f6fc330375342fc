/*
 * Reads a Coinbase export, across several generations of column names, into portfolio operations.
 * The columns are resolved first, with fallbacks for renamed ones and for headers that carry the
 * currency in their name. Each row then yields a date, a quantity, a value and a fee, and its type
 * picks the branch that records it. Trades between coins and conversions have their other side
 * only in the free-text note, which two regular expressions take apart; when the note does not
 * match, the row is refused.
 */
#include "portfolio/csv/exportacao_formatos.h"
#include "portfolio/csv/exportacao_tabela.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace
{

// The kinds that only move units between the holder's balances at Coinbase.
const QStringList internos { u"Retail Staking Transfer"_s, u"Retail Unstaking Transfer"_s, u"Retail Eth2 Deprecation"_s,
                             u"Exchange Deposit"_s, u"Exchange Withdrawal"_s, u"Pro Deposit"_s, u"Pro Withdrawal"_s,
                             u"Vault Withdrawal"_s, u"Cash to Savings"_s };
// These names are compared without regard to case, as are the internal ones, whereas the types
// tested directly in the reader must match exactly.
const QStringList recompensas { u"Staking Income"_s, u"Rewards Income"_s, u"Reward Income"_s, u"Inflation Reward"_s,
                                u"Learning Reward"_s, u"Coinbase Earn"_s, u"Interest Payout"_s, u"Subscription Rebate"_s,
                                u"Subscription Rebates (24 Hours)"_s };

/** The column named `nome`, or, in the oldest files, the one named "<currency> <nome>"; with that currency. */
std::pair<qsizetype, QString> colunaEmMoeda(const TabelaExportacao &tabela, QLatin1StringView nome)
{
    // The plain name wins, and comes back with an empty currency so that the caller knows the
    // header did not say it.
    if (const qsizetype c = tabela.coluna(nome); c >= 0)
        return { c, {} };
    // Tries "EUR Subtotal", "USD Subtotal" and so on, and stops at the first that exists. A prefix
    // outside this list is not found.
    for (const QString &moeda : { u"EUR"_s, u"USD"_s, u"GBP"_s, u"CHF"_s, u"SEK"_s, u"DKK"_s, u"PLN"_s })
        if (const qsizetype c = tabela.coluna(moeda + u' ' + nome); c >= 0)
            return { c, moeda };
    // A negative index means that no form of the name is in the header.
    return { -1, {} };
}

} // namespace

std::optional<ExportacaoLida> lerCoinbase(QStringView texto)
{
    auto tabela = TabelaExportacao::procurar(texto, { "Timestamp"_L1, "Transaction Type"_L1, "Asset"_L1, "Quantity Transacted"_L1, "Notes"_L1 });
    if (!tabela)
        return std::nullopt;
    ExportacaoLida r { u"Coinbase"_s, {}, {}, {} };
    LeitorExportacao leitor(r, u"Coinbase"_s, u"LU"_s);
    const qsizetype cId = tabela->coluna("ID"_L1), cData = tabela->coluna("Timestamp"_L1), cTipo = tabela->coluna("Transaction Type"_L1),
                    cAtivo = tabela->coluna("Asset"_L1), cQuantidade = tabela->coluna("Quantity Transacted"_L1), cNotas = tabela->coluna("Notes"_L1);
    // The column has had two names; the second is tried only when the first is absent. If neither
    // exists, the currency comes from the subtotal's header.
    qsizetype cMoeda = tabela->coluna("Price Currency"_L1);
    if (cMoeda < 0)
        cMoeda = tabela->coluna("Spot Price Currency"_L1);
    const auto [cSubtotal, moedaSubtotal] = colunaEmMoeda(*tabela, "Subtotal"_L1);
    // Not const, because the fallback to the shorter name "Fees" below assigns both the index and
    // the currency again.
    auto [cComissao, moedaComissao] = colunaEmMoeda(*tabela, "Fees and/or Spread"_L1);
    if (cComissao < 0)
        std::tie(cComissao, moedaComissao) = colunaEmMoeda(*tabela, "Fees"_L1);
    const QChar sep = tabela->separador();
    // For "Converted 0.5 ETH to 900 USDC" the groups are 0.5, ETH, 900 and USDC; the reader uses
    // the third and fourth, since the row's own columns already hold what was given.
    static const QRegularExpression convertido(uR"(^Converted ([\d.,]+) (\S+) to ([\d.,]+) (\S+))"_s);
    // For "Sold 0.5 ETH for 900 USDC" the fourth and fifth groups, 900 and USDC, are the quote
    // side of the trade.
    static const QRegularExpression negociado(uR"(^(Bought|Sold) ([\d.,]+) (\S+) for ([\d.,]+) (\S+))"_s);

    tabela->paraCadaLinha(leitor, [&](qsizetype, const Celulas &celulas) {
        const QString tipo = celulas[cTipo].toString();
        const QString ativo = celulas[cAtivo].toString().toUpper();
        const QString notas = celulas[cNotas].toString();
        const auto data = instanteExportado(celulas[cData]);
        const auto quantidade = numeroExportado(celulas[cQuantidade], sep);
        // The date and the quantity are dereferenced in the branches below, so a row lacking
        // either must stop here.
        if (!leitor.legiveis(data, celulas[cData], quantidade.has_value(), celulas[cQuantidade]))
            return;
        // The row's own currency comes first, then the one in the subtotal's header, and the next
        // line falls back to EUR when both are empty.
        const QString moeda = cMoeda >= 0 && !celulas[cMoeda].isEmpty() ? celulas[cMoeda].toString().toUpper() : moedaSubtotal;
        const Montante valor { numeroExportado(celulas[cSubtotal], sep).value_or(0), moeda.isEmpty() ? u"EUR"_s : moeda };
        // The fee is taken to be in the same currency as the value. An amount that cannot be read
        // becomes zero in both.
        const Montante comissao { numeroExportado(celulas[cComissao], sep).value_or(0), valor.moeda };
        const QString id = cId >= 0 ? celulas[cId].toString() : QString();

        if (tipo == u"Buy" || tipo == u"Sell") {
            leitor.operacao(tipo == u"Buy" ? TipoTx::compra : TipoTx::venda, *data, ativo, *quantidade, valor, comissao, id);
        } else if (tipo.contains(u"Trade Buy") || tipo.contains(u"Trade Sell")) {
            const auto m = negociado.match(notas);
            // Empty when the note does not match; the missing quote amount then refuses the row
            // before this code is looked at.
            const QString cotacao = m.hasMatch() ? m.captured(5).toUpper() : QString();
            std::optional<double> quantiaCotacao;
            if (m.hasMatch())
                quantiaCotacao = numeroExportado(m.captured(4), u',');
            // Against money the trade is an ordinary buy or sale. Against another coin it is a
            // swap, and a buy reverses the sides: buying 0.5 ETH for 900 USDC gives up 900 USDC
            // and receives 0.5 ETH, while selling gives up the 0.5 ETH.
            const bool compra = tipo.contains(u"Buy");
            if (!quantiaCotacao)
                leitor.recusar(u"a nota «%1» não diz com que moeda se negociou."_s.arg(notas));
            else if (eMoedaFiduciaria(cotacao))
                leitor.operacao(compra ? TipoTx::compra : TipoTx::venda, *data, ativo, *quantidade, valor, comissao, id);
            else if (compra)
                leitor.operacao(TipoTx::troca, *data, cotacao, quantiaCotacao.value_or(0), valor, comissao, id, ativo, *quantidade);
            else
                leitor.operacao(TipoTx::troca, *data, ativo, *quantidade, valor, comissao, id, cotacao, quantiaCotacao.value_or(0));
        } else if (tipo == u"Convert") {
            const auto m = convertido.match(notas);
            const auto recebida = m.hasMatch() ? numeroExportado(m.captured(3), u',') : std::nullopt;
            // The later branches use the groups of the match, which is sound because an amount
            // received exists only when the note matched. ETH turned into ETH2, or a coin into
            // itself, is no swap.
            if (!recebida)
                leitor.recusar(u"a nota «%1» não diz o que se recebeu na conversão."_s.arg(notas));
            else if (m.captured(4).toUpper() == ativo || (ativo == u"ETH" && m.captured(4).toUpper() == u"ETH2"))
                leitor.naoTributavel(u"%1 passou a %2 (o mesmo ativo)"_s.arg(ativo, m.captured(4)));
            else
                leitor.operacao(TipoTx::troca, *data, ativo, *quantidade, valor, comissao, id, m.captured(4).toUpper(), *recebida);
        } else if (recompensas.contains(tipo, Qt::CaseInsensitive)
                   || (tipo == u"Receive" && (notas.contains(u"Coinbase Earn") || notas.contains(u"Coinbase Rewards") || notas.contains(u"Referral")))) {
            // A "Receive" whose note names a reward programme is income. This test has to precede
            // the general "Receive" branch, which would take it for a transfer from another
            // account.
            leitor.operacao(TipoTx::recompensa, *data, ativo, *quantidade, valor, comissao, id);
        } else if (tipo == u"Send" || tipo == u"Receive") {
            leitor.movimentoEntreContas(ativo, *quantidade, tipo == u"Receive");
        } else if (tipo == u"Deposit" || tipo == u"Withdrawal") {
            leitor.naoTributavel((tipo == u"Deposit" ? u"depósito de %1"_s : u"levantamento de %1"_s).arg(ativo));
        } else if (internos.contains(tipo, Qt::CaseInsensitive)) {
            leitor.naoTributavel(u"movimento interno de %1 (%2)"_s.arg(ativo, tipo));
        } else {
            // An unfamiliar type is refused with its name, so the user sees which rows were left
            // out.
            leitor.recusar(u"o tipo «%1» não é conhecido."_s.arg(tipo));
        }
    });
    return r;
}
