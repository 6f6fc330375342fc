/*
 * Reads a Kraken ledger export into portfolio operations, and recognises the trades export only to
 * refuse it. A ledger spreads one event over several rows tied by a refid, so the work takes two
 * passes. The first parses the rows, indexes them by refid and notes which refids are internal
 * moves. The second walks the rows in file order and records them, settling a trade as a whole at
 * its first row through the helper that adds up its legs.
 */
#include "portfolio/csv/exportacao_formatos.h"
#include "portfolio/csv/exportacao_tabela.h"

#include <QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

// A ledger row after parsing. The amount keeps its sign, negative for what left, and the fee is in
// the row's own asset.
struct LinhaKraken {
    qsizetype numero;
    QString txid, refid, tipo, subtipo, ativo;
    Instante data;
    double quantia, taxa;
};

/** The asset's common code: "XXBT", "XBT.M", "DOT28.S" and "ETH2" hold BTC, BTC, DOT and ETH as any other balance. */
QString ativoKraken(QString codigo)
{
    // The steps run in order: cut the suffix, look up the old names, then strip digits. "DOT28.S"
    // becomes "DOT28", is not in the table, and ends as "DOT".
    codigo = codigo.toUpper();
    // A dot in first place is not a suffix, as cutting there would leave an empty code.
    if (const qsizetype ponto = codigo.indexOf(u'.'); ponto > 0)
        codigo.truncate(ponto);
    static const QHash<QString, QString> antigos { { u"XXBT"_s, u"BTC"_s }, { u"XBT"_s, u"BTC"_s }, { u"XXDG"_s, u"DOGE"_s }, { u"XDG"_s, u"DOGE"_s },
                                                   { u"XETH"_s, u"ETH"_s }, { u"XLTC"_s, u"LTC"_s }, { u"XXRP"_s, u"XRP"_s }, { u"XXLM"_s, u"XLM"_s },
                                                   { u"XETC"_s, u"ETC"_s }, { u"XZEC"_s, u"ZEC"_s }, { u"XXMR"_s, u"XMR"_s }, { u"XREP"_s, u"REP"_s },
                                                   { u"XMLN"_s, u"MLN"_s }, { u"ZEUR"_s, u"EUR"_s }, { u"ZUSD"_s, u"USD"_s }, { u"ZGBP"_s, u"GBP"_s },
                                                   { u"ZCAD"_s, u"CAD"_s }, { u"ZJPY"_s, u"JPY"_s }, { u"ETH2"_s, u"ETH"_s } };
    // Codes in the table return here and skip the digit stripping. That loop stops at three
    // characters, so "SOL03" becomes "SOL" and shorter codes keep their digits.
    if (const auto it = antigos.constFind(codigo); it != antigos.cend())
        return *it;
    // A lock period written into a staked code: "DOT28", "SOL03".
    while (codigo.size() > 3 && codigo.back().isDigit())
        codigo.chop(1);
    return codigo;
}

// Compared with the subtype after it was put in lower case.
const QStringList movimentosInternos { u"spottostaking"_s, u"stakingfromspot"_s, u"stakingtospot"_s, u"spotfromstaking"_s,
                                       u"spottofutures"_s, u"spotfromfutures"_s, u"allocation"_s, u"deallocation"_s,
                                       u"autoallocation"_s, u"migration"_s };

/** A trade, or an app purchase, from its ledger rows: what left, what came, and the fee each leg paid. */
void negociacao(LeitorExportacao &leitor, const QList<const LinhaKraken *> &pernas)
{
    QString saiu, entrou;
    double quantiaSaiu = 0, taxaSaiu = 0, quantiaEntrou = 0, taxaEntrou = 0;
    for (const LinhaKraken *p : pernas) {
        QString &ativo = p->quantia < 0 ? saiu : entrou;
        // A second asset on the same side refuses the whole operation. Nothing has been recorded
        // by then, so no half of it remains.
        if (!ativo.isEmpty() && ativo != p->ativo) {
            leitor.recusar(u"a operação %1 junta mais de dois ativos: regista-a à mão."_s.arg(p->refid));
            return;
        }
        // Several rows of one asset on one side add up: -60 and -40 EUR make 100 EUR out. A row of
        // zero counts on the incoming side.
        ativo = p->ativo;
        (p->quantia < 0 ? quantiaSaiu : quantiaEntrou) += std::abs(p->quantia);
        (p->quantia < 0 ? taxaSaiu : taxaEntrou) += p->taxa;
    }
    // The caller's list holds at least the row that led here, so there is a first leg to give the
    // date and the id.
    const Instante data = pernas.front()->data;
    const QString &id = pernas.front()->refid;
    // One side alone, for instance when the other row could not be read, does not make a trade.
    if (saiu.isEmpty() || entrou.isEmpty()) {
        leitor.recusar(u"a operação %1 tem só um lado."_s.arg(id));
        return;
    }
    leitor.negociacao(data, saiu, quantiaSaiu, entrou, quantiaEntrou, { { taxaSaiu, saiu }, { taxaEntrou, entrou } }, id);
}

} // namespace

