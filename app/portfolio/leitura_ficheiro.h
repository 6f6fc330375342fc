#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <string_view>

/** Every byte of the file at `caminho`; throws ErroDados, naming the file and the system's reason, when it cannot be read. */
[[nodiscard]] QByteArray lerFicheiro(const QString &caminho);

/** A file read a piece at a time, so that a large one never stands whole in memory; fails as lerFicheiro does. */
class LeituraPorPartes
{
public:
    explicit LeituraPorPartes(const QString &caminho);

    /** The file's size when it was opened. */
    [[nodiscard]] qint64 tamanho() const { return m_tamanho; }
    /** The next piece, valid until the next call; empty at the end. */
    [[nodiscard]] std::string_view proxima();

private:
    QString m_caminho;
    QFile m_ficheiro;
    qint64 m_tamanho = 0;
    std::unique_ptr<char[]> m_parte;
};
