#pragma once

#include "portfolio/fifo/fifo.h"

#include <QString>

/**
 * The days still to come on which open lots become exempt, one event per day, asset and (with FIFO per provider)
 * provider, quantities added up: "0,5 BTC ficam isentos de IRS". A lot without a recorded purchase never is. The
 * calendar's JSON list, as the preferences keep it.
 */
[[nodiscard]] QString eventosIsencao(const ResultadoFifo &resultado, Instante agora);
