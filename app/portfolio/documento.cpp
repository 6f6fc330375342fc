#include "portfolio/documento.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace
{

[[noreturn]] void falhar(const char *chave, const QString &esperado)
{
    throw ErroDados(u"O ficheiro do portefólio está danificado: \"%1\" tem de ser %2."_s.arg(QLatin1StringView(chave), esperado));
}

const Json *valor(const Json &raiz, const char *chave)
{
    const auto it = raiz.find(chave);
    return it == raiz.end() || it->is_null() ? nullptr : &*it;
}

QList<Transacao> lerTransacoes(const Json &raiz)
{
    QList<Transacao> transacoes;
    const Json *lista = valor(raiz, "transacoes");
    if (!lista)
        return transacoes;
    if (!lista->is_array())
        falhar("transacoes", u"uma lista"_s);
    transacoes.reserve(static_cast<qsizetype>(lista->size()));
    for (const Json &elemento : *lista)
        transacoes.append(Transacao::fromJson(elemento));
    return transacoes;
}

QMap<QString, QString> lerPaises(const Json &raiz)
{
    QMap<QString, QString> paises;
    const Json *objeto = valor(raiz, "paisPorOrigem");
    if (!objeto)
        return paises;
    if (!objeto->is_object())
        falhar("paisPorOrigem", u"um objeto"_s);
    for (const auto &[origem, pais] : objeto->items()) {
        if (!pais.is_string())
            falhar("paisPorOrigem", u"um objeto de textos"_s);
        paises.insert(QString::fromStdString(origem), QString::fromStdString(pais.get<std::string>()));
    }
    return paises;
}

std::optional<Instante> lerSync(const Json &raiz)
{
    const Json *v = valor(raiz, "ultimaSyncBinance");
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        falhar("ultimaSyncBinance", u"um texto"_s);
    const std::optional<Instante> quando = Instante::lerIso(QString::fromStdString(v->get<std::string>()));
    if (!quando)
        falhar("ultimaSyncBinance", u"uma data ISO-8601"_s);
    return quando;
}

} // namespace

DocumentoPortfolio lerPortfolio(const QByteArray &json)
{
    Json raiz;
    try {
        raiz = Json::parse(json.begin(), json.end());
    } catch (const Json::exception &) {
        throw ErroDados(u"O ficheiro do portefólio está danificado: não é um documento JSON."_s);
    }
    if (!raiz.is_object())
        throw ErroDados(u"O ficheiro do portefólio está danificado: não é um objeto JSON."_s);
    DocumentoPortfolio documento;
    documento.transacoes = lerTransacoes(raiz);
    if (const Json *troca = valor(raiz, "trocaHerdaData")) {
        if (!troca->is_boolean())
            falhar("trocaHerdaData", u"verdadeiro ou falso"_s);
        documento.trocaHerdaData = troca->get<bool>();
    }
    documento.paisPorOrigem = lerPaises(raiz);
    documento.ultimaSyncBinance = lerSync(raiz);
    return documento;
}

void exigirFinitos(const QList<Transacao> &transacoes)
{
    if (!std::ranges::all_of(transacoes, &Transacao::numerosFinitos))
        throw ErroDados(u"Há quantidades ou valores que não são números; o portefólio não foi guardado."_s);
}

QByteArray escreverPortfolio(const DocumentoPortfolio &documento)
{
    exigirFinitos(documento.transacoes);
    Json transacoes = Json::array();
    for (const Transacao &t : documento.transacoes)
        transacoes.push_back(t.toJson());
    Json paises = Json::object();
    for (auto it = documento.paisPorOrigem.cbegin(); it != documento.paisPorOrigem.cend(); ++it)
        paises[it.key().toStdString()] = it.value().toStdString();
    Json raiz {
        { "versao", 1 },
        { "transacoes", std::move(transacoes) },
        { "trocaHerdaData", documento.trocaHerdaData },
        { "paisPorOrigem", std::move(paises) },
    };
    if (documento.ultimaSyncBinance)
        raiz["ultimaSyncBinance"] = documento.ultimaSyncBinance->isoLocal().toStdString();
    const std::string texto = raiz.dump();
    return QByteArray(texto.data(), static_cast<qsizetype>(texto.size()));
}
