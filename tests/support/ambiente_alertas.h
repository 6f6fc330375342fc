#pragma once

#include "binance_falso.h"
#include "notificacoes_falsas.h"
#include "plataforma_teste.h"
#include "util/notificador_freedesktop.h"
#include "util/plataforma.h"

namespace Teste
{

/**
 * What the price alerts meet in a test: real services on temporary places, a fake exchange, and a notification server
 * on the session bus reached through the app's own freedesktop notifier, installed while this lives.
 */
struct AmbienteAlertas {
    AmbienteAlertas() { ::plataforma().notificador = &notificador; }
    ~AmbienteAlertas() { ::plataforma().notificador = nullptr; }
    AmbienteAlertas(const AmbienteAlertas &) = delete;
    AmbienteAlertas &operator=(const AmbienteAlertas &) = delete;

    PlataformaDeTeste plataforma;
    BinanceFalsa binance;
    NotificacoesFalsas notificacoes;
    NotificadorFreedesktop notificador;
};

} // namespace Teste
