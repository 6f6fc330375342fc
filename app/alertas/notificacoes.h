#pragma once

#include "util/notificador.h"

#include <QString>

#include <QCoroTask>

/** The app's desktop notifications, over the notification service installed in plataforma(). */
namespace Notificacoes
{
/** How the app introduces itself to the system's notification service. */
[[nodiscard]] IdentidadeApp identidade();

/** Introduces the app to the service; only the first call of the process counts. */
[[nodiscard]] QCoro::Task<> iniciar();

/** No prompt is needed on the desktop: it introduces the app and answers true. */
[[nodiscard]] QCoro::Task<bool> pedirPermissao();

/** Throws ErroNotificacao when the service does not take it, or when the process has no notification service. */
[[nodiscard]] QCoro::Task<> mostrar(int id, QString titulo, QString corpo);
} // namespace Notificacoes
