#pragma once

#include "modulos.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/** Fixtures the QML tests ask for: records and set-ups that only C++ can build. */
class Cenario : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** A module outside the catalogue, so that no screen is registered for it; fase 1, 2 or 3. */
    [[nodiscard]] Q_INVOKABLE static Modulo moduloSemEcra(int fase);
};
