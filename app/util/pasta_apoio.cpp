#include "util/pasta_apoio.h"

#include <QDir>
#include <QStandardPaths>

QString pastaApoioDoSistema()
{
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(pasta);
    return pasta;
}
