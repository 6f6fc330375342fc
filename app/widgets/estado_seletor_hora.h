#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/**
 * The 24-hour time picker's state: hour and minute, which of them the dial sets, and where on the dial each value
 * sits (hours 0–11 on the outer ring, 12–23 on the inner one, both starting at the top).
 */
class EstadoSeletorHora : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int hora READ hora NOTIFY mudou)
    Q_PROPERTY(int minuto READ minuto NOTIFY mudou)
    Q_PROPERTY(QString textoHora READ textoHora NOTIFY mudou)
    Q_PROPERTY(QString textoMinuto READ textoMinuto NOTIFY mudou)
    Q_PROPERTY(bool aEscolherMinutos READ aEscolherMinutos WRITE setAEscolherMinutos NOTIFY mudou)
    Q_PROPERTY(double anguloPonteiro READ anguloPonteiro NOTIFY mudou)
    Q_PROPERTY(bool ponteiroInterior READ ponteiroInterior NOTIFY mudou)

public:
    using QObject::QObject;

    /** Starts at the hour and minute given (kept within 0–23 and 0–59), with the dial on the hours. */
    Q_INVOKABLE void preparar(int hora, int minuto);
    /** The value under a point of the dial: its angle clockwise from the top, in degrees, and its ring. */
    Q_INVOKABLE void escolherNoMostrador(double graus, bool interior);
    /** Steps the value the dial sets by `n` (arrow keys, the wheel), going round past 23 or 59. */
    Q_INVOKABLE void passo(int n);
    /** Angle clockwise from the top of an hour's (0–23) or a minute's (0–59) mark on the dial. */
    [[nodiscard]] Q_INVOKABLE static double anguloDe(int valor, bool minutos);
    [[nodiscard]] Q_INVOKABLE static bool noAnelInterior(int hora) { return hora >= 12; }

    [[nodiscard]] int hora() const { return m_hora; }
    [[nodiscard]] int minuto() const { return m_minuto; }
    [[nodiscard]] QString textoHora() const;
    [[nodiscard]] QString textoMinuto() const;
    [[nodiscard]] bool aEscolherMinutos() const { return m_minutos; }
    void setAEscolherMinutos(bool minutos);
    [[nodiscard]] double anguloPonteiro() const;
    [[nodiscard]] bool ponteiroInterior() const { return !m_minutos && noAnelInterior(m_hora); }

Q_SIGNALS:
    void mudou();

private:
    int m_hora = 12;
    int m_minuto = 0;
    bool m_minutos = false;
};
