#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace
{
// Each iteration opens the portfolio in a child process of its own (portfolio_medido): the store is read once per
// process. The time is the opening; the counters are the rows the transactions tab made once scrolled to its end
// and the time from saving one more transaction to the frame that shows it, with the worker's part of each.
void abrirPortfolio(benchmark::State &estado)
{
    double linhas = 0;
    double adicionar = 0;
    double lido = 0;
    double guardado = 0;
    for (auto _ : estado) {
        QProcess filho;
        filho.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        filho.start(QCoreApplication::applicationDirPath() + u"/portfolio_medido"_s, { QString::number(estado.range(0)) });
        if (!filho.waitForFinished(300'000) || filho.exitCode() != 0) {
            estado.SkipWithError("the portfolio did not open");
            return;
        }
        const QJsonObject r = QJsonDocument::fromJson(filho.readAllStandardOutput()).object();
        estado.SetIterationTime(r.value(u"abrir"_s).toDouble());
        linhas += r.value(u"linhas"_s).toDouble();
        adicionar += r.value(u"adicionar"_s).toDouble() * 1000;
        lido += r.value(u"lido"_s).toDouble() * 1000;
        guardado += r.value(u"guardado"_s).toDouble() * 1000;
    }
    estado.counters["linhas_criadas"] = benchmark::Counter(linhas, benchmark::Counter::kAvgIterations);
    estado.counters["adicionar_ms"] = benchmark::Counter(adicionar, benchmark::Counter::kAvgIterations);
    // The worker's part of each: the store read with FIFO over it, and the store saved with FIFO over it.
    estado.counters["lido_ms"] = benchmark::Counter(lido, benchmark::Counter::kAvgIterations);
    estado.counters["guardado_ms"] = benchmark::Counter(guardado, benchmark::Counter::kAvgIterations);
}
} // namespace

BENCHMARK(abrirPortfolio)->Arg(20'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
