/*
 * Checks the import of a file from its bytes to euro-valued transactions, and the setting aside of
 * those already known. A fake server answers for the exchange's candles and the central bank's
 * rates, and init points the settings at it before each test. Tests that need prices call
 * servirMercado before reading a file. Asynchronous results are awaited through Teste::esperar, or
 * through Teste::falhaDe when a failure is expected. Exchange rates are kept in a temporary folder
 * that each test gets anew.
 */
#include "portfolio/csv/importacao.h"
#include "binance_falso.h"
#include "dados.h"
#include "esperar.h"
#include "falhas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// The hour of the Revolut fixture's staking reward, 2025-02-01 00:23:31 UTC.
constexpr qint64 horaRecompensaMs = 1738368000000;

// The central bank's answer for the Swedish crown: a Thursday, then the Friday, nothing for the weekend.
const QByteArray cambiosSek = "KEY,FREQ,CURRENCY,CURRENCY_DENOM,EXR_TYPE,EXR_SUFFIX,TIME_PERIOD,OBS_VALUE\r\n"
                              "EXR.D.SEK.EUR.SP00.A,D,SEK,EUR,SP00,A,2020-05-06,10.7\r\n"
                              "EXR.D.SEK.EUR.SP00.A,D,SEK,EUR,SP00,A,2020-05-07,10.75\r\n"
                              "EXR.D.SEK.EUR.SP00.A,D,SEK,EUR,SP00,A,2020-05-08,NaN\r\n";

// Gives predictable ids: "id1", "id2" and so on. The count lives inside the returned function, so
// each call to contador starts again at "id1", and ids from two imports may coincide.
std::function<QString()> contador()
{
    return [n = 0]() mutable { return u"id%1"_s.arg(++n); };
}

} // namespace

class TstImportacao : public QObject
{
    Q_OBJECT

    std::unique_ptr<Teste::RedeInstalada> m_rede;
    std::unique_ptr<Teste::ServidorFalso> m_servidor;
    std::unique_ptr<QTemporaryDir> m_pasta;

    // Built anew on every call but over the same folder, so rates saved by one import can serve
    // the next one within a test.
    CotacoesEur cotacoes() const { return CotacoesEur(PrecosEur(), CambiosBce(ClienteHttp(), m_pasta->path())); }

    FicheiroImportado ler(const QString &ficheiro) const
    {
        return Teste::esperar(lerFicheiroImportado(ficheiro, Teste::lerDados(u"dados/"_s + ficheiro), cotacoes(), contador()));
    }

    void servirMercado()
    {
        // Any other symbol is one the exchange does not list.
        m_servidor->responder("GET", u"/api/v3/klines"_s, Teste::RespostaFalsa("{\"code\":-1121}", 400));
        // The reward at 00:23:31 falls within the hourly candle that opens at 00:00, so this query
        // asks for exactly that one.
        m_servidor->responder("GET", u"/api/v3/klines"_s, Teste::consultaVelas(u"ETHEUR"_s, u"1h"_s, horaRecompensaMs, 1),
                              Teste::RespostaFalsa(Teste::velasBinance({ { horaRecompensaMs, "3000.00" } })));
        m_servidor->responder("GET", u"/service/data/EXR/D.SEK.EUR.SP00.A"_s, Teste::RespostaFalsa(cambiosSek).comTipo("text/csv"));
    }

private Q_SLOTS:
    void init()
    {
        m_rede = std::make_unique<Teste::RedeInstalada>();
        m_servidor = std::make_unique<Teste::ServidorFalso>();
        m_pasta = std::make_unique<QTemporaryDir>();
        // The server must exist before this line, which takes its address. Both services are
        // redirected, so no test depends on the real ones.
        Teste::apontarDefinicoes(m_servidor->base(), { Definicao::BinanceDados, Definicao::BceDados });
    }

    // Undoes init in reverse: the settings first, then the server, then the network. The folder
    // stays until the next init replaces it or the object is destroyed.
    void cleanup()
    {
        Teste::reporDefinicoes();
        m_servidor.reset();
        m_rede.reset();
    }

