// Starts the app ("app"), a bare Qt Quick Material window ("nua") or that window with one line of text ("texto"),
// and on the first frame prints one line, "<peak resident memory in KiB>", then quits. The parent times the start
// from its side. The line of text shows what the first text of any screen costs (font set-up and loading).
#include "main.h"
#include "util/abridor_links.h"
#include "util/info_pacote.h"
#include "util/plataforma.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
qint64 picoMemoriaKib()
{
    QFile estado(u"/proc/self/status"_s);
    if (!estado.open(QIODevice::ReadOnly))
        return -1;
    const auto texto = QString::fromLatin1(estado.readAll());
    const auto encontrado = QRegularExpression(u"VmHWM:\\s*(\\d+)"_s).match(texto);
    return encontrado.hasMatch() ? encontrado.captured(1).toLongLong() : -1;
}

std::unique_ptr<QQuickWindow> janelaNua(QQmlEngine &motor, bool comTexto)
{
    QQuickStyle::setStyle(u"Material"_s);
    QQmlComponent componente(&motor);
    componente.setData(comTexto ? "import QtQuick\nimport QtQuick.Controls.Material\n"
                                  "ApplicationWindow { Material.theme: Material.Dark; Label { text: \"Ferramentas\" } }\n"
                                : "import QtQuick\nimport QtQuick.Controls.Material\n"
                                  "ApplicationWindow { Material.theme: Material.Dark }\n",
                       QUrl());
    return std::unique_ptr<QQuickWindow>(qobject_cast<QQuickWindow *>(componente.create()));
}
}

int main(int argc, char *argv[])
{
    QGuiApplication aplicacao(argc, argv);
    const auto modo = aplicacao.arguments().value(1);
    const bool app = modo == u"app"_s;

    AbridorLinksDesktop links;
    InfoPacoteCompilado pacote;
    plataforma().links = &links;
    plataforma().pacote = &pacote;

    QQmlEngine motor;
    const auto janela = app ? App::main(motor, {}) : janelaNua(motor, modo == u"texto"_s);
    if (!janela)
        return 1;
    QObject::connect(janela.get(), &QQuickWindow::frameSwapped, &aplicacao, [] {
        std::printf("%lld\n", static_cast<long long>(picoMemoriaKib()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }, Qt::QueuedConnection);
    janela->resize(1280, 720);
    janela->show();
    return QGuiApplication::exec();
}
