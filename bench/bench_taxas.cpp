#include "binance_falso.h"
#include "taxas/taxas.h"
#include "esperar.h"
#include "precos/precos_eur.h"
#include "taxas_falsas.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace
{

template<typename T>
double segundos(QCoro::Task<T> tarefa)
{
    QElapsedTimer relogio;
    relogio.start();
    (void)Teste::esperar(std::move(tarefa));
    return static_cast<double>(relogio.nsecsElapsed()) / 1e9;
}

// Each fee endpoint answers after its own delay, from 200 ms (the Bitcoin explorer) to 800 ms (Solana, the slowest).
void lerTodas(benchmark::State &estado)
{
    Teste::RedeInstalada rede;
    Teste::TaxasFalsas servicos;
    servicos.atrasarRedes(200ms, 800ms);
    const ClienteHttp http;
    const double preco = segundos(PrecosEur(http).atuais({ u"BTC"_s }));
    const double maisLenta = segundos(
        http.post(servicos.endereco(Definicao::SolanaRpc), R"({"method":"getRecentPrioritizationFees"})", 20s, mebibytes(1), { { "Content-Type", "application/json" } }));
    double soma = 0;
    for (auto _ : estado) {
        const double tempo = segundos(FonteTaxas(http).todas());
        estado.SetIterationTime(tempo);
        soma += tempo;
    }
    estado.counters["razao"] = soma / static_cast<double>(estado.iterations()) / (preco + maisLenta);
    estado.counters["maisLenta_s"] = maisLenta;
    estado.counters["preco_s"] = preco;
}
BENCHMARK(lerTodas)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
