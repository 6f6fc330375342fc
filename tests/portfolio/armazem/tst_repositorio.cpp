#include "portfolio/csv/csv_import.h"
#include "portfolio/armazem/repositorio.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{

constexpr double nan_ = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

Transacao transacao(const QString &id, int dia, const QString &origem = u"Manual"_s)
{
    Transacao t;
    t.id = id;
    t.data = Instante::deUtc({ 2024, 1, dia, 10, 30, 0, 0 });
    t.tipo = TipoTx::compra;
    t.ativo = u"BTC"_s;
    t.quantidade = 0.01 * dia;
    t.valorEur = 400;
    t.origem = origem;
    return t;
}

QStringList ids(const QList<Transacao> &lista)
{
    QStringList r;
    for (const Transacao &t : lista)
        r.append(t.id);
    return r;
}

QByteArray ler(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escrever(const QString &caminho, const QByteArray &conteudo)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}

// Whatever a save writes differs from this, so finding it again proves that nothing was written.
const QByteArray marca = "ficheiro por tocar"_ba;

} // namespace

class TesteRepositorio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void semFicheiroComecaVazio();
    void ficheiroEscritoAMao();
    void voltaDoDocumento();
    void carregaSoUmaVez();
    void nadaSeGravaAntesDeLer();
    void ficheiroDanificado_data();
    void ficheiroDanificado();
    void adicionarSaltaRepetidas();
    void adicionarSemNovasNaoReescreve();
    void substituir();
    void apagar();
    void apagarOrigem();
    void naoFinitosNuncaChegamAoFicheiro();
    void falhaAoGuardarDeixaOFicheiro();
    void exportacaoReimportadaSoTemRepetidas();
    void novoId();

private:
    std::unique_ptr<QTemporaryDir> m_pasta;
    [[nodiscard]] QString ficheiro() const { return m_pasta->filePath(u"portfolio.json"_s); }
    [[nodiscard]] QStringList temporarios() const { return QDir(m_pasta->path()).entryList({ u"*.tmp"_s }, QDir::AllEntries | QDir::Hidden); }
};

void TesteRepositorio::init()
{
    m_pasta = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pasta->isValid());
}

void TesteRepositorio::semFicheiroComecaVazio()
{
    Repositorio repo(m_pasta->filePath(u"ainda/nao/existe"_s), nullptr);
    repo.carregar();
    QVERIFY(repo.carregado());
    QVERIFY(repo.transacoes.isEmpty());
    QVERIFY(!repo.trocaHerdaData);
    QVERIFY(repo.paisPorOrigem.isEmpty());
    QVERIFY(!repo.ultimaSyncBinance);

    repo.guardar();
    QCOMPARE(ler(repo.caminho()), R"({"versao":1,"transacoes":[],"trocaHerdaData":false,"paisPorOrigem":{}})"_ba);
    QVERIFY(!QFile::exists(repo.caminho() + u".tmp"_s));
}

