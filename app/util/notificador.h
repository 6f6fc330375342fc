#pragma once

#include <QString>

#include <QCoroTask>

#include <stdexcept>

/** How the app introduces itself to the system's notification service. */
struct IdentidadeApp {
    /// The name the system shows beside each notification.
    QString nome;
    /// The application user-model identifier Windows groups the app's notifications by.
    QString idModelo;
    /// The GUID that identifies the app to Windows' notification service.
    QString guid;
};

/** The notification service refused or did not answer. */
class ErroNotificacao : public std::runtime_error
{
public:
    explicit ErroNotificacao(const QString &detalhe);
};

/** Desktop notifications. */
class Notificador
{
public:
    virtual ~Notificador() = default;

    /// Introduces the app to the notification service; only the first call counts.
    [[nodiscard]] virtual QCoro::Task<> iniciar(IdentidadeApp identidade) = 0;

    /// Shows a notification with a title and a body; one shown before with the same `id` is replaced.
    /// Throws ErroNotificacao when the service does not take it.
    [[nodiscard]] virtual QCoro::Task<> mostrar(int id, QString titulo, QString corpo) = 0;
};
