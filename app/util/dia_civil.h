#pragma once

#include "util/instante.h"

#include <QString>
#include <QtGlobal>

/**
 * Where in Portugal the taxpayer lives, which sets the civil date of an instant: the mainland and Madeira keep
 * UTC in winter and UTC+1 in summer, the Azores one hour less. Both change on the European Union's instants
 * (01:00 UTC on the last Sundays of March and October).
 */
enum class FusoPortugues : quint8 { continente, acores };

/** The offset from UTC at `t`, in seconds. The European rule has held in Portugal since 1996. */
[[nodiscard]] qint64 desvioPortugues(Instante t, FusoPortugues fuso);

/** The civil date of `t` in Portugal as a day number (0 is 01/01/1970). */
[[nodiscard]] qint64 diaCivil(Instante t, FusoPortugues fuso);

/** The civil date and time of `t` in Portugal. */
[[nodiscard]] CamposData camposCivis(Instante t, FusoPortugues fuso);

/** "dd/mm/yyyy" of the civil date of `t` in Portugal. */
[[nodiscard]] QString textoDataCivil(Instante t, FusoPortugues fuso);

/** The first instant of the civil day `dia` (a day number) in Portugal. */
[[nodiscard]] Instante inicioDoDiaCivil(qint64 dia, FusoPortugues fuso);

/** Whole civil days from `antes` to `depois`: the count the 365-day exclusion rests on. */
[[nodiscard]] inline qint64 diasCivisEntre(Instante depois, Instante antes, FusoPortugues fuso)
{
    return diaCivil(depois, fuso) - diaCivil(antes, fuso);
}
