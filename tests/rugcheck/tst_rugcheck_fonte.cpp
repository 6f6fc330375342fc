/*
 * Follows raw answers from a local fake server until they are fields of DadosToken and, in some
 * tests, checks. Four answers feed a token: the node's account by POST, and by GET the trading
 * pairs, the RugCheck summary and its full report. FonteRug merges them, and the rule tested most
 * is that a source which fails or answers oddly leaves its own fields unset while the others still
 * fill theirs. The network manager and the addresses are global, so a test that redirects them has
 * to restore them. The readers, the fallback between nodes and the address builders are also
 * called directly.
 */
#include "apoio_rug.h"
#include "dados.h"
#include "rugcheck/dexscreener.h"
#include "rugcheck/rugcheck_fonte.h"
#include "rugcheck/rugcheck_interpretar.h"
#include "definicoes_teste.h"
#include "esperar.h"
#include "falhas.h"
#include "servidor_falso.h"
#include "util/plataforma.h"

#include <QNetworkAccessManager>
#include <QTest>

using namespace Qt::StringLiterals;
using Externo::Json;
using Teste::RespostaFalsa;

Q_DECLARE_METATYPE(Teste::RespostaFalsa)

namespace {

const QString jojo = u"7YygHaahdKVNtbu9GyFRnnBgf7hKzC76hnuHHfxCKRij"_s;

QByteArray fixture(const QString &nome)
{
    return Teste::lerDados(u"rug/"_s + nome);
}

// The fields the mint-account reader writes, in one line.
QString conta(const DadosToken &d)
{
    // Keeps absence visible in the compared line: "-" is a missing value, and for the mint flag
    // "?" means not read, which is different from 0, read and found not to be a mint.
    const auto opcional = [](const std::optional<QString> &t) { return t.value_or(u"-"_s); };
    return u"mint=%1 autoridade=%2 congelar=%3 delegado=%4 hook=%5 taxa=%6"_s.arg(
        d.eMint ? QString::number(*d.eMint) : u"?"_s, opcional(d.mintAuthority), opcional(d.freezeAuthority), QString::number(d.delegadoPermanente),
        QString::number(d.transferHook), d.taxaTransferencia ? QString::number(*d.taxaTransferencia) : u"-"_s);
}

} // namespace

class TstRugcheckFonte : public QObject
{
    Q_OBJECT

    QNetworkAccessManager m_rede;
    Teste::ServidorFalso m_servidor;

    // One list for setup, redirection and restoring, so that no source is left behind at the wrong
    // address.
    const QList<Definicao> m_hosts{Definicao::SolanaRpc, Definicao::RugCheckApi, Definicao::DexScreenerApi};

