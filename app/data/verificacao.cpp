#include "data/verificacao.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QColor corNivel(Nivel nivel)
{
    switch (nivel) {
    case Nivel::ok:
        return QColor::fromRgba(0xFF69F0AE);
    case Nivel::atencao:
        return QColor::fromRgba(0xFFFFC107);
    case Nivel::perigo:
        return QColor::fromRgba(0xFFFF5252);
    case Nivel::desconhecido:
        break;
    }
    return QColor::fromRgba(0xFFB5B5BD);
}

QString iconeNivel(Nivel nivel)
{
    switch (nivel) {
    case Nivel::ok:
        return u"check_circle"_s;
    case Nivel::atencao:
        return u"warning"_s;
    case Nivel::perigo:
        return u"cancel"_s;
    case Nivel::desconhecido:
        break;
    }
    return u"help_outline"_s;
}

Nivel semaforo(const QList<Verificacao> &verificacoes)
{
    const auto com = [&](Nivel nivel) { return std::ranges::count(verificacoes, nivel, &Verificacao::nivel); };
    if (com(Nivel::perigo) > 0)
        return Nivel::perigo;
    if (com(Nivel::atencao) > 0)
        return Nivel::atencao;
    return com(Nivel::ok) > 2 ? Nivel::ok : Nivel::desconhecido;
}
