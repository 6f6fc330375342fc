#include "portfolio/documento.h"

#include "portfolio/escritor_json.h"

#include <sstream>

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

// Elements of "transacoes" that the parse left in the tree: they were not objects, so they cannot be read.
void recusarRestantes(const Json &raiz)
{
    const Json *lista = valor(raiz, "transacoes");
    if (!lista)
        return;
    if (!lista->is_array())
        falhar("transacoes", u"uma lista"_s);
    for (const Json &elemento : *lista)
        (void)Transacao::fromJson(elemento);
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
    // Each transaction is read as soon as its object closes and then dropped from the tree: a file of
    // hundreds of thousands costs far less that way than as one tree read afterwards.
    DocumentoPortfolio documento;
    bool naLista = false;
    std::string chave;
    const auto aoLer = [&](int profundidade, Json::parse_event_t evento, Json &lido) {
        using enum nlohmann::detail::parse_event_t; // the enum itself: naming it through the alias is not C++20
        if (evento == key && profundidade == 1) {
            chave = lido.get<std::string>();
        } else if (evento == array_start && profundidade == 1 && chave == "transacoes") {
            naLista = true;
            documento.transacoes.clear();
        } else if (evento == array_end && profundidade == 1) {
            naLista = false;
        } else if (evento == object_end && profundidade == 2 && naLista) {
            documento.transacoes.append(Transacao::fromJson(lido));
            return false;
        }
        return true;
    };
    Json raiz;
    try {
        raiz = Json::parse(json.cbegin(), json.cend(), aoLer);
    } catch (const Json::exception &) {
        throw ErroDados(u"O ficheiro do portefólio está danificado: não é um documento JSON."_s);
    }
    if (!raiz.is_object())
        throw ErroDados(u"O ficheiro do portefólio está danificado: não é um objeto JSON."_s);
    recusarRestantes(raiz);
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
    std::ostringstream texto;
    EscritorJson json(texto);
    json.abrirObjeto();
    json.chave("versao");
    json.valor(1);
    json.chave("transacoes");
    json.abrirLista();
    for (const Transacao &t : documento.transacoes)
        t.escreverJson(json);
    json.fecharLista();
    json.chave("trocaHerdaData");
    json.valor(documento.trocaHerdaData);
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
    return QByteArray::fromStdString(texto.str());
}
