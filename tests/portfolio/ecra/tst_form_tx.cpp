/*
 * Drives the transaction form the way the screen does: texts go in through the setters, an action
 * is called, and the outcome is read from the form, the controller's state or the store's file.
 * Every test starts with a new temporary store holding one ETH purchase, a fake exchange and a
 * blank form; `abrir` replaces the form when a test needs a second one or an edit. Saving is
 * asynchronous, so most tests go through the `guardar` helper, which waits for the controller's
 * queue. The ones that call the form's own `guardar` do so to look at the moment before the write
 * ends.
 */
#include "apoio_portfolio.h"
#include "portfolio/ecra/form_tx.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Teste::tx;

namespace
{
/// The form's texts, in the order of the form.
struct Campos {
    // The form takes the type as a plain number, the value of `TipoTx`: 0 is a purchase, 1 a sale
    // and 2 a swap in the rows below.
    int tipo = 0;
    QString ativo;
    QString quantidade;
    QString ativoRecebido;
    QString quantidadeRecebida;
    QString valor;
};

// Sets every one of these fields, empty ones included, so whatever the form held in them is
// overwritten. Date, provider, destination, country and commission are left alone and have to be
// set separately.
void preencher(EstadoFormTx &f, const Campos &c)
{
    f.definirTipo(c.tipo);
    f.definirAtivo(c.ativo);
    f.definirQuantidade(c.quantidade);
    f.definirAtivoRecebido(c.ativoRecebido);
    f.definirQuantidadeRecebida(c.quantidadeRecebida);
    f.definirValor(c.valor);
}
} // namespace

// Needed for these types to be used as test data columns.
Q_DECLARE_METATYPE(Campos)
Q_DECLARE_METATYPE(Transacao)

/** The transaction form's rules, over a real controller and store. */
class TstFormTx : public QObject
{
    Q_OBJECT

    std::unique_ptr<Teste::PortfolioDeTeste> m_p;
    // Declared after `m_p` so that it is destroyed first: the form is given a bare pointer to the
    // controller that `m_p` owns.
    std::unique_ptr<EstadoFormTx> m_form;

    /// Presses "Guardar" and waits for the store when the record passes the checks.
    bool guardar()
    {
        // Both spies exist before the call, because a signal may be emitted while `guardar` is
        // still running.
        QSignalSpy concluido(m_form.get(), &EstadoFormTx::concluido);
        QSignalSpy ocupado(m_form.get(), &EstadoFormTx::ocupadoAlterado);
        m_form->guardar();
        // A refused record leaves the form idle and the loop is skipped. Otherwise each change of
        // the busy flag wakes it to look again, and 10 seconds without one ends it.
        while (m_form->ocupado() && ocupado.wait(10000)) { }
        // The form can be done before the controller's state shows the new record; the tests read
        // that state right after this helper returns.
        Teste::esperarEstado(*m_p->ctrl);
        // The form asks to be closed exactly once when the record is accepted, and not at all when
        // it is refused.
        return concluido.size() == 1;
    }

