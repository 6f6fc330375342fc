#pragma once

#include <QByteArray>
#include <QString>

/** Every byte of the file at `caminho`; throws ErroDados, naming the file and the system's reason, when it cannot be read. */
[[nodiscard]] QByteArray lerFicheiro(const QString &caminho);
