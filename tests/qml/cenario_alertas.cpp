#include "cenario_alertas.h"

#include "binance_falso.h"
#include "definicoes_teste.h"
#include "notificacoes_falsas.h"
#include "servidor_falso.h"
#include "util/notificador_freedesktop.h"
#include "util/plataforma.h"
#include "util/preferencias.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace
{
const QString chave = u"alertas"_s;

struct Servico {
    QTemporaryDir pasta;
    Preferencias preferencias{pasta.filePath(u"preferencias.ini"_s)};
    QNetworkAccessManager rede;
    Teste::ServidorFalso binance;
    Teste::NotificacoesFalsas notificacoes;
    NotificadorFreedesktop notificador;
};

Servico &servico()
{
    static Servico instalado;
    return instalado;
}
} // namespace

void CenarioAlertas::servir()
{
    Servico &s = servico();
    Plataforma &p = plataforma();
    if (!p.rede)
        p.rede = &s.rede;
    p.preferencias = &s.preferencias;
    p.notificador = &s.notificador;
    Teste::apontarDefinicoes(s.binance.base(), {Definicao::BinanceDados});
    s.binance.responder("GET", u"/api/v3/ticker/price"_s, Teste::RespostaFalsa(Teste::tickersBinance({{"BTCEUR", "61000"}, {"SOLEUR", "150"}})));
    s.preferencias.remover(chave);
    s.notificacoes.recebidas.clear();
}

QString CenarioAlertas::guardados()
{
    return servico().preferencias.texto(chave).value_or(QString());
}

void CenarioAlertas::guardar(const QString &texto)
{
    servico().preferencias.guardarTexto(chave, texto);
}

QStringList CenarioAlertas::notificacoes()
{
    QStringList textos;
    for (const auto &n : std::as_const(servico().notificacoes.recebidas))
        textos.append(n.titulo + u": "_s + n.corpo);
    return textos;
}
