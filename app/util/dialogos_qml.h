#pragma once

#include "util/dialogos_ficheiro.h"

#include <QPointer>
#include <QQuickWindow>

/** The file dialogs of the running app: QtQuick.Dialogs' FileDialog (native where the platform has one) over the app's window. */
class DialogosFicheiroQml final : public DialogosFicheiro
{
public:
    explicit DialogosFicheiroQml(QQuickWindow &janela);

protected:
    [[nodiscard]] QCoro::Task<std::optional<QString>> escolher(Escolha escolha) override;

private:
    QPointer<QQuickWindow> m_janela;
};
