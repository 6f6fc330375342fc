#include "portfolio/csv/exportacao_formatos.h"
#include "portfolio/csv/exportacao_tabela.h"

#include <QMap>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

// The legs of a trade, written one per coin at the same second; the older files' "Buy" and "Sell" legs carry either
// sign, so the sign, not the word, says which way the coin went.
const QStringList negociacoes { u"transaction buy"_s, u"transaction spend"_s, u"transaction fee"_s, u"transaction sold"_s,
                                u"transaction revenue"_s, u"buy"_s, u"sell"_s, u"fee"_s, u"transaction related"_s,
                                u"small assets exchange bnb"_s, u"stablecoins auto-conversion"_s, u"large otc trading"_s,
                                u"buy crypto"_s, u"buy crypto with card"_s, u"buy crypto with fiat"_s };
const QStringList recompensas { u"simple earn flexible interest"_s, u"simple earn locked rewards"_s, u"simple earn flexible - rewards income"_s,
                                u"simple earn locked - rewards income"_s, u"staking rewards"_s, u"eth 2.0 staking rewards"_s,
                                u"pos savings interest"_s, u"savings interest"_s, u"savings distribution"_s, u"launchpool interest"_s,
                                u"launchpool earnings withdrawal"_s, u"bnb vault rewards"_s, u"dot slot auction rewards"_s,
                                u"liquid swap rewards"_s, u"pool distribution"_s, u"distribution"_s, u"airdrop assets"_s,
                                u"hodler airdrops distribution"_s, u"token swap - distribution"_s, u"cash voucher distribution"_s,
                                u"cashback voucher"_s, u"mission reward distribution"_s, u"crypto box"_s, u"referral kickback"_s,
                                u"referral commission"_s, u"commission rebate"_s, u"commission history"_s,
                                u"commission fee shared with you"_s };
const QStringList internos { u"transfer between main and funding wallet"_s, u"transfer between spot and funding"_s,
                             u"transfer between spot account and um futures account"_s,
                             u"transfer between spot account and cm futures account"_s, u"transfer funds to spot"_s,
                             u"transfer funds to funding wallet"_s, u"simple earn flexible subscription"_s,
                             u"simple earn flexible redemption"_s, u"simple earn locked subscription"_s,
                             u"simple earn locked redemption"_s, u"simple earn flexible - internal transfer"_s, u"staking purchase"_s,
                             u"staking redemption"_s, u"pos savings purchase"_s, u"pos savings redemption"_s, u"eth 2.0 staking"_s,
                             u"launchpool subscription"_s, u"launchpool redemption"_s, u"dot slot auction staking"_s,
                             u"dot slot auction redemption"_s, u"copy portfolio (spot) - create"_s, u"copy portfolio (spot) - close"_s,
                             u"ledger - fund migration"_s, u"crypto box refund"_s };

// A conversion's two legs are written up to a minute apart.
constexpr qint64 janelaConversaoUs = qint64 { 60 } * 1'000'000;

struct Bloco {
    qsizetype numero = 0;
    Instante data;
    QMap<QString, double> moedas; // coin → net change, fees apart
    QMap<QString, double> taxas;  // coin → fee paid
};

/** "25-01-04 11:08:17", the newer files' two-digit years, or the older "2020-10-28 22:03:03"; `desvio` minutes east of UTC. */
std::optional<Instante> dataBinance(QStringView texto, int desvio)
{
    texto = texto.trimmed();
    if (texto.size() > 2 && texto[2] == u'-')
        return instanteComDesvio(QString(u"20"_s + texto.toString()), desvio);
    return instanteComDesvio(texto, desvio);
}

