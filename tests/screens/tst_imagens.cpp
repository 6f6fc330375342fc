#include "imagens.h"

#include <QTest>

using namespace Qt::StringLiterals;

/** The shipped images as QML asks for them. */
class TstImagens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gradienteDoDestaqueDeCantoACanto()
    {
        ImagensEmbutidas imagens;
        QSize tamanho;
        const QImage imagem = imagens.requestImage(u"gradiente_destaque"_s, &tamanho, {});
        QCOMPARE(imagem.size(), QSize(64, 64));
        QCOMPARE(tamanho, QSize(64, 64));
        QCOMPARE(imagem.pixel(0, 0), qRgb(0x2A, 0x1A, 0x06));
        QCOMPARE(imagem.pixel(63, 63), qRgb(0x0B, 0x0B, 0x0D));
    }

    void tamanhoPedidoGuardaOOriginal()
    {
        ImagensEmbutidas imagens;
        QSize tamanho;
        const QImage imagem = imagens.requestImage(u"gradiente_destaque"_s, &tamanho, QSize(16, 8));
        QCOMPARE(imagem.size(), QSize(16, 8));
        QCOMPARE(tamanho, QSize(64, 64));
    }

    void nomeDesconhecidoNaoDaImagem()
    {
        ImagensEmbutidas imagens;
        QSize tamanho;
        QVERIFY(imagens.requestImage(u"nao_existe"_s, &tamanho, {}).isNull());
        QVERIFY(!tamanho.isValid());
    }
};

QTEST_MAIN(TstImagens)

#include "tst_imagens.moc"
