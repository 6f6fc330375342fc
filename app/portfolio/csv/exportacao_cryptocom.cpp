/*
 * Reads a Crypto.com App export into portfolio operations, choosing by the transaction kind, which
 * the lists below sort into purchases, sales, rewards, transfers and movements without tax effect.
 * Most kinds are settled row by row. Those ending in "_debited" or "_credited" describe one swap
 * over several rows, so they are set aside in a map during the pass and matched up after it. That
 * second step splits the one credit among the debits and reports under the original row numbers.
 */
#include "portfolio/csv/exportacao_formatos.h"
#include "portfolio/csv/exportacao_tabela.h"

#include <QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

// Purchases come in two row shapes, told apart in the reader by whether the destination columns
// are filled in.
const QStringList compras { u"viban_purchase"_s, u"van_purchase"_s, u"recurring_buy_order"_s, u"crypto_purchase"_s };
const QStringList vendas { u"crypto_viban_exchange"_s, u"crypto_to_van_sell_order"_s, u"trading.limit_order.fiat_wallet.sell_commit"_s,
                           u"crypto_payment"_s, u"card_top_up"_s };
const QStringList recompensas { u"crypto_earn_interest_paid"_s, u"crypto_earn_extra_interest_paid"_s, u"mco_stake_reward"_s,
                                u"finance.lockup.dpos_compound_interest.crypto_wallet"_s, u"finance.dpos.non_compound_interest.crypto_wallet"_s,
                                u"finance.dpos.compound_interest.crypto_wallet"_s, u"supercharger_reward_to_app_credited"_s,
                                u"referral_card_cashback"_s, u"transfer_cashback"_s, u"referral_bonus"_s, u"referral_gift"_s,
                                u"reimbursement"_s, u"gift_card_reward"_s, u"admin_wallet_credited"_s, u"campaign_reward"_s,
                                u"rewards_platform_deposit_credited"_s };
// For these two lists the kind decides the direction of the transfer, not the sign of the amount.
const QStringList entradas { u"crypto_deposit"_s, u"exchange_to_crypto_transfer"_s };
const QStringList saidas { u"crypto_withdrawal"_s, u"crypto_to_exchange_transfer"_s };
const QStringList internos { u"lockup_lock"_s, u"lockup_unlock"_s, u"lockup_upgrade"_s, u"lockup_swap_credited"_s, u"lockup_swap_debited"_s,
                             u"crypto_earn_program_created"_s, u"crypto_earn_program_withdrawn"_s, u"supercharger_deposit"_s,
                             u"supercharger_withdrawal"_s, u"council_node_deposit_created"_s, u"finance.lockup.dpos_lock.crypto_wallet"_s,
                             u"finance.dpos.staking.crypto_wallet"_s, u"finance.dpos.unstaking.crypto_wallet"_s };
const QStringList dinheiro { u"viban_deposit"_s, u"viban_withdrawal"_s, u"viban_card_top_up"_s };

// One side of a swap written over several rows. Both the amount and the value are kept without
// sign, because the list that holds the leg already says whether it left or came in. The row
// number is kept for messages issued after the pass.
struct Perna {
    qsizetype numero;
    QString ativo;
    double quantia;
    Montante valor;
};

} // namespace

