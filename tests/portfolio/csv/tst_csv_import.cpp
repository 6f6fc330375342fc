#include "portfolio/csv/csv_import.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Transacao)

namespace
{

const QString usaOModelo = u"Usa o modelo: data;tipo;ativo;quantidade;valor_eur;comissao_eur;ativo_recebido;quantidade_recebida;origem;pais;origem_destino"_s;

Instante utc(int ano, int mes, int dia, int hora = 0, int minuto = 0, int segundo = 0, int micro = 0)
{
    return Instante::deUtc({ ano, mes, dia, hora, minuto, segundo, micro });
}

// Numbered identifiers show that the generator is called once per accepted line, in order.
std::function<QString()> contador()
{
    return [n = 0]() mutable { return u"id%1"_s.arg(++n); };
}

Transacao transacao(
    const QString &id, Instante data, TipoTx tipo, const QString &ativo, double quantidade, double valor, double comissao, const QString &origem)
{
    Transacao t;
    t.id = id;
    t.data = data;
    t.tipo = tipo;
    t.ativo = ativo;
    t.quantidade = quantidade;
    t.valorEur = valor;
    t.comissaoEur = comissao;
    t.origem = origem;
    return t;
}

Transacao semId(Transacao t)
{
    t.id.clear();
    return t;
}

} // namespace

class TesteCsvImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void datas_data();
    void datas();
    void campos_data();
    void campos();
    void modeloImportado();
    void linhas_data();
    void linhas();
    void cabecalhoComVirgulasEMaiusculas();
    void colunasExtraRepetidasECurtas();
    void exportacaoTexto();
    void exportacaoVoltaAsMesmasTransacoes();
};