void negociacao(LeitorExportacao &leitor, const Bloco &b)
{
    leitor.linha(b.numero);
    QString saiu, entrou;
    double quantiaSaiu = 0, quantiaEntrou = 0;
    for (auto it = b.moedas.cbegin(); it != b.moedas.cend(); ++it) {
        if (it.value() == 0)
            continue;
        QString &moeda = it.value() < 0 ? saiu : entrou;
        if (!moeda.isEmpty()) {
            leitor.recusar(u"várias negociações no mesmo segundo (%1) não se separam neste ficheiro: usa o histórico de negociações da Binance para esse momento."_s
                               .arg(b.data.isoUtc()));
            return;
        }
        moeda = it.key();
        (it.value() < 0 ? quantiaSaiu : quantiaEntrou) = std::abs(it.value());
    }
    if (saiu.isEmpty() || entrou.isEmpty()) {
        leitor.recusar(u"a operação de %1 não diz %2."_s.arg(b.data.isoUtc(), saiu.isEmpty() ? u"quanto se pagou"_s : u"o que se recebeu"_s));
        return;
    }
    QList<Montante> taxas;
    for (auto it = b.taxas.cbegin(); it != b.taxas.cend(); ++it)
        taxas.append({ it.value(), it.key() });
    leitor.negociacao(b.data, saiu, quantiaSaiu, entrou, quantiaEntrou, taxas, {});
}

} // namespace

std::optional<ExportacaoLida> lerBinance(QStringView texto, QStringView nomeFicheiro)
{
    auto tabela = TabelaExportacao::procurar(texto, { "Account"_L1, "Operation"_L1, "Coin"_L1, "Change"_L1, "Remark"_L1 });
    if (!tabela)
        return std::nullopt;
    qsizetype cData = tabela->coluna("UTC_Time"_L1);
    int desvio = 0;
    if (cData < 0) {
        cData = tabela->coluna("Time"_L1);
        desvio = desvioDoNome(nomeFicheiro).value_or(0);
    }
    if (cData < 0)
        return std::nullopt;
    ExportacaoLida r { u"Binance"_s, {}, {}, {} };
    LeitorExportacao leitor(r, u"Binance"_s, {});
    const qsizetype cConta = tabela->coluna("Account"_L1), cOperacao = tabela->coluna("Operation"_L1), cMoeda = tabela->coluna("Coin"_L1),
                    cQuantia = tabela->coluna("Change"_L1);
    const QChar sep = tabela->separador();
    QMap<std::pair<qint64, QString>, Bloco> blocos;
    std::optional<Bloco> conversao;
    tabela->paraCadaLinha(leitor, [&](qsizetype numero, const Celulas &celulas) {
        const QString operacao = celulas[cOperacao].toString().toLower();
        const QString moeda = celulas[cMoeda].toString().toUpper();
        const auto data = dataBinance(celulas[cData], desvio);
        const auto quantia = numeroExportado(celulas[cQuantia], sep);
        if (!leitor.legiveis(data, celulas[cData], quantia.has_value(), celulas[cQuantia]))
            return;
        if (negociacoes.contains(operacao)) {
            Bloco &b = blocos[{ data->microssegundos(), celulas[cConta].toString() }];
            if (b.numero == 0)
                b = Bloco { numero, *data, {}, {} };
            if (operacao.endsWith(u"fee"))
                b.taxas[moeda] += std::abs(*quantia);
            else
                b.moedas[moeda] += *quantia;
        } else if (operacao == u"binance convert") {
            if (conversao && (data->microssegundos() - conversao->data.microssegundos() > janelaConversaoUs || conversao->moedas.size() >= 2)) {
                negociacao(leitor, *conversao);
                leitor.linha(numero);
                conversao.reset();
            }
            if (!conversao)
                conversao = Bloco { numero, *data, {}, {} };
            conversao->moedas[moeda] += *quantia;
        } else if (recompensas.contains(operacao) && *quantia > 0) {
            leitor.operacao(TipoTx::recompensa, *data, moeda, *quantia, { *quantia, moeda }, {}, {});
        } else if (internos.contains(operacao)) {
            leitor.naoTributavel(u"movimento interno de %1 (%2)"_s.arg(moeda, celulas[cOperacao]));
        } else if (operacao == u"deposit" || operacao == u"withdraw" || operacao == u"fiat deposit" || operacao == u"fiat withdraw") {
            if (eMoedaFiduciaria(moeda))
                leitor.naoTributavel((*quantia > 0 ? u"depósito de %1"_s : u"levantamento de %1"_s).arg(moeda));
            else
                leitor.movimentoEntreContas(moeda, *quantia, *quantia > 0);
        } else {
            leitor.recusar(u"a operação «%1» não se importa sozinha: regista-a à mão."_s.arg(celulas[cOperacao]));
        }
    });
    if (conversao)
        negociacao(leitor, *conversao);
    for (const Bloco &b : std::as_const(blocos))
        negociacao(leitor, b);
    return r;
}
