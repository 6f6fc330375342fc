/*
 * Exercises the EVM token assessment from both ends. Hand-built DadosEvm values go straight into
 * avaliarEvm at a fixed instant, and FonteRugEvm collects from a local fake server that plays the
 * three sources before its result goes through the same evaluator. The network manager and the
 * source addresses are global settings, so initTestCase must install them before a collection runs
 * and cleanupTestCase puts them back. The server is shared too, which is why a network test
 * registers its own answers before it calls recolher.
 */
#include "apoio_rug.h"
#include "dados.h"
#include "rugcheck/rug_evm.h"
#include "rugcheck/rug_evm_fonte.h"
#include "definicoes_teste.h"
#include "esperar.h"
#include "servidor_falso.h"
#include "util/plataforma.h"

#include <QNetworkAccessManager>
#include <QTest>

using namespace Qt::StringLiterals;
using Externo::Json;
using Teste::linha;
using Teste::RespostaFalsa;

namespace {

// Fixed so that ages come out the same whenever the tests run; a pair's age is measured from this
// instant and not from the clock.
const Instante agora = Instante::deMilissegundos(1'767'052'800'000);
// Kept in lowercase, the form the fake server's answers are registered under; juntaAsTresFontes
// asks for it in uppercase.
const QString grove = u"0x84fa8f52e437ac04107ec1768764b2b39287cb3e"_s;

// Takes the token's own record, without the code and result envelope of the full answer. Only
// goplus is filled, so a row built this way has no simulation and no pairs unless it adds them.
DadosEvm comGoPlus(const char *registo)
{
    DadosEvm d;
    d.goplus = Json::parse(registo);
    return d;
}

} // namespace

// Lets the type travel through the test table, where addColumn stores it and QFETCH takes it out
// again.
Q_DECLARE_METATYPE(DadosEvm)
Q_DECLARE_METATYPE(Teste::RespostaFalsa)

class TstRugEvm : public QObject
{
    Q_OBJECT

    QNetworkAccessManager m_rede;
    Teste::ServidorFalso m_servidor;

private Q_SLOTS:
    void initTestCase()
    {
        // The platform object only borrows this pointer, and the collectors need it before their
        // first request.
        plataforma().rede = &m_rede;
        // All three base addresses move to the fake server, so a collection here stays on this
        // machine.
        Teste::apontarDefinicoes(m_servidor.base(), {Definicao::GoPlusApi, Definicao::SimuladorApi, Definicao::DexScreenerApi});
    }
    void cleanupTestCase()
    {
        Teste::reporDefinicoes();
        // m_rede dies with the test object, so the global pointer must not outlive it.
        plataforma().rede = nullptr;
    }
    // The pattern matches any text, so a single warning fails the test. Qt Test drops the pattern
    // after each test function, hence init and not initTestCase.
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    // With nothing known, the evaluator gives one line that says so instead of a list of unread
    // checks.
    void semDadosNestaRede()
    {
        QCOMPARE(Teste::linhas(avaliarEvm(DadosEvm{}, agora)),
                 QStringList{u"Token | desconhecido | Não há dados deste token nesta rede. Confirma a rede e o endereço."_s});
    }

