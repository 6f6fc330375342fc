#include "portfolio/ecra/previa_importacao.h"

#include "util/num.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace
{

// Enough lines to find one's way in a file; the rest are counted.
constexpr qsizetype linhasMostradas = 50;

QString linhas(const QStringList &todas)
{
    QString texto = todas.first(std::min(todas.size(), linhasMostradas)).join(u'\n');
    if (todas.size() > linhasMostradas)
        texto += u"\n… e mais %1"_s.arg(fmt(static_cast<double>(todas.size() - linhasMostradas), 0));
    return texto;
}

QVariantMap mapaDe(const FicheiroImportado &f)
{
    QStringList cotacoes;
    for (const OperacaoExportada &o : f.novas)
        if (const QString &nota = o.transacao.nota; !nota.isEmpty() && !cotacoes.contains(nota) && cotacoes.size() < 12)
            cotacoes.append(nota);
    return {
        { u"nome"_s, f.nome },
        { u"formato"_s, f.formato },
        { u"erro"_s, f.erro },
        { u"contagem"_s, contagemPorTipo(f.novas) },
        { u"repetidas"_s, f.repetidas.isEmpty() ? QString() : contagem(f.repetidas.size(), u"já no portefólio, ignorada", u"já no portefólio, ignoradas") },
        { u"naoTributaveis"_s, f.naoTributaveis.isEmpty() ? QString()
                                                          : contagem(f.naoTributaveis.size(), u"linha sem imposto (depósitos, movimentos internos), não guardada",
                                                                     u"linhas sem imposto (depósitos, movimentos internos), não guardadas") },
        { u"listaNaoTributaveis"_s, f.naoTributaveis.isEmpty() ? QString() : linhas(f.naoTributaveis) },
        { u"recusadas"_s, f.recusadas.isEmpty() ? QString() : contagem(f.recusadas.size(), u"linha recusada", u"linhas recusadas") },
        { u"listaRecusadas"_s, f.recusadas.isEmpty() ? QString() : linhas(f.recusadas) },
        { u"cotacoes"_s, cotacoes },
    };
}

} // namespace

void PreviaImportacao::mostrar(QList<FicheiroImportado> ficheiros)
{
    m_lidos = std::move(ficheiros);
    m_ficheiros.clear();
    for (const FicheiroImportado &f : std::as_const(m_lidos))
        m_ficheiros.append(mapaDe(f));
    Q_EMIT alterada();
}

void PreviaImportacao::limpar()
{
    mostrar({});
}

int PreviaImportacao::novas() const
{
    qsizetype n = 0;
    for (const FicheiroImportado &f : m_lidos)
        n += f.novas.size();
    return static_cast<int>(n);
}

QString PreviaImportacao::resumo() const
{
    if (const int n = novas(); n > 0)
        return u"Importar %1."_s.arg(contagem(n, u"operação nova", u"operações novas"));
    const bool repetidas = std::ranges::any_of(m_lidos, [](const FicheiroImportado &f) { return !f.repetidas.isEmpty(); });
    return repetidas ? u"Nada de novo: tudo o que estes ficheiros trazem já está no portefólio."_s : u"Nada para importar."_s;
}

QList<Transacao> PreviaImportacao::transacoes() const
{
    QList<Transacao> todas;
    todas.reserve(novas());
    for (const FicheiroImportado &f : m_lidos)
        for (const OperacaoExportada &o : f.novas)
            todas.append(o.transacao);
    return todas;
}
