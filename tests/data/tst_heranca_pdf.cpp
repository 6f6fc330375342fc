#include "data/heranca_pdf.h"

#include "esperar.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
/** The output of one of poppler's tools run over `pdf`; the tools come with the test command's dependencies. */
QString poppler(const QString &ferramenta, const QByteArray &pdf, QStringList argumentos = {})
{
    static QTemporaryDir pasta;
    const QString ficheiro = pasta.filePath(u"plano.pdf"_s);
    QFile saida(ficheiro);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(pdf) != pdf.size())
        qFatal("não foi possível escrever o PDF de teste");
    saida.close();
    QProcess processo;
    argumentos << ficheiro;
    if (ferramenta == u"pdftotext"_s)
        argumentos << u"-"_s;
    processo.start(ferramenta, argumentos);
    if (!processo.waitForFinished(30'000) || processo.exitCode() != 0)
        qFatal("%s falhou", qPrintable(ferramenta));
    return QString::fromUtf8(processo.readAllStandardOutput());
}

/** The text of each page, in order. */
QStringList paginas(const QByteArray &pdf)
{
    QStringList texto = poppler(u"pdftotext"_s, pdf, { u"-layout"_s }).split(u'\f');
    if (texto.last().trimmed().isEmpty())
        texto.removeLast();
    return texto;
}

/** The words of `texto` one space apart, with the font's ligatures ("ﬁ") back as their letters. */
QString simples(QString texto)
{
    return texto.normalized(QString::NormalizationForm_KC).replace(QRegularExpression(u"\\s+"_s), u" "_s);
}

QByteArray gerar(const PlanoHeranca &plano)
{
    return Teste::esperar(gerarPdfHeranca(plano));
}
} // namespace