void TesteCsvImport::datas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("utc");

    const QString dia15 = u"2024-01-15T00:00:00.000Z"_s;
    QTest::newRow("dia/mês/ano") << u"15/01/2024"_s << dia15;
    QTest::newRow("dia.mês.ano") << u"15.01.2024"_s << dia15;
    QTest::newRow("dia-mês-ano") << u"15-01-2024"_s << dia15;
    QTest::newRow("ISO só data") << u"2024-01-15"_s << dia15;
    QTest::newRow("ISO compacto") << u"20240115"_s << dia15;
    QTest::newRow("espaços à volta") << u"  15/1/2024 "_s << dia15;
    QTest::newRow("mês 13") << u"13/13/2024"_s << QString();
    QTest::newRow("dia 32") << u"32/01/2024"_s << QString();
    QTest::newRow("dia 0") << u"0/01/2024"_s << QString();
    QTest::newRow("ano de dois algarismos") << u"15/01/24"_s << QString();
    QTest::newRow("vazio") << u"   "_s << QString();
    QTest::newRow("palavra") << u"ontem"_s << QString();
    QTest::newRow("desvio +01:00") << u"2024-01-15T10:30:00+01:00"_s << u"2024-01-15T09:30:00.000Z"_s;
    QTest::newRow("desvio negativo sem dois pontos") << u"2024-01-15 10:30 -0230"_s << u"2024-01-15T13:00:00.000Z"_s;
    QTest::newRow("desvio que muda o dia") << u"2024-01-01T00:30+01"_s << u"2023-12-31T23:30:00.000Z"_s;
    QTest::newRow("sem zona é UTC") << u"2024-01-15 10:30"_s << u"2024-01-15T10:30:00.000Z"_s;
    QTest::newRow("sem zona perde a fração") << u"2024-01-15T10:30:00.123456"_s << u"2024-01-15T10:30:00.000Z"_s;
    QTest::newRow("com zona guarda a fração") << u"2024-01-15T10:30:00,25Z"_s << u"2024-01-15T10:30:00.250Z"_s;
    QTest::newRow("microssegundos com zona") << u"2024-01-15T10:30:00.0000079z"_s << u"2024-01-15T10:30:00.000007Z"_s;
    QTest::newRow("Z depois de espaço") << u"2024-01-15 10:30 Z"_s << u"2024-01-15T10:30:00.000Z"_s;
    QTest::newRow("ano com sinal e seis algarismos") << u"+002024-01-15"_s << dia15;
    QTest::newRow("ano que não cabe num instante") << u"+999999-12-31"_s << QString();
    // A day or an hour that does not exist is refused: carried into the next, it would move the holding period.
    QTest::newRow("30 de fevereiro") << u"2024-02-30"_s << QString();
    QTest::newRow("31 de abril") << u"31/04/2024"_s << QString();
    QTest::newRow("29 de fevereiro de ano bissexto") << u"29/02/2024"_s << u"2024-02-29T00:00:00.000Z"_s;
    QTest::newRow("29 de fevereiro de ano comum") << u"2023-02-29"_s << QString();
    QTest::newRow("dia primeiro com hora") << u"15/01/2024   10:30"_s << u"2024-01-15T10:30:00.000Z"_s;
    QTest::newRow("dia primeiro com segundos") << u"15/01/2024 10:30:05"_s << u"2024-01-15T10:30:05.000Z"_s;
    QTest::newRow("hora 24") << u"15/01/2024 24:00"_s << QString();
    QTest::newRow("minuto 75") << u"15/01/2024 10:75"_s << QString();
    QTest::newRow("segundo 60") << u"15/01/2024 10:30:60"_s << QString();
    QTest::newRow("última hora do dia") << u"31/12/2024 23:59:59"_s << u"2024-12-31T23:59:59.000Z"_s;
    // The usual shapes and their near neighbours, which only the full expression reads (or refuses).
    QTest::newRow("forma da exportação") << u"2024-01-15T10:30:00.000Z"_s << u"2024-01-15T10:30:00.000Z"_s;
    QTest::newRow("desvio negativo com dois pontos") << u"2024-01-15T10:30-02:30"_s << u"2024-01-15T13:00:00.000Z"_s;
    QTest::newRow("desvio de 99:99") << u"2024-01-15T00:00+99:99"_s << QString();
    QTest::newRow("desvio de 24 horas") << u"2024-01-15T00:00:00-24:00"_s << QString();
    QTest::newRow("desvio de 23:59") << u"2024-01-15T00:00:00+23:59"_s << u"2024-01-14T00:01:00.000Z"_s;
    QTest::newRow("mês 13 em ISO") << u"2024-13-01"_s << QString();
    QTest::newRow("mês 0 em ISO") << u"20240015"_s << QString();
    QTest::newRow("hora 25") << u"2024-01-15 25:00"_s << QString();
    QTest::newRow("minuto 60 com zona") << u"2024-01-15T10:60:00Z"_s << QString();
    QTest::newRow("hora sem dois pontos") << u"2024-01-15T1030"_s << u"2024-01-15T10:30:00.000Z"_s;
    QTest::newRow("só a hora") << u"2024-01-15T10"_s << u"2024-01-15T10:00:00.000Z"_s;
    QTest::newRow("desvio sem minutos") << u"2024-01-15T10:30:00.5+01"_s << u"2024-01-15T09:30:00.500Z"_s;
    QTest::newRow("zona sem hora") << u"2024-01-15Z"_s << QString();
    QTest::newRow("dois pontos no fim") << u"2024-01-15T10:30:"_s << QString();
    QTest::newRow("fração sem segundos") << u"2024-01-15T10:30.5Z"_s << QString();
    QTest::newRow("dia primeiro com tabulação") << u"15/01/2024\t10:30"_s << u"2024-01-15T10:30:00.000Z"_s;
    QTest::newRow("dia primeiro com hora de um algarismo") << u"1/2/2024 9:05"_s << u"2024-02-01T09:05:00.000Z"_s;
    QTest::newRow("minuto de um algarismo") << u"15/01/2024 10:5"_s << QString();
    QTest::newRow("segundo de um algarismo") << u"15/01/2024 10:30:5"_s << QString();
    QTest::newRow("ano de cinco algarismos no dia primeiro") << u"15/01/20245"_s << QString();
    QTest::newRow("algarismos de outra escrita") << u"\u0661\u0665/01/2024"_s << QString();
}

void TesteCsvImport::datas()
{
    QFETCH(QString, texto);
    QFETCH(QString, utc);
    const std::optional<Instante> lida = lerData(texto);
    QCOMPARE(lida ? lida->isoUtc() : QString(), utc);
}

