#include "util/notificador.h"

ErroNotificacao::ErroNotificacao(const QString &detalhe)
    : std::runtime_error(detalhe.toStdString())
{
}
