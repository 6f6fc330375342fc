#pragma once

#include "util/leitura_externa.h"
#include "rugcheck/rugcheck.h"

#include <QString>

// The answers of the Solana token's four sources, each written into the record only when its whole shape is the one
// expected; anything else leaves the record untouched. Each answer's reader says whether it had that shape.

/** The node's "getAccountInfo" result (its "result" member, which may be null). */
void aplicarConta(const Externo::Json &resultado, DadosToken &dados);
/** DexScreener's pairs of a token. */
bool aplicarPares(const QString &corpo, const QString &mint, DadosToken &dados);
/** RugCheck's summary report. */
bool aplicarResumo(const QString &corpo, DadosToken &dados);
/** RugCheck's full report. */
bool aplicarRelatorio(const QString &corpo, DadosToken &dados);