void TesteRepositorio::ficheiroEscritoAMao()
{
    // Fields absent, a date with an offset, microseconds and a sync time without a zone (local time; the test
    // runs in UTC-3, so a conversion would show).
    escrever(ficheiro(),
        R"({"versao":1,"transacoes":[)"
        R"({"id":"a","data":"2024-01-15T11:30:00+01:00","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":400},)"
        R"({"id":"b","data":"2024-03-02T08:05:09.123456Z","tipo":"troca","ativo":"BTC","quantidade":0.5,"valorEur":250,"comissaoEur":0.5,)"
        R"("origem":"Binance","pais":"MT","ativoRecebido":"ETH","quantidadeRecebida":8,"idExterno":"x1"}],)"
        R"("trocaHerdaData":true,"paisPorOrigem":{"Binance":"MT","Ledger":""},"ultimaSyncBinance":"2026-03-18T18:00:05.000042"})"_ba);
    Repositorio repo(m_pasta->path(), nullptr);
    repo.carregar();
    QCOMPARE(repo.transacoes.size(), 2);
    const Transacao &a = repo.transacoes[0];
    QCOMPARE(a.data, Instante::deUtc({ 2024, 1, 15, 10, 30, 0, 0 }));
    QCOMPARE(a.comissaoEur, 0.0);
    QCOMPARE(a.origem, u"Manual"_s);
    QCOMPARE(a.pais, QString());
    QVERIFY(repo.trocaHerdaData);
    QCOMPARE(repo.paisPorOrigem, (QMap<QString, QString> { { u"Binance"_s, u"MT"_s }, { u"Ledger"_s, QString() } }));
    QCOMPARE(repo.ultimaSyncBinance, Instante::deLocal({ 2026, 3, 18, 18, 0, 5, 42 }));

    repo.guardar();
    QCOMPARE(ler(ficheiro()),
        R"({"versao":1,"transacoes":[)"
        R"({"id":"a","data":"2024-01-15T10:30:00.000Z","tipo":"compra","ativo":"BTC","quantidade":1.0,"valorEur":400.0,"comissaoEur":0.0,"origem":"Manual","pais":""},)"
        R"({"id":"b","data":"2024-03-02T08:05:09.123456Z","tipo":"troca","ativo":"BTC","quantidade":0.5,"valorEur":250.0,"comissaoEur":0.5,)"
        R"("origem":"Binance","pais":"MT","ativoRecebido":"ETH","quantidadeRecebida":8.0,"idExterno":"x1"}],)"
        R"("trocaHerdaData":true,"paisPorOrigem":{"Binance":"MT","Ledger":""},"ultimaSyncBinance":"2026-03-18T18:00:05.000042"})"_ba);
}

void TesteRepositorio::voltaDoDocumento()
{
    Repositorio repo(m_pasta->path(), nullptr);
    repo.carregar();
    repo.transacoes = { transacao(u"1"_s, 1), transacao(u"2"_s, 2, u"Binance"_s) };
    repo.transacoes[1].data = repo.transacoes[1].data + std::chrono::microseconds(7);
    repo.transacoes[1].quantidade = 0.1 + 0.2;
    repo.transacoes[1].idExterno = u"binance:9"_s;
    repo.transacoes[1].nota = u"1 USD = 0,9234 € (BCE, 02/05/2024)"_s;
    repo.paisPorOrigem.insert(u"Binance"_s, u"MT"_s);
    repo.paisPorOrigem.insert(u"Corretora \"Ç\""_s, u"PT"_s);
    // A text that starts with U+FEFF must not lose it: "\uFEFFBTC" read back as "BTC" joins another asset's lots.
    const QString marca = u"\uFEFF"_s;
    Transacao comMarca = transacao(marca + u"3"_s, 3, marca + u"Ledger"_s);
    comMarca.tipo = TipoTx::troca;
    comMarca.ativo = marca + u"BTC"_s;
    comMarca.ativoRecebido = marca + u"ETH"_s;
    comMarca.quantidadeRecebida = 1;
    comMarca.pais = marca + u"PT"_s;
    comMarca.idExterno = marca + marca + u"x"_s;
    comMarca.nota = marca + u"\"nota\"\n<b>"_s;
    repo.transacoes.append(comMarca);
    repo.paisPorOrigem.insert(marca + u"Ledger"_s, marca);
    repo.ultimaSyncBinance = Instante::deUtc({ 2026, 3, 18, 21, 0, 5, 123456 });
    repo.guardar();

    Repositorio outro(m_pasta->path(), nullptr);
    outro.carregar();
    QVERIFY(static_cast<const DocumentoPortfolio &>(outro) == static_cast<const DocumentoPortfolio &>(repo));
}

void TesteRepositorio::carregaSoUmaVez()
{
    escrever(ficheiro(), R"({"transacoes":[{"id":"a","data":"2024-01-15T10:30:00Z","tipo":"venda","ativo":"BTC","quantidade":1,"valorEur":1}]})"_ba);
    Repositorio repo(m_pasta->path(), nullptr);
    repo.carregar();
    escrever(ficheiro(), "{}"_ba);
    repo.carregar();
    QCOMPARE(ids(repo.transacoes), QStringList { u"a"_s });
}

