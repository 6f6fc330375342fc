#include "util/notificador_freedesktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QVariantMap>

#include <QCoroDBusPendingReply>

using namespace Qt::StringLiterals;

QCoro::Task<> NotificadorFreedesktop::iniciar(IdentidadeApp identidade)
{
    // The freedesktop service needs no registration: the name travels with every notification.
    if (!m_identidade)
        m_identidade = std::move(identidade);
    co_return;
}

QCoro::Task<> NotificadorFreedesktop::mostrar(int id, QString titulo, QString corpo)
{
    QDBusMessage pedido = QDBusMessage::createMethodCall(
        u"org.freedesktop.Notifications"_s, u"/org/freedesktop/Notifications"_s, u"org.freedesktop.Notifications"_s, u"Notify"_s);
    // The desktop entry lets the server find the app's icon and lets the user mute the app.
    QVariantMap dicas;
    if (!QGuiApplication::desktopFileName().isEmpty())
        dicas.insert(u"desktop-entry"_s, QGuiApplication::desktopFileName());
    pedido << (m_identidade ? m_identidade->nome : QString()) << m_idsServidor.value(id, 0) << QString() << titulo << corpo << QStringList() << dicas
           << qint32(-1);

    // The session bus is met here, on the first notification, rather than when the host starts: connecting to it is a
    // round trip to the bus daemon, about a millisecond before the first frame that the home screen does not need.
    const QDBusPendingReply<quint32> resposta = co_await QDBusPendingReply<quint32>(QDBusConnection::sessionBus().asyncCall(pedido));
    if (resposta.isError())
        throw ErroNotificacao(resposta.error().message());
    m_idsServidor.insert(id, resposta.value());
}
