#include "portfolio/documento.h"
#include "portfolio/escrita_atomica.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

QByteArray ler(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TesteEscritaAtomica : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void mantemAsPermissoes();
    void restosDeEscritasInterrompidasSaem();
    void doisProcessosNuncaDeixamUmFicheiroPartido();

private:
    std::unique_ptr<QTemporaryDir> m_pasta;
    [[nodiscard]] QString ficheiro() const { return m_pasta->filePath(u"portfolio.json"_s); }
};

void TesteEscritaAtomica::init()
{
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    m_pasta = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pasta->isValid());
}

void TesteEscritaAtomica::mantemAsPermissoes()
{
    escreverAtomicamente(ficheiro(), "{}");
    const auto privado = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QVERIFY(QFile::setPermissions(ficheiro(), privado));
    const auto antes = QFile::permissions(ficheiro());

    escreverAtomicamente(ficheiro(), R"({"versao":1})");

    QCOMPARE(ler(ficheiro()), R"({"versao":1})"_ba);
    QCOMPARE(QFile::permissions(ficheiro()), antes);
}

void TesteEscritaAtomica::restosDeEscritasInterrompidasSaem()
{
    // A write killed half-way leaves its temporary file; a folder where an older version kept its single
    // temporary file must not stop a save either.
    QFile resto(ficheiro() + u".k2f9.tmp"_s);
    QVERIFY(resto.open(QIODevice::WriteOnly));
    resto.write("{\"vers");
    resto.close();
    QVERIFY(QDir(m_pasta->path()).mkpath(u"portfolio.json.tmp/x"_s));

    escreverAtomicamente(ficheiro(), "{}");

    QCOMPARE(ler(ficheiro()), "{}"_ba);
    QCOMPARE(QDir(m_pasta->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        (QStringList { u"portfolio.json"_s, u"portfolio.json.tmp"_s }));
}

void TesteEscritaAtomica::doisProcessosNuncaDeixamUmFicheiroPartido()
{
    // QUELVARA_SEGUNDOS_ESCRITORES=60 runs the two writers for a minute.
    const int segundos = qEnvironmentVariableIsSet("QUELVARA_SEGUNDOS_ESCRITORES") ? qEnvironmentVariableIntValue("QUELVARA_SEGUNDOS_ESCRITORES") : 3;
    escreverAtomicamente(ficheiro(), "{}");
    QProcess a, b;
    for (QProcess *p : { &a, &b }) {
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(QStringLiteral(QUELVARA_ESCRITOR), { m_pasta->path(), QString::number(segundos), p == &a ? u"a"_s : u"b"_s });
        QVERIFY(p->waitForStarted());
    }

    int leituras = 0;
    QElapsedTimer relogio;
    relogio.start();
    while (a.state() != QProcess::NotRunning || b.state() != QProcess::NotRunning) {
        const QByteArray lido = ler(ficheiro());
        try {
            (void)lerPortfolio(lido);
        } catch (const ErroDados &e) {
            QFAIL(qPrintable(u"leitura %1 (%2 bytes): %3"_s.arg(leituras).arg(lido.size()).arg(e.mensagem())));
        }
        ++leituras;
        a.waitForFinished(0);
        b.waitForFinished(0);
        QVERIFY(relogio.elapsed() < (segundos + 60) * 1000);
    }
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);
    qInfo("%d leituras completas", leituras);
}

QTEST_GUILESS_MAIN(TesteEscritaAtomica)
#include "tst_escrita_atomica.moc"
