#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Private keys as people keep them: in one piece, in groups, as a list of bytes, or split over lines. Each finder
// gives the key as it found it, its pieces joined, or nothing. Pieces of a Solana or WIF key count only when, joined,
// they are a valid one (a keypair's own public key, the checksum), so a list of public addresses is not taken for one.

/** 64 hexadecimal digits: in one piece (after an optional "0x"), or in groups that add up to 64 (4 lines of 16, byte pairs). */
[[nodiscard]] std::optional<QString> chaveHex(QStringView texto);

/** A Solana keypair: 80 to 90 Base58 characters, its 64 bytes written as a list of numbers, or split over lines. */
[[nodiscard]] std::optional<QString> chaveSolana(QStringView texto);

/** A Bitcoin key in wallet import format: "5", "K" or "L" and 50 or 51 more Base58 characters. */
[[nodiscard]] std::optional<QString> chaveWif(QStringView texto);

/** An extended private key: "xprv", "yprv" or "zprv" and at least 50 more Base58 characters. */
[[nodiscard]] std::optional<QString> chaveEstendida(QStringView texto);
