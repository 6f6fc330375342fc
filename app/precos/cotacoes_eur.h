#pragma once

#include "precos/cambios_bce.h"
#include "precos/precos_eur.h"
#include "util/instante.h"

#include <QString>

#include <QCoroTask>

#include <optional>

/** What one unit of a currency or asset was worth in euros, and where that figure comes from, as the user reads it. */
struct CotacaoEur {
    double eur = 0;
    QString fonte;
};

/** Euro values at a past moment: money through the central bank's reference rates, assets through the hourly candles. */
class CotacoesEur
{
public:
    CotacoesEur(PrecosEur precos, CambiosBce cambios);
    /** Uses the process's network manager, and keeps the rates in its app-support folder. */
    [[nodiscard]] static CotacoesEur doSistema();

    /** None when neither source knows the code at that moment. Throws ErroRede, ErroPrecos. */
    [[nodiscard]] QCoro::Task<std::optional<CotacaoEur>> emData(QString codigo, Instante momento) const;

private:
    PrecosEur m_precos;
    CambiosBce m_cambios;
};
