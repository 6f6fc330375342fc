#include "alertas/repo_alertas.h"

#include "util/plataforma.h"
#include "util/preferencias.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace
{
const QString chave = u"alertas"_s;

QString ilegiveis()
{
    return u"Os alertas guardados estão ilegíveis."_s;
}
} // namespace

AvisoAlertas &AvisoAlertas::instancia()
{
    static AvisoAlertas aviso;
    return aviso;
}

RepoAlertas::RepoAlertas()
    : RepoAlertas(plataforma().preferencias)
{
}

RepoAlertas::RepoAlertas(Preferencias *preferencias)
    : m_preferencias(preferencias)
{
}

Preferencias &RepoAlertas::preferencias() const
{
    if (!m_preferencias)
        throw ErroAlertas(u"As preferências não estão disponíveis."_s);
    return *m_preferencias;
}

QList<Alerta> RepoAlertas::ler() const
{
    Preferencias &prefs = preferencias();
    prefs.recarregar();
    const auto texto = prefs.texto(chave);
    if (!texto)
        return {};
    const Json json = Json::parse(texto->toStdString(), nullptr, false);
    if (!json.is_array())
        throw ErroAlertas(ilegiveis());
    QList<Alerta> alertas;
    alertas.reserve(static_cast<qsizetype>(json.size()));
    for (const Json &objeto : json)
        alertas.append(Alerta::fromJson(objeto));
    return alertas;
}

void RepoAlertas::guardar(const QList<Alerta> &alertas) const
{
    Json json = Json::array();
    for (const Alerta &a : alertas)
        json.push_back(a.toJson());
    preferencias().guardarTexto(chave, QString::fromStdString(json.dump()));
    Q_EMIT AvisoAlertas::instancia().alterados();
}

void RepoAlertas::alterar(const std::function<void(QList<Alerta> &)> &mudanca) const
{
    QList<Alerta> alertas = ler();
    mudanca(alertas);
    guardar(alertas);
}

void RepoAlertas::adicionar(const Alerta &alerta) const
{
    alterar([&](QList<Alerta> &alertas) { alertas.append(alerta); });
}

void RepoAlertas::definirLigado(const QString &id, bool ligado) const
{
    alterar([&](QList<Alerta> &alertas) {
        for (Alerta &a : alertas) {
            if (a.id != id)
                continue;
            a.ligado = ligado;
            if (ligado)
                a.disparou.reset();
        }
    });
}

void RepoAlertas::remover(const QString &id) const
{
    alterar([&](QList<Alerta> &alertas) { alertas.removeIf([&](const Alerta &a) { return a.id == id; }); });
}

void RepoAlertas::marcarDisparados(const QStringList &ids, Instante quando) const
{
    alterar([&](QList<Alerta> &alertas) {
        for (Alerta &a : alertas) {
            if (!ids.contains(a.id))
                continue;
            a.ligado = false;
            a.disparou = quando;
        }
    });
}
