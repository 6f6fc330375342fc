#include "util/info_pacote.h"

using namespace Qt::StringLiterals;

QCoro::Task<InfoPacote> InfoPacoteCompilado::ler() const
{
    co_return InfoPacote{QStringLiteral(QUELVARA_VERSAO), QString::number(QUELVARA_BUILD)};
}
