#include "portfolio/escrita_atomica.h"

#include "portfolio/modelo.h"
#include "util/motivo_ficheiro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace
{

[[noreturn]] void falhar(const QString &caminho, const QString &motivo)
{
    throw ErroDados(u"Não foi possível guardar %1: %2."_s.arg(QDir::toNativeSeparators(caminho), motivo));
}

bool paraODisco(QFile &ficheiro)
{
#ifdef Q_OS_WIN
    return _commit(ficheiro.handle()) == 0;
#else
    return ::fsync(ficheiro.handle()) == 0;
#endif
}

// Replaces `para` in one step, which QFile::rename refuses to do when it exists. Nothing on success,
// otherwise the system's reason.
std::optional<QString> renomearPorCima(const QString &de, const QString &para)
{
#ifdef Q_OS_WIN
    if (MoveFileExW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(de).utf16()), reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(para).utf16()),
            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return std::nullopt;
    return qt_error_string(static_cast<int>(GetLastError()));
#else
    if (std::rename(QFile::encodeName(de).constData(), QFile::encodeName(para).constData()) == 0)
        return std::nullopt;
    return qt_error_string(errno);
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
        falhar(caminho, u"não foi possível criar a pasta"_s);
    const QString temporario = caminho + u".tmp"_s;
    QFile ficheiro(temporario);
    if (!ficheiro.open(QIODevice::WriteOnly | QIODevice::Truncate))
        falhar(caminho, motivoFalhaFicheiro(temporario, ficheiro, OperacaoFicheiro::Escrever));
    if (ficheiro.write(conteudo) != conteudo.size() || !ficheiro.flush() || !paraODisco(ficheiro)) {
        const QString motivo = motivoFalhaFicheiro(temporario, ficheiro, OperacaoFicheiro::Escrever);
        ficheiro.close();
        QFile::remove(temporario);
        falhar(caminho, motivo);
    }
    ficheiro.close();
    if (const std::optional<QString> motivo = renomearPorCima(temporario, caminho)) {
        QFile::remove(temporario);
        falhar(caminho, *motivo);
    }
    pastaParaODisco(pasta);
}
