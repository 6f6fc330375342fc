#pragma once

#include "util/instante.h"

#include <QStringView>

#include <optional>

/** A date or date-time of the CSV: ISO-8601 (no zone counts as UTC) or day first ("15/01/2024 10:30"). */
[[nodiscard]] std::optional<Instante> lerData(QStringView texto);
