#include "data/comando_sites.h"

#include "data/phishing_fonte.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>
#include <string>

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

QStringList linhas(std::istream &entrada)
{
    QStringList textos;
    for (std::string linha; std::getline(entrada, linha);) {
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        textos.append(QString::fromStdString(linha));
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
    const QStringList textos = pedido.textos.isEmpty() ? linhas(entrada) : pedido.textos;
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
    for (const QString &texto : textos) {
        Registos registos;
        if (!pedido.semRede)
            for (const QString &host : hostsPorDatar(texto, lista))
                if (const auto data = co_await fonte.registado(host))
                    registos.insert(host, *data);
        saida << emJson(texto, analisar(texto, lista, registos)).dump() << '\n';
    }
    saida.flush();
    co_return saida ? 0 : 1;
}
