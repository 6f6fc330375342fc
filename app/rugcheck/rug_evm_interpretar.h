#pragma once

#include "rugcheck/rug_evm.h"

#include <QString>

// The answers of the EVM token's three sources, each written into the record only when its whole shape is the one
// expected; each says whether it had that shape. `endereco` is the token's address in lower case.

/** GoPlus's token-security answer; one that reports a failure ("code" 4029 when asked too often) has not. */
bool aplicarGoPlus(const QString &corpo, const QString &endereco, DadosEvm &dados);
/** The honeypot simulation's answer. */
bool aplicarSimulacao(const QString &corpo, DadosEvm &dados);
/** DexScreener's pairs of the token, of which those on the chain `dex` count. */
bool aplicarParesEvm(const QString &corpo, const QString &endereco, QStringView dex, DadosEvm &dados);
