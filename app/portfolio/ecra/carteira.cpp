#include "portfolio/ecra/carteira.h"

#include "util/num.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

/** One asset's quantity and cost, each a sum over its lots: taken once, as a long history holds many lots. */
struct TotaisAtivo {
    const LotesAtivo *lotes;
    double quantidade;
    double custo;
};

Cartao cartaoAtivo(const TotaisAtivo &totais, std::optional<double> preco, Instante agora, FusoPortugues fuso)
{
    const LotesAtivo &a = *totais.lotes;
    const double q = totais.quantidade;
    const double c = totais.custo;
    // Every quantity on the card with the decimals of its whole ("0,0000" beside "10,0000"), more only for a part
    // that would otherwise read as nothing.
    const int decimais = casas(q);
    const auto parte = [decimais](double x) { return fmt(x, x != 0 && fmt(x, decimais) == fmt(0, decimais) ? casas(x) : decimais); };
    Cartao cartao { a.ativo, { { u"Quantidade"_s, quantidade(q) } }, {} };
    if (preco)
        cartao.linhas.append({ u"Valor"_s, eur(*preco * q) });
    cartao.linhas.append({ u"Custo"_s, eur(c) });
    if (preco)
        cartao.linhas.append({ u"Resultado latente"_s, eur(*preco * q - c) });

    // Units without a recorded purchase have no date to count from: they are never exempt, nor about to be.
    double isento = 0;
    const Lote *proximo = nullptr;
    bool semHistorico = false;
    for (const Lote &l : a.lotes) {
        if (l.semHistorico) {
            semHistorico = true;
            continue;
        }
        if (l.isentoEm(fuso) <= agora)
            isento += l.quantidade;
        else if (!proximo || l.isentoEm(fuso) < proximo->isentoEm(fuso))
            proximo = &l;
    }
    cartao.linhas.append({ u"Já isento de IRS (365+ dias)"_s, parte(isento) });
    if (proximo)
        cartao.linhas.append({ u"Próximo a ficar isento"_s, parte(proximo->quantidade) + u" em "_s + textoDataCivil(proximo->isentoEm(fuso), fuso) });
    if (semHistorico)
        cartao.avisos.append(u"Parte deste saldo não tem compra registada (custo 0)."_s);
    return cartao;
}

Cartao cartaoResumo(const QList<TotaisAtivo> &ativos, const QHash<QString, double> &precos, const std::optional<QDateTime> &precosEm,
                    const std::optional<QString> &erroPrecos)
{
    double custo = 0;
    std::optional<double> valor = 0.0;
    for (const TotaisAtivo &a : ativos) {
        custo += a.custo;
        const auto p = precos.constFind(a.lotes->ativo);
        if (p == precos.cend())
            valor.reset();
        else if (valor)
            *valor += *p * a.quantidade;
    }
    Cartao resumo { u"Resumo"_s, {}, {} };
    if (valor)
        resumo.linhas.append({ u"Valor atual"_s, eur(*valor) });
    resumo.linhas.append({ u"Custo de aquisição"_s, eur(custo) });
    if (valor) {
        QString latente = eur(*valor - custo);
        if (custo > 0)
            latente += u" ("_s + pct((*valor - custo) / custo, 1) + u")"_s;
        resumo.linhas.append({ u"Resultado latente"_s, latente });
    }
    if (precosEm)
        resumo.linhas.append({ u"Preços às"_s, precosEm->toString(u"HH:mm"_s) });
    if (erroPrecos)
        resumo.avisos.append(*erroPrecos);
    else if (!valor)
        resumo.avisos.append(u"Há moedas sem preço em EUR na Binance; o valor total não aparece."_s);
    return resumo;
}

Cartao cartaoFaltaHistorico(const QStringList &avisos)
{
    Cartao cartao { u"Falta histórico"_s, {}, avisos.mid(0, 5) };
    if (avisos.size() > 5)
        cartao.avisos.append(u"… e mais %1."_s.arg(avisos.size() - 5));
    cartao.avisos.append(u"Adiciona as compras que faltam (por exemplo, cripto que veio de outra carteira) para o custo e o IRS ficarem certos."_s);
    return cartao;
}

