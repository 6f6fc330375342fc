#pragma once

#include <QUrl>

/** Opens a link in the default external handler (browser, mail program). */
class AbridorLinks
{
public:
    virtual ~AbridorLinks() = default;
    /** Whether a handler took the link. */
    [[nodiscard]] virtual bool abrir(const QUrl &link) = 0;
};

/** The desktop's own handlers. */
class AbridorLinksDesktop final : public AbridorLinks
{
public:
    [[nodiscard]] bool abrir(const QUrl &link) override;
};
