#include "esperar.h"
#include "util/cofre_keychain.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>

using namespace Qt::StringLiterals;

/** The secure store against the real keyring that scripts/testar.sh starts on a private D-Bus session. */
class TstCofre : public QObject
{
    Q_OBJECT

    // A service of the test's own, so nothing it does can touch the app's entries.
    const QString m_servico = u"Quelvara-teste-%1"_s.arg(QCoreApplication::applicationPid());

private Q_SLOTS:
    void initTestCase()
    {
        const QDBusConnection sessao = QDBusConnection::sessionBus();
        if (!sessao.isConnected() || !sessao.interface()->isServiceRegistered(u"org.freedesktop.secrets"_s))
            QFAIL("no Secret Service on the session bus: run the tests through scripts/testar.sh");
    }
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    void idaEVolta_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("valor");
        QTest::newRow("chave da API") << u"binance_api_key"_s << u"vmPUZE6mv9SD5VNHk4HlWFsOr6aKE2zvsw0MuIgwCIPy6utIco14y7Ju91duEh8A"_s;
        QTest::newRow("segredo com símbolos") << u"binance_api_secret"_s << u"NhqPtmdSJYdKjVHjA7PZj4Mge3R5YNiP1e3UZjInClVN65XAbvqqM6A7H5fATj0j+/=€"_s;
        QTest::newRow("várias linhas") << u"nota"_s << u"linha 1\nlinha 2"_s;
    }
    void idaEVolta()
    {
        QFETCH(QString, chave);
        QFETCH(QString, valor);
        const CofreKeychain cofre(m_servico);

        QCOMPARE(Teste::esperar(cofre.ler(chave)), std::nullopt);
        Teste::esperar(cofre.gravar(chave, valor));
        QCOMPARE(Teste::esperar(cofre.ler(chave)), std::optional(valor));
        // Another instance reads it from the keyring, not from anything this one kept.
        QCOMPARE(Teste::esperar(CofreKeychain(m_servico).ler(chave)), std::optional(valor));

        Teste::esperar(cofre.apagar(chave));
        QCOMPARE(Teste::esperar(cofre.ler(chave)), std::nullopt);
    }

    void gravarSubstituiOValorAnterior()
    {
        const CofreKeychain cofre(m_servico);
        Teste::esperar(cofre.gravar(u"binance_api_key"_s, u"antiga"_s));
        Teste::esperar(cofre.gravar(u"binance_api_key"_s, u"nova"_s));
        QCOMPARE(Teste::esperar(cofre.ler(u"binance_api_key"_s)), std::optional(u"nova"_s));
        Teste::esperar(cofre.apagar(u"binance_api_key"_s));
    }

    void servicosNaoSeMisturam()
    {
        const CofreKeychain cofre(m_servico);
        Teste::esperar(cofre.gravar(u"binance_api_key"_s, u"do teste"_s));
        QCOMPARE(Teste::esperar(CofreKeychain(m_servico + u"-outro"_s).ler(u"binance_api_key"_s)), std::nullopt);
        Teste::esperar(cofre.apagar(u"binance_api_key"_s));
    }

    void apagarChaveAusenteNaoEErro()
    {
        Teste::esperar(CofreKeychain(m_servico).apagar(u"nunca_gravada"_s));
    }
};

QTEST_GUILESS_MAIN(TstCofre)
#include "tst_cofre.moc"
