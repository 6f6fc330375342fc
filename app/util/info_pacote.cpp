#include "util/info_pacote.h"

using namespace Qt::StringLiterals;

QCoro::Task<InfoPacote> InfoPacoteCompilado::ler() const
{
    co_return InfoPacote{QStringLiteral(QUELVARA_VERSAO), QString::number(QUELVARA_BUILD)};
}

QString textoVersao()
{
    return u"Quelvara %1 (%2)"_s.arg(QStringLiteral(QUELVARA_VERSAO)).arg(QUELVARA_BUILD);
}
