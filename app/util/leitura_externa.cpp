#include "util/leitura_externa.h"

#include "util/texto_utf8.h"

#include <QUrl>

#include <cmath>

namespace Externo {

namespace {

constexpr double maiorInteiroExato = 9007199254740992.0; // 2^53

bool ausente(const Json *valor)
{
    return valor == nullptr || valor->is_null();
}

} // namespace

std::optional<Json> objeto(const QString &corpo)
{
    if (corpo.size() > maiorResposta)
        return std::nullopt;
    const QByteArray utf8 = corpo.toUtf8();
    Json json = Json::parse(utf8.cbegin(), utf8.cend(), nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    return json;
}

const Json *em(const Json &raiz, std::initializer_list<const char *> chaves)
{
    const Json *atual = &raiz;
    for (const char *chave : chaves) {
        if (!atual->is_object())
            return nullptr;
        const auto it = atual->find(chave);
        if (it == atual->end())
            return nullptr;
        atual = &*it;
    }
    return atual;
}

std::optional<QString> texto(const Json *valor)
{
    if (ausente(valor))
        return std::nullopt;
    if (!valor->is_string())
        throw FormaInesperada{};
    return QString::fromStdString(valor->get_ref<const std::string &>());
}

std::optional<double> real(const Json *valor)
{
    if (ausente(valor))
        return std::nullopt;
    if (!valor->is_number())
        throw FormaInesperada{};
    const double numero = valor->get<double>();
    if (!std::isfinite(numero))
        throw FormaInesperada{};
    return numero;
}

std::optional<qint64> inteiro(const Json *valor)
{
    if (ausente(valor))
        return std::nullopt;
    if (valor->is_number_unsigned()) {
        if (valor->get<std::uint64_t>() > static_cast<std::uint64_t>(maiorInteiroExato))
            throw FormaInesperada{};
        return static_cast<qint64>(valor->get<std::uint64_t>());
    }
    if (!valor->is_number_integer() || std::abs(valor->get<double>()) > maiorInteiroExato)
        throw FormaInesperada{};
    return valor->get<qint64>();
}

std::optional<QString> comoTexto(const Json *valor)
{
    if (ausente(valor))
        return std::nullopt;
    if (valor->is_string())
        return QString::fromStdString(valor->get_ref<const std::string &>());
    if (valor->is_number() || valor->is_boolean())
        return QString::fromStdString(valor->dump());
    throw FormaInesperada{};
}

const Json *lista(const Json *valor)
{
    if (ausente(valor))
        return nullptr;
    if (!valor->is_array())
        throw FormaInesperada{};
    return valor;
}

void Estrito::falhar(const char *chave) const
{
    m_falhar(chave);
    throw FormaInesperada{};
}

const Json &Estrito::campo(const Json &objeto, const char *chave) const
{
    if (!objeto.is_object())
        falhar(chave);
    const auto it = objeto.find(chave);
    if (it == objeto.end())
        falhar(chave);
    return *it;
}

const Json &Estrito::lista(const Json &valor) const
{
    if (!valor.is_array())
        falhar(nullptr);
    return valor;
}

QString Estrito::texto(const Json &valor) const
{
    if (!valor.is_string())
        falhar(nullptr);
    return textoDeUtf8(valor.get_ref<const std::string &>());
}

QString Estrito::texto(const Json &objeto, const char *chave) const
{
    const auto it = objeto.is_object() ? objeto.find(chave) : objeto.end();
    if (it == objeto.end() || !it->is_string())
        falhar(chave);
    return textoDeUtf8(it->get_ref<const std::string &>());
}

QString codificado(QStringView parte)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(parte.toString()));
}

} // namespace Externo
