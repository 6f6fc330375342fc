#include "binance_falso.h"
#include "dados.h"
#include "taxas/taxas.h"
#include "esperar.h"
#include "taxas_falsas.h"
#include "definicoes_teste.h"
#include "servidor_falso.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using D = Definicao;

Q_DECLARE_METATYPE(Teste::RespostaFalsa)
Q_DECLARE_METATYPE(Definicao)

namespace
{

const QString semLeitura = u"Não foi possível ler as taxas agora."_s;

const TaxaRede &daRede(const QList<TaxaRede> &taxas, const QString &id)
{
    for (const TaxaRede &t : taxas)
        if (t.rede.id == id)
            return t;
    qFatal("no network %s", qPrintable(id));
}

// Costs are products of decimal factors, equal to the figure worked by hand up to rounding.
void compararLinha(const LinhaCusto &lida, const LinhaCusto &esperada)
{
    QCOMPARE(lida.rotulo, esperada.rotulo);
    QCOMPARE(lida.eur, esperada.eur);
}

QStringList ids(const QList<TaxaRede> &taxas)
{
    QStringList r;
    for (const TaxaRede &t : taxas)
        r.append(t.rede.id);
    return r;
}

} // namespace

/** Reading the fourteen networks against their fake services. */
class TstTaxas : public QObject
{
    Q_OBJECT

    Teste::RedeInstalada m_rede;
    std::unique_ptr<Teste::TaxasFalsas> m_servicos;

