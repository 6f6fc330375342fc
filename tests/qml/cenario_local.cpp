#include "cenario_local.h"

#include "dialogos_gravados.h"
#include "util/plataforma.h"
#include "util/preferencias.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
struct Local {
    QTemporaryDir pasta;
    Preferencias preferencias { pasta.filePath(u"preferencias.ini"_s) };
    DialogosGravados dialogos;
};

std::unique_ptr<Local> &local()
{
    static std::unique_ptr<Local> atual;
    return atual;
}
} // namespace

void CenarioLocal::repor()
{
    auto novo = std::make_unique<Local>();
    plataforma().preferencias = &novo->preferencias;
    plataforma().dialogos = &novo->dialogos;
    local() = std::move(novo);
}

void CenarioLocal::guardarTexto(const QString &chave, const QString &valor)
{
    local()->preferencias.guardarTexto(chave, valor);
}

QString CenarioLocal::texto(const QString &chave)
{
    return local()->preferencias.texto(chave).value_or(QString());
}

void CenarioLocal::guardarTextos(const QString &chave, const QStringList &valores)
{
    local()->preferencias.guardarTextos(chave, valores);
}

QStringList CenarioLocal::textos(const QString &chave)
{
    return local()->preferencias.textos(chave).value_or(QStringList {});
}

QString CenarioLocal::responderGuardar(const QString &nome)
{
    const QString caminho = local()->pasta.filePath(nome);
    local()->dialogos.responder(caminho);
    return caminho;
}

QStringList CenarioLocal::nomesPropostos()
{
    QStringList nomes;
    for (const auto &pedido : local()->dialogos.pedidos())
        nomes.append(pedido.nomeSugerido);
    return nomes;
}

QString CenarioLocal::inicioDoFicheiro(const QString &caminho, int bytes)
{
    QFile ficheiro(caminho);
    if (!ficheiro.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(ficheiro.read(bytes));
}