void TesteCsvImport::campos_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QChar>("separador");
    QTest::addColumn<QStringList>("celulas");

    QTest::newRow("simples") << u"a;b;c"_s << QChar(u';') << QStringList { u"a"_s, u"b"_s, u"c"_s };
    QTest::newRow("aparadas e última vazia") << u" a ; b ;"_s << QChar(u';') << QStringList { u"a"_s, u"b"_s, QString() };
    QTest::newRow("vírgula decimal entre aspas") << u"\"1,5\",2"_s << QChar(u',') << QStringList { u"1,5"_s, u"2"_s };
    QTest::newRow("aspas dobradas") << u"\"diz \"\"olá\"\"\";z"_s << QChar(u';') << QStringList { u"diz \"olá\""_s, u"z"_s };
    QTest::newRow("aspas a meio da célula") << u"ab\"c;d\"e;f"_s << QChar(u';') << QStringList { u"abc;de"_s, u"f"_s };
    QTest::newRow("espaços dentro das aspas também saem") << u"\"  x  \";y"_s << QChar(u';') << QStringList { u"x"_s, u"y"_s };
    QTest::newRow("linha vazia") << QString() << QChar(u';') << QStringList { QString() };
    QTest::newRow("aspas vazias") << u"\"\";x"_s << QChar(u';') << QStringList { QString(), u"x"_s };
    QTest::newRow("muitas células entre aspas") << u"\"a;1\";\"b\";c;\"d\";\" e \";\"f\";\"g\";\"h\";\"i\";\"j\""_s << QChar(u';')
                                                << QStringList { u"a;1"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s, u"i"_s, u"j"_s };
}

void TesteCsvImport::campos()
{
    QFETCH(QString, linha);
    QFETCH(QChar, separador);
    QFETCH(QStringList, celulas);
    QCOMPARE(_campos(linha, separador), celulas);
}

void TesteCsvImport::modeloImportado()
{
    const ResultadoCsv r = lerCsv(modeloCsv(), contador());
    QCOMPARE(r.erros, QStringList());

    Transacao troca = transacao(u"id2"_s, utc(2024, 3, 2), TipoTx::troca, u"BTC"_s, 0.005, 250, 0.5, u"Binance"_s);
    troca.ativoRecebido = u"ETH"_s;
    troca.quantidadeRecebida = 0.08;
    Transacao transferencia = transacao(u"id4"_s, utc(2024, 8, 1), TipoTx::transferencia, u"ETH"_s, 0.02, 0, 0.4, u"Binance"_s);
    transferencia.quantidadeRecebida = 0.0199;
    transferencia.origemDestino = u"Ledger"_s;
    const QList<Transacao> esperadas {
        transacao(u"id1"_s, utc(2024, 1, 15, 10, 30), TipoTx::compra, u"BTC"_s, 0.01, 400, 1, u"Binance"_s),
        troca,
        transacao(u"id3"_s, utc(2024, 6, 20), TipoTx::recompensa, u"ETH"_s, 0.001, 3, 0, u"Ledger"_s),
        transferencia,
        transacao(u"id5"_s, utc(2025, 2, 10), TipoTx::venda, u"ETH"_s, 0.05, 150, 0.3, u"Binance"_s),
    };
    QCOMPARE(r.transacoes.size(), esperadas.size());
    for (qsizetype i = 0; i < esperadas.size(); ++i)
        QVERIFY2(r.transacoes[i] == esperadas[i], qPrintable(u"transação %1"_s.arg(i + 1)));
    QCOMPARE(modeloCsv().count(u'\n'), 6);
    QVERIFY(modeloCsv().endsWith(u"2025-02-10;venda;ETH;0,05;150;0,3;;;Binance;;\n"_s));
}

