#include "util/notificador_windows.h"

#ifdef Q_OS_WIN

#define NOMINMAX
#include <windows.h>

#include <shobjidl.h>
#include <winrt/Windows.Data.Xml.Dom.h>
#include <winrt/Windows.Foundation.h>
#include <winrt/Windows.UI.Notifications.h>

#include <string>

using namespace Qt::StringLiterals;

namespace
{
void escreverTexto(HKEY chave, const wchar_t *nome, const std::wstring &valor)
{
    const auto bytes = static_cast<DWORD>((valor.size() + 1) * sizeof(wchar_t));
    if (RegSetValueExW(chave, nome, 0, REG_SZ, reinterpret_cast<const BYTE *>(valor.c_str()), bytes) != ERROR_SUCCESS)
        throw ErroNotificacao(u"Não foi possível registar o valor %1 das notificações."_s.arg(QString::fromWCharArray(nome)));
}

// A program that is not an installed package only gets toasts once Windows knows its identifier: its name and the
// GUID of its activator live under the user's AppUserModelId key.
void registar(const IdentidadeApp &identidade)
{
    const std::wstring caminho = L"Software\\Classes\\AppUserModelId\\" + identidade.idModelo.toStdWString();
    HKEY chave = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, caminho.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &chave, nullptr) != ERROR_SUCCESS)
        throw ErroNotificacao(u"Não foi possível registar a aplicação para notificações."_s);
    try {
        escreverTexto(chave, L"DisplayName", identidade.nome.toStdWString());
        escreverTexto(chave, L"CustomActivator", identidade.guid.toStdWString());
    } catch (...) {
        RegCloseKey(chave);
        throw;
    }
    RegCloseKey(chave);
    SetCurrentProcessExplicitAppUserModelID(identidade.idModelo.toStdWString().c_str());
}
} // namespace

QCoro::Task<> NotificadorWindows::iniciar(IdentidadeApp identidade)
{
    if (m_identidade)
        co_return;
    registar(identidade);
    m_identidade = std::move(identidade);
}

QCoro::Task<> NotificadorWindows::mostrar(int id, QString titulo, QString corpo)
{
    using namespace winrt::Windows::Data::Xml::Dom;
    using namespace winrt::Windows::UI::Notifications;
    try {
        const XmlDocument modelo = ToastNotificationManager::GetTemplateContent(ToastTemplateType::ToastText02);
        const XmlNodeList textos = modelo.GetElementsByTagName(L"text");
        textos.Item(0).AppendChild(modelo.CreateTextNode(titulo.toStdWString()));
        textos.Item(1).AppendChild(modelo.CreateTextNode(corpo.toStdWString()));
        const ToastNotification aviso(modelo);
        // Windows replaces a toast that carries the same tag.
        aviso.Tag(winrt::to_hstring(id));
        const QString idModelo = m_identidade ? m_identidade->idModelo : QString();
        ToastNotificationManager::CreateToastNotifier(idModelo.toStdWString()).Show(aviso);
    } catch (const winrt::hresult_error &erro) {
        throw ErroNotificacao(QString::fromWCharArray(erro.message().c_str()));
    }
    co_return;
}

#endif
