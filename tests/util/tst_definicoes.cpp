#include "definicoes_teste.h"
#include "util/definicoes.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace Qt::StringLiterals;

class TstDefinicoes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }
    void cleanup() { Teste::reporDefinicoes(); }

    void semArquivoValemAsOmissoes()
    {
        QCOMPARE(Definicoes::valor(Definicao::BinanceDados), u"https://api.binance.com"_s);
        QCOMPARE(Definicoes::valor(Definicao::BinanceConta), u"https://api.binance.com"_s);
    }

    void arquivoSubstitui_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("dados");
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("aviso");
        const QString omissao = u"https://api.binance.com"_s;
        const QString naoEObjeto = u"QUELVARA_DEFINICOES: %1 não é um objeto JSON. Ficam os endereços predefinidos."_s;
        QTest::newRow("substitui só a chave dada") << QByteArray("{\"binance_dados\": \"http://127.0.0.1:8080\"}") << u"http://127.0.0.1:8080"_s << omissao
                                                   << QString();
        QTest::newRow("chave desconhecida é ignorada")
            << QByteArray("{\"coisa_nova\": \"x\", \"binance_conta\": \"https://espelho.exemplo\"}") << omissao << u"https://espelho.exemplo"_s << QString();
        QTest::newRow("valor que não é texto é ignorado") << QByteArray(R"({"binance_dados": 8080, "binance_conta": null})") << omissao << omissao
                                                          << QString();
        QTest::newRow("JSON inválido deixa as omissões") << QByteArray("{\"binance_dados\": \"http://x") << omissao << omissao << naoEObjeto;
        QTest::newRow("lista em vez de objeto deixa as omissões") << QByteArray("[\"binance_dados\", \"http://x\"]") << omissao << omissao << naoEObjeto;
        QTest::newRow("arquivo vazio deixa as omissões") << QByteArray() << omissao << omissao << naoEObjeto;
        QByteArray grande = "{\"binance_dados\": \"http://127.0.0.1:8080\", \"x\": \"" + QByteArray(1 << 20, 'a') + "\"}";
        QTest::newRow("mais de 1 MB deixa as omissões")
            << grande << omissao << omissao << u"QUELVARA_DEFINICOES: não foi possível ler %1: tem mais de 1 MB. Ficam os endereços predefinidos."_s;
    }
    void arquivoSubstitui()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, dados);
        QFETCH(QString, conta);
        QFETCH(QString, aviso);
        QTemporaryDir pasta;
        QFile arquivo(pasta.filePath(u"definicoes.json"_s));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(conteudo);
        arquivo.close();

        qputenv("QUELVARA_DEFINICOES", QFile::encodeName(arquivo.fileName()));
        if (!aviso.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(aviso.arg(arquivo.fileName())));
        Definicoes::recarregar();

        QCOMPARE(Definicoes::valor(Definicao::BinanceDados), dados);
        QCOMPARE(Definicoes::valor(Definicao::BinanceConta), conta);
    }

    // A setting that took over another's role reads the old key from files written before, unless the new one is there.
    void chaveAntigaLidaNaFaltaDaNova_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("esperado");
        const QString omissao = u"https://api.mainnet-beta.solana.com"_s;
        QTest::newRow("só a antiga") << QByteArray("{\"taxas_sol\": \"http://127.0.0.1:1\"}") << u"http://127.0.0.1:1"_s;
        QTest::newRow("a nova vence") << QByteArray("{\"taxas_sol\": \"http://127.0.0.1:1\", \"solana_rpc\": \"http://127.0.0.1:2 http://127.0.0.1:3\"}")
                                      << u"http://127.0.0.1:2 http://127.0.0.1:3"_s;
        QTest::newRow("nova que não é texto deixa a antiga") << QByteArray("{\"solana_rpc\": 1, \"taxas_sol\": \"http://127.0.0.1:1\"}")
                                                             << u"http://127.0.0.1:1"_s;
        QTest::newRow("antiga que não é texto") << QByteArray("{\"taxas_sol\": [\"http://127.0.0.1:1\"]}") << omissao;
    }
    void chaveAntigaLidaNaFaltaDaNova()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, esperado);
        const auto lidas = Definicoes::interpretar(conteudo);
        QVERIFY(lidas);
        QCOMPARE(lidas->value(Definicoes::chave(Definicao::SolanaRpc), u"https://api.mainnet-beta.solana.com"_s), esperado);
        QVERIFY(!lidas->contains(u"taxas_sol"_s));
    }

    void arquivoQueNaoSeLeDeixaAsOmissoes_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("não existe") << u"nao-existe.json"_s << u"o ficheiro não existe"_s;
        QTest::newRow("pasta") << QString() << u"é uma pasta, não um ficheiro"_s;
        QTest::newRow("ligação para /dev/zero") << u"zeros.json"_s << u"não é um ficheiro comum (é um dispositivo, um pipe ou um socket)"_s;
    }
    void arquivoQueNaoSeLeDeixaAsOmissoes()
    {
        QFETCH(QString, nome);
        QFETCH(QString, motivo);
        QTemporaryDir pasta;
        QVERIFY(QFile::link(u"/dev/zero"_s, pasta.filePath(u"zeros.json"_s)));
        const QString caminho = nome.isEmpty() ? pasta.path() : pasta.filePath(nome);
        qputenv("QUELVARA_DEFINICOES", QFile::encodeName(caminho));
        QTest::ignoreMessage(QtWarningMsg,
            qPrintable(u"QUELVARA_DEFINICOES: não foi possível ler %1: %2. Ficam os endereços predefinidos."_s.arg(caminho, motivo)));
        Definicoes::recarregar();
        QCOMPARE(Definicoes::valor(Definicao::BinanceDados), u"https://api.binance.com"_s);
    }

    void pipeLidoComoFicheiro()
    {
        // As "QUELVARA_DEFINICOES=<(echo …)" gives it.
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(u"pipe.json"_s);
        QCOMPARE(QProcess::execute(u"mkfifo"_s, { caminho }), 0);
        std::thread escritor([&caminho] {
            QFile pipe(caminho);
            if (pipe.open(QIODevice::WriteOnly))
                pipe.write("{\"binance_dados\": \"http://127.0.0.1:8080\"}");
        });
        qputenv("QUELVARA_DEFINICOES", QFile::encodeName(caminho));
        Definicoes::recarregar();
        escritor.join();
        QCOMPARE(Definicoes::valor(Definicao::BinanceDados), u"http://127.0.0.1:8080"_s);
    }

    void apontarAcumulaAteReporDefinicoes()
    {
        Teste::apontarDefinicoes(QUrl(u"http://127.0.0.1:1001"_s), {Definicao::BinanceDados});
        Teste::apontarDefinicoes(QUrl(u"http://127.0.0.1:1002"_s), {Definicao::BinanceConta});
        QCOMPARE(Definicoes::valor(Definicao::BinanceDados), u"http://127.0.0.1:1001"_s);
        QCOMPARE(Definicoes::valor(Definicao::BinanceConta), u"http://127.0.0.1:1002"_s);

        Teste::reporDefinicoes();
        QCOMPARE(Definicoes::valor(Definicao::BinanceDados), u"https://api.binance.com"_s);
        QCOMPARE(Definicoes::valor(Definicao::BinanceConta), u"https://api.binance.com"_s);
    }

    void enderecoJuntaOCaminho_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QUrl>("esperado");
        QTest::newRow("sem barra final") << u"http://127.0.0.1:9000"_s << QUrl(u"http://127.0.0.1:9000/api/v3/ticker/price"_s);
        QTest::newRow("com barra final") << u"http://127.0.0.1:9000/"_s << QUrl(u"http://127.0.0.1:9000/api/v3/ticker/price"_s);
        QTest::newRow("espelho com caminho") << u"https://espelho.exemplo/binance/"_s << QUrl(u"https://espelho.exemplo/binance/api/v3/ticker/price"_s);
    }
    void enderecoJuntaOCaminho()
    {
        QFETCH(QString, base);
        QFETCH(QUrl, esperado);
        Teste::apontarDefinicoes(QUrl(base), {Definicao::BinanceDados});
        QCOMPARE(Definicoes::endereco(Definicao::BinanceDados, u"/api/v3/ticker/price"), esperado);
    }
};

QTEST_GUILESS_MAIN(TstDefinicoes)
#include "tst_definicoes.moc"
