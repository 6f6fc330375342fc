#include "notificacoes_falsas.h"

#include <QDBusError>

using namespace Qt::StringLiterals;

namespace Teste
{

namespace
{
    const QString servico = u"org.freedesktop.Notifications"_s;
    const QString caminho = u"/org/freedesktop/Notifications"_s;
    const QString nomeLigacao = u"notificacoes-falsas"_s;
} // namespace

NotificacoesFalsas::NotificacoesFalsas()
    : m_ligacao(QDBusConnection::connectToBus(QDBusConnection::SessionBus, nomeLigacao))
{
    if (!m_ligacao.registerObject(caminho, this, QDBusConnection::ExportAllSlots) || !m_ligacao.registerService(servico))
        qFatal("no session bus to own org.freedesktop.Notifications on (scripts/testar.sh runs the tests in one)");
}

NotificacoesFalsas::~NotificacoesFalsas()
{
    m_ligacao.unregisterService(servico);
    m_ligacao.unregisterObject(caminho);
    QDBusConnection::disconnectFromBus(nomeLigacao);
}

bool NotificacoesFalsas::largarServico()
{
    return m_ligacao.unregisterService(servico);
}

quint32 NotificacoesFalsas::Notify(const QString &app, quint32 substitui, const QString &icone, const QString &titulo, const QString &corpo,
    const QStringList &acoes, const QVariantMap &dicas, qint32 expira)
{
    if (recusar) {
        sendErrorReply(QDBusError::AccessDenied, u"Notificações desligadas"_s);
        return 0;
    }
    recebidas.append({ app, substitui, icone, titulo, corpo, acoes, dicas, expira });
    return substitui ? substitui : m_proximo++;
}

} // namespace Teste
