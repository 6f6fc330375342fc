#pragma once

#include <QByteArray>

/**
 * The Ed25519 public key of a 32-byte private seed (RFC 8032, 5.1.5): the half a Solana keypair, seed and public key
 * written as one, ends with. Empty for a seed of another length.
 */
[[nodiscard]] QByteArray chavePublicaEd25519(const QByteArray &semente);
