#include "cenario_phishing.h"

#include "dados.h"
#include "definicoes_teste.h"
#include "servidor_falso.h"
#include "util/instante.h"
#include "util/plataforma.h"

#include <QNetworkAccessManager>

using namespace Qt::StringLiterals;
using Teste::RespostaFalsa;

namespace
{
struct Servico {
    QNetworkAccessManager rede;
    Teste::ServidorFalso servidor;
};

Servico &servico()
{
    static Servico s;
    return s;
}

RespostaFalsa registo(int dias)
{
    const QString data = (Instante::agora() - std::chrono::days(dias) - std::chrono::minutes(1)).isoUtc();
    return RespostaFalsa(uR"({"events":[{"eventAction":"registration","eventDate":"%1"}]})"_s.arg(data).toUtf8());
}
}

void CenarioPhishing::servir()
{
    Servico &s = servico();
    if (!plataforma().rede)
        plataforma().rede = &s.rede;
    Teste::apontarDefinicoes(s.servidor.base(), {Definicao::SiteBrisolt, Definicao::RdapBootstrap});
    s.servidor.responder("GET", u"/data/dominios.json"_s, RespostaFalsa(Teste::lerDadosEm(QString(), u"phishing/dominios.json"_s)));
    s.servidor.responder("GET", u"/domain/loja-antiga.pt"_s, registo(4000));
    s.servidor.responder("GET", u"/domain/binance-claim.xyz"_s, registo(3));
}

void CenarioPhishing::estragarLista()
{
    servico().servidor.responder("GET", u"/data/dominios.json"_s, RespostaFalsa("<html>"));
}
