#pragma once

#include "util/notificador.h"

#include <QHash>

#include <optional>

/** Desktop notifications over the freedesktop.org service (org.freedesktop.Notifications on the session bus). */
class NotificadorFreedesktop final : public Notificador
{
public:
    [[nodiscard]] QCoro::Task<> iniciar(IdentidadeApp identidade) override;
    [[nodiscard]] QCoro::Task<> mostrar(int id, QString titulo, QString corpo) override;

private:
    std::optional<IdentidadeApp> m_identidade;
    /// The server picks its own ids; replacing a notification means naming the id it gave the earlier one.
    QHash<int, quint32> m_idsServidor;
};