void TesteCsvImport::linhas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("erros");
    QTest::addColumn<QStringList>("aceites");

    const QString cabecalho = u"data;tipo;ativo;quantidade;valor_eur;comissao_eur;ativo_recebido;quantidade_recebida;origem;pais;origem_destino\n"_s;
    QTest::newRow("vazio") << QString() << QStringList { u"O ficheiro está vazio."_s } << QStringList();
    QTest::newRow("só linhas em branco") << u"\n  \r\n\t\n"_s << QStringList { u"O ficheiro está vazio."_s } << QStringList();
    QTest::newRow("sem valor_eur") << u"data;tipo;ativo;quantidade\n2024-01-15;compra;BTC;1\n"_s
                                   << QStringList { u"Falta a coluna \"valor_eur\". "_s + usaOModelo } << QStringList();
    QTest::newRow("falta a primeira obrigatória") << u"tipo;ativo\n"_s << QStringList { u"Falta a coluna \"data\". "_s + usaOModelo } << QStringList();
    QTest::newRow("Airdrop é recompensa") << cabecalho + u"2024-06-20;AirDrop;eth;0,001;3;;;;;pt\n"_s << QStringList()
                                          << QStringList { u"recompensa ETH CSV PT"_s };
    QTest::newRow("palavras inglesas") << cabecalho + u"2024-06-20; Buy ;btc;1;1\n2024-06-21;SELL;btc;1;1\n2024-06-22;trade;btc;1;1;;eth;2\n"_s << QStringList()
                                       << QStringList { u"compra BTC CSV "_s, u"venda BTC CSV "_s, u"troca BTC CSV "_s };
    QTest::newRow("tipo fora da tabela") << cabecalho + u"2024-01-15;doação;BTC;1;1\n"_s
                                         << QStringList { u"Linha 2: tipo inválido (compra, venda, troca, recompensa ou transferencia)."_s } << QStringList();
    QTest::newRow("data inválida") << cabecalho + u"13/13/2024;compra;BTC;1;1\n"_s << QStringList { u"Linha 2: data inválida."_s } << QStringList();
    const QString foraDoIntervalo = u"A data tem de estar entre 2009 e o ano atual."_s;
    const QString anoSeguinte = QString::number(Instante::agora().camposUtc().ano + 1);
    QTest::newRow("anos fora do intervalo") << cabecalho + u"0000-01-01;compra;BTC;1;1\n-2024-01-01;compra;BTC;1;1\n9999-01-01;compra;BTC;1;1\n"
                                                          u"31/12/2008 23:59;compra;BTC;1;1\n01/01/%1;compra;BTC;1;1\n"_s.arg(anoSeguinte)
                                            << QStringList { u"Linha 2: "_s + foraDoIntervalo, u"Linha 3: "_s + foraDoIntervalo,
                                                   u"Linha 4: "_s + foraDoIntervalo, u"Linha 5: "_s + foraDoIntervalo, u"Linha 6: "_s + foraDoIntervalo }
                                            << QStringList();
    QTest::newRow("primeiro dia de 2009 e o ano atual") << cabecalho + u"2009-01-01;compra;BTC;1;1\n31/12/%1 23:59:59;compra;BTC;1;1\n"_s.arg(
                                                                          Instante::agora().camposUtc().ano)
                                                        << QStringList() << QStringList { u"compra BTC CSV "_s, u"compra BTC CSV "_s };
    QTest::newRow("quantidade ilegível") << cabecalho + u"2024-01-15;compra;BTC;1 BTC;1\n"_s << QStringList { u"Linha 2: quantidade ou valor_eur inválido."_s }
                                         << QStringList();
    QTest::newRow("linha curta lê vazio") << cabecalho + u"2024-01-15;compra;BTC;1\n"_s << QStringList { u"Linha 2: quantidade ou valor_eur inválido."_s }
                                          << QStringList();
    QTest::newRow("quantidade negativa") << cabecalho + u"2024-01-15;compra;BTC;-1;1\n"_s
                                         << QStringList { u"Linha 2: A quantidade tem de ser maior que zero."_s } << QStringList();
    QTest::newRow("NaN e infinito recusados") << cabecalho + u"2024-01-15;compra;BTC;nan;1\n2024-01-15;compra;BTC;1;1;inf\n"_s
                                              << QStringList { u"Linha 2: Os valores têm de ser números."_s, u"Linha 3: Os valores têm de ser números."_s }
                                              << QStringList();
    QTest::newRow("troca sem ativo recebido") << cabecalho + u"2024-03-02;troca;BTC;0,005;250;0,5;;0,08;Binance;\n"_s
                                              << QStringList { u"Linha 2: Falta o ativo recebido."_s } << QStringList();
    QTest::newRow("lado recebido ignorado fora das trocas")
        << cabecalho + u"2024-03-02;compra;BTC;1;250;;ETH;0,08\n"_s << QStringList() << QStringList { u"compra BTC CSV "_s };
    QTest::newRow("linhas em branco não contam") << u"\n"_s + cabecalho
            + u"\n2024-01-15;compra;BTC;1;1\n   \n\n2024-01-15;xpto;BTC;1;1\n\n13/13/2024;compra;BTC;1;1\n"_s
                                                 << QStringList { u"Linha 3: tipo inválido (compra, venda, troca, recompensa ou transferencia)."_s,
                                                        u"Linha 4: data inválida."_s }
                                                 << QStringList { u"compra BTC CSV "_s };
    QTest::newRow("só a marca de ordem") << u"\uFEFF\r\n"_s << QStringList { u"O ficheiro está vazio."_s } << QStringList();
    QTest::newRow("marca de ordem numa linha em branco antes do cabeçalho")
        << u"\uFEFF\n"_s + cabecalho + u"2024-01-15;xpto;BTC;1;1\n"_s
        << QStringList { u"Linha 2: tipo inválido (compra, venda, troca, recompensa ou transferencia)."_s } << QStringList();
    QTest::newRow("só CR no fim das linhas") << QString(modeloCsv()).replace(u'\n', u'\r') << QStringList()
                                            << QStringList { u"compra BTC Binance "_s, u"troca BTC Binance "_s, u"recompensa ETH Ledger "_s,
                                                   u"transferencia ETH Binance "_s, u"venda ETH Binance "_s };
    QTest::newRow("CR, LF e CRLF misturados") << u"data;tipo;ativo;quantidade;valor_eur\r2024-01-15;compra;BTC;1;1\r\n\r\n2024-01-16;xpto;BTC;1;1\n"_s
                                              << QStringList { u"Linha 3: tipo inválido (compra, venda, troca, recompensa ou transferencia)."_s }
                                              << QStringList { u"compra BTC CSV "_s };
    QTest::newRow("vírgula decimal sem aspas") << u"data,tipo,ativo,quantidade,valor_eur\n2024-01-15,compra,BTC,1,5,100\n"_s
                                               << QStringList { u"Linha 2: tem mais colunas do que o cabeçalho (uma vírgula decimal sem aspas?)"_s }
                                               << QStringList();
    QTest::newRow("células vazias a mais são só enchimento") << u"data,tipo,ativo,quantidade,valor_eur\n2024-01-15,compra,BTC,1,100,,\n"_s
                                                            << QStringList() << QStringList { u"compra BTC CSV "_s };
    QTest::newRow("bytes que não são UTF-8") << cabecalho + QString::fromUtf8("2024-06-01;venda;BT\xff\xfe" "C;1;200\n2024-06-01;venda;BTC;1;200;;;;Corretora S\xe3o\n")
                                             << QStringList { u"Linha 2: tem bytes que não são texto UTF-8 (guarda o ficheiro como CSV UTF-8)."_s,
                                                    u"Linha 3: tem bytes que não são texto UTF-8 (guarda o ficheiro como CSV UTF-8)."_s }
                                             << QStringList();
    QTest::newRow("byte nulo e outros de controlo") << cabecalho + u"2024-06-01;venda;BTC"_s + QChar(0) + u"X;1;200\n2024-06-01;venda;\u0001BTC;1;200\n"
                                                                                                        u"2024-06-01;venda;BTC;1;200;;;;Ledger\u007F\n"_s
                                                    << QStringList { u"Linha 2: tem um carácter de controlo (um byte nulo, por exemplo)."_s,
                                                           u"Linha 3: tem um carácter de controlo (um byte nulo, por exemplo)."_s,
                                                           u"Linha 4: tem um carácter de controlo (um byte nulo, por exemplo)."_s }
                                                    << QStringList();
    QTest::newRow("tabulação e acentos continuam aceites") << cabecalho + u"2024-06-01;compra;\tBTC ;1;200;;;;Corretora São\n"_s << QStringList()
                                                           << QStringList { u"compra BTC Corretora São "_s };
    QTest::newRow("CRLF e marca de ordem") << u"\uFEFFdata;tipo;ativo;quantidade;valor_eur\r\n2024-01-15;compra;BTC;1;1\r\n"_s << QStringList()
                                           << QStringList { u"compra BTC CSV "_s };
}

