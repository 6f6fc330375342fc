#pragma once

#include "definicoes_teste.h"
#include "servidor_falso.h"

#include <QString>

namespace Teste {

/**
 * A fake exchange for the signed account API and the public market data, on one server. Like the real one it
 * refuses a request without the key header, or whose signature is not the HMAC of its query with the secret, with
 * the exchange's own error bodies; so a test that passes proves the requests would be accepted.
 */
class ContaBinanceFalsa : public ServidorFalso
{
public:
    ContaBinanceFalsa(QString chave, QString segredo);
    ~ContaBinanceFalsa();

    /// The requests to the account API that passed both checks, in order.
    [[nodiscard]] QList<PedidoRecebido> assinados() const;

private:
    [[nodiscard]] std::optional<RespostaFalsa> verificar(const PedidoRecebido &pedido) const;

    QString m_chave;
    QString m_segredo;
};

} // namespace Teste
