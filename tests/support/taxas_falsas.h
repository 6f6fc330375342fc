#pragma once

#include "servidor_falso.h"
#include "util/definicoes.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>

namespace Teste {

/**
 * The exchange's prices and the fee services of the fourteen networks on one fake server, every setting pointed at
 * it while it lives. Each endpoint has a path of its own ("/eth", "/eth-reserva", "/sol"…); the Bitcoin explorer is
 * the server's root. It starts out answering every network from the fixtures in taxas/.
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

private:
    void servirFixtures(std::chrono::milliseconds atrasoMinimo, std::chrono::milliseconds passo);
};

} // namespace Teste
