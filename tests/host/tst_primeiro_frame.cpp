#include "primeiro_frame.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs twice: offscreen, and on X11 under Xvfb (tst_primeiro_frame_x11), where a window can be shown unseen.
class TestePrimeiroFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    void ficaInvisivelAteAoPrimeiroFrame()
    {
        if (QGuiApplication::platformName() != u"xcb"_s)
            QSKIP("só no X11 uma janela mostrada pode ficar invisível");
        QQuickWindow janela;
        janela.resize(320, 200);
        QSignalSpy frames(&janela, &QQuickWindow::frameSwapped);

        mostrarNoPrimeiroFrame(janela);
        QVERIFY(janela.isVisible());
        QCOMPARE(janela.opacity(), 0.0);

        QVERIFY(frames.wait());
        QTRY_COMPARE(janela.opacity(), 1.0);
    }

    void semComoEsconderMostraJa()
    {
        if (QGuiApplication::platformName() == u"xcb"_s)
            QSKIP("o X11 sabe esconder a janela");
        QQuickWindow janela;
        janela.resize(320, 200);

        mostrarNoPrimeiroFrame(janela);
        QVERIFY(janela.isVisible());
        QCOMPARE(janela.opacity(), 1.0);
    }
};

QTEST_MAIN(TestePrimeiroFrame)
#include "tst_primeiro_frame.moc"
