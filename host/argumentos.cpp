#include "argumentos.h"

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
