#include "data/phishing.h"

#include <QFile>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace
{

ListaOficial listaDaApp()
{
    QFile f(u":/assets/data/dominios.json"_s);
    f.open(QIODevice::ReadOnly);
    return ListaOficial::ler(QString::fromUtf8(f.readAll()));
}

// A pasted mail or chat log: sentences with a distinct site in each, every one compared with every official name.
void analisarTextoComSites(benchmark::State &estado)
{
    const ListaOficial lista = listaDaApp();
    QString texto;
    for (qint64 i = 0; i < estado.range(0); ++i)
        texto += u"A tua conta foi bloqueada, confirma em https://binance-verify-%1.xyz/login hoje. "_s.arg(i);
    for (auto _ : estado)
        benchmark::DoNotOptimize(analisar(texto, lista));
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(analisarTextoComSites)->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void lerListaDaApp(benchmark::State &estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(listaDaApp());
}
BENCHMARK(lerListaDaApp);

} // namespace
