#include "util/area_transferencia.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

using namespace Qt::StringLiterals;

class TesteAreaTransferencia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    void leTextoSimples_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("texto");

        QTest::newRow("endereço colado") << u"text/plain"_s << QByteArray("  0xAbC123  ") << u"  0xAbC123  "_s;
        QTest::newRow("acentos em UTF-8") << u"text/plain;charset=utf-8"_s << u"ação € 🚀"_s.toUtf8() << u"ação € 🚀"_s;
        QTest::newRow("só HTML não é texto") << u"text/html"_s << QByteArray("<b>x</b>") << QString();
        QTest::newRow("só imagem") << u"image/png"_s << QByteArray("\x89PNG") << QString();
    }

    void leTextoSimples()
    {
        QFETCH(QString, tipo);
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, texto);

        auto *dados = new QMimeData;
        dados->setData(tipo, conteudo);
        QGuiApplication::clipboard()->setMimeData(dados);

        QCOMPARE(AreaTransferenciaSistema().texto(), texto);
    }

    void vaziaDaTextoVazio()
    {
        QGuiApplication::clipboard()->setText(u"antes"_s);
        QGuiApplication::clipboard()->clear();
        QCOMPARE(AreaTransferenciaSistema().texto(), QString());
    }
};

QTEST_MAIN(TesteAreaTransferencia)
#include "tst_area_transferencia.moc"
