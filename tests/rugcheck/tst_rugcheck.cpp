/*
 * Checks the Solana assessment as a pure calculation, without network. A DadosToken built by hand
 * goes through avaliar, which yields the list of checks, and semaforo reduces such a list to a
 * single level. Most cases start from the same clean mint and change just the fields under test,
 * so a difference in the result can be traced to them. The text helpers and the address extraction
 * are tested apart from that path.
 */
#include "apoio_rug.h"
#include "rugcheck/rugcheck.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Teste::linha;
using Teste::linhas;

namespace {

const Instante agora = Instante::deMilissegundos(1'767'052'800'000); // 2025-12-30 00:00 UTC
// 44 characters long, the most a Solana address can have, which the extraction tests below rely
// on.
const QString mint = u"DezXAZ8z7PnrnRJjz3wXBoRgixCa6xjnB7YaB1pPB263"_s;

// A mint with both authorities revoked and nothing else known: the starting point of most cases.
DadosToken mintLimpo()
{
    // eMint gives the empty authority fields their meaning: once it is true, no authority means
    // revoked, while with eMint unset the same emptiness means that the contract was not read.
    DadosToken d;
    d.eMint = true;
    return d;
}

} // namespace

Q_DECLARE_METATYPE(DadosToken)

class TstRugcheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    // The node unread, the other sources answering with nothing: what the contract would say is unread.
    void semContratoNadaSeSabe()
    {
        // Unlike the EVM evaluator, this one names each contract check it could not make, so an
        // empty DadosToken gives six lines and not one.
        const auto v = avaliar(DadosToken{}, agora);
        const QString semContrato = u" | desconhecido | Não foi possível ler o contrato."_s;
        QCOMPARE(linhas(v), (QStringList{u"Criação de novos tokens"_s + semContrato, u"Congelar carteiras"_s + semContrato,
                                         u"Delegado permanente"_s + semContrato, u"Transfer hook"_s + semContrato,
                                         u"Taxa por transferência"_s + semContrato, u"Liquidez | desconhecido | Sem pares de negociação encontrados."_s}));
        // The leading :: is needed because this class has a slot called semaforo that hides the
        // global function.
        QCOMPARE(::semaforo(v), Nivel::desconhecido);
    }

    // The node and both reports answer well, DexScreener does not: the liquidity is unread, so the light is not green.
    void liquidezPorLerNaoDaVerde()
    {
        DadosToken d = mintLimpo();
        d.lpBloqueadoPct = 100;
        d.top10Pct = 12;
        const auto v = avaliar(d, agora);
        // The two revoked authorities, the locked liquidity and the concentration make four. That
        // is more than the three good checks green asks for, so only the unread liquidity can be
        // holding it back.
        QCOMPARE(std::ranges::count(v, Nivel::ok, &Verificacao::nivel), 4);
        QCOMPARE(linha(v, u"Liquidez"_s), u"Liquidez | desconhecido | Sem pares de negociação encontrados."_s);
        QCOMPARE(::semaforo(v), Nivel::desconhecido);
    }

    // Once the address is known not to be a mint, everything else is irrelevant: the liquidity and
    // the rugged flag set here must leave no line.
    void contaQueNaoEMintDaSoUmaVerificacao()
    {
        DadosToken d;
        d.eMint = false;
        d.liquidezDex = 1e6;
        d.rugged = true;
        QCOMPARE(linhas(avaliar(d, agora)), QStringList{u"Endereço | perigo | Este endereço não é um token (mint) Solana."_s});
    }

    void autoridades()
    {
        DadosToken d = mintLimpo();
        QCOMPARE(linha(avaliar(d, agora), u"Congelar carteiras"_s),
                 u"Congelar carteiras | ok | Freeze authority revogada: ninguém pode congelar os teus tokens."_s);
        // Any address will do as an authority. This one is long enough to be shortened to its
        // first and last four characters, while the five-letter one below must be printed whole.
        d.mintAuthority = mint;
        d.freezeAuthority = u"curta"_s;
        const auto v = avaliar(d, agora);
        QCOMPARE(linha(v, u"Criação de novos tokens"_s),
                 u"Criação de novos tokens | perigo | Mint authority ativa (DezX…B263): o dono pode criar tokens e diluir quem já tem."_s);
        QCOMPARE(linha(v, u"Congelar carteiras"_s), u"Congelar carteiras | perigo | Freeze authority ativa (curta): o dono pode impedir-te de vender."_s);
    }

    // A row holds the data, the title of the check to look at and its full expected line; an empty
    // line means that the check must be absent.
    void verificacoes_data()
    {
        QTest::addColumn<DadosToken>("dados");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("esperada");

        // Applies a change to a fresh clean mint and returns it, so that a row can state its
        // difference in a single expression.
        const auto com = [](auto mudar) {
            DadosToken d = mintLimpo();
            mudar(d);
            return d;
        };
        const QString taxa = u"Taxa por transferência"_s;
        // The danger limit includes 5 itself; the next row, at 4.99, is only attention.
        QTest::newRow("taxa de 5 %") << com([](DadosToken &d) { d.taxaTransferencia = 5; }) << taxa << u"Taxa por transferência | perigo | Cobra 5,00 % em cada transferência."_s;
        QTest::newRow("taxa de 4,99 %") << com([](DadosToken &d) { d.taxaTransferencia = 4.99; }) << taxa
                                         << u"Taxa por transferência | atencao | Cobra 4,99 % em cada transferência."_s;
        // A fee of zero is as good as no fee and gets no line, so it does not add to the good
        // checks either.
        QTest::newRow("taxa 0 não aparece") << com([](DadosToken &d) { d.taxaTransferencia = 0; }) << taxa << QString();

        const QString liquidez = u"Liquidez"_s;
        // The level comes from the exact amount and the text from the rounded one: 4999.99 is
        // below 5000 and so danger, yet prints as $5.0 mil, the same as the attention row that
        // follows.
        QTest::newRow("liquidez 4 999,99") << com([](DadosToken &d) { d.liquidezDex = 4999.99, d.pares = 1; }) << liquidez
                                           << u"Liquidez | perigo | $5.0 mil em 1 par. Pouca liquidez: vender pode mexer muito no preço."_s;
        QTest::newRow("liquidez 5 000") << com([](DadosToken &d) { d.liquidezDex = 5000, d.pares = 2; }) << liquidez
                                        << u"Liquidez | atencao | $5.0 mil em 2 pares. Pouca liquidez: vender pode mexer muito no preço."_s;
        // 50 000 is already enough for ok, and the low-liquidity warning disappears with it.
        QTest::newRow("liquidez 50 000") << com([](DadosToken &d) { d.liquidezDex = 50000, d.pares = 3; }) << liquidez
                                         << u"Liquidez | ok | $50.0 mil em 3 pares."_s;
        // With no exchange figure the report's total is used. The pair count is zero then, so the
        // text leaves it out instead of saying "em 0 pares".
        QTest::newRow("só a liquidez da RugCheck, sem contagem de pares") << com([](DadosToken &d) { d.liquidezTotal = 850; }) << liquidez
                                                                          << u"Liquidez | perigo | $850. Pouca liquidez: vender pode mexer muito no preço."_s;
        // The two figures are alternatives and are not added up: the larger of 100 and 1 250 000
        // decides, giving $1.25 M. The bonding-curve note takes the place of the pair count.
        QTest::newRow("a maior das duas liquidezes, ainda na curva") << com([](DadosToken &d) { d.liquidezDex = 100, d.liquidezTotal = 1'250'000, d.naCurva = true; })
                                                                     << liquidez
                                                                     << u"Liquidez | ok | $1.25 M. Ainda está na bonding curve da pump.fun: só passa para uma DEX quando a curva completar."_s;

        const QString bloqueada = u"Liquidez bloqueada"_s;
        // Locked share stays at 49 %, too little to be ok, so the outcome depends on age and
        // liquidity alone.
        const auto antigo = [](int dias, double liquidezDex) {
            DadosToken d = mintLimpo();
            d.lpBloqueadoPct = 49;
            d.primeiroPar = agora - std::chrono::days(dias);
            d.liquidezDex = liquidezDex;
            return d;
        };
        QTest::newRow("49 % bloqueada, 181 dias e 250 000") << antigo(181, 250000) << bloqueada
                                                            << u"Liquidez bloqueada | atencao | 49 % da liquidez está bloqueada ou queimada (segundo RugCheck). Token antigo com liquidez de muitos fornecedores: risco menor, mas a liquidez não bloqueada pode sair."_s;
        // The age has to be more than 180 days: 181 softens the verdict to attention, exactly 180
        // does not.
        QTest::newRow("49 % bloqueada, 180 dias") << antigo(180, 250000) << bloqueada
                                                  << u"Liquidez bloqueada | perigo | 49 % da liquidez está bloqueada ou queimada (segundo RugCheck). O resto pode ser retirado a qualquer momento."_s;
        // 90 % is enough for ok, and the sentence about the part that can be withdrawn goes away.
        QTest::newRow("90 % bloqueada") << com([](DadosToken &d) { d.lpBloqueadoPct = 90; }) << bloqueada
                                        << u"Liquidez bloqueada | ok | 90 % da liquidez está bloqueada ou queimada (segundo RugCheck)."_s;

        const QString idade = u"Idade"_s;
        // Less than a full day has its own wording, so the text never says "há 0 dias".
        QTest::newRow("3 horas") << com([](DadosToken &d) { d.primeiroPar = agora - 3h; }) << idade << u"Idade | atencao | Criado há menos de 1 dia."_s;
        // Ages are cut to whole days: 25 hours count as 1 day, which also needs the singular.
        QTest::newRow("1 dia") << com([](DadosToken &d) { d.primeiroPar = agora - 25h; }) << idade << u"Idade | atencao | Primeiro par criado há 1 dia."_s;
        QTest::newRow("6 dias") << com([](DadosToken &d) { d.primeiroPar = agora - std::chrono::days(6); }) << idade
                                << u"Idade | atencao | Primeiro par criado há 6 dias."_s;
        // A week is the turning point: 6 days is attention, 7 days is ok.
        QTest::newRow("7 dias") << com([](DadosToken &d) { d.primeiroPar = agora - std::chrono::days(7); }) << idade
                                << u"Idade | ok | Primeiro par criado há 7 dias."_s;

        const QString concentracao = u"Concentração"_s;
        // 60 % is attention and 40 % in the next row is ok. The holder count is added only when it
        // is known, with a no-break space between the thousands.
        QTest::newRow("top-10 com 60") << com([](DadosToken &d) { d.top10Pct = 60, d.detentores = 12345; }) << concentracao
                                       << u"Concentração | atencao | As 10 maiores carteiras têm 60,0 % do total (pode incluir pools de liquidez e exchanges); 12\u00A0345 detentores no total."_s;
        QTest::newRow("top-10 com 40") << com([](DadosToken &d) { d.top10Pct = 40; }) << concentracao
                                       << u"Concentração | ok | As 10 maiores carteiras têm 40,0 % do total (pode incluir pools de liquidez e exchanges)."_s;

        QTest::newRow("um grupo de insiders") << com([](DadosToken &d) { d.insiders = 1; }) << u"Carteiras ligadas"_s
                                              << u"Carteiras ligadas | atencao | A RugCheck detetou 1 grupo de carteiras ligadas entre si (possíveis insiders)."_s;
        // Several warnings share one line, joined by a middle dot, so their number does not change
        // the number of checks.
        QTest::newRow("avisos da RugCheck") << com([](DadosToken &d) { d.avisos = {u"Mutable metadata"_s, u"Low Liquidity"_s}; }) << u"Avisos RugCheck"_s
                                            << u"Avisos RugCheck | atencao | Mutable metadata · Low Liquidity"_s;
    }
    void verificacoes()
    {
        QFETCH(DadosToken, dados);
        QFETCH(QString, titulo);
        QFETCH(QString, esperada);
        QCOMPARE(linha(avaliar(dados, agora), titulo), esperada);
    }

    // Sets enough fields to bring out all twelve checks. The order is part of the contract,
    // because tests of unread sources compare lists of titles in this same sequence.
    void ordemDasVerificacoes()
    {
        DadosToken d = mintLimpo();
        d.delegadoPermanente = d.transferHook = d.rugged = true;
        d.taxaTransferencia = 1;
        d.lpBloqueadoPct = 10;
        // A pair created at this very instant has age zero and must still produce the age line.
        d.primeiroPar = agora;
        d.top10Pct = 10;
        d.insiders = 2;
        d.avisos = {u"x"_s};
        QStringList titulos;
        for (const Verificacao &v : avaliar(d, agora))
            titulos.append(v.titulo);
        QCOMPARE(titulos, (QStringList{u"Criação de novos tokens"_s, u"Congelar carteiras"_s, u"Delegado permanente"_s, u"Transfer hook"_s,
                                       u"Taxa por transferência"_s, u"Liquidez"_s, u"Histórico"_s, u"Liquidez bloqueada"_s, u"Idade"_s, u"Concentração"_s,
                                       u"Carteiras ligadas"_s, u"Avisos RugCheck"_s}));
    }

    // Danger outranks attention, and attention outranks unread. Green takes at least three ok with
    // nothing unread, and an empty list is unknown, since no evidence is not good evidence.
    void semaforo_data()
    {
        QTest::addColumn<QList<Nivel>>("niveis");
        QTest::addColumn<Nivel>("esperado");
        QTest::newRow("dois ok não chegam") << QList{Nivel::ok, Nivel::ok, Nivel::desconhecido} << Nivel::desconhecido;
        QTest::newRow("três ok") << QList{Nivel::ok, Nivel::ok, Nivel::ok} << Nivel::ok;
        QTest::newRow("três ok e uma por ler") << QList{Nivel::ok, Nivel::desconhecido, Nivel::ok, Nivel::ok} << Nivel::desconhecido;
        QTest::newRow("um perigo basta") << QList{Nivel::ok, Nivel::atencao, Nivel::perigo, Nivel::ok} << Nivel::perigo;
        QTest::newRow("atenção sem perigo") << QList{Nivel::atencao, Nivel::desconhecido} << Nivel::atencao;
        QTest::newRow("lista vazia") << QList<Nivel>{} << Nivel::desconhecido;
    }
    void semaforo()
    {
        QFETCH(QList<Nivel>, niveis);
        QFETCH(Nivel, esperado);
        QList<Verificacao> v;
        // Title and text are fillers: the light depends on the levels alone.
        for (Nivel n : niveis)
            v.append({u"t"_s, n, u"d"_s});
        QCOMPARE(::semaforo(v), esperado);
    }

    void textosCurtos()
    {
        // Ten characters are left alone, as shortening to four, an ellipsis and four, nine in all,
        // would save almost nothing.
        QCOMPARE(Rug::_curto(u"0123456789"_s), u"0123456789"_s);
        QCOMPARE(Rug::_curto(mint), u"DezX…B263"_s);
        QCOMPARE(Rug::_curto(mint).size(), 9);
        // Millions keep two decimals, thousands one and smaller amounts none. The decimal mark is
        // a point, unlike in the percentages.
        QCOMPARE(Rug::_usd(1'250'000), u"$1.25 M"_s);
        QCOMPARE(Rug::_usd(12'340), u"$12.3 mil"_s);
        QCOMPARE(Rug::_usd(850), u"$850"_s);
    }

    void extrairEndereco_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("endereco");
        QTest::newRow("só o endereço, com espaços") << u"  "_s + mint + u"\n"_s << mint;
        QTest::newRow("num link da pump.fun") << u"olha https://pump.fun/coin/"_s + mint + u"?ref=x"_s << mint;
        QTest::newRow("no fim do texto") << u"token: "_s + mint << mint;
        // With one character more than an address can have, the whole run is refused. Cutting it
        // to 44 would return an address the user never wrote.
        QTest::newRow("corrida de 45 caracteres") << mint + u"A"_s << QString();
        // The accented letter ends the run instead of becoming part of it, so the 44 characters
        // after it are still found.
        QTest::newRow("colado a uma letra acentuada não é ASCII") << u"é"_s + mint << mint;
        // The 34 characters after the last 0 would pass as base58 and have a plausible length, so
        // this row makes sure no piece of an EVM address is taken for a Solana one.
        QTest::newRow("endereço 0x") << u"0x6982508145454ce325ddbe47a25d4ec3d2311933"_s << QString();
        QTest::newRow("texto sem endereço") << u"abc"_s << QString();
    }
    void extrairEndereco()
    {
        QFETCH(QString, texto);
        QFETCH(QString, endereco);
        // No match becomes an empty string, so one column can express both outcomes.
        QCOMPARE(::extrairEndereco(texto).value_or(QString()), endereco);
    }
};

QTEST_GUILESS_MAIN(TstRugcheck)
#include "tst_rugcheck.moc"
