#include "phishing/phishing.h"

#include "phishing/dominios_topo.h"
#include "phishing/link_navegador.h"
#include "util/leitura_externa.h"
#include "util/definicoes.h"
#include "util/num.h"
#include "util/texto_utf8.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Brand names so common in other addresses that finding them inside one says nothing.
constexpr std::array palavrasGenericas{u"crypto", u"pump", u"lido", u"aave"};
// More sites than a real message carries; each costs a registry lookup.
constexpr qsizetype maximoPorDatar = 5;

Verificacao verificacao(QString titulo, Nivel nivel, QString detalhe)
{
    return Verificacao{std::move(titulo), nivel, std::move(detalhe)};
}

// One official domain and the forms of it the rules compare, worked out once for a whole text.
struct DominioOficial {
    const Marca *marca;
    QString dominio;
    QString nome;
    QString normalizado;
    QString entrePontos;
};

QList<DominioOficial> dominiosOficiais(const ListaOficial &lista)
{
    QList<DominioOficial> dominios;
    for (const Marca &m : lista.marcas)
        for (const QString &d : m.dominios)
            dominios.append(DominioOficial{&m, d, _nomeBase(d), normalizar(_nomeBase(d)), u'.' + d + u'.'});
    return dominios;
}

const DominioOficial *oficialDe(const QString &host, const QList<DominioOficial> &dominios)
{
    for (const DominioOficial &d : dominios)
        if (host.endsWith(d.dominio) && (host.size() == d.dominio.size() || host[host.size() - d.dominio.size() - 1] == u'.'))
            return &d;
    return nullptr;
}

struct Imitacao {
    Marca marca;
    QString razao;
};

bool generica(QStringView nome)
{
    return std::ranges::find(palavrasGenericas, nome) != palavrasGenericas.end();
}

std::optional<Imitacao> imitacaoDe(const QString &host, const QString &registado, const QList<DominioOficial> &dominios)
{
    const QString n = normalizar(_nomeBase(registado));
    QStringList rotulos = host.split(u'.');
    rotulos.removeLast();
    const QString j = normalizar(rotulos.join(QString()));
    const auto dentro = [](const DominioOficial &d) {
        return Imitacao{*d.marca, u"Usa o nome \"%1\" dentro de um endereço que não é oficial (o oficial é %2)."_s.arg(d.marca->marca, d.dominio)};
    };
    // "crypto.com.verify.io", "okx.com.login.xyz", "crypto-com.app": a whole official domain among the labels of
    // another, or among the words its hyphens part, whatever the length or the commonness of its name.
    const QString rotulosDoHost = u'.' + QString(host).replace(u'-', u'.') + u'.';
    for (const DominioOficial &d : dominios)
        if (rotulosDoHost.contains(d.entrePontos))
            return dentro(d);
    // A name that is one brand's own is judged against that brand first, never as a near miss of another's
    // ("blockchair" is not "blockchain" misspelt when both are on the list).
    for (const DominioOficial &d : dominios)
        if (d.normalizado.size() >= 4 && n == d.normalizado)
            return Imitacao{*d.marca, u"Usa o nome \"%1\" mas com outra terminação (%2 em vez de %3)."_s.arg(d.nome, registado, d.dominio)};
    for (const DominioOficial &d : dominios) {
        const QString &b = d.normalizado;
        if (b.size() < 4)
            continue;
        const int limite = b.size() >= 7 ? 2 : 1;
        // Names whose lengths differ by more than the limit are further apart than it.
        if (std::abs(n.size() - b.size()) <= limite && levenshtein(n, b) <= limite)
            return Imitacao{*d.marca, u"\"%1\" é quase igual a \"%2\" (o oficial é %3)."_s.arg(_nomeBase(registado), d.nome, d.dominio)};
        if (!generica(b) && j.contains(b))
            return dentro(d);
    }
    return std::nullopt;
}

// The brand a disguise names: one of its official domains, or its name, written in it.
const Marca *marcaNomeadaEm(const QString &disfarce, const QList<DominioOficial> &dominios)
{
    const QString escrito = disfarce.toLower();
    const QString nomes = normalizar(escrito).remove(u'.');
    for (const DominioOficial &d : dominios)
        if (escrito.contains(d.dominio) || (d.normalizado.size() >= 4 && !generica(d.normalizado) && nomes.contains(d.normalizado)))
            return d.marca;
    return nullptr;
}

