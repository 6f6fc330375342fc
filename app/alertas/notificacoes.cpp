#include "alertas/notificacoes.h"

#include "util/plataforma.h"

using namespace Qt::StringLiterals;

namespace
{
Notificador &servico()
{
    Notificador *notificador = plataforma().notificador;
    if (!notificador)
        throw ErroNotificacao(u"Este computador não tem serviço de notificações."_s);
    return *notificador;
}
} // namespace

IdentidadeApp Notificacoes::identidade()
{
    return { u"Quelvara"_s, u"Brisolt.Quelvara"_s, u"{5C1E8A3B-9F2D-4C7A-B6E1-3D8F0A2B7C94}"_s };
}

QCoro::Task<> Notificacoes::iniciar()
{
    co_await servico().iniciar(identidade());
}

QCoro::Task<bool> Notificacoes::pedirPermissao()
{
    co_await iniciar();
    co_return true;
}

QCoro::Task<> Notificacoes::mostrar(int id, QString titulo, QString corpo)
{
    co_await iniciar();
    co_await servico().mostrar(id, std::move(titulo), std::move(corpo));
}
