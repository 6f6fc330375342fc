/*
 * Follows transactions from the store through the controller to what the IRS tab shows: years,
 * cards, rows of operations and the exported report. Each test builds its own `PortfolioDeTeste`,
 * starts it with a small history worked out by hand, and only then connects an `EstadoIrs` to its
 * controller. Settings and changes are applied asynchronously, so the tests wait for a signal or a
 * condition before reading again. File dialogs are answered by a recorder shared by the whole
 * class, and each test that exports queues its own answers.
 */
#include "apoio_portfolio.h"
#include "dialogos_gravados.h"
#include "portfolio/ecra/irs_tab.h"
#include "util/num.h"
#include "util/plataforma.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Teste::tx;

namespace
{
// Reads a row the way a view does, through the model's role, and not from the state directly.
LinhaOperacao linha(EstadoIrs &irs, int i)
{
    return irs.operacoes()->index(i).data(ModeloOperacoes::LinhaRole).value<LinhaOperacao>();
}
} // namespace

/** The IRS tab's year, cards, slices and report. */
class TstIrsTab : public QObject
{
    Q_OBJECT

    DialogosGravados m_dialogos;

private Q_SLOTS:
    // The platform object is shared by the whole process and receives a bare pointer to this
    // member, so `cleanupTestCase` takes it out again before the test object is destroyed.
    void initTestCase() { plataforma().dialogos = &m_dialogos; }
    void cleanupTestCase() { plataforma().dialogos = nullptr; }
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    void anosEFigurasDoAno()
    {
        Teste::PortfolioDeTeste p;
        Transacao semPais = tx(TipoTx::venda, "2023-06-01T10:00:00Z", u"BTC"_s, 0.25, 4000);
        Transacao pt = tx(TipoTx::venda, "2025-02-01T10:00:00Z", u"BTC"_s, 0.25, 3000);
        pt.pais = u"PT"_s;
        Transacao estrangeira = tx(TipoTx::venda, "2025-03-01T10:00:00Z", u"BTC"_s, 0.25, 1000);
        estrangeira.pais = u"MT"_s;
        // 1 BTC for 8 000 € makes each 0.25 sold cost 2 000. The results are then +2 000 in 2023,
        // and +1 000 and −1 000 in 2025.
        p.iniciar({ tx(TipoTx::compra, "2023-01-01T10:00:00Z", u"BTC"_s, 1, 8000), semPais, pt, estrangeira });

        EstadoIrs irs;
        irs.definirCtrl(p.ctrl.get());
        // Only years with sales are offered, most recent first: 2024 is missing because nothing
        // was sold in it.
        QCOMPARE(irs.anos(), (QStringList { u"2025"_s, u"2023"_s }));
        QCOMPARE(irs.anoMostrado(), u"2025"_s);
        QCOMPARE(irs.cartoes().value(1).linhas,
                 (QList<LinhaCartao> { { u"Operações"_s, u"2"_s }, { u"Resultado (não tributado)"_s, eur(1000 + -1000) } }));
        QCOMPARE(irs.operacoes()->rowCount(), 2);
        const LinhaOperacao perda = linha(irs, 1);
        QCOMPARE(perda.resultado, eur(-1000));
        QVERIFY(!perda.ganho);
        QCOMPARE(perda.valores, u"Aquisição 01/01/2023 · %1   →   Realização 01/03/2025 · %2"_s.arg(eur(2000), eur(1000)));
        // From 1 January 2023 to 1 March 2025 there are 365 + 366 + 59 = 790 days.
        QCOMPARE(perda.prazo, u"790 dias · MT · Anexo G1 · quadro 7"_s);

        // Sold after 151 days, the 2023 gain is taxable: 28 % of 2 000 is 560.
        irs.escolherAno(2023);
        QCOMPARE(irs.anoMostrado(), u"2023"_s);
        const Cartao tributavel = irs.cartoes().value(0);
        QCOMPARE(tributavel.linhas,
                 (QList<LinhaCartao> { { u"Operações"_s, u"1"_s }, { u"Mais-valias"_s, eur(2000) }, { u"Menos-valias"_s, eur(0) }, { u"Saldo"_s, eur(2000) },
                     { u"IRS estimado (taxa de 28 %)"_s, eur(560) } }));
        QCOMPARE(tributavel.avisos.value(1), u"1 operação sem país da contraparte: define-o em \"Ligações\" para saber o anexo certo."_s);
        QCOMPARE(linha(irs, 0).prazo, u"151 dias · país ? · Anexo G q.18A (PT) ou J q.9.4A (estrangeiro)"_s);

        // The picked year gone, the most recent shows; back again, the pick holds.
        Teste::esperar(p.ctrl->apagar(semPais.id));
        QCOMPARE(irs.anoMostrado(), u"2025"_s);
        QCOMPARE(Teste::esperar(p.ctrl->adicionar({ semPais })), 1);
        Teste::esperarEstado(*p.ctrl);
        QCOMPARE(irs.anoMostrado(), u"2023"_s);
    }

