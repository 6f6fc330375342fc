#pragma once

#include "util/http.h"
#include "util/instante.h"

#include <QMap>
#include <QString>

#include <QCoroTask>

#include <memory>
#include <optional>

/** A reference rate as used: units of the currency per euro, and the day the central bank published it. */
struct CambioBce {
    double porEuro = 0;
    Instante dia;
};

/**
 * The European Central Bank's daily euro reference rates, one currency's whole history fetched once and kept in a
 * file of the app-support folder, fetched again only for a day later than the last one it holds. Copies share one
 * cache, so one lent to another part stays valid after this one is gone.
 */
class CambiosBce
{
public:
    /** `pasta` holds the cached histories, one file per currency. */
    CambiosBce(ClienteHttp http, QString pasta);

    /** The last rate published on or before the day of `momento`; none for a currency the bank does not publish. Throws ErroRede, ErroPrecos. */
    [[nodiscard]] QCoro::Task<std::optional<CambioBce>> emData(QString moeda, Instante momento) const;

private:
    struct Estado;
    [[nodiscard]] static QCoro::Task<std::optional<CambioBce>> procurar(std::shared_ptr<Estado> estado, QString moeda, Instante momento);
    std::shared_ptr<Estado> m_estado;
};

/** The days and rates of the bank's CSV answer (format=csvdata), the empty and "NaN" ones left out; blank gives none. */
[[nodiscard]] QMap<qint64, double> interpretarCambios(QStringView csv);
