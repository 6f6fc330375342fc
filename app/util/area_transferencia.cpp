#include "util/area_transferencia.h"

#include "util/plataforma.h"

#include <QClipboard>
#include <QGuiApplication>

QString AreaTransferenciaSistema::texto() const
{
    return QGuiApplication::clipboard()->text();
}

QString textoColado()
{
    const AreaTransferencia *area = plataforma().areaTransferencia;
    return area ? area->texto().trimmed() : QString();
}
