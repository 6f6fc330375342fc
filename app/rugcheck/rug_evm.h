#pragma once

#include "util/leitura_externa.h"
#include "verificacao/verificacao.h"
#include "util/instante.h"

#include <QList>
#include <QString>

#include <optional>

/** One supported EVM chain: its id in DexScreener, its name on screen, and its chain id for GoPlus and the simulator. */
struct RedeEvm {
    QString dex;
    QString nome;
    int chainId = 0;
    friend bool operator==(const RedeEvm &, const RedeEvm &) = default;
};

/** The six chains, in the order the resolver searches them and the chips show them. */
[[nodiscard]] const QList<RedeEvm> &redesEvm();
/** The supported chain with this DexScreener id. */
[[nodiscard]] std::optional<RedeEvm> redePorDex(QStringView id);

/** What GoPlus, the honeypot simulation and DexScreener say about one token on one chain. */
struct DadosEvm {
    std::optional<Externo::Json> goplus; ///< the token's security record, a non-empty object
    std::optional<bool> honeypot;
    std::optional<double> taxaCompra; ///< percent, as simulated
    std::optional<double> taxaVenda; ///< percent, as simulated
    std::optional<double> liquidezDex; ///< USD, over the token's pairs on this chain
    qint64 pares = 0;
    std::optional<Instante> primeiroPar;
    std::optional<QString> nome;
    std::optional<QString> simbolo;
    /// Some source answered, whatever it said: without any answer the checks only show that none could be reached.
    bool respondeu = false;
    // Sources that gave no answer of the shape expected (none reached, a failure status, something else): the checks
    // they decide read as unread. A simulation that reports its own failure did answer.
    bool goplusPorLer = false;
    bool simulacaoPorLer = false;
    bool paresPorLer = false;
};

/** The checks of an EVM token in their fixed order; `agora` is the one clock reading the ages are measured against. */
[[nodiscard]] QList<Verificacao> avaliarEvm(const DadosEvm &dados, Instante agora);

namespace RugEvm {
/** A GoPlus flag: the value, as text, is "1". */
[[nodiscard]] bool _f(const std::optional<Externo::Json> &registo, const char *chave);
/** A GoPlus figure: a number, or a plain decimal text; anything else (null, "", "abc", "1e-2") is none. */
[[nodiscard]] std::optional<double> _num(const Externo::Json *valor);
/** "3,5 %" below 10, "12 %" from 10 on. */
[[nodiscard]] QString _pct(double x);
/** An address shortened for a sentence: up to 12 characters as it is, else "0xabcd…wxyz". */
[[nodiscard]] QString _curto(const QString &texto);
} // namespace RugEvm
