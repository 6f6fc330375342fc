// Frames of a window with a running animation while the portfolio screen opens over a million transactions and
// shows the wallet, the transactions list and the IRS tab once each: the longest the UI thread went without a frame.
// As the contrast, the same store read on the UI thread itself.
#include "carteira_grande.h"
#include "ecra_portfolio.h"
#include "frames.h"

#include "nucleo/ambiente.h"
#include "portfolio/ecra/controlador.h"
#include "util/plataforma.h"

#include <QQuickView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

QString pastaComCarteira(QTemporaryDir &pasta, qsizetype n)
{
    Repositorio origem(pasta.path(), nullptr);
    origem.carregar();
    origem.transacoes = carteiraGrande(n, 1);
    origem.guardar();
    return pasta.path();
}

// Each iteration opens a screen of its own, so the store is read afresh; the one before is closed outside the
// measure.
void ecraDoPortfolio(benchmark::State &estado)
{
    Frames frames;
    if (!frames.pronta()) {
        estado.SkipWithError("a janela não abriu");
        return;
    }
    QTemporaryDir pasta;
    plataforma().pastaApoio = pastaComCarteira(pasta, estado.range(0));
    QQmlEngine motor;
    App::prepararAmbiente(motor);
    std::vector<double> intervalos;
    for (auto _ : estado) {
        Frames::aquecer(300);
        frames.recomecar();
        const qint64 inicio = frames.agora();
        auto vista = std::make_unique<QQuickView>(&motor, nullptr);
        vista->setResizeMode(QQuickView::SizeRootObjectToView);
        vista->resize(760, 720);
        vista->setSource(QUrl(u"qrc:/qt/qml/Quelvara/Portfolio/PortfolioScreen.qml"_s));
        vista->show();
        QObject *raiz = vista->rootObject();
        auto *ctrl = raiz ? raiz->findChild<PortfolioCtrl *>() : nullptr;
        if (!ctrl) {
            estado.SkipWithError("o ecrã do portefólio não abriu");
            return;
        }
        ateAoFrame(*vista, [&] { return ctrl->pronto() && itemVisivel(raiz, "resumo"); });
        QQuickItem *paginas = procurarItem(raiz, "paginas");
        paginas->setProperty("currentIndex", 1);
        ateAoFrame(*vista, [&] { return itemVisivel(raiz, "listaTransacoes"); });
        paginas->setProperty("currentIndex", 2);
        ateAoFrame(*vista, [&] { return itemVisivel(raiz, "resumoIrs"); });
        const qint64 fim = frames.agora();
        Frames::aquecer(100);
        estado.SetIterationTime(static_cast<double>(fim - inicio) / 1e9);
        intervalos.push_back(frames.maiorIntervaloMs(inicio, fim));
        vista.reset();
        Frames::aquecer(100);
    }
    estado.counters["maior_intervalo_ms"] = mediana(intervalos);
}

void carregarNaLinhaDaInterface(benchmark::State &estado)
{
    Frames frames;
    if (!frames.pronta()) {
        estado.SkipWithError("a janela não abriu");
        return;
    }
    QTemporaryDir pasta;
    const QString caminho = pastaComCarteira(pasta, estado.range(0));
    frames.medir(estado, [&] {
        Repositorio repo(caminho, nullptr);
        repo.carregar();
    });
}

} // namespace

BENCHMARK(ecraDoPortfolio)->Arg(1'000'000)->ArgName("n")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(carregarNaLinhaDaInterface)->Arg(1'000'000)->ArgName("n")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
