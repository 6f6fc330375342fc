/*
 * Checks that exported transaction histories of several exchanges are recognised and turned into
 * operations. Fixture bytes pass through xlsxParaCsv when they are a zip archive, otherwise they
 * are decoded as UTF-8, and lerExportacao sorts the text into operations, refused rows and rows
 * that are not taxable. Tests compare these lists with expected text, using one-line summaries so
 * that a failure shows a whole operation at once. Slots ending in _data supply the rows for the
 * slot of the same name. The class holds no fields, so each test reads its input afresh.
 */
#include "portfolio/csv/exportacao.h"
#include "portfolio/csv/exportacao_tabela.h"
#include "portfolio/csv/xlsx.h"
#include "dados.h"

#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// The content decides how the fixture is read, not its extension. An unrecognised fixture ends the
// whole program through qFatal, because a helper that returns a value cannot use QVERIFY, which
// returns from its function without one.
ExportacaoLida ler(const QString &ficheiro)
{
    const QByteArray bytes = Teste::lerDados(u"dados/"_s + ficheiro);
    std::optional<ExportacaoLida> lida = lerExportacao(eArquivoZip(bytes) ? xlsxParaCsv(bytes) : QString::fromUtf8(bytes));
    if (!lida)
        qFatal("%s não foi reconhecido", qPrintable(ficheiro));
    return *lida;
}

/** "compra venda troca recompensa" counts of the operations, in that order, as "2 1 0 3". */
QString contagens(const ExportacaoLida &lida)
{
    // The kind's numeric value is used as the index, so the enumerators must run from 0 to 3 in
    // the order printed. The braces zero the counters, and a kind that never appears prints as 0.
    std::array<int, 4> n {};
    for (const OperacaoExportada &o : lida.operacoes)
        ++n[static_cast<std::size_t>(o.transacao.tipo)];
    return u"%1 %2 %3 %4"_s.arg(n[0]).arg(n[1]).arg(n[2]).arg(n[3]);
}

/** One operation as a line: kind, instant, asset and quantity, value and fee with their currencies, what came in, id. */
QString descrever(const OperacaoExportada &o)
{
    const Transacao &t = o.transacao;
    // The first arg call fills %1 to %8 in one pass and the second fills the three markers left.
    // Twelve significant digits hide binary noise, so 19.997999999999998 prints as 19.998, while
    // very small amounts switch to an exponent, as in 1.5e-05. An absent received asset or id
    // prints as "-", and an absent received quantity as 0.
    return u"%1 %2 %3 %4 | %5 %6 | %7 %8 | %9 %10 | %11"_s.arg(nomeDe(t.tipo), t.data.isoUtc(), t.ativo, QString::number(t.quantidade, 'g', 12),
                                                             QString::number(o.valor.quantia, 'g', 12), o.valor.moeda,
                                                             QString::number(o.comissao.quantia, 'g', 12), o.comissao.moeda)
        .arg(t.ativoRecebido.value_or(u"-"_s), QString::number(t.quantidadeRecebida.value_or(0), 'g', 12), t.idExterno.value_or(u"-"_s));
}

} // namespace

