#include "cenario_taxas.h"

#include "definicoes_teste.h"
#include "servidor_falso.h"
#include "taxas_falsas.h"
#include "util/plataforma.h"

#include <QNetworkAccessManager>

#include <memory>

namespace
{
struct Servicos {
    QNetworkAccessManager rede;
    std::unique_ptr<Teste::TaxasFalsas> servidor;
};

Servicos &servicos()
{
    static Servicos servicos;
    if (!plataforma().rede)
        plataforma().rede = &servicos.rede;
    return servicos;
}
} // namespace

void CenarioTaxas::servir(int atrasoMs)
{
    auto &s = servicos();
    s.servidor.reset(); // first, as it puts the settings back when it goes
    s.servidor = std::make_unique<Teste::TaxasFalsas>();
    s.servidor->atrasarRedes(std::chrono::milliseconds(atrasoMs), std::chrono::milliseconds(atrasoMs));
}

void CenarioTaxas::semRede()
{
    servicos().servidor.reset();
    Teste::apontarDefinicoes(Teste::enderecoFechado(), { Definicao::BinanceDados });
}
