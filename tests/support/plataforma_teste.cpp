#include "plataforma_teste.h"

#include "util/plataforma.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace Teste {

PlataformaDeTeste::PlataformaDeTeste()
    : preferencias(pasta.filePath(u"config/preferencias.ini"_s))
    , cofre(u"Quelvara-teste-%1"_s.arg(QCoreApplication::applicationPid()))
{
    const QString apoio = pasta.filePath(u"apoio"_s);
    QDir().mkpath(apoio);
    Plataforma &servicos = plataforma();
    servicos.rede = &rede;
    servicos.preferencias = &preferencias;
    servicos.cofre = &cofre;
    servicos.pastaApoio = apoio;
}

PlataformaDeTeste::~PlataformaDeTeste()
{
    Plataforma &servicos = plataforma();
    servicos.rede = nullptr;
    servicos.preferencias = nullptr;
    servicos.cofre = nullptr;
    servicos.pastaApoio.clear();
}

} // namespace Teste