// A disguise is shown in a sentence: a long one in part.
QString resumo(const QString &texto)
{
    constexpr qsizetype maximo = 60;
    return texto.size() <= maximo ? texto : texto.first(maximo) + u'…';
}

// What the link shows in place of the host it opens: the name before "@", or the host past a backslash.
struct Disfarce {
    QString texto;
    QString frase;
};

std::optional<Disfarce> disfarceDe(const Ligacao &ligacao)
{
    if (!ligacao.aparente.isEmpty())
        return Disfarce{ligacao.aparente,
                        u"O link mostra \"%1\", mas o navegador lê o \"\\\" como \"/\" e abre %2."_s.arg(resumo(ligacao.aparente), ligacao.host)};
    if (!ligacao.utilizador.isEmpty())
        return Disfarce{ligacao.utilizador,
                        u"Antes de \"@\" o link mostra \"%1\", mas o navegador ignora essa parte e abre %2."_s.arg(resumo(ligacao.utilizador), ligacao.host)};
    return std::nullopt;
}

std::optional<Verificacao> idade(std::optional<Instante> registadoEm)
{
    if (!registadoEm)
        return std::nullopt;
    // A date in the future is a registry's mistake; it still means a brand-new domain.
    const qint64 dias = std::max<qint64>(0, std::chrono::duration_cast<std::chrono::days>(Instante::agora() - *registadoEm).count());
    const QString quanto = contagem(dias, u"dia", u"dias");
    if (dias < 30)
        return verificacao(u"Idade do domínio"_s, Nivel::perigo, u"Registado há só %1 — os sites falsos costumam ser novos."_s.arg(quanto));
    return verificacao(u"Idade do domínio"_s, dias < 180 ? Nivel::atencao : Nivel::ok, u"Registado há %1."_s.arg(quanto));
}

int gravidade(Nivel nivel)
{
    return porNivel(nivel, 0, 2, 3, 1);
}

constexpr Externo::Estrito estrito{[](const char *chave) {
    throw ErroListaOficial(u"A lista de sites oficiais tem um \"%1\" que não é texto."_s.arg(QString::fromLatin1(chave)));
}};

QStringList textosDe(const Json &json, const char *chave)
{
    const auto valor = json.find(chave);
    if (valor == json.end() || !valor->is_array())
        throw ErroListaOficial(u"A lista de sites oficiais não tem a lista \"%1\"."_s.arg(QString::fromLatin1(chave)));
    QStringList textos;
    for (const Json &elemento : *valor) {
        if (!elemento.is_string())
            throw ErroListaOficial(u"A lista \"%1\" dos sites oficiais tem um valor que não é texto."_s.arg(QString::fromLatin1(chave)));
        textos.append(textoDeUtf8(elemento.get_ref<const std::string &>()));
    }
    return textos;
}

