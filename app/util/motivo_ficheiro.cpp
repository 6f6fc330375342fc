#include "util/motivo_ficheiro.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString motivoFalhaFicheiro(const QString &caminho, const QFileDevice &ficheiro, OperacaoFicheiro operacao)
{
    const QFileInfo info(caminho);
    const bool ler = operacao == OperacaoFicheiro::Ler;
    if (info.isDir())
        return u"é uma pasta, não um ficheiro"_s;
    if (ler && !info.exists())
        return u"o ficheiro não existe"_s;
    if (!ler && !info.dir().exists())
        return u"a pasta não existe"_s;
    switch (ficheiro.error()) {
    case QFileDevice::ResourceError:
        return u"não há espaço ou recursos suficientes"_s;
    case QFileDevice::ReadError:
        return u"erro de leitura"_s;
    case QFileDevice::WriteError:
        return u"erro de escrita"_s;
    default:
        break;
    }
    // Opening fails with the same generic error for a missing permission, so ask the file system.
    if (ler ? !info.isReadable() : (info.exists() ? !info.isWritable() : !QFileInfo(info.absolutePath()).isWritable()))
        return ler ? u"sem permissão para o ler"_s : u"sem permissão para escrever aqui"_s;
    return ler ? u"não foi possível abri-lo"_s : u"não foi possível gravá-lo"_s;
}
