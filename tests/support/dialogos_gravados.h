#pragma once

#include "util/dialogos_ficheiro.h"

#include <QList>

#include <optional>

/**
 * File dialogs for tests, where no native dialog can open: each dialog answers with the next path the test queued
 * (nothing, or none queued, is a cancelled dialog) and what it was asked to show is kept. The chosen file is read
 * and written for real.
 */
class DialogosGravados final : public DialogosFicheiro
{
public:
    /// The answer of the next dialog: a path, or nothing for the user cancelling.
    void responder(std::optional<QString> caminho) { m_respostas.append(std::move(caminho)); }

    /// Every dialog shown, in order.
    [[nodiscard]] const QList<Escolha> &pedidos() const { return m_pedidos; }

protected:
    [[nodiscard]] QCoro::Task<std::optional<QString>> escolher(Escolha escolha) override;

private:
    QList<std::optional<QString>> m_respostas;
    QList<Escolha> m_pedidos;
};
