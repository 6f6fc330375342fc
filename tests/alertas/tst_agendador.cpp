#include "alertas/agendador.h"
#include "alertas/repo_alertas.h"
#include "ambiente_alertas.h"
#include "esperar.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

/** The background checks: one at start, then one per interval, and the background-task entry. */
class TstAgendador : public QObject
{
    Q_OBJECT

    Teste::AmbienteAlertas m_ambiente;
    Teste::NotificacoesFalsas &m_notificacoes = m_ambiente.notificacoes;

    // An alert that fires on every check it is switched on for.
    void guardarAlertaQueDispara() { RepoAlertas().guardar({ { u"1"_s, u"BTC"_s, TipoAlerta::acima, 50000, true, std::nullopt } }); }

private Q_SLOTS:
    void initTestCase()
    {
        m_ambiente.binance.responder("GET", u"/api/v3/ticker/price"_s, Teste::RespostaFalsa(Teste::tickersBinance({ { "BTCEUR", "60000" } })));
    }
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    // Runs before the scheduler starts, whose checks would otherwise race with this one.
    void tarefaDeFundoVerificaUmaVezEDizQueCorreuBem()
    {
        guardarAlertaQueDispara();
        const auto antes = m_notificacoes.recebidas.size();
        QVERIFY(Teste::esperar(callbackDispatcher()));
        QCOMPARE(m_notificacoes.recebidas.size(), antes + 1);

        m_ambiente.plataforma.preferencias.guardarTexto(u"alertas"_s, u"ilegível"_s);
        QVERIFY(Teste::esperar(callbackDispatcher()));
    }

    void verificaJaEDepoisACadaIntervalo()
    {
        guardarAlertaQueDispara();
        const auto antes = m_notificacoes.recebidas.size();
        Agendador::iniciar(3s);
        // Well before the first tick.
        QTRY_COMPARE_WITH_TIMEOUT(m_notificacoes.recebidas.size(), antes + 1, 1500);
        QCOMPARE(m_notificacoes.recebidas.last().titulo, u"Alerta: BTC"_s);
        QVERIFY(!RepoAlertas().ler().at(0).ligado);

        RepoAlertas().definirLigado(u"1"_s, true);
        QTRY_COMPARE_WITH_TIMEOUT(m_notificacoes.recebidas.size(), antes + 2, 6000);

        // A second start neither checks at once nor adds a timer.
        RepoAlertas().definirLigado(u"1"_s, true);
        Agendador::iniciar(3s);
        QTest::qWait(1000);
        QCOMPARE(m_notificacoes.recebidas.size(), antes + 2);
    }
};

QTEST_GUILESS_MAIN(TstAgendador)
#include "tst_agendador.moc"
