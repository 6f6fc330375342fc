#pragma once

#include "verificacao/verificacao.h"
#include "util/instante.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/** What the public sources say about one Solana token; filled by FonteRug, then only read. */
struct DadosToken {
    std::optional<QString> nome;
    std::optional<QString> simbolo;
    /// False: the node knows no such account, or it is not a mint. Absent: the node could not be read.
    std::optional<bool> eMint;
    std::optional<QString> mintAuthority;
    std::optional<QString> freezeAuthority;
    bool delegadoPermanente = false;
    bool transferHook = false;
    std::optional<double> taxaTransferencia; ///< percent
    std::optional<double> liquidezDex; ///< USD, over every Solana pair
    std::optional<Instante> primeiroPar;
    std::optional<double> top10Pct;
    std::optional<double> lpBloqueadoPct;
    QStringList avisos;
    bool rugged = false;
    std::optional<qint64> detentores;
    qint64 insiders = 0;
    std::optional<double> liquidezTotal; ///< USD, by RugCheck's count
    bool naCurva = false; ///< still only on the launchpad's bonding curve
    qint64 pares = 0;
    /// Some source answered, whatever it said: without any answer the checks only show that none could be reached.
    bool respondeu = false;
    // Sources that gave no answer of the shape expected (none reached, a failure status, something else): the checks
    // they decide read as unread. The node's is `eMint` absent.
    bool paresPorLer = false;
    bool resumoPorLer = false;
    bool relatorioPorLer = false;
};

/** The checks of a Solana token in their fixed order; `agora` is the one clock reading the ages are measured against. */
[[nodiscard]] QList<Verificacao> avaliar(const DadosToken &dados, Instante agora);

/** Whole days from `desde` to `agora`, cut towards zero. */
[[nodiscard]] qint64 diasDesde(Instante desde, Instante agora);
/** The age check of a token by its oldest pair, the same for every chain. */
[[nodiscard]] Verificacao verificacaoIdade(Instante primeiroPar, Instante agora);
/** The larger of the values present; nothing when neither is. */
[[nodiscard]] std::optional<double> maiorPresente(std::optional<double> a, std::optional<double> b);

/** The trimmed text is exactly one Solana address (32 to 44 Base58 characters). */
[[nodiscard]] bool enderecoValido(QStringView texto);
/** A Solana address in pasted text: the whole text, or the first run of the alphabet that no letter or digit touches. */
[[nodiscard]] std::optional<QString> extrairEndereco(QStringView texto);

namespace Rug {
/** A dollar amount in short form, with a decimal point: "$1.25 M", "$12.3 mil", "$850". */
[[nodiscard]] QString _usd(double valor);
/** An address shortened for a sentence: up to 10 characters as it is, else "ABCD…WXYZ". */
[[nodiscard]] QString _curto(const QString &texto);
} // namespace Rug
