#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

/** The preferences file could not be written. */
class ErroPreferencias : public std::runtime_error
{
public:
    explicit ErroPreferencias(const QString &arquivo);
};

/**
 * The key-value preferences store: texts, text lists and integers in one INI file. Each write reaches the disk
 * before it returns (Qt writes a temporary file and renames it over the old one). Values another process wrote
 * are seen after recarregar().
 */
class Preferencias
{
public:
    /// The store kept in `arquivo`; the host passes caminhoPadrao().
    explicit Preferencias(const QString &arquivo);
    Preferencias(const Preferencias &) = delete;
    Preferencias &operator=(const Preferencias &) = delete;

    /// preferencias.ini in the app's per-user configuration folder.
    [[nodiscard]] static QString caminhoPadrao();

    [[nodiscard]] QString arquivo() const { return m_settings.fileName(); }

    /// Nothing when the key is absent.
    [[nodiscard]] std::optional<QString> texto(const QString &chave) const;
    [[nodiscard]] std::optional<QStringList> textos(const QString &chave) const;
    /// Nothing when the key is absent or does not hold an integer.
    [[nodiscard]] std::optional<qint64> inteiro(const QString &chave) const;

    /// Each throws ErroPreferencias when the file cannot be written.
    void guardarTexto(const QString &chave, const QString &valor);
    void guardarTextos(const QString &chave, const QStringList &valores);
    void guardarInteiro(const QString &chave, qint64 valor);
    void remover(const QString &chave);

    /// Reads the file again, so a value written by another instance or process is seen.
    void recarregar();

private:
    void guardar(const QString &chave, const QVariant &valor);
    void gravarNoDisco();

    QSettings m_settings;
};