std::optional<ExportacaoLida> lerKraken(QStringView texto)
{
    auto tabela = TabelaExportacao::procurar(texto, { "txid"_L1, "refid"_L1, "time"_L1, "type"_L1, "asset"_L1, "amount"_L1, "fee"_L1 });
    if (!tabela)
        return std::nullopt;
    ExportacaoLida r { u"Kraken (ledgers)"_s, {}, {}, {} };
    LeitorExportacao leitor(r, u"Kraken"_s, u"IE"_s);
    const qsizetype cTxid = tabela->coluna("txid"_L1), cRefid = tabela->coluna("refid"_L1), cData = tabela->coluna("time"_L1),
                    cTipo = tabela->coluna("type"_L1), cSubtipo = tabela->coluna("subtype"_L1), cAtivo = tabela->coluna("asset"_L1),
                    cQuantia = tabela->coluna("amount"_L1), cTaxa = tabela->coluna("fee"_L1);
    const QChar sep = tabela->separador();

    // Rows of one event need not be adjacent, so nothing can be decided until all of them have
    // been gathered.
    QList<LinhaKraken> lidas;
    QHash<QString, QList<qsizetype>> porRefid;
    QSet<QString> refidsInternos;
    tabela->paraCadaLinha(leitor, [&](qsizetype numero, const Celulas &celulas) {
        const auto data = instanteExportado(celulas[cData]);
        const auto quantia = numeroExportado(celulas[cQuantia], sep);
        // A blank fee is zero, but one with unreadable text refuses the row.
        const auto taxa = celulas[cTaxa].isEmpty() ? std::optional(0.0) : numeroExportado(celulas[cTaxa], sep);
        // The cell quoted in the refusal is the amount when that failed, otherwise the fee.
        if (!leitor.legiveis(data, celulas[cData], quantia && taxa, quantia ? celulas[cTaxa] : celulas[cQuantia]))
            return;
        LinhaKraken l { numero, celulas[cTxid].toString(), celulas[cRefid].toString(), celulas[cTipo].toString().toLower(),
                        celulas[cSubtipo].toString().toLower(), ativoKraken(celulas[cAtivo].toString()), *data, *quantia, *taxa };
        // One row with an internal subtype marks its whole refid, so a companion row with an empty
        // subtype is not taken for a reward or a deposit.
        if (movimentosInternos.contains(l.subtipo))
            refidsInternos.insert(l.refid);
        // The size before the append is the index this row is about to get, so the two lines must
        // keep their order. Indices are stored because a growing list may move its elements.
        porRefid[l.refid].append(lidas.size());
        lidas.append(std::move(l));
    });

    QSet<QString> feitas;
    for (const LinhaKraken &l : std::as_const(lidas)) {
        leitor.linha(l.numero);
        const bool ativoMoeda = eMoedaFiduciaria(l.ativo);
        // Tested before the type, since internal moves can also carry types handled further down.
        if (refidsInternos.contains(l.refid)) {
            leitor.naoTributavel(u"movimento interno de %1 (%2)"_s.arg(l.ativo, l.subtipo.isEmpty() ? l.tipo : l.subtipo));
        } else if (l.tipo == u"trade" || l.tipo == u"spend" || l.tipo == u"receive") {
            // The first row of a trade already recorded all its legs; recording the others would
            // count it again.
            if (feitas.contains(l.refid))
                continue;
            feitas.insert(l.refid);
            QList<const LinhaKraken *> pernas;
            // The list no longer grows in this pass, so pointers to its rows stay good for the
            // call.
            for (const qsizetype i : porRefid.value(l.refid))
                pernas.append(&lidas[i]);
            negociacao(leitor, pernas);
        } else if (l.tipo == u"deposit" || l.tipo == u"withdrawal") {
            if (ativoMoeda)
                leitor.naoTributavel((l.tipo == u"deposit" ? u"depósito de %1"_s : u"levantamento de %1"_s).arg(l.ativo));
            else
                leitor.movimentoEntreContas(l.ativo, l.quantia, l.tipo == u"deposit");
        } else if (l.ativo == u"KFEE") {
            // Comes before the reward test, so that fee credits arriving as transfers are not
            // counted as income.
            leitor.naoTributavel(u"créditos de comissão da Kraken"_s);
        } else if (l.quantia > 0 && !ativoMoeda
                   && (l.tipo == u"staking" || l.tipo == u"invite bonus" || (l.tipo == u"earn" && l.subtipo == u"reward")
                       || (l.tipo == u"transfer" && (l.subtipo == u"airdrop" || l.subtipo.isEmpty())))) {
            // The reward is what remained after the fee: 10 DOT with a fee of 0.5 is recorded as
            // 9.5 DOT with no fee. Its value is given in the asset itself, to be priced at that
            // moment.
            const double recebida = l.quantia - l.taxa;
            leitor.operacao(TipoTx::recompensa, l.data, l.ativo, recebida, { recebida, l.ativo }, { 0, l.ativo }, l.txid.isEmpty() ? l.refid : l.txid);
        } else {
            leitor.recusar(u"o tipo «%1%2» não se importa sozinho: regista-o à mão."_s.arg(l.tipo, l.subtipo.isEmpty() ? QString() : u" / "_s + l.subtipo));
        }
    }
    return r;
}

std::optional<ExportacaoLida> lerKrakenNegociacoes(QStringView texto)
{
    // The header is enough to recognise the file, and no row is read from it.
    if (!TabelaExportacao::procurar(texto, { "txid"_L1, "ordertxid"_L1, "pair"_L1, "vol"_L1, "ledgers"_L1 }))
        return std::nullopt;
    // The ledger holds every trade too, with the fee in the asset that paid it: importing both would count them twice.
    ExportacaoLida r { u"Kraken (trades.csv)"_s, {}, {}, {} };
    // The result has no operations, only this message. Returning it instead of nothing tells the
    // user which file to use, where an empty result would mean the format was not recognised.
    r.recusadas.append(u"Linha 1: o trades.csv da Kraken não traz as comissões reais, as recompensas nem os depósitos: "
                       u"importa antes o ledgers.csv da mesma exportação."_s);
    return r;
}
