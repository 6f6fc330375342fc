#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/**
 * A local stand-in for the exchange's market data, for the screens that show prices: BTC and ETH trade against
 * the euro, and BTC closed at 100, 50 and 200 € on the day before yesterday, yesterday and today (UTC).
 */
class CenarioPrecos : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Points the market-data host at the stand-in; call it before the screen opens. */
    Q_INVOKABLE static void servir();
};
