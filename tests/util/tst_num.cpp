#include "util/num.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{

constexpr double nan_ = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Tables write the no-break space as "_" so the expected texts stay readable.
QString nbsp(QString t)
{
    return t.replace(u'_', QChar(0x00A0));
}

} // namespace

class TesteNum : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fmtTexto_data();
    void fmtTexto();
    void eurPct_data();
    void eurPct();
    void casasDecimais_data();
    void casasDecimais();
    void lerNumTexto_data();
    void lerNumTexto();
    void lerNumEspeciais();
    void fixo_data();
    void fixo();
    void significativo_data();
    void significativo();
    void curto_data();
    void curto();
    void curtoVoltaAoMesmoDouble_data();
    void curtoVoltaAoMesmoDouble();
};

void TesteNum::fmtTexto_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("dec");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("milhões agrupados") << 1234567.891 << 2 << u"1_234_567,89"_s;
    QTest::newRow("meio") << 0.5 << 2 << u"0,50"_s;
    QTest::newRow("arredonda para o milhar") << 999.996 << 2 << u"1_000,00"_s;
    QTest::newRow("sem decimais") << 12.0 << 0 << u"12"_s;
    QTest::newRow("negativo com uma casa") << -2.5 << 1 << u"-2,5"_s;
    QTest::newRow("sinal decidido antes de arredondar") << -0.004 << 2 << u"-0,00"_s;
    QTest::newRow("zero negativo") << -0.0 << 2 << u"-0,00"_s;
    QTest::newRow("abaixo de meio centimo") << 0.004 << 2 << u"0,00"_s;
    QTest::newRow("meio centimo sobe") << 0.005 << 2 << u"0,01"_s;
    QTest::newRow("1.005 fica abaixo") << 1.005 << 2 << u"1,00"_s;
    QTest::newRow("transporte abre novo grupo") << 999999.999 << 2 << u"1_000_000,00"_s;
    QTest::newRow("sem decimais arredonda metade para cima") << 2.5 << 0 << u"3"_s;
    QTest::newRow("zeros à esquerda da fração") << 3.05 << 4 << u"3,0500"_s;
    QTest::newRow("quantidade pequena") << 0.00012345 << 8 << u"0,00012345"_s;
    QTest::newRow("preço") << 1234.5 << 2 << u"1_234,50"_s;
    QTest::newRow("três algarismos sem separador") << 999.0 << 2 << u"999,00"_s;
    QTest::newRow("enorme escrito por inteiro") << 1e21 << 0 << u"1_000_000_000_000_000_000_000"_s;
    QTest::newRow("NaN") << nan_ << 2 << u"NaN"_s;
    QTest::newRow("infinito") << inf << 2 << u"∞"_s;
    QTest::newRow("menos infinito") << -inf << 2 << u"-∞"_s;
}

void TesteNum::fmtTexto()
{
    QFETCH(double, x);
    QFETCH(int, dec);
    QFETCH(QString, esperado);
    QCOMPARE(fmt(x, dec), nbsp(esperado));
}

void TesteNum::eurPct_data()
{
    QTest::addColumn<QString>("obtido");
    QTest::addColumn<QString>("esperado");

    // The unit follows an ordinary space, not the no-break one.
    QTest::newRow("euros") << eur(1500) << u"1_500,00 €"_s;
    QTest::newRow("euros negativos") << eur(-0.001) << u"-0,00 €"_s;
    QTest::newRow("percentagem") << pct(0.1234) << u"12,34 %"_s;
    QTest::newRow("percentagem com uma casa") << pct(0.5, 1) << u"50,0 %"_s;
    QTest::newRow("fmt com duas casas por omissão") << fmt(7) << u"7,00"_s;
    QTest::newRow("preço unitário minúsculo") << precoUnitario(0.0000012) << u"0,00000120 €"_s;
    QTest::newRow("preço unitário grande") << precoUnitario(1234.5) << u"1_234,50 €"_s;
    QTest::newRow("contagem de um no singular") << contagem(1, u"compra", u"compras") << u"1 compra"_s;
    QTest::newRow("contagem de zero no plural") << contagem(0, u"dia", u"dias") << u"0 dias"_s;
    QTest::newRow("contagem de menos um no plural") << contagem(-1, u"dia", u"dias") << u"-1 dias"_s;
    QTest::newRow("contagem agrupada") << contagem(1234, u"transação", u"transações") << u"1_234 transações"_s;
}

