// quelvara-irs as a whole process on a portfolio.json of a million transactions, paired run by run with
// simdjson's reading of the same file (referencia_simdjson), so that the shared machine's drift falls on both
// sides of each ratio. Figures are medians over the pairs.
#include "mediana.h"
#include "processo_medido.h"

#include "portfolio/documento.h"
#include "portfolio/repositorio.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <random>

using namespace Qt::StringLiterals;

namespace
{

/** Three assets, buys, sales and swaps, one every few minutes from 2020 on, identifiers as the store makes them. */
DocumentoPortfolio carteira(qsizetype n)
{
    static const std::array ativos { u"BTC"_s, u"ETH"_s, u"SOL"_s };
    static const std::array paises { u"PT"_s, u"MT"_s, QString() };
    std::mt19937_64 gerador(7);
    std::uniform_real_distribution<double> unidade(0, 1);
    DocumentoPortfolio documento;
    documento.transacoes.reserve(n);
    Instante quando = Instante::deUtc({ 2020, 1, 1, 0, 0, 0, 0 });
    for (qsizetype i = 0; i < n; ++i) {
        quando = quando + std::chrono::milliseconds(gerador() % 189'000'000 + 1);
        Transacao t;
        t.id = Repositorio::novoId();
        t.data = quando;
        const std::size_t ativo = gerador() % ativos.size();
        t.ativo = ativos[ativo];
        const double sorteio = unidade(gerador);
        t.tipo = sorteio < 0.45 ? TipoTx::compra : sorteio < 0.8 ? TipoTx::venda : TipoTx::troca;
        t.quantidade = t.tipo == TipoTx::compra ? 0.5 + unidade(gerador) : 0.1 + unidade(gerador) * 0.5;
        t.valorEur = t.quantidade * (500 + unidade(gerador) * 1'000);
        t.comissaoEur = t.valorEur * 0.001;
        if (t.tipo == TipoTx::troca) {
            t.ativoRecebido = ativos[(ativo + 1) % ativos.size()];
            t.quantidadeRecebida = t.quantidade * 1.3;
        }
        t.origem = i % 2 ? u"Binance"_s : u"Manual"_s;
        t.pais = paises[static_cast<std::size_t>(i) % paises.size()];
        documento.transacoes.append(std::move(t));
    }
    return documento;
}

void irsContraSimdjson(benchmark::State &estado)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u"portfolio.json"_s);
    {
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(escreverPortfolio(carteira(estado.range(0)))) < 0) {
            estado.SkipWithError("não foi possível escrever portfolio.json");
            return;
        }
    }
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

} // namespace

BENCHMARK(irsContraSimdjson)->Arg(1'000'000)->ArgName("n")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
