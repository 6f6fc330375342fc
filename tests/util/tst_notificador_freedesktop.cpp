#include "esperar.h"
#include "notificacoes_falsas.h"
#include "util/notificador_freedesktop.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;

class TesteNotificadorFreedesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "precisa de um barramento de sessão (scripts/testar.sh usa dbus-run-session)");
    }

    void init()
    {
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        m_falso = std::make_unique<Teste::NotificacoesFalsas>();
    }

    void cleanup() { m_falso.reset(); }

    void mostraComONomeDaApp()
    {
        QGuiApplication::setDesktopFileName(u"quelvara"_s);
        NotificadorFreedesktop notificador;
        Teste::esperar(notificador.iniciar({ u"Quelvara"_s, u"Brisolt.Quelvara"_s, u"{0b6d7e7a-3c2f-4b7e-9a51-6f0e5d2c8a14}"_s }));
        Teste::esperar(notificador.iniciar({ u"Outro nome"_s, u"Outro.Id"_s, QString() }));
        Teste::esperar(notificador.mostrar(7, u"Alerta: BTC"_s, u"BTC sobe acima de 60000 €. Agora: 61000 €"_s));

        QCOMPARE(m_falso->recebidas.size(), 1);
        const Teste::Notificacao &pedido = m_falso->recebidas.at(0);
        QCOMPARE(pedido.app, u"Quelvara"_s);
        QCOMPARE(pedido.substitui, 0u);
        QCOMPARE(pedido.icone, QString());
        QCOMPARE(pedido.titulo, u"Alerta: BTC"_s);
        QCOMPARE(pedido.corpo, u"BTC sobe acima de 60000 €. Agora: 61000 €"_s);
        QCOMPARE(pedido.acoes, QStringList());
        QCOMPARE(pedido.dicas, (QVariantMap { { u"desktop-entry"_s, u"quelvara"_s } }));
        QCOMPARE(pedido.expira, -1);
    }

    void mesmoIdSubstituiAAnterior()
    {
        NotificadorFreedesktop notificador;
        Teste::esperar(notificador.iniciar({ u"Quelvara"_s, {}, {} }));
        Teste::esperar(notificador.mostrar(7, u"Alerta: BTC"_s, u"primeira"_s));
        Teste::esperar(notificador.mostrar(8, u"Alerta: ETH"_s, u"outra"_s));
        Teste::esperar(notificador.mostrar(7, u"Alerta: BTC"_s, u"segunda"_s));

        QCOMPARE(m_falso->recebidas.size(), 3);
        QCOMPARE(m_falso->recebidas.at(0).substitui, 0u);
        QCOMPARE(m_falso->recebidas.at(1).substitui, 0u);
        QCOMPARE(m_falso->recebidas.at(2).substitui, 41u);
    }

    void falhaQuandoOServicoNaoAceita_data()
    {
        QTest::addColumn<bool>("haServico");
        QTest::newRow("serviço recusa") << true;
        QTest::newRow("não há serviço") << false;
    }

    void falhaQuandoOServicoNaoAceita()
    {
        QFETCH(bool, haServico);
        m_falso->recusar = true;
        if (!haServico)
            QVERIFY(m_falso->largarServico());

        NotificadorFreedesktop notificador;
        Teste::esperar(notificador.iniciar({ u"Quelvara"_s, {}, {} }));
        QVERIFY_THROWS_EXCEPTION(ErroNotificacao, Teste::esperar(notificador.mostrar(1, u"t"_s, u"c"_s)));
    }

private:
    std::unique_ptr<Teste::NotificacoesFalsas> m_falso;
};

QTEST_MAIN(TesteNotificadorFreedesktop)
#include "tst_notificador_freedesktop.moc"
