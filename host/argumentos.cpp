#include "argumentos.h"

#ifdef Q_OS_WIN
#include "nativo_windows.h"
#endif

namespace
{
// The longest text a Windows UNICODE_STRING holds, and so the longest argument a process can be given.
constexpr qsizetype maximoCaracteres = 32767;

QString emTextoValido(QStringView argumento)
{
    const QStringView considerado = argumento.left(maximoCaracteres);
    return considerado.isValidUtf16() ? considerado.toString() : QString();
}
} // namespace

QStringList argumentosDaAplicacao(const QStringList &linhaDeComandos)
{
    QStringList argumentos;
    for (qsizetype i = 1; i < linhaDeComandos.size(); ++i)
        argumentos.append(emTextoValido(linhaDeComandos.at(i)));
    return argumentos;
}

QStringList linhaDeComandos([[maybe_unused]] int argc, [[maybe_unused]] const char *const *argv)
{
#ifdef Q_OS_WIN
    // argv is in the ANSI code page there; the wide command line keeps every character.
    return Windows::linhaDeComandos();
#else
    QStringList linha;
    for (int i = 0; i < argc; ++i)
        linha.append(QString::fromLocal8Bit(argv[i]));
    return linha;
#endif
}
