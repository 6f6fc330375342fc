#include "calendario/calendario.h"

#include "util/leitura_externa.h"
#include "util/lista_do_site.h"
#include "util/definicoes.h"
#include "util/http.h"
#include "util/plataforma.h"
#include "util/eventos_portfolio.h"
#include "util/preferencias.h"
#include "util/texto_utf8.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <limits>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace
{
const QString chaveMeus = u"calendario_meus"_s;
constexpr qint64 blocosEntreHalvings = 210'000;
// What the explorer's pace gives when it does not say: ten minutes a block, Bitcoin's target.
constexpr double milissegundosPorBlocoPadrao = 600'000;
// Far beyond any real estimate, and well inside what an instant holds.
constexpr double segundosMaximos = 1e11;

constexpr Externo::Estrito estrito{[](const char *chave) {
    throw ErroCalendario(u"Um evento do calendário não tem \"%1\"."_s.arg(QString::fromLatin1(chave)));
}};

std::optional<QString> textoOpcional(const Json &json, const char *chave)
{
    const auto valor = json.find(chave);
    if (valor == json.end() || valor->is_null())
        return std::nullopt;
    if (!valor->is_string())
        throw ErroCalendario(u"Um evento do calendário tem \"%1\" que não é texto."_s.arg(QString::fromLatin1(chave)));
    return textoDeUtf8(valor->get_ref<const std::string &>());
}

Json analisar(const QString &texto)
{
    try {
        return Json::parse(texto.toStdString());
    } catch (const Json::exception &) {
        throw ErroCalendario(u"O texto do calendário não é JSON."_s);
    }
}

QList<Evento> eventosDe(const Json &lista)
{
    if (!lista.is_array())
        throw ErroCalendario(u"O calendário não tem uma lista de eventos."_s);
    QList<Evento> eventos;
    eventos.reserve(static_cast<qsizetype>(lista.size()));
    for (const Json &elemento : lista)
        eventos.append(Evento::fromJson(elemento));
    return eventos;
}

Preferencias &preferencias()
{
    Preferencias *p = plataforma().preferencias;
    if (!p)
        throw ErroCalendario(u"As preferências não estão disponíveis."_s);
    return *p;
}

const ListaDoSite<QList<Evento>, ErroCalendario> eventosOficiais{
    .caminho = u"/data/calendario.json"_s,
    .chaveCopia = u"calendario_cache"_s,
    .ficheiroDaApp = u":/assets/data/calendario.json"_s,
    .semFicheiroDaApp = u"O calendário da app não pôde ser lido."_s,
    .ler = &FonteCalendario::_ler,
};

QString textoDaOrigem(OrigemLista origem)
{
    switch (origem) {
    case OrigemLista::Site:
        return QStringView(OrigemCalendario::site).toString();
    case OrigemLista::Copia:
        return QStringView(OrigemCalendario::copia).toString();
    case OrigemLista::App:
        break;
    }
    return QStringView(OrigemCalendario::app).toString();
}

/** A block height written as a plain decimal number, white space around it allowed. */
std::optional<qint64> lerAltura(const QString &corpo)
{
    const QByteArray digitos = corpo.trimmed().toLatin1();
    qint64 altura = 0;
    const auto [fim, erro] = std::from_chars(digitos.begin(), digitos.end(), altura);
    // The next halving's height must still be a number.
    if (digitos.isEmpty() || erro != std::errc() || fim != digitos.end() || altura < 0
        || altura > std::numeric_limits<qint64>::max() - blocosEntreHalvings)
        return std::nullopt;
    return altura;
}

/** The explorer's current time between blocks, in milliseconds. */
std::optional<double> lerTempoMedio(const QString &corpo)
{
    const Json json = Json::parse(corpo.toStdString(), nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    const auto valor = json.find("timeAvg");
    if (valor == json.end() || valor->is_null())
        return milissegundosPorBlocoPadrao;
    if (!valor->is_number())
        return std::nullopt;
    return valor->get<double>();
}
} // namespace

ErroCalendario::ErroCalendario(const QString &mensagem)
    : std::runtime_error(mensagem.toStdString())
{
}

Evento Evento::fromJson(const Json &json)
{
    if (!json.is_object())
        throw ErroCalendario(u"Um evento do calendário não é um objeto."_s);
    Evento e;
    e.id = estrito.texto(json, "id");
    const QString data = estrito.texto(json, "data");
    const auto instante = Instante::lerIso(data, Instante::SemZona::Local);
    if (!instante)
        throw ErroCalendario(u"A data \"%1\" de um evento do calendário não se consegue ler."_s.arg(data));
    e.data = *instante;
    e.tipo = estrito.texto(json, "tipo");
    e.titulo = estrito.texto(json, "titulo");
    e.detalhe = textoOpcional(json, "detalhe").value_or(QString());
    e.fonte = textoOpcional(json, "fonte");
    return e;
}

Json Evento::toJson() const
{
    Json json{
        {"id", id.toStdString()},
        {"data", data.isoUtc().toStdString()},
        {"tipo", tipo.toStdString()},
        {"titulo", titulo.toStdString()},
        {"detalhe", detalhe.toStdString()},
    };
    if (fonte)
        json["fonte"] = fonte->toStdString();
    return json;
}

EstimativaHalving proximoHalving(qint64 altura, Instante agora, double segundosPorBloco)
{
    EstimativaHalving r;
    r.altura = (altura / blocosEntreHalvings + 1) * blocosEntreHalvings;
    r.blocosEmFalta = r.altura - altura;
    const double segundos = std::round(static_cast<double>(r.blocosEmFalta) * segundosPorBloco);
    r.estimativa = agora + std::chrono::seconds(static_cast<qint64>(segundos));
    return r;
}

QList<Evento> FonteCalendario::_ler(const QString &texto)
{
    const Json json = analisar(texto);
    if (!json.is_object())
        throw ErroCalendario(u"O calendário não é um objeto JSON."_s);
    const auto eventos = json.find("eventos");
    if (eventos == json.end())
        throw ErroCalendario(u"O calendário não tem \"eventos\"."_s);
    return eventosDe(*eventos);
}

QCoro::Task<std::pair<QList<Evento>, QString>> FonteCalendario::oficiais() const
{
    ListaLida<QList<Evento>> lida = co_await eventosOficiais.buscar();
    co_return std::pair{std::move(lida.lista), textoDaOrigem(lida.origem)};
}

QList<Evento> FonteCalendario::meus() const
{
    Preferencias &p = preferencias();
    p.recarregar();
    const auto guardados = p.texto(chaveMeus);
    if (!guardados)
        return {};
    try {
        return eventosDe(analisar(*guardados));
    } catch (const ErroCalendario &) {
        throw ErroCalendario(u"Não foi possível ler os teus eventos guardados."_s);
    }
}

QList<Evento> FonteCalendario::doPortfolio() const
{
    Preferencias &p = preferencias();
    p.recarregar();
    const auto guardados = p.texto(QString::fromUtf16(chaveEventosPortfolio));
    if (!guardados)
        return {};
    try {
        return eventosDe(analisar(*guardados));
    } catch (const ErroCalendario &) {
        throw ErroCalendario(u"Não foi possível ler as datas do portefólio."_s);
    }
}

void FonteCalendario::guardarMeus(const QList<Evento> &eventos) const
{
    Json lista = Json::array();
    for (const Evento &e : eventos)
        lista.push_back(e.toJson());
    preferencias().guardarTexto(chaveMeus, QString::fromStdString(lista.dump()));
}

QList<Evento> FonteCalendario::adicionarMeu(const Evento &evento) const
{
    QList<Evento> eventos = meus();
    eventos.append(evento);
    guardarMeus(eventos);
    return eventos;
}

QList<Evento> FonteCalendario::apagarMeu(const QString &id) const
{
    QList<Evento> eventos = meus();
    eventos.removeIf([&id](const Evento &e) { return e.id == id; });
    guardarMeus(eventos);
    return eventos;
}

QCoro::Task<std::optional<Evento>> FonteCalendario::halving() const
{
    try {
        const ClienteHttp http;
        // A number and a small object.
        constexpr qsizetype maiorResposta = mebibytes(1);
        const RespostaHttp topo = co_await http.get(Definicoes::endereco(Definicao::ExploradorBitcoin, u"/api/blocks/tip/height"), 15s, maiorResposta);
        const auto altura = lerAltura(topo.texto);
        if (!altura)
            co_return std::nullopt;
        const RespostaHttp dificuldade = co_await http.get(Definicoes::endereco(Definicao::ExploradorBitcoin, u"/api/v1/difficulty-adjustment"), 15s, maiorResposta);
        const auto tempoMedio = lerTempoMedio(dificuldade.texto);
        if (!tempoMedio)
            co_return std::nullopt;
        const double segundosPorBloco = *tempoMedio / 1000;
        // A pace the explorer could not mean would put the estimate outside any calendar.
        if (!std::isfinite(segundosPorBloco) || std::fabs(segundosPorBloco * blocosEntreHalvings) > segundosMaximos)
            co_return std::nullopt;
        const EstimativaHalving h = proximoHalving(*altura, Instante::agora(), segundosPorBloco);
        Evento e;
        e.id = u"halving-%1"_s.arg(h.altura);
        e.data = h.estimativa;
        e.tipo = u"btc"_s;
        e.titulo = u"Halving do Bitcoin (estimativa)"_s;
        const QString faltam = h.blocosEmFalta == 1 ? u"falta 1 bloco"_s : u"faltam %1 blocos"_s.arg(h.blocosEmFalta);
        e.detalhe = u"Bloco %1: %2 (agora no %3). A recompensa por bloco passa para metade. Data estimada pelo tempo médio "
                    u"atual por bloco; pode variar alguns dias."_s.arg(QString::number(h.altura), faltam, QString::number(*altura));
        e.fonte = Definicoes::valor(Definicao::ExploradorBitcoin);
        co_return e;
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}
