#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** The number functions for screens: the same texts as the C++ ones, so QML never formats on its own. */
class Num : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] QString fmt(double x, int dec = 2) const;
    Q_INVOKABLE [[nodiscard]] QString eur(double x) const;
    Q_INVOKABLE [[nodiscard]] QString pct(double x, int dec = 2) const;
    Q_INVOKABLE [[nodiscard]] int casas(double x) const;
    /** The number, or undefined when the text is empty or not a number. */
    Q_INVOKABLE [[nodiscard]] QVariant lerNum(const QString &s) const;
    Q_INVOKABLE [[nodiscard]] QString textoFixo(double x, int n) const;
    Q_INVOKABLE [[nodiscard]] QString textoSignificativo(double x, int p) const;
    Q_INVOKABLE [[nodiscard]] QString textoCurto(double x) const;
};
