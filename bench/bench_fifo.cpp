#include "portfolio/fifo/fifo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

enum class Ordem { cronologica, baralhada };

/**
 * A few years of an active account over five assets: buys, sales, swaps and rewards, in the proportions of a
 * trading history. Sales and swaps stay below what was bought on average, so most disposals have history.
 */
QList<Transacao> historico(qsizetype n, Ordem ordem)
{
    const std::array<QString, 5> ativos { u"BTC"_s, u"ETH"_s, u"SOL"_s, u"ADA"_s, u"DOT"_s };
    const std::array<QString, 3> paises { u"PT"_s, u"MT"_s, QString() };
    std::mt19937_64 gerador(20'240'115);
    std::uniform_real_distribution<double> unidade(0, 1);
    std::uniform_int_distribution<std::size_t> qualAtivo(0, ativos.size() - 1);
    std::uniform_int_distribution<std::size_t> outroAtivo(1, ativos.size() - 1);
    std::uniform_int_distribution<std::size_t> qualPais(0, paises.size() - 1);
    const Instante inicio = *Instante::lerIso(u"2020-01-01T00:00:00Z", Instante::SemZona::Utc);
    const qint64 passo = 6LL * 365 * 86'400'000'000 / n;

    QList<Transacao> lista;
    lista.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        Transacao t;
        t.id = QString::number(i, 36);
        t.data = inicio + std::chrono::microseconds(i * passo + static_cast<qint64>(unidade(gerador) * passo));
        const std::size_t ativo = qualAtivo(gerador);
        t.ativo = ativos[ativo];
        t.pais = paises[qualPais(gerador)];
        const double sorteio = unidade(gerador);
        if (sorteio < 0.40) {
            t.tipo = TipoTx::compra;
            t.quantidade = 0.5 + unidade(gerador);
        } else if (sorteio < 0.65) {
            t.tipo = TipoTx::venda;
            t.quantidade = 0.2 + unidade(gerador);
        } else if (sorteio < 0.80) {
            t.tipo = TipoTx::troca;
            t.quantidade = 0.1 + unidade(gerador) * 0.5;
            t.ativoRecebido = ativos[(ativo + outroAtivo(gerador)) % ativos.size()];
            t.quantidadeRecebida = t.quantidade * (0.5 + unidade(gerador));
        } else {
            t.tipo = TipoTx::recompensa;
            t.quantidade = 0.01 + unidade(gerador) * 0.05;
        }
        t.valorEur = t.quantidade * (500 + unidade(gerador) * 1'000);
        t.comissaoEur = t.valorEur * 0.001;
        lista.append(std::move(t));
    }
    if (ordem == Ordem::baralhada)
        std::shuffle(lista.begin(), lista.end(), gerador);
    return lista;
}

void fifoEResumos(benchmark::State &estado)
{
    const QList<Transacao> lista = historico(estado.range(0), static_cast<Ordem>(estado.range(1)));
    for (auto _ : estado) {
        const ResultadoFifo r = calcularFifo(lista);
        double total = 0;
        for (const int ano : r.anos()) {
            const ResumoAno resumo = r.ano(ano);
            total += resumo.ganhos() + resumo.perdas() + resumo.saldo() + resumo.resultadoIsento() + resumo.impostoTaxaAutonoma().value_or(0);
        }
        benchmark::DoNotOptimize(total);
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

/** The yardstick: the same transactions sorted by date with a plain stable sort. */
void ordenacaoEstavel(benchmark::State &estado)
{
    const QList<Transacao> lista = historico(estado.range(0), static_cast<Ordem>(estado.range(1)));
    for (auto _ : estado) {
        estado.PauseTiming();
        std::vector<Transacao> copia(lista.begin(), lista.end());
        estado.ResumeTiming();
        std::stable_sort(copia.begin(), copia.end(), [](const Transacao &a, const Transacao &b) { return a.data < b.data; });
        benchmark::DoNotOptimize(copia.data());
        estado.PauseTiming();
        copia = {};
        estado.ResumeTiming();
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

} // namespace

BENCHMARK(fifoEResumos)
    ->ArgsProduct({ { 10'000, 100'000, 1'000'000 }, { static_cast<int>(Ordem::cronologica), static_cast<int>(Ordem::baralhada) } })
    ->ArgNames({ "n", "baralhada" })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ordenacaoEstavel)
    ->ArgsProduct({ { 10'000, 100'000, 1'000'000 }, { static_cast<int>(Ordem::cronologica), static_cast<int>(Ordem::baralhada) } })
    ->ArgNames({ "n", "baralhada" })
    ->Unit(benchmark::kMillisecond);