void TesteRepositorio::nadaSeGravaAntesDeLer()
{
    const QByteArray guardado = R"({"transacoes":[{"id":"a","data":"2024-01-15T10:30:00Z","tipo":"venda","ativo":"BTC","quantidade":1,"valorEur":1}]})"_ba;
    escrever(ficheiro(), guardado);
    Repositorio repo(m_pasta->path(), nullptr);
    QVERIFY_THROWS_EXCEPTION(ErroDados, repo.adicionar({ transacao(u"1"_s, 1) }));
    QVERIFY_THROWS_EXCEPTION(ErroDados, repo.substituir(transacao(u"a"_s, 1)));
    QVERIFY_THROWS_EXCEPTION(ErroDados, repo.apagar(u"a"_s));
    QVERIFY(repo.transacoes.isEmpty());
    QCOMPARE(ler(ficheiro()), guardado);
}

void TesteRepositorio::ficheiroDanificado_data()
{
    QTest::addColumn<QByteArray>("conteudo");

    QTest::newRow("não é JSON") << R"({"versao":1,"transacoes":[)"_ba;
    QTest::newRow("vazio") << QByteArray();
    QTest::newRow("lista no topo") << "[]"_ba;
    QTest::newRow("transacoes não é lista") << R"({"transacoes":{}})"_ba;
    QTest::newRow("uma transação ilegível")
        << R"({"transacoes":[{"id":"a","data":"2024-01-15T10:30:00Z","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":1},{"id":"b","data":"ontem","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":1}]})"_ba;
    QTest::newRow("número que transborda")
        << R"({"transacoes":[{"id":"a","data":"2024-01-15T10:30:00Z","tipo":"compra","ativo":"BTC","quantidade":1e999,"valorEur":1}]})"_ba;
    QTest::newRow("definição não booleana") << R"({"trocaHerdaData":"sim"})"_ba;
    QTest::newRow("país não textual") << R"({"paisPorOrigem":{"Binance":351}})"_ba;
    QTest::newRow("elemento que não é objeto")
        << R"({"transacoes":[{"id":"a","data":"2024-01-15T10:30:00Z","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":1},7]})"_ba;
    QTest::newRow("sincronização ilegível") << R"({"ultimaSyncBinance":"ontem"})"_ba;
}

void TesteRepositorio::ficheiroDanificado()
{
    QFETCH(QByteArray, conteudo);
    escrever(ficheiro(), conteudo);
    Repositorio repo(m_pasta->path(), nullptr);
    repo.transacoes = { transacao(u"antes"_s, 1) };
    QVERIFY_THROWS_EXCEPTION(ErroDados, repo.carregar());
    QVERIFY(!repo.carregado());
    QCOMPARE(ids(repo.transacoes), QStringList { u"antes"_s });
    QVERIFY(!repo.trocaHerdaData);
    QVERIFY(repo.paisPorOrigem.isEmpty());
    QCOMPARE(ler(ficheiro()), conteudo);
    // Nothing may be saved over a file that could not be read.
    QVERIFY_THROWS_EXCEPTION(ErroDados, repo.adicionar({ transacao(u"nova"_s, 2) }));
    QVERIFY_THROWS_EXCEPTION(ErroDados, repo.apagarOrigem());
    QVERIFY_THROWS_EXCEPTION(ErroDados, repo.guardar());
    QCOMPARE(ids(repo.transacoes), QStringList { u"antes"_s });
    QCOMPARE(ler(ficheiro()), conteudo);

    // The flag stayed clear, so once the file is readable the next call reads it.
    escrever(ficheiro(), R"({"trocaHerdaData":true})"_ba);
    repo.carregar();
    QVERIFY(repo.carregado());
    QVERIFY(repo.trocaHerdaData);
    QVERIFY(repo.transacoes.isEmpty());
}

