target_sources(app PRIVATE
    alertas/alerta.h alertas/alerta.cpp
    alertas/repo_alertas.h alertas/repo_alertas.cpp
    alertas/notificacoes.h alertas/notificacoes.cpp
    alertas/verificacao.h alertas/verificacao.cpp
    alertas/agendador.h alertas/agendador.cpp
)
