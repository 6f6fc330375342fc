#pragma once

#include <QString>

class QNetworkAccessManager;
class CofreSeguro;
class Preferencias;
class DialogosFicheiro;
class AreaTransferencia;
class Notificador;
class AbridorLinks;
class FonteInfoPacote;

/**
 * The outside services of the process. The host fills the slots once at start-up; tests fill them with real
 * services on temporary folders (or a recording one where nothing real runs headless). Slots only point at
 * services: whoever installs a service owns it and keeps it alive while it is installed.
 */
struct Plataforma {
    /// The one network manager of the process; every request goes through it (see ClienteHttp).
    QNetworkAccessManager *rede = nullptr;
    /// Secure credential store (keyring on Linux, Credential Manager on Windows).
    CofreSeguro *cofre = nullptr;
    /// Key-value preferences of texts, text lists and integers.
    Preferencias *preferencias = nullptr;
    /// Per-user application-support folder, where the stores keep their files.
    QString pastaApoio;
    /// Open and save dialogs for the user's own files.
    DialogosFicheiro *dialogos = nullptr;
    /// The clipboard, read as plain text.
    AreaTransferencia *areaTransferencia = nullptr;
    /// Desktop notifications.
    Notificador *notificador = nullptr;
    /// Opens links in the default browser or mail program.
    AbridorLinks *links = nullptr;
    /// The product's version name and build number.
    FonteInfoPacote *pacote = nullptr;

    // Other services get their slot here: a pointer to a small interface declared in its own header.
};

/** The services installed for this process. */
[[nodiscard]] Plataforma &plataforma();