void TesteRepositorio::adicionarSaltaRepetidas()
{
    Repositorio repo(m_pasta->path(), nullptr);
    repo.carregar();
    Transacao comId = transacao(u"e"_s, 9, u"Binance"_s);
    comId.idExterno = u"binance:1"_s;
    QCOMPARE(repo.adicionar({ transacao(u"1"_s, 1), transacao(u"2"_s, 1), transacao(u"3"_s, 2), comId }), 3);
    QCOMPARE(ids(repo.transacoes), (QStringList { u"1"_s, u"3"_s, u"e"_s }));

    // Same operation under another id, fee and source; an external id already known under other figures.
    Transacao repetida = transacao(u"4"_s, 2, u"CSV"_s);
    repetida.comissaoEur = 5;
    Transacao mesmoIdExterno = transacao(u"5"_s, 20);
    mesmoIdExterno.idExterno = u"binance:1"_s;
    QCOMPARE(repo.adicionar({ repetida, mesmoIdExterno, transacao(u"6"_s, 3) }), 1);
    QCOMPARE(ids(repo.transacoes), (QStringList { u"1"_s, u"3"_s, u"e"_s, u"6"_s }));

    Repositorio relido(m_pasta->path(), nullptr);
    relido.carregar();
    QCOMPARE(ids(relido.transacoes), ids(repo.transacoes));
}

void TesteRepositorio::adicionarSemNovasNaoReescreve()
{
    Repositorio repo(m_pasta->path(), nullptr);
    repo.carregar();
    QCOMPARE(repo.adicionar({ transacao(u"1"_s, 1) }), 1);
    escrever(ficheiro(), marca);
    QCOMPARE(repo.adicionar({ transacao(u"outro"_s, 1) }), 0);
    QCOMPARE(repo.adicionar({}), 0);
    QCOMPARE(ler(ficheiro()), marca);
}

void TesteRepositorio::substituir()
{
    Repositorio repo(m_pasta->path(), nullptr);
    repo.carregar();
    repo.transacoes = { transacao(u"1"_s, 1), transacao(u"2"_s, 2), transacao(u"3"_s, 3) };
    Transacao editada = transacao(u"2"_s, 20);
    editada.ativo = u"ETH"_s;
    repo.substituir(editada);
    QCOMPARE(ids(repo.transacoes), (QStringList { u"1"_s, u"2"_s, u"3"_s }));
    QVERIFY(repo.transacoes[1] == editada);

    escrever(ficheiro(), marca);
    const QList<Transacao> antes = repo.transacoes;
    repo.substituir(transacao(u"não existe"_s, 4));
    QCOMPARE(repo.transacoes, antes);
    QVERIFY(ler(ficheiro()) != marca);
    Repositorio relido(m_pasta->path(), nullptr);
    relido.carregar();
    QCOMPARE(relido.transacoes, antes);
}

void TesteRepositorio::apagar()
{
    Repositorio repo(m_pasta->path(), nullptr);
    repo.carregar();
    repo.transacoes = { transacao(u"1"_s, 1), transacao(u"2"_s, 2), transacao(u"1"_s, 3) };
    repo.apagar(u"1"_s);
    QCOMPARE(ids(repo.transacoes), QStringList { u"2"_s });
    Repositorio relido(m_pasta->path(), nullptr);
    relido.carregar();
    QCOMPARE(ids(relido.transacoes), QStringList { u"2"_s });
}

void TesteRepositorio::apagarOrigem()
{
    Repositorio repo(m_pasta->path(), nullptr);
    repo.carregar();
    // Only what the sync brought goes: a "Binance" record typed by hand or imported from a CSV stays.
    const auto daSync = [](QString id, int dia) {
        Transacao t = transacao(id, dia, u"Binance"_s);
        t.idExterno = u"binance-trade-BTCEUR-"_s + id;
        return t;
    };
    Transacao csv = transacao(u"6"_s, 6, u"Binance"_s);
    csv.idExterno = u"corretora-123"_s;
    repo.transacoes = { daSync(u"1"_s, 1), transacao(u"2"_s, 2, u"CSV"_s), daSync(u"3"_s, 3), transacao(u"4"_s, 4, u"Binance"_s),
        transacao(u"5"_s, 5), csv };
    repo.apagarOrigem();
    QCOMPARE(ids(repo.transacoes), (QStringList { u"2"_s, u"4"_s, u"5"_s, u"6"_s }));
    Repositorio relido(m_pasta->path(), nullptr);
    relido.carregar();
    QCOMPARE(ids(relido.transacoes), (QStringList { u"2"_s, u"4"_s, u"5"_s, u"6"_s }));
}

