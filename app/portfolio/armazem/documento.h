#pragma once

#include "portfolio/armazem/modelo.h"

#include <QByteArray>
#include <QList>
#include <QMap>

#include <optional>

class DestinoTransacoes;

/** The transactions and settings that portfolio.json holds. */
struct DocumentoPortfolio {
    QList<Transacao> transacoes;
    bool trocaHerdaData = false;
    /** One FIFO queue per asset and provider; written only when on, so older files read the same. */
    bool fifoPorEntidade = false;
    /** Civil dates in the Azores (UTC−1) instead of the mainland's; written only when on. */
    bool fusoAcores = false;
    QMap<QString, QString> paisPorOrigem;
    /** When the exchange sync last ran; stored as the machine's local time without a zone. */
    std::optional<Instante> ultimaSyncBinance;

    bool operator==(const DocumentoPortfolio &) const = default;
};

/**
 * The largest portfolio.json read, about four million transactions. It is never held whole, but its transactions
 * are, and a device or a file that keeps growing must stop somewhere.
 */
inline constexpr qint64 tamanhoMaximoPortfolio = qint64 { 1 } << 30;

/** Reads the JSON document; throws ErroDados when it or any transaction in it cannot be read. */
[[nodiscard]] DocumentoPortfolio lerPortfolio(const QByteArray &json);
/** The same, read from the file a piece at a time; throws ErroDados also when the file cannot be read or is too large. */
[[nodiscard]] DocumentoPortfolio lerPortfolioDoFicheiro(const QString &caminho);
/** The same, with the transactions handed to `destino` instead of kept in the document. */
[[nodiscard]] DocumentoPortfolio lerPortfolioDoFicheiro(const QString &caminho, DestinoTransacoes &destino);

/** Throws ErroDados when a quantity or an amount is not finite: JSON cannot hold it and the next load would fail. */
void exigirFinitos(const QList<Transacao> &transacoes);

/** The compact JSON document, keys in the file's order; throws ErroDados when a number is not finite. */
[[nodiscard]] QByteArray escreverPortfolio(const DocumentoPortfolio &documento);
