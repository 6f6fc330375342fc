#pragma once

#include <QStringList>

/**
 * The arguments the application's entry receives: the command line without the program path, in order.
 * Only the first 32767 characters of an argument count, and one that is not valid Unicode there becomes empty.
 */
[[nodiscard]] QStringList argumentosDaAplicacao(const QStringList &linhaDeComandos);

/**
 * The command line as the process was started with it, program path first. Read before the GUI application
 * exists: Qt takes the options it knows ("-geometry", "-reverse", "-style" …) out of argv and acts on them.
 */
[[nodiscard]] QStringList linhaDeComandos(int argc, const char *const *argv);
