#include "argumentos.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TesteArgumentos : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chegamAAplicacao_data()
    {
        QTest::addColumn<QStringList>("linhaDeComandos");
        QTest::addColumn<QStringList>("argumentos");

        const QString loneSurrogate(QChar(0xD800));
        const QString emoji = u"\U0001F680"_s;
        QTest::newRow("sem o caminho do programa, pela ordem")
            << QStringList { u"C:\\Programas\\quelvara.exe"_s, u"--b"_s, u"a"_s, u"c"_s } << QStringList { u"--b"_s, u"a"_s, u"c"_s };
        QTest::newRow("só o programa") << QStringList { u"quelvara"_s } << QStringList();
        QTest::newRow("linha de comandos que não se pôde dividir") << QStringList() << QStringList();
        QTest::newRow("acentos e emoji intactos") << QStringList { u"quelvara"_s, u"ação"_s, emoji } << QStringList { u"ação"_s, emoji };
        QTest::newRow("argumento vazio conta") << QStringList { u"quelvara"_s, QString(), u"x"_s } << QStringList { QString(), u"x"_s };
        QTest::newRow("surrogate sozinho fica vazio, os outros seguem")
            << QStringList { u"quelvara"_s, u"a"_s + loneSurrogate, u"b"_s } << QStringList { QString(), u"b"_s };
        QTest::newRow("só contam 32767 caracteres") << QStringList { u"quelvara"_s, QString(40000, u'x') } << QStringList { QString(32767, u'x') };
        QTest::newRow("o corte a meio de um emoji deixa-o inválido")
            << QStringList { u"quelvara"_s, QString(32766, u'x') + emoji } << QStringList { QString() };
    }

    void chegamAAplicacao()
    {
        QFETCH(QStringList, linhaDeComandos);
        QFETCH(QStringList, argumentos);
        QCOMPARE(argumentosDaAplicacao(linhaDeComandos), argumentos);
    }
};

QTEST_GUILESS_MAIN(TesteArgumentos)
#include "tst_argumentos.moc"
