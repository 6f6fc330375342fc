/*
 * Runs the quelvara-irs program, whose path is built in as QUELVARA_IRS, as a child process and
 * judges it by its exit code, standard output and standard error. Inputs come from dados/ or are
 * written to the shared folder m_pasta; executar() runs the program, and the JSON answer is parsed
 * or compared with a reference through mesmoJson(). Failures are expected to end with code 1 and a
 * message. The tests that redirect the output or change the environment start their own QProcess.
 */
#include "util/instante.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace
{

// codigo stays at -1 when the program did not end by itself in time, a value no test expects, so a
// crash or a hang fails the caller's check of the exit code.
struct Execucao {
    int codigo = -1;
    QByteArray saida;
    QByteArray erros;
};

Execucao executar(const QStringList &argumentos)
{
    QProcess processo;
    processo.start(QStringLiteral(QUELVARA_IRS), argumentos);
    // False for a program that never started as well as for one still running after a minute; a
    // crash does end the wait, so the exit status is checked apart.
    if (!processo.waitForFinished(60'000) || processo.exitStatus() != QProcess::NormalExit)
        return {};
    return { processo.exitCode(), processo.readAllStandardOutput(), processo.readAllStandardError() };
}

QString dados(const QString &nome)
{
    return QFINDTESTDATA(u"dados/"_s + nome);
}

QByteArray ler(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/** Key order and number forms are part of the output, so both sides are compared as re-indented text. */
bool mesmoJson(const QByteArray &obtido, const QString &esperado)
{
    // Parsing without exceptions turns output that is not JSON into a discarded value, so it
    // counts as a difference and nothing is thrown out of the test. ordered_json keeps the keys in
    // their order, and 1 and 1.0 are dumped differently, while spacing does not matter.
    const std::string a = Json::parse(obtido.toStdString(), nullptr, false).dump(2);
    const std::string b = Json::parse(ler(esperado).toStdString()).dump(2);
    if (a == b)
        return true;
    QFile falha(esperado + u".fail"_s);
    if (falha.open(QIODevice::WriteOnly))
        falha.write(QByteArray::fromStdString(a));
    qInfo("diferente de %s: escrito %s.fail", qPrintable(esperado), qPrintable(esperado));
    return false;
}

} // namespace

class TesteComandoIrs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultadoDoPortfolio_data();
    void resultadoDoPortfolio();
    void historias_data();
    void historias();
    void anoAntesDoRegime();
    void definicaoGuardadaNoPortfolio();
    void relatorioDoAno();
    void registosForaDasContasNosAvisos();
    void transacoesEmCsv();
    void exportacoesDasCorretoras();
    void ajuda();
    void falhas_data();
    void falhas();
    void saidaQueNaoSeEscreve();
    void ficheiroMaiorDoQueAMemoria();
    void csvQueEDispositivo();

private:
    // One folder for all the tests, removed with this object. Files stay there from one test or
    // data row to the next, so a name used again is overwritten, and nao-existe.json must not be
    // created by any of them.
    QTemporaryDir m_pasta;
};

/**
 * Small histories with their figures worked out apart, by hand and by a second computation: transfers whole and in
 * part, fees in kind, several providers with FIFO per provider on and off, both clock changes, the leap day, the
 * Azores, the years around 2023, and counterparties of each list category.
 */
void TesteComandoIrs::historias_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QByteArray>("portfolio");
    QTest::addColumn<QByteArray>("esperado");

    const Json historias = Json::parse(ler(dados(u"historias.json"_s)).toStdString());
    // Each history carries its input and its expected figures in one object; the whole of it
    // travels as text in esperado, and historias() picks out anos, fatias and avisos.
    for (const Json &h : historias) {
        QStringList argumentos;
        for (const Json &a : h["argumentos"])
            argumentos.append(QString::fromStdString(a.get<std::string>()));
        QTest::newRow(h["nome"].get<std::string>().c_str())
            << argumentos << QByteArray::fromStdString(h["portfolio"].dump()) << QByteArray::fromStdString(h.dump());
    }
}

void TesteComandoIrs::historias()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QByteArray, portfolio);
    QFETCH(QByteArray, esperado);
    const Json h = Json::parse(esperado.toStdString());
    const QString caminho = m_pasta.filePath(u"historia.json"_s);
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(portfolio) == portfolio.size());
    // Closed before the program starts: QFile buffers, and the child could otherwise read a file
    // cut short.
    f.close();

    const Execucao e = executar(QStringList { caminho } + argumentos);
    QCOMPARE(e.codigo, 0);
    const Json r = Json::parse(e.saida.toStdString());
    // Amounts agree within half a cent: 120.004 passes for 120, 120.01 does not. A null, as the
    // tax is before 2023, agrees only with a null, so a missing figure does not pass for zero.
    const auto euros = [](const Json &obtido, const Json &esperado) {
        return obtido.is_null() ? esperado.is_null() : !esperado.is_null() && qAbs(obtido.get<double>() - esperado.get<double>()) < 0.005;
    };

    // Equal sizes come first: the loop walks only the years in the answer and would not notice one
    // that is missing.
    QCOMPARE(r["anos"].size(), h["anos"].size());
    for (const Json &ano : r["anos"]) {
        // The expected years are keyed by text, such as "2024", each with [saldo,
        // impostoTaxaAutonoma, resultadoIsento]; the answer is a list that gives the year as a
        // number.
        const Json &figuras = h["anos"][std::to_string(ano["ano"].get<int>())];
        QVERIFY2(euros(ano["saldo"], figuras[0]), ano.dump().c_str());
        QVERIFY2(euros(ano["impostoTaxaAutonoma"], figuras[1]), ano.dump().c_str());
        QVERIFY2(euros(ano["resultadoIsento"], figuras[2]), ano.dump().c_str());
    }
    QCOMPARE(r["realizacoes"].size(), h["fatias"].size());
    // Compared by position, so the order of the slices is part of the result. A slice holds ativo,
    // quantidade, custo and valorVenda at 0 to 3, isento at 5 and anexo at 6; 4 is not looked at.
    for (std::size_t i = 0; i < h["fatias"].size(); ++i) {
        const Json &obtida = r["realizacoes"][i];
        const Json &fatia = h["fatias"][i];
        QVERIFY2(obtida["ativo"] == fatia[0] && obtida["isento"] == fatia[5] && obtida["anexo"] == fatia[6], obtida.dump().c_str());
        // 1e-9 is a tenth of the smallest unit of BTC; the 0.005 used for money would hide real
        // differences in quantity.
        QVERIFY2(qAbs(obtida["quantidade"].get<double>() - fatia[1].get<double>()) < 1e-9, obtida.dump().c_str());
        QVERIFY2(euros(obtida["custo"], fatia[2]) && euros(obtida["valorVenda"], fatia[3]), obtida.dump().c_str());
    }
    QVERIFY2(r["avisos"] == h["avisos"], r["avisos"].dump().c_str());
}

