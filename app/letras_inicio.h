#pragma once

#include <QFont>
#include <QList>

/**
 * The fonts the home screen's texts are drawn in (the banner, the tools' cards and the footer) and the application's
 * font, which every text item also asks about. Finding a font and setting it up (the font configuration's rules, the
 * face, its shaping tables) costs far more than laying a text out in it, so these are loaded before the home screen
 * is built.
 */
[[nodiscard]] QList<QFont> letrasDoInicio();

/** Loads the font into this thread's font cache, with its shaping tables, by shaping a sample in it. */
void carregarLetra(const QFont &fonte);
