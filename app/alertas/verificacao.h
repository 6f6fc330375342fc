#pragma once

#include "alertas/alerta.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <optional>

/** What one check of the alerts ended in. */
struct ResultadoVerificacao {
    /// How many alerts fired (and were switched off).
    int disparados = 0;
    /// Neither the prices nor any 24-hour change could be read, so the alerts were not really compared.
    bool semDados = false;
};

/**
 * Asset code → 24-hour price change in percent, through the "{code}EUR" pair and else the "{code}USDT" one. A code no
 * pair answers for is left out; nothing is ever thrown.
 */
[[nodiscard]] QCoro::Task<QHash<QString, double>> variacoes24h(QStringList codigos);

/** The EUR prices of these codes in one request, from a fresh price service; nothing when they could not be read. */
[[nodiscard]] QCoro::Task<std::optional<QHash<QString, double>>> precosAtuais(QStringList codigos);

/**
 * Compares every enabled alert with the market: notifies each one that is met, in order, then switches those off
 * with the moment they fired. Without enabled alerts nothing is asked of the network. Throws when the stored alerts
 * cannot be read or written, or a notification is refused; in that last case nothing is stored, so the alerts can
 * fire again.
 */
[[nodiscard]] QCoro::Task<ResultadoVerificacao> verificarAlertas();

/** The notification id of an alert: a hash of its id that is the same in every run, from 0 to 2^31 − 1. */
[[nodiscard]] int idNotificacao(const QString &idAlerta);

/** "BTC acima de 60000 €. Agora: 61000 € (+2,50 % em 24 h)"; "?" for an unknown price, no change when unknown. */
[[nodiscard]] QString corpoNotificacao(const Alerta &alerta, std::optional<double> preco, std::optional<double> variacao);
