#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

// The real program, as a user starts it.
class TesteQuelvara : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void semInterfaceSaiComUm()
    {
        QProcess quelvara;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // A Qt installation whose Material style cannot load: the QML of the window cannot be built.
        ambiente.insert(u"QML_IMPORT_PATH"_s, QStringLiteral(QUELVARA_UI_PARTIDA));
        quelvara.setProcessEnvironment(ambiente);
        quelvara.start(QStringLiteral(QUELVARA_EXECUTAVEL), { u"--um"_s, u"dois"_s });
        QVERIFY(quelvara.waitForFinished(60'000));
        QCOMPARE(quelvara.exitStatus(), QProcess::NormalExit);
        QCOMPARE(quelvara.exitCode(), 1);
    }
};

QTEST_GUILESS_MAIN(TesteQuelvara)
#include "tst_quelvara.moc"
