#pragma once

#include "util/notificador.h"

#include <optional>

/** Desktop notifications as Windows toasts, under the app's own user-model identifier. */
class NotificadorWindows final : public Notificador
{
public:
    [[nodiscard]] QCoro::Task<> iniciar(IdentidadeApp identidade) override;
    [[nodiscard]] QCoro::Task<> mostrar(int id, QString titulo, QString corpo) override;

private:
    std::optional<IdentidadeApp> m_identidade;
};
