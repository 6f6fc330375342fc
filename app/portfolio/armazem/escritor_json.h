#pragma once

#include "util/instante.h"

#include <QByteArray>
#include <QStringView>

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <memory>

/**
 * Writes one JSON text piece by piece, so that a result of a million slices goes out without first standing in
 * memory as a document tree. Numbers are the shortest text that reads back as the same double.
 */
class EscritorJson
{
public:
    explicit EscritorJson(std::ostream &saida);
    /** Appends to `destino`. */
    explicit EscritorJson(QByteArray &destino);
    EscritorJson(const EscritorJson &) = delete;
    EscritorJson &operator=(const EscritorJson &) = delete;
    ~EscritorJson();

    void abrirObjeto();
    void fecharObjeto();
    void abrirLista();
    void fecharLista();
    /** The key of the next value inside an object: a plain name that needs no escaping. */
    void chave(std::string_view nome);
    void chave(QStringView nome);
    void valor(QStringView texto);
    void valor(double x);
    void valor(int x);
    void valor(bool x);
    void nulo();
    /** The instant's ISO-8601 text in UTC, as Instante::isoUtc writes it. */
    void valor(Instante t);

    /**
     * The `n` elements of the open list, element `i` written by `escrever(json, i)`. A long list is written in parts
     * on threads of their own, a few at a time, and the parts joined in order: `escrever` must only read what it
     * writes, and may not assume which writer it gets.
     */
    void elementos(qsizetype n, const std::function<void(EscritorJson &, qsizetype)> &escrever);

    /** A key and its value. */
    template<typename T>
    void campo(std::string_view nome, const T &x)
    {
        chave(nome);
        valor(x);
    }

    /** Hands what is buffered to the stream. */
    void despejar();
    /** How many bytes were written so far, buffered or handed on. */
    [[nodiscard]] qint64 escritos() const { return m_despejados + (m_p - m_buffer.get()); }

private:
    void antesDeValor();
    void texto(QStringView texto);
    void abrir(char c);
    void fechar(char c);
    /** Room for `n` more bytes at m_p, handing on what is buffered first when there is not. */
    void espaco(std::size_t n);
    void bytes(std::string_view b);
    /** Elements already written as JSON, with the commas between them. */
    void elementosEscritos(std::string_view json);
    /** Hands `b` to the stream or the bytes. */
    void entregar(std::string_view b);

    std::ostream *m_saida = nullptr;
    QByteArray *m_destino = nullptr;
    qint64 m_despejados = 0;
    // Left unwritten until used, so that a short text touches only the pages it fills.
    std::unique_ptr<char[]> m_buffer;
    char *m_p = nullptr;
    char *m_fim = nullptr;
    /** Per open object or list: whether it already holds an element. */
    std::string m_temElementos;
    bool m_depoisDeChave = false;
};
