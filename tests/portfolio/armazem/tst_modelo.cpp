#include "portfolio/armazem/modelo.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

Q_DECLARE_METATYPE(Transacao)

namespace
{

constexpr double nan_ = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

Instante utc(int ano, int mes, int dia, int hora = 0, int minuto = 0, int segundo = 0, int micro = 0)
{
    return Instante::deUtc({ ano, mes, dia, hora, minuto, segundo, micro });
}

Transacao compra()
{
    Transacao t;
    t.id = u"abc"_s;
    t.data = utc(2024, 1, 15, 10, 30);
    t.tipo = TipoTx::compra;
    t.ativo = u"BTC"_s;
    t.quantidade = 0.01;
    t.valorEur = 400;
    t.comissaoEur = 1;
    return t;
}

Transacao troca()
{
    Transacao t = compra();
    t.tipo = TipoTx::troca;
    t.ativoRecebido = u"ETH"_s;
    t.quantidadeRecebida = 0.08;
    return t;
}

Transacao transferencia()
{
    Transacao t = compra();
    t.tipo = TipoTx::transferencia;
    t.valorEur = 0;
    t.origem = u"Binance"_s;
    t.origemDestino = u"Ledger"_s;
    t.quantidadeRecebida = 0.0099;
    return t;
}

Transacao com(Transacao t, const std::function<void(Transacao &)> &mudar)
{
    mudar(t);
    return t;
}

Json objeto(const char *texto)
{
    return Json::parse(texto);
}

} // namespace

class TesteModelo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void validar_data();
    void validar();
    void tipoPeloNome();
    void formaGuardada_data();
    void formaGuardada();
    void leituraAceite_data();
    void leituraAceite();
    void semZonaEHoraLocal();
    void leituraRecusada_data();
    void leituraRecusada();
    void voltaInteira_data();
    void voltaInteira();
    void chave_data();
    void chave();
    void chaveIgnoraComissaoOrigemPaisERecebido();
};

