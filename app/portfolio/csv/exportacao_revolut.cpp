/*
 * Turns an account statement into purchases, sales, rewards and notes on untaxed movements. The
 * table is found by its header, then each line goes through the same steps: the date and quantity
 * must read, the currency is worked out from the value cell, and the type decides which call on
 * the reader records it. Two helpers handle what is peculiar to the statement, money with a sign
 * or code and a spelled-out date. A line that does not fit is refused with a reason and reading
 * goes on.
 */
#include "portfolio/csv/exportacao_formatos.h"
#include "portfolio/csv/exportacao_tabela.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace
{

/** The currency of a money text: its sign before the figure ("€20.00") or its code after it ("60.00 SEK"). */
QString moedaDe(QStringView dinheiro)
{
    dinheiro = dinheiro.trimmed();
    if (dinheiro.contains(u'€'))
        return u"EUR"_s;
    if (dinheiro.contains(u'£'))
        return u"GBP"_s;
    if (dinheiro.contains(u'$'))
        return u"USD"_s;
    QString codigo;
    for (const QChar c : dinheiro)
        if (c.isLetter())
            codigo += c.toUpper();
    // Anything but three letters gives an empty string, which the caller takes as no readable
    // value.
    return codigo.size() == 3 ? codigo : QString();
}

/**
 * "Mar 9, 2022, 4:12:40 PM": the statement's clock, which names no zone; the app writes it in the phone's, taken
 * here as Lisbon's, the zone of nearly every holder in Portugal.
 */
std::optional<Instante> dataRevolut(QStringView texto)
{
    // The C locale reads English month names whatever the machine's language.
    const QDateTime d = QLocale::c().toDateTime(texto.trimmed().toString(), u"MMM d, yyyy, h:mm:ss AP"_s);
    if (!d.isValid())
        return instanteNaZona(texto, "Europe/Lisbon");
    // The parsed value is in the machine's own zone, so just its date and clock are kept and
    // placed in Lisbon: 4:12:40 PM on a July day is 15:12:40 UTC.
    return Instante::deQDateTime(QDateTime(d.date(), d.time(), QTimeZone("Europe/Lisbon")));
}

} // namespace

std::optional<ExportacaoLida> lerRevolut(QStringView texto)
{
    auto tabela = TabelaExportacao::procurar(texto, { "Symbol"_L1, "Type"_L1, "Quantity"_L1, "Price"_L1, "Value"_L1, "Fees"_L1, "Date"_L1 });
    if (!tabela)
        return std::nullopt;
    ExportacaoLida r { u"Revolut"_s, {}, {}, {} };
    LeitorExportacao leitor(r, u"Revolut"_s, u"CY"_s);
    const qsizetype cAtivo = tabela->coluna("Symbol"_L1), cTipo = tabela->coluna("Type"_L1), cQuantidade = tabela->coluna("Quantity"_L1),
                    cValor = tabela->coluna("Value"_L1), cTaxa = tabela->coluna("Fees"_L1), cData = tabela->coluna("Date"_L1);
    const QChar sep = tabela->separador();
    tabela->paraCadaLinha(leitor, [&](qsizetype, const Celulas &celulas) {
        const QString tipo = celulas[cTipo].toString();
        const QString ativo = celulas[cAtivo].toString().toUpper();
        const auto data = dataRevolut(celulas[cData]);
        const auto quantidade = numeroExportado(celulas[cQuantidade], sep);
        // The value is not tested here, because sends and stakes are recorded without one.
        if (!leitor.legiveis(data, celulas[cData], quantidade.has_value(), celulas[cQuantidade]))
            return;
        const QString moeda = moedaDe(celulas[cValor]);
        const Montante valor { numeroExportado(celulas[cValor], sep).value_or(0), moeda };
        const Montante taxa { numeroExportado(celulas[cTaxa], sep).value_or(0), moeda };
        // The zeros above stand in for unread figures, so this flag tells a value of zero from a
        // missing one.
        const bool comValor = !moeda.isEmpty() && numeroExportado(celulas[cValor], sep).has_value();
        if (tipo == u"Buy" || tipo == u"Sell") {
            if (!comValor)
                leitor.recusar(u"o valor «%1» não se lê."_s.arg(celulas[cValor]));
            else
                leitor.operacao(tipo == u"Buy" ? TipoTx::compra : TipoTx::venda, *data, ativo, *quantidade, valor, taxa, {});
        } else if (tipo.endsWith(u"reward", Qt::CaseInsensitive)) {
            // Staking rewards come without a price: valued at the asset's own at that hour.
            leitor.operacao(TipoTx::recompensa, *data, ativo, *quantidade, comValor ? valor : Montante { *quantidade, ativo }, { 0, ativo }, {});
        } else if (tipo == u"Send" || tipo == u"Receive") {
            leitor.movimentoEntreContas(ativo, *quantidade, tipo == u"Receive");
        } else if (tipo == u"Stake" || tipo == u"Unstake") {
            leitor.naoTributavel(u"movimento interno de %1 (%2)"_s.arg(ativo, tipo));
        } else {
            leitor.recusar(u"o tipo «%1» não é conhecido."_s.arg(tipo));
        }
    });
    return r;
}
