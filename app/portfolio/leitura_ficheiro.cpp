#include "portfolio/leitura_ficheiro.h"

#include "portfolio/modelo.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

QByteArray lerFicheiro(const QString &caminho)
{
    QFile ficheiro(caminho);
    if (!ficheiro.open(QIODevice::ReadOnly))
        throw ErroDados(u"Não foi possível ler %1: %2"_s.arg(QDir::toNativeSeparators(caminho), ficheiro.errorString()));
    return ficheiro.readAll();
}
