#pragma once

#include "portfolio/csv/exportacao.h"
#include "precos/cotacoes_eur.h"

#include <QCoroTask>

/**
 * The export's operations with their amounts in euros and the rate used in their note. Throws ErroRede, ErroPrecos. One whose amount cannot be
 * valued, or that the portfolio would not accept, moves to the refused lines with its reason.
 */
[[nodiscard]] QCoro::Task<ExportacaoLida> converterEmEuros(ExportacaoLida lida, CotacoesEur cotacoes);
