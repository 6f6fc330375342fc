// The one entry point of every benchmark program: Qt's file, process and event-loop calls want an application
// object to exist before any benchmark runs. Benchmarks that open windows build it with QUELVARA_BENCH_JANELAS.
#ifdef QUELVARA_BENCH_JANELAS
#include <QGuiApplication>
using Aplicacao = QGuiApplication;
#else
#include <QCoreApplication>
using Aplicacao = QCoreApplication;
#endif

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    Aplicacao aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
