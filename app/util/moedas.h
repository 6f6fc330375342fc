#pragma once

#include <QStringView>

/** A fiat currency the central bank's reference rates know, or the euro: such an asset is money, not a holding. */
[[nodiscard]] bool eMoedaFiduciaria(QStringView codigo);
