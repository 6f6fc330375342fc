#include "main.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    QGuiApplication aplicacao(argc, argv);
    QQmlEngine motor;
    auto argumentos = QGuiApplication::arguments();
    argumentos.removeFirst();
    const auto janela = App::main(motor, argumentos);
    if (!janela)
        return 1;
    janela->resize(1280, 720);
    janela->show();
    return aplicacao.exec();
}