// The checks of one address, with its registration date when it is known.
ResultadoPhish analisarLigacao(const Ligacao &ligacao, const ListaOficial &lista, const QList<DominioOficial> &dominios, std::optional<Instante> registadoEm)
{
    const QString &h = ligacao.host;
    ResultadoPhish r{h, std::nullopt, std::nullopt, {}};
    if (const DominioOficial *oficial = oficialDe(h, dominios)) {
        r.oficial = *oficial->marca;
        r.verificacoes.append(verificacao(u"Site oficial"_s, Nivel::ok,
                                          u"É um domínio oficial de %1 (%2): %3."_s.arg(oficial->marca->marca, oficial->marca->tipo, oficial->dominio)));
        if (ligacao.simples)
            r.verificacoes.append(verificacao(u"Ligação"_s, Nivel::atencao, u"O link usa http:// — escreve https:// para a ligação ser cifrada."_s));
        return r;
    }
    const QString registado = dominioRegistado(h);
    if (lista.encurtadores.contains(registado))
        r.verificacoes.append(verificacao(u"Link encurtado"_s, Nivel::atencao,
                                          u"%1 esconde o destino verdadeiro. Não abras links encurtados recebidos por mensagem para sites de cripto."_s.arg(registado)));
    const QStringList rotulos = h.split(u'.');
    if (std::ranges::any_of(rotulos, [](const QString &rotulo) { return rotulo.startsWith(u"xn--"); }))
        r.verificacoes.append(verificacao(u"Letras disfarçadas"_s, Nivel::perigo,
                                          u"O endereço usa caracteres de outros alfabetos que parecem letras normais (ex.: \"\u0430\" cirílico em vez de \"a\")."_s));
    if (!ligacao.ipEscrito.isEmpty())
        r.verificacoes.append(verificacao(u"Endereço IP"_s, Nivel::perigo,
                                          u"O link aponta para o número IP %1, escrito de outra forma (%2) para não se reconhecer — sites legítimos não "
                                          u"fazem isso."_s.arg(h, resumo(ligacao.ipEscrito))));
    else if (eEnderecoIp(h))
        r.verificacoes.append(
            verificacao(u"Endereço IP"_s, Nivel::atencao, u"O link aponta para um número IP em vez de um nome — sites legítimos não fazem isso."_s));
    std::optional<Imitacao> imitacao;
    if (const auto disfarce = disfarceDe(ligacao)) {
        // Naming a brand there is what the disguise is for; naming another site, it still hides where the link goes.
        if (const Marca *marca = marcaNomeadaEm(disfarce->texto, dominios))
            imitacao = Imitacao{*marca, disfarce->frase};
        else
            r.verificacoes.append(verificacao(u"Endereço disfarçado"_s, pareceNomeDeSite(disfarce->texto) ? Nivel::perigo : Nivel::atencao, disfarce->frase));
    }
    if (!imitacao)
        imitacao = imitacaoDe(h, registado, dominios);
    if (imitacao) {
        r.imitacao = imitacao->marca;
        r.verificacoes.append(verificacao(u"Imitação de %1"_s.arg(imitacao->marca.marca), Nivel::perigo, imitacao->razao + u" Provavelmente é um site falso."_s));
    }
    QStringList isco;
    for (const QString &palavra : lista.palavrasIsco)
        if (h.contains(palavra))
            isco.append(palavra);
    if (!isco.isEmpty())
        r.verificacoes.append(verificacao(u"Palavras de isco"_s, r.imitacao ? Nivel::perigo : Nivel::atencao,
                                          u"O endereço contém \"%1\", muito usado em burlas (falsos logins, airdrops, \"verificar carteira\")."_s.arg(
                                              isco.join(u"\", \""_s))));
    if (ligacao.simples)
        r.verificacoes.append(verificacao(u"Ligação"_s, Nivel::atencao, u"O link usa http:// sem cifra."_s));
    if (const auto verificacaoIdade = idade(registadoEm))
        r.verificacoes.append(*verificacaoIdade);
    if (!r.imitacao)
        r.verificacoes.append(verificacao(u"Lista oficial"_s, Nivel::desconhecido,
                                          u"%1 não está na lista de sites oficiais da app. Não quer dizer que seja falso — confirma o endereço no site ou na "
                                          u"app oficial da empresa."_s.arg(registado)));
    return r;
}

} // namespace

ErroListaOficial::ErroListaOficial(const QString &mensagem)
    : std::runtime_error(mensagem.toStdString())
{
}

ListaOficial ListaOficial::ler(const QString &texto)
{
    const std::optional<Json> json = Externo::objeto(texto);
    if (!json)
        throw ErroListaOficial(u"A lista de sites oficiais não é um objeto JSON."_s);
    const auto marcas = json->find("marcas");
    if (marcas == json->end() || !marcas->is_array())
        throw ErroListaOficial(u"A lista de sites oficiais não tem a lista \"marcas\"."_s);
    ListaOficial lista;
    for (const Json &m : *marcas) {
        if (!m.is_object())
            throw ErroListaOficial(u"Uma marca da lista de sites oficiais não é um objeto."_s);
        lista.marcas.append(Marca{estrito.texto(m, "marca"), estrito.texto(m, "tipo"), textosDe(m, "dominios")});
    }
    const QStringList encurtadores = textosDe(*json, "encurtadores");
    lista.encurtadores = QSet<QString>(encurtadores.begin(), encurtadores.end());
    lista.palavrasIsco = textosDe(*json, "palavras_isco");
    return lista;
}

std::optional<QString> hostDe(const QString &texto)
{
    const QList<Ligacao> ligacoes = ligacoesDe(texto);
    if (ligacoes.isEmpty())
        return std::nullopt;
    return ligacoes.first().host;
}

