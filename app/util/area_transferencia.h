#pragma once

#include <QString>

/** The clipboard as the paste buttons read it: plain text only. */
class AreaTransferencia
{
public:
    virtual ~AreaTransferencia() = default;

    /// The clipboard's plain text; empty when it holds none.
    [[nodiscard]] virtual QString texto() const = 0;
};

/** What a paste button puts into its field: the installed clipboard's text, trimmed; empty when there is none. */
[[nodiscard]] QString textoColado();

/** The system clipboard, through the GUI application. */
class AreaTransferenciaSistema final : public AreaTransferencia
{
public:
    [[nodiscard]] QString texto() const override;
};
