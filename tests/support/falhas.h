#pragma once

#include "esperar.h"

#include <QCoroTask>
#include <QString>

#include <exception>
#include <typeinfo>

namespace Teste {

/// How a task ended in failure: the exception's type and message ("" when it ended well).
struct Falha {
    const std::type_info *tipo = nullptr;
    QString mensagem;
};

template<typename T>
[[nodiscard]] Falha falhaDe(QCoro::Task<T> tarefa)
{
    try {
        (void)Teste::esperar(std::move(tarefa));
    } catch (const std::exception &erro) {
        return {&typeid(erro), QString::fromUtf8(erro.what())};
    }
    return {};
}

} // namespace Teste