/** Before 2023 the figures are realised ones: no tax, no annex, and a note on why, in the answer and the report. */
void TesteComandoIrs::anoAntesDoRegime()
{
    const QString caminho = m_pasta.filePath(u"2021.json"_s);
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(R"({"versao":1,"transacoes":[)"
            R"({"id":"c","data":"2021-01-10T10:00:00.000Z","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":10000,"comissaoEur":0,"origem":"Manual","pais":""},)"
            R"({"id":"v","data":"2021-06-10T10:00:00.000Z","tipo":"venda","ativo":"BTC","quantidade":1,"valorEur":40000,"comissaoEur":0,"origem":"Manual","pais":"PT"}]})");
    f.close();

    const Execucao json = executar({ caminho });
    QCOMPARE(json.codigo, 0);
    const Json r = Json::parse(json.saida.toStdString());
    QCOMPARE(r["anos"][0]["saldo"].get<double>(), 30000.0);
    QVERIFY(r["anos"][0]["impostoTaxaAutonoma"].is_null());
    QVERIFY(r["anos"][0]["nota"].get<std::string>().starts_with("O regime dos criptoativos começou em 2023"));
    QVERIFY(r["realizacoes"][0]["anexo"].is_null());

    const Execucao csv = executar({ caminho, u"--ano"_s, u"2021"_s, u"--csv"_s });
    QCOMPARE(csv.codigo, 0);
    // value(1) is the line after the header. It starts with a semicolon because the annex column
    // is empty; 10 January to 10 June 2021 is 21 + 28 + 31 + 30 + 31 + 10 = 151 days.
    QCOMPARE(QString::fromUtf8(csv.saida).split(u'\n').value(1),
        u";BTC;1,0;PT;10/06/2021;40000,00;10/01/2021;10000,00;30000,00;151;comissoes incluidas nos valores, antes de 2023: sem imposto nem anexo"_s);
}