    // Each row gives the data, the title of one check and its whole line as "title | level |
    // text". An empty expectation means that the check must not appear at all.
    void verificacoes_data()
    {
        QTest::addColumn<DadosEvm>("dados");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("esperada");

        const auto mudar = [](DadosEvm d, auto f) {
            f(d);
            return d;
        };
        DadosEvm honeypotGoPlus = comGoPlus(R"({"is_honeypot":"1"})");
        // The two sources disagree on purpose: GoPlus reports a honeypot while the simulation
        // managed to sell. The worse verdict has to win.
        honeypotGoPlus.honeypot = false;
        QTest::newRow("GoPlus diz honeypot, a simulação não") << honeypotGoPlus << u"Honeypot"_s
                                                             << u"Honeypot | perigo | Dá para comprar mas NÃO para vender. Não compres."_s;
        // Same data as the row above. An approving sale line next to the honeypot warning would
        // contradict it, so the line has to be left out.
        QTest::newRow("… e então não há Vender") << honeypotGoPlus << u"Vender"_s << QString();
        // Without a simulation the sale check falls back on GoPlus, and the text names the source
        // it relied on.
        QTest::newRow("sem simulação nem cannot_sell_all") << comGoPlus(R"({"is_honeypot":"0"})") << u"Vender"_s
                                                          << u"Vender | ok | Sem sinais de bloqueio de venda (GoPlus)."_s;
        QTest::newRow("simulação bem-sucedida") << mudar(DadosEvm{}, [](DadosEvm &d) { d.honeypot = false; }) << u"Vender"_s
                                                << u"Vender | ok | Simulação de compra e venda bem-sucedida (honeypot.is)."_s;

        // Taxes here are already percentages, as the simulation fields hold them: 10 means 10 %.
        // An empty optional stands for a tax that is not known.
        const auto taxas = [](std::optional<double> compra, std::optional<double> venda) {
            DadosEvm d;
            d.honeypot = false;
            d.taxaCompra = compra;
            d.taxaVenda = venda;
            return d;
        };
        QTest::newRow("taxas 0 e 0") << taxas(0, 0) << u"Taxas"_s << u"Taxas | ok | Compra 0,0 % · venda 0,0 %."_s;
        // One tax of 10 % is enough for danger even though the other is 0. The number also loses
        // its decimal here, while 0 and 5 are printed with one.
        QTest::newRow("venda a 10 %") << taxas(0, 10) << u"Taxas"_s << u"Taxas | perigo | Compra 0,0 % · venda 10 %."_s;
        // GoPlus sends fractions, so 0.05 becomes 5,0 %. The missing sale tax is shown as "?" and
        // does not suppress the line.
        QTest::newRow("só a compra do GoPlus, em fração") << comGoPlus(R"({"buy_tax":"0.05"})") << u"Taxas"_s << u"Taxas | atencao | Compra 5,0 % · venda ?."_s;
        // When neither tax can be read there is no line, which keeps unreadable text from being
        // shown as a tax of zero.
        QTest::newRow("taxa do GoPlus que não é número") << comGoPlus(R"({"buy_tax":"abc","sell_tax":""})") << u"Taxas"_s << QString();

        // The burn address must be recognised whatever its letter case. The mint and blacklist
        // powers are set as well, yet the result is ok, because nobody is left to use them.
        QTest::newRow("dono morto em maiúsculas") << comGoPlus(R"({"owner_address":"0x000000000000000000000000000000000000DEAD","is_mintable":"1","is_blacklisted":"1"})")
                                                  << u"Dono"_s
                                                  << u"Dono | ok | O dono renunciou ao contrato. As funções de dono (criar mais tokens, pôr carteiras em lista negra) já não podem ser usadas."_s;
        // "0x" and ten digits make 12 characters, which are still shown whole. The 18 characters
        // of the next row are cut to the first six and last four, in lowercase.
        QTest::newRow("dono de 12 caracteres por inteiro") << comGoPlus(R"({"owner_address":"0x1234567890"})") << u"Dono"_s
                                                           << u"Dono | atencao | Dono ativo (0x1234567890), sem funções perigosas detetadas."_s;
        QTest::newRow("dono ativo com poderes de atenção") << comGoPlus(R"({"owner_address":"0xABCDEF0123456789","trading_cooldown":"1"})") << u"Dono"_s
                                                           << u"Dono | atencao | Dono ativo (0xabcd…6789) pode: impor esperas entre operações."_s;
        // A power without a known owner says nothing about who could use it, so the check is
        // omitted and not guessed.
        QTest::newRow("sem owner_address não se sabe do dono") << comGoPlus(R"({"is_mintable":"1"})") << u"Dono"_s << QString();

        // An empty list is an answer: GoPlus looked and found no exchange. That is danger, unlike
        // a list that never arrived.
        QTest::newRow("lista dex vazia e sem pares") << comGoPlus(R"({"dex":[]})") << u"Liquidez"_s
                                                     << u"Liquidez | perigo | Sem liquidez encontrada numa DEX desta rede."_s;
        // Amounts come as text and an unreadable entry is skipped without spoiling the rest:
        // 9945.36 alone is counted and shown as $9.9 mil.
        QTest::newRow("liquidez do GoPlus em texto") << comGoPlus(R"({"dex":[{"liquidity":"9945.36"},{"liquidity":"x"}]})") << u"Liquidez"_s
                                                     << u"Liquidez | atencao | $9.9 mil. Pouca liquidez: vender pode mexer muito no preço."_s;

        // Locked share is 0.39 from the locked holder plus 0.10 held by the burn address, which
        // counts without a lock flag, so 49 %. The 0.51 holder is free. The flag appears both as a
        // number and as text because either form has to be understood.
        const auto bloqueada = [](double liquidez) {
            DadosEvm d = comGoPlus(R"({"lp_holders":[{"address":"0xaa","percent":"0.39","is_locked":1},{"address":"0x000000000000000000000000000000000000dEaD","percent":"0.10"},{"address":"0xbb","percent":"0.51","is_locked":"0"}]})");
            d.liquidezDex = liquidez;
            d.pares = 1;
            d.primeiroPar = agora - std::chrono::days(181);
            return d;
        };
        // Age and size together soften the verdict from danger to attention. 250 000 is still
        // inside the limit, and the next row, one dollar lower at the same age, falls back to
        // danger.
        QTest::newRow("49 % bloqueada, antiga e com 250 000") << bloqueada(250000) << u"Liquidez bloqueada"_s
                                                              << u"Liquidez bloqueada | atencao | 49 % da liquidez está bloqueada ou queimada. Token antigo com liquidez grande: risco menor, mas a liquidez livre pode sair."_s;
        QTest::newRow("49 % bloqueada com 249 999") << bloqueada(249999) << u"Liquidez bloqueada"_s
                                                    << u"Liquidez bloqueada | perigo | 49 % da liquidez está bloqueada ou queimada. O resto pode ser retirado a qualquer momento."_s;

        // The shares are fractions in text: 0.3 + 0.1234 = 0.4234, shown as 42 %. The thousands
        // separator in the holder count is a no-break space, so an ordinary space would fail the
        // comparison.
        QTest::newRow("concentração") << comGoPlus(R"({"holders":[{"percent":"0.3"},{"percent":"0.1234"}],"holder_count":"2574"})") << u"Concentração"_s
                                      << u"Concentração | atencao | As 10 maiores carteiras têm 42 % (pode incluir pools e exchanges); 2\u00A0574 detentores."_s;
    }
    void verificacoes()
    {
        QFETCH(DadosEvm, dados);
        QFETCH(QString, titulo);
        QFETCH(QString, esperada);
        // Only the line with the wanted title is compared, so whatever else the sparse data
        // produces does not disturb the row.
        QCOMPARE(linha(avaliarEvm(dados, agora), titulo), esperada);
    }

