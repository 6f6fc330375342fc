#include "util/dia_civil.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(FusoPortugues)

class TesteDiaCivil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void datasNasMudancasDeHora_data();
    void datasNasMudancasDeHora();
    void igualAoFusoDoSistema_data();
    void igualAoFusoDoSistema();
    void inicioDoDia();
};

void TesteDiaCivil::datasNasMudancasDeHora_data()
{
    QTest::addColumn<QString>("instante");
    QTest::addColumn<FusoPortugues>("fuso");
    QTest::addColumn<QString>("data");

    const auto lisboa = FusoPortugues::continente;
    const auto acores = FusoPortugues::acores;
    QTest::newRow("verão: 23:30 UTC já é o dia seguinte") << u"2023-05-31T23:30:00Z"_s << lisboa << u"01/06/2023"_s;
    QTest::newRow("inverno: igual a UTC") << u"2024-01-10T23:30:00Z"_s << lisboa << u"10/01/2024"_s;
    QTest::newRow("um instante antes da mudança de março") << u"2024-03-31T00:59:59Z"_s << lisboa << u"31/03/2024"_s;
    QTest::newRow("depois da mudança de março, 23:00 UTC") << u"2024-03-31T23:00:00Z"_s << lisboa << u"01/04/2024"_s;
    QTest::newRow("véspera da mudança de outubro, 23:30 UTC") << u"2024-10-26T23:30:00Z"_s << lisboa << u"27/10/2024"_s;
    QTest::newRow("dia da mudança de outubro, 23:30 UTC") << u"2024-10-27T23:30:00Z"_s << lisboa << u"27/10/2024"_s;
    QTest::newRow("Açores no inverno: uma hora atrás") << u"2024-01-10T00:30:00Z"_s << acores << u"09/01/2024"_s;
    QTest::newRow("Açores no verão: igual a UTC") << u"2024-07-10T23:30:00Z"_s << acores << u"10/07/2024"_s;
    QTest::newRow("Açores: a passagem de ano chega uma hora depois") << u"2024-01-01T00:30:00Z"_s << acores << u"31/12/2023"_s;
}

void TesteDiaCivil::datasNasMudancasDeHora()
{
    QFETCH(QString, instante);
    QFETCH(FusoPortugues, fuso);
    QFETCH(QString, data);
    QCOMPARE(textoDataCivil(*Instante::lerIso(instante), fuso), data);
}

void TesteDiaCivil::igualAoFusoDoSistema_data()
{
    QTest::addColumn<QByteArray>("zona");
    QTest::addColumn<FusoPortugues>("fuso");
    QTest::newRow("Lisboa") << "Europe/Lisbon"_ba << FusoPortugues::continente;
    QTest::newRow("Açores") << "Atlantic/Azores"_ba << FusoPortugues::acores;
}

/** The rule in the code against the system's time-zone database, every half hour of the years a transaction may have. */
void TesteDiaCivil::igualAoFusoDoSistema()
{
    QFETCH(QByteArray, zona);
    QFETCH(FusoPortugues, fuso);
    const QTimeZone sistema(zona);
    if (!sistema.isValid())
        QSKIP("Sem a base de dados de fusos horários do sistema.");
    const qint64 inicio = QDateTime(QDate(2009, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    const qint64 fim = QDateTime(QDate(2031, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    for (qint64 s = inicio; s < fim; s += 1800) {
        const Instante t = Instante::deMicrossegundos(s * 1'000'000);
        const int esperado = sistema.offsetFromUtc(QDateTime::fromSecsSinceEpoch(s, Qt::UTC));
        if (desvioPortugues(t, fuso) != esperado)
            QFAIL(qPrintable(u"%1: %2 s, o sistema diz %3 s"_s.arg(t.isoUtc()).arg(desvioPortugues(t, fuso)).arg(esperado)));
    }
}

void TesteDiaCivil::inicioDoDia()
{
    // A day in summer, one in winter, and the two days the clocks change.
    for (const auto &[data, lisboa, acores] : { std::tuple(u"2024-07-10"_s, u"2024-07-09T23:00:00.000Z"_s, u"2024-07-10T00:00:00.000Z"_s),
             std::tuple(u"2024-01-10"_s, u"2024-01-10T00:00:00.000Z"_s, u"2024-01-10T01:00:00.000Z"_s),
             std::tuple(u"2024-03-31"_s, u"2024-03-31T00:00:00.000Z"_s, u"2024-03-31T01:00:00.000Z"_s),
             std::tuple(u"2024-10-27"_s, u"2024-10-26T23:00:00.000Z"_s, u"2024-10-27T00:00:00.000Z"_s) }) {
        const qint64 dia = diaCivil(*Instante::lerIso(data + u"T12:00:00Z"_s), FusoPortugues::continente);
        QCOMPARE(inicioDoDiaCivil(dia, FusoPortugues::continente).isoUtc(), lisboa);
        QCOMPARE(inicioDoDiaCivil(dia, FusoPortugues::acores).isoUtc(), acores);
    }
}

QTEST_GUILESS_MAIN(TesteDiaCivil)
#include "tst_dia_civil.moc"
