#pragma once

#include "servidor_falso.h"
#include "util/definicoes.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <chrono>
#include <map>
#include <memory>

namespace Teste {

/**
 * The exchange's prices and the fee services of the fourteen networks, every setting pointed at them while it
 * lives. This server holds the prices and the Bitcoin explorer; every other endpoint has a server of its own, as
 * the real ones sit on hosts of their own (the network manager opens only six connections to one host at a time),
 * and a path of its own ("/eth", "/eth-reserva", "/sol"…). It starts out answering from the fixtures in taxas/.
 */
class TaxasFalsas : public ServidorFalso
{
public:
    TaxasFalsas();
    ~TaxasFalsas();

    /// The path a fee setting points at.
    [[nodiscard]] static QString caminho(Definicao definicao);
    /// The JSON-RPC method `metodo` at the endpoint of `definicao` answers `resposta`.
    void responderRpc(Definicao definicao, const QByteArray &metodo, RespostaFalsa resposta);
    /// The plain endpoint of `definicao` (Glacier, Horizon, Koios, the XRPL server, the explorer) answers `resposta`.
    void responderEm(Definicao definicao, RespostaFalsa resposta);
    /// Every fee endpoint, but not the prices, answers after its own delay, spread evenly from `menor` to `maior`.
    void atrasarRedes(std::chrono::milliseconds menor, std::chrono::milliseconds maior);
    /// Requests received at the endpoint of `definicao`.
    [[nodiscard]] QList<PedidoRecebido> pedidosEm(Definicao definicao) const;
    /// Requests received by every server, prices included.
    [[nodiscard]] qsizetype pedidosTotais() const;
    /// The whole address `definicao` points at.
    [[nodiscard]] QUrl endereco(Definicao definicao) const;

private:
    void servirFixtures(std::chrono::milliseconds atrasoMinimo, std::chrono::milliseconds passo);
    [[nodiscard]] ServidorFalso &servidorDe(Definicao definicao);
    [[nodiscard]] const ServidorFalso &servidorDe(Definicao definicao) const;

    std::map<Definicao, std::unique_ptr<ServidorFalso>> m_outros;
    // A JSON-RPC node answers by the method its request names: node → method → answer.
    std::map<Definicao, QHash<QByteArray, RespostaFalsa>> m_rpc;
};

} // namespace Teste