    void valoraEmEurosComACotacaoNaNota()
    {
        servirMercado();
        const FicheiroImportado f = ler(u"revolut.csv"_s);
        QCOMPARE(f.formato, u"Revolut"_s);
        QVERIFY(f.recusadas.isEmpty());
        // Returns a copy of the operation on a given line. The line must be among the new ones, as
        // the search result is not checked.
        const auto linha = [&f](qsizetype n) { return *std::ranges::find(f.novas, n, &OperacaoExportada::linha); };
        // Crowns at the bank's rate of that day; a reward without a price at its hour's candle; euros as they are.
        QCOMPARE(linha(2).transacao.valorEur, 60 / 10.75);
        // The note records the rate and the day it belongs to, so the value can be worked out
        // again: 60 SEK / 10.75 is about 5.58 EUR.
        QCOMPARE(linha(2).transacao.nota, u"1 € = 10,7500 SEK (BCE, 07/05/2020)"_s);
        QCOMPARE(linha(6).transacao.valorEur, 0.000015 * 3000);
        QCOMPARE(linha(6).transacao.nota, u"1 ETH = 3\u00A0000,00 € (vela horária)"_s);
        QCOMPARE(linha(4).transacao.valorEur, 100.0);
        QCOMPARE(linha(4).transacao.comissaoEur, 1.49);
        QVERIFY(linha(4).transacao.nota.isEmpty());
        // One request per currency, and per candle, for the whole file.
        QCOMPARE(m_servidor->pedidos().size(), 2);
        // The whole series since the euro's first rates is requested, so one answer covers any
        // date in the file.
        QCOMPARE(m_servidor->pedidos().first().textoConsulta(), u"startPeriod=1999-01-04&format=csvdata&detail=dataonly"_s);
    }

    void semCotacaoRecusaALinha()
    {
        servirMercado();
        // BEST trades nowhere the price service looks: Bitpanda's bonus in BEST cannot be valued.
        const FicheiroImportado f = ler(u"bitpanda.csv"_s);
        QVERIFY(f.recusadas.contains(u"Linha 15: sem cotação em euros de BEST a 02/03/2025."_s));
        QVERIFY(f.recusadas.contains(u"Linha 10: sem cotação em euros de BEST a 04/01/2025."_s));
        // A refused operation must not also appear among the new ones, where it could be saved
        // without a proper value.
        QVERIFY(std::ranges::none_of(f.novas, [](const OperacaoExportada &o) { return o.linha == 15 || o.linha == 10; }));
    }

    void cambiosGuardadosEmDisco()
    {
        servirMercado();
        const Instante sabado = Instante::lerIso(u"2020-05-09T12:00:00Z"_s).value();
        // Saturday 9 May has no row and Friday the 8th has "NaN", so the rate is Thursday's 10.75.
        // The lower-case code must work too, and the file is still named with SEK.
        const auto cambio = Teste::esperar(CambiosBce(ClienteHttp(), m_pasta->path()).emData(u"sek"_s, sabado));
        // A weekend, and a day whose value is "NaN", take the last rate published before them.
        QVERIFY(cambio);
        QCOMPARE(cambio->porEuro, 10.75);
        QCOMPARE(cambio->dia.isoUtc(), u"2020-05-07T00:00:00.000Z"_s);
        QVERIFY(QFile::exists(m_pasta->filePath(u"cambios_bce_SEK.csv"_s)));

        // Another run, without the network, answers from the file for a day it holds.
        Teste::apontarDefinicoes(Teste::enderecoFechado(), { Definicao::BceDados });
        const Instante quarta = Instante::lerIso(u"2020-05-06T15:00:00Z"_s).value();
        // The rate asked for is from 6 May, not the latest in the file, so the stored rows must be
        // searched by date.
        QCOMPARE(Teste::esperar(CambiosBce(ClienteHttp(), m_pasta->path()).emData(u"SEK"_s, quarta))->porEuro, 10.7);
    }

    void cambiosSemSerieOuSemRede()
    {
        const Instante dia = Instante::lerIso(u"2024-01-15T12:00:00Z"_s).value();
        // The bank answers 404 for a series it does not publish; no code but three letters names a file.
        QCOMPARE(Teste::esperar(CambiosBce(ClienteHttp(), m_pasta->path()).emData(u"XYZ"_s, dia)), std::nullopt);
        QCOMPARE(Teste::esperar(CambiosBce(ClienteHttp(), m_pasta->path()).emData(u"../x"_s, dia)), std::nullopt);
        // A server error must fail and not return an empty result, which means that the rate does
        // not exist and would refuse the row for good.
        m_servidor->responder("GET", u"/service/data/EXR/D.USD.EUR.SP00.A"_s, Teste::RespostaFalsa("erro", 503));
        const Teste::Falha falha = Teste::falhaDe(CambiosBce(ClienteHttp(), m_pasta->path()).emData(u"USD"_s, dia));
        QCOMPARE(falha.mensagem, u"Erro 503 a obter as taxas de câmbio do BCE"_s);
        Teste::apontarDefinicoes(Teste::enderecoFechado(), { Definicao::BceDados });
        // The message differs from the previous one, so the 503 answer was not kept and the rate
        // was requested again.
        QCOMPARE(Teste::falhaDe(CambiosBce(ClienteHttp(), m_pasta->path()).emData(u"USD"_s, dia)).mensagem, u"Sem ligação à internet."_s);
    }

