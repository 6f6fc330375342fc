#pragma once

#include <QDir>
#include <QFile>

#include "binance_falso.h"
#include "esperar.h"
#include "gravacao_bloqueada.h"
#include "portfolio/ecra/controlador.h"
#include "portfolio/armazem/repositorio.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <memory>

namespace Teste {

/// One transaction; `data` as ISO-8601 UTC.
[[nodiscard]] inline Transacao tx(TipoTx tipo, const char *data, const QString &ativo, double quantidade, double valor)
{
    Transacao t;
    t.id = Repositorio::novoId();
    t.data = Instante::lerIso(QString::fromLatin1(data)).value();
    t.tipo = tipo;
    t.ativo = ativo;
    t.quantidade = quantidade;
    t.valorEur = valor;
    return t;
}

/** The same at a provider, with the counterparty's country. */
[[nodiscard]] inline Transacao txEm(TipoTx tipo, const char *data, const QString &ativo, double quantidade, double valor, const QString &origem,
                                    const QString &pais = {})
{
    Transacao t = tx(tipo, data, ativo, quantidade, valor);
    t.origem = origem;
    t.pais = pais;
    return t;
}

/// Waits until the controller shows every change asked of it so far: an addition answers before its state arrives,
/// and the queue's next operation comes after that state.
inline void esperarEstado(PortfolioCtrl &ctrl)
{
    esperar(ctrl.recalcular());
}

/**
 * A portfolio controller over a store of its own in a temporary folder and a fake exchange that quotes BTC at
 * 50 000 € and ETH at 2 000 € (any other asset has no price).
 */
struct PortfolioDeTeste {
    QTemporaryDir pasta;
    QNetworkAccessManager rede;
    BinanceFalsa binance;
    Repositorio repo { pasta.path(), nullptr };
    std::unique_ptr<PortfolioCtrl> ctrl = std::make_unique<PortfolioCtrl>(repo, PrecosEur(ClienteHttp(&rede)));

    PortfolioDeTeste() { cotar("[{\"symbol\":\"BTCEUR\",\"price\":\"50000\"},{\"symbol\":\"ETHEUR\",\"price\":\"2000\"}]"); }

    void cotar(const QByteArray &tickers, int estado = 200) { binance.responder("GET", QStringLiteral("/api/v3/ticker/price"), RespostaFalsa(tickers, estado)); }

    /// The store's file holds `transacoes`; then the controller starts over it.
    void iniciar(const QList<Transacao> &transacoes = {})
    {
        Repositorio escritor(pasta.path(), nullptr);
        escritor.carregar();
        escritor.transacoes = transacoes;
        escritor.guardar();
        esperar(ctrl->iniciar());
    }
};

} // namespace Teste