    // With no sales there is nothing to show, yet the swap setting must still work. The signal is
    // awaited after the call, so it has to come later from the event loop.
    void interruptorSemVendas()
    {
        Teste::PortfolioDeTeste p;
        p.iniciar({ tx(TipoTx::compra, "2025-01-10T10:00:00Z", u"BTC"_s, 1, 100) });
        EstadoIrs irs;
        irs.definirCtrl(p.ctrl.get());
        QVERIFY(irs.vazio());
        QSignalSpy alterado(&irs, &EstadoIrs::alterado);
        irs.definirHerdaData(true);
        QVERIFY(alterado.wait());
        QVERIFY(irs.trocaHerdaData());
    }

    void exportaORelatorio()
    {
        Teste::PortfolioDeTeste p;
        Transacao troca = tx(TipoTx::troca, "2024-06-01T10:00:00Z", u"ETH"_s, 1, 3000);
        troca.ativoRecebido = u"BTC"_s;
        troca.quantidadeRecebida = 0.05;
        // The sale is of a minute quantity, 0.00000005 BTC, against the BTC that came from the
        // swap; both operations belong to 2024.
        p.iniciar({ tx(TipoTx::compra, "2023-01-01T10:00:00Z", u"ETH"_s, 1, 1000), troca, tx(TipoTx::venda, "2024-07-01T10:00:00Z", u"BTC"_s, 0.00000005, 3) });
        EstadoIrs irs;
        irs.definirCtrl(p.ctrl.get());
        QSignalSpy mensagem(&irs, &EstadoIrs::mensagem);

        const QString caminho = p.pasta.filePath(u"relatorio.csv"_s);
        // The answer is queued before `exportar` asks for a path.
        m_dialogos.responder(caminho);
        irs.exportar();
        QTRY_COMPARE(mensagem.size(), 1);
        // Taking the message out leaves the spy empty, ready for the cancelled export further
        // down.
        QCOMPARE(mensagem.takeFirst(), (QVariantList { u"Relatório guardado."_s, 4000 }));
        // The suggested name carries the year on display, here 2024.
        QCOMPARE(m_dialogos.pedidos().last().nomeSugerido, u"irs_cripto_2024.csv"_s);
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file opens with the UTF-8 byte order mark, which tells spreadsheet programs how to
        // read the accents; the rest is exactly the report's text.
        QCOMPARE(f.readAll(), "\xEF\xBB\xBF" + relatorioCsv(p.ctrl->resultado().ano(2024)).toUtf8());

        // A cancelled dialog is silent.
        m_dialogos.responder(std::nullopt);
        irs.exportar();
        QTRY_VERIFY(!irs.ocupado());
        // Waits a moment longer after the export is over, since a message could still arrive late.
        QVERIFY(!mensagem.wait(100));
    }

    /**
     * The example: BTC bought at two providers, sold at the second. One queue per asset takes the 2022 lot
     * (exempt) and the card says what FIFO per provider makes of it; switched on, the figures are those and the
     * card goes, and the setting is stored.
     */
    void fifoPorEntidade()
    {
        Teste::PortfolioDeTeste p;
        Transacao compraAntiga = Teste::txEm(TipoTx::compra, "2022-01-10T10:00:00Z", u"BTC"_s, 1, 25000, u"Coinbase"_s);
        Transacao compraNova = Teste::txEm(TipoTx::compra, "2024-03-10T10:00:00Z", u"BTC"_s, 1, 50000, u"Binance"_s);
        Transacao venda = Teste::txEm(TipoTx::venda, "2024-06-10T10:00:00Z", u"BTC"_s, 1, 60000, u"Binance"_s, u"MT"_s);
        p.iniciar({ compraAntiga, compraNova, venda });
        EstadoIrs irs;
        irs.definirCtrl(p.ctrl.get());

        QVERIFY(!irs.fifoPorEntidade());
        QCOMPARE(irs.cartoes().size(), 3);
        // A single queue uses the oldest lot first: 60 000 − 25 000 = 35 000, held for over two
        // years.
        QCOMPARE(irs.cartoes()[1].linhas.value(1).valor, eur(35000));
        QCOMPARE(irs.cartoes()[2].avisos.value(1), u"Com FIFO por entidade, o saldo tributável de 2024 seria %1."_s.arg(eur(10000)));

        irs.definirFifoPorEntidade(true);
        // The switch triggers a new calculation, so the new value does not show at once.
        QTRY_VERIFY(irs.fifoPorEntidade());
        QCOMPARE(irs.cartoes().size(), 2);
        // Now the Binance sale uses the Binance lot: 60 000 − 50 000 = 10 000, taxed at 28 %, or 2
        // 800.
        QCOMPARE(irs.cartoes()[0].linhas.value(3).valor, eur(10000));
        QCOMPARE(irs.cartoes()[0].linhas.value(4), (LinhaCartao { u"IRS estimado (taxa de 28 %)"_s, eur(2800) }));
        // Read back from disk by a separate store, which proves the setting was written and not
        // just held in memory.
        Repositorio relido(p.pasta.path(), nullptr);
        relido.carregar();
        QVERIFY(relido.fifoPorEntidade);
    }

