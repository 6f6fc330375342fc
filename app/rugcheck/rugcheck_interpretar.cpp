#include "rugcheck/rugcheck_interpretar.h"

#include "rugcheck/dexscreener.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Externo;

namespace {

bool definido(const Json *valor)
{
    return valor != nullptr && !valor->is_null();
}

const Json &elementoObjeto(const Json &elemento)
{
    if (!elemento.is_object())
        throw FormaInesperada{};
    return elemento;
}

void lerExtensao(const Json &extensao, DadosToken &d)
{
    const auto nome = texto(em(elementoObjeto(extensao), {"extension"}));
    const Json *estado = em(extensao, {"state"});
    if (nome == u"permanentDelegate")
        d.delegadoPermanente = definido(em(estado, {"delegate"}));
    else if (nome == u"transferHook")
        d.transferHook = definido(em(estado, {"programId"}));
    else if (nome == u"transferFeeConfig") {
        const Json *pontosBase = em(estado, {"newerTransferFee", "transferFeeBasisPoints"});
        if (pontosBase && pontosBase->is_number())
            d.taxaTransferencia = *real(pontosBase) / 100;
    }
}

} // namespace

void aplicarConta(const Json &resultado, DadosToken &dados)
{
    aplicarSeValida(dados, [&](DadosToken &d) {
        if (!resultado.is_object())
            throw FormaInesperada{};
        const Json *valor = em(resultado, {"value"});
        if (!definido(valor)) {
            d.eMint = false;
            return;
        }
        const Json *tipo = em(*valor, {"data", "parsed", "type"});
        if (!tipo || *tipo != "mint") {
            d.eMint = false;
            return;
        }
        d.eMint = true;
        const Json *info = em(*valor, {"data", "parsed", "info"});
        d.mintAuthority = texto(em(info, {"mintAuthority"}));
        d.freezeAuthority = texto(em(info, {"freezeAuthority"}));
        if (const Json *extensoes = lista(em(info, {"extensions"})))
            for (const Json &extensao : *extensoes)
                lerExtensao(extensao, d);
    });
}

bool aplicarPares(const QString &corpo, const QString &mint, DadosToken &dados)
{
    const auto json = objeto(corpo);
    if (!json || !temPares(*json))
        return false;
    return aplicarSeValida(dados, [&](DadosToken &d) {
        const auto solana = paresNaRede(*json, u"solana");
        if (!solana)
            return;
        d.pares = solana->pares.size();
        d.liquidezDex = solana->liquidez;
        if (solana->primeiro)
            d.primeiroPar = solana->primeiro;
        const Json &primeiro = *solana->pares.first();
        if (enderecoBase(primeiro) == mint) {
            const Json *base = em(primeiro, {"baseToken"});
            // The pairs' names win over the report's, whichever answered first.
            if (auto nome = nomeLimpo(em(base, {"name"})))
                d.nome = std::move(nome);
            if (auto simbolo = nomeLimpo(em(base, {"symbol"})))
                d.simbolo = std::move(simbolo);
        }
    });
}

bool aplicarResumo(const QString &corpo, DadosToken &dados)
{
    const auto json = objeto(corpo);
    if (!json)
        return false;
    return aplicarSeValida(dados, [&](DadosToken &d) {
        d.lpBloqueadoPct = real(em(*json, {"lpLockedPct"}));
        d.avisos.clear();
        if (const Json *riscos = lista(em(*json, {"risks"})))
            for (const Json &risco : *riscos)
                if (const auto nome = comoTexto(em(elementoObjeto(risco), {"name"})))
                    d.avisos.append(*nome);
    });
}

bool aplicarRelatorio(const QString &corpo, DadosToken &dados)
{
    const auto json = objeto(corpo);
    if (!json)
        return false;
    return aplicarSeValida(dados, [&](DadosToken &d) {
        if (const Json *maiores = lista(em(*json, {"topHolders"})); maiores && !maiores->empty()) {
            double soma = 0;
            for (std::size_t i = 0; i < std::min<std::size_t>(10, maiores->size()); ++i)
                soma += real(em(elementoObjeto((*maiores)[i]), {"pct"})).value_or(0);
            d.top10Pct = soma;
        }
        d.detentores = inteiro(em(*json, {"totalHolders"}));
        d.liquidezTotal = real(em(*json, {"totalMarketLiquidity"}));

        QStringList tipos;
        if (const Json *mercados = lista(em(*json, {"markets"})))
            for (const Json &mercado : *mercados)
                if (const auto tipo = comoTexto(em(elementoObjeto(mercado), {"marketType"})))
                    tipos.append(*tipo);
        d.naCurva = tipos.contains(u"pump_fun"_s) && !tipos.contains(u"pump_fun_amm"_s)
                    && std::ranges::none_of(tipos, [](const QString &t) { return t.startsWith(u"raydium"); });

        if (!d.nome)
            d.nome = nomeLimpo(em(*json, {"tokenMeta", "name"}));
        if (!d.simbolo)
            d.simbolo = nomeLimpo(em(*json, {"tokenMeta", "symbol"}));
        const Json *rugged = em(*json, {"rugged"});
        d.rugged = rugged && *rugged == true;
        d.insiders = inteiro(em(*json, {"graphInsidersDetected"})).value_or(0);
    });
}
