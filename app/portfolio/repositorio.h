#pragma once

#include "portfolio/documento.h"

#include <QList>
#include <QString>

/**
 * The portfolio store: the transaction list and the portfolio settings in portfolio.json inside the
 * application-support folder; tests build their own on a temporary folder. File operations finish before they return, so two saves can never overlap.
 */
class Repositorio : public DocumentoPortfolio
{
public:
    explicit Repositorio(QString pasta);
    Repositorio(const Repositorio &) = delete;
    Repositorio &operator=(const Repositorio &) = delete;

    [[nodiscard]] QString caminho() const;
    [[nodiscard]] bool carregado() const { return m_carregado; }

    /** Reads the file the first time it succeeds; on failure throws ErroDados and leaves everything as it was. */
    void carregar();
    /** Writes the whole document over the file in one step; throws ErroDados, leaving the file as it was. */
    void guardar();

    /** Microseconds since the epoch and a secure random 32-bit number, both in base 36. */
    [[nodiscard]] static QString novoId();

    /** Appends those whose duplicate key is new (also within `novas`) and saves when any was; returns how many. */
    int adicionar(const QList<Transacao> &novas);
    /** Puts `t` in the place of the stored transaction with its id, when there is one, and saves in every case. */
    void substituir(const Transacao &t);
    /** Removes every transaction with this id and saves. */
    void apagar(const QString &id);
    /** Removes every transaction that came from the exchange sync and saves. */
    void apagarOrigem();

private:
    QString m_pasta;
    bool m_carregado = false;
};
