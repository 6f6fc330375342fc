#pragma once

#include "util/definicoes.h"

#include <QList>
#include <QUrl>

namespace Teste {

/// Points the given settings at `base` (usually ServidorFalso::base()) through the same override file a user
/// would write. Earlier calls stay in force, so two fake services can stand in for two hosts.
void apontarDefinicoes(const QUrl &base, const QList<Definicao> &quais);
/// Points one setting at a whole address (a fake service's url() with its path).
void apontarDefinicao(Definicao definicao, const QUrl &endereco);
/// Gives one setting a value of any form, such as a list of nodes.
void definir(Definicao definicao, const QString &valor);
/// Every setting back to its default.
void reporDefinicoes();

} // namespace Teste
