/*
 * Feeds small hand-made transaction lists to calcularFifo and compares the slices, remaining lots,
 * warnings and year totals it returns with figures worked out by hand. The free functions build
 * the input: compra, venda, troca and transferencia all go through tx, which fills the common
 * fields. A function whose name ends in _data fills a table, and Qt Test then runs the function of
 * the same name once per row. The tests share no state, since each builds its own list and reads
 * only the result of its own call.
 */
#include "portfolio/fifo/fifo.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

// The parsed value is dereferenced without a check, so the text passed in must be a valid ISO date
// or date-time. SemZona::Utc settles the zone for text that names none, which keeps the tests
// independent of the machine's time zone.
Instante em(QStringView iso)
{
    return *Instante::lerIso(iso, Instante::SemZona::Utc);
}

// Fields not set here, such as id, pais and origem, keep their defaults; a test that needs one
// sets it on the returned copy.
Transacao tx(TipoTx tipo, QStringView data, const QString &ativo, double quantidade, double valorEur, double comissaoEur = 0)
{
    Transacao t;
    t.data = em(data);
    t.tipo = tipo;
    t.ativo = ativo;
    t.quantidade = quantidade;
    t.valorEur = valorEur;
    t.comissaoEur = comissaoEur;
    return t;
}

Transacao compra(QStringView data, const QString &ativo, double quantidade, double valorEur, double comissaoEur = 0)
{
    return tx(TipoTx::compra, data, ativo, quantidade, valorEur, comissaoEur);
}

Transacao venda(QStringView data, const QString &ativo, double quantidade, double valorEur, double comissaoEur = 0)
{
    return tx(TipoTx::venda, data, ativo, quantidade, valorEur, comissaoEur);
}

// The asset given up goes in ativo and quantidade, the one received in ativoRecebido and
// quantidadeRecebida. One valorEur and one fee cover both sides of the swap.
Transacao troca(
    QStringView data, const QString &dado, double quantidade, const QString &recebido, double quantidadeRecebida, double valorEur, double comissaoEur = 0)
{
    Transacao t = tx(TipoTx::troca, data, dado, quantidade, valorEur, comissaoEur);
    t.ativoRecebido = recebido;
    t.quantidadeRecebida = quantidadeRecebida;
    return t;
}

// Overload that names the provider. It takes the transaction by value, so it can wrap a call to
// compra or venda in place and leaves a named argument unchanged.
Transacao em(Transacao t, const QString &origem)
{
    t.origem = origem;
    return t;
}

// quantidade is what leaves de and chegam what arrives at para; the gap is the fee paid in the
// asset itself. With 3 sent and 2.97 arriving, 0.03 is lost on the way. The euro value is 0
// because nothing is sold.
Transacao transferencia(QStringView data, const QString &ativo, double quantidade, double chegam, const QString &de, const QString &para)
{
    Transacao t = em(tx(TipoTx::transferencia, data, ativo, quantidade, 0), de);
    t.quantidadeRecebida = chegam;
    t.origemDestino = para;
    return t;
}

// Keeps the order of r.lotes, so comparing the list checks both which assets still have lots and
// the order they come in.
QStringList ativos(const ResultadoFifo &r)
{
    QStringList nomes;
    for (const LotesAtivo &l : r.lotes)
        nomes << l.ativo;
    return nomes;
}

} // namespace

// Has to stay outside the anonymous namespace: QCOMPARE finds it by argument-dependent lookup when
// it prints a mismatch. The 17 significant digits tell any two different doubles apart, so 0.3 and
// 0.1 + 0.2 do not print alike.
char *toString(const Realizacao &r)
{
    return QTest::toString(
        u"%1 %2 %3→%4 valor %5 custo %6%7%8%9 %10"_s.arg(r.ativo)
            .arg(r.quantidade, 0, 'g', 17)
            .arg(r.dataCompra.isoUtc(), r.dataVenda.isoUtc())
            .arg(r.valorVenda, 0, 'g', 17)
            .arg(r.custo, 0, 'g', 17)
            .arg(r.isento ? u" isento"_s : QString(), r.troca ? u" troca"_s : QString(), r.semHistorico ? u" sem histórico"_s : QString(), r.pais));
}

// Same role for lots, so that a failed comparison of two lots shows their contents.
char *toString(const Lote &l)
{
    return QTest::toString(u"%1 %2 custo %3 %4%5"_s.arg(l.ativo)
                               .arg(l.quantidade, 0, 'g', 17)
                               .arg(l.custo, 0, 'g', 17)
                               .arg(l.data.isoUtc(), l.semHistorico ? u" sem histórico"_s : QString()));
}

// Qt Test calls the private slots by name through the meta-object, which is why a new test has to
// be declared here under Q_SLOTS as well as defined below. init and the _data functions are
// recognised by name and are not run as tests themselves.
class TesteFifo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void vendaComComissoesDosDoisLados();
    void recompensaEntraPeloValor();
    void contagemDosDias_data();
    void contagemDosDias();
    void loteTransferidoEntraPelaData();
    void transferenciaAgregadaSoEncolhe();
    void doisLotesEVendaParcial();
    void tolerancias_data();
    void tolerancias();
    void vendaNoLimiteDeUmLoteNaoTocaNoSeguinte();
    void vendaSemHistorico();
    void quantidadeNosAvisos_data();
    void quantidadeNosAvisos();
    void trocaCurtaPassaOCusto_data();
    void trocaCurtaPassaOCusto();
    void trocaLongaRealizaIsenta_data();
    void trocaLongaRealizaIsenta();
    void trocaSemHistorico();
    void vendaDoRecebidoSemHistorico();
    void loteHerdadoFicaAtrasDosMaisAntigos_data();
    void loteHerdadoFicaAtrasDosMaisAntigos();
    void mapaPelaOrdemDoPrimeiroLote();
    void tickersIgnoramMaiusculas();
    void muitosAtivosEmVariasGrafias();
    void ordemPorData_data();
    void ordemPorData();
    void registosRecusadosFicamDeFora_data();
    void registosRecusadosFicamDeFora();
    void totaisQueNaoSeriamFinitos_data();
    void totaisQueNaoSeriamFinitos();
};

