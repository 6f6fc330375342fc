#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <optional>
#include <stdexcept>

/** A file the user chose could not be read or written. */
class ErroFicheiro : public std::runtime_error
{
public:
    ErroFicheiro(QString caminho, QString detalhe);

    [[nodiscard]] QString caminho() const { return m_caminho; }
    /// What the file system said.
    [[nodiscard]] QString detalhe() const { return m_detalhe; }

private:
    QString m_caminho;
    QString m_detalhe;
};

/**
 * The open and save dialogs for the user's own files (imports, reports, the inheritance PDF). Showing the dialog is
 * the implementation's part; reading and writing the chosen file is the same for all of them.
 */
class DialogosFicheiro
{
public:
    virtual ~DialogosFicheiro() = default;

    /// Lets the user pick a file with one of `extensoes` (without the dot) and reads it as text (see lerTextoUtf8);
    /// nothing when the user cancels. Throws ErroFicheiro when the file cannot be read or holds more than `limite` bytes.
    [[nodiscard]] QCoro::Task<std::optional<QString>> abrirTexto(QStringList extensoes, qint64 limite);
    /// The same for a file read as it is (see lerBytes): an archive, or text its reader decodes.
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> abrirBytes(QStringList extensoes, qint64 limite);

    /// Lets the user pick where to save, proposing `nomeSugerido` (its extension filters the dialog), and writes
    /// exactly `bytes` there. The chosen path, or nothing when the user cancels. Throws ErroFicheiro when writing fails.
    [[nodiscard]] QCoro::Task<std::optional<QString>> guardar(QString nomeSugerido, QByteArray bytes);

    /** What the dialog is asked to show. */
    struct Escolha {
        bool guardar = false;
        QStringList extensoes;
        QString nomeSugerido;

        friend bool operator==(const Escolha &, const Escolha &) = default;
    };

protected:
    /// Shows the dialog; the chosen file's local path, or nothing when the user cancelled.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> escolher(Escolha escolha) = 0;
};

/// A whole regular file of at most `limite` bytes as UTF-8 text: malformed sequences become U+FFFD and a byte-order
/// mark stays at the start. Throws ErroFicheiro.
[[nodiscard]] QString lerTextoUtf8(const QString &caminho, qint64 limite);

/// A whole regular file of at most `limite` bytes, as it is. Throws ErroFicheiro.
[[nodiscard]] QByteArray lerBytes(const QString &caminho, qint64 limite);

/// Writes `bytes` as the whole content of `caminho`; an existing file is replaced only once the new one is complete.
void escreverBytes(const QString &caminho, const QByteArray &bytes);
