#include "verificacao/verificacao.h"

#include <algorithm>

using namespace Qt::StringLiterals;

std::uint32_t rgbaNivel(Nivel nivel)
{
    return porNivel<std::uint32_t>(nivel, 0xFF69F0AE, 0xFFFFC107, 0xFFFF5252, 0xFFB5B5BD);
}

QString textoCorNivel(Nivel nivel)
{
    return u'#' + QString::number(rgbaNivel(nivel), 16).rightJustified(8, u'0');
}

QString iconeNivel(Nivel nivel)
{
    return porNivel(nivel, u"check_circle"_s, u"warning"_s, u"cancel"_s, u"help_outline"_s);
}

Verificacao naoLida(QString titulo, const QStringList &fontes)
{
    return {std::move(titulo), Nivel::desconhecido, u"Não foi possível ler %1."_s.arg(fontes.join(u" nem "_s))};
}

Nivel semaforo(const QList<Verificacao> &verificacoes)
{
    const auto com = [&](Nivel nivel) { return std::ranges::count(verificacoes, nivel, &Verificacao::nivel); };
    if (com(Nivel::perigo) > 0)
        return Nivel::perigo;
    if (com(Nivel::atencao) > 0)
        return Nivel::atencao;
    // Green says every check was made: one that could not be read may hide the one warning that matters.
    return com(Nivel::ok) > 2 && com(Nivel::desconhecido) == 0 ? Nivel::ok : Nivel::desconhecido;
}
