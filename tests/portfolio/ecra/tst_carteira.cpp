/*
 * Checks how a list of transactions becomes what the wallet screen shows. Each case builds
 * transactions in memory, runs them through `calcularFifo`, and hands the result to
 * `montarCarteira`, `eventosIsencao` or `cartoesLotes`; no store, controller or network takes
 * part. Prices and the current moment are passed in as arguments, so the expected texts do not
 * depend on the day of the run. Expected amounts are mostly built with the same formatting helpers
 * the program uses, while dates, labels and the quantities whose decimals matter are written out
 * in full.
 */
#include "apoio_portfolio.h"
#include "portfolio/ecra/carteira.h"
#include "portfolio/ecra/eventos_isencao.h"
#include "util/num.h"

#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Teste::tx;

// Lets `Cartao` travel through a test data column; without it `addColumn<Cartao>` and `QFETCH` do
// not compile.
Q_DECLARE_METATYPE(Cartao)

namespace
{
// Noon UTC of 15 June 2025: the wallet's "now" in every case.
const Instante agora = Instante::lerIso(u"2025-06-15T12:00:00Z"_s).value();

// Runs the two steps under test in one go. An asset missing from `precos` has no price, which is
// how the cases below ask for cards without a value; `erro` stands for a failed price request.
Carteira carteira(const QList<Transacao> &transacoes, const QHash<QString, double> &precos, std::optional<QString> erro = {})
{
    // The 09:05 given here as the time of the prices is what the summary must print under "Preços
    // às". It is separate from `agora`, which decides the exemption.
    return montarCarteira(calcularFifo(transacoes), precos, QDateTime(QDate(2025, 6, 15), QTime(9, 5)), erro, agora);
}
// BTC received in 2023 for ETH whose purchase is not recorded.
Transacao semHistorico()
{
    // The swap hands over 1 ETH that no earlier record supplies, so the 0.05 BTC it brings in has
    // no purchase to inherit from. Tests that need this state must not put an ETH purchase before
    // 2 January 2023.
    Transacao t = tx(TipoTx::troca, "2023-01-02T08:00:00Z", u"ETH"_s, 1, 1000);
    t.ativoRecebido = u"BTC"_s;
    t.quantidadeRecebida = 0.05;
    return t;
}
} // namespace

