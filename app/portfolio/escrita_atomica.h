#pragma once

#include <QByteArray>
#include <QString>

/**
 * Replaces the file at `caminho` with `conteudo` through `caminho` + ".tmp", flushed to disk before the
 * rename, so that after a crash or a power cut the file holds the old or the new bytes, never a part.
 * Creates the missing folders; throws ErroDados when any step fails, leaving the old file as it was.
 */
void escreverAtomicamente(const QString &caminho, const QByteArray &conteudo);
