#include "definicoes_teste.h"

#include <QFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

namespace Teste {

namespace {

// What the tests of this process have pointed elsewhere so far.
nlohmann::json &substituicoes()
{
    static nlohmann::json emVigor = nlohmann::json::object();
    return emVigor;
}

void escreverSubstituicoes()
{
    static QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("definicoes.json"));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(QByteArray::fromStdString(substituicoes().dump())) < 0)
        qFatal("cannot write the test settings file");
    arquivo.close();
    qputenv("QUELVARA_DEFINICOES", QFile::encodeName(caminho));
    Definicoes::recarregar();
}

} // namespace

void apontarDefinicoes(const QUrl &base, const QList<Definicao> &quais)
{
    for (const Definicao definicao : quais)
        substituicoes()[Definicoes::chave(definicao).toStdString()] = base.toString().toStdString();
    escreverSubstituicoes();
}

void apontarDefinicao(Definicao definicao, const QUrl &endereco)
{
    definir(definicao, endereco.toString());
}

void definir(Definicao definicao, const QString &valor)
{
    substituicoes()[Definicoes::chave(definicao).toStdString()] = valor.toStdString();
    escreverSubstituicoes();
}

void reporDefinicoes()
{
    substituicoes() = nlohmann::json::object();
    qunsetenv("QUELVARA_DEFINICOES");
    Definicoes::recarregar();
}

} // namespace Teste
