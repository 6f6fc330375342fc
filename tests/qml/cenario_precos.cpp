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
    QList<std::pair<qint64, QByteArray>> velas;
    const QDate hoje = QDateTime::currentDateTimeUtc().date();
    const QList<std::pair<int, QByteArray>> fechos{{-2, "100"}, {-1, "50"}, {0, "200"}};
    for (const auto &[dias, fecho] : fechos)
        velas.append({QDateTime(hoje.addDays(dias), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch(), fecho});
    return Teste::velasBinance(velas, 86'400'000);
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
