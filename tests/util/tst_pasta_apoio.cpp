#include "util/pasta_apoio.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

class TstPastaApoio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(u"Brisolt"_s);
        QCoreApplication::setApplicationName(u"Quelvara"_s);
    }

    // The stores write straight into it, so on a first start it must already be there.
    void existeLogoNoPrimeiroArranque()
    {
        const QString esperada = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(esperada.endsWith(u"Brisolt/Quelvara"_s));
        QDir(esperada).removeRecursively();

        QCOMPARE(pastaApoioDoSistema(), esperada);
        QVERIFY(QDir(esperada).exists());
    }
};

QTEST_GUILESS_MAIN(TstPastaApoio)
#include "tst_pasta_apoio.moc"
