#pragma once

#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace detalhe {

template<typename T>
using Resultado = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template<typename T, typename Concluir, typename Falhar>
QCoro::Task<> acompanhar(QCoro::Task<T> tarefa, QPointer<QObject> contexto, Concluir aoConcluir, Falhar aoFalhar)
{
    std::optional<Resultado<T>> resultado;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await tarefa;
            resultado.emplace();
        } else {
            resultado = co_await tarefa;
        }
    } catch (const std::exception &e) {
        if (contexto)
            aoFalhar(e);
        co_return;
    }
    if (!contexto)
        co_return;
    if constexpr (std::is_void_v<T>)
        aoConcluir();
    else
        aoConcluir(std::move(*resultado));
}

} // namespace detalhe

/**
 * Runs `tarefa` for an object QML may destroy (a screen's state) and hands it the result through `aoConcluir`, or
 * what it threw through `aoFalhar(const std::exception &)`; neither runs once `contexto` is gone. QCoro::connect
 * does the first half, but in QCoro 0.8 an exception thrown by the task vanishes without reaching anyone, and the
 * screen would wait forever instead of showing its error.
 */
template<typename T, typename Concluir, typename Falhar>
void acompanhar(QCoro::Task<T> tarefa, QObject *contexto, Concluir aoConcluir, Falhar aoFalhar)
{
    detalhe::acompanhar(std::move(tarefa), QPointer<QObject>(contexto), std::move(aoConcluir), std::move(aoFalhar));
}
