#include "geometria.h"

namespace
{
// Integer arithmetic keeps the truncation exact: a double scale of 1.0416… could land just under a whole pixel.
int escalar(int valor, int dpi)
{
    return static_cast<int>(static_cast<qint64>(valor) * dpi / 96);
}
} // namespace

QRect escalarParaDpi(QRect logico, int dpi)
{
    return { escalar(logico.x(), dpi), escalar(logico.y(), dpi), escalar(logico.width(), dpi), escalar(logico.height(), dpi) };
}