void TesteComandoIrs::resultadoDoPortfolio_data()
{
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("contagem recomeça na troca") << QStringList() << u"irs-esperado.json"_s;
    QTest::newRow("--herda-data") << QStringList { u"--herda-data"_s } << u"irs-herda-esperado.json"_s;
}

void TesteComandoIrs::resultadoDoPortfolio()
{
    QFETCH(QStringList, opcoes);
    QFETCH(QString, esperado);

    const Execucao e = executar(QStringList { dados(u"portfolio.json"_s) } + opcoes);

    QCOMPARE(e.codigo, 0);
    QCOMPARE(e.erros, QByteArray());
    QVERIFY(mesmoJson(e.saida, dados(esperado)));
}

void TesteComandoIrs::definicaoGuardadaNoPortfolio()
{
    Json documento = Json::parse(ler(dados(u"portfolio.json"_s)).toStdString());
    // The setting stored in the portfolio has to act as --herda-data does: no option is given, yet
    // the answer is compared with that option's reference.
    documento["trocaHerdaData"] = true;
    const QString caminho = m_pasta.filePath(u"herda.json"_s);
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(documento.dump()));
    f.close();

    const Execucao e = executar({ caminho });

    QCOMPARE(e.codigo, 0);
    QVERIFY(mesmoJson(e.saida, dados(u"irs-herda-esperado.json"_s)));
}

void TesteComandoIrs::relatorioDoAno()
{
    const Execucao e = executar({ dados(u"portfolio.json"_s), u"--ano"_s, u"2025"_s, u"--csv"_s });

    QCOMPARE(e.codigo, 0);
    QCOMPARE(e.erros, QByteArray());
    // Both rows are sold at 75000 € per BTC on the same day. The first has no purchase on record:
    // cost 0, the sale date as acquisition date and 0 days. The second was held from 11 April
    // 2023, 366 + 324 = 690 days with the leap day, and gains 2250 - 1203 = 1047 €. Quantities
    // show all the digits of the double, so even a change in the order of the arithmetic can show
    // here.
    QCOMPARE(QString::fromUtf8(e.saida),
        u"anexo_quadro;ativo;quantidade;pais_contraparte;data_realizacao;valor_realizacao_eur;data_aquisicao;valor_aquisicao_eur;"
        "resultado_eur;dias_detencao;notas\n"
        "Anexo J · quadro 9.4A;BTC;0,009999999999999998;MT;01/03/2025;750,00;01/03/2025;0,00;750,00;0;sem compra registada (custo 0), comissoes incluidas nos "
        "valores\n"
        "Anexo G1 · quadro 7;BTC;0,030000000000000002;MT;01/03/2025;2250,00;11/04/2023;1203,00;1047,00;690;comissoes incluidas nos valores\n"_s);
}

void TesteComandoIrs::registosForaDasContasNosAvisos()
{
    const QString caminho = m_pasta.filePath(u"estragado.json"_s);
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Only a and v are usable. The quantity of neg is below zero, and for big the value plus the
    // fee, 1e308 + 1e308, exceeds what a double can hold. Left-out fields such as comissaoEur and
    // pais do not get a record refused.
    f.write(R"({"transacoes":[)"
            R"({"id":"a","data":"2024-01-02T00:00:00Z","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":100},)"
            R"({"id":"neg","data":"2024-01-03T00:00:00Z","tipo":"compra","ativo":"BTC","quantidade":-1,"valorEur":100},)"
            R"({"id":"big","data":"2024-01-04T00:00:00Z","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":1e308,"comissaoEur":1e308},)"
            // Bought "in year 0", it would be the oldest lot and make the sale exempt.
            R"({"id":"zero","data":"0000-01-01T00:00:00Z","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":10},)"
            R"({"id":"v","data":"2024-02-01T00:00:00Z","tipo":"venda","ativo":"BTC","quantidade":0.5,"valorEur":80}]})");
    f.close();

    const Execucao e = executar({ caminho });

    QCOMPARE(e.codigo, 0);
    // nlohmann's JSON writes an infinite number as null; none may reach the answer.
    QVERIFY(!e.saida.contains("null"));
    const Json r = Json::parse(e.saida.toStdString());
    // The warnings come in date order, zero, neg, big, and not in the order of the file.
    QCOMPARE(r["avisos"].dump(),
        Json::array({ "A transação zero de 01/01/0000 foi ignorada: A data tem de estar entre 2009 e o ano atual.",
                        "A transação neg de 03/01/2024 foi ignorada: A quantidade tem de ser maior que zero.",
                        "A transação big de 04/01/2024 foi ignorada: os valores são demasiado grandes para calcular os totais." })
            .dump());
    // Half of the one valid purchase: 80 - 0.5 × 100 = 30. With the year 0 lot used first, the
    // cost would be 5 and the gain 75.
    QCOMPARE(r["anos"][0]["ganhos"].get<double>(), 30.0);
}

