#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/**
 * What the date picker shows and allows: the selected day, the month on display and the years to jump to, always
 * within the first and last selectable days. Dates cross into QML as "yyyy-MM-dd" texts, which no time zone shifts.
 */
class EstadoSeletorData : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString selecionada READ selecionadaIso NOTIFY mudou)
    Q_PROPERTY(QString textoSelecionada READ textoSelecionada NOTIFY mudou)
    Q_PROPERTY(int anoVisivel READ anoVisivel NOTIFY mudou)
    Q_PROPERTY(int mesVisivel READ mesVisivel NOTIFY mudou)
    Q_PROPERTY(QString tituloMes READ tituloMes NOTIFY mudou)
    Q_PROPERTY(bool podeRecuar READ podeRecuar NOTIFY mudou)
    Q_PROPERTY(bool podeAvancar READ podeAvancar NOTIFY mudou)
    Q_PROPERTY(QList<int> anos READ anos NOTIFY mudou)
    /** Grows on every change, for QML bindings that call the invokables below. */
    Q_PROPERTY(int versao READ versao NOTIFY mudou)
    Q_PROPERTY(int indiceAnoVisivel READ indiceAnoVisivel NOTIFY mudou)

public:
    using QObject::QObject;

    /** Starts at `inicial`, moved into [primeiro, ultimo]; an unreadable limit leaves that side open. */
    Q_INVOKABLE void preparar(const QString &inicial, const QString &primeiro, const QString &ultimo);
    Q_INVOKABLE void recuarMes();
    Q_INVOKABLE void avancarMes();
    /** Shows the chosen year, in the displayed month when that month is selectable, else the nearest one that is. */
    Q_INVOKABLE void mostrarAno(int ano);
    /** Selects the day when it is selectable; months count from 1. */
    Q_INVOKABLE void escolher(int ano, int mes, int dia);
    [[nodiscard]] Q_INVOKABLE bool selecionavel(int ano, int mes, int dia) const;
    [[nodiscard]] Q_INVOKABLE bool eSelecionada(int ano, int mes, int dia) const;

    [[nodiscard]] QDate selecionadaData() const { return m_selecionada; }
    [[nodiscard]] QString selecionadaIso() const;
    [[nodiscard]] QString textoSelecionada() const;
    [[nodiscard]] int anoVisivel() const { return m_visivel.year(); }
    [[nodiscard]] int mesVisivel() const { return m_visivel.month(); }
    [[nodiscard]] QString tituloMes() const;
    [[nodiscard]] bool podeRecuar() const;
    [[nodiscard]] bool podeAvancar() const;
    [[nodiscard]] QList<int> anos() const;
    /** Where the displayed year is in `anos`. */
    [[nodiscard]] int indiceAnoVisivel() const;
    [[nodiscard]] int versao() const { return m_versao; }

Q_SIGNALS:
    void mudou();

private:
    [[nodiscard]] int primeiroAno() const;
    [[nodiscard]] bool dentro(QDate d) const;
    [[nodiscard]] QDate limitar(QDate d) const;
    void mostrarMes(QDate primeiroDoMes);
    void anunciar();

    int m_versao = 0;
    QDate m_primeiro;
    QDate m_ultimo;
    QDate m_selecionada = QDate::currentDate();
    QDate m_visivel = QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1);
};