/** One lot: what it is, when it is exempt, and what selling it today would bring. */
void linhasLote(Cartao &cartao, const Lote &l, std::optional<double> preco, Instante agora, FusoPortugues fuso)
{
    const bool isento = !l.semHistorico && l.isentoEm(fuso) <= agora;
    QString quando = l.semHistorico ? u"sem compra registada: nunca isento"_s
                                    : (isento ? u"isento desde %1"_s : u"isento a partir de %1"_s).arg(textoDataCivil(l.isentoEm(fuso), fuso));
    cartao.linhas.append({ u"%1 · %2 · %3"_s.arg(quantidade(l.quantidade), textoDataCivil(l.data, fuso), eur(l.custo)), quando });
    if (!preco)
        return;
    const double ganho = *preco * l.quantidade - l.custo;
    const double imposto = isento ? 0 : std::max(0.0, ganho) * 0.28;
    cartao.linhas.append({ u"   vendido hoje: ganho %1"_s.arg(eur(ganho)), u"IRS %1"_s.arg(eur(imposto)) });
}

} // namespace

QList<Cartao> cartoesLotes(const ResultadoFifo &resultado, const QHash<QString, double> &precos, Instante agora)
{
    const FusoPortugues fuso = resultado.opcoes.fuso;
    QList<Cartao> cartoes;
    for (const LotesAtivo &a : resultado.lotes) {
        const auto p = precos.constFind(a.ativo);
        const std::optional<double> preco = p == precos.cend() ? std::nullopt : std::optional(*p);
        // Each provider's lots stay together in the list, in the order the providers got one.
        for (qsizetype inicio = 0; inicio < a.lotes.size();) {
            const QString &origem = a.lotes[inicio].origem;
            qsizetype fim = inicio;
            while (fim < a.lotes.size() && a.lotes[fim].origem == origem)
                ++fim;
            Cartao cartao { origem.isEmpty() ? u"Lotes de %1"_s.arg(a.ativo) : u"Lotes de %1 em %2"_s.arg(a.ativo, origem), {}, {} };
            for (qsizetype i = inicio; i < std::min(fim, inicio + lotesPorCartao); ++i)
                linhasLote(cartao, a.lotes[i], preco, agora, fuso);
            if (fim - inicio > lotesPorCartao)
                cartao.avisos.append(u"… e mais %1 lotes."_s.arg(fim - inicio - lotesPorCartao));
            if (preco)
                cartao.avisos.append(u"O IRS de hoje é o de vender só esse lote, a uma contraparte da UE/EEE ou com convenção, sem comissões."_s);
            cartoes.append(cartao);
            inicio = fim;
        }
    }
    return cartoes;
}

Carteira montarCarteira(const ResultadoFifo &resultado, const QHash<QString, double> &precos, const std::optional<QDateTime> &precosEm,
                        const std::optional<QString> &erroPrecos, Instante agora)
{
    Carteira c;
    c.vazia = resultado.lotes.isEmpty();
    if (c.vazia)
        return c;
    if (!resultado.avisos.isEmpty())
        c.faltaHistorico = cartaoFaltaHistorico(resultado.avisos);
    QList<TotaisAtivo> ativos;
    for (const LotesAtivo &a : resultado.lotes)
        ativos.append({ &a, resultado.quantidade(a.ativo), resultado.custo(a.ativo) });
    c.resumo = cartaoResumo(ativos, precos, precosEm, erroPrecos);

    auto ordem = ativos;
    std::ranges::stable_sort(ordem, std::greater {}, [&](const TotaisAtivo &a) { return precos.value(a.lotes->ativo, 0) * a.quantidade; });
    for (const TotaisAtivo &a : std::as_const(ordem)) {
        const auto p = precos.constFind(a.lotes->ativo);
        c.ativos.append(cartaoAtivo(a, p == precos.cend() ? std::nullopt : std::optional(*p), agora, resultado.opcoes.fuso));
    }
    c.lotes = cartoesLotes(resultado, precos, agora);
    return c;
}

void EstadoCarteira::atualizar()
{
    const PortfolioCtrl *c = ctrl();
    Carteira nova = c ? montarCarteira(c->resultado(), c->precos(), c->precosEm(), c->erroPrecos(), Instante::agora()) : Carteira {};
    if (nova == m_carteira)
        return;
    m_carteira = std::move(nova);
    Q_EMIT carteiraAlterada();
}
