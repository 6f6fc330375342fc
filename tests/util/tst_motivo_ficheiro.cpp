#include "util/motivo_ficheiro.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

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

    void motivoDoSistema_data()
    {
        QTest::addColumn<int>("erro");
        QTest::addColumn<QString>("motivo");

        QTest::newRow("disco cheio") << ENOSPC << u"não há espaço livre no disco"_s;
#ifdef EDQUOT
        QTest::newRow("quota esgotada") << EDQUOT << u"não há espaço livre no disco"_s;
#endif
        QTest::newRow("só de leitura") << EROFS << u"o disco só permite leitura"_s;
        QTest::newRow("sem permissão") << EACCES << u"sem permissão para escrever aqui"_s;
        QTest::newRow("pasta no lugar do ficheiro") << EISDIR << u"é uma pasta, não um ficheiro"_s;
        QTest::newRow("outro") << EBADF << u"não foi possível gravá-lo"_s;
    }

    void motivoDoSistema()
    {
        QFETCH(int, erro);
        QFETCH(QString, motivo);
        QCOMPARE(motivoFalhaEscrita(erro), motivo);
    }
};

QTEST_GUILESS_MAIN(TesteMotivoFicheiro)
#include "tst_motivo_ficheiro.moc"
