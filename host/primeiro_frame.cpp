#include "primeiro_frame.h"

#include <QGuiApplication>
#include <QQuickWindow>

#ifdef Q_OS_WIN
#include "nativo_windows.h"
#endif

using namespace Qt::StringLiterals;

namespace
{
// Windows cloaks a window; on X11 a compositor honours its opacity. Wayland and the offscreen platform have no way
// to keep a shown window unseen, so there it is simply shown.
bool sabeEsconder()
{
#ifdef Q_OS_WIN
    return true;
#else
    return QGuiApplication::platformName() == u"xcb"_s;
#endif
}

void esconder(QQuickWindow &janela, bool escondida)
{
#ifdef Q_OS_WIN
    // Transparency would make the window a layered one, which Direct3D swap chains do not present to reliably;
    // cloaking hides it from the compositor alone.
    Windows::encobrir(janela, escondida);
#else
    janela.setOpacity(escondida ? 0.0 : 1.0);
#endif
}
} // namespace

void mostrarNoPrimeiroFrame(QQuickWindow &janela)
{
    if (!sabeEsconder()) {
        janela.show();
        return;
    }
    // A window that is not shown is never exposed, so it would never draw: it is shown unseen instead.
    esconder(janela, true);
    // frameSwapped comes from the render thread; the window as context queues the slot onto ours.
    QObject::connect(
        &janela, &QQuickWindow::frameSwapped, &janela, [&janela] { esconder(janela, false); }, Qt::SingleShotConnection);
    janela.show();
}
