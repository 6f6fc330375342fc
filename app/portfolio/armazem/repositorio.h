#pragma once

#include "portfolio/armazem/documento.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QString>

#include <atomic>
#include <mutex>
#include <optional>
#include <utility>

class CofreSeguro;

/**
 * The portfolio store: the transaction list and the portfolio settings in portfolio.json inside the
 * application-support folder, and the exchange's API credentials in the secure store (never in the file).
 * One instance per process (instancia()); tests build their own on a temporary folder. Its reads and writes block:
 * the portfolio screen's controller runs them on its worker thread, one after another. The file is read and written
 * by one thread at a time, whichever calls.
 */
class Repositorio : public DocumentoPortfolio
{
public:
    /** `cofre` holds the credentials; the store does not own it. Throws ErroDados unless `pasta` is an absolute path. */
    Repositorio(QString pasta, const CofreSeguro *cofre);
    Repositorio(const Repositorio &) = delete;
    Repositorio &operator=(const Repositorio &) = delete;

    /**
     * The store of this process, created on first use with the platform's folder and secure store. Throws
     * ErroDados while the host has not installed the folder; a later call tries again.
     */
    [[nodiscard]] static Repositorio &instancia();

    [[nodiscard]] QString caminho() const;
    [[nodiscard]] bool carregado() const { return m_carregado; }

    /** Reads the file the first time it succeeds; on failure throws ErroDados and leaves everything as it was. */
    void carregar();
    /**
     * Writes the whole document over the file in one step; throws ErroDados, leaving the file as it was, also
     * when the file has not been read yet. The changes below refuse to start in that case.
     */
    void guardar();

    /** Microseconds since the epoch and a secure random 32-bit number, both in base 36. */
    [[nodiscard]] static QString novoId();

    /** Appends those whose duplicate key is new (also within `novas`) and saves when any was; returns how many. */
    int adicionar(const QList<Transacao> &novas);
    /** Puts `t` in the place of the stored transaction with its id, when there is one, and saves in every case. */
    void substituir(const Transacao &t);
    /** Removes every transaction with this id and saves. */
    void apagar(const QString &id);
    /** Removes every transaction the exchange sync brought (origin "Binance", external id "binance-…") and saves. */
    void apagarOrigem();

    /** The API key and its secret; nothing unless both are stored. Throws ErroCofre when the store fails. */
    [[nodiscard]] QCoro::Task<std::optional<std::pair<QString, QString>>> lerChaves() const;
    [[nodiscard]] QCoro::Task<> guardarChaves(QString chave, QString segredo) const;
    [[nodiscard]] QCoro::Task<> apagarChaves() const;

private:
    /** The file's document, or the defaults when there is no file. */
    [[nodiscard]] DocumentoPortfolio lerDoDisco() const;
    void exigirCarregado() const;
    /** The duplicate keys of the stored transactions that equal the key of one of `novas`. */
    [[nodiscard]] QSet<QString> chavesGuardadasEntre(const QList<Transacao> &novas) const;
    [[nodiscard]] const CofreSeguro &cofre() const;

    QString m_pasta;
    const CofreSeguro *m_cofre;
    std::atomic<bool> m_carregado = false;
    /** Held while the file is read or replaced. */
    mutable std::mutex m_ficheiro;
};
