#include "cenario.h"

using namespace Qt::StringLiterals;

Modulo Cenario::moduloSemEcra(int fase)
{
    return {u"sem-ecra-f%1"_s.arg(fase), u"Ferramenta futura"_s, u"Ainda sem ecrã"_s, u"construction"_s, static_cast<Fase>(fase - 1)};
}
