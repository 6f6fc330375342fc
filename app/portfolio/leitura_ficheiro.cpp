#include "portfolio/leitura_ficheiro.h"

#include "portfolio/modelo.h"
#include "util/motivo_ficheiro.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

QByteArray lerFicheiro(const QString &caminho)
{
    QFile ficheiro(caminho);
    if (!ficheiro.open(QIODevice::ReadOnly))
        throw ErroDados(u"Não foi possível ler %1: %2."_s.arg(QDir::toNativeSeparators(caminho), motivoFalhaFicheiro(caminho, ficheiro, OperacaoFicheiro::Ler)));
    return ficheiro.readAll();
}

void faltaDeMemoria(const QString &caminho)
{
    throw ErroDados(u"Não há memória suficiente para ler %1."_s.arg(QDir::toNativeSeparators(caminho)));
}
