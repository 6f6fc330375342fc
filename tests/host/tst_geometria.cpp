#include "geometria.h"

#include <QTest>

class TesteGeometria : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escalaParaOMonitor_data()
    {
        QTest::addColumn<QRect>("logico");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QRect>("fisico");

        const QRect janela(10, 10, 1280, 720);
        QTest::newRow("100 %") << janela << 96 << QRect(10, 10, 1280, 720);
        QTest::newRow("125 %: a origem 12,5 fica 12") << janela << 120 << QRect(12, 12, 1600, 900);
        QTest::newRow("150 %") << janela << 144 << QRect(15, 15, 1920, 1080);
        QTest::newRow("175 %: 17,5 fica 17") << janela << 168 << QRect(17, 17, 2240, 1260);
        QTest::newRow("106 dpi: 1413,3 fica 1413") << janela << 106 << QRect(11, 11, 1413, 795);
        QTest::newRow("monitor à esquerda: trunca para o zero") << QRect(-10, 10, 1280, 720) << 120 << QRect(-12, 12, 1600, 900);
    }

    void escalaParaOMonitor()
    {
        QFETCH(QRect, logico);
        QFETCH(int, dpi);
        QFETCH(QRect, fisico);
        QCOMPARE(escalarParaDpi(logico, dpi), fisico);
    }
};

QTEST_GUILESS_MAIN(TesteGeometria)
#include "tst_geometria.moc"
