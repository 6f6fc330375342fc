#pragma once

#include <QStringView>

/**
 * `texto` without the white space at its ends, exactly as QStringView::trimmed() gives it. A text with a plain
 * ASCII character at each end, the usual cell or number of a large file, is answered without calling into Qt.
 */
[[nodiscard]] inline QStringView aparar(QStringView texto)
{
    const auto visivel = [](QChar c) { return c.unicode() > u' ' && c.unicode() < 0x7F; };
    if (texto.isEmpty() || (visivel(texto.front()) && visivel(texto.back())))
        return texto;
    return texto.trimmed();
}
