// Frames of a window with a running animation while the store loads a million transactions: the longest the UI
// thread went without a frame, for the load on a worker thread and, as the contrast, on the UI thread itself.
#include "carteira_grande.h"
#include "mediana.h"

#include "util/acompanhar.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

/** The frames the window draws, as moments on the UI thread. */
class Frames
{
public:
    Frames()
    {
        m_componente.setData("import QtQuick\nWindow { width: 320; height: 200; visible: true\n"
                             "  Rectangle { width: 100; height: 100; color: \"orange\"\n"
                             "    RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite } } }\n",
            QUrl());
        m_janela.reset(qobject_cast<QQuickWindow *>(m_componente.create()));
        QObject::connect(m_janela.get(), &QQuickWindow::afterAnimating, m_janela.get(), [this] { m_momentos.push_back(m_relogio.nsecsElapsed()); });
        m_relogio.start();
    }

    [[nodiscard]] bool pronta() const { return m_janela != nullptr; }
    void recomecar() { m_momentos.clear(); }
    /** The longest gap, in ms, between frames drawn from `desde` on, counting from `desde` and up to `ate`. */
    [[nodiscard]] double maiorIntervaloMs(qint64 desde, qint64 ate) const
    {
        qint64 anterior = desde;
        qint64 maior = 0;
        for (const qint64 m : m_momentos) {
            if (m < desde)
                continue;
            maior = std::max(maior, m - anterior);
            anterior = m;
        }
        return static_cast<double>(std::max(maior, ate - anterior)) / 1e6;
    }
    [[nodiscard]] qint64 agora() const { return m_relogio.nsecsElapsed(); }

    /** Runs the event loop for `ms`, so the window is drawing steadily before a measurement. */
    static void aquecer(int ms)
    {
        QEventLoop ciclo;
        QTimer::singleShot(ms, &ciclo, &QEventLoop::quit);
        ciclo.exec();
    }

private:
    QQmlEngine m_motor;
    QQmlComponent m_componente { &m_motor };
    std::unique_ptr<QQuickWindow> m_janela;
    QElapsedTimer m_relogio;
    std::vector<qint64> m_momentos;
};

QString pastaComCarteira(QTemporaryDir &pasta, qsizetype n)
{
    Repositorio origem(pasta.path(), nullptr);
    origem.carregar();
    origem.transacoes = carteiraGrande(n, 1);
    origem.guardar();
    return pasta.path();
}

void carregarSemParar(benchmark::State &estado, bool emSegundoPlano)
{
    Frames frames;
    if (!frames.pronta()) {
        estado.SkipWithError("a janela não abriu");
        return;
    }
    QTemporaryDir pasta;
    const QString caminho = pastaComCarteira(pasta, estado.range(0));
    std::vector<double> intervalos;
    for (auto _ : estado) {
        Frames::aquecer(300);
        frames.recomecar();
        Repositorio repo(caminho, nullptr);
        const qint64 inicio = frames.agora();
        if (emSegundoPlano) {
            QEventLoop ciclo;
            bool falhou = false;
            acompanhar(repo.carregarEmSegundoPlano(), &ciclo, [&ciclo] { ciclo.quit(); }, [&](const std::exception &) {
                falhou = true;
                ciclo.quit();
            });
            if (!repo.carregado() && !falhou)
                ciclo.exec();
        } else {
            repo.carregar();
        }
        const qint64 fim = frames.agora();
        // The frame that follows the load closes the last gap.
        Frames::aquecer(100);
        estado.SetIterationTime(static_cast<double>(fim - inicio) / 1e9);
        intervalos.push_back(frames.maiorIntervaloMs(inicio, fim));
    }
    estado.counters["maior_intervalo_ms"] = mediana(intervalos);
}

} // namespace

BENCHMARK_CAPTURE(carregarSemParar, noutra_linha, true)->Arg(1'000'000)->ArgName("n")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(carregarSemParar, na_linha_da_interface, false)->Arg(1'000'000)->ArgName("n")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