// Qt Test calls this before each test function and again before each data row, so the pattern is
// in force for all of them. It matches any text: a single Qt warning fails the test even when the
// figures are right.
void TesteFifo::init()
{
    QTest::failOnWarning(QRegularExpression(u".*"_s));
}

// The purchase fee raises the cost and the sale fee lowers the proceeds. The lot costs 10,000 + 10
// = 10,010; selling 0.4 of it takes 4,004 and leaves 6,006, while the sale brings 8,000 − 8 =
// 7,992.
void TesteFifo::vendaComComissoesDosDoisLados()
{
    const ResultadoFifo r = calcularFifo({
        compra(u"2023-01-10", u"BTC"_s, 1, 10'000, 10),
        venda(u"2023-06-01", u"BTC"_s, 0.4, 8'000, 8),
    });

    const Realizacao esperada {
        .ativo = u"BTC"_s,
        .quantidade = 0.4,
        .dataVenda = em(u"2023-06-01"),
        .valorVenda = 7'992,
        .dataCompra = em(u"2023-01-10"),
        .custo = 4'004,
        .isento = false,
    };
    QCOMPARE(r.realizacoes, QList<Realizacao> { esperada });
    QCOMPARE(r.lotesDe(u"BTC"), QList<Lote>({ { u"BTC"_s, 0.6, 6'006, em(u"2023-01-10"), false } }));
    // The per-asset sums must agree with the single lot checked just above.
    QCOMPARE(r.quantidade(u"BTC"), 0.6);
    QCOMPARE(r.custo(u"BTC"), 6'006.0);
    QVERIFY(r.avisos.isEmpty());
}

// A reward opens a lot at its value plus the fee, 3 + 0.5 = 3.5, just as a purchase does.
void TesteFifo::recompensaEntraPeloValor()
{
    const ResultadoFifo r = calcularFifo({ tx(TipoTx::recompensa, u"2024-06-20", u"ETH"_s, 0.001, 3, 0.5) });

    QCOMPARE(r.lotesDe(u"ETH"), QList<Lote>({ { u"ETH"_s, 0.001, 3.5, em(u"2024-06-20"), false } }));
}

// Each row gives both dates, the instant from which the lot counts as exempt, the days held and
// whether the sale is exempt. Exemption starts at 365 calendar days counted in Portuguese civil
// dates.
void TesteFifo::contagemDosDias_data()
{
    QTest::addColumn<QString>("dataCompra");
    QTest::addColumn<QString>("dataVenda");
    QTest::addColumn<QString>("isentoEm");
    // The column type must match the streamed values exactly, hence the LL suffix on the day
    // counts: a plain int would not be accepted for a qint64 column.
    QTest::addColumn<qint64>("dias");
    QTest::addColumn<bool>("isento");

    QTest::newRow("365 dias: isenta") << u"2023-01-10T00:00:00Z"_s << u"2024-01-10T00:00:00Z"_s << u"2024-01-10T00:00:00Z"_s << 365LL << true;
    QTest::newRow("364 dias: tributável") << u"2023-01-10T00:00:00Z"_s << u"2024-01-09T23:59:59Z"_s << u"2024-01-10T00:00:00Z"_s << 364LL << false;
    // Only 364 days and one hour pass between the two instants, yet the civil dates are 365 days
    // apart, so the sale is exempt.
    QTest::newRow("23:30 e 00:30 no inverno: contam os dias, não as horas")
        << u"2023-01-10T23:30:00Z"_s << u"2024-01-10T00:30:00Z"_s << u"2024-01-10T00:00:00Z"_s << 365LL << true;
    // 23:30 at −03:00 is 02:30 UTC on 11 January, so the purchase belongs to the 11th and 10
    // January a year later is only day 364.
    QTest::newRow("a data civil é a de Portugal, não a do desvio escrito") << u"2023-01-10T23:30:00-03:00"_s << u"2024-01-10T12:00:00Z"_s << u"2024-01-11T00:00:00Z"_s << 364LL
                                                   << false;
    // From 1 March 2023, day 365 is 29 February 2024. Waiting for the same date a year later would
    // take 366 days.
    QTest::newRow("dias de calendário, não aniversários (bissexto)")
        << u"2023-03-01T12:00:00Z"_s << u"2024-02-29T08:00:00Z"_s << u"2024-02-29T00:00:00Z"_s << 365LL << true;
    QTest::newRow("véspera no ano bissexto") << u"2023-03-01T12:00:00Z"_s << u"2024-02-28T23:00:00Z"_s << u"2024-02-29T00:00:00Z"_s << 364LL << false;
    // In summer the civil day in Lisbon starts at 23:00 UTC.
    QTest::newRow("mesmo dia") << u"2023-05-05T00:00:01Z"_s << u"2023-05-05T22:59:59Z"_s << u"2024-05-03T23:00:00Z"_s << 0LL << false;
    // Eighteen years less one day, with four leap days in between: 18 × 365 + 4 − 1 = 6,573.
    QTest::newRow("datas nos extremos que uma transação aceita")
        << u"2009-01-01T00:00:00Z"_s << u"2026-12-31T23:59:59.999999Z"_s << u"2010-01-01T00:00:00Z"_s << 6'573LL << true;
}

// Checks the same rule from two sides: the open lot announces when it becomes exempt, then a full
// sale shows what was decided on the day. The lot has to be read from a run without the sale,
// because the sale uses it up.
void TesteFifo::contagemDosDias()
{
    QFETCH(QString, dataCompra);
    QFETCH(QString, dataVenda);
    QFETCH(QString, isentoEm);
    QFETCH(qint64, dias);
    QFETCH(bool, isento);

    const ResultadoFifo antes = calcularFifo({ compra(dataCompra, u"BTC"_s, 1, 100) });
    QCOMPARE(antes.lotesDe(u"BTC").first().isentoEm(FusoPortugues::continente), em(isentoEm));

    const ResultadoFifo r = calcularFifo({ compra(dataCompra, u"BTC"_s, 1, 100), venda(dataVenda, u"BTC"_s, 1, 150) });
    QCOMPARE(r.realizacoes.size(), 1);
    QCOMPARE(r.realizacoes[0].diasDetencao(), dias);
    QCOMPARE(r.realizacoes[0].isento, isento);
}

/**
 * Per provider, a lot moved in that is older than the destination's own is taken first, in part and then the rest,
 * before the destination's lot; what is left keeps its provider.
 */
void TesteFifo::loteTransferidoEntraPelaData()
{
    // The January 2023 lot keeps its date and cost when it moves to Ledger, so it goes ahead of
    // Ledger's own lot of March 2024. The first sale takes half of it. The second takes the other
    // half, then 0.5 of the March lot at 60,000 × 0.5 = 30,000. If transferred lots joined at the
    // back, the first sale would cost 30,000 and be taxable.
    const ResultadoFifo r = calcularFifo(
        {
            em(compra(u"2023-01-10", u"BTC"_s, 1, 20'000), u"Binance"_s),
            em(compra(u"2024-03-01", u"BTC"_s, 1, 60'000), u"Ledger"_s),
            transferencia(u"2024-04-01", u"BTC"_s, 1, 1, u"Binance"_s, u"Ledger"_s),
            em(venda(u"2024-05-01", u"BTC"_s, 0.5, 35'000), u"Ledger"_s),
            em(venda(u"2024-06-01", u"BTC"_s, 1, 70'000), u"Ledger"_s),
        },
        OpcoesFifo { .porEntidade = true });
    QCOMPARE(r.avisos, QStringList());
    // The size is checked before the loop because QCOMPARE leaves the function on failure, so the
    // indexing below cannot run past the end.
    QCOMPARE(r.realizacoes.size(), 3);
    const QList<std::tuple<double, double, QString, bool>> esperadas { { 0.5, 10'000, u"10/01/2023"_s, true }, { 0.5, 10'000, u"10/01/2023"_s, true },
        { 0.5, 30'000, u"01/03/2024"_s, false } };
    for (qsizetype i = 0; i < esperadas.size(); ++i) {
        const auto &[quantidade, custo, data, isento] = esperadas[i];
        const Realizacao &f = r.realizacoes[i];
        QCOMPARE(f.quantidade, quantidade);
        QCOMPARE(f.custo, custo);
        // The purchase date is turned into text in the slice's own time zone, the one its civil
        // days are counted in.
        QCOMPARE(textoDataCivil(f.dataCompra, f.fuso), data);
        QCOMPARE(f.isento, isento);
    }
    QCOMPARE(r.lotesDe(u"BTC").size(), 1);
    QCOMPARE(r.lotesDe(u"BTC")[0].quantidade, 0.5);
    QCOMPARE(r.lotesDe(u"BTC")[0].custo, 30'000.0);
    QCOMPARE(r.lotesDe(u"BTC")[0].origem, u"Ledger"_s);
}

/** With one queue per asset a transfer is no disposal: only the oldest units shrink by the fee in kind. */
void TesteFifo::transferenciaAgregadaSoEncolhe()
{
    // The transfer takes the oldest 3 of the 4 units: both from the first lot and one from the
    // second. With 2.97 / 3 = 0.99 arriving, the first lot becomes 2 × 0.99 = 1.98 and the second
    // 1 + 0.99 = 1.99. Costs stay at 40 and 100, so the lost units make the remaining ones dearer
    // instead of creating a loss.
    const ResultadoFifo r = calcularFifo({
        em(compra(u"2023-01-10", u"SOL"_s, 2, 40), u"Binance"_s),
        em(compra(u"2023-06-01", u"SOL"_s, 2, 100), u"Binance"_s),
        transferencia(u"2023-07-01", u"SOL"_s, 3, 2.97, u"Binance"_s, u"Ledger"_s),
    });
    QVERIFY(r.realizacoes.isEmpty());
    const QList<Lote> &lotes = r.lotesDe(u"SOL");
    QCOMPARE(lotes.size(), 2);
    QCOMPARE(lotes[0].quantidade, 1.98);
    QCOMPARE(lotes[0].custo, 40.0);
    QCOMPARE(lotes[1].quantidade, 1.99);
    QCOMPARE(lotes[1].custo, 100.0);
    // In the single queue a lot records no provider, even though the purchase named one.
    QCOMPARE(lotes[1].origem, QString());
}

// One sale that spans two lots is split into one slice per lot, oldest first, and the proceeds are
// shared by quantity. At 2,000 per unit, 0.5 brings 1,000 and 0.2 brings 400. The second lot gives
// up 300 × 0.2 / 0.5 = 120 of its cost and keeps 180.
void TesteFifo::doisLotesEVendaParcial()
{
    const ResultadoFifo r = calcularFifo({
        compra(u"2023-01-01", u"ETH"_s, 0.5, 100),
        compra(u"2023-02-01", u"ETH"_s, 0.5, 300),
        venda(u"2023-03-01", u"ETH"_s, 0.7, 1'400),
    });

    QCOMPARE(r.realizacoes.size(), 2);
    QCOMPARE(r.realizacoes[0].quantidade, 0.5);
    QCOMPARE(r.realizacoes[0].custo, 100.0);
    QCOMPARE(r.realizacoes[0].valorVenda, 1'000.0);
    QCOMPARE(r.realizacoes[0].dataCompra, em(u"2023-01-01"));
    QCOMPARE(r.realizacoes[1].quantidade, 0.2);
    QCOMPARE(r.realizacoes[1].custo, 120.0);
    QCOMPARE(r.realizacoes[1].valorVenda, 400.0);
    QCOMPARE(r.realizacoes[1].dataCompra, em(u"2023-02-01"));
    QCOMPARE(r.quantidade(u"ETH"), 0.3);
    QCOMPARE(r.custo(u"ETH"), 180.0);
}

// Two separate margins are at work. One forgives a sale slightly larger than the holding, the
// other removes a tiny remainder from a lot that is practically sold out.
void TesteFifo::tolerancias_data()
{
    QTest::addColumn<double>("detida");
    QTest::addColumn<double>("vendida");
    QTest::addColumn<int>("fatias");
    QTest::addColumn<double>("semHistorico");
    QTest::addColumn<double>("resta");

    QTest::newRow("excesso de 5e-10 ignorado") << 1.0 << 1.0000000005 << 1 << 0.0 << 0.0;
    // The expected excess is written as a subtraction so that it carries the same rounding as the
    // engine's own; a literal 0.00001 would differ in its last digits.
    QTest::newRow("excesso acima da tolerância sem histórico") << 1.0 << 1.00001 << 2 << 1.00001 - 1.0 << 0.0;
    QTest::newRow("pó de arredondamento sai com o lote") << 1.0 << 0.9999999999995 << 1 << 0.0 << 0.0;
    // The remainder is 5e-10, a thousand times that of the row before, but so is the holding. Dust
    // is therefore judged against the size of the position.
    QTest::newRow("pó proporcional à quantidade") << 1000.0 << 999.9999999995 << 1 << 0.0 << 0.0;
    // A remainder of 1e-9 on one unit is beyond the dust margin and must survive as a holding.
    QTest::newRow("resto acima do pó fica no lote") << 1.0 << 0.999999999 << 1 << 0.0 << 1.0 - 0.999999999;
    // The sum held is a shade above 0.3, which would otherwise leave a lot of about 6e-17 behind.
    QTest::newRow("0,1 + 0,2 vendidos como 0,3") << 0.1 + 0.2 << 0.3 << 1 << 0.0 << 0.0;
}

void TesteFifo::tolerancias()
{
    QFETCH(double, detida);
    QFETCH(double, vendida);
    QFETCH(int, fatias);
    QFETCH(double, semHistorico);
    QFETCH(double, resta);

    const ResultadoFifo r = calcularFifo({ compra(u"2023-01-01", u"BTC"_s, detida, 1'000), venda(u"2023-02-01", u"BTC"_s, vendida, 2'000) });

    // When the excess counts, it forms a second slice of its own after the one the lot covers.
    QCOMPARE(r.realizacoes.size(), fatias);
    // No cost may vanish or appear through rounding: what the covered slice takes and what the lot
    // keeps add up to the 1,000 paid. In the rows where the lot closes, the slice carries all of
    // it, dust included.
    QCOMPARE(r.realizacoes[0].custo + r.custo(u"BTC"), 1'000.0);
    QCOMPARE(r.avisos.size(), semHistorico > 0 ? 1 : 0);
    if (semHistorico > 0) {
        QVERIFY(r.realizacoes.last().semHistorico);
        QCOMPARE(r.realizacoes.last().quantidade, semHistorico);
    }
    // QCOMPARE on doubles is relative, so an expected 0 is matched only by an exact 0: dust left
    // in the lot would fail here.
    QCOMPARE(r.quantidade(u"BTC"), resta);
    // A lot that is used up also has to take its asset out of r.lotes.
    QCOMPARE(ativos(r).contains(u"BTC"_s), resta > 0);
}

void TesteFifo::vendaNoLimiteDeUmLoteNaoTocaNoSeguinte()
{
    // 300000.3 − 300000.1 − 0.2 leaves 1.2e-11 of rounding, far above an absolute 1e-12 and far below what a
    // double resolves at this size: the next lot, bought nine days before, must not give a slice of it.
    const ResultadoFifo r = calcularFifo({
        compra(u"2023-01-01", u"ADA"_s, 300000.1, 90'000),
        compra(u"2023-02-01", u"ADA"_s, 0.2, 0.06),
        compra(u"2024-06-01", u"ADA"_s, 1, 0.4),
        venda(u"2024-06-10", u"ADA"_s, 300000.3, 120'000),
    });

    // The first two lots are over a year old, so a third slice, or a slice that is not exempt,
    // would mean that the sale had reached into the June lot.
    QCOMPARE(r.realizacoes.size(), 2);
    QVERIFY(r.realizacoes[0].isento && r.realizacoes[1].isento);
    QVERIFY(r.avisos.isEmpty());
    // The newest lot must keep its full quantity and cost.
    QCOMPARE(r.lotesDe(u"ADA"), QList<Lote>({ { u"ADA"_s, 1, 0.4, em(u"2024-06-01"), false } }));
}

// A sale of an asset with no lots still yields a slice for its full proceeds, 900 − 2 = 898, at
// cost 0. The sale date stands in for the purchase date, so zero days are held and it is taxable.
// The BTC lot neither covers the ETH sale nor changes because of it.
void TesteFifo::vendaSemHistorico()
{
    const ResultadoFifo r = calcularFifo({
        compra(u"2023-01-01", u"BTC"_s, 1, 20'000),
        venda(u"2023-06-01T15:00:00Z", u"ETH"_s, 0.5, 900, 2),
    });

    const Realizacao esperada {
        .ativo = u"ETH"_s,
        .quantidade = 0.5,
        .dataVenda = em(u"2023-06-01T15:00:00Z"),
        .valorVenda = 898,
        .dataCompra = em(u"2023-06-01T15:00:00Z"),
        .custo = 0,
        .isento = false,
        .semHistorico = true,
    };
    QCOMPARE(r.realizacoes, QList<Realizacao> { esperada });
    QCOMPARE(r.avisos, QStringList { u"Venda de 0.5 ETH em 01/06/2023 sem compra registada antes: falta histórico (assumido custo 0)."_s });
    // The failed lookup of ETH must not leave an empty entry for it in the list.
    QCOMPARE(ativos(r), QStringList { u"BTC"_s });
    QCOMPARE(r.quantidade(u"BTC"), 1.0);
}

// Quantities in warnings are written with six significant digits and a decimal point, and very
// large or small ones with an unpadded exponent. Rows differ in whether trailing zeros stay: 2 has
// none, 1.00000e-7 keeps them.
void TesteFifo::quantidadeNosAvisos_data()
{
    QTest::addColumn<double>("quantidade");
    QTest::addColumn<QString>("texto");

    QTest::newRow("centésima") << 0.01 << u"0.01"_s;
    QTest::newRow("meia unidade") << 1.5 << u"1.5"_s;
    QTest::newRow("inteiro sem ponto") << 2.0 << u"2"_s;
    QTest::newRow("seis algarismos") << 1234.5678 << u"1234.57"_s;
    QTest::newRow("grande em expoente") << 12345678.0 << u"1.23457e+7"_s;
    QTest::newRow("pequena em expoente mantém os zeros") << 0.0000001 << u"1.00000e-7"_s;
}

// With no purchase at all, the whole quantity sold appears in the warning, so the formatted number
// can be checked inside the full sentence.
void TesteFifo::quantidadeNosAvisos()
{
    QFETCH(double, quantidade);
    QFETCH(QString, texto);

    const ResultadoFifo r = calcularFifo({ venda(u"2024-12-31T23:59:00Z", u"SOL"_s, quantidade, 10) });

    QCOMPARE(r.avisos, QStringList { u"Venda de "_s + texto + u" SOL em 31/12/2024 sem compra registada antes: falta histórico (assumido custo 0)."_s });
}

// The setting changes only the date on the received lot; the rest of the expectations hold for
// both rows.
void TesteFifo::trocaCurtaPassaOCusto_data()
{
    QTest::addColumn<bool>("herdaData");
    QTest::addColumn<QString>("dataDoLote");

    QTest::newRow("contagem recomeça na troca") << false << u"2023-04-11"_s;
    QTest::newRow("mantém a data da compra") << true << u"2023-01-01"_s;
}

// The ETH was held for 100 days, so the swap is not a disposal: its cost moves to the BTC together
// with the fee, 2,000 + 5 = 2,005. The market value of 2,500 is not used anywhere in the result.
void TesteFifo::trocaCurtaPassaOCusto()
{
    QFETCH(bool, herdaData);
    QFETCH(QString, dataDoLote);

    const ResultadoFifo r = calcularFifo({ compra(u"2023-01-01", u"ETH"_s, 1, 2'000), troca(u"2023-04-11", u"ETH"_s, 1, u"BTC"_s, 0.05, 2'500, 5) }, herdaData);

    QVERIFY(r.realizacoes.isEmpty());
    QVERIFY(r.avisos.isEmpty());
    QCOMPARE(ativos(r), QStringList { u"BTC"_s });
    QCOMPARE(r.lotesDe(u"BTC"), QList<Lote>({ { u"BTC"_s, 0.05, 2'005, em(dataDoLote), false } }));
}

// Both settings must give the same result: once the swap is realised, the holding period has been
// closed and there is no date left to inherit.
void TesteFifo::trocaLongaRealizaIsenta_data()
{
    QTest::addColumn<bool>("herdaData");

    QTest::newRow("definição desligada") << false;
    QTest::newRow("definição ligada") << true;
}

// After 400 days the swap counts as an exempt disposal. The slice has the full 2,500 as proceeds,
// and the fee goes to the new lot instead, 2,500 + 5 = 2,505, so it is counted once. The country
// comes from the swap, not from the purchase.
void TesteFifo::trocaLongaRealizaIsenta()
{
    QFETCH(bool, herdaData);

    Transacao t = troca(u"2024-02-05", u"ETH"_s, 1, u"BTC"_s, 0.05, 2'500, 5);
    t.pais = u"MT"_s;
    const ResultadoFifo r = calcularFifo({ compra(u"2023-01-01", u"ETH"_s, 1, 2'000), t }, herdaData);

    const Realizacao esperada {
        .ativo = u"ETH"_s,
        .quantidade = 1,
        .dataVenda = em(u"2024-02-05"),
        .valorVenda = 2'500,
        .dataCompra = em(u"2023-01-01"),
        .custo = 2'000,
        .isento = true,
        .troca = true,
        .semHistorico = false,
        .pais = u"MT"_s,
    };
    QCOMPARE(r.realizacoes, QList<Realizacao> { esperada });
    QCOMPARE(r.realizacoes[0].diasDetencao(), 400);
    QCOMPARE(r.lotesDe(u"BTC"), QList<Lote>({ { u"BTC"_s, 0.05, 2'505, em(u"2024-02-05"), false } }));
}

void TesteFifo::trocaSemHistorico()
{
    // 1 ETH is recorded, 2 are swapped: half the swap carries the cost, the other half only its share of the fee.
    const ResultadoFifo r
        = calcularFifo({ compra(u"2023-01-01", u"ETH"_s, 1, 2'000), troca(u"2023-04-11T09:00:00Z", u"ETH"_s, 2, u"btc"_s, 0.1, 5'000, 10) }, true);

    QVERIFY(r.realizacoes.isEmpty());
    // The 0.1 BTC is split in the proportion of the ETH, half recorded and half not. Each half
    // takes 5 of the fee: one lot costs 2,000 + 5 and inherits January, the other costs just 5, is
    // dated at the swap and is marked as lacking history. The received ticker, written btc, comes
    // out in capitals.
    QCOMPARE(r.lotesDe(u"BTC"), QList<Lote>({ { u"BTC"_s, 0.05, 2'005, em(u"2023-01-01"), false }, { u"BTC"_s, 0.05, 5, em(u"2023-04-11T09:00:00Z"), true } }));
    QCOMPARE(r.avisos, QStringList { u"Troca de 1 ETH em 11/04/2023 sem compra registada antes: falta histórico (o BTC recebido fica com custo 0)."_s });
}

void TesteFifo::vendaDoRecebidoSemHistorico()
{
    // The BTC carried from the unrecorded half of the swap keeps the swap's date and its share of the fee.
    const ResultadoFifo r = calcularFifo({
        compra(u"2023-01-01", u"ETH"_s, 1, 2'000),
        troca(u"2023-04-11T09:00:00Z", u"ETH"_s, 2, u"BTC"_s, 0.1, 5'000, 10),
        venda(u"2024-05-02T10:00:00Z", u"BTC"_s, 0.1, 6'000),
    });

    // The sale empties both BTC lots left by the swap, so it gives two slices; the one without
    // history comes second.
    QCOMPARE(r.realizacoes.size(), 2);
    const Realizacao &semCompra = r.realizacoes[1];
    QVERIFY(semCompra.semHistorico);
    // At 387 days the slice is past the 365-day limit, but without a recorded purchase the holding
    // period is unproven, so it stays taxable.
    QVERIFY(!semCompra.isento);
    QCOMPARE(semCompra.quantidade, 0.05);
    QCOMPARE(semCompra.custo, 5.0);
    QCOMPARE(semCompra.dataCompra, em(u"2023-04-11T09:00:00Z"));
    QCOMPARE(semCompra.diasDetencao(), 387);
    // Missing history is reported twice, at the swap and again at the sale, and the second warning
    // names only the 0.05 BTC concerned, not the 0.1 sold.
    QCOMPARE(r.avisos,
        QStringList({
            u"Troca de 1 ETH em 11/04/2023 sem compra registada antes: falta histórico (o BTC recebido fica com custo 0)."_s,
            u"Venda de 0.05 BTC em 02/05/2024 sem compra registada antes: falta histórico (assumido custo 0)."_s,
        }));
    QVERIFY(r.lotes.isEmpty());
}

// Both rows end with the same sale of the BTC bought in May; they differ in what the swap leaves
// behind and in whether it is a disposal.
void TesteFifo::loteHerdadoFicaAtrasDosMaisAntigos_data()
{
    QTest::addColumn<QString>("compraEth");
    QTest::addColumn<QList<Lote>>("restaBtc");
    QTest::addColumn<int>("trocasRealizadas");

    QTest::newRow("troca curta: o lote herda janeiro") << u"2024-01-15"_s << QList<Lote>({ { u"BTC"_s, 0.05, 1'500, em(u"2024-01-15"), false } }) << 0;
    // ETH held since January 2023 is long-term by June 2024: that swap is realised and its BTC starts afresh.
    QTest::newRow("troca longa: realizada, o lote começa na troca")
        << u"2023-01-15"_s << QList<Lote>({ { u"BTC"_s, 0.05, 3'000, em(u"2024-06-01"), false } }) << 1;
}

// A lot received in a swap queues behind the lots already there, even when it inherits an earlier
// date. In the first row it is dated 15 January, before the purchase of 10 May, yet the July sale
// takes the May lot at its cost of 600. Sorting by the inherited date would make the sale cost 300
// instead.
void TesteFifo::loteHerdadoFicaAtrasDosMaisAntigos()
{
    QFETCH(QString, compraEth);
    QFETCH(QList<Lote>, restaBtc);
    QFETCH(int, trocasRealizadas);

    const ResultadoFifo r = calcularFifo(
        {
            compra(u"2024-05-10", u"BTC"_s, 0.01, 600),
            compra(compraEth, u"ETH"_s, 1, 1'500),
            troca(u"2024-06-01", u"ETH"_s, 1, u"BTC"_s, 0.05, 3'000),
            venda(u"2024-07-01", u"BTC"_s, 0.01, 550),
        },
        true);

    QCOMPARE(r.realizacoes.size(), trocasRealizadas + 1);
    QCOMPARE(std::ranges::count_if(r.realizacoes, [](const Realizacao &f) { return f.troca && f.isento; }), trocasRealizadas);
    // Slices come in the order of the transactions, so the July sale is last whether or not the
    // swap added one before it.
    const Realizacao &venda = r.realizacoes.last();
    QCOMPARE(venda.ativo, u"BTC"_s);
    QCOMPARE(venda.dataCompra, em(u"2024-05-10"));
    QCOMPARE(venda.custo, 600.0);
    QVERIFY(!venda.isento);
    QCOMPARE(r.lotesDe(u"BTC"), restaBtc);
}

// An asset keeps the place of its first lot. ETH is sold out in February and bought again in
// March, yet still comes before BTC. SOL ends with nothing and is left out, and asking for it
// gives zeros and an empty list.
void TesteFifo::mapaPelaOrdemDoPrimeiroLote()
{
    const ResultadoFifo r = calcularFifo({
        compra(u"2023-01-01", u"ETH"_s, 1, 1'000),
        compra(u"2023-01-02", u"BTC"_s, 1, 20'000),
        compra(u"2023-01-03", u"SOL"_s, 10, 100),
        venda(u"2023-02-01", u"ETH"_s, 1, 1'200),
        compra(u"2023-03-01", u"ETH"_s, 2, 3'000),
        venda(u"2023-04-01", u"SOL"_s, 10, 200),
    });

    QCOMPARE(ativos(r), QStringList({ u"ETH"_s, u"BTC"_s }));
    QCOMPARE(r.quantidade(u"SOL"), 0.0);
    QCOMPARE(r.custo(u"SOL"), 0.0);
    QVERIFY(r.lotesDe(u"SOL").isEmpty());
    QCOMPARE(r.lotesDe(u"ETH"), QList<Lote>({ { u"ETH"_s, 2, 3'000, em(u"2023-03-01"), false } }));
    QCOMPARE(r.quantidade(u"BTC"), 1.0);
}

// Three spellings of one ticker must meet in one queue, and the results show it in capitals. A
// quarter of the lot is sold, so the slice costs 250.
void TesteFifo::tickersIgnoramMaiusculas()
{
    const ResultadoFifo r = calcularFifo({ compra(u"2023-01-01", u"btc"_s, 1, 1'000), venda(u"2023-02-01", u"Btc"_s, 0.25, 300) });

    QCOMPARE(r.realizacoes.size(), 1);
    QCOMPARE(r.realizacoes[0].ativo, u"BTC"_s);
    QCOMPARE(r.realizacoes[0].custo, 250.0);
    QCOMPARE(ativos(r), QStringList { u"BTC"_s });
    QCOMPARE(r.lotesDe(u"BTC")[0].ativo, u"BTC"_s);
}

void TesteFifo::muitosAtivosEmVariasGrafias()
{
    // Enough tickers for the lookup tables to grow several times while both spellings are being added.
    QList<Transacao> transacoes;
    QStringList esperados;
    for (int i = 0; i < 300; ++i) {
        const QString ativo = u"tok%1"_s.arg(i);
        // Each ticker is bought in lower case and sold in upper case, so a sale finds its lot only
        // if both spellings lead to the same entry.
        transacoes << compra(u"2023-01-01", ativo, 2, 100) << venda(u"2023-02-01", ativo.toUpper(), 1, 80);
        esperados << ativo.toUpper();
    }

    const ResultadoFifo r = calcularFifo(transacoes);

    // All purchases share one date, so this order also shows that ties keep the order of the list.
    QCOMPARE(ativos(r), esperados);
    QCOMPARE(r.realizacoes.size(), 300);
    for (const Realizacao &fatia : r.realizacoes)
        QVERIFY(!fatia.semHistorico);
    QCOMPARE(r.quantidade(u"TOK299"), 1.0);
}

// Transactions are processed by date, to the microsecond, and equal instants keep the order in
// which they are listed.
void TesteFifo::ordemPorData_data()
{
    QTest::addColumn<QList<Transacao>>("transacoes");
    QTest::addColumn<bool>("semHistorico");

    const Transacao c = compra(u"2023-05-05T10:00:00Z", u"BTC"_s, 1, 100);
    QTest::newRow("mesmo instante: a compra listada primeiro") << QList<Transacao> { c, venda(u"2023-05-05T10:00:00Z", u"BTC"_s, 1, 200) } << false;
    // The sale is handled while nothing is held yet, so it lacks history and the purchase after it
    // stays whole.
    QTest::newRow("mesmo instante: a venda listada primeiro") << QList<Transacao> { venda(u"2023-05-05T10:00:00Z", u"BTC"_s, 1, 200), c } << true;
    QTest::newRow("venda listada antes da compra mas posterior") << QList<Transacao> { venda(u"2023-05-05T10:00:00.000001Z", u"BTC"_s, 1, 200), c } << false;
}

void TesteFifo::ordemPorData()
{
    QFETCH(QList<Transacao>, transacoes);
    QFETCH(bool, semHistorico);

    // Kept to show that sorting happens on the engine's side and the caller's list is not
    // reordered.
    const QList<Transacao> antes = transacoes;
    const ResultadoFifo r = calcularFifo(transacoes);

    QCOMPARE(transacoes, antes);
    QCOMPARE(r.realizacoes.size(), 1);
    QCOMPARE(r.realizacoes[0].semHistorico, semHistorico);
    QCOMPARE(r.avisos.size(), semHistorico ? 1 : 0);
    QCOMPARE(r.quantidade(u"BTC"), semHistorico ? 1.0 : 0.0);
}

// One row per rule, each with the reason expected in the warning.
void TesteFifo::registosRecusadosFicamDeFora_data()
{
    QTest::addColumn<Transacao>("recusada");
    QTest::addColumn<QString>("motivo");

    // A stored file is read without the entry rules, so the engine meets what they would have refused.
    Transacao semRecebido = troca(u"2023-02-01", u"ETH"_s, 1, QString(), 0, 150);
    // The helper stores an empty ticker and a 0; resetting both leaves the received side absent
    // altogether.
    semRecebido.ativoRecebido.reset();
    semRecebido.quantidadeRecebida.reset();

    QTest::newRow("compra de quantidade negativa") << compra(u"2023-02-01", u"ETH"_s, -1, 100) << u"A quantidade tem de ser maior que zero."_s;
    QTest::newRow("venda de zero unidades") << venda(u"2023-02-01", u"ETH"_s, 0, 50) << u"A quantidade tem de ser maior que zero."_s;
    QTest::newRow("venda de valor negativo") << venda(u"2023-02-01", u"ETH"_s, 0.5, -500) << u"Os valores não podem ser negativos."_s;
    QTest::newRow("comissão negativa") << compra(u"2023-02-01", u"ETH"_s, 1, 100, -5) << u"Os valores não podem ser negativos."_s;
    QTest::newRow("troca sem o lado recebido") << semRecebido << u"Falta o ativo recebido."_s;
    // The comparison of the two tickers also ignores case.
    QTest::newRow("troca para o mesmo ativo noutra grafia") << troca(u"2023-02-01", u"ETH"_s, 1, u"eth"_s, 2, 150)
                                                           << u"O ativo recebido tem de ser diferente."_s;
    // A ticker made only of spaces counts as missing.
    QTest::newRow("ativo em branco") << compra(u"2023-02-01", u" "_s, 1, 100) << u"Falta o ativo."_s;
}

// The refused record is dated between a good purchase and a good sale, and must affect neither:
// the sale still takes 100 × 0.25 = 25 and leaves 0.75 at 75. The single warning identifies it by
// id, date and reason.
void TesteFifo::registosRecusadosFicamDeFora()
{
    QFETCH(Transacao, recusada);
    QFETCH(QString, motivo);

    recusada.id = u"k3x9"_s;
    const ResultadoFifo r = calcularFifo({ compra(u"2023-01-01", u"ETH"_s, 1, 100), recusada, venda(u"2023-03-01", u"ETH"_s, 0.25, 40) });

    QCOMPARE(r.avisos, QStringList { u"A transação k3x9 de 01/02/2023 foi ignorada: "_s + motivo });
    QCOMPARE(r.realizacoes.size(), 1);
    QCOMPARE(r.realizacoes[0].custo, 25.0);
    QCOMPARE(r.quantidade(u"ETH"), 0.75);
    QCOMPARE(r.custo(u"ETH"), 75.0);
}

// A transaction is skipped when it would push a lot's cost, a slice's result or a year's total
// beyond what a double holds. In the rows that overflow, the culprit is the last transaction, and
// what came before it stands.
void TesteFifo::totaisQueNaoSeriamFinitos_data()
{
    QTest::addColumn<QList<Transacao>>("transacoes");
    QTest::addColumn<QString>("ignorada");
    QTest::addColumn<int>("fatias");

    // Just below the largest double, about 1.797e308: one such amount is finite, the sum of two is
    // infinite.
    constexpr double enorme = 1.7e308;
    QTest::newRow("custo do lote") << QList<Transacao> { compra(u"2023-01-01", u"BTC"_s, 1, enorme, enorme) } << u"01/01/2023"_s << 0;
    // The proceeds, −1.7e308 after the fee, and the cost are both finite; only their difference
    // overflows.
    QTest::newRow("resultado de uma fatia") << QList<Transacao> { compra(u"2023-01-01", u"BTC"_s, 1, enorme), venda(u"2023-02-01", u"BTC"_s, 1, 0, enorme) }
                                            << u"01/02/2023"_s << 0;
    // Each loss fits by itself, so the first sale is kept and the second, which would double the
    // year's losses, is dropped.
    QTest::newRow("perdas do ano") << QList<Transacao> { compra(u"2023-01-01", u"BTC"_s, 1, enorme), venda(u"2023-02-01", u"BTC"_s, 1, 0),
                                                         compra(u"2023-02-02", u"BTC"_s, 1, enorme), venda(u"2023-03-01", u"BTC"_s, 1, 0) }
                                   << u"01/03/2023"_s << 1;
    QTest::newRow("ganhos do ano") << QList<Transacao> { venda(u"2023-02-01", u"BTC"_s, 1, enorme), venda(u"2023-03-01", u"BTC"_s, 1, enorme) }
                                   << u"01/03/2023"_s << 1;
    QTest::newRow("isento do ano") << QList<Transacao> { compra(u"2020-01-01", u"ETH"_s, 2, 0), troca(u"2023-02-01", u"ETH"_s, 1, u"BTC"_s, 1, enorme),
                                                         troca(u"2023-03-01", u"ETH"_s, 1, u"BTC"_s, 1, enorme) }
                                   << u"01/03/2023"_s << 1;
    // The swap is short, so the cost and the fee would be added together in the new lot.
    QTest::newRow("custo passado numa troca") << QList<Transacao> { compra(u"2023-01-01", u"ETH"_s, 1, enorme), troca(u"2023-02-01", u"ETH"_s, 1, u"BTC"_s, 1, 0, enorme) }
                                              << u"01/02/2023"_s << 0;
    // The same gains as in an overflowing row, but split over two years, so neither total
    // overflows and nothing is skipped.
    QTest::newRow("anos diferentes somam à parte") << QList<Transacao> { venda(u"2023-02-01", u"BTC"_s, 1, enorme), venda(u"2024-03-01", u"BTC"_s, 1, enorme) }
                                                   << QString() << 2;
    // Proceeds are shared between the 1e300 units held and the rest. Multiplying 1e308 by 1e300
    // would overflow although the share itself is finite, so the order of the arithmetic matters.
    QTest::newRow("quantidades enormes mas finitas")
        << QList<Transacao> { compra(u"2023-01-01", u"BTC"_s, 1e300, 1e300), venda(u"2023-02-01", u"BTC"_s, 1e308, 1e308) } << QString() << 2;
}

void TesteFifo::totaisQueNaoSeriamFinitos()
{
    QFETCH(QList<Transacao>, transacoes);
    QFETCH(QString, ignorada);
    QFETCH(int, fatias);

    // The ids follow the list order, so the warning can be matched to the last transaction by
    // number.
    for (qsizetype i = 0; i < transacoes.size(); ++i)
        transacoes[i].id = u"t%1"_s.arg(i);
    const ResultadoFifo r = calcularFifo(transacoes);

    QCOMPARE(r.realizacoes.size(), fatias);
    // Sales without a purchase add warnings of their own, so only those about skipped transactions
    // are kept for the count.
    const QStringList ignoradas = r.avisos.filter(u"foi ignorada"_s);
    QCOMPARE(ignoradas.size(), ignorada.isEmpty() ? 0 : 1);
    if (!ignorada.isEmpty())
        QCOMPARE(ignoradas.first(), u"A transação t%1 de %2 foi ignorada: os valores são demasiado grandes para calcular os totais."_s.arg(transacoes.size() - 1).arg(ignorada));
    // Whatever was accepted must leave finite lots and, below, finite totals for each year.
    for (const LotesAtivo &l : r.lotes)
        for (const Lote &lote : l.lotes)
            QVERIFY(std::isfinite(lote.quantidade) && std::isfinite(lote.custo));
    for (const int ano : r.anos()) {
        const ResumoAno resumo = r.ano(ano);
        for (const double figura : { resumo.ganhos(), resumo.perdas(), resumo.saldo(), resumo.resultadoIsento(), resumo.impostoTaxaAutonoma().value_or(0) })
            QVERIFY2(std::isfinite(figura), qPrintable(QString::number(ano)));
        for (const Realizacao &f : resumo.tributaveis + resumo.isentas)
            QVERIFY(std::isfinite(f.valorVenda) && std::isfinite(f.custo) && std::isfinite(f.resultado()));
    }
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc file is included at
// the end because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(TesteFifo)
#include "tst_fifo.moc"
