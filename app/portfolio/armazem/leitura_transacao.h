#pragma once

#include "portfolio/armazem/modelo.h"

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

/** The keys of a stored transaction, in the order a reader checks them. */
enum class CampoTx { id, data, tipo, ativo, quantidade, valorEur, comissaoEur, ativoRecebido, quantidadeRecebida, origem, origemDestino, pais, idExterno, nota };

inline constexpr std::size_t camposTx = 14;

/** The stored name of a key, NUL-terminated. */
[[nodiscard]] const char *nomeCampoTx(CampoTx campo);

/** The key whose stored name is `nome` (exactly); nothing for any other key, which readers pass over. */
[[nodiscard]] std::optional<CampoTx> campoTxDe(std::string_view nome);

/** One value of a transaction's JSON object as far as reading it goes: its kind and, for a text or a number, the value. */
struct ValorLido {
    /**
     * `numeroPorLer`: a number's text, in `texto`, not yet checked and read (lerNumerosAdiados); `numeroEnorme`: a
     * JSON number too large for a double.
     */
    enum class Tipo { ausente, nulo, texto, numero, numeroPorLer, numeroEnorme, outro };
    Tipo tipo = Tipo::ausente;
    /** UTF-8. */
    std::string texto;
    double numero = 0;
};

using ValoresTx = std::array<ValorLido, camposTx>;

/**
 * Short texts that repeat from one transaction to the next (asset, source, country), each kept once: a file of a
 * million transactions then holds a handful of them instead of millions of copies.
 */
class TextosPartilhados
{
public:
    [[nodiscard]] QString texto(std::string_view utf8);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view> {}(s); }
    };
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> m_textos;
    std::array<const std::pair<const std::string, QString> *, 8> m_recentes {};
    std::size_t m_proximoRecente = 0;
};

/**
 * The transaction the values describe; throws ErroDados with the message of the first key, in key order, whose
 * value has the wrong kind, of an unknown "tipo" or of an unreadable "data". The message names the transaction by
 * its `posicao` in the list (from 1; 0 when not known) and its id, and names the key. Texts go through `partilhados`
 * when given.
 */
[[nodiscard]] Transacao transacaoDe(const ValoresTx &valores, qsizetype posicao, TextosPartilhados *partilhados);

/** How a message names the transaction at `posicao` (from 1; 0 when not known): "Transação 3". */
[[nodiscard]] QString nomeDaTransacao(qsizetype posicao);