    static QList<TaxaRede> ler() { return Teste::esperar(FonteTaxas().todas()); }

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        m_servicos = std::make_unique<Teste::TaxasFalsas>();
    }
    void cleanup() { m_servicos.reset(); }

    void leAsCatorzeRedesPorOrdem()
    {
        FonteTaxas fonte;
        const QList<TaxaRede> taxas = Teste::esperar(fonte.todas());
        QCOMPARE(ids(taxas),
            (QStringList { u"btc"_s, u"eth"_s, u"arb"_s, u"base"_s, u"op"_s, u"pol"_s, u"bsc"_s, u"avaxc"_s, u"avaxp"_s, u"xrp"_s, u"xlm"_s, u"hbar"_s,
                u"ada"_s, u"sol"_s }));
        for (const TaxaRede &t : taxas) {
            QVERIFY2(!t.erro, qPrintable(t.rede.id + u": "_s + t.erro.value_or(QString())));
            QVERIFY2(!t.linhas.isEmpty(), qPrintable(t.rede.id));
        }
        QCOMPARE(fonte.usdt(), 0.8); // 1 / EURUSDT 1.25

        // 10 sat/vB × 141 vB at 60 000 €.
        compararLinha(daRede(taxas, u"btc"_s).linhas.first(), { u"Rápida (próximo bloco)"_s, 0.846 });
        const TaxaRede &eth = daRede(taxas, u"eth"_s);
        compararLinha(eth.linhas.first(), { u"Enviar a moeda da rede"_s, 0.063 });
        QCOMPARE(eth.detalhe, u"1,0 gwei"_s);
        QCOMPARE(eth.dica, u"Perto da média das últimas ~3 h."_s);
        QCOMPARE(daRede(taxas, u"arb"_s).detalhe, u"1,0 gwei · sem a taxa de dados na camada 1"_s);
        QCOMPARE(daRede(taxas, u"arb"_s).dica, std::nullopt);
        // POL trades only against USDT: 0.5 USDT / 1.25.
        QCOMPARE(daRede(taxas, u"pol"_s).linhas.first().eur, 0.0000084);
        compararLinha(daRede(taxas, u"hbar"_s).linhas.first(), { u"Enviar HBAR"_s, 0.00008 });
        QCOMPARE(daRede(taxas, u"avaxp"_s).detalhe, u"Mediana das taxas pagas nas últimas 2 transações da P-Chain"_s);

        // One price request for every coin; nothing asked of the second endpoints.
        const auto precos = std::count_if(m_servicos->pedidos().cbegin(), m_servicos->pedidos().cend(),
            [](const Teste::PedidoRecebido &p) { return p.caminho == u"/api/v3/ticker/price"_s; });
        QCOMPARE(precos, 1);
        for (const Definicao reserva : { D::TaxasEthReserva, D::TaxasPolReserva, D::TaxasAvaxcReserva, D::TaxasXrpReserva })
            QVERIFY(m_servicos->pedidosEm(reserva).isEmpty());
    }

    // What goes over the wire to the JSON-RPC nodes and the XRPL server.
    void pedidosComoOsServicosEsperam()
    {
        (void)ler();
        const auto pedidosEth = m_servicos->pedidosEm(D::TaxasEth);
        QCOMPARE(pedidosEth.size(), 2);
        QCOMPARE(pedidosEth[0].corpo, QByteArray(R"({"jsonrpc":"2.0","id":1,"method":"eth_gasPrice","params":[]})"));
        QCOMPARE(pedidosEth[1].corpo, QByteArray(R"({"jsonrpc":"2.0","id":1,"method":"eth_feeHistory","params":["0x400","latest",[]]})"));
        QCOMPARE(pedidosEth[0].cabecalho("Content-Type"), QByteArray("application/json"));
        QCOMPARE(m_servicos->pedidosEm(D::TaxasArb).size(), 1);
        const auto xrp = m_servicos->pedidosEm(D::TaxasXrp);
        QCOMPARE(xrp.size(), 1);
        QCOMPARE(xrp[0].metodo, QByteArray("POST"));
        QCOMPARE(xrp[0].corpo, QByteArray(R"({"method":"fee","params":[{}]})"));
        QCOMPARE(m_servicos->pedidosEm(D::ExploradorBitcoin).size(), 1);
        QCOMPARE(m_servicos->pedidosEm(D::TaxasAvaxp).first().textoConsulta(), QString());
    }

    void segundoNoRespondeSemDeixarRasto()
    {
        const TaxaRede direta = daRede(ler(), u"eth"_s);
        m_servicos->responderRpc(D::TaxasEth, "eth_gasPrice", Teste::RespostaFalsa("{}", 503));
        const TaxaRede pelaReserva = daRede(ler(), u"eth"_s);
        QCOMPARE(pelaReserva, direta);
        QCOMPARE(m_servicos->pedidosEm(D::TaxasEthReserva).size(), 2);

        // Both nodes failing: the generic text, no lines, no hint.
        m_servicos->responderRpc(D::TaxasEthReserva, "eth_gasPrice", Teste::RespostaFalsa(Teste::lerDados(u"taxas/eth_error_pruned_history.json"_s)));
        const TaxaRede nenhum = daRede(ler(), u"eth"_s);
        QCOMPARE(nenhum.erro, semLeitura);
        QVERIFY(nenhum.linhas.isEmpty());
        QCOMPARE(nenhum.detalhe, std::nullopt);
        QCOMPARE(nenhum.dica, std::nullopt);
    }

    // Solana's one setting lists its nodes, as the rug check reads it: a node that cannot be reached gives way to the next.
    void solanaTentaOsNosPelaOrdem()
    {
        const TaxaRede direta = daRede(ler(), u"sol"_s);
        QVERIFY(!direta.erro);
        Teste::definir(D::SolanaRpc, Teste::enderecoFechado().toString() + u' ' + m_servicos->endereco(D::SolanaRpc).toString());
        const TaxaRede pelaSegunda = daRede(ler(), u"sol"_s);
        QCOMPARE(pelaSegunda.erro, std::nullopt);
        QCOMPARE(pelaSegunda.linhas, direta.linhas);
        QCOMPARE(m_servicos->pedidosEm(D::SolanaRpc).size(), 2);
    }

    // The hint only adds to the costs: a node without fee history still gives them, without a hint.
    void semHistoricoFicaSemDica()
    {
        m_servicos->responderRpc(D::TaxasEth, "eth_feeHistory", Teste::RespostaFalsa(Teste::lerDados(u"taxas/eth_error_pruned_history.json"_s)));
        const TaxaRede eth = daRede(ler(), u"eth"_s);
        QCOMPARE(eth.erro, std::nullopt);
        QCOMPARE(eth.linhas.size(), 3);
        QCOMPARE(eth.dica, std::nullopt);
        QVERIFY(m_servicos->pedidosEm(D::TaxasEthReserva).isEmpty());
    }

    void moedaSemPreco()
    {
        m_servicos->responder("GET", u"/api/v3/ticker/price"_s,
            Teste::RespostaFalsa(Teste::tickersBinance({ { "BTCEUR", "60000" }, { "ETHEUR", "3000" }, { "HBAREUR", "0.06" } })));
        const QList<TaxaRede> taxas = ler();
        QCOMPARE(daRede(taxas, u"pol"_s).erro, u"Sem preço de POL em EUR."_s);
        QVERIFY(daRede(taxas, u"pol"_s).linhas.isEmpty());
        QVERIFY(m_servicos->pedidosEm(D::TaxasPol).isEmpty());
        QVERIFY(m_servicos->pedidosEm(D::TaxasPolReserva).isEmpty());
        // HBAR has its price, but without EURUSDT its dollar fees cannot be turned into euros.
        QCOMPARE(daRede(taxas, u"hbar"_s).erro, semLeitura);
        QCOMPARE(daRede(taxas, u"btc"_s).erro, std::nullopt);
    }

    void semPrecosNaoLeNenhumaRede_data()
    {
        QTest::addColumn<Teste::RespostaFalsa>("resposta");
        QTest::newRow("erro do serviço") << Teste::RespostaFalsa(R"({"code":-1003})", 429);
        QTest::newRow("resposta ilegível") << Teste::RespostaFalsa("[{\"symbol\":");
    }
    void semPrecosNaoLeNenhumaRede()
    {
        QFETCH(Teste::RespostaFalsa, resposta);
        m_servicos->responder("GET", u"/api/v3/ticker/price"_s, resposta);
        QVERIFY_THROWS_EXCEPTION(std::exception, (void)ler());
        QCOMPARE(m_servicos->pedidosTotais(), 1);
    }

    void respostaQueNaoServe_data()
    {
        QTest::addColumn<Definicao>("definicao");
        QTest::addColumn<QByteArray>("metodo");
        QTest::addColumn<Teste::RespostaFalsa>("resposta");
        QTest::newRow("erro HTTP num nó") << D::SolanaRpc << QByteArray("getRecentPrioritizationFees") << Teste::RespostaFalsa("{}", 500);
        QTest::newRow("erro do nó JSON-RPC") << D::SolanaRpc << QByteArray("getRecentPrioritizationFees")
                                             << Teste::RespostaFalsa(R"({"jsonrpc":"2.0","id":1,"error":{"code":-32005,"message":"limite"}})");
        QTest::newRow("resultado em falta") << D::SolanaRpc << QByteArray("getRecentPrioritizationFees") << Teste::RespostaFalsa(R"({"jsonrpc":"2.0","id":1})");
        QTest::newRow("lista em vez de objeto") << D::SolanaRpc << QByteArray("getRecentPrioritizationFees") << Teste::RespostaFalsa("[1]");
        QTest::newRow("preço do gás em número") << D::TaxasBsc << QByteArray("eth_gasPrice") << Teste::RespostaFalsa(R"({"result":1000000000})");
        QTest::newRow("preço do gás sem algarismos") << D::TaxasBsc << QByteArray("eth_gasPrice") << Teste::RespostaFalsa(R"({"result":"0x"})");
        QTest::newRow("explorador em baixo") << D::ExploradorBitcoin << QByteArray() << Teste::RespostaFalsa("Bad Gateway", 502).comTipo("text/html");
        QTest::newRow("HTML em vez de JSON") << D::TaxasXlm << QByteArray() << Teste::RespostaFalsa("<html></html>").comTipo("text/html");
        QTest::newRow("corpo enorme") << D::TaxasAda << QByteArray()
                                      << Teste::RespostaFalsa("{\"txFeePerByte\":44,\"txFeeFixed\":155381,\"x\":\"" + QByteArray(5 * 1024 * 1024, 'a') + "\"}");
        QTest::newRow("listas dentro de listas") << D::TaxasXlm << QByteArray() << Teste::RespostaFalsa(QByteArray(200'000, '[') + QByteArray(200'000, ']'));
        QTest::newRow("número acima de 2^53") << D::TaxasAda << QByteArray()
                                              << Teste::RespostaFalsa(R"({"txFeePerByte":44,"txFeeFixed":18446744073709551617})");
        QTest::newRow("XRPL com o erro no corpo") << D::TaxasXrp << QByteArray()
                                                  << Teste::RespostaFalsa(R"({"result":{"error":"tooBusy","status":"error"}})", 503);
    }
    void respostaQueNaoServe()
    {
        QFETCH(Definicao, definicao);
        QFETCH(QByteArray, metodo);
        QFETCH(Teste::RespostaFalsa, resposta);
        if (metodo.isEmpty())
            m_servicos->responderEm(definicao, resposta);
        else
            m_servicos->responderRpc(definicao, metodo, resposta);
        m_servicos->responderEm(D::TaxasXrpReserva, resposta);
        const QList<TaxaRede> taxas = ler();
        qsizetype falhadas = 0;
        for (const TaxaRede &t : taxas) {
            if (!t.erro)
                continue;
            ++falhadas;
            QCOMPARE(t.erro, semLeitura);
            QVERIFY(t.linhas.isEmpty());
        }
        QCOMPARE(falhadas, 1); // the others are read as usual
    }
};

QTEST_GUILESS_MAIN(TstTaxas)
#include "tst_taxas.moc"
