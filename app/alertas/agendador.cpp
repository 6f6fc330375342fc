#include "alertas/agendador.h"

#include "alertas/notificacoes.h"
#include "alertas/verificacao.h"

#include <QCoreApplication>
#include <QTimer>

#include <exception>

namespace
{

QCoro::Task<> verificarIgnorandoErros()
{
    try {
        co_await verificarAlertas();
    } catch (const std::exception &) {
        // The next tick tries again.
    }
}

QCoro::Task<> arrancar(std::chrono::milliseconds intervalo)
{
    try {
        co_await Notificacoes::iniciar();
    } catch (const std::exception &) {
        // Checks still run: they keep the alerts that could not be notified switched on.
    }
    auto *relogio = new QTimer(QCoreApplication::instance());
    relogio->setInterval(intervalo);
    QObject::connect(relogio, &QTimer::timeout, relogio, [] { verificarIgnorandoErros(); });
    relogio->start();
    co_await verificarIgnorandoErros();
}

} // namespace

void Agendador::iniciar(std::chrono::milliseconds intervalo)
{
    static bool iniciado = false;
    if (iniciado)
        return;
    iniciado = true;
    arrancar(intervalo);
}

QCoro::Task<bool> callbackDispatcher()
{
    co_await verificarIgnorandoErros();
    co_return true;
}