void TesteCsvImport::linhas()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, erros);
    QFETCH(QStringList, aceites);
    const ResultadoCsv r = lerCsv(texto, contador());
    QCOMPARE(r.erros, erros);
    QStringList resumo;
    for (const Transacao &t : r.transacoes)
        resumo.append(u"%1 %2 %3 %4"_s.arg(nomeDe(t.tipo), t.ativo, t.origem, t.pais));
    QCOMPARE(resumo, aceites);
}

void TesteCsvImport::cabecalhoComVirgulasEMaiusculas()
{
    const ResultadoCsv r = lerCsv(u"Data,Tipo,Ativo,Quantidade,Valor_EUR\n15/01/2024,Compra,btc,\"0,5\",\"1.234,56\"\n"_s, contador());
    QCOMPARE(r.erros, QStringList());
    QCOMPARE(r.transacoes.size(), 1);
    QVERIFY(r.transacoes[0] == transacao(u"id1"_s, utc(2024, 1, 15), TipoTx::compra, u"BTC"_s, 0.5, 1234.56, 0, u"CSV"_s));
}

void TesteCsvImport::colunasExtraRepetidasECurtas()
{
    // "nota" is not ours, the second "ativo" loses to the first, and the missing cells of the short line read as empty.
    const ResultadoCsv r = lerCsv(u"nota;ativo;data;tipo;quantidade;valor_eur;ativo;origem;pais\nx;sol;2024-01-15;compra;2;10;ETH\n"_s, contador());
    QCOMPARE(r.erros, QStringList());
    QCOMPARE(r.transacoes.size(), 1);
    QVERIFY(r.transacoes[0] == transacao(u"id1"_s, utc(2024, 1, 15), TipoTx::compra, u"SOL"_s, 2, 10, 0, u"CSV"_s));
}

