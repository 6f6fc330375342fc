#pragma once

#include "util/leitura_externa.h"
#include "util/instante.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

/** A token's pairs on one chain, as DexScreener lists them. */
struct ParesNaRede {
    QList<const Externo::Json *> pares; ///< in the answer's order; they point into the answer
    double liquidez = 0; ///< USD; a pair without a figure counts 0
    std::optional<Instante> primeiro; ///< creation of the oldest pair that says when it was created
};

/** The pairs of a "pairs" answer whose "chainId" is `rede`; nothing when there are none. Throws Externo::FormaInesperada. */
[[nodiscard]] std::optional<ParesNaRede> paresNaRede(const Externo::Json &resposta, QStringView rede);

/** Whether the answer is a list of pairs, even one with none ("pairs": null for an address DexScreener has not indexed). */
[[nodiscard]] bool temPares(const Externo::Json &resposta);

/** The address of a pair's base token, as text; throws Externo::FormaInesperada. */
[[nodiscard]] std::optional<QString> enderecoBase(const Externo::Json &par);

/** A token name without the trailing spaces some answers carry ("JOJO "), nothing when blank; throws Externo::FormaInesperada. */
[[nodiscard]] std::optional<QString> nomeLimpo(const Externo::Json *valor);

/** DexScreener's pairs of a token, any chain. */
[[nodiscard]] QUrl urlParesDoToken(const QString &endereco);
/** DexScreener's answer for one pair on one chain. */
[[nodiscard]] QUrl urlPar(const QString &rede, const QString &par);
