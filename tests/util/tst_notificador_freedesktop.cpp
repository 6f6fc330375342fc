#include "esperar.h"
#include "util/notificador_freedesktop.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QTest>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace
{
const QString servico = u"org.freedesktop.Notifications"_s;

/** What one Notify call carried. */
struct Pedido {
    QString app;
    quint32 substitui = 0;
    QString icone;
    QString titulo;
    QString corpo;
    QStringList acoes;
    QVariantMap dicas;
    qint32 expira = 0;
};
} // namespace

/** A notification server on its own bus connection: it hands out ids 41, 42… and keeps every call. */
class ServidorNotificacoesFalso : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QList<Pedido> pedidos;
    bool recusar = false;

public Q_SLOTS:
    quint32 Notify(const QString &app, quint32 substitui, const QString &icone, const QString &titulo, const QString &corpo, const QStringList &acoes,
        const QVariantMap &dicas, qint32 expira)
    {
        if (recusar) {
            sendErrorReply(QDBusError::AccessDenied, u"Notificações desligadas"_s);
            return 0;
        }
        pedidos.append({ app, substitui, icone, titulo, corpo, acoes, dicas, expira });
        return substitui ? substitui : m_proximo++;
    }

private:
    quint32 m_proximo = 41;
};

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
        m_falso = std::make_unique<ServidorNotificacoesFalso>();
        m_ligacao = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"servidor-falso"_s));
        QVERIFY(m_ligacao->registerObject(u"/org/freedesktop/Notifications"_s, m_falso.get(), QDBusConnection::ExportAllSlots));
        QVERIFY(m_ligacao->registerService(servico));
    }

    void cleanup()
    {
        m_ligacao->unregisterService(servico);
        m_ligacao->unregisterObject(u"/org/freedesktop/Notifications"_s);
        m_ligacao.reset();
        QDBusConnection::disconnectFromBus(u"servidor-falso"_s);
        m_falso.reset();
    }

    void mostraComONomeDaApp()
    {
        QGuiApplication::setDesktopFileName(u"quelvara"_s);
        NotificadorFreedesktop notificador;
        Teste::esperar(notificador.iniciar({ u"Quelvara"_s, u"Brisolt.Quelvara"_s, u"{0b6d7e7a-3c2f-4b7e-9a51-6f0e5d2c8a14}"_s }));
        Teste::esperar(notificador.iniciar({ u"Outro nome"_s, u"Outro.Id"_s, QString() }));
        Teste::esperar(notificador.mostrar(7, u"Alerta: BTC"_s, u"BTC sobe acima de 60000 €. Agora: 61000 €"_s));

        QCOMPARE(m_falso->pedidos.size(), 1);
        const Pedido &pedido = m_falso->pedidos.at(0);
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

        QCOMPARE(m_falso->pedidos.size(), 3);
        QCOMPARE(m_falso->pedidos.at(0).substitui, 0u);
        QCOMPARE(m_falso->pedidos.at(1).substitui, 0u);
        QCOMPARE(m_falso->pedidos.at(2).substitui, 41u);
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
            QVERIFY(m_ligacao->unregisterService(servico));

        NotificadorFreedesktop notificador;
        Teste::esperar(notificador.iniciar({ u"Quelvara"_s, {}, {} }));
        QVERIFY_THROWS_EXCEPTION(ErroNotificacao, Teste::esperar(notificador.mostrar(1, u"t"_s, u"c"_s)));
    }

private:
    std::unique_ptr<ServidorNotificacoesFalso> m_falso;
    std::unique_ptr<QDBusConnection> m_ligacao;
};

QTEST_MAIN(TesteNotificadorFreedesktop)
#include "tst_notificador_freedesktop.moc"
