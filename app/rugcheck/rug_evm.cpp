#include "rugcheck/rug_evm.h"

#include "precos/precos_interpretar.h"
#include "rugcheck/rugcheck.h"
#include "util/definicoes.h"
#include "util/num.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;
using Externo::Json;
using namespace RugEvm;

namespace {

const QString goplusSeguranca = u"a GoPlus Security"_s;

const std::array<QString, 2> queimados{u"0x0000000000000000000000000000000000000000"_s, u"0x000000000000000000000000000000000000dead"_s};

struct Poder {
    const char *chave;
    Nivel nivel;
    const char16_t *frase;
};

constexpr std::array<Poder, 7> poderes{{
    {"is_mintable", Nivel::perigo, u"criar mais tokens"},
    {"slippage_modifiable", Nivel::perigo, u"alterar as taxas"},
    {"personal_slippage_modifiable", Nivel::perigo, u"pôr taxas diferentes por carteira"},
    {"transfer_pausable", Nivel::perigo, u"pausar as transferências"},
    {"is_blacklisted", Nivel::atencao, u"pôr carteiras em lista negra"},
    {"trading_cooldown", Nivel::atencao, u"impor esperas entre operações"},
    {"anti_whale_modifiable", Nivel::atencao, u"mudar o limite por carteira"},
}};

bool queimado(const QString &endereco)
{
    return std::ranges::find(queimados, endereco.toLower()) != queimados.end();
}

QString comoTextoLivre(const Json *valor)
{
    if (!valor || valor->is_null())
        return {};
    return valor->is_string() ? QString::fromStdString(valor->get_ref<const std::string &>()) : QString::fromStdString(valor->dump());
}

const Json *campo(const std::optional<Json> &g, const char *chave)
{
    return g ? Externo::em(*g, {chave}) : nullptr;
}

// A GoPlus list, or nothing when it is missing, not a list or empty.
const Json *listaCheia(const std::optional<Json> &g, const char *chave)
{
    const Json *valor = campo(g, chave);
    return valor && valor->is_array() && !valor->empty() ? valor : nullptr;
}

std::optional<Verificacao> testeVenda(const DadosEvm &d)
{
    const auto &g = d.goplus;
    if (_f(g, "is_honeypot") || d.honeypot == true)
        return Verificacao{u"Honeypot"_s, Nivel::perigo, u"Dá para comprar mas NÃO para vender. Não compres."_s};
    if (g && _f(g, "cannot_sell_all"))
        return Verificacao{u"Vender"_s, Nivel::perigo, u"O contrato não deixa vender tudo de uma vez."_s};
    if (d.honeypot == false)
        return Verificacao{u"Vender"_s, Nivel::ok,
                           u"Simulação de compra e venda bem-sucedida (%1)."_s.arg(Definicoes::valor(Definicao::NomeSimulador))};
    if (g)
        return Verificacao{u"Vender"_s, Nivel::ok, u"Sem sinais de bloqueio de venda (GoPlus)."_s};
    return std::nullopt;
}

std::optional<Verificacao> taxas(const DadosEvm &d)
{
    // The simulation gives percents, GoPlus fractions.
    const auto percentagem = [&](std::optional<double> simulada, const char *chave) -> std::optional<double> {
        if (simulada)
            return simulada;
        const auto fracao = _num(campo(d.goplus, chave));
        return fracao ? std::optional(*fracao * 100) : std::nullopt;
    };
    const auto compra = percentagem(d.taxaCompra, "buy_tax");
    const auto venda = percentagem(d.taxaVenda, "sell_tax");
    if (!compra && !venda)
        return std::nullopt;
    const double m = std::max(compra.value_or(0), venda.value_or(0));
    const auto texto = [](std::optional<double> t) { return t ? _pct(*t) : u"?"_s; };
    return Verificacao{u"Taxas"_s, m >= 10 ? Nivel::perigo : m > 0 ? Nivel::atencao : Nivel::ok,
                       u"Compra %1 · venda %2."_s.arg(texto(compra), texto(venda))};
}

std::optional<Verificacao> dono(const std::optional<Json> &g)
{
    // GoPlus leaves the owner out when it could not tell; only an empty text says there is none.
    const Json *endereco = campo(g, "owner_address");
    if (!endereco)
        return std::nullopt;
    const QString o = comoTextoLivre(endereco).toLower();
    QStringList frases;
    bool perigoso = false;
    for (const Poder &p : poderes) {
        if (_f(g, p.chave)) {
            frases.append(QString::fromUtf16(p.frase));
            perigoso = perigoso || p.nivel == Nivel::perigo;
        }
    }
    if (o.isEmpty() || queimado(o)) {
        QString texto = u"O dono renunciou ao contrato."_s;
        if (!frases.isEmpty())
            texto += u" As funções de dono (%1) já não podem ser usadas."_s.arg(frases.join(u", "_s));
        return Verificacao{u"Dono"_s, Nivel::ok, texto};
    }
    if (!frases.isEmpty())
        return Verificacao{u"Dono"_s, perigoso ? Nivel::perigo : Nivel::atencao, u"Dono ativo (%1) pode: %2."_s.arg(_curto(o), frases.join(u", "_s))};
    return Verificacao{u"Dono"_s, Nivel::atencao, u"Dono ativo (%1), sem funções perigosas detetadas."_s.arg(_curto(o))};
}

// The checks GoPlus alone decides, in their order: as GoPlus read them, or every one as unread when it could not be.
void verificacoesDoContrato(const DadosEvm &d, QList<Verificacao> &v)
{
    const auto &g = d.goplus;
    if (!g && !d.goplusPorLer)
        return;
    const auto juntar = [&](std::optional<Verificacao> verificacao, QString titulo) {
        if (!g)
            v.append(naoLida(std::move(titulo), {goplusSeguranca}));
        else if (verificacao)
            v.append(std::move(*verificacao));
    };
    const auto sinal = [&](const char *chave, QString titulo, Nivel nivel, QString frase) {
        juntar(_f(g, chave) ? std::optional(Verificacao{titulo, nivel, std::move(frase)}) : std::nullopt, titulo);
    };
    std::optional<Verificacao> codigo;
    if (const Json *aberto = campo(g, "is_open_source"); aberto && !aberto->is_null()) {
        codigo = _f(g, "is_open_source") ? Verificacao{u"Código"_s, Nivel::ok, u"Código do contrato público e verificado."_s}
                                         : Verificacao{u"Código"_s, Nivel::perigo, u"Código não verificado: ninguém consegue ver o que o contrato faz."_s};
    }
    juntar(std::move(codigo), u"Código"_s);
    sinal("is_proxy", u"Contrato alterável"_s, Nivel::atencao, u"É um proxy: quem o controla pode mudar as regras do token."_s);
    juntar(dono(g), u"Dono"_s);
    sinal("hidden_owner", u"Dono escondido"_s, Nivel::perigo, u"Há um dono escondido no contrato."_s);
    sinal("can_take_back_ownership", u"Recuperar o controlo"_s, Nivel::perigo, u"O criador pode voltar a ficar com o controlo do contrato."_s);
    sinal("selfdestruct", u"Autodestruição"_s, Nivel::perigo, u"O contrato pode autodestruir-se."_s);
    sinal("honeypot_with_same_creator", u"Criador"_s, Nivel::perigo, u"O mesmo criador já fez tokens honeypot."_s);
}

std::optional<double> liquidezGoPlus(const std::optional<Json> &g)
{
    if (!g)
        return std::nullopt;
    double soma = 0;
    if (const Json *dex = listaCheia(g, "dex"))
        for (const Json &entrada : *dex)
            soma += _num(Externo::em(entrada, {"liquidity"})).value_or(0);
    return soma;
}

Verificacao liquidez(const DadosEvm &d, std::optional<double> l)
{
    if (!l || *l == 0)
        return {u"Liquidez"_s, Nivel::perigo, u"Sem liquidez encontrada numa DEX desta rede."_s};
    QString texto = Rug::_usd(*l);
    if (d.pares >= 1)
        texto += u" em "_s + contagem(d.pares, u"par", u"pares");
    texto += u'.';
    if (*l < 50000)
        texto += u" Pouca liquidez: vender pode mexer muito no preço."_s;
    return {u"Liquidez"_s, *l < 5000 ? Nivel::perigo : *l < 50000 ? Nivel::atencao : Nivel::ok, texto};
}

std::optional<Verificacao> liquidezBloqueada(const DadosEvm &d, std::optional<double> l, Instante agora)
{
    const Json *detentores = listaCheia(d.goplus, "lp_holders");
    if (!detentores)
        return std::nullopt;
    double soma = 0;
    for (const Json &h : *detentores) {
        const Json *bloqueado = Externo::em(h, {"is_locked"});
        const bool preso = bloqueado && (*bloqueado == 1 || *bloqueado == "1");
        if (preso || queimado(comoTextoLivre(Externo::em(h, {"address"}))))
            soma += _num(Externo::em(h, {"percent"})).value_or(0);
    }
    const double p = 100 * soma;
    const bool antigoEFundo = d.primeiroPar && diasDesde(*d.primeiroPar, agora) >= 181 && l.value_or(0) >= 250000;
    QString texto = fmt(p, 0) + u" % da liquidez está bloqueada ou queimada."_s;
    if (p < 90)
        texto += antigoEFundo ? u" Token antigo com liquidez grande: risco menor, mas a liquidez livre pode sair."_s
                              : u" O resto pode ser retirado a qualquer momento."_s;
    return Verificacao{u"Liquidez bloqueada"_s, p >= 90 ? Nivel::ok : (p >= 50 || antigoEFundo) ? Nivel::atencao : Nivel::perigo, texto};
}

std::optional<Verificacao> concentracao(const std::optional<Json> &g)
{
    const Json *maiores = listaCheia(g, "holders");
    if (!maiores)
        return std::nullopt;
    double soma = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(10, maiores->size()); ++i)
        soma += _num(Externo::em((*maiores)[i], {"percent"})).value_or(0);
    const double t = 100 * soma;
    QString texto = u"As 10 maiores carteiras têm "_s + _pct(t) + u" (pode incluir pools e exchanges)"_s;
    if (const Json *total = campo(g, "holder_count"); total && !total->is_null()) {
        const QString dado = comoTextoLivre(total);
        bool inteiro = false;
        const qint64 n = dado.toLongLong(&inteiro);
        texto += u"; "_s + (inteiro ? contagem(n, u"detentor", u"detentores") : dado + u" detentores"_s);
    }
    return Verificacao{u"Concentração"_s, t > 60 ? Nivel::perigo : t > 40 ? Nivel::atencao : Nivel::ok, texto + u'.'};
}

} // namespace

