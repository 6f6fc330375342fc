#pragma once

#include "util/abridor_links.h"

#include <QList>

/** A launcher that opens nothing: it records the links it was given and answers as told. */
class AbridorGravador final : public AbridorLinks
{
public:
    [[nodiscard]] bool abrir(const QUrl &link) override;

    QList<QUrl> pedidos;
    bool aceita = true;
};
