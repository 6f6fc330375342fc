#include "portfolio/comando_irs.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char *argv[])
{
    QCoreApplication aplicacao(argc, argv);
    std::ios::sync_with_stdio(false);
    auto argumentos = QCoreApplication::arguments();
    argumentos.removeFirst();
    return executarComandoIrs(argumentos, std::cout, std::cerr);
}