std::optional<ExportacaoLida> lerCryptoCom(QStringView texto)
{
    auto tabela = TabelaExportacao::procurar(texto, { "Timestamp (UTC)"_L1, "Transaction Description"_L1, "Currency"_L1, "Amount"_L1,
                                                      "Native Currency"_L1, "Native Amount"_L1, "Transaction Kind"_L1 });
    if (!tabela)
        return std::nullopt;
    ExportacaoLida r { u"Crypto.com App"_s, {}, {}, {} };
    LeitorExportacao leitor(r, u"Crypto.com"_s, u"MT"_s);
    const qsizetype cData = tabela->coluna("Timestamp (UTC)"_L1), cAtivo = tabela->coluna("Currency"_L1), cQuantia = tabela->coluna("Amount"_L1),
                    cPara = tabela->coluna("To Currency"_L1), cQuantiaPara = tabela->coluna("To Amount"_L1),
                    cMoeda = tabela->coluna("Native Currency"_L1), cValor = tabela->coluna("Native Amount"_L1),
                    cTipo = tabela->coluna("Transaction Kind"_L1), cDescricao = tabela->coluna("Transaction Description"_L1);
    const QChar sep = tabela->separador();
    // Swaps the app writes as one credit and several debits at the same second: the dust sweep, the old forced swaps.
    QMap<std::pair<qint64, QString>, std::pair<QList<Perna>, QList<Perna>>> conversoes;
    tabela->paraCadaLinha(leitor, [&](qsizetype numero, const Celulas &celulas) {
        const QString tipo = celulas[cTipo].toString();
        const QString ativo = celulas[cAtivo].toString().toUpper();
        const auto data = instanteExportado(celulas[cData]);
        const auto quantia = numeroExportado(celulas[cQuantia], sep);
        // Below this point the date and the amount are known to have been read.
        if (!leitor.legiveis(data, celulas[cData], quantia.has_value(), celulas[cQuantia]))
            return;
        // The value's sign differs from year to year; the amount's says which way the units went.
        const Montante valor { std::abs(numeroExportado(celulas[cValor], sep).value_or(0)), celulas[cMoeda].toString().toUpper() };
        const QString para = celulas[cPara].toString().toUpper();
        const auto quantiaPara = numeroExportado(celulas[cQuantiaPara], sep);
        // A row with no kind is treated as a money movement as well, and described by its own
        // text.
        if (tipo.isEmpty() || dinheiro.contains(tipo)) {
            leitor.naoTributavel(u"movimento de dinheiro (%1)"_s.arg(celulas[cDescricao]));
        } else if (compras.contains(tipo)) {
            // Either the row goes from money to coin, as in 100 EUR to 0.002 BTC, and the purchase
            // is 0.002 BTC for 100 EUR; or its positive amount is the coin bought, valued by the
            // native amount. Any other shape does not say what was bought.
            if (!para.isEmpty() && quantiaPara && eMoedaFiduciaria(ativo))
                leitor.operacao(TipoTx::compra, *data, para, *quantiaPara, { *quantia, ativo }, {}, {});
            else if (*quantia > 0)
                leitor.operacao(TipoTx::compra, *data, ativo, *quantia, valor, {}, {});
            else
                leitor.recusar(u"a compra não diz o que se comprou."_s);
        } else if (vendas.contains(tipo)) {
            // When the destination is money, the sum credited is the sale's value; otherwise the
            // native amount stands in.
            const bool paraMoeda = !para.isEmpty() && quantiaPara && eMoedaFiduciaria(para);
            leitor.operacao(TipoTx::venda, *data, ativo, *quantia, paraMoeda ? Montante { *quantiaPara, para } : valor, {}, {});
        } else if (tipo == u"crypto_exchange") {
            // The native value alone is not enough for a swap: the asset received and its quantity
            // must both be there.
            if (para.isEmpty() || !quantiaPara)
                leitor.recusar(u"a troca não diz o que se recebeu."_s);
            else
                leitor.operacao(TipoTx::troca, *data, ativo, *quantia, valor, {}, {}, para, *quantiaPara);
        } else if (recompensas.contains(tipo) && *quantia > 0) {
            // A reward must have a positive amount; a listed kind with zero or less goes on to the
            // tests below.
            leitor.operacao(TipoTx::recompensa, *data, ativo, *quantia, valor, {}, {});
        } else if (entradas.contains(tipo) || saidas.contains(tipo)) {
            // Since the row is in one of the two lists, testing the first is enough to tell in
            // from out.
            leitor.movimentoEntreContas(ativo, *quantia, entradas.contains(tipo));
        } else if (internos.contains(tipo) || (tipo.startsWith(u"trading.limit_order.") && tipo.endsWith(u"_lock"))) {
            // Comes before the suffix test below because "lockup_swap_credited" and
            // "lockup_swap_debited" would otherwise be gathered as a swap.
            leitor.naoTributavel(u"movimento interno de %1 (%2)"_s.arg(ativo, tipo));
        } else if ((tipo.endsWith(u"_debited") || tipo.endsWith(u"_credited")) && tipo != u"admin_wallet_credited") {
            // Legs belong together when they share the instant and the kind without its last part:
            // "dust_conversion_debited" and "dust_conversion_credited" both give
            // "dust_conversion". The side is chosen by the sign of the amount, not by the suffix.
            auto &[debitos, creditos] = conversoes[{ data->microssegundos(), tipo.section(u'_', 0, -2) }];
            (*quantia < 0 ? debitos : creditos).append({ numero, ativo, std::abs(*quantia), valor });
        } else {
            leitor.recusar(u"o tipo «%1» não se importa sozinho: regista-o à mão."_s.arg(tipo));
        }
    });
    // The map is ordered by its key, so the swaps come out in time order whatever the order of the
    // rows.
    for (auto it = conversoes.cbegin(); it != conversoes.cend(); ++it) {
        const auto &[debitos, creditos] = it.value();
        const Instante data = Instante::deMicrossegundos(it.key().first);
        double total = 0;
        for (const Perna &d : debitos)
            total += d.valor.quantia;
        // Sharing by value needs exactly one credit, at least one debit and a total above zero,
        // which is the divisor below. With several credits nothing tells which debit paid for
        // which.
        if (creditos.size() != 1 || debitos.isEmpty() || total <= 0) {
            // A group exists only once a leg was added, so when there are no debits there is a
            // credit to take the row number from.
            leitor.linha((debitos.isEmpty() ? creditos : debitos).front().numero);
            leitor.recusar(u"a conversão de %1 não tem um só ativo recebido: regista-a à mão."_s.arg(data.isoUtc()));
            continue;
        }
        // What came in is shared among what went out by the value of each.
        for (const Perna &d : debitos) {
            // The pass over the rows is over, so the reader has to be told which row each
            // operation comes from.
            leitor.linha(d.numero);
            // With debits worth 3 and 1 EUR against a credit of 8 CRO, the total is 4 and the
            // swaps receive 8 * 3 / 4 = 6 and 8 * 1 / 4 = 2 CRO.
            leitor.operacao(TipoTx::troca, data, d.ativo, d.quantia, d.valor, {}, {}, creditos.front().ativo,
                            creditos.front().quantia * d.valor.quantia / total);
        }
    }
    return r;
}
