#pragma once

#include "verificacao/verificacao.h"

#include <QStringList>

namespace Teste {

inline QString nomeNivel(Nivel n)
{
    return porNivel(n, QStringLiteral("ok"), QStringLiteral("atencao"), QStringLiteral("perigo"), QStringLiteral("desconhecido"));
}

/// Each check as "titulo | nivel | detalhe", so that a failed comparison shows the texts.
inline QStringList linhas(const QList<Verificacao> &verificacoes)
{
    QStringList r;
    for (const Verificacao &v : verificacoes)
        r.append(v.titulo + QStringLiteral(" | ") + nomeNivel(v.nivel) + QStringLiteral(" | ") + v.detalhe);
    return r;
}

/// The check with that title, as a line; empty when there is none.
inline QString linha(const QList<Verificacao> &verificacoes, const QString &titulo)
{
    for (const QString &l : linhas(verificacoes))
        if (l.startsWith(titulo + QStringLiteral(" | ")))
            return l;
    return {};
}

/// The titles of the checks that could not be made, in their order.
inline QStringList titulosPorLer(const QList<Verificacao> &verificacoes)
{
    QStringList r;
    for (const Verificacao &v : verificacoes)
        if (v.nivel == Nivel::desconhecido)
            r.append(v.titulo);
    return r;
}

} // namespace Teste