void TesteComandoIrs::transacoesEmCsv()
{
    const Execucao e = executar({ dados(u"transacoes.csv"_s) });

    QCOMPARE(e.codigo, 0);
    // A bad line does not stop the run while others are accepted: it is told on standard error,
    // the code stays 0 and the answer still comes on standard output.
    QCOMPARE(QString::fromUtf8(e.erros), u"Linha 3: data inválida.\n"_s);
    const Json r = Json::parse(e.saida.toStdString());
    QCOMPARE(r["realizacoes"].size(), 1u);
    QCOMPARE(r["realizacoes"][0]["custo"].get<double>(), 160.4);
    QCOMPARE(r["realizacoes"][0]["valorVenda"].get<double>(), 249.5);
    QCOMPARE(r["realizacoes"][0]["anexo"].get<std::string>(), "Anexo G · quadro 18A");
    // dump() gives the text itself, so the order of assets and fields and the form of the numbers
    // are compared as well.
    QCOMPARE(r["lotes"].dump(),
        R"({"BTC":[{"quantidade":0.006,"custo":240.6,"data":"2024-01-15T10:30:00.000Z","semHistorico":false}],)"
        R"("ETH":[{"quantidade":0.001,"custo":3.0,"data":"2024-06-20T00:00:00.000Z","semHistorico":false}]})");
}

void TesteComandoIrs::exportacoesDasCorretoras()
{
    // A Kraken ledger bought what the Coinbase history sells; the Coinbase file given twice counts once.
    const QString kraken = m_pasta.filePath(u"ledgers.csv"_s);
    QFile f(kraken);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The two rows are one trade, joined by refid T1: 300 € and a 0.5 € fee go out, 0.005 BTC
    // comes in, so the lot costs 300.5 €.
    f.write("\"txid\",\"refid\",\"time\",\"type\",\"subtype\",\"aclass\",\"asset\",\"amount\",\"fee\",\"balance\"\n"
            "\"L1\",\"T1\",\"2024-12-01 10:00:00\",\"trade\",\"\",\"currency\",\"ZEUR\",-300.0000,0.5000,0\n"
            "\"L2\",\"T1\",\"2024-12-01 10:00:00\",\"trade\",\"\",\"currency\",\"XXBT\",0.0050000000,0,0.005\n");
    f.close();
    const QString coinbase = QFINDTESTDATA(u"../csv/dados/coinbase.csv"_s);
    const Execucao sozinha = executar({ kraken, coinbase });
    const Execucao repetida = executar({ coinbase, kraken, coinbase });

    QCOMPARE(sozinha.codigo, 0);
    QCOMPARE(sozinha.erros, QByteArray());
    QCOMPARE(repetida.saida, sozinha.saida);
    const Json r = Json::parse(sozinha.saida.toStdString());
    // The Coinbase sale of 0.002 BTC is covered by Kraken's earlier purchase at 300.5 € for 0.005.
    QCOMPARE(r["realizacoes"][0]["dataCompra"].get<std::string>(), "2024-12-01T10:00:00.000Z");
    QCOMPARE(r["realizacoes"][0]["custo"].get<double>(), 300.5 * 0.002 / 0.005);
    QCOMPARE(r["realizacoes"][0]["pais"].get<std::string>(), "LU");

    // A workbook is read as its first sheet.
    const Execucao xlsx = executar({ QFINDTESTDATA(u"../csv/dados/bit2me.xlsx"_s) });
    QCOMPARE(xlsx.codigo, 0);
    QCOMPARE(Json::parse(xlsx.saida.toStdString())["lotes"]["JASMY"][0]["custo"].get<double>(), 50.0);
}

