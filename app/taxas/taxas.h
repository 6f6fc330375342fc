#pragma once

#include "taxas/taxas_redes.h"
#include "util/http.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

/**
 * What a typical operation costs now on each of the fourteen networks, in euros: one price request, then every
 * network read at once. A network that fails carries its own error and never stops the others. Copies share one
 * state, which a read in progress keeps alive.
 */
class FonteTaxas
{
public:
    /// Uses the process's network manager.
    FonteTaxas();
    explicit FonteTaxas(ClienteHttp http);

    /// The fourteen networks in display order. Throws only when the prices cannot be fetched; then no network is read.
    [[nodiscard]] QCoro::Task<QList<TaxaRede>> todas() const;
    /// The EUR price of one USDT, as the last todas() found it.
    [[nodiscard]] std::optional<double> usdt() const;

private:
    struct Estado;
    using Json = nlohmann::ordered_json;
    using EstadoPartilhado = std::shared_ptr<Estado>;

    [[nodiscard]] static QCoro::Task<QList<TaxaRede>> lerTodas(EstadoPartilhado estado);
    [[nodiscard]] static QCoro::Task<TaxaRede> _uma(EstadoPartilhado estado, Rede rede, std::optional<double> preco);
    [[nodiscard]] static QCoro::Task<TaxaRede> _tentar(EstadoPartilhado estado, Rede rede, std::optional<QString> endereco, std::optional<double> preco);
    /// The rule of the network's kind; throws on any failure.
    [[nodiscard]] static QCoro::Task<TaxaRede> aplicarRegra(EstadoPartilhado estado, Rede rede, QString endereco, double preco);
    [[nodiscard]] static QCoro::Task<Json> _get(EstadoPartilhado estado, QUrl url);

    EstadoPartilhado m_estado;
};