    void mesmoFicheiroDuasVezesNaoAcrescentaNada()
    {
        const FicheiroImportado primeiro = ler(u"coinbase.csv"_s);
        // Eight is the sum of the counts "2 1 3 2" expected for this fixture in
        // tst_exportacoes.cpp, so every operation was valued without any market answer being set
        // up.
        QCOMPARE(primeiro.novas.size(), 8);
        QList<Transacao> guardadas;
        for (const OperacaoExportada &o : primeiro.novas)
            guardadas.append(o.transacao);

        QList<FicheiroImportado> outraVez { ler(u"coinbase.csv"_s) };
        // Works on the list in place, moving operations already saved from the new ones to the
        // repeated ones, where they become lines of text.
        separarRepetidas(outraVez, guardadas);
        QVERIFY(outraVez.first().novas.isEmpty());
        QCOMPARE(outraVez.first().repetidas.size(), 8);
        QCOMPARE(outraVez.first().repetidas.last(), u"Linha 17: compra de 0,00071234 BTC em 15/01/2025"_s);
    }

    void repetidasPorConteudoEEntreFicheiros()
    {
        // Two overlapping yearly files without ids (Binance), and a trade already typed in by hand from the same origin.
        const QString cabecalho = u"User ID,Time,Account,Operation,Coin,Change,Remark\n"_s;
        const QString compra = u"1,25-01-04 11:08:17,Spot,Transaction Buy,BTC,0.001,\n1,25-01-04 11:08:17,Spot,Transaction Spend,EUR,-95,\n"_s;
        const QString venda = u"1,25-02-10 14:00:05,Spot,Transaction Sold,ETH,-0.1,\n1,25-02-10 14:00:05,Spot,Transaction Revenue,EUR,260,\n"_s;
        QList<FicheiroImportado> ficheiros { Teste::esperar(lerFicheiroImportado(u"a.csv"_s, (cabecalho + compra + venda).toUtf8(), cotacoes(), contador())),
                                             Teste::esperar(lerFicheiroImportado(u"b.csv"_s, (cabecalho + venda).toUtf8(), cotacoes(), contador())) };
        Transacao manual = std::ranges::find(ficheiros[0].novas, TipoTx::compra, [](const OperacaoExportada &o) { return o.transacao.tipo; })->transacao;
        manual.valorEur = 7; // another value does not make it another operation
        manual.id = u"outro"_s;
        // The purchase matches the saved transaction and the sale in the second file matches the
        // first file's. The earlier file keeps its copy, so the order of the list matters.
        separarRepetidas(ficheiros, { manual });
        QCOMPARE(ficheiros[0].novas.size(), 1);
        QCOMPARE(ficheiros[0].novas.first().transacao.tipo, TipoTx::venda);
        QCOMPARE(ficheiros[0].repetidas.size(), 1);
        QVERIFY(ficheiros[1].novas.isEmpty());
        QCOMPARE(ficheiros[1].repetidas, QStringList { u"Linha 2: venda de 0,100000 ETH em 10/02/2025"_s });
    }

    void modeloProprioEDesconhecido()
    {
        const FicheiroImportado modelo = Teste::esperar(lerFicheiroImportado(
            u"m.csv"_s, "data;tipo;ativo;quantidade;valor_eur\n2024-01-15;compra;BTC;0,01;400\n", cotacoes(), contador()));
        QCOMPARE(modelo.formato, u"CSV de transações do Quelvara"_s);
        QCOMPARE(contagemPorTipo(modelo.novas), u"1 compra"_s);

        const FicheiroImportado outro = Teste::esperar(lerFicheiroImportado(u"x.csv"_s, "nome,idade\nAna,30\n", cotacoes(), contador()));
        // An unknown file is an ordinary result with no format and an error text, not a failed
        // call. The text starts with what the program's own template lacks and then names the
        // known exports.
        QVERIFY(outro.formato.isEmpty());
        QVERIFY(outro.erro.startsWith(u"Falta a coluna \"data\". Usa o modelo: "_s));
        QVERIFY(outro.erro.contains(u"\nNão é o CSV de transações do Quelvara nem uma exportação conhecida: Coinbase (histórico de transações), "_s));
        QVERIFY(outro.erro.contains(u"KuCoin"_s));
        QCOMPARE(contagemPorTipo(outro.novas), u"nenhuma operação nova"_s);
    }

    void semRedeFalhaComMensagem()
    {
        Teste::apontarDefinicoes(Teste::enderecoFechado(), { Definicao::BinanceDados, Definicao::BceDados });
        // Without a connection the whole call fails, unlike in semCotacaoRecusaALinha, where a
        // missing quotation refuses only its own line. The rows may well be valid, so the import
        // can be tried again.
        const Teste::Falha falha = Teste::falhaDe(lerFicheiroImportado(u"r.csv"_s, Teste::lerDados(u"dados/revolut.csv"_s),
                                                                     cotacoes(), contador()));
        QCOMPARE(falha.mensagem, u"Sem ligação à internet."_s);
    }
};

QTEST_GUILESS_MAIN(TstImportacao)
#include "tst_importacao.moc"
