#include "nativo_windows.h"

#ifdef Q_OS_WIN

#include "geometria.h"

#include <QCoreApplication>
#include <QWindow>

// Qt's headers come first; without NOMINMAX windows.h would turn std::min and std::max into macros.
#define NOMINMAX
#include <windows.h>

#include <dwmapi.h>
#include <io.h>
#include <objbase.h>
#include <shellapi.h>
#include <shellscalingapi.h>

#include <cstdio>
#include <iostream>

namespace
{
// DWMWA_USE_IMMERSIVE_DARK_MODE; SDKs before Windows 11 lack the name.
constexpr DWORD atributoModoEscuro = 20;

HWND identificador(QWindow &janela)
{
    return reinterpret_cast<HWND>(janela.winId());
}

void reabrirNaConsola(FILE *fluxo, int descritor)
{
    FILE *reaberto = nullptr;
    if (freopen_s(&reaberto, "CONOUT$", "w", fluxo) != 0)
        _dup2(_fileno(stdout), descritor);
}

// Without a readable preference the title bar keeps the system default.
void aplicarTemaBarra(HWND janela)
{
    DWORD claro = 1;
    DWORD tamanho = sizeof(claro);
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr,
            &claro, &tamanho)
        != ERROR_SUCCESS)
        return;
    const BOOL escuro = claro == 0;
    DwmSetWindowAttribute(janela, atributoModoEscuro, &escuro, sizeof(escuro));
}

int dpiDoMonitorPerto(QPoint ponto)
{
    const HMONITOR monitor = MonitorFromPoint(POINT { ponto.x(), ponto.y() }, MONITOR_DEFAULTTONEAREST);
    UINT dpiX = USER_DEFAULT_SCREEN_DPI;
    UINT dpiY = USER_DEFAULT_SCREEN_DPI;
    if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)))
        return USER_DEFAULT_SCREEN_DPI;
    return static_cast<int>(dpiX);
}
} // namespace

Windows::Processo::Processo()
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent() && AllocConsole()) {
        reabrirNaConsola(stdout, 1);
        reabrirNaConsola(stderr, 2);
        std::ios::sync_with_stdio();
    }
    m_com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

Windows::Processo::~Processo()
{
    if (m_com)
        CoUninitialize();
}

Windows::JanelaNativa::JanelaNativa(QWindow &janela, QRect logico)
    : m_janela(janela)
{
    // Qt would round the scaled origin; a Win32 window truncates it, so the physical rectangle is set here.
    const QRect fisico = escalarParaDpi(logico, dpiDoMonitorPerto(logico.topLeft()));
    SetWindowPos(identificador(janela), nullptr, fisico.x(), fisico.y(), fisico.width(), fisico.height(), SWP_NOZORDER | SWP_NOACTIVATE);
    aplicarTemaBarra(identificador(janela));
    QCoreApplication::instance()->installNativeEventFilter(this);
}

Windows::JanelaNativa::~JanelaNativa()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool Windows::JanelaNativa::nativeEventFilter(const QByteArray &tipo, void *mensagem, qintptr *)
{
    if (tipo != "windows_generic_MSG")
        return false;
    const auto *msg = static_cast<const MSG *>(mensagem);
    if (msg->hwnd != identificador(m_janela))
        return false;
    // Switching between light and dark app mode broadcasts "ImmersiveColorSet"; a new accent colour comes as the
    // colorization message. Either may change what the title bar should be.
    const bool temaMudou = msg->message == WM_DWMCOLORIZATIONCOLORCHANGED
        || (msg->message == WM_SETTINGCHANGE && msg->lParam && lstrcmpW(reinterpret_cast<LPCWSTR>(msg->lParam), L"ImmersiveColorSet") == 0);
    if (temaMudou)
        aplicarTemaBarra(msg->hwnd);
    return false;
}

QStringList Windows::linhaDeComandos()
{
    int quantos = 0;
    LPWSTR *partes = CommandLineToArgvW(GetCommandLineW(), &quantos);
    if (!partes)
        return {};
    QStringList linha;
    for (int i = 0; i < quantos; ++i)
        linha.append(QString::fromWCharArray(partes[i]));
    LocalFree(partes);
    return linha;
}

void Windows::encobrir(QWindow &janela, bool encoberta)
{
    const BOOL valor = encoberta;
    DwmSetWindowAttribute(identificador(janela), DWMWA_CLOAK, &valor, sizeof(valor));
}

#endif
