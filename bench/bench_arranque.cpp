// The home screen's first frame and peak memory against a bare Material window, started alternately (A B A B …)
// so that the drift of a shared machine falls on both sides of each pair; the figures are medians over the pairs.
#include "mediana.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

struct Arranque {
    double segundos = 0;
    double picoMiB = 0;
};

/** Starts `programa` beside this one and times it from the spawn to its first frame's report. */
std::optional<Arranque> arrancar(const QString &programa, const QStringList &argumentos)
{
    QProcess filho;
    filho.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer relogio;
    relogio.start();
    filho.start(QCoreApplication::applicationDirPath() + u'/' + programa, argumentos);
    if (!filho.waitForReadyRead(60'000))
        return std::nullopt;
    const double segundos = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
    const double picoKib = filho.readLine().trimmed().toDouble();
    filho.waitForFinished(10'000);
    return Arranque { segundos, picoKib / 1024 };
}

/** Pairs of starts, `a` then `b`; the iteration time is a's. */
void emPares(benchmark::State &estado, const QString &programaA, const QStringList &argumentosA, const QStringList &argumentosB)
{
    std::vector<double> tempoA, tempoB, razaoTempo, picoA, picoB, razaoPico;
    for (auto _ : estado) {
        const auto a = arrancar(programaA, argumentosA);
        const auto b = arrancar(u"janela_nua"_s, argumentosB);
        if (!a || !b) {
            estado.SkipWithError("um dos arranques não desenhou nenhum frame");
            return;
        }
        estado.SetIterationTime(a->segundos);
        tempoA.push_back(a->segundos * 1000);
        tempoB.push_back(b->segundos * 1000);
        razaoTempo.push_back(a->segundos / b->segundos);
        picoA.push_back(a->picoMiB);
        picoB.push_back(b->picoMiB);
        razaoPico.push_back(a->picoMiB / b->picoMiB);
    }
    estado.counters["ms"] = mediana(tempoA);
    estado.counters["nua_ms"] = mediana(tempoB);
    estado.counters["ms_sobre_nua"] = mediana(razaoTempo);
    estado.counters["pico_MiB"] = mediana(picoA);
    estado.counters["nua_pico_MiB"] = mediana(picoB);
    estado.counters["pico_sobre_nua"] = mediana(razaoPico);
}

void homeContraJanelaNua(benchmark::State &estado)
{
    emPares(estado, u"arranque_medido"_s, {}, {});
}

/** What one line of text adds to the bare window. */
void textoContraJanelaNua(benchmark::State &estado)
{
    emPares(estado, u"janela_nua"_s, { u"texto"_s }, {});
}

} // namespace

BENCHMARK(homeContraJanelaNua)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(textoContraJanelaNua)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