class TstHerancaPdf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    void data() { QCOMPARE(dataPdf(QDate(2026, 3, 5)), u"05/03/2026"_s); }

    void subtitulo_data()
    {
        QTest::addColumn<PlanoHeranca>("plano");
        QTest::addColumn<QString>("linha");
        QTest::newRow("nunca guardado, sem titular") << PlanoHeranca {} << u"Atualizado em "_s + dataPdf(QDate::currentDate());
        QTest::newRow("guardado, com titular") << PlanoHeranca { u"Ana Sousa"_s, {}, {}, {}, Instante::deLocal({ 2026, 3, 5, 23, 59, 0, 0 }) }
                                               << u"Ana Sousa · Atualizado em 05/03/2026"_s;
    }

    void subtitulo()
    {
        QFETCH(PlanoHeranca, plano);
        QFETCH(QString, linha);
        const QStringList linhas = paginas(gerar(plano)).front().split(u'\n');
        QCOMPARE(linhas.value(0).trimmed(), u"Plano de herança cripto"_s);
        QCOMPARE(linhas.value(1).trimmed(), linha);
    }

    void seccoes_data()
    {
        QTest::addColumn<PlanoHeranca>("plano");
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("plano vazio") << PlanoHeranca {}
                                     << QStringList { u"1. Onde estão os ativos"_s, u"(nenhum indicado)"_s, u"2. Pessoas de confiança"_s, u"(nenhuma indicada)"_s,
                                            u"3. Passos para a família"_s }
                                     << QStringList {};
        QTest::newRow("mensagem só de espaços") << PlanoHeranca { {}, u"   \n "_s, {}, {}, std::nullopt } << QStringList { u"3. Passos para a família"_s }
                                                << QStringList {};
        QTest::newRow("com mensagem, ativo e pessoa")
            << PlanoHeranca { u"Ana"_s, u"  Peçam ajuda ao Rui.  "_s, { { u"Hardware wallet"_s, u"Ledger Nano X"_s, u"seed em papel no cofre"_s, u"BTC"_s } },
                   { { u"Rui Lopes"_s, u"912 345 678"_s, u"percebe de cripto"_s } }, std::nullopt }
            << QStringList { u"1. Onde estão os ativos"_s, u"2. Pessoas de confiança"_s, u"3. Mensagem para a família"_s, u"4. Passos para a família"_s }
            << QStringList { u"Tipo Onde Como chegar ao acesso Notas"_s, u"Hardware wallet Ledger Nano X seed em papel no cofre BTC"_s,
                   u"Nome Contacto Como pode ajudar"_s, u"Rui Lopes 912 345 678 percebe de cripto"_s, u"Peçam ajuda ao Rui."_s };
    }

    void seccoes()
    {
        QFETCH(PlanoHeranca, plano);
        QFETCH(QStringList, titulos);
        QFETCH(QStringList, textos);
        const QString texto = simples(paginas(gerar(plano)).join(u' '));
        qsizetype onde = 0;
        for (const QString &titulo : titulos) {
            const qsizetype a = texto.indexOf(titulo, onde);
            QVERIFY2(a >= onde, qPrintable(titulo));
            onde = a + titulo.size();
        }
        for (const QString &t : textos)
            QVERIFY2(texto.contains(t), qPrintable(t));
        QCOMPARE(texto.contains(u"Mensagem para a família"_s), titulos.contains(u"3. Mensagem para a família"_s));
        for (int passo = 1; passo <= 5; ++passo)
            QVERIFY(texto.contains(u" %1. "_s.arg(passo)));
        QVERIFY(texto.contains(u"Guarda este documento num local seguro, separado das seeds."_s));
        QVERIFY(texto.contains(u"Documento informativo gerado pela Quelvara. Não é aconselhamento jurídico nem fiscal."_s));
    }

    // The table goes on over the next pages; every page carries the footer with the right count.
    void muitosAtivos()
    {
        PlanoHeranca plano;
        for (int i = 1; i <= 60; ++i)
            plano.ativos.append({ u"Corretora"_s, u"Conta %1"_s.arg(i), u"Acesso guardado no sítio número %1, com uma explicação longa o bastante para ocupar mais do que uma linha da coluna"_s.arg(i), {} });
        const QStringList texto = paginas(gerar(plano));
        QVERIFY2(texto.size() >= 3, qPrintable(QString::number(texto.size())));
        for (int n = 1; n <= texto.size(); ++n) {
            const QString ultima = texto[n - 1].trimmed().split(u'\n').last();
            QVERIFY2(QRegularExpression(u"^Quelvara · Brisolt\\s+Página %1 de %2$"_s.arg(n).arg(texto.size())).match(ultima).hasMatch(), qPrintable(ultima));
        }
        const QString tudo = simples(texto.join(u' '));
        qsizetype onde = 0;
        for (int i = 1; i <= 60; ++i) {
            onde = tudo.indexOf(u"Conta %1 "_s.arg(i), onde);
            QVERIFY2(onde >= 0, qPrintable(QString::number(i)));
        }
    }

    void metadadosELetras()
    {
        const QByteArray pdf = gerar(PlanoHeranca { u"Ana Sousa (Zé)"_s, {}, {}, {}, std::nullopt });
        const QString info = poppler(u"pdfinfo"_s, pdf);
        QVERIFY2(info.contains(u"Title:           Plano de herança cripto\n"_s), qPrintable(info));
        QVERIFY2(info.contains(u"Author:          Ana Sousa (Zé)\n"_s), qPrintable(info));
        QVERIFY2(info.contains(u"Creator:         Quelvara · Brisolt\n"_s), qPrintable(info));
        QVERIFY2(info.contains(u"CreationDate:"_s), qPrintable(info));
        QVERIFY2(QRegularExpression(u"Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"_s).match(info).hasMatch(), qPrintable(info));
        const QString letras = poppler(u"pdffonts"_s, pdf);
        QVERIFY2(QRegularExpression(u"Roboto-Regular\\s.*\\syes\\s"_s).match(letras).hasMatch(), qPrintable(letras));
        QVERIFY2(QRegularExpression(u"Roboto-Bold\\s.*\\syes\\s"_s).match(letras).hasMatch(), qPrintable(letras));
    }

    void letraEmFalta()
    {
        LetrasPdf letras;
        letras.negrito = QDir::temp().filePath(u"nao-existe.ttf"_s);
        QVERIFY_THROWS_EXCEPTION(ErroPdf, Teste::esperar(gerarPdfHeranca(PlanoHeranca {}, letras)));
    }
};

QTEST_MAIN(TstHerancaPdf)
#include "tst_heranca_pdf.moc"
