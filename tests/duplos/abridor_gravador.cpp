#include "abridor_gravador.h"

bool AbridorGravador::abrir(const QUrl &link)
{
    pedidos.append(link);
    return aceita;
}
