#include "pacote_atrasado.h"

#include <QTimer>

#include <QCoro/QCoroTimer>

QCoro::Task<InfoPacote> PacoteAtrasado::ler() const
{
    if (atraso.count() > 0) {
        QTimer relogio;
        relogio.setSingleShot(true);
        relogio.start(atraso);
        co_await relogio;
    }
    co_return co_await m_compilado.ler();
}
