#pragma once

#include "util/cofre.h"

/**
 * The secure store through QtKeychain: the Secret Service (GNOME Keyring, KWallet) on Linux, the Credential
 * Manager on Windows. Never falls back to a plain file.
 */
class CofreKeychain : public CofreSeguro
{
public:
    /// `servico` groups the app's entries in the store; tests pass their own so they never touch the app's.
    explicit CofreKeychain(QString servico = QStringLiteral("Quelvara"));

    [[nodiscard]] QCoro::Task<std::optional<QString>> ler(QString chave) const override;
    [[nodiscard]] QCoro::Task<> gravar(QString chave, QString valor) const override;
    [[nodiscard]] QCoro::Task<> apagar(QString chave) const override;

private:
    QString m_servico;
};
