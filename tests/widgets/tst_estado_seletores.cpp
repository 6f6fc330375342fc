#include "widgets/estado_seletor_data.h"
#include "widgets/estado_seletor_hora.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TesteEstadoSeletores : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    void dataInicial_data();
    void dataInicial();
    void diasSelecionaveis_data();
    void diasSelecionaveis();
    void navegacaoParaNosLimites();
    void anoMantemMesDentroDosLimites_data();
    void anoMantemMesDentroDosLimites();
    void escolhaForaDosLimitesIgnorada();
    void textosEmPortugues();

    void mostrador_data();
    void mostrador();
    void horaLimitadaETextos();
};

void TesteEstadoSeletores::dataInicial_data()
{
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("primeiro");
    QTest::addColumn<QString>("ultimo");
    QTest::addColumn<QString>("selecionada");
    QTest::addColumn<QString>("mes");

    QTest::newRow("dentro dos limites") << u"2024-03-05"_s << u"2009-01-01"_s << u"2026-12-30"_s << u"2024-03-05"_s << u"março de 2024"_s;
    QTest::newRow("antes do primeiro") << u"2008-06-10"_s << u"2009-01-01"_s << u"2026-12-30"_s << u"2009-01-01"_s << u"janeiro de 2009"_s;
    QTest::newRow("depois do último") << u"2030-01-01"_s << u"2017-07-01"_s << u"2026-12-30"_s << u"2026-12-30"_s << u"dezembro de 2026"_s;
    QTest::newRow("sem limites") << u"1999-02-28"_s << QString() << QString() << u"1999-02-28"_s << u"fevereiro de 1999"_s;
    QTest::newRow("último antes do primeiro fica o primeiro") << u"2024-03-05"_s << u"2024-05-01"_s << u"2024-04-01"_s << u"2024-05-01"_s << u"maio de 2024"_s;
}

void TesteEstadoSeletores::dataInicial()
{
    QFETCH(QString, inicial);
    QFETCH(QString, primeiro);
    QFETCH(QString, ultimo);
    QFETCH(QString, selecionada);
    QFETCH(QString, mes);
    EstadoSeletorData e;
    e.preparar(inicial, primeiro, ultimo);
    QCOMPARE(e.selecionadaIso(), selecionada);
    QCOMPARE(e.tituloMes(), mes);
}

void TesteEstadoSeletores::diasSelecionaveis_data()
{
    QTest::addColumn<int>("ano");
    QTest::addColumn<int>("mes");
    QTest::addColumn<int>("dia");
    QTest::addColumn<bool>("esperado");

    QTest::newRow("primeiro dia") << 2017 << 7 << 1 << true;
    QTest::newRow("véspera do primeiro") << 2017 << 6 << 30 << false;
    QTest::newRow("último dia") << 2024 << 3 << 5 << true;
    QTest::newRow("dia seguinte ao último") << 2024 << 3 << 6 << false;
    QTest::newRow("dia que não existe") << 2023 << 2 << 29 << false;
    QTest::newRow("29 de fevereiro bissexto") << 2020 << 2 << 29 << true;
}

void TesteEstadoSeletores::diasSelecionaveis()
{
    QFETCH(int, ano);
    QFETCH(int, mes);
    QFETCH(int, dia);
    QFETCH(bool, esperado);
    EstadoSeletorData e;
    e.preparar(u"2020-01-01"_s, u"2017-07-01"_s, u"2024-03-05"_s);
    QCOMPARE(e.selecionavel(ano, mes, dia), esperado);
}

void TesteEstadoSeletores::navegacaoParaNosLimites()
{
    EstadoSeletorData e;
    e.preparar(u"2017-08-20"_s, u"2017-07-15"_s, u"2017-09-01"_s);
    QSignalSpy mudou(&e, &EstadoSeletorData::mudou);
    QVERIFY(e.podeRecuar());
    e.recuarMes();
    QCOMPARE(e.tituloMes(), u"julho de 2017"_s);
    QVERIFY(!e.podeRecuar());
    e.recuarMes();
    QCOMPARE(e.tituloMes(), u"julho de 2017"_s);

    e.avancarMes();
    e.avancarMes();
    QCOMPARE(e.tituloMes(), u"setembro de 2017"_s);
    QVERIFY(!e.podeAvancar());
    e.avancarMes();
    QCOMPARE(e.tituloMes(), u"setembro de 2017"_s);
    QCOMPARE(mudou.count(), 3);
    // Moving between months does not change the chosen day.
    QCOMPARE(e.selecionadaIso(), u"2017-08-20"_s);
}