QString dominioRegistado(const QString &host)
{
    if (eEnderecoIp(host))
        return host;
    // Every site of the static-site host is its own owner's, as a name bought from a registry would be.
    const QString alojamento = u'.' + Definicoes::valor(Definicao::SufixoAlojamento);
    if (alojamento.size() > 1 && host.endsWith(alojamento) && host.size() > alojamento.size()) {
        const qsizetype antes = host.size() - alojamento.size() - 1;
        return host.sliced(host.lastIndexOf(u'.', antes) + 1);
    }
    return dominioRegistavel(host);
}

QString normalizar(const QString &texto)
{
    QString r = texto.toLower();
    r.remove(u'-');
    r.replace(u"rn"_s, u"m"_s);
    r.replace(u"vv"_s, u"w"_s);
    r.replace(u'0', u'o');
    r.replace(u'1', u'l');
    r.replace(u'3', u'e');
    r.replace(u'5', u's');
    r.replace(u'4', u'a');
    return r;
}

int levenshtein(const QString &a, const QString &b)
{
    // Names are short: the two rows stay on the stack, and trade places by pointer.
    QVarLengthArray<int, 128> linhas(2 * (b.size() + 1));
    int *anterior = linhas.data();
    int *atual = anterior + b.size() + 1;
    for (qsizetype j = 0; j <= b.size(); ++j)
        anterior[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        atual[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int troca = anterior[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            atual[j] = std::min({anterior[j] + 1, atual[j - 1] + 1, troca});
        }
        std::swap(anterior, atual);
    }
    return anterior[b.size()];
}

QString _nomeBase(const QString &dominio)
{
    return dominio.section(u'.', 0, 0);
}


ResultadoPhish analisar(const QString &texto, const ListaOficial &lista, const Registos &registos)
{
    const QList<Ligacao> ligacoes = ligacoesDe(texto);
    if (ligacoes.isEmpty())
        return ResultadoPhish{QString(), std::nullopt, std::nullopt, {verificacao(u"Link"_s, Nivel::desconhecido, u"Não encontrei um endereço de site no texto."_s)}};
    const QList<DominioOficial> dominios = dominiosOficiais(lista);
    std::optional<ResultadoPhish> pior;
    for (const Ligacao &ligacao : ligacoes) {
        const auto data = registos.constFind(ligacao.host);
        ResultadoPhish r = analisarLigacao(ligacao, lista, dominios, data == registos.cend() ? std::nullopt : std::optional(*data));
        if (!pior || (pior->oficial && !r.oficial) || gravidade(nivelPhish(r)) > gravidade(nivelPhish(*pior)))
            pior = std::move(r);
    }
    return *pior;
}

QStringList hostsPorDatar(const QString &texto, const ListaOficial &lista)
{
    const QList<DominioOficial> dominios = dominiosOficiais(lista);
    QStringList hosts;
    for (const Ligacao &ligacao : ligacoesDe(texto))
        // An address has no registered domain to date.
        if (!oficialDe(ligacao.host, dominios) && !eEnderecoIp(ligacao.host) && !hosts.contains(ligacao.host) && hosts.size() < maximoPorDatar)
            hosts.append(ligacao.host);
    return hosts;
}

Nivel nivelPhish(const ResultadoPhish &resultado)
{
    const Nivel nivel = semaforo(resultado.verificacoes);
    if (resultado.oficial && nivel != Nivel::perigo)
        return Nivel::ok;
    return nivel == Nivel::ok ? Nivel::desconhecido : nivel;
}

QString manchetePhish(const ResultadoPhish &resultado)
{
    if (resultado.oficial)
        return u"Site oficial de %1"_s.arg(resultado.oficial->marca);
    if (resultado.imitacao)
        return u"Provável site FALSO a imitar %1"_s.arg(resultado.imitacao->marca);
    switch (nivelPhish(resultado)) {
    case Nivel::perigo:
        return u"Sinais fortes de burla"_s;
    case Nivel::atencao:
        return u"Cuidado: há sinais suspeitos"_s;
    case Nivel::ok:
    case Nivel::desconhecido:
        break;
    }
    return u"Não é um site conhecido"_s;
}

QString iconePhish(Nivel nivel)
{
    return porNivel(nivel, u"verified"_s, u"warning"_s, u"dangerous"_s, u"help_outline"_s);
}