    void abrir(const QString &id = {})
    {
        // The previous form is destroyed here, even with a save or a search still running. An
        // empty `id` means a new transaction; any other edits the one stored under it, which must
        // already be in the controller's state.
        m_form = std::make_unique<EstadoFormTx>();
        // The order QML may set them in: the id before the controller.
        m_form->definirIdEditado(id);
        m_form->definirCtrl(m_p->ctrl.get());
    }

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        m_p = std::make_unique<Teste::PortfolioDeTeste>();
        // This purchase counts in the sizes checked below: 1 means nothing was added, 2 means one
        // record was.
        m_p->iniciar({ tx(TipoTx::compra, "2024-03-01T10:00:00Z", u"ETH"_s, 1, 3000) });
        abrir();
    }

    // The form goes before the controller it points to.
    void cleanup()
    {
        m_form.reset();
        m_p.reset();
    }

    // Each row expects a single message, so the table also fixes the order of the checks: with
    // everything empty, it is the value that gets reported, ahead of the asset.
    void recusa_data()
    {
        QTest::addColumn<Campos>("campos");
        QTest::addColumn<QString>("erro");
        QTest::newRow("valor vazio") << Campos { 0, u"BTC"_s, u"1"_s, {}, {}, {} } << u"Indica o valor em EUR."_s;
        QTest::newRow("valor -5") << Campos { 0, u"BTC"_s, u"1"_s, {}, {}, u"-5"_s } << u"Indica o valor em EUR."_s;
        QTest::newRow("valor ilegível") << Campos { 0, u"BTC"_s, u"1"_s, {}, {}, u"abc"_s } << u"Indica o valor em EUR."_s;
        QTest::newRow("valor antes do ativo") << Campos { 0, {}, {}, {}, {}, {} } << u"Indica o valor em EUR."_s;
        // 1e400 is beyond what a double can hold (about 1.8e308); it has to be refused as not a
        // number instead of being stored as infinity.
        QTest::newRow("quantidade infinita") << Campos { 0, u"BTC"_s, u"1e400"_s, {}, {}, u"10"_s }
                                             << u"Os valores têm de ser números."_s;
        // Spaces alone count as no asset.
        QTest::newRow("sem ativo") << Campos { 1, u"  "_s, u"1"_s, {}, {}, u"10"_s } << u"Falta o ativo."_s;
        // An empty quantity is treated like zero and gets the same message.
        QTest::newRow("quantidade vazia") << Campos { 0, u"BTC"_s, {}, {}, {}, u"10"_s } << u"A quantidade tem de ser maior que zero."_s;
        // The two assets are compared without regard to case; otherwise a coin could be swapped
        // for itself.
        QTest::newRow("troca eth por ETH") << Campos { 2, u"eth"_s, u"1"_s, u"ETH"_s, u"0,1"_s, u"10"_s } << u"O ativo recebido tem de ser diferente."_s;
        QTest::newRow("troca sem quantidade recebida") << Campos { 2, u"ETH"_s, u"1"_s, u"BTC"_s, {}, u"10"_s } << u"Falta a quantidade recebida."_s;
    }

    void recusa()
    {
        QFETCH(Campos, campos);
        QFETCH(QString, erro);
        preencher(*m_form, campos);
        QVERIFY(!guardar());
        QCOMPARE(m_form->erro(), erro);
        // A refused record must not reach the store: only the initial purchase is there.
        QCOMPARE(m_p->ctrl->estado().transacoes.size(), 1);
        // What the record is made of clears the message; the source does not.
        m_form->definirCorretora(u"Kraken"_s);
        QCOMPARE(m_form->erro(), erro);
        m_form->definirComissao(u"1"_s);
        QCOMPARE(m_form->erro(), QString {});
    }

    // What is typed is tidied up before it is stored: " eth " becomes ETH, "1 000,50" becomes
    // 1000.5, and "pt" becomes PT. A provider made of spaces is stored as "Manual".
    void guardaNova()
    {
        preencher(*m_form, { 2, u" eth "_s, u"0,5"_s, u"btc"_s, u"0,02"_s, u"1 000,50"_s });
        m_form->definirCorretora(u"  "_s);
        m_form->definirPais(u"pt"_s);
        QVERIFY(guardar());
        const Transacao t = m_p->ctrl->estado().transacoes.last();
        QCOMPARE(t.ativo, u"ETH"_s);
        QCOMPARE(t.quantidade, 0.5);
        QCOMPARE(t.valorEur, 1000.5);
        QCOMPARE(t.ativoRecebido, std::optional(u"BTC"_s));
        QCOMPARE(t.quantidadeRecebida, std::optional(0.02));
        QCOMPARE(t.origem, u"Manual"_s);
        QCOMPARE(t.pais, u"PT"_s);
        // A record typed by hand carries no external identifier.
        QVERIFY(!t.idExterno);
    }

    // 0.5 BTC leaves Kraken in every row. The first row loses 0.0005 on the way; an empty field
    // means all of it arrived and is stored as no value, not as a copy of 0.5.
    void guardaTransferencia_data()
    {
        QTest::addColumn<QString>("chegou");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<std::optional<double>>("quantidadeRecebida");
        QTest::addColumn<QString>("erro");
        QTest::newRow("com comissão em espécie") << u"0,4995"_s << u" Ledger "_s << std::optional(0.4995) << QString();
        QTest::newRow("vazio: chegou tudo") << QString() << u"Ledger"_s << std::optional<double>() << QString();
        QTest::newRow("quantidade que não é número") << u"abc"_s << u"Ledger"_s << std::optional<double>()
                                                     << u"A quantidade recebida tem de ser um número (ou fica vazia se chegou tudo)."_s;
        // 0.6 arriving out of 0.5 sent is impossible and is refused.
        QTest::newRow("mais do que saiu") << u"0,6"_s << u"Ledger"_s << std::optional<double>()
                                          << u"A quantidade recebida não pode ser maior que a enviada."_s;
        QTest::newRow("sem destino") << QString() << u" "_s << std::optional<double>() << u"Falta o destino da transferência."_s;
        // "kraken" and "Kraken" are the same provider, so the transfer would lead nowhere.
        QTest::newRow("para a mesma entidade") << QString() << u"kraken"_s << std::optional<double>() << u"O destino tem de ser diferente da origem."_s;
    }

    /** A transfer needs no value; its country is not asked for, and what it was is dropped. */
    void guardaTransferencia()
    {
        QFETCH(QString, chegou);
        QFETCH(QString, destino);
        QFETCH(std::optional<double>, quantidadeRecebida);
        QFETCH(QString, erro);
        preencher(*m_form, { static_cast<int>(TipoTx::transferencia), u"btc"_s, u"0,5"_s, {}, chegou, {} });
        QVERIFY(m_form->transferencia());
        m_form->definirCorretora(u"Kraken"_s);
        m_form->definirDestino(destino);
        m_form->definirPais(u"PT"_s);
        // One body serves both kinds of row: the form must close precisely when the row expects no
        // error.
        QCOMPARE(guardar(), erro.isEmpty());
        QCOMPARE(m_form->erro(), erro);
        if (!erro.isEmpty())
            return;
        const Transacao t = m_p->ctrl->estado().transacoes.last();
        QCOMPARE(t.tipo, TipoTx::transferencia);
        QCOMPARE(t.valorEur, 0.0);
        QCOMPARE(t.origem, u"Kraken"_s);
        QCOMPARE(t.origemDestino, std::optional(u"Ledger"_s));
        QCOMPARE(t.quantidadeRecebida, quantidadeRecebida);
        QCOMPARE(t.pais, QString());
    }

    // Type, asset, minute, quantity and value match the purchase made in `init`. The form closes
    // as if it had saved, but the state still holds the one original, with its own id.
    void repetidaFechaSemAcrescentar()
    {
        const Transacao existente = m_p->ctrl->estado().transacoes.first();
        m_form->escolherDia(u"2024-03-01"_s);
        m_form->escolherHora(10, 0);
        preencher(*m_form, { 0, u"eth"_s, u"1"_s, {}, {}, u"3000"_s });
        QVERIFY(guardar());
        QCOMPARE(m_p->ctrl->estado().transacoes, QList { existente });
    }

    // Editing must carry over what the form has no reason to change, such as the external
    // identifier and the note, while dropping what no longer fits the chosen type.
    void edicaoGuardaOQueNaoSeVe()
    {
        Transacao troca = tx(TipoTx::troca, "2024-05-01T08:15:00Z", u"ETH"_s, 0.5, 1500);
        troca.ativoRecebido = u"BTC"_s;
        troca.quantidadeRecebida = 0.025;
        troca.idExterno = u"binance-778"_s;
        troca.origem = u"Binance"_s;
        troca.nota = u"1 USDT = 0,9100 € (vela horária)"_s;
        QCOMPARE(Teste::esperar(m_p->ctrl->adicionar({ troca })), 1);
        // The form looks the record up by id in the controller's state, so that state has to have
        // arrived before `abrir`.
        Teste::esperarEstado(*m_p->ctrl);
        abrir(troca.id);
        QVERIFY(m_form->editando());
        QCOMPARE(m_form->titulo(), u"Editar transação"_s);
        QCOMPARE(m_form->textoData(), u"01/05/2024 08:15 UTC"_s);
        QCOMPARE(m_form->quantidadeRecebida(), u"0,025"_s);
        // A record without a commission shows an empty field, not a zero.
        QCOMPARE(m_form->comissao(), QString {});
        QCOMPARE(m_form->nota(), troca.nota);
        // A swap turned into a sale loses its received side.
        m_form->definirTipo(static_cast<int>(TipoTx::venda));
        QCOMPARE(m_form->rotuloValor(), u"Total recebido (sem comissão)"_s);
        QVERIFY(guardar());
        // Found under the same id, and the total below stays at 2: the edit replaces the record
        // instead of adding another.
        const Transacao t = *m_p->ctrl->transacao(troca.id);
        QCOMPARE(t.tipo, TipoTx::venda);
        QVERIFY(!t.ativoRecebido);
        QVERIFY(!t.quantidadeRecebida);
        QCOMPARE(t.idExterno, troca.idExterno);
        QCOMPARE(t.nota, troca.nota);
        QCOMPARE(m_p->ctrl->estado().transacoes.size(), 2);
    }

    // Day and hour are picked in two steps. Giving up on the second keeps the day and settles on
    // 12:00 UTC.
    void horaCanceladaFicaMeioDia()
    {
        m_form->escolherDia(u"2024-03-05"_s);
        m_form->cancelarHora();
        QCOMPARE(m_form->textoData(), u"05/03/2024 12:00 UTC"_s);
        QCOMPARE(m_form->dia(), u"2024-03-05"_s);
    }

    void precoDeMercado_data()
    {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("erro");
        // The candle opens at 10:00 UTC on 5 March 2024, the hour that contains the 10:30 asked
        // for. 0.5 × 1234.567 = 617.2835, written as 617,28.
        QTest::newRow("0,5 a 1 234,567 €") << Teste::velasBinance({ { 1709632800000, "1234.567" } }) << 200 << u"617,28"_s << QString {};
        // An answer without candles means the asset has no price then; it must not be mistaken for
        // a failed connection, which the next row covers.
        QTest::newRow("sem vela") << QByteArray("[]") << 200 << QString {} << u"Sem preço em EUR para SOL nessa data."_s;
        QTest::newRow("sem ligação") << QByteArray("{}") << 503 << QString {} << u"Sem ligação à internet."_s;
    }

    void precoDeMercado()
    {
        QFETCH(QByteArray, resposta);
        QFETCH(int, estado);
        // The reply has to be in place before the form asks for it.
        m_p->binance.responder("GET", u"/api/v3/klines"_s, Teste::RespostaFalsa(resposta, estado));
        m_form->definirTipo(static_cast<int>(TipoTx::recompensa));
        m_form->definirAtivo(u"sol"_s);
        m_form->definirQuantidade(u"0,5"_s);
        m_form->escolherDia(u"2024-03-05"_s);
        m_form->escolherHora(10, 30);
        m_form->precoMercado();
        // The search shows as running as soon as the call returns, before any answer can be
        // handled.
        QVERIFY(m_form->aProcurarPreco());
        QTRY_VERIFY(!m_form->aProcurarPreco());
        // `QTEST` compares with the current row's column of that name, so "valor" and "erro" need
        // no `QFETCH`.
        QTEST(m_form->valor(), "valor");
        QTEST(m_form->erro(), "erro");
    }

    // The form shows a total, not a unit price, so without a quantity there is nothing to work
    // out. It must say so without starting a search.
    void precoSemAtivoNemQuantidade()
    {
        m_form->definirAtivo(u"SOL"_s);
        m_form->precoMercado();
        QCOMPARE(m_form->erro(), u"Indica o ativo e a quantidade primeiro."_s);
        QVERIFY(!m_form->aProcurarPreco());
        // One request is tolerated, because the controller shares this fake exchange and may have
        // asked it for quotes.
        QVERIFY(m_p->binance.pedidos().size() <= 1);
    }

    // The answer takes 200 ms and the form is gone by then. The 400 ms wait lets it arrive; the
    // test has no check of its own and passes if the late answer neither crashes nor logs a
    // warning.
    void precoDeUmFormularioFechado()
    {
        m_p->binance.responder("GET", u"/api/v3/klines"_s, Teste::RespostaFalsa(Teste::velasBinance({ { 0, "10" } })).comAtraso(std::chrono::milliseconds(200)));
        m_form->definirAtivo(u"SOL"_s);
        m_form->definirQuantidade(u"1"_s);
        m_form->precoMercado();
        m_form.reset();
        QTest::qWait(400);
    }

    void falhaAoGuardarDevolveORascunhoEAMensagem()
    {
        // Watches the controller, not the form, since the form has already closed when the write
        // fails. The signal carries the draft first and the message second.
        QSignalSpy falhou(m_p->ctrl.get(), &PortfolioCtrl::adicaoFalhou);
        {
            // The file stays blocked until this scope ends, so the failure has to be awaited
            // inside it.
            const Teste::GravacaoBloqueada bloqueio(m_p->repo.caminho());
            m_form->escolherDia(u"2024-05-02"_s);
            m_form->escolherHora(9, 30);
            preencher(*m_form, { 2, u"eth"_s, u"1,5"_s, u"btc"_s, u"0,1"_s, u"1 000"_s });
            m_form->definirPais(u"pt"_s);
            // The form lets go at once; the save goes on without it.
            QVERIFY(guardar());
            QTRY_COMPARE(falhou.size(), 1);
        }
        QVERIFY(!m_p->ctrl->aGuardar());
        const QString erro = falhou.first().at(1).toString();
        QVERIFY2(erro.startsWith(u"Não foi possível guardar"_s), qPrintable(erro));
        // The failed record does not stay behind in the state; the draft is what keeps it.
        QCOMPARE(m_p->ctrl->estado().transacoes.size(), 1);

        // Opened again from the draft, it reads as typed, and saves once the file can be written.
        abrir();
        // Setting a field normally clears the message, as `recusa` shows. `retomar` fills the
        // fields after the message is set and must leave it in place.
        m_form->definirErro(erro);
        m_form->retomar(falhou.first().at(0).toMap());
        QCOMPARE(m_form->erro(), erro);
        QCOMPARE(m_form->tipo(), 2);
        QCOMPARE(m_form->textoData(), u"02/05/2024 09:30 UTC"_s);
        // The draft holds the raw texts, "eth" and "1 000", and not the tidied values that would
        // have been stored.
        QCOMPARE(m_form->ativo(), u"eth"_s);
        QCOMPARE(m_form->quantidade(), u"1,5"_s);
        QCOMPARE(m_form->quantidadeRecebida(), u"0,1"_s);
        QCOMPARE(m_form->valor(), u"1 000"_s);
        QCOMPARE(m_form->pais(), u"pt"_s);
        QVERIFY(guardar());
        QCOMPARE(m_p->ctrl->estado().transacoes.size(), 2);
        QCOMPARE(m_p->ctrl->estado().transacoes.last().ativoRecebido, std::optional(u"BTC"_s));
    }

    /// A transfer's draft comes back a transfer, to the same place.
    void rascunhoDeTransferenciaGuardaODestino()
    {
        preencher(*m_form, { static_cast<int>(TipoTx::transferencia), u"btc"_s, u"0,5"_s, {}, u"0,4999"_s, {} });
        m_form->definirDestino(u"Ledger"_s);
        // Taken before `abrir`, which destroys the form it comes from.
        const QVariantMap rascunho = m_form->rascunho();
        abrir();
        m_form->retomar(rascunho);
        QVERIFY(m_form->transferencia());
        QCOMPARE(m_form->destino(), u"Ledger"_s);
        QCOMPARE(m_form->quantidadeRecebida(), u"0,4999"_s);
    }

    /// Two forms saved one right after the other, before the first reached the file, and the app quitting
    /// straight after: both records are in the file, and then in the state.
    void seguidasEAntesDeSairFicamNoFicheiro()
    {
        preencher(*m_form, { 0, u"BTC"_s, u"1"_s, {}, {}, u"100"_s });
        // Calls the form directly and not the helper, which would wait for the write and remove
        // the overlap this test is about.
        m_form->guardar();
        QVERIFY(m_p->ctrl->aGuardar());
        abrir();
        preencher(*m_form, { 0, u"SOL"_s, u"2"_s, {}, {}, u"50"_s });
        m_form->guardar();
        // The signal is private to Qt and cannot be emitted from here, so it is invoked by name.
        // The connected handlers run before the call returns.
        QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
        // A second store reads the file from disk at once, with no event loop in between, so it
        // sees only what the quit handling has written.
        Repositorio lido(m_p->pasta.path(), nullptr);
        lido.carregar();
        // The initial ETH purchase plus the two new ones, in the order they were saved.
        QCOMPARE(lido.transacoes.size(), 3);
        QCOMPARE(lido.transacoes.at(1).ativo, u"BTC"_s);
        QCOMPARE(lido.transacoes.at(2).ativo, u"SOL"_s);
        Teste::esperarEstado(*m_p->ctrl);
        QVERIFY(!m_p->ctrl->aGuardar());
        QCOMPARE(m_p->ctrl->estado().transacoes, lido.transacoes);
    }

    // The confirmation names type, quantity, asset, day and provider. The country follows in
    // brackets when there is one; a record without a provider reads "Manual".
    void apagarDizQual_data()
    {
        QTest::addColumn<Transacao>("guardada");
        QTest::addColumn<QString>("texto");
        Transacao venda = tx(TipoTx::venda, "2025-09-01T10:00:00Z", u"BTC"_s, 0.1, 9000);
        venda.origem = u"Binance"_s;
        venda.pais = u"MT"_s;
        QTest::newRow("venda") << venda << u"Venda 0,100000 BTC\n01/09/2025 · Binance (MT)"_s;
        Transacao troca = tx(TipoTx::troca, "2024-05-01T08:15:00Z", u"ETH"_s, 0.5, 1500);
        troca.ativoRecebido = u"BTC"_s;
        troca.quantidadeRecebida = 0.025;
        QTest::newRow("troca, com o tipo que a linha não diz") << troca << u"Troca 0,500000 ETH → 0,025000 BTC\n01/05/2024 · Manual"_s;
    }

    // What "Apagar" deletes is the stored transaction, whatever the fields now say.
    void apagarDizQual()
    {
        QFETCH(Transacao, guardada);
        QFETCH(QString, texto);
        QCOMPARE(Teste::esperar(m_p->ctrl->adicionar({ guardada })), 1);
        Teste::esperarEstado(*m_p->ctrl);
        abrir(guardada.id);
        // Fills the form with something quite different from the stored record, so a text built
        // from the fields would be noticed.
        preencher(*m_form, { 1, u"SOL"_s, u"3"_s, {}, {}, u"450"_s });
        QCOMPARE(m_form->textoApagar(), texto);
    }

    void apagar()
    {
        const QString id = m_p->ctrl->estado().transacoes.first().id;
        abrir(id);
        // Listening has to start before the deletion is asked for. Once the form reports that it
        // is done, the record must already be gone from the state.
        QSignalSpy concluido(m_form.get(), &EstadoFormTx::concluido);
        m_form->apagar();
        QVERIFY(concluido.wait());
        QVERIFY(m_p->ctrl->estado().transacoes.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstFormTx)
#include "tst_form_tx.moc"
