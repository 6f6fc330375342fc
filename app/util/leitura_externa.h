#pragma once

#include "util/corpo_http.h"

#include <QString>
#include <QStringView>

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <utility>

// Answers of outside services are untrusted: their readers take only the shapes they expect and treat anything else
// as no answer at all, and every outside text that goes back into a request is percent-encoded first.
namespace Externo {

using Json = nlohmann::ordered_json;

/** Thrown by the helpers below at a value of an unexpected type; each answer's reader catches it and gives nothing. */
struct FormaInesperada {
};

/** Far above any answer these services send; a larger body is not worth holding in memory twice to parse. */
inline constexpr qsizetype maiorResposta = mebibytes(8);

/** The body as a JSON object; nothing when it is longer than maiorResposta, not JSON, or JSON but not an object. */
[[nodiscard]] std::optional<Json> objeto(const QString &corpo);

/** The value under a path of keys, or nullptr when a step is missing or not an object. */
[[nodiscard]] const Json *em(const Json &raiz, std::initializer_list<const char *> chaves);
[[nodiscard]] inline const Json *em(const Json *raiz, std::initializer_list<const char *> chaves)
{
    return raiz ? em(*raiz, chaves) : nullptr;
}

// Missing and null give nothing; a value of another type throws FormaInesperada.
[[nodiscard]] std::optional<QString> texto(const Json *valor);
/** A finite number. */
[[nodiscard]] std::optional<double> real(const Json *valor);
/** A whole number no larger than 2^53 either way, so that it reads the same in every consumer of the answer. */
[[nodiscard]] std::optional<qint64> inteiro(const Json *valor);
/** A text, or a number or truth value written out as JSON writes it. */
[[nodiscard]] std::optional<QString> comoTexto(const Json *valor);
/** An array; missing and null give nullptr. */
[[nodiscard]] const Json *lista(const Json *valor);

/**
 * Required values, for a reader that takes a document whole or not at all. Each reader says what it throws when the
 * document has another shape, in its own words: `falhar` gets the key (nullptr for a value not under one) and must
 * throw. The checks are the same for every reader.
 */
class Estrito
{
public:
    using Falha = void (*)(const char *chave);

    explicit constexpr Estrito(Falha falhar)
        : m_falhar(falhar)
    {
    }

    /** The value under `chave` of an object. */
    [[nodiscard]] const Json &campo(const Json &objeto, const char *chave) const;
    /** An array. */
    [[nodiscard]] const Json &lista(const Json &valor) const;
    /** A JSON text, every character kept. */
    [[nodiscard]] QString texto(const Json &valor) const;
    /** The JSON text under `chave` of an object. */
    [[nodiscard]] QString texto(const Json &objeto, const char *chave) const;

private:
    [[noreturn]] void falhar(const char *chave) const;

    Falha m_falhar;
};

/** One path segment or query value, with every character outside the unreserved set percent-encoded. */
[[nodiscard]] QString codificado(QStringView parte);

/**
 * Lets `ler` fill a copy of `dados` and keeps the copy only when the whole answer had the expected shape, so a
 * malformed answer leaves the record as it was. Whether it had.
 */
template<typename Dados, typename Ler>
bool aplicarSeValida(Dados &dados, Ler ler)
{
    Dados novo = dados;
    try {
        ler(novo);
    } catch (const FormaInesperada &) {
        return false;
    } catch (const Json::exception &) {
        return false;
    }
    dados = std::move(novo);
    return true;
}

} // namespace Externo
