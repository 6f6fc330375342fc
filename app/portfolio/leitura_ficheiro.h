#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <new>
#include <string_view>
#include <utility>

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

/** Throws ErroDados: there is not enough memory to read the file at `caminho`. */
[[noreturn]] void faltaDeMemoria(const QString &caminho);

/**
 * What `ler` reads from the file at `caminho`. A file far larger than the memory at hand (a 1 GB line) ends the
 * reading with ErroDados naming the file instead of bringing the program down.
 */
template<typename Leitor>
decltype(auto) lerComMemoria(const QString &caminho, Leitor &&ler)
{
    try {
        return std::forward<Leitor>(ler)();
    } catch (const std::bad_alloc &) {
        faltaDeMemoria(caminho);
    }
}
