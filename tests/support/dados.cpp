#include "dados.h"

#include <QDir>
#include <QFile>

namespace Teste {

QByteArray lerDadosEm(const QString &pasta, const QString &nome)
{
    for (const QString &onde : {pasta, QString::fromUtf8(QUELVARA_FIXTURES)}) {
        QFile arquivo(QDir(onde).filePath(nome));
        if (arquivo.open(QIODevice::ReadOnly))
            return arquivo.readAll();
    }
    qFatal("fixture not found: %s", qUtf8Printable(nome));
}

} // namespace Teste