void TesteRepositorio::naoFinitosNuncaChegamAoFicheiro()
{
    Repositorio repo(m_pasta->path(), nullptr);
    repo.carregar();
    repo.adicionar({ transacao(u"1"_s, 1) });
    const QByteArray gravado = ler(ficheiro());

    Transacao semNumero = transacao(u"2"_s, 2);
    semNumero.quantidade = nan_;
    QVERIFY_THROWS_EXCEPTION(ErroDados, repo.adicionar({ transacao(u"3"_s, 3), semNumero }));
    Transacao infinita = transacao(u"1"_s, 1);
    infinita.quantidadeRecebida = inf;
    QVERIFY_THROWS_EXCEPTION(ErroDados, repo.substituir(infinita));
    QCOMPARE(ids(repo.transacoes), QStringList { u"1"_s });
    QCOMPARE(repo.transacoes[0].quantidadeRecebida, std::nullopt);

    // A change made straight to the list is stopped at the save, which leaves the file as it was.
    repo.transacoes[0].valorEur = -inf;
    QVERIFY_THROWS_EXCEPTION(ErroDados, repo.guardar());
    QCOMPARE(ler(ficheiro()), gravado);
    QCOMPARE(temporarios(), QStringList());
}

void TesteRepositorio::falhaAoGuardarDeixaOFicheiro()
{
    // A folder where the file must go blocks the save whatever the user's rights are; the message names it.
    Repositorio repo(m_pasta->path(), nullptr);
    repo.carregar();
    QVERIFY(QDir(m_pasta->path()).mkpath(u"portfolio.json/x"_s));
    repo.transacoes = { transacao(u"1"_s, 1) };
    try {
        repo.guardar();
        QFAIL("gravou no lugar de uma pasta");
    } catch (const ErroDados &e) {
        QCOMPARE(e.mensagem(), u"Não foi possível guardar %1: é uma pasta, não um ficheiro."_s.arg(QDir::toNativeSeparators(ficheiro())));
    }
    QCOMPARE(ids(repo.transacoes), QStringList { u"1"_s });
    QCOMPARE(temporarios(), QStringList());
}

void TesteRepositorio::exportacaoReimportadaSoTemRepetidas()
{
    Repositorio repo(m_pasta->path(), nullptr);
    repo.carregar();
    const ResultadoCsv modelo = lerCsv(modeloCsv(), &Repositorio::novoId);
    QCOMPARE(repo.adicionar(modelo.transacoes), 5);
    Transacao fina = transacao(Repositorio::novoId(), 5, u"Carteira; fria"_s);
    fina.quantidade = 1.0 / 3;
    fina.data = fina.data + std::chrono::microseconds(1);
    fina.idExterno.reset();
    QCOMPARE(repo.adicionar({ fina }), 1);

    const ResultadoCsv lido = lerCsv(transacoesParaCsv(repo.transacoes), &Repositorio::novoId);
    QCOMPARE(lido.erros, QStringList());
    QCOMPARE(lido.transacoes.size(), 6);
    QCOMPARE(repo.adicionar(lido.transacoes), 0);
    QCOMPARE(repo.transacoes.size(), 6);
}

void TesteRepositorio::novoId()
{
    static const QRegularExpression base36(u"^[0-9a-z]+$"_s);
    QSet<QString> vistos;
    const qint64 antes = Instante::agora().microssegundos();
    for (int i = 0; i < 200; ++i) {
        const QString id = Repositorio::novoId();
        QVERIFY2(base36.match(id).hasMatch(), qPrintable(id));
        vistos.insert(id);
    }
    QCOMPARE(vistos.size(), 200);
    // From 1973 to 2085 the microseconds take 10 base-36 digits; the random part takes 1 to 7.
    const QString id = Repositorio::novoId();
    bool ok = false;
    const qint64 micros = id.left(10).toLongLong(&ok, 36);
    QVERIFY(ok);
    QVERIFY(micros >= antes && micros <= Instante::agora().microssegundos());
    QVERIFY(id.size() >= 11 && id.size() <= 17);
}

QTEST_GUILESS_MAIN(TesteRepositorio)
#include "tst_repositorio.moc"