void TesteModelo::validar_data()
{
    QTest::addColumn<Transacao>("t");
    QTest::addColumn<QString>("mensagem");

    const QString negativos = u"Os valores não podem ser negativos."_s;
    const QString numeros = u"Os valores têm de ser números."_s;
    QTest::newRow("compra válida") << compra() << QString();
    QTest::newRow("troca válida") << troca() << QString();
    QTest::newRow("valor e comissão zero") << com(compra(), [](Transacao &t) {
        t.valorEur = 0;
        t.comissaoEur = 0;
    }) << QString();
    QTest::newRow("ativo só com espaços") << com(compra(), [](Transacao &t) { t.ativo = u"  "_s; }) << u"Falta o ativo."_s;
    QTest::newRow("ativo antes da quantidade") << com(compra(), [](Transacao &t) {
        t.ativo.clear();
        t.quantidade = 0;
    }) << u"Falta o ativo."_s;
    QTest::newRow("quantidade zero") << com(compra(), [](Transacao &t) { t.quantidade = 0; }) << u"A quantidade tem de ser maior que zero."_s;
    QTest::newRow("quantidade negativa") << com(compra(), [](Transacao &t) { t.quantidade = -1; }) << u"A quantidade tem de ser maior que zero."_s;
    QTest::newRow("valor negativo") << com(compra(), [](Transacao &t) { t.valorEur = -0.01; }) << negativos;
    QTest::newRow("comissão negativa") << com(compra(), [](Transacao &t) { t.comissaoEur = -1; }) << negativos;
    QTest::newRow("quantidade NaN") << com(compra(), [](Transacao &t) { t.quantidade = nan_; }) << numeros;
    QTest::newRow("valor infinito") << com(compra(), [](Transacao &t) { t.valorEur = inf; }) << numeros;
    QTest::newRow("comissão NaN") << com(compra(), [](Transacao &t) { t.comissaoEur = nan_; }) << numeros;
    QTest::newRow("quantidade recebida infinita") << com(troca(), [](Transacao &t) { t.quantidadeRecebida = inf; }) << numeros;
    // Every other rule that applies speaks first: not-a-number only answers for what they let through.
    QTest::newRow("quantidade zero e valor NaN") << com(compra(), [](Transacao &t) {
        t.quantidade = 0;
        t.valorEur = nan_;
    }) << u"A quantidade tem de ser maior que zero."_s;
    QTest::newRow("quantidade menos infinito") << com(compra(), [](Transacao &t) { t.quantidade = -inf; }) << u"A quantidade tem de ser maior que zero."_s;
    QTest::newRow("quantidade NaN e comissão negativa") << com(compra(), [](Transacao &t) {
        t.quantidade = nan_;
        t.comissaoEur = -1;
    }) << negativos;
    QTest::newRow("valor menos infinito") << com(compra(), [](Transacao &t) { t.valorEur = -inf; }) << negativos;
    QTest::newRow("troca com valor infinito e sem ativo recebido") << com(troca(), [](Transacao &t) {
        t.valorEur = inf;
        t.ativoRecebido.reset();
    }) << u"Falta o ativo recebido."_s;
    QTest::newRow("troca com quantidade NaN e sem quantidade recebida") << com(troca(), [](Transacao &t) {
        t.quantidade = nan_;
        t.quantidadeRecebida.reset();
    }) << u"Falta a quantidade recebida."_s;
    QTest::newRow("troca com quantidade recebida NaN para o mesmo ativo") << com(troca(), [](Transacao &t) {
        t.quantidadeRecebida = nan_;
        t.ativoRecebido = u"BTC"_s;
    }) << u"O ativo recebido tem de ser diferente."_s;
    QTest::newRow("quantidade recebida NaN fora das trocas") << com(compra(), [](Transacao &t) { t.quantidadeRecebida = nan_; }) << numeros;
    QTest::newRow("troca sem ativo recebido") << com(troca(), [](Transacao &t) { t.ativoRecebido.reset(); }) << u"Falta o ativo recebido."_s;
    QTest::newRow("troca com ativo recebido vazio") << com(troca(), [](Transacao &t) { t.ativoRecebido = u" "_s; }) << u"Falta o ativo recebido."_s;
    QTest::newRow("troca sem quantidade recebida") << com(troca(), [](Transacao &t) { t.quantidadeRecebida.reset(); }) << u"Falta a quantidade recebida."_s;
    QTest::newRow("troca com quantidade recebida zero") << com(troca(), [](Transacao &t) { t.quantidadeRecebida = 0; }) << u"Falta a quantidade recebida."_s;
    QTest::newRow("troca para o mesmo ativo noutra caixa")
        << com(troca(), [](Transacao &t) { t.ativoRecebido = u"btc"_s; }) << u"O ativo recebido tem de ser diferente."_s;
    const QString foraDoIntervalo = u"A data tem de estar entre 2009 e o ano atual."_s;
    const int anoAtual = Instante::agora().camposUtc().ano;
    QTest::newRow("ano 0") << com(compra(), [](Transacao &t) { t.data = utc(0, 6, 1); }) << foraDoIntervalo;
    QTest::newRow("último instante de 2008") << com(compra(), [](Transacao &t) { t.data = utc(2008, 12, 31, 23, 59, 59, 999999); }) << foraDoIntervalo;
    QTest::newRow("primeiro instante de 2009") << com(compra(), [](Transacao &t) { t.data = utc(2009, 1, 1); }) << QString();
    QTest::newRow("fim do ano atual") << com(compra(), [anoAtual](Transacao &t) { t.data = utc(anoAtual, 12, 31, 23, 59, 59, 999999); }) << QString();
    QTest::newRow("ano seguinte") << com(compra(), [anoAtual](Transacao &t) { t.data = utc(anoAtual + 1, 1, 1); }) << foraDoIntervalo;
    QTest::newRow("quantidade antes da data") << com(compra(), [](Transacao &t) {
        t.data = utc(9999, 1, 1);
        t.quantidade = 0;
    }) << u"A quantidade tem de ser maior que zero."_s;
    QTest::newRow("lado recebido só conta nas trocas") << com(compra(), [](Transacao &t) { t.ativoRecebido = u"BTC"_s; }) << QString();
    QTest::newRow("transferência com comissão em espécie") << transferencia() << QString();
    QTest::newRow("transferência sem quantidade recebida: chega tudo") << com(transferencia(), [](Transacao &t) { t.quantidadeRecebida.reset(); }) << QString();
    QTest::newRow("transferência sem destino") << com(transferencia(), [](Transacao &t) { t.origemDestino.reset(); }) << u"Falta o destino da transferência."_s;
    QTest::newRow("transferência com destino em branco") << com(transferencia(), [](Transacao &t) { t.origemDestino = u" "_s; }) << u"Falta o destino da transferência."_s;
    QTest::newRow("transferência para a própria origem")
        << com(transferencia(), [](Transacao &t) { t.origemDestino = u" binance"_s; }) << u"O destino tem de ser diferente da origem."_s;
    QTest::newRow("transferência que recebe zero")
        << com(transferencia(), [](Transacao &t) { t.quantidadeRecebida = 0; }) << u"A quantidade recebida tem de ser maior que zero."_s;
    QTest::newRow("transferência que recebe mais do que envia")
        << com(transferencia(), [](Transacao &t) { t.quantidadeRecebida = 0.011; }) << u"A quantidade recebida não pode ser maior que a enviada."_s;
    QTest::newRow("destino só conta nas transferências") << com(compra(), [](Transacao &t) { t.origemDestino = u"Manual"_s; }) << QString();
}

