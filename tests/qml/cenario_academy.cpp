#include "cenario_academy.h"

#include "util/plataforma.h"
#include "util/preferencias.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
struct Servico {
    QTemporaryDir pasta;
    std::unique_ptr<Preferencias> preferencias;
};

Servico &servico()
{
    static Servico s;
    return s;
}
} // namespace

void CenarioAcademy::preparar()
{
    Servico &s = servico();
    QFile::remove(s.pasta.filePath(u"preferencias.ini"_s));
    s.preferencias = std::make_unique<Preferencias>(s.pasta.filePath(u"preferencias.ini"_s));
    plataforma().preferencias = s.preferencias.get();
}

int CenarioAcademy::melhor(int n)
{
    Preferencias *p = plataforma().preferencias;
    if (!p)
        return -1;
    p->recarregar();
    return static_cast<int>(p->inteiro(u"quiz_melhor_%1"_s.arg(n)).value_or(-1));
}
