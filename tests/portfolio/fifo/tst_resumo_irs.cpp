/*
 * Checks how disposal slices are grouped into years, summed, assigned to an annex and printed as
 * CSV. The slices are built by hand and put straight into a ResultadoFifo, so calcularFifo is not
 * involved and the exempt flag is taken as given. From there ano() picks the slices of one year
 * into a ResumoAno, whose totals are compared directly and which relatorioCsv turns into text.
 */
#include "portfolio/fifo/fifo.h"
#include "portfolio/fifo/resumo_irs.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace
{

// The text must be valid ISO, since the result is used unchecked. An offset written in it counts:
// midnight at +02:00 is 22:00 UTC on the day before.
Instante em(QStringView iso)
{
    return *Instante::lerIso(iso, Instante::SemZona::Utc);
}

/** A slice sold in 2024 with the given result. */
Realizacao fatia(double resultado, bool isento, const QString &pais = u"PT"_s)
{
    // The cost is fixed at 1,000 and the proceeds are 1,000 + resultado, so the difference gives
    // back the result asked for. The dates are chosen to fit the flag: 731 days held when exempt,
    // 152 when not.
    return {
        .ativo = u"BTC"_s,
        .quantidade = 0.1,
        .dataVenda = em(u"2024-06-01"),
        .valorVenda = 1'000 + resultado,
        .dataCompra = em(isento ? u"2022-06-01" : u"2024-01-01"),
        .custo = 1'000,
        .isento = isento,
        .troca = false,
        .semHistorico = false,
        .pais = pais,
    };
}

} // namespace

class TesteResumoIrs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void figurasDoAno_data();
    void figurasDoAno();
    void anexo_data();
    void anexo();
    void anosPelaDataDeVendaUtc();
    void anoNosLimitesDasDatas_data();
    void anoNosLimitesDasDatas();
    void relatorio();
};

// Any Qt warning fails the running test, and this is repeated for each data row.
void TesteResumoIrs::init()
{
    QTest::failOnWarning(QRegularExpression(u".*"_s));
}