    // The node has a single URL for every call, so its answer is registered for any POST to the
    // root. The token appears only in the three GET paths.
    void servir(const QString &token, QByteArray conta, QByteArray pares, QByteArray resumo, QByteArray relatorio)
    {
        m_servidor.responder("POST", u"/"_s, RespostaFalsa(std::move(conta)));
        m_servidor.responder("GET", u"/latest/dex/tokens/"_s + token, RespostaFalsa(std::move(pares)));
        m_servidor.responder("GET", u"/v1/tokens/%1/report/summary"_s.arg(token), RespostaFalsa(std::move(resumo)));
        m_servidor.responder("GET", u"/v1/tokens/%1/report"_s.arg(token), RespostaFalsa(std::move(relatorio)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        plataforma().rede = &m_rede;
        Teste::apontarDefinicoes(m_servidor.base(), m_hosts);
    }
    void cleanupTestCase()
    {
        Teste::reporDefinicoes();
        // The manager is a member of this object and is destroyed with it, so the global pointer
        // is cleared first.
        plataforma().rede = nullptr;
    }
    void init()
    {
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        // Two tests inspect the recorded requests, one taking the first POST and the other going
        // through all of them. Requests left by an earlier test would be mistaken for theirs.
        m_servidor.esquecerPedidos();
    }

    void contaDoMint_data()
    {
        QTest::addColumn<QString>("ficheiro");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("mint clássico com as duas autoridades")
            << u"getAccountInfo_spl_mint_usdc.json"_s
            << u"mint=1 autoridade=BJE5MMbqXjVwjAF7oxwPYXnTXDyspzZyt4vwenNw5ruG congelar=7dGbd2QZcCKcTndnHcTL8q7SMVXAkp688NTQYwrRCrar delegado=0 hook=0 taxa=-"_s;
        QTest::newRow("autoridades revogadas") << u"getAccountInfo_spl_mint_revoked_bonk.json"_s << u"mint=1 autoridade=- congelar=- delegado=0 hook=0 taxa=-"_s;
        // Two subtle cases in one account: a transfer hook without a program does not count as a
        // hook, and a fee setting of zero reads as 0, not as the "-" of a mint that has no such
        // setting.
        QTest::newRow("Token-2022: delegado sim, hook sem programa, taxa 0")
            << u"getAccountInfo_token2022_pyusd.json"_s
            << u"mint=1 autoridade=22mKJkKjGEQ3rampp5YKaSsaYZ52BUkcnUN6evXGsXzz congelar=2apBGMsS6ti9RyF5TwQTDswXBWskiJP2LD4cUEDqYJjk delegado=1 hook=0 taxa=0"_s;
        // A Token-2022 mint can carry an older and a newer fee. The newer one is reported, so a
        // rise already scheduled is seen before it takes effect.
        QTest::newRow("Token-2022 hostil: a taxa mais recente")
            << u"getAccountInfo_token2022_hostile_SYNTHETIC.json"_s
            << u"mint=1 autoridade=4Z6n1oRuFMxZv6KCbwnPnH3Nu2BjA6xdbQ3qxNi6WKHg congelar=4Z6n1oRuFMxZv6KCbwnPnH3Nu2BjA6xdbQ3qxNi6WKHg delegado=1 hook=1 taxa=95"_s;
        // This row and the two after it expect 0 and not "?": the node did answer, and the answer
        // rules out a mint. An account that does not exist counts as such an answer too.
        QTest::newRow("carteira do sistema") << u"getAccountInfo_not_a_mint_wallet.json"_s << u"mint=0 autoridade=- congelar=- delegado=0 hook=0 taxa=-"_s;
        QTest::newRow("conta de token, não mint") << u"getAccountInfo_token_account_not_mint.json"_s << u"mint=0 autoridade=- congelar=- delegado=0 hook=0 taxa=-"_s;
        QTest::newRow("conta inexistente") << u"getAccountInfo_not_found.json"_s << u"mint=0 autoridade=- congelar=- delegado=0 hook=0 taxa=-"_s;
    }
    void contaDoMint()
    {
        QFETCH(QString, ficheiro);
        QFETCH(QString, esperado);
        const QByteArray corpo = fixture(ficheiro);
        DadosToken d;
        // The reader gets the content of "result" without the JSON-RPC envelope, which is also
        // what chamarNo delivers.
        aplicarConta(Json::parse(corpo.cbegin(), corpo.cend())["result"], d);
        QCOMPARE(conta(d), esperado);
    }

    void juntaAsQuatroFontes()
    {
        servir(jojo, fixture(u"getAccountInfo_spl_mint_revoked_bonk.json"_s), fixture(u"latest_dex_tokens_solana.json"_s), fixture(u"summary_bonk.json"_s),
               fixture(u"report_jojo.json"_s));
        const DadosToken d = Teste::esperar(FonteRug(ClienteHttp()).recolher(jojo));

        // The comparison with true fails for an unread flag as well as for false.
        QVERIFY(d.eMint == true);
        QCOMPARE(d.pares, 2);
        QCOMPARE(d.liquidezDex.value_or(0), 10.31); // the bonding-curve pair has no liquidity figure
        QCOMPARE(d.primeiroPar.value_or(Instante()).milissegundos(), 1744912000000);
        QCOMPARE(d.nome.value_or(QString()), u"JOJO"_s);
        QCOMPARE(d.simbolo.value_or(QString()), u"JOJO"_s);
        // Comparing whole hundredths, here 23.93 %, avoids testing a computed double for exact
        // equality.
        QCOMPARE(qRound(*d.lpBloqueadoPct * 100), 2393);
        QCOMPARE(d.avisos, QStringList{u"Mutable metadata"_s});
        QCOMPARE(qRound(*d.top10Pct * 100), 3972);
        QCOMPARE(d.detentores.value_or(0), 30);
        QCOMPARE(d.insiders, 9);
        QCOMPARE(qRound(*d.liquidezTotal * 100), 518);
        QVERIFY(!d.naCurva);
        QVERIFY(!d.rugged);

        // The POST is looked up by method because the order in which the four requests reach the
        // server is not part of the contract.
        const auto no = std::ranges::find(m_servidor.pedidos(), QByteArray("POST"), &Teste::PedidoRecebido::metodo);
        QVERIFY(no != m_servidor.pedidos().end());
        QCOMPARE(no->cabecalho("Content-Type"), QByteArray("application/json"));
        // Compared byte by byte, so key order counts as well. The jsonParsed encoding is
        // essential: the account reader works on the parsed fields and not on raw account bytes.
        QCOMPARE(no->corpo,
                 QByteArray(R"({"jsonrpc":"2.0","id":1,"method":"getAccountInfo","params":["7YygHaahdKVNtbu9GyFRnnBgf7hKzC76hnuHHfxCKRij",{"encoding":"jsonParsed"}]})"));
    }

    void relatorioNaCurvaSemMaioresDetentores()
    {
        DadosToken d;
        // A null holder list only leaves the top-10 share unset; the name, the holder count and
        // the curve flag from the same report are still applied.
        aplicarRelatorio(QString::fromUtf8(fixture(u"report_memelon_null_holders.json"_s)), d);
        QVERIFY(d.naCurva);
        QVERIFY(!d.top10Pct);
        QCOMPARE(d.nome.value_or(QString()), u"MEMELON"_s);
        QCOMPARE(d.detentores.value_or(0), 2);
    }

    void semFontesFicaTudoPorSaber()
    {
        Teste::apontarDefinicoes(Teste::enderecoFechado(), m_hosts);
        const DadosToken d = Teste::esperar(FonteRug(ClienteHttp()).recolher(jojo));
        // Put back before any check can leave the function, or a failure here would send the
        // following tests to the closed address.
        Teste::apontarDefinicoes(m_servidor.base(), m_hosts);
        QVERIFY(!d.respondeu);
        const auto v = avaliar(d, Instante::agora());
        QVERIFY(std::ranges::all_of(v, [](const Verificacao &c) { return c.nivel == Nivel::desconhecido; }));
        // Also guards the line above, since all_of is true for an empty list. Twelve is the
        // complete set of checks, each reported as unread.
        QCOMPARE(v.size(), 12);
    }

    // A clean token with every source answering is green; each source that cannot be read leaves the checks it decides
    // as unread, so the light is no longer green and says what could not be checked.
    void fonteIlegivelDeixaAsSuasVerificacoesPorLer_data()
    {
        QTest::addColumn<Teste::RespostaFalsa>("conta");
        QTest::addColumn<Teste::RespostaFalsa>("pares");
        QTest::addColumn<Teste::RespostaFalsa>("resumo");
        QTest::addColumn<Teste::RespostaFalsa>("relatorio");
        QTest::addColumn<QStringList>("porLer");
        const RespostaFalsa conta(fixture(u"getAccountInfo_spl_mint_revoked_bonk.json"_s));
        // A single pair on the right network with 80000 in liquidity, enough for ok, and a
        // creation date far enough back for the age to be ok too.
        const RespostaFalsa pares(u"{\"pairs\":[{\"chainId\":\"solana\",\"pairCreatedAt\":1700000000000,\"liquidity\":{\"usd\":80000},"
                                  u"\"baseToken\":{\"address\":\"%1\"}}]}"_s.arg(jojo).toUtf8());
        const RespostaFalsa resumo(R"({"lpLockedPct":100,"risks":[]})");
        // Holder shares are percentages here, so 12 means 12 %, whereas GoPlus would write 0.12.
        const RespostaFalsa relatorio(R"({"topHolders":[{"pct":12}],"totalHolders":900,"totalMarketLiquidity":70000,"rugged":false})");
        const RespostaFalsa html = RespostaFalsa("<html>502 Bad Gateway</html>", 502).comTipo("text/html");
        const QStringList contrato{u"Criação de novos tokens"_s, u"Congelar carteiras"_s, u"Delegado permanente"_s, u"Transfer hook"_s,
                                   u"Taxa por transferência"_s};
        QTest::newRow("todas respondem") << conta << pares << resumo << relatorio << QStringList{};
        QTest::newRow("nó em erro") << RespostaFalsa(fixture(u"rpc_error_invalid_param.json"_s)) << pares << resumo << relatorio << contrato;
        // Liquidity stays readable because the report has its own total, 70000, above the 50 000
        // that ok requires. The date of the first pair has no second source.
        QTest::newRow("DexScreener em baixo") << conta << html << resumo << relatorio << QStringList{u"Idade"_s};
        QTest::newRow("DexScreener com outra resposta") << conta << RespostaFalsa(R"({"error":"rate limited"})", 429) << resumo << relatorio
                                                        << QStringList{u"Idade"_s};
        // The summary alone decides the locked share and the warnings. Its refusal must not be
        // read as a token without warnings.
        QTest::newRow("resumo recusado") << conta << pares << RespostaFalsa(R"({"error":"too many requests"})", 429) << relatorio
                                         << QStringList{u"Liquidez bloqueada"_s, u"Avisos RugCheck"_s};
        QTest::newRow("relatório que não é JSON") << conta << pares << resumo << html
                                                  << QStringList{u"Histórico"_s, u"Concentração"_s, u"Carteiras ligadas"_s};
        // The titles of the two previous rows merged, in the order of the checks and not grouped
        // by source.
        QTest::newRow("RugCheck em baixo") << conta << pares << html << html
                                           << QStringList{u"Histórico"_s, u"Liquidez bloqueada"_s, u"Concentração"_s, u"Carteiras ligadas"_s,
                                                          u"Avisos RugCheck"_s};
    }
    void fonteIlegivelDeixaAsSuasVerificacoesPorLer()
    {
        QFETCH(RespostaFalsa, conta);
        QFETCH(RespostaFalsa, pares);
        QFETCH(RespostaFalsa, resumo);
        QFETCH(RespostaFalsa, relatorio);
        QFETCH(QStringList, porLer);
        m_servidor.responder("POST", u"/"_s, conta);
        m_servidor.responder("GET", u"/latest/dex/tokens/"_s + jojo, pares);
        m_servidor.responder("GET", u"/v1/tokens/%1/report/summary"_s.arg(jojo), resumo);
        m_servidor.responder("GET", u"/v1/tokens/%1/report"_s.arg(jojo), relatorio);
        const auto v = avaliar(Teste::esperar(FonteRug(ClienteHttp()).recolher(jojo)), Instante::agora());
        QCOMPARE(Teste::titulosPorLer(v), porLer);
        // Green is expected only when nothing is left unread; otherwise the light must be unknown,
        // as none of these answers gives cause for attention or danger.
        QCOMPARE(semaforo(v), porLer.isEmpty() ? Nivel::ok : Nivel::desconhecido);
    }

    // Each odd answer ends its own reader without a trace; the others still fill their fields.
    void respostaEstranhaNaoDeixaRasto_data()
    {
        QTest::addColumn<QByteArray>("conta");
        QTest::addColumn<QByteArray>("pares");
        QTest::addColumn<QByteArray>("relatorio");
        QTest::addColumn<QString>("esperado");
        const QByteArray contaBoa = fixture(u"getAccountInfo_spl_mint_usdc.json"_s);
        const QByteArray paresBons = fixture(u"latest_dex_tokens_solana.json"_s);
        const QByteArray relatorioBom = fixture(u"report_jojo.json"_s);
        // The type does say mint, but the authority has the wrong kind of value, so the account is
        // rejected as a whole. Keeping the mint flag would make the unread authority look revoked.
        QTest::newRow("autoridade que é um número") << QByteArray(R"({"result":{"value":{"data":{"parsed":{"type":"mint","info":{"mintAuthority":7}}}}}})") << paresBons
                                                    << relatorioBom << u"mint=? pares=2 detentores=30"_s;
        QTest::newRow("erro do nó") << fixture(u"rpc_error_invalid_param.json"_s) << paresBons << relatorioBom << u"mint=? pares=2 detentores=30"_s;
        // The date is 2^53 + 1, the first integer a double cannot hold exactly. The whole pair is
        // dropped, not just its date, hence pares=0.
        QTest::newRow("data de par acima de 2^53") << contaBoa << QByteArray(R"({"pairs":[{"chainId":"solana","pairCreatedAt":9007199254740993}]})")
                                                   << relatorioBom << u"mint=1 pares=0 detentores=30"_s;
        QTest::newRow("pares que não são lista") << contaBoa << QByteArray(R"({"pairs":"solana"})") << relatorioBom << u"mint=1 pares=0 detentores=30"_s;
        QTest::newRow("não indexado") << contaBoa << fixture(u"latest_dex_tokens_not_indexed.json"_s) << relatorioBom << u"mint=1 pares=0 detentores=30"_s;
        // Text in place of the list discards the entire report, so even the valid count of 5 is
        // not kept. A null list is treated more gently, as relatorioNaCurvaSemMaioresDetentores
        // shows.
        QTest::newRow("maiores detentores em texto") << contaBoa << paresBons << QByteArray(R"({"topHolders":"muitos","totalHolders":5})")
                                                     << u"mint=1 pares=2 detentores=-"_s;
        QTest::newRow("relatório que não é JSON") << contaBoa << paresBons << QByteArray("<html>") << u"mint=1 pares=2 detentores=-"_s;
        // 1e300 is a valid JSON number but fits no integer type, so the count stays unset instead
        // of being converted to nonsense.
        QTest::newRow("número enorme de detentores") << contaBoa << paresBons << QByteArray(R"({"totalHolders":1e300})") << u"mint=1 pares=2 detentores=-"_s;
    }
    void respostaEstranhaNaoDeixaRasto()
    {
        QFETCH(QByteArray, conta);
        QFETCH(QByteArray, pares);
        QFETCH(QByteArray, relatorio);
        QFETCH(QString, esperado);
        // The summary is an empty object in each row, so the compared fields depend only on the
        // other three answers.
        servir(jojo, conta, pares, "{}", relatorio);
        const DadosToken d = Teste::esperar(FonteRug(ClienteHttp()).recolher(jojo));
        QCOMPARE(u"mint=%1 pares=%2 detentores=%3"_s.arg(d.eMint ? QString::number(*d.eMint) : u"?"_s, QString::number(d.pares),
                                                       d.detentores ? QString::number(*d.detentores) : u"-"_s),
                 esperado);
    }

    void noSeguinteDepoisDeUmaFalha()
    {
        m_servidor.responder("POST", u"/no"_s, RespostaFalsa(fixture(u"getAccountInfo_not_found.json"_s)));
        m_servidor.responder("POST", u"/erro"_s, RespostaFalsa(fixture(u"rpc_error_invalid_param.json"_s)));
        // The body is valid JSON, so it is the status that must mark this node as failed.
        m_servidor.responder("POST", u"/indisponivel"_s, RespostaFalsa("{}", 503));
        // Returns the pending call without waiting for it, so the same helper serves the test that
        // expects a result and those that expect a failure.
        const auto chamar = [&](QList<QUrl> nos) { return chamarNo(ClienteHttp(), std::move(nos), u"getAccountInfo"_s, Json::array()); };

        // The nodes are tried in order: one cannot be reached, one answers 503 and the third
        // replies. Its null value means that the account does not exist, which is a result and not
        // a reason to fail.
        const Json resultado = Teste::esperar(chamar({Teste::enderecoFechado(), m_servidor.url(u"/indisponivel"), m_servidor.url(u"/no")}));
        QVERIFY(resultado["value"].is_null());
        // When every node fails, the message is that of the last one tried. The same two nodes in
        // reverse order below give the HTTP status instead.
        const QString falhaNo = Teste::falhaDe(chamar({m_servidor.url(u"/indisponivel"), m_servidor.url(u"/erro")})).mensagem;
        QCOMPARE(falhaNo, u"Invalid param: Invalid"_s);
        const QString falhaHttp = Teste::falhaDe(chamar({m_servidor.url(u"/erro"), m_servidor.url(u"/indisponivel")})).mensagem;
        QCOMPARE(falhaHttp, u"HTTP 503"_s);
    }

    void corpoEnormeNaoSeLe()
    {
        // Well formed and with a valid pair list, so only its size, just over 9 MiB, can be the
        // reason for refusing it. The short text below shows that the shape is accepted.
        const QString enorme = u"{\"pairs\":[],\"x\":\""_s + QString(9 * 1024 * 1024, u'a') + u"\"}"_s;
        QVERIFY(!Externo::objeto(enorme));
        QVERIFY(Externo::objeto(u"{\"pairs\":[]}"_s));
    }

    void enderecoNaoMudaOPedido()
    {
        // Contains the characters that would split an address into path, query and fragment. Each
        // must be percent-encoded so that the text remains one path segment.
        const QString estranho = u"a/b?c=1#d"_s;
        QCOMPARE(urlParesDoToken(estranho).path(QUrl::FullyEncoded), u"/latest/dex/tokens/a%2Fb%3Fc%3D1%23d"_s);
        // The dots may stay as they are; encoding the slash is what keeps them from acting as a
        // step up to the parent path.
        QCOMPARE(urlPar(u"solana"_s, u"../x"_s).path(QUrl::FullyEncoded), u"/latest/dex/pairs/solana/..%2Fx"_s);

        (void)Teste::esperar(FonteRug(ClienteHttp()).recolher(estranho));
        // The collected data is discarded, as only the requests matter. An unescaped "?" would
        // show up as a query, and a cut address would be missing from the GET path. The POST is
        // exempt because it carries the address in its body.
        for (const Teste::PedidoRecebido &p : m_servidor.pedidos()) {
            QVERIFY2(p.consulta.isEmpty(), qPrintable(p.caminho));
            QVERIFY2(p.metodo == "POST" || p.caminho.contains(estranho), qPrintable(p.caminho));
        }
    }
};

// The guiless main still creates a QCoreApplication, whose event loop the network requests need.
QTEST_GUILESS_MAIN(TstRugcheckFonte)
#include "tst_rugcheck_fonte.moc"