void TesteComandoIrs::ajuda()
{
    // Help needs no file and counts as success, so it goes to standard output; with no arguments
    // at all the run fails, as in falhas_data().
    const Execucao e = executar({ u"--help"_s });

    QCOMPARE(e.codigo, 0);
    QVERIFY(e.saida.startsWith("Uso: quelvara-irs FICHEIRO… [--herda-data] [--fifo-por-entidade] [--acores] [--ano N --csv]\n"));
    QCOMPARE(e.erros, QByteArray());
}

// falhas() treats arguments with no leading dash as names in m_pasta and writes conteudo to each
// of them. A null conteudo, QByteArray(), writes nothing and leaves the file missing. mensagem
// need only be the start of what is printed.
void TesteComandoIrs::falhas_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("mensagem");

    const QString json = u"portfolio.json"_s;
    const QString csv = u"transacoes.csv"_s;
    QTest::newRow("ficheiro inexistente") << QStringList { u"nao-existe.json"_s } << QByteArray() << u"Não foi possível ler"_s;
    QTest::newRow("portefólio danificado") << QStringList { json } << QByteArray("{\"versao\":1,") << u"O ficheiro do portefólio está danificado"_s;
    QTest::newRow("transação ilegível") << QStringList { json }
                                        << QByteArray(R"({"transacoes":[{"id":"x","data":"ontem","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":1}]})")
                                        << u"Transação 1 (id \"x\") ilegível: \"data\" não é uma data válida (\"ontem\")."_s;
    QTest::newRow("CSV vazio") << QStringList { csv } << QByteArray("\n  \n") << u"O ficheiro está vazio."_s;
    QTest::newRow("CSV sem coluna") << QStringList { csv } << QByteArray("data;tipo;ativo;quantidade\n2024-01-01;compra;BTC;1\n")
                                    << u"Falta a coluna \"valor_eur\"."_s;
    QTest::newRow("sem ficheiro") << QStringList() << QByteArray() << u"Falta o ficheiro."_s;
    QTest::newRow("--csv sem --ano") << QStringList { json, u"--csv"_s } << QByteArray("{}") << u"--ano e --csv usam-se juntos."_s;
    QTest::newRow("ano que não é número") << QStringList { json, u"--ano"_s, u"dois"_s, u"--csv"_s } << QByteArray("{}") << u"--ano precisa de um ano"_s;
    // The upper limit in the message is the current year in UTC, so the expected text is built
    // from the clock and stays right in later years.
    const QString anos = u"--ano precisa de um ano de 2009 a %1, por exemplo --ano 2024."_s.arg(Instante::agora().camposUtc().ano);
    QTest::newRow("ano negativo") << QStringList { json, u"--ano"_s, u"-5"_s, u"--csv"_s } << QByteArray("{}") << anos;
    QTest::newRow("ano antes de 2009") << QStringList { json, u"--ano"_s, u"2008"_s, u"--csv"_s } << QByteArray("{}") << anos;
    QTest::newRow("ano seguinte") << QStringList { json, u"--ano"_s, QString::number(Instante::agora().camposUtc().ano + 1), u"--csv"_s } << QByteArray("{}")
                                  << anos;
    const QByteArray cabecalho = "data;tipo;ativo;quantidade;valor_eur\n";
    // 30 February does not exist, and the byte 0xFF never occurs in UTF-8. Each line gets its own
    // reason, and with none accepted the run fails, unlike the file in transacoesEmCsv().
    QTest::newRow("CSV sem nenhuma linha aceite") << QStringList { csv } << cabecalho + "2024-02-30;compra;BTC;1;1\n2024-06-01;venda;BTC\xff;1;2\n"
                                                  << u"Linha 2: data inválida.\nLinha 3: tem bytes que não são texto UTF-8 (guarda o ficheiro como CSV UTF-8).\n"
                                                     u"Nenhuma linha do CSV foi aceite.\n"_s;
    QByteArray muitas = cabecalho;
    for (int i = 0; i < 25; ++i)
        muitas += "ontem;compra;BTC;1;1\n";
    QString primeiras;
    for (int i = 2; i <= 21; ++i)
        primeiras += u"Linha %1: data inválida.\n"_s.arg(i);
    QTest::newRow("CSV só com erros mostra os primeiros") << QStringList { csv } << muitas << primeiras + u"… (mais 5)\nNenhuma linha do CSV foi aceite.\n"_s;
    QTest::newRow("opção desconhecida") << QStringList { json, u"--todos"_s } << QByteArray("{}") << u"Opção desconhecida: --todos"_s;
    QTest::newRow("vários com um portfolio.json") << QStringList { json, csv } << QByteArray("{}")
                                                  << u"Vários ficheiros só em CSV ou XLSX: um portfolio.json lê-se sozinho."_s;
    // Both files get this content, and the message starts with the path of the first, so that the
    // user knows which of several files was refused.
    QTest::newRow("vários com um desconhecido") << QStringList { csv, u"outro.csv"_s } << QByteArray("nome,idade\nAna,30\n")
                                                << m_pasta.filePath(csv) + u": Falta a coluna \"data\"."_s;
}