void TesteNum::eurPct()
{
    QFETCH(QString, obtido);
    QFETCH(QString, esperado);
    QCOMPARE(obtido, nbsp(esperado));
}

void TesteNum::casasDecimais_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("esperado");

    QTest::newRow("zero") << 0.0 << 2;
    QTest::newRow("zero negativo") << -0.0 << 2;
    QTest::newRow("abaixo de mil") << 999.99 << 4;
    QTest::newRow("mil") << 1000.0 << 2;
    QTest::newRow("um") << 1.0 << 4;
    QTest::newRow("um centésimo") << 0.01 << 6;
    QTest::newRow("abaixo de um centésimo") << 0.0099 << 8;
    QTest::newRow("negativo") << -5.0 << 4;
    QTest::newRow("NaN") << nan_ << 8;
}

void TesteNum::casasDecimais()
{
    QFETCH(double, x);
    QFETCH(int, esperado);
    QCOMPARE(casas(x), esperado);
}

void TesteNum::lerNumTexto_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<std::optional<double>>("esperado");

    const std::optional<double> nada;
    QTest::newRow("vírgula decimal") << u"1,5"_s << std::optional(1.5);
    QTest::newRow("ponto decimal") << u"1.5"_s << std::optional(1.5);
    QTest::newRow("ponto sozinho é decimal") << u"1.234"_s << std::optional(1.234);
    QTest::newRow("milhares com ponto") << u"1.234,56"_s << std::optional(1234.56);
    QTest::newRow("espaço interior") << u"1 000"_s << std::optional(1000.0);
    QTest::newRow("ambos: ponto retirado") << u"1,234.5"_s << std::optional(1.2345);
    QTest::newRow("expoente") << u"1e3"_s << std::optional(1000.0);
    QTest::newRow("negativo") << u"-3"_s << std::optional(-3.0);
    QTest::newRow("sinal mais") << u"+2,5"_s << std::optional(2.5);
    QTest::newRow("espaços à volta e dentro") << u"  2 500,75  "_s << std::optional(2500.75);
    QTest::newRow("um milionésimo") << u"0,000001"_s << std::optional(0.000001);
    QTest::newRow("ponto inicial") << u",5"_s << std::optional(0.5);
    QTest::newRow("ponto final") << u"5."_s << std::optional(5.0);
    QTest::newRow("tabulação à volta") << u"\t7\n"_s << std::optional(7.0);
    QTest::newRow("excede o double") << u"1e400"_s << std::optional(HUGE_VAL);
    QTest::newRow("excede o double, negativo") << u"-1e400"_s << std::optional(-HUGE_VAL);
    QTest::newRow("abaixo do double") << u"1e-400"_s << std::optional(0.0);
    QTest::newRow("excede o double, expoente com sinal") << u"1e+400"_s << std::optional(HUGE_VAL);
    QTest::newRow("expoente além de 64 bits") << u"2e99999999999999999999"_s << std::optional(HUGE_VAL);
    QTest::newRow("expoente negativo além de 64 bits") << u"2e-99999999999999999999"_s << std::optional(0.0);
    QTest::newRow("expoente no limite de 64 bits") << u"80e9223372036854775807"_s << std::optional(HUGE_VAL);
    QTest::newRow("expoente no limite negativo de 64 bits") << u"0,01e-9223372036854775808"_s << std::optional(0.0);
    QTest::newRow("expoente no limite com mantissa abaixo de um") << u"0,01e9223372036854775807"_s << std::optional(HUGE_VAL);
    QTest::newRow("sinal separado por espaço") << u"- 5"_s << std::optional(-5.0);
    QTest::newRow("espaços, pontos e vírgula") << u"1 234.567,8"_s << std::optional(1234567.8);
    QTest::newRow("infinito em minúsculas") << u"inf"_s << std::optional(HUGE_VAL);
    // Beyond the room kept on the stack for the text: the same rules on a longer one.
    QTest::newRow("mais de 64 caracteres") << u"0,"_s + QString(70, u'0') + u'1' << std::optional(1e-71);
    QTest::newRow("milhares num número longo")
        << u"1.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000.000,25"_s << std::optional(1e51);
    QTest::newRow("mais de 64 caracteres com letra no fim") << QString(70, u'1') + u'x' << nada;
    QTest::newRow("símbolo do euro") << u"12 €"_s << nada;
    QTest::newRow("tabulação interior") << u"1\t000"_s << nada;
    QTest::newRow("algarismos árabes") << u"\u0661\u0662"_s << nada;
    QTest::newRow("nan com parênteses") << u"nan(1)"_s << nada;
    QTest::newRow("duas vírgulas") << u"1,2,3"_s << nada;
    QTest::newRow("dois pontos") << u"1.2.3"_s << nada;
    QTest::newRow("vazio") << QString() << nada;
    QTest::newRow("só espaços") << u"   "_s << nada;
    QTest::newRow("espaço não separável interior") << u"1\u00A0000"_s << nada;
    QTest::newRow("letras") << u"abc"_s << nada;
    QTest::newRow("expoente sem algarismos") << u"1e"_s << nada;
    QTest::newRow("só o ponto") << u"."_s << nada;
    QTest::newRow("dois sinais") << u"+-1"_s << nada;
    QTest::newRow("hexadecimal") << u"0x10"_s << nada;
    QTest::newRow("só o sinal") << u"-"_s << nada;
}