void TesteModelo::validar()
{
    QFETCH(Transacao, t);
    QFETCH(QString, mensagem);
    QCOMPARE(t.validar().value_or(QString()), mensagem);
}

void TesteModelo::tipoPeloNome()
{
    QCOMPARE(tipoDe(u"compra"), TipoTx::compra);
    QCOMPARE(tipoDe(u"venda"), TipoTx::venda);
    QCOMPARE(tipoDe(u"troca"), TipoTx::troca);
    QCOMPARE(tipoDe(u"recompensa"), TipoTx::recompensa);
    QCOMPARE(tipoDe(u"transferencia"), TipoTx::transferencia);
    QVERIFY_THROWS_EXCEPTION(ErroDados, (void)tipoDe(u"Compra"));
    QVERIFY_THROWS_EXCEPTION(ErroDados, (void)tipoDe(u""));
}

void TesteModelo::formaGuardada_data()
{
    QTest::addColumn<Transacao>("t");
    QTest::addColumn<QString>("json");

    QTest::newRow("só os campos obrigatórios")
        << compra()
        << uR"({"id":"abc","data":"2024-01-15T10:30:00.000Z","tipo":"compra","ativo":"BTC","quantidade":0.01,"valorEur":400.0,"comissaoEur":1.0,"origem":"Manual","pais":""})"_s;
    QTest::newRow("escapes e expoentes") << com(compra(), [](Transacao &t) {
        t.origem = u"a\"b\\c\n\u0001ç"_s;
        t.quantidade = 1e-7;
        t.valorEur = 1e21;
    }) << uR"({"id":"abc","data":"2024-01-15T10:30:00.000Z","tipo":"compra","ativo":"BTC","quantidade":1e-07,"valorEur":1e+21,"comissaoEur":1.0,"origem":"a\"b\\c\n\u0001ç","pais":""})"_s;
    QTest::newRow("troca com id externo e microssegundos") << com(troca(), [](Transacao &t) {
        t.data = utc(2024, 3, 2, 8, 5, 9, 123456);
        t.idExterno = u"binance:1"_s;
        t.origem = u"Binance"_s;
        t.pais = u"MT"_s;
    }) << uR"({"id":"abc","data":"2024-03-02T08:05:09.123456Z","tipo":"troca","ativo":"BTC","quantidade":0.01,"valorEur":400.0,"comissaoEur":1.0,"origem":"Binance","pais":"MT","ativoRecebido":"ETH","quantidadeRecebida":0.08,"idExterno":"binance:1"})"_s;
    QTest::newRow("nota por último") << com(compra(), [](Transacao &t) { t.nota = u"1 USD = 0,9234 € (BCE, 02/05/2024)"_s; })
                                     << uR"x({"id":"abc","data":"2024-01-15T10:30:00.000Z","tipo":"compra","ativo":"BTC","quantidade":0.01,"valorEur":400.0,"comissaoEur":1.0,"origem":"Manual","pais":"","nota":"1 USD = 0,9234 € (BCE, 02/05/2024)"})x"_s;
    QTest::newRow("transferência") << transferencia()
                                   << uR"({"id":"abc","data":"2024-01-15T10:30:00.000Z","tipo":"transferencia","ativo":"BTC","quantidade":0.01,"valorEur":0.0,"comissaoEur":1.0,"origem":"Binance","pais":"","quantidadeRecebida":0.0099,"origemDestino":"Ledger"})"_s;
}

void TesteModelo::formaGuardada()
{
    QFETCH(Transacao, t);
    QFETCH(QString, json);
    QCOMPARE(QString::fromStdString(t.toJson().dump()), json);
}

