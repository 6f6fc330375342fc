#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/** Preferences of their own for the academy's quiz scores, and a look at what the screens stored there. */
class CenarioAcademy : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Installs empty preferences; call it before the screen opens. */
    Q_INVOKABLE static void preparar();
    /** The stored best score of lesson n, −1 when there is none. */
    [[nodiscard]] Q_INVOKABLE static int melhor(int n);
};
