#include "portfolio/armazem/documento.h"

#include "portfolio/armazem/escritor_json.h"
#include "portfolio/armazem/leitor_portfolio.h"
#include "portfolio/armazem/leitura_ficheiro.h"

#include <algorithm>

using namespace Qt::StringLiterals;

DocumentoPortfolio lerPortfolio(const QByteArray &json)
{
    return lerPortfolioPorPartes(umaSoParte(std::string_view(json.constData(), static_cast<std::size_t>(json.size()))), json.size());
}

DocumentoPortfolio lerPortfolioDoFicheiro(const QString &caminho)
{
    LeituraPorPartes ficheiro(caminho, tamanhoMaximoPortfolio);
    return lerPortfolioPorPartes([&ficheiro] { return ficheiro.proxima(); }, ficheiro.tamanho());
}

DocumentoPortfolio lerPortfolioDoFicheiro(const QString &caminho, DestinoTransacoes &destino)
{
    LeituraPorPartes ficheiro(caminho, tamanhoMaximoPortfolio);
    return lerPortfolioPorPartes([&ficheiro] { return ficheiro.proxima(); }, ficheiro.tamanho(), destino);
}

void exigirFinitos(const QList<Transacao> &transacoes)
{
    if (!std::ranges::all_of(transacoes, &Transacao::numerosFinitos))
        throw ErroDados(u"Há quantidades ou valores que não são números; o portefólio não foi guardado."_s);
}

QByteArray escreverPortfolio(const DocumentoPortfolio &documento)
{
    exigirFinitos(documento.transacoes);
    QByteArray texto;
    EscritorJson json(texto);
    json.abrirObjeto();
    json.chave("versao");
    json.valor(1);
    json.chave("transacoes");
    json.abrirLista();
    json.elementos(documento.transacoes.size(), [&documento](EscritorJson &j, qsizetype i) { documento.transacoes[i].escreverJson(j); });
    json.fecharLista();
    json.chave("trocaHerdaData");
    json.valor(documento.trocaHerdaData);
    if (documento.fifoPorEntidade) {
        json.chave("fifoPorEntidade");
        json.valor(true);
    }
    if (documento.fusoAcores) {
        json.chave("fusoAcores");
        json.valor(true);
    }
    json.chave("paisPorOrigem");
    json.abrirObjeto();
    for (auto it = documento.paisPorOrigem.cbegin(); it != documento.paisPorOrigem.cend(); ++it) {
        json.chave(QStringView(it.key()));
        json.valor(it.value());
    }
    json.fecharObjeto();
    if (documento.ultimaSyncBinance) {
        json.chave("ultimaSyncBinance");
        json.valor(documento.ultimaSyncBinance->isoLocal());
    }
    json.fecharObjeto();
    json.despejar();
    return texto;
}