void TesteModelo::leituraAceite_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<Transacao>("esperada");

    QTest::newRow("sem comissão, origem nem país")
        << R"({"id":"abc","data":"2024-01-15T10:30:00.000Z","tipo":"compra","ativo":"BTC","quantidade":0.01,"valorEur":400})"_ba
        << com(compra(), [](Transacao &t) { t.comissaoEur = 0; });
    QTest::newRow("nulos são valores por omissão")
        << R"({"id":"abc","data":"2024-01-15T10:30:00Z","tipo":"compra","ativo":"BTC","quantidade":0.01,"valorEur":400,"comissaoEur":null,"ativoRecebido":null,"quantidadeRecebida":null,"origem":null,"pais":null,"idExterno":null,"nota":null})"_ba
        << com(compra(), [](Transacao &t) { t.comissaoEur = 0; });
    QTest::newRow("inteiros alargados")
        << R"({"id":"x","data":"2024-06-20T00:00:00.000Z","tipo":"troca","ativo":"ETH","quantidade":2,"valorEur":3,"comissaoEur":1,"ativoRecebido":"SOL","quantidadeRecebida":40})"_ba
        << [] {
               Transacao t;
               t.id = u"x"_s;
               t.data = utc(2024, 6, 20);
               t.tipo = TipoTx::troca;
               t.ativo = u"ETH"_s;
               t.quantidade = 2;
               t.valorEur = 3;
               t.comissaoEur = 1;
               t.ativoRecebido = u"SOL"_s;
               t.quantidadeRecebida = 40;
               return t;
           }();
    QTest::newRow("data com desvio")
        << R"({"id":"abc","data":"2024-01-15T11:30:00+01:00","tipo":"compra","ativo":"BTC","quantidade":0.01,"valorEur":400,"comissaoEur":1})"_ba << compra();
    QTest::newRow("microssegundos")
        << R"({"id":"abc","data":"2024-01-15T10:30:00.000007Z","tipo":"compra","ativo":"BTC","quantidade":0.01,"valorEur":400,"comissaoEur":1})"_ba
        << com(compra(), [](Transacao &t) { t.data = utc(2024, 1, 15, 10, 30, 0, 7); });
    // Files written before transfers existed have no destination: read as absent.
    QTest::newRow("transferência lida")
        << R"({"id":"abc","data":"2024-01-15T10:30:00Z","tipo":"transferencia","ativo":"BTC","quantidade":0.01,"valorEur":0,"comissaoEur":1,"quantidadeRecebida":0.0099,"origem":"Binance","origemDestino":"Ledger"})"_ba
        << transferencia();
    QTest::newRow("nota no limite")
        << R"({"id":"abc","data":"2024-01-15T10:30:00Z","tipo":"compra","ativo":"BTC","quantidade":0.01,"valorEur":400,"comissaoEur":1,"nota":")"_ba
               + QByteArray(maximoNota, 'n') + R"("})"
        << com(compra(), [](Transacao &t) { t.nota = QString(maximoNota, u'n'); });
}

void TesteModelo::leituraAceite()
{
    QFETCH(QByteArray, json);
    QFETCH(Transacao, esperada);
    const Transacao lida = Transacao::fromJson(Json::parse(json.toStdString()));
    QCOMPARE(lida.data.isoUtc(), esperada.data.isoUtc());
    QVERIFY(lida == esperada);
}

void TesteModelo::semZonaEHoraLocal()
{
    // The test runs with TZ=America/Sao_Paulo (UTC-3 all year), so local time and UTC differ.
    const Transacao t = Transacao::fromJson(objeto(R"({"id":"abc","data":"2024-01-15T10:30:00","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":1})"));
    QCOMPARE(t.data, utc(2024, 1, 15, 13, 30));
    QCOMPARE(QString::fromStdString(t.toJson()["data"].get<std::string>()), u"2024-01-15T13:30:00.000Z"_s);
}

