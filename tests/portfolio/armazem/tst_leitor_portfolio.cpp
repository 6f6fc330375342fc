#include "portfolio/armazem/documento.h"
#include "portfolio/armazem/leitor_portfolio.h"
#include "portfolio/armazem/leitura_ficheiro.h"
#include "portfolio/fifo/transacoes_compactas.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <thread>
#include <variant>

using namespace Qt::StringLiterals;

namespace
{

/** Enough transactions to fill several of the batches a large file is built in, with every optional key. */
QList<Transacao> varias(qsizetype n)
{
    QList<Transacao> lista;
    for (qsizetype i = 0; i < n; ++i) {
        Transacao t;
        t.id = u"tx-%1-ç"_s.arg(i);
        t.data = Instante::deUtc({ .ano = 2021, .dia = 1 + static_cast<int>(i % 700), .hora = static_cast<int>(i % 24) });
        t.tipo = static_cast<TipoTx>(i % 5);
        t.ativo = i % 3 ? u"BTC"_s : u"eth"_s;
        t.quantidade = 0.5 + static_cast<double>(i % 7);
        t.valorEur = 100.25 * static_cast<double>(i % 11);
        t.comissaoEur = i % 2 ? 0.5 : 0;
        if (t.tipo == TipoTx::troca) {
            t.ativoRecebido = u"SOL"_s;
            t.quantidadeRecebida = 3;
        }
        t.origem = i % 5 ? u"Binance"_s : u"Manual"_s;
        if (t.tipo == TipoTx::transferencia)
            t.origemDestino = u"Ledger"_s;
        t.pais = i % 2 ? u"PT"_s : QString();
        if (i % 9 == 0)
            t.idExterno = u"ext-%1"_s.arg(i);
        lista.append(t);
    }
    return lista;
}

QByteArray documento(qsizetype n)
{
    DocumentoPortfolio documento;
    documento.transacoes = varias(n);
    return escreverPortfolio(documento);
}

/** What the small-document reader gives: its refusal or its transactions. */
std::variant<QString, QList<Transacao>> comoPequeno(const QByteArray &json)
{
    try {
        return lerPortfolio(json).transacoes;
    } catch (const ErroDados &e) {
        return e.mensagem();
    }
}

/** The same, read as a large file is read: the transactions built on a thread of their own and held compactly. */
std::variant<QString, QList<Transacao>> comoGrande(const QByteArray &json)
{
    TransacoesCompactas compactas;
    try {
        (void)lerPortfolioPorPartes(umaSoParte(std::string_view(json.constData(), static_cast<std::size_t>(json.size()))), qint64 { 64 } << 20, compactas);
    } catch (const ErroDados &e) {
        return e.mensagem();
    }
    QList<Transacao> lista;
    for (qsizetype i = 0; i < compactas.tamanho(); ++i)
        lista.append(compactas.transacao(i));
    return lista;
}

} // namespace

class TesteLeitorPortfolio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ficheiroGrandeComoPequeno_data();
    void ficheiroGrandeComoPequeno();
    void compactasNoFifo();
    void recusaNomeiaTransacaoECampo_data();
    void recusaNomeiaTransacaoECampo();
    void leituraParaNoLimite();
    void dispositivoRecusadoSemLer();
};

void TesteLeitorPortfolio::ficheiroGrandeComoPequeno_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("recusa");

    const QByteArray inteiro = documento(3'000);
    QTest::newRow("lido inteiro") << inteiro << QString();
    QByteArray duasListas = inteiro;
    duasListas.insert(1, R"("transacoes":[{"id":"antiga","data":"2020-01-01","tipo":"compra","ativo":"X","quantidade":1,"valorEur":1}],)");
    QTest::newRow("a última lista é a que conta") << duasListas << QString();

    // A transaction that cannot be built comes before a fault of the bytes after it, however far the reading got.
    QByteArray dataMa = inteiro.left(inteiro.size() - 40);
    dataMa.replace(dataMa.indexOf("2021-", dataMa.size() / 2), 4, "20x1");
    QTest::newRow("transação ilegível antes de bytes cortados") << dataMa << u"ilegível: \"data\" não é uma data válida"_s;
    QTest::newRow("bytes cortados depois de muitas transações") << inteiro.left(inteiro.size() - 40) << u"não é um documento JSON."_s;
    QByteArray semObjeto = inteiro;
    semObjeto.insert(semObjeto.indexOf(",{", semObjeto.size() / 3) + 1, "7,");
    QTest::newRow("elemento que não é objeto") << semObjeto << u"ilegível: não é um objeto."_s;
}

void TesteLeitorPortfolio::ficheiroGrandeComoPequeno()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, recusa);
    const auto pequeno = comoPequeno(json);
    QCOMPARE(comoGrande(json), pequeno);
    if (recusa.isEmpty())
        QVERIFY(std::holds_alternative<QList<Transacao>>(pequeno));
    else
        QVERIFY2(std::get<QString>(pequeno).contains(recusa), qPrintable(std::get<QString>(pequeno)));
}

