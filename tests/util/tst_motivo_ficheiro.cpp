#include "util/motivo_ficheiro.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(OperacaoFicheiro)

class TesteMotivoFicheiro : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void motivo_data()
    {
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<OperacaoFicheiro>("operacao");
        QTest::addColumn<QString>("motivo");

        QTest::newRow("ler um ficheiro que não existe") << u"nao-existe.csv"_s << OperacaoFicheiro::Ler << u"o ficheiro não existe"_s;
        QTest::newRow("ler uma pasta") << u"pasta"_s << OperacaoFicheiro::Ler << u"é uma pasta, não um ficheiro"_s;
        QTest::newRow("escrever numa pasta que não existe") << u"falta/novo.csv"_s << OperacaoFicheiro::Escrever << u"a pasta não existe"_s;
        QTest::newRow("escrever por cima de uma pasta") << u"pasta"_s << OperacaoFicheiro::Escrever << u"é uma pasta, não um ficheiro"_s;
    }

    void motivo()
    {
        QFETCH(QString, caminho);
        QFETCH(OperacaoFicheiro, operacao);
        QFETCH(QString, motivo);
        QTemporaryDir raiz;
        QVERIFY(QDir(raiz.path()).mkdir(u"pasta"_s));
        const QString completo = raiz.filePath(caminho);

        // The reason must come from a real failed attempt, as the callers give it.
        if (operacao == OperacaoFicheiro::Ler) {
            QFile ficheiro(completo);
            QVERIFY(!ficheiro.open(QIODevice::ReadOnly) || ficheiro.read(1).isEmpty());
            QCOMPARE(motivoFalhaFicheiro(completo, ficheiro, operacao), motivo);
        } else {
            QSaveFile ficheiro(completo);
            QVERIFY(!ficheiro.open(QIODevice::WriteOnly) || !ficheiro.commit());
            QCOMPARE(motivoFalhaFicheiro(completo, ficheiro, operacao), motivo);
        }
    }
};

QTEST_GUILESS_MAIN(TesteMotivoFicheiro)
#include "tst_motivo_ficheiro.moc"