    void pequenasFuncoes()
    {
        // Small percentages keep one decimal with a comma, 3.456 giving 3,5; larger ones are
        // rounded to a whole number, 12.3 giving 12.
        QCOMPARE(RugEvm::_pct(3.456), u"3,5 %"_s);
        QCOMPARE(RugEvm::_pct(12.3), u"12 %"_s);
        // The order matters, since the checks below go by index. Indexes 0 to 6 are checked one by
        // one and the loop takes the rest.
        const Json valores = Json::parse(R"([null, "", "0.05", 7, "1e400", "abc", true, "1e-2", " 0.1", "+0.1"])");
        QCOMPARE(RugEvm::_num(&valores[0]), std::nullopt);
        QCOMPARE(RugEvm::_num(&valores[1]), std::nullopt);
        QCOMPARE(RugEvm::_num(&valores[2]), 0.05);
        // A real JSON number is accepted as well as a decimal in text.
        QCOMPARE(RugEvm::_num(&valores[3]), 7.0);
        // 1e400 is beyond the range of a double and must come back as nothing, not as infinity.
        QCOMPARE(RugEvm::_num(&valores[4]), std::nullopt);
        QCOMPARE(RugEvm::_num(&valores[5]), std::nullopt);
        // A boolean must not slip through as 1.
        QCOMPARE(RugEvm::_num(&valores[6]), std::nullopt);
        // A figure written with an exponent, a space or a plus sign is not the plain decimal GoPlus sends.
        for (std::size_t i = 7; i < valores.size(); ++i)
            QCOMPARE(RugEvm::_num(&valores[i]), std::nullopt);
        // An unknown network gives an empty RedeEvm here, so a failed lookup shows up as a wrong
        // chainId and not as an exception.
        QCOMPARE(redePorDex(u"bsc").value_or(RedeEvm{}).chainId, 56);
        // The lookup is case-sensitive: only the lowercase identifier is known.
        QVERIFY(!redePorDex(u"BSC"));
    }