void TesteLeitorPortfolio::recusaNomeiaTransacaoECampo_data()
{
    QTest::addColumn<QByteArray>("transacoes");
    QTest::addColumn<QString>("recusa");

    const QByteArray boa = R"({"id":"a","data":"2024-01-15T10:30:00.000Z","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":1})";
    const QString naoJson = u"O ficheiro do portefólio está danificado: não é um documento JSON."_s;
    QTest::newRow("número grande demais para um double")
        << boa + R"(,{"id":"b","data":"2024-01-16T10:30:00.000Z","tipo":"venda","ativo":"BTC","quantidade":1e400,"valorEur":1})"
        << u"Transação 2 (id \"b\") ilegível: \"quantidade\" é um número grande demais."_s;
    QTest::newRow("tipo desconhecido") << QByteArray(boa).replace("\"compra\"", "\"Compra\"")
                                       << u"Transação 1 (id \"a\") ilegível: \"tipo\" não é compra, venda, troca, recompensa nem transferencia (\"Compra\")."_s;
    QTest::newRow("dia que não existe") << QByteArray(boa).replace("2024-01-15", "2024-02-30")
                                        << u"Transação 1 (id \"a\") ilegível: \"data\" não é uma data válida (\"2024-02-30T10:30:00.000Z\")."_s;
    QTest::newRow("sem id") << boa + "," + QByteArray(boa).replace(R"("id":"a",)", "")
                            << u"Transação 2 ilegível: \"id\" tem de ser um texto."_s;
    QTest::newRow("id comprido, citado em parte") << QByteArray(boa).replace(R"("a")", '"' + QByteArray(60, 'x') + '"').replace("\"BTC\"", "7")
                                                  << u"Transação 1 (id \"%1…\") ilegível: \"ativo\" tem de ser um texto."_s.arg(QString(40, u'x'));
    QTest::newRow("nota longa demais") << QByteArray(boa).replace("}", R"(,"nota":")" + QByteArray(maximoNota + 1, 'n') + "\"}")
                                       << u"Transação 1 (id \"a\") ilegível: \"nota\" é longa demais (mais de 2000 carateres)."_s;
    QTest::newRow("segundo elemento não é objeto") << boa + ",[]" << u"Transação 2 ilegível: não é um objeto."_s;
    QTest::newRow("00 numa chave repetida") << QByteArray(boa).replace(R"("quantidade":1)", R"("quantidade":00,"quantidade":1)") << naoJson;
    QTest::newRow("00 só uma vez") << QByteArray(boa).replace(R"("quantidade":1)", R"("quantidade":00)") << naoJson;
    QTest::newRow("a última de uma chave repetida é a que conta") << QByteArray(boa).replace(R"("quantidade":1)", R"("quantidade":"x","quantidade":1)")
                                                                  << QString();
}

void TesteLeitorPortfolio::recusaNomeiaTransacaoECampo()
{
    QFETCH(QByteArray, transacoes);
    QFETCH(QString, recusa);
    const QByteArray json = R"({"versao":1,"transacoes":[)" + transacoes + "]}";
    const auto pequeno = comoPequeno(json);
    QCOMPARE(comoGrande(json), pequeno);
    if (recusa.isEmpty())
        QVERIFY(std::holds_alternative<QList<Transacao>>(pequeno));
    else
        QCOMPARE(std::get<QString>(pequeno), recusa);
}

void TesteLeitorPortfolio::compactasNoFifo()
{
    // Out of date order, so the engine sorts the compact ones too, and with a swap whose date the lot keeps.
    QList<Transacao> lista = varias(2'500);
    std::swap(lista[10], lista[2'000]);
    TransacoesCompactas compactas;
    for (Transacao t : std::as_const(lista))
        compactas.acrescentar(std::move(t));
    QCOMPARE(calcularFifo(compactas, { .trocaHerdaData = true }), calcularFifo(lista, true));
}

void TesteLeitorPortfolio::leituraParaNoLimite()
{
    // A pipe reports no size: only counting what comes stops one that brings more than the limit.
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u"portfolio.json"_s);
    QCOMPARE(QProcess::execute(u"mkfifo"_s, { caminho }), 0);
    std::signal(SIGPIPE, SIG_IGN);
    std::thread escritor([&caminho] {
        QFile pipe(caminho);
        if (!pipe.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray espacos(1 << 20, ' ');
        for (int i = 0; i < 3 && pipe.write(espacos) == espacos.size(); ++i) { }
    });
    QString recusa;
    try {
        LeituraPorPartes leitura(caminho, 1 << 20);
        while (!leitura.proxima().empty()) { }
    } catch (const ErroDados &e) {
        recusa = e.mensagem();
    }
    escritor.join();
    QCOMPARE(recusa, u"Não foi possível ler %1: tem mais de 1 MB."_s.arg(caminho));
}

void TesteLeitorPortfolio::dispositivoRecusadoSemLer()
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u"portfolio.json"_s);
    QVERIFY(QFile::link(u"/dev/zero"_s, caminho));
    try {
        (void)lerPortfolioDoFicheiro(caminho);
        QFAIL("leu um dispositivo");
    } catch (const ErroDados &e) {
        QCOMPARE(e.mensagem(), u"Não foi possível ler %1: não é um ficheiro comum (é um dispositivo, um pipe ou um socket)."_s.arg(caminho));
    }
}

QTEST_GUILESS_MAIN(TesteLeitorPortfolio)
#include "tst_leitor_portfolio.moc"
