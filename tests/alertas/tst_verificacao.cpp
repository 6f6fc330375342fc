#include "alertas/repo_alertas.h"
#include "alertas/verificacao.h"
#include "ambiente_alertas.h"
#include "esperar.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TipoAlerta)
Q_DECLARE_METATYPE(Alerta)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(Teste::RespostaFalsa)

namespace
{
const QString ticker24h = u"/api/v3/ticker/24hr"_s;

Teste::RespostaFalsa variacao(QByteArray percentagem)
{
    return Teste::RespostaFalsa(R"({"symbol":"X","priceChangePercent":")" + percentagem + R"(","lastPrice":"1.0"})");
}

Alerta alerta(const QString &id, const QString &ativo, TipoAlerta tipo, double valor, bool ligado = true)
{
    return { id, ativo, tipo, valor, ligado, std::nullopt };
}
} // namespace

/** One check of the alerts against a fake exchange, notified through a real D-Bus call to a fake notification server. */
class TstVerificacao : public QObject
{
    Q_OBJECT

    std::unique_ptr<Teste::AmbienteAlertas> m_ambiente;

    void guardar(const QList<Alerta> &alertas) { RepoAlertas().guardar(alertas); }
    [[nodiscard]] QList<Alerta> guardados() const { return RepoAlertas().ler(); }
    void servirPrecos(const QList<std::pair<QByteArray, QByteArray>> &precos)
    {
        m_ambiente->binance.responder("GET", u"/api/v3/ticker/price"_s, Teste::RespostaFalsa(Teste::tickersBinance(precos)));
    }
    [[nodiscard]] QStringList pedidos() const
    {
        QStringList feitos;
        for (const auto &p : m_ambiente->binance.pedidos())
            feitos.append(p.caminho + (p.consulta.isEmpty() ? QString() : u'?' + p.textoConsulta()));
        return feitos;
    }

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        m_ambiente = std::make_unique<Teste::AmbienteAlertas>();
    }

    void cleanup() { m_ambiente.reset(); }

    void semAlertasLigadosNaoPedeNada_data()
    {
        QTest::addColumn<QList<Alerta>>("alertas");
        QTest::newRow("nenhum alerta") << QList<Alerta> {};
        QTest::newRow("todos desligados") << QList<Alerta> { alerta(u"1"_s, u"BTC"_s, TipoAlerta::acima, 1, false),
            alerta(u"2"_s, u"ETH"_s, TipoAlerta::queda, 1, false) };
    }
    void semAlertasLigadosNaoPedeNada()
    {
        QFETCH(QList<Alerta>, alertas);
        guardar(alertas);
        const ResultadoVerificacao r = Teste::esperar(verificarAlertas());
        QCOMPARE(r.disparados, 0);
        QVERIFY(!r.semDados);
        QCOMPARE(pedidos(), QStringList {});
        QCOMPARE(guardados(), alertas);
    }

    void disparaNoLimite_data()
    {
        QTest::addColumn<TipoAlerta>("tipo");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QByteArray>("preco");
        QTest::addColumn<QByteArray>("variacao24h");
        QTest::addColumn<bool>("dispara");
        QTest::newRow("acima no próprio valor") << TipoAlerta::acima << 60000.0 << QByteArray("60000.00") << QByteArray() << true;
        QTest::newRow("acima por um cêntimo abaixo") << TipoAlerta::acima << 60000.0 << QByteArray("59999.99") << QByteArray() << false;
        QTest::newRow("abaixo no próprio valor") << TipoAlerta::abaixo << 60000.0 << QByteArray("60000") << QByteArray() << true;
        QTest::newRow("abaixo por um cêntimo acima") << TipoAlerta::abaixo << 60000.0 << QByteArray("60000.01") << QByteArray() << false;
        QTest::newRow("queda de exatamente 5 %") << TipoAlerta::queda << 5.0 << QByteArray("1") << QByteArray("-5.00") << true;
        QTest::newRow("queda de 4,99 %") << TipoAlerta::queda << 5.0 << QByteArray("1") << QByteArray("-4.99") << false;
        QTest::newRow("subida de exatamente 5 %") << TipoAlerta::subida << 5.0 << QByteArray("1") << QByteArray("5.000") << true;
        QTest::newRow("subida de 4,99 %") << TipoAlerta::subida << 5.0 << QByteArray("1") << QByteArray("4.99") << false;
        QTest::newRow("subida não é queda") << TipoAlerta::subida << 5.0 << QByteArray("1") << QByteArray("-6") << false;
    }
    void disparaNoLimite()
    {
        QFETCH(TipoAlerta, tipo);
        QFETCH(double, valor);
        QFETCH(QByteArray, preco);
        QFETCH(QByteArray, variacao24h);
        QFETCH(bool, dispara);
        servirPrecos({ { "BTCEUR", preco } });
        if (!variacao24h.isEmpty())
            m_ambiente->binance.responder("GET", ticker24h, u"symbol=BTCEUR"_s, variacao(variacao24h));
        guardar({ alerta(u"1"_s, u"BTC"_s, tipo, valor) });

        const Instante antes = Instante::agora();
        const ResultadoVerificacao r = Teste::esperar(verificarAlertas());

        QCOMPARE(r.disparados, dispara ? 1 : 0);
        QCOMPARE(m_ambiente->notificacoes.recebidas.size(), dispara ? 1 : 0);
        const Alerta depois = guardados().at(0);
        QCOMPARE(depois.ligado, !dispara);
        QCOMPARE(depois.disparou.has_value(), dispara);
        if (dispara)
            QVERIFY(*depois.disparou >= antes && *depois.disparou <= Instante::agora());
    }

    void notificacaoComTituloECorpo()
    {
        servirPrecos({ { "ADAEUR", "0.54320000" } });
        m_ambiente->binance.responder("GET", ticker24h, u"symbol=ADAEUR"_s, variacao("-3.200"));
        guardar({ alerta(u"1767089700123456"_s, u"ADA"_s, TipoAlerta::queda, 3) });

        QCOMPARE(Teste::esperar(verificarAlertas()).disparados, 1);

        QCOMPARE(m_ambiente->notificacoes.recebidas.size(), 1);
        const Teste::Notificacao &n = m_ambiente->notificacoes.recebidas.at(0);
        QCOMPARE(n.app, u"Quelvara"_s);
        QCOMPARE(n.titulo, u"Alerta: ADA"_s);
        QCOMPARE(n.corpo, u"ADA cai 3,00 % em 24 h. Agora: 0,5432 € (-3,200 % em 24 h)"_s);
    }

    // Two alerts of one coin fire together; the one price request serves every coin, and only the coins with a
    // change alert ask for their change.
    void umPedidoDePrecosEVariacoesSoParaAlertasDeVariacao()
    {
        servirPrecos({ { "BTCEUR", "61000" }, { "ETHEUR", "3000" } });
        m_ambiente->binance.responder("GET", ticker24h, u"symbol=BTCEUR"_s, variacao("3.5"));
        guardar({ alerta(u"1"_s, u"BTC"_s, TipoAlerta::acima, 60000), alerta(u"2"_s, u"ETH"_s, TipoAlerta::acima, 4000),
            alerta(u"3"_s, u"BTC"_s, TipoAlerta::subida, 2), alerta(u"4"_s, u"ETH"_s, TipoAlerta::abaixo, 100, false) });

        QCOMPARE(Teste::esperar(verificarAlertas()).disparados, 2);

        QCOMPARE(pedidos(), (QStringList { u"/api/v3/ticker/price"_s, u"/api/v3/ticker/24hr?symbol=BTCEUR"_s }));
        QCOMPARE(m_ambiente->notificacoes.recebidas.size(), 2);
        QCOMPARE(m_ambiente->notificacoes.recebidas.at(0).corpo, u"BTC acima de 60000 €. Agora: 61000 € (+3,50 % em 24 h)"_s);
        QCOMPARE(m_ambiente->notificacoes.recebidas.at(1).corpo, u"BTC sobe 2,00 % em 24 h. Agora: 61000 € (+3,50 % em 24 h)"_s);
        QList<bool> ligados;
        for (const Alerta &a : guardados())
            ligados.append(a.ligado);
        QCOMPARE(ligados, (QList<bool> { false, true, false, false }));
    }

    // The screen edits the store while a check waits for the exchange: the check marks only what fired, by id.
    void edicaoDuranteAVerificacaoFica()
    {
        m_ambiente->binance.responder(
            "GET", u"/api/v3/ticker/price"_s, Teste::RespostaFalsa(Teste::tickersBinance({ { "BTCEUR", "61000" } })).comAtraso(std::chrono::milliseconds(300)));
        guardar({ alerta(u"1"_s, u"BTC"_s, TipoAlerta::acima, 60000), alerta(u"2"_s, u"BTC"_s, TipoAlerta::abaixo, 1),
            alerta(u"3"_s, u"BTC"_s, TipoAlerta::acima, 50000) });
        auto verificacao = verificarAlertas();
        RepoAlertas().definirLigado(u"2"_s, false);
        RepoAlertas().remover(u"3"_s);

        QCOMPARE(Teste::esperar(std::move(verificacao)).disparados, 2);

        const QList<Alerta> depois = guardados();
        QCOMPARE(depois.size(), 2);
        QCOMPARE(depois.at(0).id, u"1"_s);
        QVERIFY(!depois.at(0).ligado);
        QVERIFY(depois.at(0).disparou);
        QCOMPARE(depois.at(1).id, u"2"_s);
        QVERIFY(!depois.at(1).ligado);
        QCOMPARE(depois.at(1).disparou, std::nullopt);
    }

    void variacaoPeloEuroOuPeloUsdt_data()
    {
        QTest::addColumn<Teste::RespostaFalsa>("emEur");
        QTest::addColumn<Teste::RespostaFalsa>("emUsdt");
        QTest::addColumn<std::optional<double>>("esperada");
        QTest::addColumn<QStringList>("simbolos");
        const Teste::RespostaFalsa semPar(R"({"code":-1121,"msg":"Invalid symbol."})", 400);
        QTest::newRow("par em euros") << variacao("-1.5") << variacao("9") << std::optional(-1.5) << QStringList { u"XYZEUR"_s };
        QTest::newRow("sem par em euros usa o de USDT") << semPar << variacao("2.25") << std::optional(2.25) << QStringList { u"XYZEUR"_s, u"XYZUSDT"_s };
        QTest::newRow("resposta ilegível passa ao USDT")
            << Teste::RespostaFalsa(R"({"priceChangePercent":"muito"})") << variacao("1") << std::optional(1.0) << QStringList { u"XYZEUR"_s, u"XYZUSDT"_s };
        QTest::newRow("nenhum par fica de fora") << semPar << Teste::RespostaFalsa("{}", 500) << std::optional<double>()
                                                 << QStringList { u"XYZEUR"_s, u"XYZUSDT"_s };
    }
    void variacaoPeloEuroOuPeloUsdt()
    {
        QFETCH(Teste::RespostaFalsa, emEur);
        QFETCH(Teste::RespostaFalsa, emUsdt);
        QFETCH(std::optional<double>, esperada);
        QFETCH(QStringList, simbolos);
        m_ambiente->binance.responder("GET", ticker24h, u"symbol=XYZEUR"_s, emEur);
        m_ambiente->binance.responder("GET", ticker24h, u"symbol=XYZUSDT"_s, emUsdt);

        const QHash<QString, double> variacoes = Teste::esperar(variacoes24h({ u"XYZ"_s, u"XYZ"_s }));

        QCOMPARE(variacoes.contains(u"XYZ"_s) ? std::optional(variacoes.value(u"XYZ"_s)) : std::nullopt, esperada);
        QStringList pedidos;
        for (const auto &p : m_ambiente->binance.pedidos())
            pedidos.append(p.consulta.value(0).second);
        QCOMPARE(pedidos, simbolos);
    }

    void semPrecosNemVariacoesDizQueNaoHaDados_data()
    {
        QTest::addColumn<bool>("haVariacao");
        QTest::addColumn<bool>("semDados");
        QTest::newRow("nada se leu") << false << true;
        QTest::newRow("leu-se uma variação") << true << false;
    }
    void semPrecosNemVariacoesDizQueNaoHaDados()
    {
        QFETCH(bool, haVariacao);
        QFETCH(bool, semDados);
        m_ambiente->binance.responder("GET", u"/api/v3/ticker/price"_s, Teste::RespostaFalsa("{}", 503));
        if (haVariacao)
            m_ambiente->binance.responder("GET", ticker24h, u"symbol=BTCEUR"_s, variacao("1"));
        const QList<Alerta> alertas { alerta(u"1"_s, u"BTC"_s, TipoAlerta::acima, 1), alerta(u"2"_s, u"BTC"_s, TipoAlerta::queda, 5) };
        guardar(alertas);

        const ResultadoVerificacao r = Teste::esperar(verificarAlertas());

        QCOMPARE(r.disparados, 0);
        QCOMPARE(r.semDados, semDados);
        QCOMPARE(guardados(), alertas);
    }

    // The alerts that fired before the refusal are not stored as fired, so they are notified again next time.
    void notificacaoRecusadaNaoGuardaNada()
    {
        servirPrecos({ { "BTCEUR", "70000" } });
        const QList<Alerta> alertas { alerta(u"1"_s, u"BTC"_s, TipoAlerta::acima, 60000), alerta(u"2"_s, u"BTC"_s, TipoAlerta::acima, 65000) };
        guardar(alertas);
        const QString texto = *m_ambiente->plataforma.preferencias.texto(u"alertas"_s);
        m_ambiente->notificacoes.recusar = true;

        QVERIFY_THROWS_EXCEPTION(ErroNotificacao, Teste::esperar(verificarAlertas()));

        QCOMPARE(m_ambiente->plataforma.preferencias.texto(u"alertas"_s), std::optional(texto));
    }

    void listaIlegivelFalhaSemPedidos()
    {
        m_ambiente->plataforma.preferencias.guardarTexto(u"alertas"_s, u"[{\"id\":\"1\",\"tipo\":\"acima\"}]"_s);
        QVERIFY_THROWS_EXCEPTION(ErroAlertas, Teste::esperar(verificarAlertas()));
        QCOMPARE(pedidos(), QStringList {});
    }
};

QTEST_GUILESS_MAIN(TstVerificacao)
#include "tst_verificacao.moc"
