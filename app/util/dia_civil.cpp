#include "util/dia_civil.h"

#include <chrono>
#include <optional>

namespace
{

constexpr qint64 usPorSegundo = 1'000'000;
constexpr qint64 segundosPorDia = 86'400;

qint64 divisaoInteira(qint64 a, qint64 b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

/** Days from 01/01/1970 to a proleptic Gregorian date. */
constexpr qint64 diaDaData(qint64 ano, unsigned mes, unsigned dia)
{
    ano -= mes <= 2;
    const qint64 era = (ano >= 0 ? ano : ano - 399) / 400;
    const auto anoDaEra = static_cast<unsigned>(ano - era * 400);
    const unsigned diaDoAno = (153 * (mes > 2 ? mes - 3 : mes + 9) + 2) / 5 + dia - 1;
    const unsigned diaDaEra = anoDaEra * 365 + anoDaEra / 4 - anoDaEra / 100 + diaDoAno;
    return era * 146097 + static_cast<qint64>(diaDaEra) - 719468;
}

/** The year of a day number. */
constexpr qint64 anoDoDia(qint64 z)
{
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const auto diaDaEra = static_cast<unsigned>(z - era * 146097);
    const unsigned anoDaEra = (diaDaEra - diaDaEra / 1460 + diaDaEra / 36524 - diaDaEra / 146096) / 365;
    const unsigned diaDoAno = diaDaEra - (365 * anoDaEra + anoDaEra / 4 - anoDaEra / 100);
    const unsigned mp = (5 * diaDoAno + 2) / 153;
    return static_cast<qint64>(anoDaEra) + era * 400 + (mp >= 10);
}

static_assert(diaDaData(1970, 1, 1) == 0 && diaDaData(2024, 2, 29) == 19782 && anoDoDia(19782) == 2024 && anoDoDia(-1) == 1969);

/** 01:00 UTC of the last Sunday of `mes` (March or October), in seconds since the epoch. */
qint64 mudancaDeHora(qint64 ano, unsigned mes)
{
    const qint64 ultimo = diaDaData(ano, mes, 31);
    // Day 0 was a Thursday: (dia + 4) mod 7 is 0 on Sundays.
    const qint64 diaDaSemana = ((ultimo + 4) % 7 + 7) % 7;
    return (ultimo - diaDaSemana) * segundosPorDia + 3600;
}

} // namespace

qint64 desvioPortugues(Instante t, FusoPortugues fuso)
{
    const qint64 segundos = divisaoInteira(t.microssegundos(), usPorSegundo);
    const qint64 ano = anoDoDia(divisaoInteira(segundos, segundosPorDia));
    const bool verao = segundos >= mudancaDeHora(ano, 3) && segundos < mudancaDeHora(ano, 10);
    return (verao ? 3600 : 0) - (fuso == FusoPortugues::acores ? 3600 : 0);
}

qint64 diaCivil(Instante t, FusoPortugues fuso)
{
    return divisaoInteira(t.microssegundos() + desvioPortugues(t, fuso) * usPorSegundo, segundosPorDia * usPorSegundo);
}

CamposData camposCivis(Instante t, FusoPortugues fuso)
{
    return (t + std::chrono::seconds(desvioPortugues(t, fuso))).camposUtc();
}

QString textoDataCivil(Instante t, FusoPortugues fuso)
{
    return (t + std::chrono::seconds(desvioPortugues(t, fuso))).textoDataUtc();
}

Instante inicioDoDiaCivil(qint64 dia, FusoPortugues fuso)
{
    const Instante meiaNoiteUtc = Instante::deMicrossegundos(dia * segundosPorDia * usPorSegundo);
    // Midnight at the winter offset or at the summer one, whichever falls on the day and comes first. On the
    // Azores' spring change midnight itself is skipped (00:00 becomes 01:00), and only the winter one falls on it.
    const qint64 inverno = fuso == FusoPortugues::acores ? -3600 : 0;
    std::optional<Instante> inicio;
    for (const qint64 desvio : { inverno + 3600, inverno }) {
        const Instante t = meiaNoiteUtc - std::chrono::seconds(desvio);
        if (diaCivil(t, fuso) == dia && (!inicio || t < *inicio))
            inicio = t;
    }
    return inicio.value_or(meiaNoiteUtc - std::chrono::seconds(inverno));
}