void TesteNum::lerNumTexto()
{
    QFETCH(QString, texto);
    QFETCH(std::optional<double>, esperado);
    QCOMPARE(lerNum(texto), esperado);
}

void TesteNum::lerNumEspeciais()
{
    QVERIFY(std::isnan(lerNum(u"NaN").value_or(0)));
    QCOMPARE(lerNum(u"Infinity"), std::optional(inf));
    QCOMPARE(lerNum(u"-Infinity"), std::optional(-inf));
    QVERIFY(std::signbit(lerNum(u"-0").value()));
}

void TesteNum::fixo_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("1.005 fica abaixo") << 1.005 << 2 << u"1.00"_s;
    QTest::newRow("2.5") << 2.5 << 2 << u"2.50"_s;
    QTest::newRow("0.1 com dez casas") << 0.1 << 10 << u"0.1000000000"_s;
    QTest::newRow("empate exato afasta-se do zero") << 0.125 << 2 << u"0.13"_s;
    QTest::newRow("empate sem casas") << 2.5 << 0 << u"3"_s;
    QTest::newRow("empate negativo") << -2.5 << 0 << u"-3"_s;
    QTest::newRow("valor exato de 0.1 com vinte casas") << 0.1 << 20 << u"0.10000000000000000555"_s;
    QTest::newRow("transporte") << 9.9999 << 2 << u"10.00"_s;
    QTest::newRow("zeros à esquerda") << 0.00012345 << 8 << u"0.00012345"_s;
    QTest::newRow("demasiado pequeno") << 1e-30 << 3 << u"0.000"_s;
    QTest::newRow("arredonda para a primeira casa") << 0.0006 << 3 << u"0.001"_s;
    QTest::newRow("negativo arredondado a zero") << -0.001 << 2 << u"-0.00"_s;
    QTest::newRow("zero negativo não leva sinal") << -0.0 << 2 << u"0.00"_s;
    QTest::newRow("grande") << 123456789012345678.0 << 1 << u"123456789012345680.0"_s;
    QTest::newRow("um terço com vinte casas exatas") << 1.0 / 3 << 20 << u"0.33333333333333331483"_s;
    QTest::newRow("empate exato na nona casa") << 0.0009765625 << 9 << u"0.000976563"_s;
    QTest::newRow("a partir de 1e21 em expoente") << 1e21 << 2 << u"1e+21"_s;
    QTest::newRow("expoente mais curto") << -1.5e22 << 2 << u"-1.5e+22"_s;
    QTest::newRow("NaN") << nan_ << 2 << u"NaN"_s;
    QTest::newRow("infinito") << inf << 2 << u"Infinity"_s;
}

void TesteNum::fixo()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(QString, esperado);
    QCOMPARE(textoFixo(x, n), esperado);
}

