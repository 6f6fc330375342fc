#pragma once

#include "definicoes_teste.h"
#include "plataforma_teste.h"
#include "servidor_falso.h"

namespace Teste {

/** The calendar's world for one test: real preferences, and the maker's site and the explorer on one fake server. */
struct CalendarioFalso {
    CalendarioFalso() { apontarDefinicoes(servidor.base(), {Definicao::SiteBrisolt, Definicao::ExploradorBitcoin}); }
    ~CalendarioFalso() { reporDefinicoes(); }
    CalendarioFalso(const CalendarioFalso &) = delete;
    CalendarioFalso &operator=(const CalendarioFalso &) = delete;

    PlataformaDeTeste plataforma;
    ServidorFalso servidor;
};

} // namespace Teste
