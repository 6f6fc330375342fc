#include "util/area_transferencia.h"

#include <QClipboard>
#include <QGuiApplication>

QString AreaTransferenciaSistema::texto() const
{
    return QGuiApplication::clipboard()->text();
}
