// Opens the portfolio screen offscreen over the portfolio.json in the folder given and reports, as one line of JSON:
// the seconds to the first frame of the wallet tab (store read, FIFO computed), the rows the transactions tab made
// after scrolling to its end, the seconds from saving one transaction through the form until the form is done with
// it and until the frame that shows it; and within those, when the store had been read and FIFO computed, and when
// the new state had been computed. With "carteira" after the folder it stops once the wallet is drawn, so that its
// peak memory is the open screen's alone. Run by bench_portfolio, one process per measure, so that every opening
// reads the store afresh; the store is written beforehand, by another process.
#include "ecra_portfolio.h"

#include "nucleo/ambiente.h"
#include "portfolio/ecra/controlador.h"
#include "portfolio/armazem/repositorio.h"
#include "portfolio/ecra/form_tx.h"
#include "util/plataforma.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    if (argc < 2)
        return 2;
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    const bool soCarteira = argc > 2 && QByteArray(argv[2]) == "carteira";
    plataforma().pastaApoio = pasta;

    QQmlEngine motor;
    App::prepararAmbiente(motor);
    QQuickView vista(&motor, nullptr);
    vista.setResizeMode(QQuickView::SizeRootObjectToView);
    vista.resize(760, 720);

    QElapsedTimer relogio;
    relogio.start();
    vista.setSource(QUrl(u"qrc:/qt/qml/Quelvara/Portfolio/PortfolioScreen.qml"_s));
    vista.show();
    QObject *raiz = vista.rootObject();
    auto *ctrl = raiz ? raiz->findChild<PortfolioCtrl *>() : nullptr;
    if (!ctrl)
        return 1;
    double lido = 0;
    ateAoFrame(vista, [&] {
        if (lido == 0 && ctrl->pronto())
            lido = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
        return ctrl->pronto() && itemVisivel(raiz, "resumo");
    });
    const double abrir = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
    if (soCarteira) {
        std::printf("{\"abrir\":%.6f}\n", abrir);
        return 0;
    }

    procurarItem(raiz, "paginas")->setProperty("currentIndex", 1);
    QQuickItem *lista = procurarItem(raiz, "listaTransacoes");
    ateAoFrame(vista, [] { return true; });
    QMetaObject::invokeMethod(lista, "positionViewAtEnd");
    ateAoFrame(vista, [] { return true; });
    qsizetype linhas = 0;
    for (const QQuickItem *item : lista->property("contentItem").value<QQuickItem *>()->childItems())
        linhas += item->objectName() == u"transacao"_s;

    const qsizetype n = ctrl->estado().transacoes.size();
    EstadoFormTx form;
    form.definirCtrl(ctrl);
    form.definirAtivo(u"BTC"_s);
    form.definirQuantidade(u"0,5"_s);
    form.definirValor(u"20000"_s);
    bool aplicado = false;
    double calculado = 0;
    double concluido = 0;
    QObject::connect(ctrl, &PortfolioCtrl::alterado, [&] {
        if (!aplicado && ctrl->estado().transacoes.size() == n + 1) {
            aplicado = true;
            calculado = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
        }
    });
    QObject::connect(&form, &EstadoFormTx::concluido, [&] { concluido = static_cast<double>(relogio.nsecsElapsed()) / 1e9; });
    relogio.restart();
    form.guardar();
    ateAoFrame(vista, [&] { return aplicado && concluido > 0; });
    const double mostrado = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
    if (!form.erro().isEmpty())
        return 1;

    const QJsonObject r { { u"abrir"_s, abrir }, { u"linhas"_s, static_cast<qint64>(linhas) }, { u"adicionar"_s, concluido },
        { u"mostrado"_s, mostrado }, { u"calculado"_s, calculado }, { u"lido"_s, lido } };
    std::printf("%s\n", QJsonDocument(r).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
    return 0;
}