// Losses are kept as negative sums, and the tax is 28% of a positive balance: 1,000 − 300 = 700
// gives 196. Exempt slices reach only the exempt result, so 5,000 − 800 = 4,200 leaves the 250
// taxable and the tax at 70.
void TesteResumoIrs::figurasDoAno_data()
{
    QTest::addColumn<QList<Realizacao>>("fatias");
    QTest::addColumn<double>("ganhos");
    QTest::addColumn<double>("perdas");
    QTest::addColumn<double>("saldo");
    QTest::addColumn<double>("resultadoIsento");
    QTest::addColumn<double>("imposto");

    QTest::newRow("ganho e perda tributáveis") << QList<Realizacao> { fatia(1'000, false), fatia(-300, false) } << 1'000.0 << -300.0 << 700.0 << 0.0 << 196.0;
    // A negative balance gives a tax of zero, not a negative one.
    QTest::newRow("só perdas: sem imposto") << QList<Realizacao> { fatia(-120.5, false), fatia(-30, false) } << 0.0 << -150.5 << -150.5 << 0.0 << 0.0;
    QTest::newRow("isentas ficam fora do saldo") << QList<Realizacao> { fatia(5'000, true), fatia(250, false), fatia(-800, true) } << 250.0 << 0.0 << 250.0
                                                 << 4'200.0 << 70.0;
    QTest::newRow("perda isenta só baixa o resultado isento") << QList<Realizacao> { fatia(-40, true) } << 0.0 << 0.0 << 0.0 << -40.0 << 0.0;
    QTest::newRow("ano sem vendas") << QList<Realizacao> {} << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
}

void TesteResumoIrs::figurasDoAno()
{
    QFETCH(QList<Realizacao>, fatias);
    QFETCH(double, ganhos);
    QFETCH(double, perdas);
    QFETCH(double, saldo);
    QFETCH(double, resultadoIsento);
    QFETCH(double, imposto);

    const ResumoAno resumo = ResultadoFifo { .realizacoes = fatias }.ano(2024);

    QCOMPARE(resumo.ano, 2024);
    // The two lists together must hold all the slices given, and the loops then check that each is
    // on the right side.
    QCOMPARE(resumo.tributaveis.size() + resumo.isentas.size(), fatias.size());
    for (const Realizacao &r : resumo.tributaveis)
        QVERIFY(!r.isento);
    for (const Realizacao &r : resumo.isentas)
        QVERIFY(r.isento);
    QCOMPARE(resumo.ganhos(), ganhos);
    QCOMPARE(resumo.perdas(), perdas);
    QCOMPARE(resumo.saldo(), saldo);
    QCOMPARE(resumo.resultadoIsento(), resultadoIsento);
    // No row expects −1, so a missing tax figure shows up as a failure instead of passing for
    // zero.
    QCOMPARE(resumo.impostoTaxaAutonoma().value_or(-1), imposto);
}

// Exemption is looked at first and makes the country irrelevant. For taxable slices an exact PT
// selects one annex, another non-empty code selects the foreign one, and an empty code names both
// because the choice cannot be made.
void TesteResumoIrs::anexo_data()
{
    QTest::addColumn<bool>("isento");
    QTest::addColumn<QString>("pais");
    QTest::addColumn<QString>("anexo");

    QTest::newRow("isenta em Portugal") << true << u"PT"_s << u"Anexo G1 · quadro 7"_s;
    QTest::newRow("isenta sem país") << true << QString() << u"Anexo G1 · quadro 7"_s;
    QTest::newRow("contraparte portuguesa") << false << u"PT"_s << u"Anexo G · quadro 18A"_s;
    QTest::newRow("pt em minúsculas não é PT") << false << u"pt"_s << u"Anexo J · quadro 9.4A"_s;
    QTest::newRow("contraparte estrangeira") << false << u"MT"_s << u"Anexo J · quadro 9.4A"_s;
    QTest::newRow("país desconhecido") << false << QString() << u"Anexo G q.18A (PT) ou J q.9.4A (estrangeiro)"_s;
}

void TesteResumoIrs::anexo()
{
    QFETCH(bool, isento);
    QFETCH(QString, pais);
    QFETCH(QString, anexo);

    QCOMPARE(anexoDe(fatia(10, isento, pais)), anexo);
}

// Years come out newest first and without repeats, and within a year the slices keep the order
// they had in the result. The first slice lies one microsecond before 2024 and must not slip into
// it.
void TesteResumoIrs::anosPelaDataDeVendaUtc()
{
    Realizacao ultimoInstante2023 = fatia(1, false);
    ultimoInstante2023.dataVenda = em(u"2023-12-31T23:59:59.999999Z");
    Realizacao primeiroDe2025 = fatia(2, true);
    primeiroDe2025.dataVenda = em(u"2025-01-01T00:00:00Z");
    Realizacao meioDe2023 = fatia(3, false);
    meioDe2023.dataVenda = em(u"2023-06-15T00:00:00+02:00");
    const ResultadoFifo r { .realizacoes = { ultimoInstante2023, primeiroDe2025, meioDe2023 } };

    QCOMPARE(r.anos(), QList<int>({ 2025, 2023 }));
    QCOMPARE(r.ano(2023).tributaveis, QList<Realizacao>({ ultimoInstante2023, meioDe2023 }));
    QCOMPARE(r.ano(2025).isentas, QList<Realizacao> { primeiroDe2025 });
    // A year without disposals gives an empty summary, not an error.
    QVERIFY(r.ano(2024).tributaveis.isEmpty());
    QVERIFY(r.ano(2024).isentas.isEmpty());
    QVERIFY(ResultadoFifo().anos().isEmpty());

    // A file can carry any year its dates allow, the year 0 included: its disposals still make a year of their own.
    Realizacao anoZero = fatia(4, false);
    anoZero.dataVenda = em(u"0000-06-01T00:00:00Z");
    QCOMPARE(ResultadoFifo { .realizacoes = { anoZero } }.anos(), QList<int> { 0 });
}

// 2^64 microseconds are about 584,554 years, and 2024 + 584,554 = 586,578, hence the odd year in
// the first row. The last two rows use the dates 100 million days after and before 1 January 1970,
// inside years that are only partly covered.
void TesteResumoIrs::anoNosLimitesDasDatas_data()
{
    QTest::addColumn<int>("ano");
    QTest::addColumn<QString>("dataVenda");
    QTest::addColumn<bool>("doAno");

    // Read as microseconds, the bounds of this year wrap round onto 2024.
    QTest::newRow("ano cujos limites davam a volta a 2024") << 586'578 << u"2024-06-01T00:00:00Z"_s << false;
    QTest::newRow("maior inteiro") << std::numeric_limits<int>::max() << u"2024-06-01T00:00:00Z"_s << false;
    QTest::newRow("menor inteiro") << std::numeric_limits<int>::min() << u"2024-06-01T00:00:00Z"_s << false;
    QTest::newRow("último dia que uma data alcança") << 275'760 << u"+275760-09-13T00:00:00Z"_s << true;
    QTest::newRow("primeiro dia que uma data alcança") << -271'821 << u"-271821-04-20T00:00:00Z"_s << true;
}

// Asks both ways round: ano() must pick the slice only for its own year, and anos() must list that
// year exactly when it does.
void TesteResumoIrs::anoNosLimitesDasDatas()
{
    QFETCH(int, ano);
    QFETCH(QString, dataVenda);
    QFETCH(bool, doAno);

    Realizacao r = fatia(10, false);
    r.dataVenda = em(dataVenda);
    const ResultadoFifo resultado { .realizacoes = { r } };

    QCOMPARE(resultado.ano(ano).tributaveis.size(), doAno ? 1 : 0);
    QCOMPARE(resultado.anos().contains(ano), doAno);
}

// The expected text shows that taxable rows come before exempt ones, although the exempt swap is
// listed and sold first. Decimals use a comma, dates are day first, and an unknown country leaves
// its field empty.
void TesteResumoIrs::relatorio()
{
    const Realizacao trocaIsenta {
        .ativo = u"ETH"_s,
        .quantidade = 2,
        .dataVenda = em(u"2024-02-05T10:00:00Z"),
        .valorVenda = 5'000,
        .dataCompra = em(u"2023-01-01T23:00:00Z"),
        .custo = 4'000,
        .isento = true,
        .troca = true,
        .semHistorico = false,
        .pais = u"MT"_s,
    };
    const Realizacao semCompra {
        .ativo = u"PEPE"_s,
        .quantidade = 0.00000005,
        .dataVenda = em(u"2024-03-09T08:00:00Z"),
        .valorVenda = 0.004,
        .dataCompra = em(u"2024-03-09T08:00:00Z"),
        .custo = 0,
        .isento = false,
        .troca = false,
        .semHistorico = true,
        .pais = u"PT"_s,
    };
    // Exact binary fractions on the half cent: they round away from zero on both sides.
    const Realizacao meiosCentimos {
        .ativo = u"BTC"_s,
        .quantidade = 0.5,
        .dataVenda = em(u"2024-12-31T23:59:59Z"),
        .valorVenda = 1'000.125,
        .dataCompra = em(u"2024-07-01T00:00:00Z"),
        .custo = 1'000.25,
        .isento = false,
        .troca = false,
        .semHistorico = false,
        .pais = QString(),
    };
    const ResumoAno resumo = ResultadoFifo { .realizacoes = { trocaIsenta, semCompra, meiosCentimos } }.ano(2024);

    // Each figure is rounded from its exact value. For BTC, 1,000.125 − 1,000.25 = −0.125 prints
    // as −0,13, although the printed amounts 1000,13 and 1000,25 differ by 0,12. Quantities are
    // not cut to cents, so 5e-8 stays visible while its proceeds of 0.004 print as 0,00.
    QCOMPARE(relatorioCsv(resumo),
        u"anexo_quadro;ativo;quantidade;pais_contraparte;data_realizacao;valor_realizacao_eur;data_aquisicao;valor_aquisicao_eur;"
        "resultado_eur;dias_detencao;notas\n"
        "Anexo G · quadro 18A;PEPE;5e-8;PT;09/03/2024;0,00;09/03/2024;0,00;0,00;0;sem compra registada (custo 0), comissoes incluidas nos valores\n"
        "Anexo G q.18A (PT) ou J q.9.4A (estrangeiro);BTC;0,5;;31/12/2024;1000,13;01/07/2024;1000,25;-0,13;183;comissoes incluidas nos valores\n"
        "Anexo G1 · quadro 7;ETH;2,0;MT;05/02/2024;5000,00;01/01/2023;4000,00;1000,00;400;troca cripto-cripto, comissoes incluidas nos valores\n"_s);
    // With no slices the report is still the header line with its line break.
    QCOMPARE(relatorioCsv(ResumoAno { .ano = 2020 }),
        u"anexo_quadro;ativo;quantidade;pais_contraparte;data_realizacao;valor_realizacao_eur;data_aquisicao;valor_aquisicao_eur;"
        "resultado_eur;dias_detencao;notas\n"_s);
}

// Builds this class into a console program of its own, with its own main().
QTEST_GUILESS_MAIN(TesteResumoIrs)
#include "tst_resumo_irs.moc"
