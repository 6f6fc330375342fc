#include "alertas/repo_alertas.h"
#include "util/preferencias.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
Alerta alerta(const QString &id, TipoAlerta tipo = TipoAlerta::acima)
{
    return { id, u"BTC"_s, tipo, 60000, true, std::nullopt };
}

const Instante ontem = Instante::deLocal({ 2026, 12, 29, 18, 5 });
} // namespace

/** The alerts store: what it reads, and edits that keep each other's changes. */
class TstRepoAlertas : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pasta;
    std::unique_ptr<Preferencias> m_preferencias;

    QString arquivo() const { return m_pasta.filePath(u"preferencias.ini"_s); }

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        QFile::remove(arquivo());
        m_preferencias = std::make_unique<Preferencias>(arquivo());
    }

    void semChaveNaoHaAlertas() { QCOMPARE(RepoAlertas(m_preferencias.get()).ler(), QList<Alerta> {}); }

    // A background task or a second window writes in another process: the store is read again before every use.
    void listaEscritaNoutroProcessoVemEmLer()
    {
        const RepoAlertas repo(m_preferencias.get());
        repo.adicionar(alerta(u"1"_s));
        QProcess outro;
        outro.start(QCoreApplication::applicationFilePath(),
            { u"--escrever"_s, arquivo(),
                uR"([{"id":"1","ativo":"BTC","tipo":"acima","valor":60000.0,"ligado":true},{"id":"2","ativo":"ETH","tipo":"queda","valor":5.0}])"_s });
        QVERIFY(outro.waitForFinished(30'000));
        QCOMPARE(outro.exitCode(), 0);

        QCOMPARE(repo.ler(), (QList<Alerta> { alerta(u"1"_s), { u"2"_s, u"ETH"_s, TipoAlerta::queda, 5, true, std::nullopt } }));
        repo.definirLigado(u"1"_s, false);
        QCOMPARE(repo.ler().size(), 2);
    }

    // Each writer holds an older copy; neither undoes the other's change.
    void alteracoesPorIdGuardamAsDosOutros()
    {
        const RepoAlertas ecra(m_preferencias.get());
        ecra.guardar({ alerta(u"1"_s), alerta(u"2"_s), alerta(u"3"_s) });
        const QList<Alerta> vistoPeloEcra = ecra.ler();

        RepoAlertas(m_preferencias.get()).marcarDisparados({ u"1"_s }, ontem);
        ecra.definirLigado(u"2"_s, false);
        ecra.remover(u"3"_s);
        ecra.adicionar(alerta(u"4"_s));

        Alerta disparado = vistoPeloEcra.at(0);
        disparado.ligado = false;
        disparado.disparou = ontem;
        Alerta desligado = vistoPeloEcra.at(1);
        desligado.ligado = false;
        QCOMPARE(ecra.ler(), (QList<Alerta> { disparado, desligado, alerta(u"4"_s) }));
    }

    void interruptor_data()
    {
        QTest::addColumn<bool>("ligado");
        QTest::addColumn<bool>("ficaDisparou");
        QTest::newRow("ligar limpa o disparo") << true << false;
        QTest::newRow("desligar guarda o disparo") << false << true;
    }
    void interruptor()
    {
        QFETCH(bool, ligado);
        QFETCH(bool, ficaDisparou);
        const RepoAlertas repo(m_preferencias.get());
        repo.guardar({ alerta(u"1"_s), alerta(u"2"_s) });
        repo.marcarDisparados({ u"1"_s, u"2"_s }, ontem);

        repo.definirLigado(u"1"_s, ligado);

        const QList<Alerta> lidos = repo.ler();
        QCOMPARE(lidos.at(0).ligado, ligado);
        QCOMPARE(lidos.at(0).disparou.has_value(), ficaDisparou);
        QCOMPARE(lidos.at(1).disparou, std::optional(ontem));
    }

    void listaIlegivelFicaComoEstava_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("não é JSON") << u"[{\"id\":"_s;
        QTest::newRow("objeto em vez de lista") << u"{}"_s;
        QTest::newRow("um tipo desconhecido")
            << uR"([{"id":"1","ativo":"BTC","tipo":"acima","valor":1},{"id":"2","ativo":"BTC","tipo":"lateral","valor":1}])"_s;
    }
    void listaIlegivelFicaComoEstava()
    {
        QFETCH(QString, texto);
        m_preferencias->guardarTexto(u"alertas"_s, texto);
        const RepoAlertas repo(m_preferencias.get());
        QSignalSpy avisos(&AvisoAlertas::instancia(), &AvisoAlertas::alterados);

        QVERIFY_THROWS_EXCEPTION(ErroAlertas, (void)repo.ler());
        QVERIFY_THROWS_EXCEPTION(ErroAlertas, repo.adicionar(alerta(u"9"_s)));
        QVERIFY_THROWS_EXCEPTION(ErroAlertas, repo.marcarDisparados({ u"1"_s }, ontem));

        QCOMPARE(m_preferencias->texto(u"alertas"_s), std::optional(texto));
        QCOMPARE(avisos.size(), 0);
    }

    void semPreferenciasFalhaComMensagem() { QVERIFY_THROWS_EXCEPTION(ErroAlertas, (void)RepoAlertas(nullptr).ler()); }
};

int main(int argc, char *argv[])
{
    QCoreApplication aplicacao(argc, argv);
    // Run again as "--escrever <file> <text>": another process storing the alerts.
    if (aplicacao.arguments().value(1) == u"--escrever"_s) {
        Preferencias(aplicacao.arguments().at(2)).guardarTexto(u"alertas"_s, aplicacao.arguments().at(3));
        return 0;
    }
    TstRepoAlertas teste;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_repo_alertas.moc"
