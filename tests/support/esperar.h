#pragma once

#include "util/esperar.h"

namespace Teste {

/** Runs the event loop until the task ends and gives its result, or rethrows what it threw (see esperarNoCiclo). */
template<typename T>
T esperar(QCoro::Task<T> tarefa)
{
    return esperarNoCiclo(std::move(tarefa));
}

} // namespace Teste
