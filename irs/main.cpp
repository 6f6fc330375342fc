#include "portfolio/fifo/comando_irs.h"
#include "util/info_pacote.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char *argv[])
{
    QCoreApplication aplicacao(argc, argv);
    // The app's own folder: the central bank's rates it keeps serve both.
    QCoreApplication::setOrganizationName(QStringLiteral("Brisolt"));
    QCoreApplication::setApplicationName(QStringLiteral("Quelvara"));
    std::ios::sync_with_stdio(false);
    auto argumentos = QCoreApplication::arguments();
    argumentos.removeFirst();
    if (argumentos == QStringList{QStringLiteral("--version")}) {
        std::cout << textoVersao().toStdString() << '\n';
        return 0;
    }
    return executarComandoIrs(argumentos, std::cout, std::cerr);
}
