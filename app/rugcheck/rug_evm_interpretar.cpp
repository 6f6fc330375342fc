#include "rugcheck/rug_evm_interpretar.h"

#include "rugcheck/dexscreener.h"

using namespace Externo;

namespace {

// Whichever source answers first names the token.
void nomear(DadosEvm &d, const Json *nome, const Json *simbolo)
{
    if (!d.nome)
        d.nome = nomeLimpo(nome);
    if (!d.simbolo)
        d.simbolo = nomeLimpo(simbolo);
}

} // namespace

bool aplicarGoPlus(const QString &corpo, const QString &endereco, DadosEvm &dados)
{
    const auto json = objeto(corpo);
    if (!json)
        return false;
    return aplicarSeValida(dados, [&](DadosEvm &d) {
        // 1 is a whole answer, 2 a partial one; an unknown token has an empty "result".
        const auto codigo = comoTexto(em(*json, {"code"}));
        const Json *resultados = em(*json, {"result"});
        if ((codigo && codigo != u"1" && codigo != u"2") || !resultados || !resultados->is_object())
            throw FormaInesperada{};
        const std::string chave = endereco.toStdString();
        const Json *registo = em(*json, {"result", chave.c_str()});
        if (!registo || !registo->is_object() || registo->empty())
            return;
        d.goplus = *registo;
        nomear(d, em(*registo, {"token_name"}), em(*registo, {"token_symbol"}));
    });
}

bool aplicarSimulacao(const QString &corpo, DadosEvm &dados)
{
    const auto json = objeto(corpo);
    if (!json)
        return false;
    return aplicarSeValida(dados, [&](DadosEvm &d) {
        const Json *resultado = em(*json, {"honeypotResult"});
        const Json *sucesso = em(*json, {"simulationSuccess"});
        // A simulation that failed says nothing about the taxes either.
        if (!resultado || !resultado->is_object() || (sucesso && *sucesso == false))
            return;
        const Json *honeypot = em(*resultado, {"isHoneypot"});
        d.honeypot = honeypot && *honeypot == true;
        d.taxaCompra = RugEvm::_num(em(*json, {"simulationResult", "buyTax"}));
        d.taxaVenda = RugEvm::_num(em(*json, {"simulationResult", "sellTax"}));
    });
}

bool aplicarParesEvm(const QString &corpo, const QString &endereco, QStringView dex, DadosEvm &dados)
{
    const auto json = objeto(corpo);
    if (!json || !temPares(*json))
        return false;
    return aplicarSeValida(dados, [&](DadosEvm &d) {
        const auto naRede = paresNaRede(*json, dex);
        if (!naRede)
            return;
        d.pares = naRede->pares.size();
        d.liquidezDex = naRede->liquidez;
        d.primeiroPar = naRede->primeiro;
        for (const Json *par : naRede->pares) {
            if (enderecoBase(*par).value_or(QString()).toLower() == endereco) {
                nomear(d, em(*par, {"baseToken", "name"}), em(*par, {"baseToken", "symbol"}));
                break;
            }
        }
    });
}
