#pragma once

#include <QRect>

/** The window's rectangle in physical pixels on a monitor of `dpi` dots per inch (96 is 100 %). */
[[nodiscard]] QRect escalarParaDpi(QRect logico, int dpi);
