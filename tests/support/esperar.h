#pragma once

#include <QCoroTask>
#include <QEventLoop>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Teste {

namespace detalhe {

template<typename T>
using Guardado = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template<typename T>
QCoro::Task<> correr(QCoro::Task<T> &tarefa, std::optional<Guardado<T>> &resultado, std::exception_ptr &erro, QEventLoop &ciclo)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await tarefa;
            resultado.emplace();
        } else {
            resultado = co_await tarefa;
        }
    } catch (...) {
        erro = std::current_exception();
    }
    ciclo.quit();
}

} // namespace detalhe

/**
 * Runs the event loop until the task ends and gives its result, or rethrows what it threw. Use this rather than
 * QCoro::waitFor: in QCoro 0.8 waitFor never returns when the task throws (its helper coroutine keeps the
 * exception and never quits the loop).
 */
template<typename T>
T esperar(QCoro::Task<T> tarefa)
{
    std::optional<detalhe::Guardado<T>> resultado;
    std::exception_ptr erro;
    QEventLoop ciclo;
    auto corrida = detalhe::correr(tarefa, resultado, erro, ciclo);
    if (!resultado && !erro)
        ciclo.exec();
    if (erro)
        std::rethrow_exception(erro);
    if constexpr (!std::is_void_v<T>)
        return std::move(*resultado);
}

} // namespace Teste
