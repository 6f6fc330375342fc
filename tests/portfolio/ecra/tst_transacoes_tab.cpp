/*
 * Puts EstadoTransacoes through its import, template and export actions with no window. The file
 * dialog is replaced by one DialogosGravados for the whole run: a test queues a path with
 * responder(), calls the action, then waits for importado, mensagem or previaPronta, since the
 * outcome arrives by signal. Each test that needs a portfolio starts its own PortfolioDeTeste and
 * binds a new tab to it with definirCtrl() before acting. textoDaImportacao needs neither and
 * checks the report's wording alone.
 */
#include "apoio_portfolio.h"
#include "dialogos_gravados.h"
#include "portfolio/csv/csv_import.h"
#include "portfolio/ecra/transacoes_tab.h"
#include "util/plataforma.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Teste::tx;

namespace
{
QStringList linhasErradas(int n)
{
    QStringList erros;
    for (int i = 0; i < n; ++i)
        erros.append(u"Linha %1: data inválida."_s.arg(i + 2));
    return erros;
}

// Writes the bytes with no newline translation and closes the file on return, so it is complete
// when the tab reads it.
void escrever(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

/** The transactions tab: its rows and the CSV import, template and export. */
class TstTransacoesTab : public QObject
{
    Q_OBJECT

    DialogosGravados m_dialogos;

    /// Imports through the tab, the dialog answering what the test queued; the report's text.
    static QString importar(EstadoTransacoes &tab)
    {
        // The spy has to exist before the call, or a signal could be missed. wait() counts only
        // what arrives while it runs, so this relies on importado coming through the event loop
        // and not from within importar().
        QSignalSpy importado(&tab, &EstadoTransacoes::importado);
        tab.importar();
        if (!importado.wait(10000))
            return {};
        Teste::esperarEstado(*tab.ctrl());
        return importado.first().first().toString();
    }

    /// Runs one of the tab's save actions, the dialog answering `caminho`; the snack bar's text.
    QString guardar(EstadoTransacoes &tab, const QString &caminho, void (EstadoTransacoes::*acao)())
    {
        QSignalSpy mensagem(&tab, &EstadoTransacoes::mensagem);
        m_dialogos.responder(caminho);
        (tab.*acao)();
        // mensagem may already have come during the call, and wait() would then sit out its
        // timeout for a second one; it is used only while the spy is empty.
        if (mensagem.isEmpty() && !mensagem.wait())
            return {};
        return mensagem.first().first().toString();
    }

private Q_SLOTS:
    // plataforma() outlives this object, so the pointer is taken back at the end, before
    // m_dialogos goes away.
    void initTestCase() { plataforma().dialogos = &m_dialogos; }
    void cleanupTestCase() { plataforma().dialogos = nullptr; }
    // Qt forgets these patterns after each test function, so they are set again before each one:
    // any warning fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    void textoDaImportacao_data()
    {
        QTest::addColumn<qsizetype>("aceites");
        QTest::addColumn<int>("acrescentadas");
        QTest::addColumn<QStringList>("erros");
        QTest::addColumn<QString>("texto");
        // The repeated count is aceites less acrescentadas: 3 accepted and 2 added leave 1, which
        // takes the singular, while 0 added takes the plural.
        QTest::newRow("uma") << qsizetype { 1 } << 1 << QStringList {} << u"1 transação importada."_s;
        QTest::newRow("todas repetidas") << qsizetype { 4 } << 0 << QStringList {} << u"0 transações importadas (4 repetidas ignoradas)."_s;
        QTest::newRow("uma repetida") << qsizetype { 3 } << 2 << QStringList {} << u"2 transações importadas (1 repetida ignorada)."_s;
        QTest::newRow("coluna em falta") << qsizetype { 0 } << 0 << QStringList { u"Falta a coluna \"valor_eur\"."_s }
                                         << u"0 transações importadas.\n\nLinhas com erro:\nFalta a coluna \"valor_eur\"."_s;
        QTest::newRow("20 erros, todos") << qsizetype { 0 } << 0 << linhasErradas(20)
                                         << u"0 transações importadas.\n\nLinhas com erro:\n"_s + linhasErradas(20).join(u'\n');
        // The list stops after 20 messages: exactly 20 have nothing after them, while 25 give the
        // first 20 and a line with only "…".
        QTest::newRow("25 erros, 20 e …") << qsizetype { 0 } << 0 << linhasErradas(25)
                                          << u"0 transações importadas.\n\nLinhas com erro:\n"_s + linhasErradas(20).join(u'\n') + u"\n…"_s;
    }

    void textoDaImportacao()
    {
        QFETCH(qsizetype, aceites);
        QFETCH(int, acrescentadas);
        QFETCH(QStringList, erros);
        QTEST(textoImportacao(aceites, acrescentadas, erros), "texto");
    }

    // The template saved, imported, then exported and imported again: all of it repeated.
    void modeloImportacaoEExportacao()
    {
        Teste::PortfolioDeTeste p;
        p.iniciar();
        EstadoTransacoes tab;
        // Checks the model's signals and indexes through both imports and reports a breach as a
        // test failure; it is attached while the list is still empty, to see the first rows go in.
        QAbstractItemModelTester tester(tab.transacoes());
        tab.definirCtrl(p.ctrl.get());
        QVERIFY(!tab.temTransacoes());

        const QString modelo = p.pasta.filePath(u"modelo.csv"_s);
        QCOMPARE(guardar(tab, modelo, &EstadoTransacoes::guardarModelo), u"Modelo guardado."_s);
        QCOMPARE(m_dialogos.pedidos().last().nomeSugerido, u"modelo_transacoes_quelvara.csv"_s);

        m_dialogos.responder(modelo);
        QCOMPARE(importar(tab), u"5 transações importadas."_s);
        QVERIFY(tab.temTransacoes());
        QCOMPARE(tab.transacoes()->rowCount(), 5);
        const QModelIndex primeira = tab.transacoes()->index(0);
        QCOMPARE(primeira.data(ModeloTransacoes::TituloRole).toString().left(6), u"Venda "_s);
        QCOMPARE(primeira.data(ModeloTransacoes::SubtituloRole).toString(), u"10/02/2025 · Binance"_s);

        const QString copia = p.pasta.filePath(u"copia.csv"_s);
        QCOMPARE(guardar(tab, copia, &EstadoTransacoes::exportar), u"Cópia das transações guardada."_s);
        QCOMPARE(m_dialogos.pedidos().last().nomeSugerido, u"transacoes_quelvara.csv"_s);
        m_dialogos.responder(copia);
        // The copy has to keep whatever duplicates are recognised by; a value lost or rounded on
        // export could bring rows back as new ones.
        QCOMPARE(importar(tab), u"0 transações importadas (5 repetidas ignoradas)."_s);
        QCOMPARE(tab.transacoes()->rowCount(), 5);
    }

    void linhasComErroEColunaEmFalta_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<qsizetype>("linhas");
        QByteArray errado = "data;tipo;ativo;quantidade;valor_eur\n";
        for (int i = 0; i < 25; ++i)
            errado += "ontem;compra;BTC;1;10\n";
        // inicio is only the beginning of the report, so linhas pins its length: the summary, a
        // blank line, the heading, 20 errors and "…" make 24.
        QTest::newRow("25 linhas erradas") << errado << u"0 transações importadas.\n\nLinhas com erro:\nLinha 2: data inválida.\n"_s << qsizetype { 24 };
        QTest::newRow("sem valor_eur") << QByteArray("data;tipo;ativo;quantidade\n2024-01-01;compra;BTC;1\n")
                                       << u"0 transações importadas.\n\nLinhas com erro:\nFalta a coluna \"valor_eur\"."_s << qsizetype { 5 };
    }

    void linhasComErroEColunaEmFalta()
    {
        QFETCH(QByteArray, csv);
        Teste::PortfolioDeTeste p;
        p.iniciar();
        EstadoTransacoes tab;
        tab.definirCtrl(p.ctrl.get());
        const QString caminho = p.pasta.filePath(u"importar.csv"_s);
        escrever(caminho, csv);
        m_dialogos.responder(caminho);
        const QString texto = importar(tab);
        QFETCH(QString, inicio);
        QVERIFY2(texto.startsWith(inicio), qPrintable(texto));
        QTEST(texto.split(u'\n').size(), "linhas");
        QVERIFY(!tab.temTransacoes());
    }

    // An exchange's export is previewed before anything is stored; the same file a second time has nothing new.
    void exportacaoPrevistaAntesDeGuardar()
    {
        Teste::PortfolioDeTeste p;
        p.iniciar();
        EstadoTransacoes tab;
        tab.definirCtrl(p.ctrl.get());
        const QString coinbase = QFINDTESTDATA(u"../csv/dados/coinbase.csv"_s);
        for (int vez = 0; vez < 2; ++vez) {
            QSignalSpy pronta(&tab, &EstadoTransacoes::previaPronta);
            m_dialogos.responder(coinbase);
            // importar() is called directly: for an exchange's file it stops at the preview, and
            // the helper above would wait for importado, which comes only after
            // confirmarImportacao().
            tab.importar();
            QVERIFY(pronta.wait(10000));
            const QVariantMap ficheiro = tab.previa()->ficheiros().value(0).toMap();
            QCOMPARE(ficheiro.value(u"formato"_s).toString(), u"Coinbase"_s);
            QCOMPARE(ficheiro.value(u"naoTributaveis"_s).toString(), u"6 linhas sem imposto (depósitos, movimentos internos), não guardadas"_s);
            if (vez == 0) {
                QVERIFY(!tab.temTransacoes());
                // 2 + 1 + 3 + 2 = 8 operations, the number that the summary, the report and the
                // stored state have to agree on; the 6 untaxed rows stay out of it.
                QCOMPARE(ficheiro.value(u"contagem"_s).toString(), u"2 compras · 1 venda · 3 trocas · 2 recompensas"_s);
                QCOMPARE(tab.previa()->resumo(), u"Importar 8 operações novas."_s);
                QSignalSpy importado(&tab, &EstadoTransacoes::importado);
                tab.confirmarImportacao();
                QVERIFY(importado.wait(10000));
                QCOMPARE(importado.first().first().toString(), u"8 transações importadas."_s);
                QCOMPARE(p.ctrl->estado().transacoes.size(), 8);
            } else {
                QCOMPARE(tab.previa()->novas(), 0);
                QCOMPARE(ficheiro.value(u"repetidas"_s).toString(), u"8 já no portefólio, ignoradas"_s);
                QCOMPARE(tab.previa()->resumo(), u"Nada de novo: tudo o que estes ficheiros trazem já está no portefólio."_s);
                tab.cancelarImportacao();
                QVERIFY(tab.previa()->ficheiros().isEmpty());
            }
        }
    }

    // Files dropped on the tab: each one in the preview, the unreadable and the unknown with their reason.
    void ficheirosLargados()
    {
        Teste::PortfolioDeTeste p;
        p.iniciar();
        EstadoTransacoes tab;
        tab.definirCtrl(p.ctrl.get());
        const QString outro = p.pasta.filePath(u"outro.csv"_s);
        escrever(outro, "nome,idade\nAna,30\n");
        const QString modelo = p.pasta.filePath(u"meu.csv"_s);
        escrever(modelo, "data;tipo;ativo;quantidade;valor_eur\n2024-03-01;compra;SOL;2;50\n");
        QSignalSpy pronta(&tab, &EstadoTransacoes::previaPronta);
        // One of each kind: an exchange's export, a CSV of an unknown layout, the program's own
        // layout, a missing file and a web address. The preview has to keep this order, as the
        // checks below go by position.
        tab.largar({ QUrl::fromLocalFile(QFINDTESTDATA(u"../csv/dados/coinbase.csv"_s)), QUrl::fromLocalFile(outro), QUrl::fromLocalFile(modelo),
                     QUrl::fromLocalFile(p.pasta.filePath(u"nao-existe.csv"_s)), QUrl(u"https://exemplo.pt/a.csv"_s) });
        QVERIFY(pronta.wait(10000));
        const QVariantList ficheiros = tab.previa()->ficheiros();
        QCOMPARE(ficheiros.size(), 5);
        QCOMPARE(ficheiros[0].toMap().value(u"nome"_s).toString(), u"coinbase.csv"_s);
        QVERIFY(ficheiros[1].toMap().value(u"erro"_s).toString().contains(u"nem uma exportação conhecida"_s));
        QCOMPARE(ficheiros[2].toMap().value(u"formato"_s).toString(), u"CSV de transações do Quelvara"_s);
        QVERIFY(!ficheiros[3].toMap().value(u"erro"_s).toString().isEmpty());
        QCOMPARE(ficheiros[4].toMap().value(u"erro"_s).toString(), u"Só se importam ficheiros deste computador."_s);
        // 8 from the exchange's export and 1 from meu.csv; the three entries with an error add
        // nothing.
        QCOMPARE(tab.previa()->novas(), 9);
    }

    // A store that cannot be written tells the tab, which says so; the list keeps what the file holds.
    void falhaDaLojaNaImportacao()
    {
        Teste::PortfolioDeTeste p;
        p.iniciar({ tx(TipoTx::compra, "2025-01-10T10:00:00Z", u"BTC"_s, 1, 100) });
        EstadoTransacoes tab;
        tab.definirCtrl(p.ctrl.get());
        const QString caminho = p.pasta.filePath(u"m.csv"_s);
        escrever(caminho, modeloCsv().toUtf8());
        // Blocked only now, once the first transaction and the CSV are in place; the object lives
        // to the end of the test, so the whole import runs against a store closed to writing.
        const Teste::GravacaoBloqueada bloqueio(p.repo.caminho());
        QSignalSpy mensagem(&tab, &EstadoTransacoes::mensagem);
        m_dialogos.responder(caminho);
        tab.importar();
        QTRY_COMPARE(mensagem.size(), 1);
        QVERIFY(mensagem.first().first().toString().startsWith(u"Não foi possível guardar"_s));
        QVERIFY(!tab.ocupado());
        // Still the one purchase from the start: the template's 5 transactions must not show as if
        // they had been stored.
        QCOMPARE(tab.transacoes()->rowCount(), 1);
    }
};

QTEST_GUILESS_MAIN(TstTransacoesTab)
#include "tst_transacoes_tab.moc"
