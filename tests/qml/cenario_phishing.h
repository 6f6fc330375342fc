#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/**
 * Local stand-ins for the fake-site screen: the maker's site serves the tests' small official list, and the RDAP
 * registry knows an old shop and a scam registered three days ago.
 */
class CenarioPhishing : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Points the site and the registry at the stand-ins; call it before the screen opens. */
    Q_INVOKABLE static void servir();
    /** The site serves a list that cannot be read, so only the saved copy or the app's own list is left. */
    Q_INVOKABLE static void estragarLista();
};
