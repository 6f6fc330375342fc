#pragma once

#include "definicoes_teste.h"
#include "servidor_falso.h"
#include "util/plataforma.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QList>
#include <QString>

#include <utility>

namespace Teste {

/** The process's network manager for a test object's lifetime, installed where every client looks for it. */
class RedeInstalada
{
public:
    RedeInstalada() { plataforma().rede = &m_rede; }
    ~RedeInstalada() { plataforma().rede = nullptr; }

private:
    QNetworkAccessManager m_rede;
};

/** A fake exchange for one test: a server of its own, with the market-data setting pointed at it while it lives. */
class BinanceFalsa : public ServidorFalso
{
public:
    BinanceFalsa() { apontarDefinicoes(base(), {Definicao::BinanceDados}); }
    ~BinanceFalsa() { reporDefinicoes(); }
};

/// The query of a klines request as the client sends it: `limite` candles of `intervalo` ("1d", "1h") from `inicio` (ms).
[[nodiscard]] inline QString consultaVelas(const QString &simbolo, const QString &intervalo, qint64 inicio, int limite)
{
    using namespace Qt::StringLiterals;
    return u"symbol=%1&interval=%2&startTime=%3&limit=%4"_s.arg(simbolo, intervalo).arg(inicio).arg(limite);
}

/// A klines answer in the exchange's shape, numbers and texts mixed: one candle per (open time in ms, close text),
/// each lasting `duracao` ms (an hour unless told).
[[nodiscard]] inline QByteArray velasBinance(const QList<std::pair<qint64, QByteArray>> &velas, qint64 duracao = 3'600'000)
{
    QByteArray json = "[";
    for (const auto &[abertura, fecho] : velas) {
        if (json.size() > 1)
            json += ',';
        const QByteArray inicio = QByteArray::number(abertura);
        json += "[" + inicio + ",\"1.00000000\",\"2.00000000\",\"0.50000000\",\"" + fecho + "\",\"148976.11427815\"," + QByteArray::number(abertura + duracao - 1)
            + ",\"2434.19055334\",308,\"1756.87402397\",\"28.46694368\",\"0\"]";
    }
    return json + "]";
}

/// A ticker/price answer for all symbols: one entry per (symbol, price text).
[[nodiscard]] inline QByteArray tickersBinance(const QList<std::pair<QByteArray, QByteArray>> &precos)
{
    QByteArray json = "[";
    for (const auto &[simbolo, preco] : precos) {
        if (json.size() > 1)
            json += ',';
        json += "{\"symbol\":\"" + simbolo + "\",\"price\":\"" + preco + "\"}";
    }
    return json + "]";
}

} // namespace Teste