    void juntaAsTresFontes()
    {
        m_servidor.responder("GET", u"/api/v1/token_security/1"_s, u"contract_addresses="_s + grove,
                             RespostaFalsa(Teste::lerDados(u"rug/token_security_1_grove_danger.json"_s)));
        m_servidor.responder("GET", u"/v2/IsHoneypot"_s, u"address=%1&chainID=1"_s.arg(grove),
                             RespostaFalsa(Teste::lerDados(u"rug/v2_IsHoneypot_nitro_honeypot.json"_s)));
        // The first pair is on another network and has a huge liquidity; counting it would give
        // two pairs and over a billion dollars. The base token's address is in uppercase, so it
        // differs from the registered form only in letter case.
        m_servidor.responder("GET", u"/latest/dex/tokens/"_s + grove,
                             RespostaFalsa(u"{\"pairs\":[{\"chainId\":\"bsc\",\"liquidity\":{\"usd\":1e9}},{\"chainId\":\"ethereum\",\"pairCreatedAt\":1687429943000,\"liquidity\":{\"usd\":60000},\"baseToken\":{\"address\":\"%1\",\"name\":\"Outro\",\"symbol\":\"OUT\"}}]}"_s.arg(grove.toUpper().replace(u"0X"_s, u"0x"_s)).toUtf8()));

        // Asked in uppercase although the answers above are registered in lowercase, so the
        // address has to be normalised before the requests are built. The first network must be
        // chain 1, the one in those paths.
        const DadosEvm d = Teste::esperar(FonteRugEvm(ClienteHttp()).recolher(grove.toUpper().replace(u"0X"_s, u"0x"_s), redesEvm().first()));
        QVERIFY(d.goplus);
        // Comparing with true rejects both an empty optional and false; testing the optional alone
        // would accept a stored false.
        QVERIFY(d.honeypot == true);
        // The fallback of -1 can't be taken for a real tax, so a missing value fails clearly.
        QCOMPARE(d.taxaVenda.value_or(-1), 100.0);
        QCOMPARE(d.pares, 1);
        QCOMPARE(d.liquidezDex.value_or(0), 60000.0);
        QVERIFY(d.nome && d.simbolo); // GoPlus or the pairs, whichever answered first
        const auto v = avaliarEvm(d, agora);
        QCOMPARE(semaforo(v), Nivel::perigo);
        QCOMPARE(linha(v, u"Honeypot"_s).isEmpty(), false);
        QCOMPARE(linha(v, u"Comprar"_s), u"Comprar | atencao | As compras estão bloqueadas neste momento."_s);
    }

    void semFontes()
    {
        // Nothing answers at this address, so all three requests fail to connect.
        Teste::apontarDefinicoes(Teste::enderecoFechado(), {Definicao::GoPlusApi, Definicao::SimuladorApi, Definicao::DexScreenerApi});
        const DadosEvm d = Teste::esperar(FonteRugEvm(ClienteHttp()).recolher(grove, redesEvm()[1]));
        // Restored before the first comparison: a failing QCOMPARE leaves the function at once,
        // and the later tests would then still point at the closed address.
        Teste::apontarDefinicoes(m_servidor.base(), {Definicao::GoPlusApi, Definicao::SimuladorApi, Definicao::DexScreenerApi});
        QCOMPARE(avaliarEvm(d, agora).size(), 1);
        QCOMPARE(semaforo(avaliarEvm(d, agora)), Nivel::desconhecido);
    }