    /**
     * Bahamas (neither treaty nor bilateral agreement): a long-held sale is taxed, with the note on the bilateral
     * reading; a loss against a privileged regime stays out of the balance; an unknown code is named.
     */
    void contrapartesNoEstrangeiro()
    {
        Teste::PortfolioDeTeste p;
        Transacao bahamas = Teste::txEm(TipoTx::venda, "2024-06-01T10:00:00Z", u"BTC"_s, 1, 60000, u"Manual"_s, u"BS"_s);
        Transacao perda = Teste::txEm(TipoTx::venda, "2024-07-01T10:00:00Z", u"ETH"_s, 1, 1500, u"Manual"_s, u"AE"_s);
        Transacao desconhecido = Teste::txEm(TipoTx::venda, "2024-08-01T10:00:00Z", u"ETH"_s, 1, 2500, u"Manual"_s, u"UK"_s);
        // ETH costs 2 000 per unit, so the sales give +40 000 on BTC, −500 to AE and +500 to UK.
        p.iniciar({ tx(TipoTx::compra, "2023-01-10T10:00:00Z", u"BTC"_s, 1, 20000), tx(TipoTx::compra, "2024-02-01T10:00:00Z", u"ETH"_s, 2, 4000),
            bahamas, perda, desconhecido });
        EstadoIrs irs;
        irs.definirCtrl(p.ctrl.get());

        const Cartao tributavel = irs.cartoes().value(0);
        QCOMPARE(tributavel.linhas.value(1).valor, eur(40500));
        QCOMPARE(tributavel.linhas.value(3), (LinhaCartao { u"Menos-valias que não contam (art. 43.º, n.º 5)"_s, eur(-500) }));
        // Gains of 40 000 + 500 stay whole: counting the −500 would have given 40 000.
        QCOMPARE(tributavel.linhas.value(4).valor, eur(40500));
        QVERIFY(tributavel.avisos.value(1).startsWith(u"1 operação com contraparte fora da UE/EEE sem convenção nem acordo"_s));
        QVERIFY(tributavel.avisos.value(2).contains(u"«bilateral ou multilateral»"_s));
        QVERIFY(tributavel.avisos.value(3).startsWith(u"Código de país da contraparte desconhecido: \"UK\" (o Reino Unido é GB)."_s));
        // 508 days is well over 365; the counterparty's country is what keeps this sale taxable.
        QCOMPARE(linha(irs, 0).prazo, u"508 dias · BS · Anexo G · quadro 18B"_s);
    }

    /** Before 2023: realised figures, no tax line, the regime's note, and no annex on the slice. */
    void anoAntesDoRegime()
    {
        Teste::PortfolioDeTeste p;
        Transacao venda = tx(TipoTx::venda, "2021-06-10T10:00:00Z", u"BTC"_s, 1, 40000);
        venda.pais = u"PT"_s;
        p.iniciar({ tx(TipoTx::compra, "2021-01-10T10:00:00Z", u"BTC"_s, 1, 10000), venda });
        EstadoIrs irs;
        irs.definirCtrl(p.ctrl.get());

        const Cartao realizado = irs.cartoes().value(0);
        QCOMPARE(realizado.titulo, u"Menos de 365 dias · realizado"_s);
        // Four lines and not the five of a 2023 card: the estimated tax is absent, and the balance
        // of 40 000 − 10 000 = 30 000 is the last.
        QCOMPARE(realizado.linhas.size(), 4);
        QCOMPARE(realizado.linhas.value(3).valor, eur(30000));
        QCOMPARE(realizado.avisos.value(0), notaAntesDoRegime(2021));
        QCOMPARE(linha(irs, 0).prazo, u"151 dias · PT · sem anexo (antes de 2023)"_s);
    }
};

QTEST_GUILESS_MAIN(TstIrsTab)
#include "tst_irs_tab.moc"
