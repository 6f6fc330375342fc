#include "phishing/comando_sites.h"

#include "phishing/phishing_fonte.h"
#include "util/motivo_ficheiro.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr auto uso = "Uso: quelvara-sites [--sem-rede] [TEXTO…]\n"
                     "  TEXTO       um link ou uma mensagem; sem nenhum, lê um texto por linha da entrada\n"
                     "  --sem-rede  usar a lista guardada (ou a da app) e não pedir a idade dos domínios\n";

struct Pedido {
    bool ajuda = false;
    bool semRede = false;
    QStringList textos;
};

struct ErroUso {
    QString mensagem;
};

Pedido lerArgumentos(const QStringList &argumentos)
{
    Pedido pedido;
    for (const QString &a : argumentos) {
        if (a == u"--help" || a == u"-h")
            pedido.ajuda = true;
        else if (a == u"--sem-rede")
            pedido.semRede = true;
        else if (a.startsWith(u"--") || (a.startsWith(u'-') && a.size() == 2))
            throw ErroUso{u"Opção desconhecida: %1"_s.arg(a)};
        else
            pedido.textos.append(a);
    }
    return pedido;
}

// Links and messages take a few kilobytes; standard input may be a device that never ends.
constexpr std::size_t entradaMaxima = 16 << 20;

/** The lines of the input, each without its CR LF or LF; nothing when it brings more than entradaMaxima bytes. */
std::optional<QStringList> linhas(std::istream &entrada)
{
    constexpr std::streamsize tamanhoDaParte = 1 << 16;
    std::string tudo;
    // Left unwritten: a short input touches only the pages it fills.
    const auto parte = std::make_unique_for_overwrite<char[]>(tamanhoDaParte);
    while (entrada.read(parte.get(), tamanhoDaParte) || entrada.gcount() > 0) {
        const auto lidos = static_cast<std::size_t>(entrada.gcount());
        if (tudo.size() + lidos > entradaMaxima)
            return std::nullopt;
        tudo.append(parte.get(), lidos);
    }
    QStringList textos;
    for (std::string_view resto = tudo; !resto.empty();) {
        const std::size_t fim = std::min(resto.find('\n'), resto.size());
        std::string_view linha = resto.substr(0, fim);
        if (linha.ends_with('\r'))
            linha.remove_suffix(1);
        textos.append(QString::fromUtf8(linha.data(), static_cast<qsizetype>(linha.size())));
        resto.remove_prefix(std::min(fim + 1, resto.size()));
    }
    return textos;
}

std::string nomeNivel(Nivel nivel)
{
    return porNivel<std::string>(nivel, "ok", "atencao", "perigo", "desconhecido");
}

Json emJson(const QString &texto, const ResultadoPhish &r)
{
    Json json{{"texto", texto.toStdString()}, {"nivel", nomeNivel(nivelPhish(r))}, {"manchete", manchetePhish(r).toStdString()}, {"host", r.host.toStdString()}};
    if (const auto &marca = r.oficial ? r.oficial : r.imitacao)
        json["marca"] = marca->marca.toStdString();
    Json verificacoes = Json::array();
    for (const Verificacao &v : r.verificacoes)
        verificacoes.push_back({{"titulo", v.titulo.toStdString()}, {"nivel", nomeNivel(v.nivel)}, {"detalhe", v.detalhe.toStdString()}});
    json["verificacoes"] = std::move(verificacoes);
    return json;
}

} // namespace

QCoro::Task<int> executarComandoSites(QStringList argumentos, std::istream &entrada, std::ostream &saida, std::ostream &erros)
{
    Pedido pedido;
    try {
        pedido = lerArgumentos(argumentos);
    } catch (const ErroUso &e) {
        erros << e.mensagem.toStdString() << '\n' << uso;
        co_return 1;
    }
    if (pedido.ajuda) {
        saida << uso;
        co_return 0;
    }
    const std::optional<QStringList> textos = pedido.textos.isEmpty() ? linhas(entrada) : pedido.textos;
    if (!textos) {
        erros << "A entrada tem mais de " << (entradaMaxima >> 20) << " MB.\n";
        co_return 1;
    }
    // Nothing to check needs no list: a saved list is only read, or fetched, for a text.
    if (textos->isEmpty())
        co_return 0;
    const FontePhish fonte;
    ListaOficial lista;
    try {
        if (pedido.semRede)
            lista = fonte.listaGuardada();
        else
            lista = co_await fonte.lista();
    } catch (const ErroListaOficial &e) {
        erros << e.what() << '\n';
        co_return 1;
    }
    for (const QString &texto : *textos) {
        Registos registos;
        if (!pedido.semRede)
            for (const QString &host : hostsPorDatar(texto, lista))
                if (const auto data = co_await fonte.registado(host))
                    registos.insert(host, *data);
        // A full disk or a closed pipe ends the run: the answers after it would be lost too.
        if (!(saida << emJson(texto, analisar(texto, lista, registos)).dump() << '\n'))
            break;
    }
    if (saida.flush())
        co_return 0;
    erros << falhaNaSaida(errno).toStdString() << '\n';
    co_return 1;
}
