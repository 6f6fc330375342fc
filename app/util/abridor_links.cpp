#include "util/abridor_links.h"

#include <QDesktopServices>

bool AbridorLinksDesktop::abrir(const QUrl &link)
{
    return QDesktopServices::openUrl(link);
}
