#pragma once

#include <QString>

#include <QCoroTask>

#include <optional>
#include <stdexcept>

/** The secure credential store refused or could not be reached. */
class ErroCofre : public std::runtime_error
{
public:
    explicit ErroCofre(QString detalhe);

    /// What the store said.
    [[nodiscard]] QString detalhe() const { return m_detalhe; }

private:
    QString m_detalhe;
};

/** The platform's secure credential store: texts by key, kept out of every file the app writes. */
class CofreSeguro
{
public:
    virtual ~CofreSeguro() = default;

    /// Nothing when no value is stored under the key. Throws ErroCofre when the store fails.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> ler(QString chave) const = 0;
    /// Stores `valor` under the key, replacing any value there. Throws ErroCofre when the store fails.
    [[nodiscard]] virtual QCoro::Task<> gravar(QString chave, QString valor) const = 0;
    /// Removes the key; a key that is not there is not an error. Throws ErroCofre when the store fails.
    [[nodiscard]] virtual QCoro::Task<> apagar(QString chave) const = 0;
};
