#include "portfolio/escritor_json.h"

#include <QByteArray>

#include <charconv>
#include <cmath>
#include <ostream>

namespace
{

constexpr std::size_t tamanhoDoBloco = 1 << 20;

void escaparByte(std::string &destino, char c)
{
    switch (c) {
    case '"':
        destino += "\\\"";
        break;
    case '\\':
        destino += "\\\\";
        break;
    case '\n':
        destino += "\\n";
        break;
    case '\r':
        destino += "\\r";
        break;
    case '\t':
        destino += "\\t";
        break;
    default:
        if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char hex[] = "0123456789abcdef";
            destino += "\\u00";
            destino += hex[(c >> 4) & 0xF];
            destino += hex[c & 0xF];
        } else {
            destino += c;
        }
    }
}

} // namespace

EscritorJson::EscritorJson(std::ostream &saida)
    : m_saida(&saida)
{
    m_buffer.reserve(tamanhoDoBloco + 4096);
}

EscritorJson::EscritorJson(QByteArray &destino)
    : m_destino(&destino)
{
    m_buffer.reserve(tamanhoDoBloco + 4096);
}

EscritorJson::~EscritorJson()
{
    despejar();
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
    m_buffer += '"';
    m_buffer += nome;
    m_buffer += "\":";
    m_depoisDeChave = true;
}

void EscritorJson::chave(QStringView nome)
{
    antesDeValor();
    texto(nome);
    m_buffer += ':';
    m_depoisDeChave = true;
}

void EscritorJson::valor(QStringView t)
{
    antesDeValor();
    texto(t);
    talvezDespejar();
}

void EscritorJson::valor(Instante t)
{
    antesDeValor();
    const std::size_t inicio = m_buffer.size();
    m_buffer.resize(inicio + Instante::tamanhoMaximoIso + 2);
    char *p = m_buffer.data() + inicio;
    *p++ = '"';
    p = t.escreverIsoUtc(p);
    *p++ = '"';
    m_buffer.resize(static_cast<std::size_t>(p - m_buffer.data()));
}

void EscritorJson::talvezDespejar()
{
    if (m_buffer.size() >= tamanhoDoBloco)
        despejar();
}

void EscritorJson::texto(QStringView texto)
{
    m_buffer += '"';
    bool simples = true;
    for (const QChar c : texto)
        simples = simples && c.unicode() >= 0x20 && c.unicode() < 0x80 && c != u'"' && c != u'\\';
    if (simples) {
        const std::size_t inicio = m_buffer.size();
        m_buffer.resize(inicio + static_cast<std::size_t>(texto.size()));
        for (qsizetype i = 0; i < texto.size(); ++i)
            m_buffer[inicio + static_cast<std::size_t>(i)] = static_cast<char>(texto[i].unicode());
    } else {
        for (const char c : texto.toUtf8())
            escaparByte(m_buffer, c);
    }
    m_buffer += '"';
}

void EscritorJson::valor(double x)
{
    antesDeValor();
    // JSON has no form for these; null is what JSON libraries write for them.
    if (!std::isfinite(x)) {
        m_buffer += "null";
        return;
    }
    char texto[32];
    const auto fim = std::to_chars(std::begin(texto), std::end(texto), x).ptr;
    const std::string_view numero(texto, static_cast<std::size_t>(fim - texto));
    m_buffer += numero;
    // A whole number keeps a decimal mark, so readers that tell integers apart still get a floating-point value.
    if (numero.find_first_of(".e") == std::string_view::npos)
        m_buffer += ".0";
}

void EscritorJson::valor(int x)
{
    antesDeValor();
    m_buffer += std::to_string(x);
}

void EscritorJson::valor(bool x)
{
    antesDeValor();
    m_buffer += x ? "true" : "false";
}

void EscritorJson::despejar()
{
    if (m_saida)
        m_saida->write(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
    else
        m_destino->append(m_buffer.data(), static_cast<qsizetype>(m_buffer.size()));
    m_despejados += static_cast<qint64>(m_buffer.size());
    m_buffer.clear();
}

void EscritorJson::antesDeValor()
{
    if (m_depoisDeChave) {
        m_depoisDeChave = false;
        return;
    }
    if (m_temElementos.empty())
        return;
    if (m_temElementos.back())
        m_buffer += ',';
    m_temElementos.back() = true;
}

void EscritorJson::abrir(char c)
{
    antesDeValor();
    m_buffer += c;
    m_temElementos.push_back(false);
}

void EscritorJson::fechar(char c)
{
    m_buffer += c;
    m_temElementos.pop_back();
    talvezDespejar();
}
