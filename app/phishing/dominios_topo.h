#pragma once

#include <QString>
#include <QStringView>

// The public suffixes of the DNS root as the Public Suffix List's ICANN section gives them, read from the shipped list.
// Names are compared in their ASCII ("xn--") form for other alphabets, in any case.

/** Whether the label is a top-level domain of the DNS root. */
[[nodiscard]] bool eDominioDeTopo(QStringView rotulo);

/**
 * The part of the host a registry sells, in lower case, as browsers take it: its longest public suffix ("com.pt",
 * "com.co", any name under "*.ck" but "!www.ck") and the label before it; a name no rule knows ends in a suffix of one
 * label. The whole host when it is a public suffix.
 */
[[nodiscard]] QString dominioRegistavel(const QString &host);
