#pragma once

#include "util/acompanhar.h"

#include <QEventLoop>

#include <exception>
#include <optional>

/**
 * Runs the event loop until the task ends and gives its result, or rethrows what it threw: for a program without
 * a loop of its own, such as a command. Use this rather than QCoro::waitFor: in QCoro 0.8 waitFor never returns
 * when the task throws (its helper coroutine keeps the exception and never quits the loop).
 */
template<typename T>
T esperarNoCiclo(QCoro::Task<T> tarefa)
{
    std::optional<detalhe::Resultado<T>> resultado;
    std::exception_ptr erro;
    bool terminou = false;
    QEventLoop ciclo;
    acompanhar(
        std::move(tarefa), &ciclo,
        [&](auto &&...valor) {
            resultado.emplace(std::forward<decltype(valor)>(valor)...);
            terminou = true;
            ciclo.quit();
        },
        [&](const std::exception &) {
            erro = std::current_exception();
            terminou = true;
            ciclo.quit();
        });
    if (!terminou)
        ciclo.exec();
    if (erro)
        std::rethrow_exception(erro);
    if constexpr (!std::is_void_v<T>)
        return std::move(*resultado);
}
