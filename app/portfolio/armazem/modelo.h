#pragma once

#include "util/instante.h"

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

class EscritorJson;

/** The longest note a stored transaction may carry, in UTF-16 units. */
inline constexpr qsizetype maximoNota = 2000;

/** The first year a transaction may be dated, bitcoin's; the last is the current UTC year. */
inline constexpr int primeiroAnoTransacoes = 2009;

/**
 * Kind of a portfolio transaction; the order is the one screens and the FIFO engine rely on. A `transferencia`
 * moves units between two of the user's own providers and is never a disposal.
 */
enum class TipoTx : quint8 { compra, venda, troca, recompensa, transferencia };

/** A stored or imported document that cannot be read; what() is the user's text in UTF-8. */
class ErroDados : public std::runtime_error
{
public:
    explicit ErroDados(const QString &mensagem);
    [[nodiscard]] QString mensagem() const;
};

/** The member name of a kind, which is also its stored form. */
[[nodiscard]] QString nomeDe(TipoTx tipo);

/** The kind whose member name is exactly `nome`; throws ErroDados for any other text. */
[[nodiscard]] TipoTx tipoDe(QStringView nome);

/** One transaction of the portfolio; editing builds a new record with the same id. */
struct Transacao {
    QString id;
    Instante data;
    TipoTx tipo = TipoTx::compra;
    QString ativo;
    double quantidade = 0;
    double valorEur = 0;
    double comissaoEur = 0;
    std::optional<QString> ativoRecebido;
    /** `troca`: the units of `ativoRecebido` received; `transferencia`: the units that arrive (absent: all of them). */
    std::optional<double> quantidadeRecebida;
    QString origem = QStringLiteral("Manual");
    /** `transferencia` only: the provider the units arrive at. */
    std::optional<QString> origemDestino;
    QString pais;
    std::optional<QString> idExterno;
    /** Plain text kept with the record, such as the rate an import converted it at; empty when there is none. */
    QString nota;

    /** The first rule the record breaks, as the message shown to the user; nothing when it is valid. */
    [[nodiscard]] std::optional<QString> validar() const;

    /** True when every quantity and amount is a finite number, the only kind a JSON document can hold. */
    [[nodiscard]] bool numerosFinitos() const;

    [[nodiscard]] nlohmann::ordered_json toJson() const;
    /** The same stored form as toJson, written straight as text. */
    void escreverJson(EscritorJson &json) const;
    /** Throws ErroDados when a key has the wrong type, "tipo" is unknown or "data" cannot be read. */
    [[nodiscard]] static Transacao fromJson(const nlohmann::ordered_json &objeto);

    /** The units that arrive at `origemDestino`; those the network fee took stay behind with nobody. */
    [[nodiscard]] double quantidadeQueChega() const { return quantidadeRecebida.value_or(quantidade); }

    bool operator==(const Transacao &) const = default;
};

/** The key that keeps an import, a sync or a repeated entry from adding the same operation twice. */
[[nodiscard]] QString chaveDuplicado(const Transacao &t);