void TesteEstadoSeletores::anoMantemMesDentroDosLimites_data()
{
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<int>("ano");
    QTest::addColumn<QString>("mes");

    QTest::newRow("mês do ano existe") << u"2020-10-10"_s << 2015 << u"outubro de 2015"_s;
    QTest::newRow("antes do primeiro mês") << u"2020-01-10"_s << 2009 << u"março de 2009"_s;
    QTest::newRow("depois do último mês") << u"2020-10-10"_s << 2024 << u"fevereiro de 2024"_s;
}

void TesteEstadoSeletores::anoMantemMesDentroDosLimites()
{
    QFETCH(QString, inicial);
    QFETCH(int, ano);
    QFETCH(QString, mes);
    EstadoSeletorData e;
    e.preparar(inicial, u"2009-03-31"_s, u"2024-02-01"_s);
    QCOMPARE(e.anos().first(), 2009);
    QCOMPARE(e.anos().last(), 2024);
    QCOMPARE(e.anos().size(), 16);
    e.mostrarAno(ano);
    QCOMPARE(e.tituloMes(), mes);
}

void TesteEstadoSeletores::escolhaForaDosLimitesIgnorada()
{
    EstadoSeletorData e;
    e.preparar(u"2024-03-05"_s, u"2009-01-01"_s, u"2024-03-10"_s);
    e.escolher(2024, 3, 11);
    e.escolher(2023, 2, 30);
    QCOMPARE(e.selecionadaData(), QDate(2024, 3, 5));
    e.escolher(2024, 3, 10);
    QCOMPARE(e.selecionadaData(), QDate(2024, 3, 10));
    QVERIFY(e.eSelecionada(2024, 3, 10));
}

void TesteEstadoSeletores::textosEmPortugues()
{
    EstadoSeletorData e;
    e.preparar(u"2024-03-05"_s, QString(), QString());
    QCOMPARE(e.textoSelecionada(), u"terça, 5 de mar."_s);
    QCOMPARE(e.tituloMes(), u"março de 2024"_s);
}

void TesteEstadoSeletores::mostrador_data()
{
    QTest::addColumn<bool>("minutos");
    QTest::addColumn<double>("graus");
    QTest::addColumn<bool>("interior");
    QTest::addColumn<int>("esperado");

    QTest::newRow("topo exterior é 00") << false << 0.0 << false << 0;
    QTest::newRow("topo interior é 12") << false << 0.0 << true << 12;
    QTest::newRow("direita exterior é 3") << false << 90.0 << false << 3;
    QTest::newRow("direita interior é 15") << false << 90.0 << true << 15;
    QTest::newRow("quase o topo volta a 00") << false << 350.0 << false << 0;
    QTest::newRow("esquerda interior é 21") << false << 272.0 << true << 21;
    QTest::newRow("minutos: a meio entre 15 e 16") << true << 93.0 << false << 16;
    QTest::newRow("minutos: o anel não conta") << true << 180.0 << true << 30;
    QTest::newRow("minutos: quase o topo é 0") << true << 357.5 << false << 0;
    QTest::newRow("minutos: ângulo negativo") << true << -6.0 << false << 59;
}

void TesteEstadoSeletores::mostrador()
{
    QFETCH(bool, minutos);
    QFETCH(double, graus);
    QFETCH(bool, interior);
    QFETCH(int, esperado);
    EstadoSeletorHora e;
    e.preparar(7, 45);
    e.setAEscolherMinutos(minutos);
    e.escolherNoMostrador(graus, interior);
    QCOMPARE(minutos ? e.minuto() : e.hora(), esperado);
    QCOMPARE(minutos ? e.hora() : e.minuto(), minutos ? 7 : 45);
    QCOMPARE(e.anguloPonteiro(), EstadoSeletorHora::anguloDe(esperado, minutos));
}

void TesteEstadoSeletores::horaLimitadaETextos()
{
    EstadoSeletorHora e;
    e.preparar(25, -3);
    QCOMPARE(e.hora(), 23);
    QCOMPARE(e.minuto(), 0);
    QCOMPARE(e.textoMinuto(), u"00"_s);
    QVERIFY(e.ponteiroInterior());
    e.passo(1);
    QCOMPARE(e.textoHora(), u"00"_s);
    QVERIFY(!e.ponteiroInterior());
    e.passo(-1);
    e.passo(-15);
    QCOMPARE(e.textoHora(), u"08"_s);
    e.setAEscolherMinutos(true);
    e.passo(-1);
    QCOMPARE(e.textoMinuto(), u"59"_s);
    e.passo(6);
    QCOMPARE(e.textoMinuto(), u"05"_s);
    QCOMPARE(e.hora(), 8);
    e.escolherNoMostrador(qQNaN(), false);
    QCOMPARE(e.minuto(), 5);
}

QTEST_APPLESS_MAIN(TesteEstadoSeletores)
#include "tst_estado_seletores.moc"