void TesteModelo::leituraRecusada_data()
{
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("não é objeto") << "[]"_ba;
    QTest::newRow("sem id") << R"({"data":"2024-01-15T10:30:00Z","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":1})"_ba;
    QTest::newRow("id numérico") << R"({"id":7,"data":"2024-01-15T10:30:00Z","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":1})"_ba;
    QTest::newRow("tipo desconhecido") << R"({"id":"a","data":"2024-01-15T10:30:00Z","tipo":"Compra","ativo":"BTC","quantidade":1,"valorEur":1})"_ba;
    QTest::newRow("data ilegível") << R"({"id":"a","data":"15/01/2024","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":1})"_ba;
    QTest::newRow("quantidade em texto") << R"({"id":"a","data":"2024-01-15T10:30:00Z","tipo":"compra","ativo":"BTC","quantidade":"1","valorEur":1})"_ba;
    QTest::newRow("valor booleano") << R"({"id":"a","data":"2024-01-15T10:30:00Z","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":true})"_ba;
    QTest::newRow("valor nulo") << R"({"id":"a","data":"2024-01-15T10:30:00Z","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":null})"_ba;
    QTest::newRow("comissão em texto")
        << R"({"id":"a","data":"2024-01-15T10:30:00Z","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":1,"comissaoEur":"0"})"_ba;
    QTest::newRow("origem numérica") << R"({"id":"a","data":"2024-01-15T10:30:00Z","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":1,"origem":1})"_ba;
    QTest::newRow("id externo numérico")
        << R"({"id":"a","data":"2024-01-15T10:30:00Z","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":1,"idExterno":12})"_ba;
    QTest::newRow("nota numérica") << R"({"id":"a","data":"2024-01-15T10:30:00Z","tipo":"compra","ativo":"BTC","quantidade":1,"valorEur":1,"nota":1})"_ba;
}

void TesteModelo::leituraRecusada()
{
    QFETCH(QByteArray, json);
    QVERIFY_THROWS_EXCEPTION(ErroDados, (void)Transacao::fromJson(Json::parse(json.toStdString())));
}

void TesteModelo::voltaInteira_data()
{
    QTest::addColumn<Transacao>("t");

    QTest::newRow("compra") << compra();
    QTest::newRow("troca completa") << com(troca(), [](Transacao &t) {
        t.data = utc(2023, 12, 31, 23, 59, 59, 999999);
        t.idExterno = u"trade-9"_s;
        t.pais = u"PT"_s;
        t.origem = u"Corretora Ç"_s;
        t.quantidade = 0.1 + 0.2;
        t.nota = u"1 DOT = 1\u00A0234,57 € (vela horária)"_s;
    });
    QTest::newRow("textos com aspas, barras e controlo") << com(compra(), [](Transacao &t) {
        t.origem = u"a\"b\\c\n\t\u0001 \u00e7 \U0001F600"_s;
        t.ativo = u"</script>"_s;
    });
    QTest::newRow("números nos extremos") << com(troca(), [](Transacao &t) {
        t.quantidade = 5e-324;
        t.valorEur = 1.7976931348623157e308;
        t.comissaoEur = 1e21;
        t.quantidadeRecebida = 123456789012345678.0;
    });
    QTest::newRow("antes de 1970") << com(compra(), [](Transacao &t) { t.data = utc(1969, 7, 20, 20, 17, 40, 500); });
}

void TesteModelo::voltaInteira()
{
    QFETCH(Transacao, t);
    QVERIFY(Transacao::fromJson(Json::parse(t.toJson().dump())) == t);
}

void TesteModelo::chave_data()
{
    QTest::addColumn<Transacao>("t");
    QTest::addColumn<QString>("chave");

    QTest::newRow("sem id externo") << compra() << u"2024-01-15T10:30:00.000Z|compra|BTC|0.01000000000|400.00"_s;
    QTest::newRow("dez algarismos significativos") << com(compra(), [](Transacao &t) {
        t.tipo = TipoTx::recompensa;
        t.quantidade = 400;
        t.valorEur = 1.005;
    }) << u"2024-01-15T10:30:00.000Z|recompensa|BTC|400.0000000|1.00"_s;
    QTest::newRow("id externo manda") << com(compra(), [](Transacao &t) { t.idExterno = u"binance:trade:42"_s; }) << u"binance:trade:42"_s;
}

void TesteModelo::chave()
{
    QFETCH(Transacao, t);
    QFETCH(QString, chave);
    QCOMPARE(chaveDuplicado(t), chave);
}

void TesteModelo::chaveIgnoraComissaoOrigemPaisERecebido()
{
    const Transacao outra = com(troca(), [](Transacao &t) {
        t.id = u"outro"_s;
        t.comissaoEur = 9;
        t.origem = u"Ledger"_s;
        t.pais = u"PT"_s;
        t.ativoRecebido = u"SOL"_s;
        t.quantidadeRecebida = 3;
    });
    QCOMPARE(chaveDuplicado(outra), chaveDuplicado(troca()));
    QVERIFY(chaveDuplicado(outra) != chaveDuplicado(com(troca(), [](Transacao &t) { t.quantidade = 0.0100000001; })));
}

QTEST_GUILESS_MAIN(TesteModelo)
#include "tst_modelo.moc"
