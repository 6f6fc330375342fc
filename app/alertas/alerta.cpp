#include "alertas/alerta.h"

#include "util/leitura_externa.h"
#include "util/num.h"
#include "util/texto_utf8.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace
{

constexpr std::array<QStringView, 4> nomesTipo { u"acima", u"abaixo", u"subida", u"queda" };

[[noreturn]] void falhar(const char *chave, const QString &esperado)
{
    throw ErroAlertas(u"Alerta ilegível: \"%1\" tem de ser %2."_s.arg(QLatin1StringView(chave), esperado));
}

const Json *campo(const Json &objeto, const char *chave)
{
    const auto it = objeto.find(chave);
    return it == objeto.end() ? nullptr : &*it;
}

constexpr Externo::Estrito estrito{[](const char *chave) { falhar(chave, u"um texto"_s); }};

/** Four significant digits in plain notation; one decimal fewer when rounding carries into the next power of ten. */
QString quatroSignificativos(double x)
{
    if (x == 0)
        return textoFixo(0, 3);
    const int ordem = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    const int casasDecimais = std::clamp(3 - ordem, 0, 20);
    const QString texto = textoFixo(x, casasDecimais);
    if (casasDecimais > 0 && std::fabs(texto.toDouble()) >= std::pow(10.0, ordem + 1))
        return textoFixo(x, casasDecimais - 1);
    return texto;
}

} // namespace

ErroAlertas::ErroAlertas(const QString &mensagem)
    : std::runtime_error(mensagem.toStdString())
{
}

QString ErroAlertas::mensagem() const
{
    return QString::fromUtf8(what());
}

QString nomeDe(TipoAlerta tipo)
{
    return nomesTipo.at(static_cast<std::size_t>(tipo)).toString();
}

TipoAlerta tipoAlertaDe(QStringView nome)
{
    for (std::size_t i = 0; i < nomesTipo.size(); ++i)
        if (nome == nomesTipo[i])
            return static_cast<TipoAlerta>(i);
    throw ErroAlertas(u"Tipo de alerta desconhecido: \"%1\"."_s.arg(nome));
}

bool eVariacao(TipoAlerta tipo)
{
    return tipo == TipoAlerta::subida || tipo == TipoAlerta::queda;
}

QString numeroAlerta(double x)
{
    if (!std::isfinite(x))
        return fmt(x);
    // Adding zero turns a negative zero (an exchange may answer "-0.00") into zero, so it reads as no change.
    x += 0.0;
    QString texto = x >= 100 ? textoFixo(x, 0) : x >= 1 ? textoFixo(x, 2) : quatroSignificativos(x);
    return texto.replace(u'.', u',');
}

QString Alerta::descricao() const
{
    const QString v = numeroAlerta(valor);
    switch (tipo) {
    case TipoAlerta::acima:
        return u"%1 acima de %2 €"_s.arg(ativo, v);
    case TipoAlerta::abaixo:
        return u"%1 abaixo de %2 €"_s.arg(ativo, v);
    case TipoAlerta::subida:
        return u"%1 sobe %2 % em 24 h"_s.arg(ativo, v);
    case TipoAlerta::queda:
        break;
    }
    return u"%1 cai %2 % em 24 h"_s.arg(ativo, v);
}

Json Alerta::toJson() const
{
    Json json { { "id", id.toStdString() }, { "ativo", ativo.toStdString() }, { "tipo", nomeDe(tipo).toStdString() }, { "valor", valor },
        { "ligado", ligado } };
    if (disparou)
        json["disparou"] = disparou->isoLocal().toStdString();
    return json;
}

Alerta Alerta::fromJson(const Json &objeto)
{
    if (!objeto.is_object())
        throw ErroAlertas(u"Alerta ilegível: cada alerta tem de ser um objeto."_s);
    Alerta a;
    a.id = estrito.texto(objeto, "id");
    a.ativo = estrito.texto(objeto, "ativo");
    a.tipo = tipoAlertaDe(estrito.texto(objeto, "tipo"));
    const Json *valor = campo(objeto, "valor");
    if (!valor || !valor->is_number())
        falhar("valor", u"um número"_s);
    a.valor = valor->get<double>();
    if (const Json *ligado = campo(objeto, "ligado")) {
        if (!ligado->is_boolean())
            falhar("ligado", u"verdadeiro ou falso"_s);
        a.ligado = ligado->get<bool>();
    }
    if (campo(objeto, "disparou")) {
        a.disparou = Instante::lerIso(estrito.texto(objeto, "disparou"), Instante::SemZona::Local);
        if (!a.disparou)
            falhar("disparou", u"uma data e hora"_s);
    }
    return a;
}
