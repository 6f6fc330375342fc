#pragma once

#include "calendario/calendario.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** The date line of an event: "18 de março de 2026, 18:00 · daqui a 3 dias", in local time, counted from `agora`. */
[[nodiscard]] QString quando(Instante data, Instante agora);

/** One event as its card shows it. */
class LinhaEvento
{
    Q_GADGET
    QML_VALUE_TYPE(linhaEvento)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString titulo MEMBER titulo CONSTANT)
    Q_PROPERTY(QString quando MEMBER quando CONSTANT)
    Q_PROPERTY(QString detalhe MEMBER detalhe CONSTANT)
    Q_PROPERTY(QString icone MEMBER icone CONSTANT)
    Q_PROPERTY(bool meu MEMBER meu CONSTANT)
    Q_PROPERTY(QString fonte MEMBER fonte CONSTANT)

public:
    QString id;
    QString titulo;
    QString quando;
    QString detalhe;
    QString icone;
    /// The user's own: drawn in gold, with a delete button.
    bool meu = false;
    /// The official page the card offers to open; empty unless it is an https address.
    QString fonte;
    friend bool operator==(const LinhaEvento &, const LinhaEvento &) = default;
};

/** One kind of event, as its filter chip shows it. */
class FiltroCalendario
{
    Q_GADGET
    QML_VALUE_TYPE(filtroCalendario)
    Q_PROPERTY(QString chave MEMBER chave CONSTANT)
    Q_PROPERTY(QString rotulo MEMBER rotulo CONSTANT)
    Q_PROPERTY(QString icone MEMBER icone CONSTANT)

public:
    QString chave;
    QString rotulo;
    QString icone;
    friend bool operator==(const FiltroCalendario &, const FiltroCalendario &) = default;
};

/**
 * The calendar screen: the official events, the user's own and the next halving merged into one list of what is
 * coming, filtered by kind; and the user's own events added and deleted.
 */
class EstadoCalendario : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool carregando READ carregando NOTIFY carregandoAlterado)
    Q_PROPERTY(QList<LinhaEvento> eventos READ eventos NOTIFY listaAlterada)
    Q_PROPERTY(QList<FiltroCalendario> filtros READ filtros CONSTANT)
    Q_PROPERTY(QList<bool> marcados READ marcados NOTIFY listaAlterada)
    Q_PROPERTY(QString rodape READ rodape NOTIFY listaAlterada)
    Q_PROPERTY(QString mensagem READ mensagem NOTIFY mensagemAlterada)
    Q_PROPERTY(QString textoMomento READ textoMomento NOTIFY momentoAlterado)
    Q_PROPERTY(QString diaMomento READ diaMomento NOTIFY momentoAlterado)
    Q_PROPERTY(int horaMomento READ horaMomento NOTIFY momentoAlterado)
    Q_PROPERTY(int minutoMomento READ minutoMomento NOTIFY momentoAlterado)
    Q_PROPERTY(QString dataMinima READ dataMinima CONSTANT)
    Q_PROPERTY(QString dataMaxima READ dataMaxima CONSTANT)

public:
    /** Starts loading at once, as the screen opens. */
    explicit EstadoCalendario(QObject *parent = nullptr);

    [[nodiscard]] bool carregando() const { return m_carregando; }
    [[nodiscard]] QList<LinhaEvento> eventos() const { return m_linhas; }
    /** The kinds, in the order of their chips. */
    [[nodiscard]] static QList<FiltroCalendario> filtros();
    /** Whether each kind, in the chips' order, is listed. */
    [[nodiscard]] QList<bool> marcados() const;
    [[nodiscard]] QString rodape() const;
    /** The last thing that went wrong, for the snack bar; empty when nothing did. */
    [[nodiscard]] QString mensagem() const { return m_mensagem; }

    /** The new event's moment, on its button: "5/3/2026 09:00". */
    [[nodiscard]] QString textoMomento() const;
    /** Its day as "yyyy-MM-dd", for the date picker. */
    [[nodiscard]] QString diaMomento() const;
    [[nodiscard]] int horaMomento() const;
    [[nodiscard]] int minutoMomento() const;
    /** The date picker allows 1 January 2020 to 1 January 2035. */
    [[nodiscard]] static QString dataMinima();
    [[nodiscard]] static QString dataMaxima();

    /** Loads the official events, the user's own and the halving, one after the other; shows them together. */
    Q_INVOKABLE void carregar();
    Q_INVOKABLE void alternar(const QString &chave);
    /** A new event starts 24 hours from now. */
    Q_INVOKABLE void prepararNovo();
    /** The day picked for the new event; its time comes next. */
    Q_INVOKABLE void escolherDia(const QString &dia);
    Q_INVOKABLE void escolherHora(int hora, int minuto);
    /** The time picker closed without a time: the picked day at 09:00. */
    Q_INVOKABLE void horaDispensada();
    /** Stores the new event; a title of only white space stores nothing. */
    Q_INVOKABLE void guardarNovo(const QString &titulo, const QString &nota);
    Q_INVOKABLE void apagar(const QString &id);
    Q_INVOKABLE void esquecerMensagem();

Q_SIGNALS:
    void carregandoAlterado();
    void listaAlterada();
    void mensagemAlterada();
    void momentoAlterado();

private:
    void reconstruir();
    void definirMensagem(const QString &mensagem);
    void definirMomento(QDate dia, int hora, int minuto);
    void lerMeus();

    FonteCalendario m_fonte;
    bool m_carregando = false;
    QList<Evento> m_oficiais;
    QString m_origem;
    QList<Evento> m_meus;
    /** The days the portfolio's lots become exempt, as it last left them. */
    QList<Evento> m_portfolio;
    std::optional<Evento> m_halving;
    QStringList m_escolhidos;
    QList<LinhaEvento> m_linhas;
    QString m_mensagem;
    // The new event's moment, in local time.
    QDate m_dia;
    int m_hora = 0;
    int m_minuto = 0;
    QDate m_diaEscolhido;
    // The relative days and the six-hour window move with the clock.
    QTimer m_relogio;
};
