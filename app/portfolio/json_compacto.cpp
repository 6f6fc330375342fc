#include "portfolio/json_compacto.h"

#include <QByteArray>
#include <QString>

#include <charconv>

void JsonCompacto::separar()
{
    if (m_depoisDeChave) {
        m_depoisDeChave = false;
        return;
    }
    if (!m_vazio.empty()) {
        if (!m_vazio.back())
            m_saida += ',';
        m_vazio.back() = false;
    }
}

void JsonCompacto::abrir(char c)
{
    separar();
    m_saida += c;
    m_vazio.push_back(true);
}

void JsonCompacto::fechar(char c)
{
    m_saida += c;
    m_vazio.pop_back();
}

void JsonCompacto::chave(std::string_view nome)
{
    separar();
    m_saida += '"';
    m_saida += nome;
    m_saida += "\":";
    m_depoisDeChave = true;
}

void JsonCompacto::chave(QStringView nome)
{
    separar();
    aspas(nome);
    m_saida += ':';
    m_depoisDeChave = true;
}

void JsonCompacto::texto(QStringView valor)
{
    separar();
    aspas(valor);
}

void JsonCompacto::aspas(QStringView valor)
{
    static constexpr char hexa[] = "0123456789abcdef";
    const QByteArray utf8 = valor.toUtf8();
    m_saida += '"';
    for (const char c : utf8) {
        switch (c) {
        case '"':
            m_saida += "\\\"";
            break;
        case '\\':
            m_saida += "\\\\";
            break;
        case '\n':
            m_saida += "\\n";
            break;
        case '\r':
            m_saida += "\\r";
            break;
        case '\t':
            m_saida += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                m_saida += "\\u00";
                m_saida += hexa[(c >> 4) & 0xF];
                m_saida += hexa[c & 0xF];
            } else {
                m_saida += c;
            }
        }
    }
    m_saida += '"';
}

void JsonCompacto::numero(double valor)
{
    separar();
    char buf[32];
    const auto fim = std::to_chars(buf, buf + sizeof buf, valor).ptr;
    const std::string_view escrito(buf, fim - buf);
    m_saida += escrito;
    if (escrito.find_first_of(".e") == std::string_view::npos)
        m_saida += ".0";
}

void JsonCompacto::inteiro(int valor)
{
    separar();
    m_saida += std::to_string(valor);
}

void JsonCompacto::booleano(bool valor)
{
    separar();
    m_saida += valor ? "true" : "false";
}
