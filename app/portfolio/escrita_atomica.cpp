#include "portfolio/escrita_atomica.h"

#include "portfolio/modelo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace
{

[[noreturn]] void falhar(const QString &caminho, const QString &motivo)
{
    throw ErroDados(u"Não foi possível guardar %1: %2"_s.arg(QDir::toNativeSeparators(caminho), motivo));
}

bool paraODisco(QFile &ficheiro)
{
#ifdef Q_OS_WIN
    return _commit(ficheiro.handle()) == 0;
#else
    return ::fsync(ficheiro.handle()) == 0;
#endif
}

// The rename itself lives in the folder's entry list; without this a power cut may still lose it.
void pastaParaODisco(const QString &pasta)
{
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(pasta);
#endif
}

} // namespace

void escreverAtomicamente(const QString &caminho, const QByteArray &conteudo)
{
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (!QDir().mkpath(pasta))
        falhar(caminho, u"não foi possível criar a pasta."_s);
    const QString temporario = caminho + u".tmp"_s;
    QFile ficheiro(temporario);
    if (!ficheiro.open(QIODevice::WriteOnly | QIODevice::Truncate))
        falhar(caminho, ficheiro.errorString());
    if (ficheiro.write(conteudo) != conteudo.size() || !ficheiro.flush() || !paraODisco(ficheiro)) {
        const QString motivo = ficheiro.errorString();
        ficheiro.close();
        QFile::remove(temporario);
        falhar(caminho, motivo);
    }
    ficheiro.close();
    // std::filesystem::rename replaces the target in one step on every platform (MoveFileEx on Windows),
    // which QFile::rename refuses to do.
    std::error_code erro;
    std::filesystem::rename(std::filesystem::path(temporario.toStdU16String()), std::filesystem::path(caminho.toStdU16String()), erro);
    if (erro) {
        QFile::remove(temporario);
        falhar(caminho, QString::fromStdString(erro.message()));
    }
    pastaParaODisco(pasta);
}
