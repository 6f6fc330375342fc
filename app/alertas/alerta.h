#pragma once

#include "util/instante.h"

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

/** What an alert watches, in the order the new-alert dialog offers them; stored by member name. */
enum class TipoAlerta {
    acima, ///< the price rises to or above the value, in euros
    abaixo, ///< the price falls to or below the value, in euros
    subida, ///< the 24-hour change is at least +value %
    queda, ///< the 24-hour change is at most −value %
};

/** The stored alerts cannot be read or written; what() is the user's text in UTF-8. */
class ErroAlertas : public std::runtime_error
{
public:
    explicit ErroAlertas(const QString &mensagem);
    [[nodiscard]] QString mensagem() const;
};

/** The member name of a kind, which is also its stored form. */
[[nodiscard]] QString nomeDe(TipoAlerta tipo);

/** The kind whose member name is exactly `nome`; throws ErroAlertas for any other text. */
[[nodiscard]] TipoAlerta tipoAlertaDe(QStringView nome);

/** Whether the kind compares the 24-hour change rather than the price. */
[[nodiscard]] bool eVariacao(TipoAlerta tipo);

/**
 * A number as alert texts write it: from 100 up without decimals, from 1 with two, below 1 (negatives included)
 * with four significant digits; a decimal comma and no thousands separator.
 */
[[nodiscard]] QString numeroAlerta(double x);

/** One price alert. A change is a new value with the same id. */
struct Alerta {
    /// The creation time in microseconds since the epoch, as decimal digits.
    QString id;
    /// Upper-case asset code.
    QString ativo;
    TipoAlerta tipo = TipoAlerta::acima;
    /// Euros for acima/abaixo, percent for subida/queda.
    double valor = 0;
    bool ligado = true;
    /// The last firing; stored as local time.
    std::optional<Instante> disparou;

    /// "BTC acima de 60000 €", "SOL cai 5,00 % em 24 h".
    [[nodiscard]] QString descricao() const;

    [[nodiscard]] nlohmann::ordered_json toJson() const;
    /** A missing "ligado" is true and a missing "disparou" none; throws ErroAlertas for anything it cannot read. */
    [[nodiscard]] static Alerta fromJson(const nlohmann::ordered_json &objeto);

    bool operator==(const Alerta &) const = default;
};
