#include "cenario.h"

#include "abridor_gravador.h"
#include "cenario_local.h"
#include "pacote_atrasado.h"
#include "util/plataforma.h"

using namespace Qt::StringLiterals;

namespace
{
struct Servicos {
    AbridorGravador links;
    PacoteAtrasado pacote;
};

Servicos &servicos()
{
    static Servicos instalados;
    return instalados;
}
}

void Cenario::instalar()
{
    plataforma().links = &servicos().links;
    plataforma().pacote = &servicos().pacote;
}

void Cenario::repor()
{
    CenarioLocal::repor();
    servicos().links = {};
    servicos().pacote.atraso = {};
}

void Cenario::aceitarLinks(bool aceita)
{
    servicos().links.aceita = aceita;
}

QStringList Cenario::linksPedidos()
{
    QStringList links;
    for (const auto &link : servicos().links.pedidos)
        links.append(link.toString(QUrl::FullyEncoded));
    return links;
}

void Cenario::atrasarPacote(int milissegundos)
{
    servicos().pacote.atraso = std::chrono::milliseconds(milissegundos);
}

QString Cenario::variavel(const QString &nome)
{
    return qEnvironmentVariable(nome.toUtf8().constData());
}

Modulo Cenario::moduloSemEcra(int fase)
{
    return {u"sem-ecra-f%1"_s.arg(fase), u"Ferramenta futura"_s, u"Ainda sem ecrã"_s, u"construction"_s, static_cast<Fase>(fase - 1)};
}
