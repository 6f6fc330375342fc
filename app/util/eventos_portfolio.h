#pragma once

/**
 * The preferences key where the portfolio leaves the days its open lots become exempt, as a JSON list of calendar
 * events ("id", "data", "tipo" "portfolio", "titulo", "detalhe"), and the calendar reads them: two tools that share
 * only the store.
 */
inline constexpr char16_t chaveEventosPortfolio[] = u"calendario_portfolio";
