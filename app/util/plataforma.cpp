#include "util/plataforma.h"

Plataforma &plataforma()
{
    static Plataforma instalada;
    return instalada;
}
