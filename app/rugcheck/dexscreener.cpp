#include "rugcheck/dexscreener.h"

#include "util/definicoes.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Externo;

std::optional<ParesNaRede> paresNaRede(const Json &resposta, QStringView rede)
{
    const Json *todos = lista(em(resposta, {"pairs"}));
    if (!todos)
        return std::nullopt;
    ParesNaRede r;
    std::optional<qint64> maisAntigo;
    for (const Json &par : *todos) {
        if (!par.is_object())
            throw FormaInesperada{};
        if (comoTexto(em(par, {"chainId"})) != rede)
            continue;
        r.pares.append(&par);
        r.liquidez += real(em(par, {"liquidity", "usd"})).value_or(0);
        if (const auto criado = inteiro(em(par, {"pairCreatedAt"})))
            maisAntigo = std::min(*criado, maisAntigo.value_or(*criado));
    }
    if (r.pares.isEmpty())
        return std::nullopt;
    if (maisAntigo)
        r.primeiro = Instante::deMilissegundos(*maisAntigo);
    return r;
}

bool temPares(const Json &resposta)
{
    return resposta.contains("pairs");
}

std::optional<QString> enderecoBase(const Json &par)
{
    return comoTexto(em(par, {"baseToken", "address"}));
}

std::optional<QString> nomeLimpo(const Json *valor)
{
    const auto lido = texto(valor);
    if (!lido || lido->trimmed().isEmpty())
        return std::nullopt;
    return lido->trimmed();
}

QUrl urlParesDoToken(const QString &endereco)
{
    return Definicoes::endereco(Definicao::DexScreenerApi, QString(u"/latest/dex/tokens/"_s + codificado(endereco)));
}

QUrl urlPar(const QString &rede, const QString &par)
{
    return Definicoes::endereco(Definicao::DexScreenerApi, QString(u"/latest/dex/pairs/"_s + codificado(rede) + u'/' + codificado(par)));
}
