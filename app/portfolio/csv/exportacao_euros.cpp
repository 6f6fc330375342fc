/*
 * Values each operation and its fee in euros at the moment of the operation, waiting on the rate
 * source when a rate is not yet known. Operations that get both amounts and pass validation are
 * kept in their original order; the others become refusal messages carrying the line number. Both
 * parameters are taken by value, so they live in the coroutine's frame while it is suspended.
 */
#include "portfolio/csv/exportacao_euros.h"

#include <QHash>

using namespace Qt::StringLiterals;

QCoro::Task<ExportacaoLida> converterEmEuros(ExportacaoLida lida, CotacoesEur cotacoes)
{
    // A file repeats a currency hour after hour; each (code, hour) is asked once.
    QHash<QString, std::optional<CotacaoEur>> vistas;
    const auto valorEm = [&](const Montante &m, Instante momento) -> QCoro::Task<std::optional<CotacaoEur>> {
        // Zero and euro amounts need no rate; their empty source keeps them out of the note.
        if (m.quantia == 0 || m.moeda == u"EUR")
            co_return CotacaoEur { m.quantia, QString() };
        // Dividing microseconds by those in an hour makes 10:05 and 10:55 share a key, and so the
        // rate fetched for whichever came first.
        const QString chave = m.moeda + u'@' + QString::number(momento.microssegundos() / 3'600'000'000);
        auto it = vistas.find(chave);
        // A missing rate is remembered too, so it is not asked for again.
        if (it == vistas.end())
            it = vistas.insert(chave, co_await cotacoes.emData(m.moeda, momento));
        if (!*it)
            co_return std::nullopt;
        co_return CotacaoEur { m.quantia * (*it)->eur, (*it)->fonte };
    };
    QList<OperacaoExportada> aceites;
    aceites.reserve(lida.operacoes.size());
    for (OperacaoExportada &o : lida.operacoes) {
        const auto valor = co_await valorEm(o.valor, o.transacao.data);
        const auto comissao = co_await valorEm(o.comissao, o.transacao.data);
        // Only meaningful when one of the two failed; if both did, the message names the value's
        // currency.
        const Montante &falta = !valor ? o.valor : o.comissao;
        if (!valor || !comissao) {
            lida.recusadas.append(u"Linha %1: sem cotação em euros de %2 a %3."_s.arg(o.linha).arg(falta.moeda, o.transacao.data.textoDataUtc()));
            continue;
        }
        o.transacao.valorEur = valor->eur;
        o.transacao.comissaoEur = comissao->eur;
        QStringList fontes;
        for (const QString &f : { valor->fonte, comissao->fonte })
            if (!f.isEmpty() && !fontes.contains(f))
                fontes.append(f);
        o.transacao.nota = fontes.join(u"; "_s);
        // Validation runs last because it must see the euro amounts just filled in.
        if (const auto erro = o.transacao.validar()) {
            lida.recusadas.append(u"Linha %1: %2"_s.arg(o.linha).arg(*erro));
            continue;
        }
        aceites.append(std::move(o));
    }
    lida.operacoes = std::move(aceites);
    co_return lida;
}