class TstExportacoes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reconheceCadaFormato_data()
    {
        QTest::addColumn<QString>("ficheiro");
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("pais");
        // Holds the text built by contagens. "2 1 3 2", for example, means two purchases, one
        // sale, three swaps and two rewards, so eight operations in all.
        QTest::addColumn<QString>("porTipo");
        QTest::addColumn<int>("recusadas");
        QTest::addColumn<int>("naoTributaveis");
        // Preamble lines, a UTF-8 mark, extra and missing columns, rows wider than the header: each fixture shows its own.
        QTest::newRow("Coinbase") << u"coinbase.csv"_s << u"Coinbase"_s << u"Coinbase"_s << u"LU"_s << u"2 1 3 2"_s << 0 << 6;
        QTest::newRow("Kraken legado") << u"kraken-ledgers-legacy.csv"_s << u"Kraken (ledgers)"_s << u"Kraken"_s << u"IE"_s << u"2 0 1 1"_s << 0 << 6;
        // Being recognised and yielding operations are separate matters. This file gets a format
        // name, so ler does not abort, yet it gives no operation and one refusal.
        QTest::newRow("Kraken trades.csv") << u"kraken-trades.csv"_s << u"Kraken (trades.csv)"_s << u"Kraken"_s << u"IE"_s << u"0 0 0 0"_s << 1 << 0;
        QTest::newRow("Kraken atual") << u"kraken-ledgers.csv"_s << u"Kraken (ledgers)"_s << u"Kraken"_s << u"IE"_s << u"3 0 0 2"_s << 0 << 4;
        QTest::newRow("Bitpanda") << u"bitpanda.csv"_s << u"Bitpanda"_s << u"Bitpanda"_s << u"AT"_s << u"3 2 0 2"_s << 1 << 6;
        QTest::newRow("Revolut") << u"revolut.csv"_s << u"Revolut"_s << u"Revolut"_s << u"CY"_s << u"4 1 0 2"_s << 0 << 4;
        QTest::newRow("Crypto.com") << u"cryptocom.csv"_s << u"Crypto.com App"_s << u"Crypto.com"_s << u"MT"_s << u"2 1 3 3"_s << 1 << 3;
        // Binance operations are expected to carry no country. A null QString compares equal to an
        // empty one, so either form passes.
        QTest::newRow("Binance") << u"binance.csv"_s << u"Binance"_s << u"Binance"_s << QString() << u"1 1 2 1"_s << 0 << 1;
        QTest::newRow("Binance legado") << u"binance-legacy.csv"_s << u"Binance"_s << u"Binance"_s << QString() << u"1 0 2 1"_s << 0 << 3;
        QTest::newRow("Bybit") << u"bybit-spot.csv"_s << u"Bybit (negociações à vista)"_s << u"Bybit"_s << u"AT"_s << u"1 2 3 0"_s << 0 << 0;
        // The only workbook in the table, and so the one row that goes through xlsxParaCsv before
        // the format is recognised.
        QTest::newRow("Bit2Me em XLSX") << u"bit2me.xlsx"_s << u"Bit2Me (movimentos)"_s << u"Bit2Me"_s << u"ES"_s << u"2 0 0 0"_s << 0 << 1;
        QTest::newRow("KuCoin") << u"kucoin.csv"_s << u"KuCoin (ordens executadas)"_s << u"KuCoin"_s << u"AT"_s << u"0 1 5 0"_s << 0 << 0;
    }

    void reconheceCadaFormato()
    {
        QFETCH(QString, ficheiro);
        QFETCH(QString, formato);
        QFETCH(QString, origem);
        QFETCH(QString, pais);
        QFETCH(QString, porTipo);
        QFETCH(int, recusadas);
        QFETCH(int, naoTributaveis);
        const ExportacaoLida lida = ler(ficheiro);
        QCOMPARE(lida.formato, formato);
        QCOMPARE(contagens(lida), porTipo);
        QCOMPARE(lida.recusadas.size(), recusadas);
        QCOMPARE(lida.naoTributaveis.size(), naoTributaveis);
        // Origin and country are stored in each transaction and not once for the file, so they are
        // checked operation by operation.
        for (const OperacaoExportada &o : lida.operacoes) {
            QCOMPARE(o.transacao.origem, origem);
            QCOMPARE(o.transacao.pais, pais);
        }
    }

    void operacoes_data()
    {
        QTest::addColumn<QString>("ficheiro");
        // The type must match both the values streamed into the rows and the QFETCH that reads
        // them. Qt Test compares the types at run time, and a plain 16 would be an int, hence
        // qsizetype(16).
        QTest::addColumn<qsizetype>("linha");
        QTest::addColumn<QString>("esperada");
        // Money symbols glued to numbers, and the pair of a trade in the note.
        QTest::newRow("Coinbase compra com milhares na nota") << u"coinbase.csv"_s << qsizetype(16)
            << u"compra 2025-01-20T13:07:41.000Z DOGE 1250.5 | 150.06 EUR | 1.99 EUR | - 0 | Coinbase:a00000000000000000000002"_s;
        // The quantity is expected as a positive number, with the direction told by the kind
        // alone. Value and fee stay apart: 190 EUR is not reduced by the 2.85 EUR.
        QTest::newRow("Coinbase venda com sinal") << u"coinbase.csv"_s << qsizetype(11)
            << u"venda 2025-03-25T21:49:05.000Z BTC 0.002 | 190 EUR | 2.85 EUR | - 0 | Coinbase:a00000000000000000000007"_s;
        // A swap fills both sides: BTC 0.00352104 is what left and SOL 1.5 what came in. The euro
        // value describes the swap as a whole.
        QTest::newRow("Coinbase conversão na nota") << u"coinbase.csv"_s << qsizetype(10)
            << u"troca 2025-04-05T06:33:40.000Z BTC 0.00352104 | 335.24497 EUR | 0 EUR | SOL 1.5 | Coinbase:a00000000000000000000008"_s;
        QTest::newRow("Coinbase Advanced Trade cotado em BTC") << u"coinbase.csv"_s << qsizetype(9)
            << u"troca 2025-05-10T09:12:59.000Z BTC 0.010521 | 625 EUR | 1.89 EUR | ETH 0.25 | Coinbase:a00000000000000000000009"_s;
        // Legs joined by refid; a fee on the coin received leaves fewer units, one on the coin paid takes more.
        QTest::newRow("Kraken comissão no ETH recebido") << u"kraken-ledgers.csv"_s << qsizetype(5)
            << u"compra 2025-03-04T09:00:00.000Z ETH 0.1197 | 300 EUR | 0 EUR | - 0 | Kraken:TTRD12-BBBBB-BBBBB2"_s;
        // The units given up exceed the value by 0.000026 BTC, which is the fee. Since it is
        // already in the quantity, the fee itself must read 0 or it would count twice.
        QTest::newRow("Kraken troca com comissão no BTC pago") << u"kraken-ledgers-legacy.csv"_s << qsizetype(7)
            << u"troca 2023-02-01T08:30:15.000Z BTC 0.010026 | 0.01 BTC | 0 BTC | ETH 0.145 | Kraken:TTRD03-AAAAA-AAAAA3"_s;
        // A reward without a price in money is valued as its own quantity in its own coin. The
        // conversion to euros is left to the later import step.
        QTest::newRow("Kraken código antigo e staking") << u"kraken-ledgers-legacy.csv"_s << qsizetype(13)
            << u"recompensa 2023-02-09T01:00:00.000Z DOT 0.0412 | 0.0412 DOT | 0 DOT | - 0 | Kraken:LRWD01-AAAAA-AAAAA1"_s;
        // Vienna's summer time, and a fee paid in BEST.
        QTest::newRow("Bitpanda hora de verão") << u"bitpanda.csv"_s << qsizetype(16)
            << u"venda 2025-05-05T08:04:41.000Z BTC 0.0016 | 151.485 EUR | 1.485 EUR | - 0 | Bitpanda:T1a2b3c4d-0000-4000-8000-000000000009"_s;
        // The fee keeps the coin it was paid in. Nothing is converted at this stage, so value and
        // fee may have different currencies.
        QTest::newRow("Bitpanda comissão em BEST") << u"bitpanda.csv"_s << qsizetype(10)
            << u"compra 2025-01-04T17:20:41.000Z ETH 0.04 | 100 EUR | 0.12 BEST | - 0 | Bitpanda:T1a2b3c4d-0000-4000-8000-000000000003"_s;
        // Lisbon's clock, a currency code after the figure, a reward without a price.
        QTest::newRow("Revolut em coroas") << u"revolut.csv"_s << qsizetype(2)
            << u"compra 2020-05-07T20:41:03.000Z BTC 0.0006148 | 60 SEK | 0 SEK | - 0 | -"_s;
        // The expected text has 1.5e-05 because the "g" format changes to an exponent below
        // 0.0001.
        QTest::newRow("Revolut recompensa sem preço") << u"revolut.csv"_s << qsizetype(6)
            << u"recompensa 2025-02-01T00:23:31.000Z ETH 1.5e-05 | 1.5e-05 ETH | 0 ETH | - 0 | -"_s;
        // The dust sweep: what came in, shared by the value of what went out.
        QTest::newRow("Crypto.com poeira") << u"cryptocom.csv"_s << qsizetype(3)
            << u"troca 2025-04-20T08:00:00.000Z SHIB 4021 | 0.04 EUR | 0 EUR | CRO 0.4812 | -"_s;
        QTest::newRow("Crypto.com compra da carteira em euros") << u"cryptocom.csv"_s << qsizetype(14)
            << u"compra 2025-01-10T08:15:02.000Z BTC 0.0021651 | 200 EUR | 0 EUR | - 0 | -"_s;
        // Two fills in one second, interleaved with their fees in BNB; the two-digit year.
        QTest::newRow("Binance duas execuções e BNB") << u"binance.csv"_s << qsizetype(3)
            << u"compra 2025-01-05T09:30:00.000Z BTC 0.005 | 475 EUR | 0.001 BNB | - 0 | -"_s;
        QTest::newRow("Binance legado: o sinal diz o lado") << u"binance-legacy.csv"_s << qsizetype(2)
            << u"compra 2021-11-03T21:12:59.000Z ETH 0.094939 | 381.962 EUR | 7.512e-05 BNB | - 0 | -"_s;
        QTest::newRow("Binance conversão um segundo depois") << u"binance.csv"_s << qsizetype(12)
            << u"troca 2025-02-11T10:00:00.000Z USDC 100 | 100 USDC | 0 USDC | SOL 0.55 | -"_s;
        // The zone in the column's name; the fee in the base on a buy when no column names it.
        QTest::newRow("Bybit comissão na base") << u"bybit-spot.csv"_s << qsizetype(3)
            << u"compra 2025-02-09T19:48:23.000Z BTC 0.004995 | 450 EUR | 0 EUR | - 0 | Bybit:2290000000522832001"_s;
        // The fee is in a third coin, neither the one given nor the one received, so it changes
        // neither quantity.
        QTest::newRow("KuCoin UTC+1 e comissão em KCS") << u"kucoin.csv"_s << qsizetype(4)
            << u"troca 2025-02-11T13:03:10.000Z USDT 798 | 798 USDT | 0.0531 KCS | SOL 4 | KuCoin:6600aa00bb00cc00dd00a003"_s;
        // Madrid's clock; the units received already net of a fee in them; a fee in euros inside the euros paid.
        QTest::newRow("Bit2Me comissão no recebido") << u"bit2me.xlsx"_s << qsizetype(4)
            << u"compra 2025-01-19T21:49:00.000Z JASMY 1873.41562201 | 50 EUR | 0 EUR | - 0 | Bit2Me:44444444-aaaa-4bbb-8ccc-000000000002"_s;
        // The worksheet row, spelled out in folhaXlsx, has 20 EUR paid with a 0.19 EUR fee inside
        // it, so the value is 20 - 0.19 = 19.81. Its 10:15 on Madrid's winter clock is 09:15 UTC.
        QTest::newRow("Bit2Me comissão em euros") << u"bit2me.xlsx"_s << qsizetype(5)
            << u"compra 2025-01-20T09:15:00.000Z ADA 19.998 | 19.81 EUR | 0.19 EUR | - 0 | Bit2Me:55555555-aaaa-4bbb-8ccc-000000000003"_s;
        // European clocks went forward at 01:00 UTC on this day. With a fixed UTC+1 offset, 03:10
        // in the file is 02:10 UTC; a zone with summer time would give 01:10.
        QTest::newRow("KuCoin venda depois da mudança de hora") << u"kucoin.csv"_s << qsizetype(5)
            << u"venda 2025-03-30T02:10:00.000Z BTC 0.002 | 176 EUR | 0.176 EUR | - 0 | KuCoin:6600aa00bb00cc00dd00a004"_s;
    }

    void operacoes()
    {
        QFETCH(QString, ficheiro);
        QFETCH(qsizetype, linha);
        QFETCH(QString, esperada);
        const ExportacaoLida lida = ler(ficheiro);
        // An operation is looked up by the file line it reports. One joined from several rows
        // reports a single line, so the table must use that one.
        const auto it = std::ranges::find(lida.operacoes, linha, &OperacaoExportada::linha);
        // This has to come before the iterator is dereferenced. When the line gave no operation,
        // the failure prints the refusals, which usually hold the reason.
        QVERIFY2(it != lida.operacoes.end(), qPrintable(lida.recusadas.join(u'\n')));
        QCOMPARE(descrever(*it), esperada);
    }

    void linhasListadasOuRecusadas()
    {
        // Moves between the holder's balances are listed with their line; what cannot be mapped says why.
        const ExportacaoLida kraken = ler(u"kraken-ledgers-legacy.csv"_s);
        QVERIFY(kraken.naoTributaveis.contains(u"Linha 2: depósito de EUR"_s));
        QVERIFY(kraken.naoTributaveis.contains(u"Linha 11: movimento interno de DOT (spottostaking)"_s));
        QVERIFY(kraken.naoTributaveis.contains(u"Linha 14: saída de 0.02 BTC"_s));
        const ExportacaoLida bitpanda = ler(u"bitpanda.csv"_s);
        // The expected text includes the advice at its end, so rewording the message means
        // changing this test too.
        QCOMPARE(bitpanda.recusadas.first(), u"Linha 11: comissão de 1.20931177 BEST paga sem operação associada: regista-a à mão, se contar."_s);
        QVERIFY(bitpanda.naoTributaveis.contains(u"Linha 19: GOLD não é um criptoativo (Metal)"_s));
        const ExportacaoLida cryptocom = ler(u"cryptocom.csv"_s);
        // The whole list is compared, which also proves that no other row of the file was refused.
        QCOMPARE(cryptocom.recusadas, QStringList { u"Linha 7: o tipo «card_cashback_reverted» não se importa sozinho: regista-o à mão."_s });
    }

    void recusaOQueNaoSeSepara()
    {
        // Two pairs traded in one second cannot be told apart in Binance's ledger; an unknown kind is named.
        const QString texto = u"User ID,Time,Account,Operation,Coin,Change,Remark\n"
                              "1,25-01-05 09:30:00,Spot,Transaction Buy,BTC,0.003,\n"
                              "1,25-01-05 09:30:00,Spot,Transaction Spend,EUR,-285,\n"
                              "1,25-01-05 09:30:00,Spot,Transaction Buy,ETH,0.1,\n"
                              "1,25-01-05 09:30:00,Spot,Transaction Spend,EUR,-300,\n"
                              "1,25-01-06 10:00:00,USD-MFutures,Realized Profit and Loss,USDT,12,\n"
                              "1,25-01-07 10:00:00,Spot,Deposit,BTC,abc,\n"_s;
        const std::optional<ExportacaoLida> lida = lerExportacao(texto);
        QVERIFY(lida);
        QVERIFY(lida->operacoes.isEmpty());
        // Six rows give three refusals because the four trade rows share one, reported under the
        // first of them. The size is checked first so that the indexing below stays within the
        // list.
        QCOMPARE(lida->recusadas.size(), 3);
        QVERIFY(lida->recusadas[0].startsWith(u"Linha 6: a operação «Realized Profit and Loss»"_s));
        QCOMPARE(lida->recusadas[1], u"Linha 7: a quantia «abc» não se lê."_s);
        QVERIFY(lida->recusadas[2].startsWith(u"Linha 2: várias negociações no mesmo segundo"_s));
    }

    void binanceNaZonaDoNome()
    {
        // The newer files write the zone chosen for the export in the file's name; the older ones say UTC in the header.
        const QString nome = u"Binance-Transaction-History-202601011200(UTC+1)-part1-of1.csv"_s;
        // Both files get the same name, so the zone in it is the only new input. The row read as
        // 09:30 UTC in operacoes_data becomes 08:30 here.
        const auto recente = lerExportacao(QString::fromUtf8(Teste::lerDados(u"dados/binance.csv"_s)), nome);
        // The header's own zone wins over the name: the instant stays at 21:12:59, just as
        // operacoes_data expects without a name.
        const auto antigo = lerExportacao(QString::fromUtf8(Teste::lerDados(u"dados/binance-legacy.csv"_s)), nome);
        QVERIFY(recente && antigo);
        const auto linha = [](const ExportacaoLida &l, qsizetype n) { return std::ranges::find(l.operacoes, n, &OperacaoExportada::linha)->transacao.data.isoUtc(); };
        QCOMPARE(linha(*recente, 3), u"2025-01-05T08:30:00.000Z"_s);
        QCOMPARE(linha(*antigo, 2), u"2021-11-03T21:12:59.000Z"_s);
    }

    void folhaDeCalculoPortuguesa()
    {
        // Opened and saved again in a spreadsheet set to Portuguese: ";" between cells, decimal commas.
        const QString texto = u"Symbol;Type;Quantity;Price;Value;Fees;Date\n"
                              "BTC;Buy;0,00051218;38658,28 €;20,00 €;0,30 €;Mar 9, 2022, 4:12:40 PM\n"_s;
        const std::optional<ExportacaoLida> lida = lerExportacao(texto);
        QVERIFY(lida);
        QCOMPARE(lida->operacoes.size(), 1);
        // Quantity times price is about 19.80 EUR, so the expected 20 shows that the value comes
        // from the Value column. The commas inside the date do no harm because cells are split at
        // ";". Lisbon is on UTC in early March, so 4:12:40 PM becomes 16:12:40Z.
        QCOMPARE(descrever(lida->operacoes.first()), u"compra 2022-03-09T16:12:40.000Z BTC 0.00051218 | 20 EUR | 0.3 EUR | - 0 | -"_s);
    }

    void folhaXlsx()
    {
        // The sheet's rows keep their numbers (a title, a blank row, then the header); shared strings with rich runs,
        // inline strings, date styles and the 1900 calendar's leap day that never was.
        const QStringList linhas = xlsxParaCsv(Teste::lerDados(u"dados/bit2me.xlsx"_s)).split(u'\n');
        // The title contains a comma, so the converter must quote it or it would read as two
        // cells.
        QCOMPARE(linhas.value(0), u"\"Movimientos 2025, Bit2Me\""_s);
        // The blank row must survive as an empty line. Otherwise the rows below would move up, and
        // the line numbers in messages would no longer match the sheet: index 4 here is row 5.
        QCOMPARE(linhas.value(1), QString());
        QVERIFY(linhas.value(2).endsWith(u",Descripción,Fecha"_s));
        // The quantity keeps the full precision of the stored double. The date is written as
        // wall-clock time without a zone, which is applied only when the export is read.
        QCOMPARE(linhas.value(4), u"Trade,19.997999999999998,ADA,20,EUR,0.19,EUR,Bit2Me,trading,trading 55555555-aaaa-4bbb-8ccc-000000000003,2025-01-20 10:15:00"_s);
        // In the 1900 calendar, day 59 is 28 February, day 60 the 29 February that never existed
        // and day 61 is 1 March. The expected text has 28 February twice and then 1 March, so the
        // phantom day falls on the one before it. An empty cell keeps its comma, which holds the
        // later columns in place.
        QVERIFY2(linhas.value(5).endsWith(u",2025-01-30 14:52:00,,1900-02-28 00:00:00,1900-02-28 00:00:00,1900-03-01 00:00:00,TRUE"_s),
                 qPrintable(linhas.value(5)));
    }

    void xlsxDanificado_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The four signature bytes alone look like a zip archive. The space after \x04 also ends
        // the escape, which would otherwise take in any hexadecimal digit that followed.
        QTest::newRow("só a assinatura") << QByteArray("PK\x03\x04 não é um arquivo");
        QByteArray cortado = Teste::lerDados(u"dados/bit2me.xlsx"_s);
        // A zip archive keeps its directory at the end, so the first half still has the signature
        // but has lost the index of its entries.
        cortado.truncate(cortado.size() / 2);
        QTest::newRow("cortado a meio") << cortado;
    }

    void xlsxDanificado()
    {
        QFETCH(QByteArray, bytes);
        // Damage must surface as ErroDados and not as empty text, which could pass for a file
        // without rows. Another type of exception fails the test as well.
        QVERIFY_THROWS_EXCEPTION(ErroDados, (void)xlsxParaCsv(bytes));
    }

    void naoReconhece_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("vazio") << QString();
        // The program's own template is not an exchange export. It has to be turned down here, as
        // lerFicheiroImportado handles it separately.
        QTest::newRow("modelo do Quelvara") << u"data;tipo;ativo;quantidade;valor_eur\n2024-01-01;compra;BTC;1;100\n"_s;
        QTest::newRow("outro CSV") << u"nome,idade\nAna,30\n"_s;
        // A header further down than any preamble goes is no export's.
        QTest::newRow("cabeçalho tardio") << QString(u"x\n"_s.repeated(20) + u"Symbol,Type,Quantity,Price,Value,Fees,Date\n"_s);
    }

    void naoReconhece()
    {
        QFETCH(QString, texto);
        QVERIFY(!lerExportacao(texto));
    }

    void numeros_data()
    {
        QTest::addColumn<QString>("texto");
        // The cell separator settles what a comma in a number means. With "," between cells it
        // groups thousands; with ";" it marks the decimals, and dots or spaces do the grouping.
        QTest::addColumn<QString>("separador");
        QTest::addColumn<std::optional<double>>("esperado");
        // Typed explicitly so that the rows stream a std::optional<double>, as the column
        // requires; a bare std::nullopt has another type.
        const std::optional<double> nada;
        QTest::newRow("simples") << u"1250.5"_s << u","_s << std::optional(1250.5);
        QTest::newRow("científica") << u"-3.605E-05"_s << u","_s << std::optional(-3.605e-05);
        QTest::newRow("euro colado") << u"€1.21"_s << u","_s << std::optional(1.21);
        QTest::newRow("menos antes do símbolo") << u"-€0.81"_s << u","_s << std::optional(-0.81);
        QTest::newRow("milhares e símbolo") << u"€35,761.54"_s << u","_s << std::optional(35761.54);
        QTest::newRow("código depois") << u"89,162.28 SEK"_s << u","_s << std::optional(89162.28);
        // Ambiguous by itself, since it could be one with three decimals. The "," separator makes
        // it a thousand.
        QTest::newRow("milhares só com vírgula") << u"1,000"_s << u","_s << std::optional(1000.0);
        QTest::newRow("vírgula decimal em ;") << u"0,30 €"_s << u";"_s << std::optional(0.3);
        QTest::newRow("português completo") << u"80 000,00 €"_s << u";"_s << std::optional(80000.0);
        QTest::newRow("europeu com pontos") << u"1.234,56"_s << u";"_s << std::optional(1234.56);
        // A dash or an empty cell means that there is no number, and must stay distinct from a
        // zero.
        QTest::newRow("traço") << u"-"_s << u","_s << nada;
        QTest::newRow("vazio") << QString() << u","_s << nada;
        QTest::newRow("texto") << u"abc"_s << u","_s << nada;
        QTest::newRow("dois pontos") << u"1.2.3"_s << u","_s << nada;
        // The largest double is about 1.8e308. The text is well formed, but the result must be
        // empty and not infinity.
        QTest::newRow("fora do double") << u"1e400"_s << u","_s << nada;
    }

    void numeros()
    {
        QFETCH(QString, texto);
        QFETCH(QString, separador);
        QFETCH(std::optional<double>, esperado);
        // Optionals are compared with ==, so the match is exact, without the tolerance QCOMPARE
        // gives plain doubles. The separator must hold at least one character for front().
        QCOMPARE(numeroExportado(texto, separador.front()), esperado);
    }

    void zonas_data()
    {
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        // One hour is taken off 00:05:54, which moves the instant into the previous day and month.
        QTest::newRow("UTC+01:00") << u"Filled Time(UTC+01:00)"_s << u"2025-02-01 00:05:54"_s << u"2025-01-31T23:05:54.000Z"_s;
        QTest::newRow("UTC+0") << u"Timestamp (UTC+0)"_s << u"2025-02-09 19:48:23"_s << u"2025-02-09T19:48:23.000Z"_s;
        // West of UTC the offset is added: 14:35 plus 5:30 is 20:05. The row also covers a time
        // written before the date and without seconds.
        QTest::newRow("UTC-05:30 e hora primeiro") << u"Time(UTC-05:30)"_s << u"14:35 2024-11-16"_s << u"2024-11-16T20:05:00.000Z"_s;
        QTest::newRow("nome de ficheiro da Binance") << u"Binance-Transaction-History-202601011200(UTC+1)-part1-of1.csv"_s << u"2025-01-05 09:30:00"_s
                                                     << u"2025-01-05T08:30:00.000Z"_s;
        // The doubled minus still means six hours west, so 09:30 becomes 15:30.
        QTest::newRow("a oeste, à maneira da Binance") << u"Binance-Historial-202607121635(UTC--6)_ab.csv"_s << u"2025-01-05 09:30:00"_s
                                                        << u"2025-01-05T15:30:00.000Z"_s;
        // An empty expected text stands for a date that cannot be read. The name "UTC" without a
        // figure must still give an offset.
        QTest::newRow("dia que não existe") << u"Time(UTC)"_s << u"2025-02-30 10:00:00"_s << QString();
    }

    void zonas()
    {
        QFETCH(QString, coluna);
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        const std::optional<int> desvio = desvioDoNome(coluna);
        // Each row needs an offset, even the one with the impossible date, so that the failure
        // there can only come from reading the instant.
        QVERIFY(desvio);
        const std::optional<Instante> lido = instanteComDesvio(texto, *desvio);
        QCOMPARE(lido ? lido->isoUtc() : QString(), esperado);
    }
};

// Runs the tests under QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TstExportacoes)
#include "tst_exportacoes.moc"
