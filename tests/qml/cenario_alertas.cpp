#include "cenario_alertas.h"

#include "ambiente_alertas.h"
#include "util/plataforma.h"

using namespace Qt::StringLiterals;

namespace
{
const QString chave = u"alertas"_s;

Teste::AmbienteAlertas &ambiente()
{
    static Teste::AmbienteAlertas instalado;
    return instalado;
}
} // namespace

void CenarioAlertas::servir()
{
    Teste::AmbienteAlertas &a = ambiente();
    // Each test's Cenario.repor() installs fresh preferences of its own; the alerts screen reads these.
    ::plataforma().preferencias = &a.plataforma.preferencias;
    a.binance.responder("GET", u"/api/v3/ticker/price"_s, Teste::RespostaFalsa(Teste::tickersBinance({ { "BTCEUR", "61000" }, { "SOLEUR", "150" } })));
    a.plataforma.preferencias.remover(chave);
    a.notificacoes.recebidas.clear();
}

QString CenarioAlertas::guardados()
{
    return ambiente().plataforma.preferencias.texto(chave).value_or(QString());
}

void CenarioAlertas::guardar(const QString &texto)
{
    ambiente().plataforma.preferencias.guardarTexto(chave, texto);
}

QStringList CenarioAlertas::notificacoes()
{
    QStringList textos;
    for (const auto &n : std::as_const(ambiente().notificacoes.recebidas))
        textos.append(n.titulo + u": "_s + n.corpo);
    return textos;
}