void TesteNum::significativo_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("p");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("um centésimo") << 0.01 << 6 << u"0.0100000"_s;
    QTest::newRow("1.5") << 1.5 << 6 << u"1.50000"_s;
    QTest::newRow("expoente quando e >= p") << 12345678.0 << 6 << u"1.23457e+7"_s;
    QTest::newRow("400 com dez algarismos") << 400.0 << 10 << u"400.0000000"_s;
    QTest::newRow("zero") << 0.0 << 1 << u"0"_s;
    QTest::newRow("zero com casas") << 0.0 << 3 << u"0.00"_s;
    QTest::newRow("transporte aumenta o expoente") << 9.99 << 2 << u"10"_s;
    QTest::newRow("transporte para expoente") << 99.99 << 2 << u"1.0e+2"_s;
    QTest::newRow("empate exato sobe") << 2.5 << 1 << u"3"_s;
    QTest::newRow("um algarismo em expoente") << 250.0 << 1 << u"3e+2"_s;
    QTest::newRow("pequeno em forma simples") << 0.0000012345 << 3 << u"0.00000123"_s;
    QTest::newRow("abaixo de 1e-6 em expoente") << 0.00000012345 << 3 << u"1.23e-7"_s;
    QTest::newRow("negativo") << -1234.5 << 5 << u"-1234.5"_s;
    QTest::newRow("vinte e um algarismos exatos") << 0.1 << 21 << u"0.100000000000000005551"_s;
    // The exact digits run to hundreds of places at both ends of the double range.
    QTest::newRow("menor subnormal") << 5e-324 << 21 << u"4.94065645841246544177e-324"_s;
    QTest::newRow("menor normal") << 2.2250738585072014e-308 << 21 << u"2.22507385850720138309e-308"_s;
    QTest::newRow("maior double") << 1.7976931348623157e308 << 21 << u"1.79769313486231570815e+308"_s;
    QTest::newRow("NaN") << nan_ << 3 << u"NaN"_s;
    QTest::newRow("infinito") << inf << 3 << u"Infinity"_s;
    QTest::newRow("menos infinito") << -inf << 3 << u"-Infinity"_s;
}

void TesteNum::significativo()
{
    QFETCH(double, x);
    QFETCH(int, p);
    QFETCH(QString, esperado);
    QCOMPARE(textoSignificativo(x, p), esperado);
}

void TesteNum::curto_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("inteiro leva .0") << 2.0 << u"2.0"_s;
    QTest::newRow("fração") << 0.05 << u"0.05"_s;
    QTest::newRow("centenas") << 400.0 << u"400.0"_s;
    QTest::newRow("0.1 sem ruído") << 0.1 << u"0.1"_s;
    QTest::newRow("soma imprecisa") << 0.1 + 0.2 << u"0.30000000000000004"_s;
    QTest::newRow("um milionésimo em forma simples") << 1e-6 << u"0.000001"_s;
    QTest::newRow("abaixo de 1e-6") << 1e-7 << u"1e-7"_s;
    QTest::newRow("abaixo de 1e-6 com fração") << 1.5e-7 << u"1.5e-7"_s;
    QTest::newRow("logo abaixo de 1e21") << 1e20 << u"100000000000000000000.0"_s;
    QTest::newRow("a partir de 1e21") << 1e21 << u"1e+21"_s;
    QTest::newRow("negativo") << -12.25 << u"-12.25"_s;
    QTest::newRow("zero") << 0.0 << u"0.0"_s;
    QTest::newRow("zero negativo") << -0.0 << u"-0.0"_s;
    QTest::newRow("NaN") << nan_ << u"NaN"_s;
    QTest::newRow("infinito") << -inf << u"-Infinity"_s;
}

void TesteNum::curto()
{
    QFETCH(double, x);
    QFETCH(QString, esperado);
    QCOMPARE(textoCurto(x), esperado);
}

void TesteNum::curtoVoltaAoMesmoDouble_data()
{
    QTest::addColumn<double>("x");

    QTest::newRow("terço") << 1.0 / 3;
    QTest::newRow("menor subnormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("maior double") << std::numeric_limits<double>::max();
    QTest::newRow("satoshi") << 0.00000001;
    QTest::newRow("preço") << 61234.56789;
}

void TesteNum::curtoVoltaAoMesmoDouble()
{
    // The CSV export relies on this: the text read back as "," decimals is the very same double.
    QFETCH(double, x);
    const QString texto = textoCurto(x).replace(u'.', u',');
    QCOMPARE(lerNum(texto), std::optional(x));
}

QTEST_APPLESS_MAIN(TesteNum)
#include "tst_num.moc"
