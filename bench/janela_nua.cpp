// The reference start: a bare Qt Quick Material window, with one line of text when asked ("texto"), in a program
// that links nothing but Qt. The line of text shows what the first text of any screen costs.
#include "relatorio_primeiro_frame.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>

#include <memory>

int main(int argc, char *argv[])
{
    QGuiApplication aplicacao(argc, argv);
    const bool comTexto = aplicacao.arguments().value(1) == QStringLiteral("texto");
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlEngine motor;
    QQmlComponent componente(&motor);
    componente.setData(comTexto ? "import QtQuick\nimport QtQuick.Controls.Material\n"
                                  "ApplicationWindow { Material.theme: Material.Dark; Label { text: \"Ferramentas\" } }\n"
                                : "import QtQuick\nimport QtQuick.Controls.Material\n"
                                  "ApplicationWindow { Material.theme: Material.Dark }\n",
        QUrl());
    const std::unique_ptr<QQuickWindow> janela(qobject_cast<QQuickWindow *>(componente.create()));
    if (!janela)
        return 1;
    relatarPrimeiroFrame(*janela);
    return QGuiApplication::exec();
}
