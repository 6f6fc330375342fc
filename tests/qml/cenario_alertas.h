#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/**
 * The world around the alerts screen: preferences in a temporary file, an exchange on loopback that prices BTC at
 * 61 000 € and SOL at 150 €, and a notification server on the session bus that keeps what it is sent (the test
 * command runs a private bus).
 */
class CenarioAlertas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Installs it all and starts from no stored alerts and no notifications; call it before the screen opens. */
    Q_INVOKABLE static void servir();

    /** The stored alerts' text; empty when none was ever stored. */
    [[nodiscard]] Q_INVOKABLE static QString guardados();
    Q_INVOKABLE static void guardar(const QString &texto);
    /** Each notification shown so far as "title: body". */
    [[nodiscard]] Q_INVOKABLE static QStringList notificacoes();
};
