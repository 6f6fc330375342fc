#pragma once

#include <QByteArray>
#include <QStringView>

#include <optional>

/** The bytes a Base58 text (Bitcoin's alphabet: no 0, O, I or l) stands for; nothing for a character outside it. */
[[nodiscard]] std::optional<QByteArray> deBase58(QStringView texto);

/**
 * The bytes of a Base58Check text, the form of Bitcoin's keys and addresses, without its checksum: nothing when the
 * text is not Base58 or its last four bytes are not the start of the double SHA-256 of the others.
 */
[[nodiscard]] std::optional<QByteArray> deBase58Verificado(QStringView texto);
