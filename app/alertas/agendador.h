#pragma once

#include <QCoroTask>

#include <chrono>

/** The background checks of the price alerts. */
namespace Agendador
{
/**
 * Introduces the app to the notification service, checks the alerts at once and then every `intervalo` for the life
 * of the process, ignoring what a check throws. Checks are not queued: a slow one may overlap the next. Only the
 * first call of the process does anything.
 */
void iniciar(std::chrono::milliseconds intervalo = std::chrono::minutes(5));
} // namespace Agendador

/** The entry a platform's background-task service calls: one check, whatever it throws; the answer is always success. */
[[nodiscard]] QCoro::Task<bool> callbackDispatcher();
