#pragma once

#include <QByteArray>
#include <QString>

#include <new>
#include <utility>

/** Every byte of the file at `caminho`; throws ErroDados, naming the file and the system's reason, when it cannot be read. */
[[nodiscard]] QByteArray lerFicheiro(const QString &caminho);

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
