#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <optional>

// Numbers as the user sees and types them: pt-PT decimal comma, no-break-space thousands separator.

/** `x` with exactly `dec` decimals, grouped in threes ("1 234 567,89"); "-" also for negative zero. */
[[nodiscard]] QString fmt(double x, int dec = 2);
/** An amount in euros: `fmt(x)` followed by " €". */
[[nodiscard]] QString eur(double x);
/** A fraction as a percentage: 0.05 gives "5,00 %". */
[[nodiscard]] QString pct(double x, int dec = 2);
/** How many decimals a quantity or a price of magnitude `x` deserves. */
[[nodiscard]] int casas(double x);
/** A quantity with the decimals its magnitude deserves: 2.5 gives "2,5000". */
[[nodiscard]] QString quantidade(double x);
/** A unit price in euros, with the decimals its magnitude deserves: 0.0000012 gives "0,00000120 €". */
[[nodiscard]] QString precoUnitario(double x);
/** A count with its noun, singular only for exactly one: "1 compra", "0 compras", "1 234 compras". */
[[nodiscard]] QString contagem(qint64 n, QStringView singular, QStringView plural);
/**
 * Whether every one of `valores` can be shown as a figure: finite, and below 2^53 in size, where a double still holds
 * every whole number, so that the digits `fmt` writes are the number's own. A result that fails is refused like an
 * input left empty.
 */
[[nodiscard]] bool mostraveis(std::initializer_list<double> valores);
/** A number typed by the user or found in a file, tolerant of "1.234,56", "1,5" and "1 000"; nothing when it isn't one. */
[[nodiscard]] std::optional<double> lerNum(QStringView s);

// Plain decimal texts (point as the decimal mark, no grouping) for keys, files and editing fields.

/** `x` with `n` decimals (0..20), rounded from the exact value of the double, ties away from zero. */
[[nodiscard]] QString textoFixo(double x, int n);
/** `x` with `p` significant digits (1..21), in exponent form when the exponent is below -6 or at least `p`. */
[[nodiscard]] QString textoSignificativo(double x, int p);
/** The shortest text that reads back as the same double: "2.0", "0.05", exponent form below 1e-6 and from 1e21 ("1e-7", "1e+21"). */
[[nodiscard]] QString textoCurto(double x);
