#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
// The machine is shared: the fastest start shows the cost of the code itself, the median what a user meets.
double minimo(const std::vector<double> &valores)
{
    return *std::min_element(valores.begin(), valores.end());
}

// Spawns arranque_medido in the given mode and times it from the spawn to the first frame's report.
void primeiroFrame(benchmark::State &estado, const QString &modo)
{
    double picoKib = 0;
    for (auto _ : estado) {
        QProcess filho;
        filho.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer relogio;
        relogio.start();
        filho.start(QCoreApplication::applicationDirPath() + u"/arranque_medido"_s, {modo});
        if (!filho.waitForReadyRead(60'000)) {
            estado.SkipWithError("the child drew no frame");
            return;
        }
        const auto segundos = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
        picoKib += filho.readLine().trimmed().toDouble();
        filho.waitForFinished(10'000);
        estado.SetIterationTime(segundos);
    }
    estado.counters["pico_MiB"] = benchmark::Counter(picoKib / 1024, benchmark::Counter::kAvgIterations);
}
}

BENCHMARK_CAPTURE(primeiroFrame, janela_material_nua, u"nua"_s)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->ComputeStatistics("min", minimo)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(primeiroFrame, janela_material_com_texto, u"texto"_s)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->ComputeStatistics("min", minimo)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(primeiroFrame, quelvara_home, u"app"_s)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->ComputeStatistics("min", minimo)->ReportAggregatesOnly(true);
