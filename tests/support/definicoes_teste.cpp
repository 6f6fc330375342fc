#include "definicoes_teste.h"

#include <QFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

namespace Teste {

void apontarDefinicoes(const QUrl &base, const QList<Definicao> &quais)
{
    static QTemporaryDir pasta;
    nlohmann::json substituicoes = nlohmann::json::object();
    for (const Definicao definicao : quais)
        substituicoes[Definicoes::chave(definicao).toStdString()] = base.toString().toStdString();

    const QString caminho = pasta.filePath(QStringLiteral("definicoes.json"));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(QByteArray::fromStdString(substituicoes.dump())) < 0)
        qFatal("cannot write the test settings file");
    arquivo.close();
    qputenv("QUELVARA_DEFINICOES", QFile::encodeName(caminho));
    Definicoes::recarregar();
}

void reporDefinicoes()
{
    qunsetenv("QUELVARA_DEFINICOES");
    Definicoes::recarregar();
}

} // namespace Teste