    // A clean token with every source answering is green; each source that cannot be read leaves the checks it alone
    // decides as unread. The simulation's sale and taxes are GoPlus's too, so without it they are still checked.
    void fonteIlegivelDeixaAsSuasVerificacoesPorLer_data()
    {
        QTest::addColumn<RespostaFalsa>("goplus");
        QTest::addColumn<RespostaFalsa>("simulacao");
        QTest::addColumn<RespostaFalsa>("pares");
        QTest::addColumn<QStringList>("porLer");
        // Must equal the token in the test function below, because the GoPlus answer is keyed by
        // address.
        const QString token = u"0x3b4c5d6e7f8091a2b3c4d5e6f708192a3b4c5d6e"_s;
        const RespostaFalsa goplus(uR"({"code":1,"message":"OK","result":{"%1":{"is_open_source":"1","owner_address":"","buy_tax":"0","sell_tax":"0",)"
                                   uR"("is_honeypot":"0","dex":[{"liquidity":"90000"}],"lp_holders":[{"is_locked":1,"percent":"0.95"}],)"
                                   uR"("holders":[{"percent":"0.05"}],"holder_count":"900"}}})"_s.arg(token).toUtf8());
        const RespostaFalsa simulacao(Teste::lerDados(u"rug/v2_IsHoneypot_zig_ok.json"_s));
        const RespostaFalsa pares(uR"({"pairs":[{"chainId":"bsc","pairCreatedAt":1700000000000,"liquidity":{"usd":80000}}]})"_s.toUtf8());
        const RespostaFalsa html = RespostaFalsa("<html>502 Bad Gateway</html>", 502).comTipo("text/html");
        // Listed in the order in which avaliarEvm emits them, since the lists are compared element
        // by element. Sale, taxes and liquidity are missing because another source can still
        // settle those.
        const QStringList soGoPlus{u"Comprar"_s, u"Código"_s, u"Contrato alterável"_s, u"Dono"_s, u"Dono escondido"_s, u"Recuperar o controlo"_s,
                                   u"Autodestruição"_s, u"Criador"_s, u"Liquidez bloqueada"_s, u"Concentração"_s};
        QTest::newRow("todas respondem") << goplus << simulacao << pares << QStringList{};
        QTest::newRow("GoPlus no limite de pedidos") << RespostaFalsa(Teste::lerDados(u"rug/token_security_rate_limited.json"_s)) << simulacao << pares
                                                     << soGoPlus;
        QTest::newRow("GoPlus em baixo") << html << simulacao << pares << soGoPlus;
        QTest::newRow("simulação em baixo") << goplus << html << pares << QStringList{};
        QStringList semContrato = soGoPlus;
        semContrato.insert(0, u"Vender"_s);
        // The indexes depend on the insertion before: once Vender is at 0 and Comprar at 1, Taxas
        // goes in at 2, which matches the evaluator's order.
        semContrato.insert(2, u"Taxas"_s);
        QTest::newRow("GoPlus e simulação em baixo") << html << html << pares << semContrato;
        // Only the age is lost. Liquidity can still be read from GoPlus's own exchange list, which
        // holds 90000 here.
        QTest::newRow("DexScreener em baixo") << goplus << simulacao << html << QStringList{u"Idade"_s};
        // Valid JSON without a pair list counts as unread, just like an outage; taking it for "no
        // pairs" would turn a refused request into a finding.
        QTest::newRow("DexScreener com outra resposta") << goplus << simulacao << RespostaFalsa(R"({"error":"rate limited"})", 429)
                                                        << QStringList{u"Idade"_s};
    }
    void fonteIlegivelDeixaAsSuasVerificacoesPorLer()
    {
        QFETCH(RespostaFalsa, goplus);
        QFETCH(RespostaFalsa, simulacao);
        QFETCH(RespostaFalsa, pares);
        QFETCH(QStringList, porLer);
        const QString token = u"0x3b4c5d6e7f8091a2b3c4d5e6f708192a3b4c5d6e"_s;
        m_servidor.responder("GET", u"/api/v1/token_security/56"_s, goplus);
        m_servidor.responder("GET", u"/v2/IsHoneypot"_s, simulacao);
        m_servidor.responder("GET", u"/latest/dex/tokens/"_s + token, pares);
        // The second network has to be chain 56, the one in the registered path. Against the fixed
        // instant the pair is about 776 days old, so age raises no concern.
        const auto v = avaliarEvm(Teste::esperar(FonteRugEvm(ClienteHttp()).recolher(token, redesEvm()[1])), agora);
        QCOMPARE(Teste::titulosPorLer(v), porLer);
        // One unread check is enough to withhold green, however many others are fine.
        QCOMPARE(semaforo(v), porLer.isEmpty() ? Nivel::ok : Nivel::desconhecido);
    }

    // Here the sources do answer, but with nothing usable. That must end in the same state as
    // silence.
    void respostasSemUtilidade_data()
    {
        QTest::addColumn<QString>("goplus");
        QTest::addColumn<QString>("simulacao");
        QTest::newRow("resultado vazio e simulação falhada") << u"token_security_empty_result.json"_s << u"v2_IsHoneypot_simulation_failed_SYNTHETIC.json"_s;
        QTest::newRow("limite de pedidos") << u"token_security_rate_limited.json"_s << u"v2_IsHoneypot_simulation_failed_SYNTHETIC.json"_s;
    }
    void respostasSemUtilidade()
    {
        QFETCH(QString, goplus);
        QFETCH(QString, simulacao);
        const QString outro = u"0x2a3b4c5d6e7f8091a2b3c4d5e6f708192a3b4c5d"_s;
        m_servidor.responder("GET", u"/api/v1/token_security/56"_s, RespostaFalsa(Teste::lerDados(u"rug/"_s + goplus)));
        m_servidor.responder("GET", u"/v2/IsHoneypot"_s, RespostaFalsa(Teste::lerDados(u"rug/"_s + simulacao)));
        m_servidor.responder("GET", u"/latest/dex/tokens/"_s + outro, RespostaFalsa(Teste::lerDados(u"rug/latest_dex_tokens_not_indexed.json"_s)));
        const DadosEvm d = Teste::esperar(FonteRugEvm(ClienteHttp()).recolher(outro, redesEvm()[1]));
        QVERIFY(!d.goplus);
        // A failed simulation leaves the field empty. Storing false would claim that selling works
        // when it was never shown.
        QVERIFY(!d.honeypot);
        QVERIFY(!d.taxaCompra);
        QCOMPARE(avaliarEvm(d, agora).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TstRugEvm)
#include "tst_rug_evm.moc"