void TesteCsvImport::exportacaoTexto()
{
    Transacao troca = transacao(u"a"_s, utc(2024, 3, 2, 8, 5, 9, 123456), TipoTx::troca, u"BTC"_s, 1e-7, 400, 0, u"Corretora; \"Lx\""_s);
    troca.ativoRecebido = u"ETH"_s;
    troca.quantidadeRecebida = 2.5;
    troca.pais = u"PT"_s;
    const QList<Transacao> lista { transacao(u"b"_s, utc(2024, 1, 15, 10, 30), TipoTx::compra, u"BTC"_s, 0.01, 400.5, 1e21, u"Manual"_s), troca };
    QCOMPARE(transacoesParaCsv(lista),
        u"data;tipo;ativo;quantidade;valor_eur;comissao_eur;ativo_recebido;quantidade_recebida;origem;pais;origem_destino\n"
        "2024-01-15T10:30:00.000Z;compra;BTC;0,01;400,5;1e+21;;;Manual;;\n"
        "2024-03-02T08:05:09.123456Z;troca;BTC;1e-7;400,0;0,0;ETH;2,5;\"Corretora; \"\"Lx\"\"\";PT;\n"_s);
    QCOMPARE(transacoesParaCsv({}), u"data;tipo;ativo;quantidade;valor_eur;comissao_eur;ativo_recebido;quantidade_recebida;origem;pais;origem_destino\n"_s);
}

void TesteCsvImport::exportacaoVoltaAsMesmasTransacoes()
{
    Transacao troca = transacao(u"t"_s, utc(2023, 12, 31, 23, 59, 59, 999999), TipoTx::troca, u"ETH"_s, 0.1 + 0.2, 1.0 / 3, 0.001, u"Binance"_s);
    troca.ativoRecebido = u"SOL"_s;
    troca.quantidadeRecebida = 123456789.123456789;
    troca.pais = u"MT"_s;
    Transacao transferencia = transacao(u"x"_s, utc(2025, 3, 1), TipoTx::transferencia, u"BTC"_s, 0.3, 0, 2, u"Kraken"_s);
    transferencia.origemDestino = u"Carteira; fria"_s;
    const QList<Transacao> originais {
        transacao(u"c"_s, utc(2024, 1, 15, 10, 30), TipoTx::compra, u"BTC"_s, 0.00012345, 400, 1, u"Manual"_s),
        troca,
        transacao(u"r"_s, utc(2024, 6, 20), TipoTx::recompensa, u"DOT"_s, 5e-9, 0, 0, u"Carteira; fria"_s),
        transacao(u"v"_s, utc(2025, 2, 10, 7), TipoTx::venda, u"BTC"_s, 1e22, 1.5e300, 0.3, u"CSV"_s),
        transferencia,
    };
    const ResultadoCsv r = lerCsv(transacoesParaCsv(originais), contador());
    QCOMPARE(r.erros, QStringList());
    QCOMPARE(r.transacoes.size(), originais.size());
    for (qsizetype i = 0; i < originais.size(); ++i)
        QVERIFY2(semId(r.transacoes[i]) == semId(originais[i]), qPrintable(transacoesParaCsv({ r.transacoes[i] })));
}

QTEST_GUILESS_MAIN(TesteCsvImport)
#include "tst_csv_import.moc"
