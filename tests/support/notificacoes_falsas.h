#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace Teste
{

/** What one Notify call carried. */
struct Notificacao {
    QString app;
    quint32 substitui = 0;
    QString icone;
    QString titulo;
    QString corpo;
    QStringList acoes;
    QVariantMap dicas;
    qint32 expira = 0;
};

/**
 * A notification server on its own connection to the session bus, owning org.freedesktop.Notifications for as long as
 * it lives: it hands out ids 41, 42… and keeps every call. Needs the private session bus of scripts/testar.sh.
 */
class NotificacoesFalsas : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    NotificacoesFalsas();
    ~NotificacoesFalsas() override;

    /// Every notification taken, in order.
    QList<Notificacao> recebidas;
    /// Answers every call with an error, as a server where the user turned notifications off.
    bool recusar = false;

    /// Gives the name up, as when no notification server runs at all.
    [[nodiscard]] bool largarServico();

public Q_SLOTS:
    quint32 Notify(const QString &app, quint32 substitui, const QString &icone, const QString &titulo, const QString &corpo, const QStringList &acoes,
        const QVariantMap &dicas, qint32 expira);

private:
    QDBusConnection m_ligacao;
    quint32 m_proximo = 41;
};

} // namespace Teste
