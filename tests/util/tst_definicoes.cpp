#include "definicoes_teste.h"
#include "util/definicoes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
        const QString omissao = u"https://api.binance.com"_s;
        QTest::newRow("substitui só a chave dada") << QByteArray("{\"binance_dados\": \"http://127.0.0.1:8080\"}") << u"http://127.0.0.1:8080"_s << omissao;
        QTest::newRow("chave desconhecida é ignorada")
            << QByteArray("{\"coisa_nova\": \"x\", \"binance_conta\": \"https://espelho.exemplo\"}") << omissao << u"https://espelho.exemplo"_s;
        QTest::newRow("valor que não é texto é ignorado") << QByteArray(R"({"binance_dados": 8080, "binance_conta": null})") << omissao << omissao;
        QTest::newRow("JSON inválido deixa as omissões") << QByteArray("{\"binance_dados\": \"http://x") << omissao << omissao;
        QTest::newRow("lista em vez de objeto deixa as omissões") << QByteArray("[\"binance_dados\", \"http://x\"]") << omissao << omissao;
        QTest::newRow("arquivo vazio deixa as omissões") << QByteArray() << omissao << omissao;
    }
    void arquivoSubstitui()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, dados);
        QFETCH(QString, conta);
        QTemporaryDir pasta;
        QFile arquivo(pasta.filePath(u"definicoes.json"_s));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(conteudo);
        arquivo.close();

        qputenv("QUELVARA_DEFINICOES", QFile::encodeName(arquivo.fileName()));
        Definicoes::recarregar();

        QCOMPARE(Definicoes::valor(Definicao::BinanceDados), dados);
        QCOMPARE(Definicoes::valor(Definicao::BinanceConta), conta);
    }

    void arquivoQueNaoSeLeDeixaAsOmissoes()
    {
        QTemporaryDir pasta;
        for (const QString &caminho : {pasta.filePath(u"nao-existe.json"_s), pasta.path()}) {
            qputenv("QUELVARA_DEFINICOES", QFile::encodeName(caminho));
            Definicoes::recarregar();
            QCOMPARE(Definicoes::valor(Definicao::BinanceDados), u"https://api.binance.com"_s);
        }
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