/** The wallet's cards as its rules decide them. */
class TstCarteira : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Turns any Qt warning into a failure. Qt Test drops the pattern when a test function ends, so
    // it is set again before each one.
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    // With BTC at 50 000 €, the first row is 0.5 × 50 000 = 25 000 against a cost of 20 000: a
    // gain of 5 000, which is 25 % of the cost.
    void resumo_data()
    {
        QTest::addColumn<QList<Transacao>>("transacoes");
        QTest::addColumn<std::optional<QString>>("erro");
        QTest::addColumn<Cartao>("esperado");
        const auto btc = tx(TipoTx::compra, "2025-01-10T10:00:00Z", u"BTC"_s, 0.5, 20000);
        QTest::newRow("com preço") << QList { btc } << std::optional<QString> {}
                                   << Cartao { u"Resumo"_s,
                                          { { u"Valor atual"_s, eur(25000) }, { u"Custo de aquisição"_s, eur(20000) },
                                              { u"Resultado latente"_s, eur(5000) + u" ("_s + pct(0.25, 1) + u")"_s }, { u"Preços às"_s, u"09:05"_s } },
                                          {} };
        // One asset without a price is enough to drop both the total value and the unrealised
        // result, since a partial sum would mislead. The cost needs no price and still adds up: 20
        // 000 + 50 = 20 050.
        QTest::newRow("uma moeda sem preço")
            << QList { btc, tx(TipoTx::compra, "2025-02-01T10:00:00Z", u"XYZ"_s, 10, 50) } << std::optional<QString> {}
            << Cartao { u"Resumo"_s, { { u"Custo de aquisição"_s, eur(20050) }, { u"Preços às"_s, u"09:05"_s } },
                   { u"Há moedas sem preço em EUR na Binance; o valor total não aparece."_s } };
        // XYZ has no price here either, yet only the request's error is shown: the two messages do
        // not appear together.
        QTest::newRow("falha dos preços em vez do aviso")
            << QList { tx(TipoTx::compra, "2025-02-01T10:00:00Z", u"XYZ"_s, 10, 50) } << std::optional(u"Sem ligação."_s)
            << Cartao { u"Resumo"_s, { { u"Custo de aquisição"_s, eur(50) }, { u"Preços às"_s, u"09:05"_s } }, { u"Sem ligação."_s } };
        // A reward entered at 0 € leaves nothing to divide by, so the result of 0.01 × 50 000 =
        // 500 appears without a percentage.
        QTest::newRow("custo 0 sem percentagem")
            << QList { tx(TipoTx::recompensa, "2025-02-01T10:00:00Z", u"BTC"_s, 0.01, 0) } << std::optional<QString> {}
            << Cartao { u"Resumo"_s,
                   { { u"Valor atual"_s, eur(500) }, { u"Custo de aquisição"_s, eur(0) }, { u"Resultado latente"_s, eur(500) }, { u"Preços às"_s, u"09:05"_s } },
                   {} };
    }

    void resumo()
    {
        QFETCH(QList<Transacao>, transacoes);
        QFETCH(std::optional<QString>, erro);
        QFETCH(Cartao, esperado);
        // BTC is the one priced asset in every row; that is what makes XYZ the coin without a
        // price.
        QCOMPARE(carteira(transacoes, { { u"BTC"_s, 50000 } }, erro).resumo, esperado);
    }

    // The purchases go in as XYZ, ETH, BTC and must come out the other way round: BTC is worth 5
    // 000, ETH 2 000, and XYZ, having no value to sort by, comes last.
    void ativosPorValorESemPrecoSemValor()
    {
        const Carteira c = carteira({ tx(TipoTx::compra, "2025-02-01T10:00:00Z", u"XYZ"_s, 10, 50), tx(TipoTx::compra, "2025-03-01T10:00:00Z", u"ETH"_s, 1, 1500),
                                        tx(TipoTx::compra, "2025-04-01T10:00:00Z", u"BTC"_s, 0.1, 4000) },
                                    { { u"BTC"_s, 50000 }, { u"ETH"_s, 2000 } });
        QCOMPARE(c.ativos.size(), 3);
        QCOMPARE(c.ativos[0].titulo, u"BTC"_s);
        // 365 days after 1 April 2025 is 1 April 2026, since no leap day lies between. The exempt
        // part is still zero but keeps the six decimals of the 0.1 held.
        QCOMPARE(c.ativos[0].linhas,
                 (QList<LinhaCartao> { { u"Quantidade"_s, fmt(0.1, casas(0.1)) }, { u"Valor"_s, eur(5000) }, { u"Custo"_s, eur(4000) },
                     { u"Resultado latente"_s, eur(1000) }, { u"Já isento de IRS (365+ dias)"_s, u"0,000000"_s },
                     { u"Próximo a ficar isento"_s, fmt(0.1, casas(0.1)) + u" em 01/04/2026"_s } }));
        QCOMPARE(c.ativos[1].titulo, u"ETH"_s);
        QCOMPARE(c.ativos[2].titulo, u"XYZ"_s);
        // Without a price the "Valor" line is left out rather than shown as zero, so the cost
        // moves up to second place.
        QCOMPARE(c.ativos[2].linhas[1].rotulo, u"Custo"_s);
    }

    // The rows sit around the 365-day limit, seen at noon UTC of 15 June 2025. Days are counted
    // between Lisbon dates, not in blocks of 24 hours: in the first row 22:00 UTC is 23:00 in
    // Lisbon, still 15 June, so the lot is exempt although 365 × 24 hours have not passed.
    void isencao_data()
    {
        QTest::addColumn<QList<Transacao>>("transacoes");
        QTest::addColumn<QList<LinhaCartao>>("esperado");
        // One quantity format per card: the parts take the decimals of the whole.
        QTest::newRow("365 dias antes de hoje: já isento")
            << QList { tx(TipoTx::compra, "2024-06-15T22:00:00Z", u"BTC"_s, 1, 100) }
            << QList<LinhaCartao> { { u"Já isento de IRS (365+ dias)"_s, u"1,0000"_s } };
        // 23:00 UTC in June is midnight of the next day in Lisbon.
        QTest::newRow("23:00 UTC em junho: o dia seguinte em Lisboa")
            << QList { tx(TipoTx::compra, "2024-06-15T23:00:00Z", u"BTC"_s, 1, 100) }
            << QList<LinhaCartao> { { u"Já isento de IRS (365+ dias)"_s, u"0,0000"_s }, { u"Próximo a ficar isento"_s, u"1,0000 em 16/06/2025"_s } };
        // 00:30 UTC is 01:30 in Lisbon on 16 June 2024, so on 15 June 2025 the lot has 364 days
        // and the limit falls on the next day.
        QTest::newRow("364 dias: isento amanhã")
            << QList { tx(TipoTx::compra, "2024-06-16T00:30:00Z", u"BTC"_s, 1, 100) }
            << QList<LinhaCartao> { { u"Já isento de IRS (365+ dias)"_s, u"0,0000"_s }, { u"Próximo a ficar isento"_s, u"1,0000 em 16/06/2025"_s } };
        // The "next" line speaks of one lot, not of the day: 0.25 from the earlier purchase, not
        // the 0.75 that both reach on 2 January 2026.
        QTest::newRow("dois lotes no mesmo dia: um deles")
            << QList { tx(TipoTx::compra, "2025-01-02T08:00:00Z", u"BTC"_s, 0.25, 100), tx(TipoTx::compra, "2025-01-02T09:00:00Z", u"BTC"_s, 0.5, 100) }
            << QList<LinhaCartao> { { u"Já isento de IRS (365+ dias)"_s, u"0,000000"_s }, { u"Próximo a ficar isento"_s, u"0,250000 em 02/01/2026"_s } };
        // The total of 10.00001 is written with four decimals, which would turn the 0.00001 part
        // into 0,0000. The part then falls back to its own eight decimals, so that something
        // pending does not read as nothing.
        QTest::newRow("parte que com as casas do todo seria zero")
            << QList { tx(TipoTx::compra, "2024-01-02T08:00:00Z", u"BTC"_s, 10, 100), tx(TipoTx::compra, "2025-01-02T09:00:00Z", u"BTC"_s, 0.00001, 1) }
            << QList<LinhaCartao> { { u"Já isento de IRS (365+ dias)"_s, u"10,0000"_s }, { u"Próximo a ficar isento"_s, u"0,00001000 em 02/01/2026"_s } };
        // The coins came in more than two years before `agora`, but age alone does not exempt
        // them: with no recorded purchase they count in neither line.
        QTest::newRow("sem histórico: nem isento nem próximo") << QList { semHistorico() }
                                                               << QList<LinhaCartao> { { u"Já isento de IRS (365+ dias)"_s, u"0,000000"_s } };
    }

    void isencao()
    {
        QFETCH(QList<Transacao>, transacoes);
        QFETCH(QList<LinhaCartao>, esperado);
        const QList<LinhaCartao> linhas = carteira(transacoes, {}).ativos.value(0).linhas;
        // No prices are given, so the card opens with just quantity and cost; skipping those two
        // leaves the exemption lines. `value(0)` above yields an empty card if there is none, so
        // the comparison fails instead of the program stopping.
        QCOMPARE(linhas.mid(2), esperado);
    }

    /** One event per day still to come, asset and provider, quantities added up; nothing for lots already exempt or without history. */
    void eventosDoCalendario()
    {
        // `a` and `b` differ in their hour alone. Same asset, provider and day must merge into one
        // event of 0.25 + 0.25 = 0.5 BTC.
        Transacao a = Teste::txEm(TipoTx::compra, "2024-07-01T08:00:00Z", u"BTC"_s, 0.25, 5000, u"Ledger"_s);
        Transacao b = Teste::txEm(TipoTx::compra, "2024-07-01T20:00:00Z", u"BTC"_s, 0.25, 5000, u"Ledger"_s);
        Transacao jaIsento = tx(TipoTx::compra, "2023-01-01T08:00:00Z", u"ETH"_s, 1, 1000);
        // The provider appears in the title and detail, so the lots have to be kept apart by
        // provider, which `porEntidade` asks for.
        const ResultadoFifo r = calcularFifo({ jaIsento, a, b, semHistorico() }, OpcoesFifo { .porEntidade = true });
        const nlohmann::json eventos = nlohmann::json::parse(eventosIsencao(r, agora).toStdString());
        QCOMPARE(eventos.size(), 1u);
        QCOMPARE(eventos[0]["tipo"].get<std::string>(), "portfolio");
        QCOMPARE(QString::fromStdString(eventos[0]["titulo"].get<std::string>()), quantidade(0.5) + u" BTC ficam isentos de IRS (Ledger)"_s);
        // The start of 1 July in Lisbon, in summer time.
        QCOMPARE(eventos[0]["data"].get<std::string>(), "2025-06-30T23:00:00.000Z");
        QVERIFY(QString::fromStdString(eventos[0]["detalhe"].get<std::string>()).contains(u"compradas a 01/07/2024 (Ledger)"_s));
    }

    /**
     * Per provider, each open lot with its first exempt day (the leap day moves it to 28 February) and, at today's
     * price, the gain and the tax if sold alone: 0 once exempt; a lot without history is never exempt.
     */
    void lotesEQuandoFicamIsentos()
    {
        // Bought on 1 July 2024, this lot is 16 days short of exemption on 15 June 2025 and is the
        // taxed one: 0.25 × 90 000 − 5 000 = 17 500, and 28 % of that is 4 900.
        Transacao ledger = Teste::txEm(TipoTx::compra, "2024-07-01T10:00:00Z", u"BTC"_s, 0.25, 5000, u"Ledger"_s);
        // 365 days after 29 February 2024 is 28 February 2025, so this lot is already exempt: 0.5
        // × 90 000 − 25 000 = 20 000 gained, with no tax.
        Transacao binance = Teste::txEm(TipoTx::compra, "2024-02-29T10:00:00Z", u"BTC"_s, 0.5, 25000, u"Binance"_s);
        // Kept for the second calculation below; the first one runs without it.
        Transacao volta = Teste::txEm(TipoTx::transferencia, "2024-03-02T10:00:00Z", u"BTC"_s, 0.1, 0, u"Kraken"_s);
        volta.origemDestino = u"Ledger"_s;
        const ResultadoFifo r = calcularFifo({ binance, ledger }, OpcoesFifo { .porEntidade = true });
        const QList<Cartao> cartoes = cartoesLotes(r, { { u"BTC"_s, 90000 } }, Instante::lerIso(u"2025-06-15T12:00:00Z"_s).value());

        QCOMPARE(cartoes.size(), 2);
        QCOMPARE(cartoes[0].titulo, u"Lotes de BTC em Binance"_s);
        QCOMPARE(cartoes[0].linhas,
            (QList<LinhaCartao> { { u"%1 · 29/02/2024 · %2"_s.arg(quantidade(0.5), eur(25000)), u"isento desde 28/02/2025"_s },
                { u"   vendido hoje: ganho %1"_s.arg(eur(20000)), u"IRS %1"_s.arg(eur(0)) } }));
        QCOMPARE(cartoes[1].titulo, u"Lotes de BTC em Ledger"_s);
        QCOMPARE(cartoes[1].linhas,
            (QList<LinhaCartao> { { u"%1 · 01/07/2024 · %2"_s.arg(quantidade(0.25), eur(5000)), u"isento a partir de 01/07/2025"_s },
                { u"   vendido hoje: ganho %1"_s.arg(eur(17500)), u"IRS %1"_s.arg(eur(4900)) } }));

        // A transfer of units the provider never had: they arrive without history, never exempt.
        const ResultadoFifo semHistoria = calcularFifo({ ledger, volta }, OpcoesFifo { .porEntidade = true });
        const QList<Cartao> semPreco = cartoesLotes(semHistoria, {}, Instante::lerIso(u"2025-06-15T12:00:00Z"_s).value());
        // Both lots end up at Ledger, one bought there and one moved in, so there is a single
        // card; Kraken holds nothing.
        QCOMPARE(semPreco.size(), 1);
        QCOMPARE(semPreco[0].linhas.value(0).valor, u"sem compra registada: nunca isento"_s);
        // One line per lot. The "vendido hoje" line that follows each lot above needs a price, and
        // none is given here.
        QCOMPARE(semPreco[0].linhas.size(), 2);
        QVERIFY(semPreco[0].avisos.isEmpty());
    }

    // Lists what was sold without a recorded purchase, cut short after five sales. The BTC
    // purchase does not cover the ETH sales, because lots are matched by asset.
    void faltaHistorico()
    {
        QList<Transacao> vendas { tx(TipoTx::compra, "2025-01-01T08:00:00Z", u"BTC"_s, 1, 100) };
        // The day doubles as the quantity, so each message can be told from the others. The date
        // text has room for one digit, which holds while the loop stays below 10.
        for (int dia = 1; dia <= 7; ++dia)
            vendas.append(tx(TipoTx::venda, QByteArray("2025-02-0" + QByteArray::number(dia) + "T08:00:00Z").constData(), u"ETH"_s, dia, 10));
        const Carteira c = carteira(vendas, {});
        QVERIFY(c.temFaltaHistorico());
        // Seven sales happen to give seven messages: five sales, one line counting the other two,
        // and the closing advice.
        QCOMPARE(c.faltaHistorico.avisos.size(), 7);
        QCOMPARE(c.faltaHistorico.avisos[0], u"Venda de 1 ETH em 01/02/2025 sem compra registada antes: falta histórico (assumido custo 0)."_s);
        QCOMPARE(c.faltaHistorico.avisos[4], u"Venda de 5 ETH em 05/02/2025 sem compra registada antes: falta histórico (assumido custo 0)."_s);
        QCOMPARE(c.faltaHistorico.avisos.mid(5),
                 (QStringList { u"… e mais 2."_s, u"Adiciona as compras que faltam (por exemplo, cripto que veio de outra carteira) para o custo e o IRS ficarem certos."_s }));
    }

    // The ETH purchase of 2025 comes after the swap of 2023 and cannot cover it, so the BTC keeps
    // its warning while the ETH, fully accounted for, has none.
    void avisoDeSaldoSemCompra()
    {
        const Carteira c = carteira({ semHistorico(), tx(TipoTx::compra, "2025-01-01T08:00:00Z", u"ETH"_s, 1, 100) }, {});
        QCOMPARE(c.ativos.size(), 2);
        QCOMPARE(c.ativos[0].avisos, QStringList { u"Parte deste saldo não tem compra registada (custo 0)."_s });
        QCOMPARE(c.ativos[1].avisos, QStringList {});
    }

    // Selling the whole holding leaves past operations but no open lot. An empty wallet means
    // nothing held now, not an empty list of transactions.
    void semNadaDetido()
    {
        const Carteira c = carteira({ tx(TipoTx::compra, "2025-01-01T08:00:00Z", u"BTC"_s, 1, 100), tx(TipoTx::venda, "2025-02-01T08:00:00Z", u"BTC"_s, 1, 200) }, {});
        QVERIFY(c.vazia);
        QVERIFY(c.ativos.isEmpty());
    }
};

// Needs no graphical application, only the core one. The `.moc` include below is required because
// a `Q_OBJECT` class is declared in a source file.
QTEST_GUILESS_MAIN(TstCarteira)
#include "tst_carteira.moc"
