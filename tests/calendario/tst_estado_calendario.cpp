#include "calendario_falso.h"
#include "calendario/estado_calendario.h"
#include "util/eventos_portfolio.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace
{
Instante local(int ano, int mes, int dia, int hora, int minuto)
{
    return Instante::deLocal({ano, mes, dia, hora, minuto});
}

QByteArray oficiais(const QList<std::pair<QString, Instante>> &eventos)
{
    QStringList partes;
    for (const auto &[id, data] : eventos)
        partes.append(u"{\"id\":\"%1\",\"data\":\"%2\",\"tipo\":\"fed\",\"titulo\":\"%1\",\"fonte\":\"https://fed.example/%1\"}"_s.arg(id, data.isoUtc()));
    return (u"{\"eventos\":["_s + partes.join(u',') + u"]}"_s).toUtf8();
}

QStringList titulos(const EstadoCalendario &estado)
{
    QStringList r;
    for (const LinhaEvento &l : estado.eventos())
        r.append(l.titulo);
    return r;
}
} // namespace

/** The calendar screen's list, filters, relative days and own events. */
class TstEstadoCalendario : public QObject
{
    Q_OBJECT

    std::unique_ptr<Teste::CalendarioFalso> m_falso;

    void esperarCarga(EstadoCalendario &estado) { QTRY_VERIFY(!estado.carregando()); }

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        m_falso = std::make_unique<Teste::CalendarioFalso>();
    }

    void cleanup() { m_falso.reset(); }

    void quandoContaDiasDeCalendario_data()
    {
        QTest::addColumn<Instante>("data");
        QTest::addColumn<Instante>("agora");
        QTest::addColumn<QString>("esperado");

        QTest::newRow("amanhã logo depois da meia-noite") << local(2026, 5, 6, 0, 30) << local(2026, 5, 5, 22, 0)
                                                          << u"6 de maio de 2026, 00:30 · amanhã"_s;
        QTest::newRow("hoje") << local(2026, 12, 30, 23, 59) << local(2026, 12, 30, 0, 0) << u"30 de dezembro de 2026, 23:59 · hoje"_s;
        QTest::newRow("daqui a três dias") << local(2027, 1, 2, 9, 5) << local(2026, 12, 30, 23, 0) << u"2 de janeiro de 2027, 09:05 · daqui a 3 dias"_s;
        QTest::newRow("ontem à noite visto às duas, no singular") << local(2026, 2, 9, 23, 30) << local(2026, 2, 10, 2, 0)
                                                                   << u"9 de fevereiro de 2026, 23:30 · há 1 dia"_s;
        // 29 March 2026 has 23 hours in Lisbon; 25 October 2026 has 25.
        QTest::newRow("dia da mudança para a hora de verão") << local(2026, 3, 30, 0, 30) << local(2026, 3, 29, 0, 10)
                                                              << u"30 de março de 2026, 00:30 · amanhã"_s;
        QTest::newRow("uma semana depois da hora de verão") << local(2026, 4, 5, 0, 0) << local(2026, 3, 28, 12, 0)
                                                             << u"5 de abril de 2026, 00:00 · daqui a 8 dias"_s;
        QTest::newRow("dia da mudança para a hora de inverno") << local(2026, 10, 26, 0, 10) << local(2026, 10, 25, 23, 50)
                                                                << u"26 de outubro de 2026, 00:10 · amanhã"_s;
        QTest::newRow("dias para trás sobre a mudança") << local(2026, 10, 20, 12, 0) << local(2026, 10, 27, 0, 5)
                                                         << u"20 de outubro de 2026, 12:00 · há 7 dias"_s;
    }

    void quandoContaDiasDeCalendario()
    {
        QFETCH(Instante, data);
        QFETCH(Instante, agora);
        QFETCH(QString, esperado);
        QCOMPARE(quando(data, agora), esperado);
    }

    void listaSoOQueVemFiltradoEOrdenado()
    {
        const Instante agora = Instante::agora();
        m_falso->servidor.responder("GET", u"/data/calendario.json"_s,
                              Teste::RespostaFalsa(oficiais({{u"daqui a um dia"_s, agora + 24h}, {u"há duas horas"_s, agora - 2h},
                                                             {u"há sete horas"_s, agora - 7h}})));
        m_falso->servidor.responder("GET", u"/api/blocks/tip/height"_s, Teste::RespostaFalsa("1049999"));
        m_falso->servidor.responder("GET", u"/api/v1/difficulty-adjustment"_s, Teste::RespostaFalsa(R"({"timeAvg":60000})"));

        EstadoCalendario estado;
        QVERIFY(estado.carregando());
        esperarCarga(estado);
        QCOMPARE(titulos(estado), (QStringList{u"há duas horas"_s, u"Halving do Bitcoin (estimativa)"_s, u"daqui a um dia"_s}));
        const LinhaEvento fed = estado.eventos().first();
        QCOMPARE(fed.icone, u"account_balance"_s);
        QCOMPARE(fed.fonte, u"https://fed.example/há duas horas"_s);
        QVERIFY(!fed.meu);
        QVERIFY(estado.rodape().contains(u"Fonte dos dados: site Brisolt. O halving é estimado com dados de mempool.space."_s));

        estado.alternar(u"fed"_s);
        QCOMPARE(titulos(estado), QStringList{u"Halving do Bitcoin (estimativa)"_s});
        QCOMPARE(estado.marcados(), (QList<bool>{false, true, true, true, true}));
        estado.alternar(u"btc"_s);
        estado.alternar(u"bce"_s);
        estado.alternar(u"meu"_s);
        QVERIFY(estado.eventos().isEmpty());
        estado.alternar(u"fed"_s);
        QCOMPARE(estado.eventos().size(), 2);
    }

    /** The days the portfolio left in the preferences show as their own kind, with their filter; a damaged list is said. */
    void datasDoPortfolio()
    {
        const Instante daqui = Instante::agora() + 48h;
        m_falso->plataforma.preferencias.guardarTexto(
            QString::fromUtf16(chaveEventosPortfolio),
            u"[{\"id\":\"portfolio-BTC--x\",\"data\":\"%1\",\"tipo\":\"portfolio\",\"titulo\":\"0,5 BTC ficam isentos de IRS\",\"detalhe\":\"d\"}]"_s.arg(
                daqui.isoUtc()));
        Teste::apontarDefinicoes(Teste::enderecoFechado(), {Definicao::SiteBrisolt, Definicao::ExploradorBitcoin});
        EstadoCalendario estado;
        esperarCarga(estado);
        const QList<LinhaEvento> eventos = estado.eventos();
        const auto linha = std::ranges::find(eventos, u"0,5 BTC ficam isentos de IRS"_s, &LinhaEvento::titulo);
        QVERIFY(linha != eventos.end());
        QCOMPARE(linha->icone, u"account_balance_wallet"_s);
        QVERIFY(!linha->meu);
        QCOMPARE(estado.filtros().last().rotulo, u"Portfólio"_s);
        estado.alternar(u"portfolio"_s);
        QVERIFY(!titulos(estado).contains(u"0,5 BTC ficam isentos de IRS"_s));

        m_falso->plataforma.preferencias.guardarTexto(QString::fromUtf16(chaveEventosPortfolio), u"[{"_s);
        EstadoCalendario outro;
        esperarCarga(outro);
        QCOMPARE(outro.mensagem(), u"Não foi possível ler as datas do portefólio."_s);
    }

    void cargaFalhadaMostraOQuePodeETermina()
    {
        m_falso->plataforma.preferencias.guardarTexto(u"calendario_meus"_s, u"não é JSON"_s);
        Teste::apontarDefinicoes(Teste::enderecoFechado(), {Definicao::SiteBrisolt, Definicao::ExploradorBitcoin});
        EstadoCalendario estado;
        QSignalSpy mensagens(&estado, &EstadoCalendario::mensagemAlterada);
        esperarCarga(estado);
        QCOMPARE(estado.mensagem(), u"Não foi possível ler os teus eventos guardados."_s);
        QVERIFY(estado.rodape().contains(u"Fonte dos dados: dados da app."_s));

        // Nothing replaces a list that could not be read.
        estado.guardarNovo(u"Unlock"_s, {});
        QCOMPARE(m_falso->plataforma.preferencias.texto(u"calendario_meus"_s), u"não é JSON"_s);
    }

    void eventoMeuNoDiaEscolhidoAsNoveSemHora()
    {
        m_falso->servidor.responder("GET", u"/data/calendario.json"_s, Teste::RespostaFalsa(R"({"eventos":[]})"));
        EstadoCalendario estado;
        esperarCarga(estado);

        estado.prepararNovo();
        const CamposData amanha = (Instante::agora() + 24h).camposLocais();
        QCOMPARE(estado.horaMomento(), amanha.hora);
        estado.escolherDia(u"2034-06-01"_s);
        estado.horaDispensada();
        QCOMPARE(estado.textoMomento(), u"1/6/2034 09:00"_s);
        estado.guardarNovo(u"  Unlock de XYZ "_s, u" lembrar "_s);
        estado.guardarNovo(u"   "_s, u"vazio"_s);
        QCOMPARE(estado.eventos().size(), 1);
        const LinhaEvento meu = estado.eventos().first();
        QCOMPARE(meu.titulo, u"Unlock de XYZ"_s);
        QCOMPARE(meu.detalhe, u"lembrar"_s);
        QVERIFY(meu.meu);
        QCOMPARE(meu.icone, u"push_pin"_s);
        QVERIFY(meu.quando.startsWith(u"1 de junho de 2034, 09:00 · daqui a "_s));

        estado.escolherDia(u"2034-06-01"_s);
        estado.escolherHora(18, 45);
        estado.guardarNovo(u"Unlock de XYZ"_s, {});
        QCOMPARE(estado.eventos().size(), 2);

        // Two with the same title: only the one asked for goes.
        estado.apagar(meu.id);
        QCOMPARE(estado.eventos().size(), 1);
        QVERIFY(estado.eventos().first().quando.startsWith(u"1 de junho de 2034, 18:45"_s));

        EstadoCalendario reaberto;
        esperarCarga(reaberto);
        QCOMPARE(reaberto.eventos(), estado.eventos());
    }
};

QTEST_GUILESS_MAIN(TstEstadoCalendario)
#include "tst_estado_calendario.moc"
