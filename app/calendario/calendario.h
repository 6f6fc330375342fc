#pragma once

#include "util/instante.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <utility>

/** A calendar text (the official file, its saved copy or the user's own events) that cannot be read. */
class ErroCalendario : public std::runtime_error
{
public:
    explicit ErroCalendario(const QString &mensagem);
};

/** One dated event of the calendar. */
struct Evento {
    /// Unique within its source: "meu-{microseconds}" for the user's own, "halving-{altura}" for the halving.
    QString id;
    Instante data;
    /// "fed", "bce", "btc", "meu" or "portfolio".
    QString tipo;
    QString titulo;
    QString detalhe;
    /// The official source page; own events have none.
    std::optional<QString> fonte;

    /** Throws ErroCalendario unless "id", "data", "tipo" and "titulo" are texts and "data" is ISO-8601 (local when zoneless). */
    [[nodiscard]] static Evento fromJson(const nlohmann::ordered_json &json);
    /** "data" as the UTC instant with milliseconds and "Z"; "detalhe" always, "fonte" only when there is one. */
    [[nodiscard]] nlohmann::ordered_json toJson() const;

    friend bool operator==(const Evento &, const Evento &) = default;
};

/** Where the official events came from this time. */
namespace OrigemCalendario {
inline constexpr char16_t site[] = u"site Brisolt";
inline constexpr char16_t copia[] = u"última cópia guardada";
inline constexpr char16_t app[] = u"dados da app";
}

/** The next halving block, how far away it is, and when it should come at the current pace. */
struct EstimativaHalving {
    qint64 altura = 0;
    qint64 blocosEmFalta = 0;
    Instante estimativa;
    friend bool operator==(const EstimativaHalving &, const EstimativaHalving &) = default;
};

/** Halvings fall every 210 000 blocks; a height on one already has it behind. `segundosPorBloco` at the current pace. */
[[nodiscard]] EstimativaHalving proximoHalving(qint64 altura, Instante agora, double segundosPorBloco);

/**
 * The calendar's three sources: the official events (the maker's site, else the last copy that read well, else the
 * file the app ships), the user's own events in the preferences, and the next halving from a Bitcoin explorer.
 * Holds no state: every call reads its sources afresh.
 */
class FonteCalendario
{
public:
    /** Never fails for network reasons; the text says which copy was used (OrigemCalendario). */
    [[nodiscard]] QCoro::Task<std::pair<QList<Evento>, QString>> oficiais() const;
    /** The user's own events in stored order; throws ErroCalendario when the stored list cannot be read. */
    [[nodiscard]] QList<Evento> meus() const;
    /** Replaces the stored own events; throws ErroPreferencias when they cannot be written. */
    void guardarMeus(const QList<Evento> &eventos) const;
    /** Reads the stored list again and adds `evento` to it, so another window's changes are kept; gives the new list. */
    QList<Evento> adicionarMeu(const Evento &evento) const;
    /** Reads the stored list again and removes the event with this id from it; gives the new list. */
    QList<Evento> apagarMeu(const QString &id) const;
    /** The days the portfolio's open lots become exempt, as the portfolio last left them; throws ErroCalendario when unreadable. */
    [[nodiscard]] QList<Evento> doPortfolio() const;
    /** The estimated next halving as an event; nothing on any failure. */
    [[nodiscard]] QCoro::Task<std::optional<Evento>> halving() const;

    /** The events of an official events file, in file order; throws ErroCalendario when it is not one. */
    [[nodiscard]] static QList<Evento> _ler(const QString &texto);
};
