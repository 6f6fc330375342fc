#pragma once

#include <QString>

/// The per-user application-support folder (~/.local/share/Brisolt/Quelvara on Linux, %APPDATA%\Brisolt\Quelvara
/// on Windows), created when missing. Set the organisation and application names first.
[[nodiscard]] QString pastaApoioDoSistema();
