#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/**
 * Local stand-ins for the exchange's prices and the fourteen networks' fee services, for the fees screen: the
 * answers of the fixtures in taxas/, or no network at all.
 */
class CenarioTaxas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Every service answers, each network after `atrasoMs`; call it before the screen opens. */
    Q_INVOKABLE static void servir(int atrasoMs = 0);
    /** The prices fail as they do with no connection, so no network is read either. */
    Q_INVOKABLE static void semRede();
};
