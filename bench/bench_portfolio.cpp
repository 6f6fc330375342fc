// The portfolio screen over a long history, each opening in a child process of its own (portfolio_medido) over a
// store written beforehand, so that every opening reads the store afresh and its peak memory is its own.
#include "ecra_portfolio.h"
#include "mediana.h"
#include "processo_medido.h"

#include "portfolio/armazem/documento.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

using namespace Qt::StringLiterals;

namespace
{
// The time is the opening to the wallet's first frame. The counters: the rows the transactions tab made once
// scrolled to its end; from saving one more transaction through the form, the time until the form is done with it
// and until the frame that shows it; the worker's part of each (the store read with FIFO over it, the new state
// computed); and the peak memory of a process that only opens the screen on the wallet, against the file's size.
void abrirPortfolio(benchmark::State &estado)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u"portfolio.json"_s);
    {
        DocumentoPortfolio documento;
        documento.transacoes = historiaDoEcra(estado.range(0));
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(escreverPortfolio(documento)) < 0) {
            estado.SkipWithError("não foi possível escrever portfolio.json");
            return;
        }
    }
    // What building the file took goes back to the system, so the children's peaks are their own.
    malloc_trim(0);
    const double ficheiroMiB = static_cast<double>(QFileInfo(caminho).size()) / (1 << 20);
    const std::string programa = (QCoreApplication::applicationDirPath() + u"/portfolio_medido"_s).toStdString();
    const std::string resposta = pasta.filePath(u"medida.json"_s).toStdString();
    std::vector<double> linhas, adicionar, mostrado, lido, calculado, picos;
    for (auto _ : estado) {
        const auto medida = medirProcesso(programa, { pasta.path().toStdString() }, resposta);
        const auto carteira = medirProcesso(programa, { pasta.path().toStdString(), "carteira" });
        QFile f(QString::fromStdString(resposta));
        if (!medida || !carteira || !f.open(QIODevice::ReadOnly)) {
            estado.SkipWithError("o portefólio não abriu");
            return;
        }
        const QJsonObject r = QJsonDocument::fromJson(f.readAll()).object();
        estado.SetIterationTime(r.value(u"abrir"_s).toDouble());
        linhas.push_back(r.value(u"linhas"_s).toDouble());
        adicionar.push_back(r.value(u"adicionar"_s).toDouble() * 1000);
        mostrado.push_back(r.value(u"mostrado"_s).toDouble() * 1000);
        lido.push_back(r.value(u"lido"_s).toDouble() * 1000);
        calculado.push_back(r.value(u"calculado"_s).toDouble() * 1000);
        picos.push_back(carteira->picoMiB);
    }
    estado.counters["linhas_criadas"] = mediana(linhas);
    estado.counters["adicionar_ms"] = mediana(adicionar);
    estado.counters["adicionar_mostrado_ms"] = mediana(mostrado);
    estado.counters["lido_ms"] = mediana(lido);
    estado.counters["calculado_ms"] = mediana(calculado);
    estado.counters["ficheiro_MiB"] = ficheiroMiB;
    estado.counters["pico_MiB"] = mediana(picos);
    estado.counters["pico_sobre_ficheiro"] = mediana(picos) / ficheiroMiB;
}
} // namespace

BENCHMARK(abrirPortfolio)->Arg(20'000)->Arg(100'000)->Arg(1'000'000)->ArgName("n")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
