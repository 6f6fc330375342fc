#include "portfolio/armazem/escritor_json.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <future>
#include <ostream>
#include <thread>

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
    , m_buffer(std::make_unique_for_overwrite<char[]>(tamanhoDoBloco))
    , m_p(m_buffer.get())
    , m_fim(m_p + tamanhoDoBloco)
{
}

EscritorJson::EscritorJson(QByteArray &destino)
    : m_destino(&destino)
    , m_buffer(std::make_unique_for_overwrite<char[]>(tamanhoDoBloco))
    , m_p(m_buffer.get())
    , m_fim(m_p + tamanhoDoBloco)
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
    if (static_cast<std::size_t>(m_fim - m_p) < n) {
        m_buffer = std::make_unique_for_overwrite<char[]>(n);
        m_p = m_buffer.get();
        m_fim = m_p + n;
    }
}

void EscritorJson::bytes(std::string_view b)
{
    espaco(b.size());
    std::memcpy(m_p, b.data(), b.size());
    m_p += b.size();
}

void EscritorJson::elementos(qsizetype n, const std::function<void(EscritorJson &, qsizetype)> &escrever)
{
    constexpr qsizetype porParte = 4'096;
    const auto linhas = static_cast<std::size_t>(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8));
    if (n < 2 * porParte || linhas == 1) {
        for (qsizetype i = 0; i < n; ++i)
            escrever(*this, i);
        return;
    }
    const qsizetype partes = (n + porParte - 1) / porParte;
    const auto parte = [&escrever, n](qsizetype p) {
        QByteArray texto;
        EscritorJson json(texto);
        json.abrirLista();
        for (qsizetype i = p * porParte; i < std::min(n, (p + 1) * porParte); ++i)
            escrever(json, i);
        json.fecharLista();
        json.despejar();
        return texto;
    };
    // Parts are handed on in order as they come, so only the few being written stand in memory beside the whole.
    std::deque<std::future<QByteArray>> emCurso;
    qsizetype proxima = 0;
    const auto lancar = [&] { emCurso.push_back(std::async(std::launch::async, parte, proxima++)); };
    while (proxima < partes && emCurso.size() < linhas)
        lancar();
    bool primeira = true;
    while (!emCurso.empty()) {
        const QByteArray texto = emCurso.front().get();
        emCurso.pop_front();
        if (proxima < partes)
            lancar();
        // The first part tells about how long the whole gets, which spares a document its growing copies.
        if (primeira && m_destino)
            m_destino->reserve(static_cast<qsizetype>(static_cast<double>(escritos() + texto.size() * partes) * 1.05) + 4096);
        primeira = false;
        elementosEscritos(std::string_view(texto.constData() + 1, static_cast<std::size_t>(texto.size() - 2)));
    }
}

void EscritorJson::elementosEscritos(std::string_view json)
{
    antesDeValor();
    // Larger than the buffer, the part goes on as it is instead of through it.
    if (static_cast<std::size_t>(m_fim - m_p) < json.size()) {
        despejar();
        entregar(json);
        return;
    }
    bytes(json);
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

void EscritorJson::nulo()
{
    antesDeValor();
    bytes("null");
}

void EscritorJson::despejar()
{
    entregar(std::string_view(m_buffer.get(), static_cast<std::size_t>(m_p - m_buffer.get())));
    m_p = m_buffer.get();
}

void EscritorJson::entregar(std::string_view b)
{
    if (m_saida)
        m_saida->write(b.data(), static_cast<std::streamsize>(b.size()));
    else
        m_destino->append(b.data(), static_cast<qsizetype>(b.size()));
    m_despejados += static_cast<qint64>(b.size());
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