const QList<RedeEvm> &redesEvm()
{
    static const QList<RedeEvm> redes{
        {u"ethereum"_s, u"Ethereum"_s, 1},  {u"bsc"_s, u"BNB Chain"_s, 56},          {u"base"_s, u"Base"_s, 8453},
        {u"arbitrum"_s, u"Arbitrum"_s, 42161}, {u"polygon"_s, u"Polygon"_s, 137}, {u"avalanche"_s, u"Avalanche C-Chain"_s, 43114},
    };
    return redes;
}

std::optional<RedeEvm> redePorDex(QStringView id)
{
    for (const RedeEvm &rede : redesEvm())
        if (rede.dex == id)
            return rede;
    return std::nullopt;
}

QList<Verificacao> avaliarEvm(const DadosEvm &d, Instante agora)
{
    const auto &g = d.goplus;
    if (!g && !d.honeypot && !d.liquidezDex)
        return {{u"Token"_s, Nivel::desconhecido, u"Não há dados deste token nesta rede. Confirma a rede e o endereço."_s}};

    // Of the sources that decide a check, those that could not be read.
    const auto porLer = [&d](bool goplus, bool simulacao, bool pares) {
        QStringList fontes;
        if (goplus && d.goplusPorLer)
            fontes.append(goplusSeguranca);
        if (simulacao && d.simulacaoPorLer)
            fontes.append(u"a simulação %1"_s.arg(Definicoes::valor(Definicao::NomeSimulador)));
        if (pares && d.paresPorLer)
            fontes.append(u"os pares da DexScreener"_s);
        return fontes;
    };
    QList<Verificacao> v;
    const auto juntar = [&v](std::optional<Verificacao> verificacao, QString titulo, const QStringList &fontes) {
        if (verificacao)
            v.append(std::move(*verificacao));
        else if (!fontes.isEmpty())
            v.append(naoLida(std::move(titulo), fontes));
    };
    juntar(testeVenda(d), u"Vender"_s, porLer(true, true, false));
    juntar(g && _f(g, "cannot_buy") ? std::optional(Verificacao{u"Comprar"_s, Nivel::atencao, u"As compras estão bloqueadas neste momento."_s})
                                    : std::nullopt,
           u"Comprar"_s, porLer(!g, false, false));
    juntar(taxas(d), u"Taxas"_s, porLer(true, true, false));
    verificacoesDoContrato(d, v);
    const auto l = maiorPresente(d.liquidezDex, liquidezGoPlus(g));
    if (!l && d.paresPorLer)
        v.append(naoLida(u"Liquidez"_s, porLer(true, false, true)));
    else
        v.append(liquidez(d, l));
    juntar(liquidezBloqueada(d, l, agora), u"Liquidez bloqueada"_s, porLer(!g, false, false));
    juntar(d.primeiroPar ? std::optional(verificacaoIdade(*d.primeiroPar, agora)) : std::nullopt, u"Idade"_s, porLer(false, false, true));
    juntar(concentracao(g), u"Concentração"_s, porLer(!g, false, false));
    return v;
}

namespace RugEvm {

bool _f(const std::optional<Json> &registo, const char *chave)
{
    return comoTextoLivre(campo(registo, chave)) == u"1";
}

std::optional<double> _num(const Json *valor)
{
    if (!valor || valor->is_null())
        return std::nullopt;
    if (valor->is_number()) {
        const double n = valor->get<double>();
        return std::isfinite(n) ? std::optional(n) : std::nullopt;
    }
    if (!valor->is_string())
        return std::nullopt;
    return lerDecimal(valor->get_ref<const std::string &>());
}

QString _pct(double x)
{
    return fmt(x, x < 10 ? 1 : 0) + u" %"_s;
}

QString _curto(const QString &texto)
{
    if (texto.size() <= 12)
        return texto;
    return texto.left(6) + u'…' + texto.right(4);
}

} // namespace RugEvm
