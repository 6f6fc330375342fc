// quelvara-irs as a whole process on a portfolio.json of a million transactions, paired run by run with
// simdjson's reading of the same file (referencia_simdjson), so that the shared machine's drift falls on both
// sides of each ratio. Figures are medians over the pairs.
#include "carteira_grande.h"
#include "mediana.h"
#include "pares.h"
#include "processo_medido.h"

#include "portfolio/armazem/documento.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>


using namespace Qt::StringLiterals;

namespace
{

void irsContraSimdjson(benchmark::State &estado)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u"portfolio.json"_s);
    {
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(escreverPortfolio({ .transacoes = carteiraGrande(estado.range(0), 7) })) < 0) {
            estado.SkipWithError("não foi possível escrever portfolio.json");
            return;
        }
    }
    // What building the file took goes back to the system, so the children's peaks are their own.
    malloc_trim(0);
    const std::vector<std::string> argumentos { caminho.toStdString() };
    const double ficheiroMiB = static_cast<double>(QFileInfo(caminho).size()) / (1 << 20);
    std::vector<double> irs, simdjson, razoes, picos, razoesPico;
    for (auto _ : estado) {
        const auto a = medirProcesso(QUELVARA_IRS, argumentos);
        const auto b = medirProcesso(REFERENCIA_SIMDJSON, argumentos);
        if (!a || !b) {
            estado.SkipWithError("quelvara-irs ou a referência falharam");
            return;
        }
        estado.SetIterationTime(a->segundos);
        irs.push_back(a->segundos);
        simdjson.push_back(b->segundos);
        razoes.push_back(a->segundos / b->segundos);
        picos.push_back(a->picoMiB);
        razoesPico.push_back(a->picoMiB / ficheiroMiB);
    }
    estado.counters["ficheiro_MiB"] = ficheiroMiB;
    estado.counters["irs_s"] = mediana(irs);
    estado.counters["simdjson_s"] = mediana(simdjson);
    estado.counters["irs_sobre_simdjson"] = mediana(razoes);
    estado.counters["pico_MiB"] = mediana(picos);
    estado.counters["pico_sobre_ficheiro"] = mediana(razoesPico);
}

/**
 * The same history with a transfer between the two providers every 25 transactions (a fee in kind of 0,1 %),
 * computed with one FIFO queue per provider and paired run by run with one queue per asset.
 */
void porEntidadeContraAgregado(benchmark::State &estado)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u"portfolio.json"_s);
    {
        QList<Transacao> lista = carteiraGrande(estado.range(0), 7);
        for (qsizetype i = 24; i < lista.size(); i += 25) {
            Transacao &t = lista[i];
            t.tipo = TipoTx::transferencia;
            t.valorEur = 0;
            t.ativoRecebido.reset();
            t.quantidadeRecebida = t.quantidade * 0.999;
            t.origemDestino = t.origem == u"Binance" ? u"Manual"_s : u"Binance"_s;
        }
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(escreverPortfolio({ .transacoes = lista })) < 0) {
            estado.SkipWithError("não foi possível escrever portfolio.json");
            return;
        }
    }
    malloc_trim(0);
    const std::vector<std::string> agregado { caminho.toStdString() };
    const std::vector<std::string> porEntidade { caminho.toStdString(), "--fifo-por-entidade" };
    emPares(
        estado, "agregado", [&] { return medirProcesso(QUELVARA_IRS, porEntidade); }, [&] { return medirProcesso(QUELVARA_IRS, agregado); });
}

} // namespace

BENCHMARK(porEntidadeContraAgregado)->Arg(1'000'000)->ArgName("n")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(irsContraSimdjson)->Arg(1'000'000)->ArgName("n")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
