#include "cenario_precos.h"

#include "binance_falso.h"
#include "definicoes_teste.h"
#include "servidor_falso.h"
#include "util/plataforma.h"

#include <QDateTime>
#include <QNetworkAccessManager>

using namespace Qt::StringLiterals;

namespace
{
struct Servico {
    QNetworkAccessManager rede;
    Teste::ServidorFalso servidor;
};

QByteArray velasBtc()
{
    QStringList velas;
    const QDate hoje = QDateTime::currentDateTimeUtc().date();
    const QList<std::pair<int, int>> fechos{{-2, 100}, {-1, 50}, {0, 200}};
    for (const auto &[dias, fecho] : fechos) {
        const qint64 ms = QDateTime(hoje.addDays(dias), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        velas << u"[%1,\"1\",\"1\",\"1\",\"%2\",\"1\",%3,\"1\",1,\"1\",\"1\",\"0\"]"_s.arg(ms).arg(fecho).arg(ms + 86'399'999);
    }
    return u"[%1]"_s.arg(velas.join(u',')).toUtf8();
}
}

void CenarioPrecos::servir()
{
    static Servico servico;
    if (!plataforma().rede)
        plataforma().rede = &servico.rede;
    Teste::apontarDefinicoes(servico.servidor.base(), {Definicao::BinanceDados});
    servico.servidor.responder("GET", u"/api/v3/exchangeInfo"_s, Teste::RespostaFalsa(R"({"symbols":[
        {"symbol":"ETHEUR","baseAsset":"ETH","quoteAsset":"EUR","status":"TRADING"},
        {"symbol":"BTCEUR","baseAsset":"BTC","quoteAsset":"EUR","status":"TRADING"}]})"));
    servico.servidor.responder("GET", u"/api/v3/klines"_s, Teste::consultaVelas(u"BTCEUR"_s, u"1d"_s, 1483228800000, 1000),
                               Teste::RespostaFalsa(velasBtc()));
}
