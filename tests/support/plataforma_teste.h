#pragma once

#include "util/cofre_keychain.h"
#include "util/preferencias.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>

namespace Teste {

/**
 * Real services on throw-away places, installed in plataforma() for as long as this object lives: a network
 * manager, preferences in a temporary INI file, an empty temporary application-support folder, and the keyring
 * (the private one scripts/testar.sh starts) under a service name of this process. The slots go back to empty
 * when it is destroyed. Slots it does not fill (dialogs, clipboard…) are left as they were.
 */
class PlataformaDeTeste
{
public:
    PlataformaDeTeste();
    ~PlataformaDeTeste();
    PlataformaDeTeste(const PlataformaDeTeste &) = delete;
    PlataformaDeTeste &operator=(const PlataformaDeTeste &) = delete;

    QTemporaryDir pasta;
    QNetworkAccessManager rede;
    Preferencias preferencias;
    CofreKeychain cofre;
};

} // namespace Teste
