#include "portfolio/ecra/eventos_isencao.h"

#include "util/num.h"

#include <nlohmann/json.hpp>

#include <map>
#include <tuple>

using namespace Qt::StringLiterals;

QString eventosIsencao(const ResultadoFifo &resultado, Instante agora)
{
    const FusoPortugues fuso = resultado.opcoes.fuso;
    // By day, then asset and provider, so the list comes out in date order.
    std::map<std::tuple<qint64, QString, QString>, double> porDia;
    for (const LotesAtivo &a : resultado.lotes)
        for (const Lote &l : a.lotes)
            if (!l.semHistorico && l.isentoEm(fuso) > agora)
                porDia[{ l.isentoEm(fuso).microssegundos(), a.ativo, l.origem }] += l.quantidade;
    nlohmann::ordered_json lista = nlohmann::ordered_json::array();
    for (const auto &[chave, q] : porDia) {
        const auto &[us, ativo, origem] = chave;
        const Instante dia = Instante::deMicrossegundos(us);
        const QString onde = origem.isEmpty() ? QString() : u" (%1)"_s.arg(origem);
        const QString compra = textoDataCivil(inicioDoDiaCivil(diaCivil(dia, fuso) - 365, fuso), fuso);
        lista.push_back({
            { "id", u"portfolio-%1-%2-%3"_s.arg(ativo, origem, textoDataCivil(dia, fuso)).toStdString() },
            { "data", dia.isoUtc().toStdString() },
            { "tipo", "portfolio" },
            { "titulo", (quantidade(q) + u' ' + ativo + u" ficam isentos de IRS"_s + onde).toStdString() },
            { "detalhe",
                u"As unidades de %1 compradas a %2%3 fazem 365 dias: vendidas a partir de hoje, o ganho não paga IRS (art. 10.º, n.º 19 do CIRS)."_s
                    .arg(ativo, compra, onde)
                    .toStdString() },
        });
    }
    return QString::fromStdString(lista.dump());
}
