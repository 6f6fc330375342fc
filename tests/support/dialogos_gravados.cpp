#include "dialogos_gravados.h"

QCoro::Task<std::optional<QString>> DialogosGravados::escolher(Escolha escolha)
{
    m_pedidos.append(std::move(escolha));
    co_return m_respostas.isEmpty() ? std::nullopt : m_respostas.takeFirst();
}
