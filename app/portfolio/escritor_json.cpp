#include "portfolio/escritor_json.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ostream>

namespace
{

constexpr std::size_t tamanhoDoBloco = 1 << 20;

/** The bytes of `c` in a JSON text, itself or its escape, at `p`; returns their end. */
char *escaparByte(char *p, char c)
{
    const auto escape = [p](char letra) {
        p[0] = '\\';
        p[1] = letra;
        return p + 2;
    };
    switch (c) {
    case '"':
        return escape('"');
    case '\\':
        return escape('\\');
    case '\n':
        return escape('n');
    case '\r':
        return escape('r');
    case '\t':
        return escape('t');
    default:
        if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char hex[] = "0123456789abcdef";
            std::memcpy(p, "\\u00", 4);
            p[4] = hex[(c >> 4) & 0xF];
            p[5] = hex[c & 0xF];
            return p + 6;
        }
        *p = c;
        return p + 1;
    }
}

[[nodiscard]] constexpr bool simples(char16_t c)
{
    return c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\';
}

} // namespace

EscritorJson::EscritorJson(std::ostream &saida)
    : m_saida(&saida)
    , m_buffer(tamanhoDoBloco)
    , m_p(m_buffer.data())
    , m_fim(m_p + m_buffer.size())
{
}

EscritorJson::EscritorJson(QByteArray &destino)
    : m_destino(&destino)
    , m_buffer(tamanhoDoBloco)
    , m_p(m_buffer.data())
    , m_fim(m_p + m_buffer.size())
{
}

EscritorJson::~EscritorJson()
{
    despejar();
}

void EscritorJson::espaco(std::size_t n)
{
    if (static_cast<std::size_t>(m_fim - m_p) >= n)
        return;
    despejar();
    if (m_buffer.size() < n) {
        m_buffer.resize(n);
        m_p = m_buffer.data();
        m_fim = m_p + m_buffer.size();
    }
}

void EscritorJson::bytes(std::string_view b)
{
    espaco(b.size());
    std::memcpy(m_p, b.data(), b.size());
    m_p += b.size();
}

void EscritorJson::abrirObjeto()
{
    abrir('{');
}

void EscritorJson::fecharObjeto()
{
    fechar('}');
}

void EscritorJson::abrirLista()
{
    abrir('[');
}

void EscritorJson::fecharLista()
{
    fechar(']');
}

void EscritorJson::chave(std::string_view nome)
{
    antesDeValor();
    espaco(nome.size() + 3);
    *m_p++ = '"';
    std::memcpy(m_p, nome.data(), nome.size());
    m_p += nome.size();
    *m_p++ = '"';
    *m_p++ = ':';
    m_depoisDeChave = true;
}

void EscritorJson::chave(QStringView nome)
{
    antesDeValor();
    texto(nome);
    bytes(":");
    m_depoisDeChave = true;
}

void EscritorJson::valor(QStringView t)
{
    antesDeValor();
    texto(t);
}

void EscritorJson::valor(Instante t)
{
    antesDeValor();
    espaco(Instante::tamanhoMaximoIso + 2);
    *m_p++ = '"';
    m_p = t.escreverIsoUtc(m_p);
    *m_p++ = '"';
}

void EscritorJson::texto(QStringView texto)
{
    // Three bytes of UTF-8 per UTF-16 unit at most, six for an escaped control character.
    espaco(static_cast<std::size_t>(texto.size()) * 6 + 2);
    *m_p++ = '"';
    qsizetype i = 0;
    for (; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (!simples(c))
            break;
        *m_p++ = static_cast<char>(c);
    }
    if (i < texto.size()) {
        for (const char c : texto.sliced(i).toUtf8())
            m_p = escaparByte(m_p, c);
    }
    *m_p++ = '"';
}

void EscritorJson::valor(double x)
{
    antesDeValor();
    // JSON has no form for these; null is what JSON libraries write for them.
    if (!std::isfinite(x)) {
        bytes("null");
        return;
    }
    espaco(32);
    char *fim = std::to_chars(m_p, m_p + 30, x).ptr;
    // A whole number keeps a decimal mark, so readers that tell integers apart still get a floating-point value.
    if (std::find_if(m_p, fim, [](char c) { return c == '.' || c == 'e'; }) == fim) {
        *fim++ = '.';
        *fim++ = '0';
    }
    m_p = fim;
}

void EscritorJson::valor(int x)
{
    antesDeValor();
    espaco(16);
    m_p = std::to_chars(m_p, m_p + 16, x).ptr;
}

void EscritorJson::valor(bool x)
{
    antesDeValor();
    bytes(x ? "true" : "false");
}

void EscritorJson::despejar()
{
    const auto n = static_cast<std::size_t>(m_p - m_buffer.data());
    if (m_saida)
        m_saida->write(m_buffer.data(), static_cast<std::streamsize>(n));
    else
        m_destino->append(m_buffer.data(), static_cast<qsizetype>(n));
    m_despejados += static_cast<qint64>(n);
    m_p = m_buffer.data();
}

void EscritorJson::antesDeValor()
{
    if (m_depoisDeChave) {
        m_depoisDeChave = false;
        return;
    }
    if (m_temElementos.empty())
        return;
    if (m_temElementos.back()) {
        espaco(1);
        *m_p++ = ',';
    }
    m_temElementos.back() = true;
}

void EscritorJson::abrir(char c)
{
    antesDeValor();
    espaco(1);
    *m_p++ = c;
    m_temElementos.push_back(false);
}

void EscritorJson::fechar(char c)
{
    espaco(1);
    *m_p++ = c;
    m_temElementos.pop_back();
}
