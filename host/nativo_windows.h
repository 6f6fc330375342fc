#pragma once

#include <QAbstractNativeEventFilter>
#include <QRect>
#include <QStringList>

class QWindow;

/** What the host does only on Windows: console, COM apartment, the window's exact rectangle and its title bar. */
namespace Windows
{
/** For the life of the process: the parent's console for our output, and a single-threaded COM apartment. */
class Processo
{
public:
    Processo();
    ~Processo();
    Processo(const Processo &) = delete;
    Processo &operator=(const Processo &) = delete;

private:
    bool m_com = false;
};

/**
 * Puts the window at `logico` scaled for the monitor nearest its origin, the way Win32 windows are created, and
 * keeps its title bar dark while the user's apps are set to dark, following changes while the program runs.
 */
class JanelaNativa final : public QAbstractNativeEventFilter
{
public:
    JanelaNativa(QWindow &janela, QRect logico);
    ~JanelaNativa() override;
    JanelaNativa(const JanelaNativa &) = delete;
    JanelaNativa &operator=(const JanelaNativa &) = delete;

    bool nativeEventFilter(const QByteArray &tipo, void *mensagem, qintptr *resultado) override;

private:
    QWindow &m_janela;
};

/** The process's command line split by CommandLineToArgvW, program path first; empty when it cannot be split. */
[[nodiscard]] QStringList linhaDeComandos();

/// Hides the window from the screen while it keeps drawing (it stays shown for the system).
void encobrir(QWindow &janela, bool encoberta);
} // namespace Windows
