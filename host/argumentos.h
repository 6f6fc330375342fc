#pragma once

#include <QStringList>

/**
 * The arguments the application's entry receives: the command line without the program path, in order.
 * Only the first 32767 characters of an argument count, and one that is not valid Unicode there becomes empty.
 */
[[nodiscard]] QStringList argumentosDaAplicacao(const QStringList &linhaDeComandos);