void TesteComandoIrs::falhas()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, mensagem);

    for (QString &a : argumentos) {
        if (a.startsWith(u'-'))
            continue;
        a = m_pasta.filePath(a);
        if (!conteudo.isNull()) {
            QFile f(a);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(conteudo);
        }
    }
    const Execucao e = executar(argumentos);

    QCOMPARE(e.codigo, 1);
    // Nothing may reach standard output on failure, or a script could take it for an answer.
    QCOMPARE(e.saida, QByteArray());
    QVERIFY2(QString::fromUtf8(e.erros).startsWith(mensagem), e.erros.constData());
}

void TesteComandoIrs::saidaQueNaoSeEscreve()
{
    QProcess processo;
    // On Linux /dev/full refuses each write for lack of space, so a run with valid input fails
    // only on writing its answer. executar() captures the output, so the process is set up here.
    processo.setStandardOutputFile(u"/dev/full"_s);
    processo.start(QStringLiteral(QUELVARA_IRS), { dados(u"portfolio.json"_s) });
    QVERIFY(processo.waitForFinished(60'000));
    QCOMPARE(processo.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(processo.readAllStandardError()), u"Não foi possível escrever o resultado: não há espaço livre no disco.\n"_s);
}

void TesteComandoIrs::ficheiroMaiorDoQueAMemoria()
{
#ifndef __SANITIZE_ADDRESS__
    QSKIP("A falta de memória é simulada pelo AddressSanitizer.");
#endif
    // A one-line CSV longer than the memory at hand (the JSON store is read piece by piece and needs far less).
    const QString caminho = m_pasta.filePath(u"enorme.csv"_s);
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 12 << 20 is 12 MiB with no line break, above the 8 MiB allowed to a single allocation below.
    f.write(QByteArray(12 << 20, 'a'));
    f.close();

    // Allocations above 8 MiB fail, as they would under a memory limit.
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // allocator_may_return_null lets the allocation fail where the sanitizer would end the
    // process, so the program gets to report it; leak checking is off so that its own exit code
    // cannot replace the expected 1.
    ambiente.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0:allocator_may_return_null=1:max_allocation_size_mb=8"_s);
    processo.setProcessEnvironment(ambiente);
    processo.start(QStringLiteral(QUELVARA_IRS), { caminho });
    QVERIFY(processo.waitForFinished(60'000));
    QCOMPARE(processo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(processo.exitCode(), 1);
    // The sanitizer tells of the failed allocation first.
    const QString erros = QString::fromUtf8(processo.readAllStandardError());
    QVERIFY2(erros.endsWith(u"\nNão há memória suficiente para ler %1.\n"_s.arg(caminho)), qPrintable(erros));
}

void TesteComandoIrs::csvQueEDispositivo()
{
    // Read to the end, /dev/zero would fill the memory.
    const QString caminho = m_pasta.filePath(u"zeros.csv"_s);
    // The name ends in .csv, so only the kind of file behind the link gives it away.
    QVERIFY(QFile::link(u"/dev/zero"_s, caminho));

    const Execucao e = executar({ caminho });

    QCOMPARE(e.codigo, 1);
    QCOMPARE(QString::fromUtf8(e.erros), u"Não foi possível ler %1: não é um ficheiro comum (é um dispositivo, um pipe ou um socket).\n"_s.arg(caminho));
}

QTEST_GUILESS_MAIN(TesteComandoIrs)
#include "tst_comando_irs.moc"
