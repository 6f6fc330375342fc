#include "apoio_portfolio.h"
#include "falhas.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;
using Teste::tx;

namespace
{
QByteArray ler(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray {};
}

Transacao deOrigem(const char *data, const QString &origem)
{
    Transacao t = tx(TipoTx::compra, data, u"BTC"_s, 0.1, 3000);
    t.origem = origem;
    return t;
}
} // namespace

/** The portfolio controller over a store on disk and a fake exchange. */
class TstPortfolioCtrl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    void iniciaCalculaEPedePrecos()
    {
        Teste::PortfolioDeTeste p;
        QSignalSpy alterado(p.ctrl.get(), &PortfolioCtrl::alterado);
        p.iniciar({ tx(TipoTx::compra, "2025-01-10T10:00:00Z", u"BTC"_s, 0.5, 20000), tx(TipoTx::compra, "2025-01-11T10:00:00Z", u"XYZ"_s, 3, 30),
            tx(TipoTx::venda, "2025-02-10T10:00:00Z", u"BTC"_s, 0.1, 5000) });
        QVERIFY(p.ctrl->pronto());
        QVERIFY(p.ctrl->erroCarga().isEmpty());
        QCOMPARE(p.ctrl->resultado().quantidade(u"BTC"), 0.4);
        QCOMPARE(p.ctrl->estado().transacoes.size(), 3);
        QCOMPARE(p.ctrl->transacao(p.ctrl->estado().transacoes[2].id)->tipo, TipoTx::venda);
        // Newest first.
        QCOMPARE(p.ctrl->estado().recentes, (QList<qsizetype> { 2, 1, 0 }));
        QCOMPARE(p.ctrl->precos(), (QHash<QString, double> { { u"BTC"_s, 50000 } }));
        QVERIFY(p.ctrl->precosEm().has_value());
        QVERIFY(!p.ctrl->erroPrecos());
        QVERIFY(!p.ctrl->aAtualizarPrecos());
        QVERIFY(alterado.size() >= 2);
    }

    // Newest first, those of one instant in the store's order, whether or not the store is in date order.
    void recentesEOrigens_data()
    {
        QTest::addColumn<QList<int>>("dias");
        QTest::addColumn<QList<qsizetype>>("recentes");
        QTest::newRow("vazia") << QList<int> {} << QList<qsizetype> {};
        QTest::newRow("por ordem") << QList { 1, 2, 3 } << QList<qsizetype> { 2, 1, 0 };
        QTest::newRow("por ordem, com empates") << QList { 1, 1, 2, 3, 3, 3 } << QList<qsizetype> { 3, 4, 5, 2, 0, 1 };
        QTest::newRow("fora de ordem") << QList { 2, 1, 3, 1 } << QList<qsizetype> { 2, 0, 1, 3 };
        QTest::newRow("uma data posta atrás") << QList { 1, 2, 3, 2 } << QList<qsizetype> { 2, 1, 3, 0 };
        QTest::newRow("empates dos dois lados") << QList { 1, 2, 2, 1, 2 } << QList<qsizetype> { 1, 2, 4, 0, 3 };
    }

    void recentesEOrigens()
    {
        QFETCH(QList<int>, dias);
        const QStringList origens { u"Kraken"_s, u"Binance"_s, u"Manual"_s };
        QList<Transacao> lista;
        for (const int dia : std::as_const(dias))
            lista.append(deOrigem(qPrintable(u"2025-01-%1T10:00:00Z"_s.arg(dia, 2, 10, QChar(u'0'))), origens[lista.size() % origens.size()]));
        Teste::PortfolioDeTeste p;
        p.iniciar(lista);
        QTEST(p.ctrl->estado().recentes, "recentes");
        QStringList distintas = origens.mid(0, std::min<qsizetype>(dias.size(), origens.size()));
        distintas.sort();
        QCOMPARE(p.ctrl->estado().origens, distintas);
    }

    void falhaDosPrecosMantemOsAnteriores()
    {
        Teste::PortfolioDeTeste p;
        p.iniciar({ tx(TipoTx::compra, "2025-01-10T10:00:00Z", u"BTC"_s, 0.5, 20000) });
        const QDateTime antes = p.ctrl->precosEm().value();
        p.cotar("{}", 500);
        Teste::esperar(p.ctrl->atualizarPrecos());
        QCOMPARE(p.ctrl->erroPrecos(), std::optional(u"Sem ligação: não foi possível obter os preços atuais."_s));
        QCOMPARE(p.ctrl->precos(), (QHash<QString, double> { { u"BTC"_s, 50000 } }));
        QCOMPARE(p.ctrl->precosEm(), std::optional(antes));

        p.cotar("[{\"symbol\":\"BTCEUR\",\"price\":\"60000\"}]");
        Teste::esperar(p.ctrl->atualizarPrecos());
        QVERIFY(!p.ctrl->erroPrecos());
        QCOMPARE(p.ctrl->precos().value(u"BTC"_s), 60000);
    }

    void semNadaDetidoNaoPedePrecos()
    {
        Teste::PortfolioDeTeste p;
        p.iniciar();
        QVERIFY(p.ctrl->pronto());
        QVERIFY(p.binance.pedidos().isEmpty());
    }

    void paisDeUmaOrigem()
    {
        Teste::PortfolioDeTeste p;
        p.iniciar({ deOrigem("2025-01-10T10:00:00Z", u"Binance"_s), deOrigem("2025-01-11T10:00:00Z", u"binance"_s), deOrigem("2025-01-12T10:00:00Z", u"Binance"_s) });
        Teste::esperar(p.ctrl->definirPais(u"Binance"_s, u"es"_s));
        QStringList paises;
        for (const Transacao &t : p.ctrl->estado().transacoes)
            paises.append(t.pais);
        QCOMPARE(paises, (QStringList { u"ES"_s, QString {}, u"ES"_s }));
        QCOMPARE(p.ctrl->estado().paisPorOrigem, (QMap<QString, QString> { { u"Binance"_s, u"ES"_s } }));
        Repositorio relido(p.pasta.path(), nullptr);
        relido.carregar();
        QCOMPARE(relido.transacoes, p.ctrl->estado().transacoes);
    }

    void herdaDataRecalcula()
    {
        Teste::PortfolioDeTeste p;
        Transacao troca = tx(TipoTx::troca, "2025-03-01T10:00:00Z", u"ETH"_s, 1, 2500);
        troca.ativoRecebido = u"BTC"_s;
        troca.quantidadeRecebida = 0.05;
        p.iniciar({ tx(TipoTx::compra, "2025-01-01T10:00:00Z", u"ETH"_s, 1, 2000), troca });
        QCOMPARE(p.ctrl->resultado().lotesDe(u"BTC").value(0).data, troca.data);
        Teste::esperar(p.ctrl->definirHerdaData(true));
        QVERIFY(p.ctrl->estado().trocaHerdaData);
        QCOMPARE(p.ctrl->resultado().lotesDe(u"BTC").value(0).data, Instante::lerIso(u"2025-01-01T10:00:00Z"_s).value());
    }

    // The file stays as it was: nothing is read into the store, nothing is written.
    void ficheiroDanificado()
    {
        Teste::PortfolioDeTeste p;
        const QByteArray danificado = R"({"versao":1,"transacoes":[{"id":"a","data":"ontem","tipo":"compra"}]})";
        QFile f(p.repo.caminho());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(danificado);
        f.close();
        Repositorio outro(p.pasta.path(), nullptr);
        const QString mensagem = [&] {
            try {
                outro.carregar();
            } catch (const ErroDados &e) {
                return e.mensagem();
            }
            return QString {};
        }();
        QVERIFY(!mensagem.isEmpty());

        Teste::esperar(p.ctrl->iniciar());
        QCOMPARE(p.ctrl->erroCarga(), mensagem);
        QVERIFY(!p.ctrl->pronto());
        QCOMPARE(Teste::falhaDe(p.ctrl->adicionar({ tx(TipoTx::compra, "2025-01-10T10:00:00Z", u"BTC"_s, 1, 1) })).tipo, &typeid(ErroDados));
        QCOMPARE(ler(p.repo.caminho()), danificado);
    }

    // A save that fails says why, and leaves the store as the file is: trying again then saves.
    void falhaAoGuardar()
    {
        Teste::PortfolioDeTeste p;
        const Transacao antiga = tx(TipoTx::compra, "2025-01-10T10:00:00Z", u"BTC"_s, 1, 1);
        p.iniciar({ antiga });
        const Transacao nova = tx(TipoTx::compra, "2025-02-10T10:00:00Z", u"ETH"_s, 1, 2000);
        {
            const Teste::GravacaoBloqueada bloqueio(p.repo.caminho());
            const Teste::Falha falha = Teste::falhaDe(p.ctrl->adicionar({ nova }));
            QCOMPARE(falha.tipo, &typeid(ErroDados));
            QVERIFY2(falha.mensagem.startsWith(u"Não foi possível guardar"_s), qPrintable(falha.mensagem));
            QCOMPARE(Teste::falhaDe(p.ctrl->apagar(antiga.id)).tipo, &typeid(ErroDados));
            QCOMPARE(p.ctrl->estado().transacoes, QList { antiga });
            QCOMPARE(p.repo.transacoes, QList { antiga });
        }
        // The new state follows the answer on its own, with prices for the asset it brings.
        QCOMPARE(Teste::esperar(p.ctrl->adicionar({ nova })), 1);
        QTRY_COMPARE(p.ctrl->estado().transacoes.size(), 2);
        QTRY_VERIFY(p.ctrl->precos().contains(u"ETH"_s));
    }

    // Loading and computing run beside the GUI thread; a controller closed meanwhile is left alone.
    void fechadoAMeioDoCarregamento()
    {
        Teste::PortfolioDeTeste p;
        QList<Transacao> muitas;
        for (int i = 0; i < 2000; ++i)
            muitas.append(tx(TipoTx::compra, "2025-01-10T10:00:00Z", u"BTC"_s, 0.001 * (i + 1), i));
        Repositorio escritor(p.pasta.path(), nullptr);
        escritor.carregar();
        escritor.transacoes = muitas;
        escritor.guardar();
        p.ctrl->abrir();
        p.ctrl.reset();
        // The next controller waits for the first one's load in the queue and finds the store read.
        PortfolioCtrl segundo(p.repo, PrecosEur(ClienteHttp(&p.rede)));
        Teste::esperar(segundo.iniciar());
        QCOMPARE(segundo.estado().transacoes.size(), 2000);
    }

    void carregaNoutraLinha()
    {
#ifdef Q_OS_UNIX
        // The file is a pipe whose bytes come only once this thread's event loop has run during the load: read on
        // this thread, the load would hold the loop still, and the bytes would come only from the writer's backstop.
        Teste::PortfolioDeTeste p;
        QVERIFY(::mkfifo(QFile::encodeName(p.repo.caminho()).constData(), 0600) == 0);
        std::atomic<bool> cicloCorreu = false;
        bool escritoComOCicloACorrer = false;
        std::thread escritor([&] {
            for (int i = 0; i < 1000 && !cicloCorreu; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            escritoComOCicloACorrer = cicloCorreu;
            QFile f(p.repo.caminho());
            if (f.open(QIODevice::WriteOnly))
                f.write(R"({"transacoes":[{"id":"a","data":"2024-01-15T10:30:00.000Z","tipo":"venda","ativo":"BTC","quantidade":1,"valorEur":1}],"trocaHerdaData":true})");
        });
        QTimer::singleShot(0, [&cicloCorreu] { cicloCorreu = true; });
        Teste::esperar(p.ctrl->iniciar());
        escritor.join();
        QVERIFY(escritoComOCicloACorrer);
        QVERIFY(p.ctrl->pronto());
        QCOMPARE(p.ctrl->estado().transacoes.value(0).id, u"a"_s);
        QVERIFY(p.ctrl->estado().trocaHerdaData);

        // Loaded once: another controller over the same store reads nothing (the pipe has no writer now and would block).
        PortfolioCtrl segundo(p.repo, PrecosEur(ClienteHttp(&p.rede)));
        Teste::esperar(segundo.iniciar());
        QCOMPARE(segundo.estado().transacoes.size(), 1);
#else
        QSKIP("needs a named pipe");
#endif
    }

    // A change asked for after another reaches the file after it, however much longer the first one takes to save.
    void guardaPelaOrdemPedida()
    {
        Teste::PortfolioDeTeste p;
        p.iniciar();
        QList<Transacao> muitas;
        for (int i = 0; i < 20'000; ++i)
            muitas.append(tx(TipoTx::compra, "2025-01-10T10:00:00Z", u"BTC"_s, 0.001 * (i + 1), i));
        const QString ultima = muitas.last().id;
        QCoro::Task<int> primeira = p.ctrl->adicionar(muitas);
        QCoro::Task<> segunda = p.ctrl->apagar(ultima);
        Teste::esperar(std::move(segunda));
        QCOMPARE(Teste::esperar(std::move(primeira)), 20'000);
        QCOMPARE(p.ctrl->estado().transacoes.size(), 19'999);
        Repositorio relido(p.pasta.path(), nullptr);
        relido.carregar();
        QCOMPARE(relido.transacoes, p.ctrl->estado().transacoes);
    }

    void fmtEditar_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("texto");
        QTest::newRow("0.01") << 0.01 << u"0,01"_s;
        QTest::newRow("400") << 400.0 << u"400"_s;
        QTest::newRow("12 casas") << 0.123456789012 << u"0,123456789"_s;
        QTest::newRow("negativo") << -2.5 << u"-2,5"_s;
    }

    void fmtEditar()
    {
        QFETCH(double, x);
        QTEST(::fmtEditar(x), "texto");
    }
};

QTEST_GUILESS_MAIN(TstPortfolioCtrl)
#include "tst_portfolio_ctrl.moc"
