#include "data/phishing_fonte.h"

#include "data/leitura_externa.h"
#include "util/definicoes.h"
#include "util/http.h"
#include "util/plataforma.h"
#include "util/preferencias.h"

#include <QFile>

#include <exception>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString chaveCopia = u"dominios_cache"_s;

void guardarCopia(const QString &texto)
{
    Preferencias *p = plataforma().preferencias;
    if (!p)
        return;
    try {
        p->guardarTexto(chaveCopia, texto);
    } catch (const ErroPreferencias &) {
        // The list just read still serves; the next opening asks the site again.
    }
}

} // namespace

FontePhish::FontePhish(QString ficheiroDaApp)
    : m_ficheiroDaApp(std::move(ficheiroDaApp))
{
}

QCoro::Task<ListaOficial> FontePhish::lista() const
{
    try {
        const RespostaHttp resposta = co_await ClienteHttp().get(Definicoes::endereco(Definicao::SiteBrisolt, u"/data/dominios.json"), 10s);
        if (resposta.estado == 200) {
            ListaOficial lista = ListaOficial::ler(resposta.texto);
            guardarCopia(resposta.texto);
            co_return lista;
        }
    } catch (const std::exception &) {
        // Trouble with the site only means another copy serves.
    }
    co_return listaGuardada();
}

ListaOficial FontePhish::listaGuardada() const
{
    if (Preferencias *p = plataforma().preferencias) {
        p->recarregar();
        if (const auto copia = p->texto(chaveCopia)) {
            try {
                return ListaOficial::ler(*copia);
            } catch (const ErroListaOficial &) {
                // Only a copy that read well is saved, so this one was damaged outside the app; the shipped list
                // still lets the user check links.
            }
        }
    }
    QFile ficheiro(m_ficheiroDaApp);
    if (!ficheiro.open(QIODevice::ReadOnly))
        throw ErroListaOficial(u"A lista de sites oficiais da app não pôde ser lida."_s);
    return ListaOficial::ler(QString::fromUtf8(ficheiro.readAll()));
}

QCoro::Task<std::optional<Instante>> FontePhish::registado(QString host) const
{
    try {
        const QUrl url = Definicoes::endereco(Definicao::RdapBootstrap, u"/domain/"_s + Externo::codificado(dominioRegistado(host)));
        const RespostaHttp resposta = co_await ClienteHttp().get(url, 15s);
        if (resposta.estado != 200)
            co_return std::nullopt;
        co_return lerRegisto(resposta.texto);
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}

std::optional<Instante> lerRegisto(const QString &corpo)
{
    const auto json = Externo::objeto(corpo);
    if (!json)
        return std::nullopt;
    const auto eventos = json->find("events");
    if (eventos == json->end() || !eventos->is_array())
        return std::nullopt;
    for (const Externo::Json &evento : *eventos) {
        if (!evento.is_object() || evento.value("eventAction", Externo::Json()) != "registration")
            continue;
        const auto data = evento.find("eventDate");
        if (data == evento.end() || !data->is_string())
            return std::nullopt;
        return Instante::lerIso(QString::fromStdString(data->get<std::string>()), Instante::SemZona::Utc);
    }
    return std::nullopt;
}
