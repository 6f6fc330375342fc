#pragma once

#include "portfolio/csv/exportacao.h"
#include "util/instante.h"

#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>
#include <utility>

/** The euro value of one unit of a currency or asset at a moment, and the source as the user reads it; none when unknown. */
using CotacaoEmData = std::function<QCoro::Task<std::optional<std::pair<double, QString>>>(QString codigo, Instante momento)>;

/**
 * The export's operations with their amounts in euros and the rate used in their note. One whose amount cannot be
 * valued, or that the portfolio would not accept, moves to the refused lines with its reason.
 */
[[nodiscard]] QCoro::Task<ExportacaoLida> converterEmEuros(ExportacaoLida lida, CotacaoEmData cotacao);
