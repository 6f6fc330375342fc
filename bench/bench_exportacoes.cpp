// An exchange's export of 100 000 lines, from its bytes to the preview the user confirms: recognised by its header,
// read, valued, set against a portfolio that already holds part of it, and laid out per file.
#include "portfolio/csv/importacao.h"
#include "portfolio/ecra/previa_importacao.h"
#include "util/esperar.h"

#include <benchmark/benchmark.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace
{

constexpr int linhas = 100'000;

/** A Coinbase history of `linhas` lines: its preamble, then buys, sales, conversions, rewards and moves, in euros. */
QByteArray coinbase()
{
    QByteArray texto = ",,,,,,,,,,\nTransactions,,,,,,,,,,\nUser,Ana Exemplo,00000000-1111-2222-3333-444444444444,,,,,,,,\n"
                       "ID,Timestamp,Transaction Type,Asset,Quantity Transacted,Price Currency,Price at Transaction,Subtotal,"
                       "Total (inclusive of fees and/or spread),Fees and/or Spread,Notes\n";
    const qint64 inicio = 1'704'067'200; // 2024-01-01
    for (int i = 0; i < linhas; ++i) {
        const QByteArray id = QByteArray::number(i, 16).rightJustified(24, '0');
        const QByteArray data = QDateTime::fromSecsSinceEpoch(inicio + i * 300LL, Qt::UTC).toString(u"yyyy-MM-dd HH:mm:ss"_s).toLatin1() + " UTC";
        switch (i % 5) {
        case 0:
            texto += id + ',' + data + ",Buy,BTC,0.00071234,EUR,€94067.44,€67.01,€70.00,€2.99,Bought 0.00071234 BTC for 70 EUR\n";
            break;
        case 1:
            texto += id + ',' + data + ",Sell,BTC,-0.0002,EUR,€95000.00,€19.00,€18.70,€0.30,Sold 0.0002 BTC for 18.70 EUR\n";
            break;
        case 2:
            texto += id + ',' + data + ",Convert,BTC,-0.0001,EUR,€95210.77,€9.52,€9.86,,\"Converted 0.0001 BTC to 1,250.5 DOGE\"\n";
            break;
        case 3:
            texto += id + ',' + data + ",Staking Income,ETH,0.000041209377,EUR,€3187.55,€0.13136,€0.13136,€0.00,\n";
            break;
        default:
            texto += id + ',' + data + ",Send,DOGE,-10,EUR,€0.12,-€1.20,-€1.20,€0.00,Sent 10 DOGE to an address\n";
        }
    }
    return texto;
}

void BM_PreviaDeExportacao(benchmark::State &estado)
{
    const QByteArray bytes = coinbase();
    // The portfolio already holds the first tenth of the file, imported before.
    QList<Transacao> guardadas;
    {
        const FicheiroImportado antes = esperarNoCiclo(lerFicheiroImportado(u"a.csv"_s, bytes, CotacoesEur::doSistema(), [] { return QString(); }));
        for (qsizetype i = 0; i < antes.novas.size() / 10; ++i)
            guardadas.append(antes.novas[i].transacao);
    }
    for (auto _ : estado) {
        QList<FicheiroImportado> ficheiros { esperarNoCiclo(lerFicheiroImportado(u"coinbase.csv"_s, bytes, CotacoesEur::doSistema(),
                                                                          [n = 0]() mutable { return QString::number(++n, 36); })) };
        separarRepetidas(ficheiros, guardadas);
        PreviaImportacao previa;
        previa.mostrar(std::move(ficheiros));
        benchmark::DoNotOptimize(previa.novas());
    }
    estado.SetItemsProcessed(estado.iterations() * linhas);
}
BENCHMARK(BM_PreviaDeExportacao)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

} // namespace
