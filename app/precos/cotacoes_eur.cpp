#include "precos/cotacoes_eur.h"

#include "util/moedas.h"
#include "util/num.h"
#include "util/plataforma.h"

using namespace Qt::StringLiterals;

CotacoesEur::CotacoesEur(PrecosEur precos, CambiosBce cambios)
    : m_precos(std::move(precos))
    , m_cambios(std::move(cambios))
{
}

CotacoesEur CotacoesEur::doSistema()
{
    return CotacoesEur(PrecosEur(), CambiosBce(ClienteHttp(), plataforma().pastaApoio));
}

QCoro::Task<std::optional<CotacaoEur>> CotacoesEur::emData(QString codigo, Instante momento) const
{
    codigo = codigo.toUpper();
    if (codigo == u"EUR")
        co_return CotacaoEur { 1, {} };
    // Copies: the coroutine may outlive this object.
    if (eMoedaFiduciaria(codigo)) {
        const CambiosBce cambios = m_cambios;
        const auto cambio = co_await cambios.emData(codigo, momento);
        if (!cambio)
            co_return std::nullopt;
        co_return CotacaoEur { 1 / cambio->porEuro, u"1 € = %1 %2 (BCE, %3)"_s.arg(fmt(cambio->porEuro, 4), codigo, cambio->dia.textoDataUtc()) };
    }
    const PrecosEur precos = m_precos;
    const auto preco = co_await precos.emData(codigo, momento);
    if (!preco)
        co_return std::nullopt;
    co_return CotacaoEur { *preco, u"1 %1 = %2 (vela horária)"_s.arg(codigo, precoUnitario(*preco)) };
}
