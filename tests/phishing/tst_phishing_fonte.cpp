#include "phishing/phishing_fonte.h"
#include "esperar.h"
#include "phishing_falso.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Teste::RespostaFalsa;

Q_DECLARE_METATYPE(Teste::RespostaFalsa)

namespace {

const QString chave = u"dominios_cache"_s;
const QString umaMarca = uR"({"marcas":[{"marca":"Copia","tipo":"t","dominios":["copia.pt"]}],"encurtadores":[],"palavras_isco":[]})"_s;
const QString estragada = uR"({"marcas":[)"_s;

QByteArray rdap(const QString &nome)
{
    return Teste::lerDadosEm(QString(), u"rdap/"_s + nome);
}

} // namespace

/** The official list with its fallbacks, and the registration date of a domain. */
class TstPhishingFonte : public QObject
{
    Q_OBJECT

    std::unique_ptr<Teste::PhishingFalso> m_falso;

    Preferencias &preferencias() { return m_falso->plataforma.preferencias; }

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        m_falso = std::make_unique<Teste::PhishingFalso>();
    }

    void cleanup() { m_falso.reset(); }

    void listaDoSiteDaCopiaOuDaApp_data()
    {
        QTest::addColumn<RespostaFalsa>("site");
        QTest::addColumn<std::optional<QString>>("copia");
        QTest::addColumn<QString>("primeira");
        QTest::addColumn<std::optional<QString>>("copiaDepois");

        const QString doSite = QString::fromUtf8(Teste::lerDadosEm(QString(), u"phishing/dominios.json"_s));
        QTest::newRow("o site responde e fica guardado") << RespostaFalsa(doSite.toUtf8()) << std::optional(umaMarca) << u"Binance"_s
                                                         << std::optional(doSite);
        QTest::newRow("404 com cópia") << RespostaFalsa(doSite.toUtf8(), 404) << std::optional(umaMarca) << u"Copia"_s << std::optional(umaMarca);
        QTest::newRow("404 sem cópia: a da app") << RespostaFalsa("", 404) << std::optional<QString>() << u"Binance"_s << std::optional<QString>();
        QTest::newRow("200 que não é JSON não se guarda") << RespostaFalsa("<html>") << std::optional(umaMarca) << u"Copia"_s << std::optional(umaMarca);
        QTest::newRow("200 sem palavras de isco não se guarda")
            << RespostaFalsa(R"({"marcas":[],"encurtadores":[]})") << std::optional<QString>() << u"Binance"_s << std::optional<QString>();
        QTest::newRow("cópia estragada: a da app") << RespostaFalsa("", 500) << std::optional(estragada) << u"Binance"_s << std::optional(estragada);
    }

    void listaDoSiteDaCopiaOuDaApp()
    {
        QFETCH(RespostaFalsa, site);
        QFETCH(std::optional<QString>, copia);
        QFETCH(QString, primeira);
        QFETCH(std::optional<QString>, copiaDepois);
        if (copia)
            preferencias().guardarTexto(chave, *copia);
        m_falso->servidor.responder("GET", u"/data/dominios.json"_s, site);

        const ListaOficial lista = Teste::esperar(FontePhish().lista());
        QCOMPARE(lista.marcas.first().marca, primeira);
        QCOMPARE(preferencias().texto(chave), copiaDepois);
    }

    void siteForaDoArUsaACopia()
    {
        Teste::apontarDefinicoes(Teste::enderecoFechado(), {Definicao::SiteBrisolt});
        preferencias().guardarTexto(chave, umaMarca);
        QCOMPARE(Teste::esperar(FontePhish().lista()).marcas.first().marca, u"Copia"_s);
    }

    void soUmaListaDaAppEstragadaFalha()
    {
        const FontePhish semFicheiro(u":/nao/existe.json"_s);
        preferencias().guardarTexto(chave, umaMarca);
        QCOMPARE(Teste::esperar(semFicheiro.lista()).marcas.first().marca, u"Copia"_s);
        preferencias().guardarTexto(chave, estragada);
        QVERIFY_THROWS_EXCEPTION(ErroListaOficial, Teste::esperar(semFicheiro.lista()));
    }

    void listaGuardadaNaoPerguntaAoSite()
    {
        preferencias().guardarTexto(chave, umaMarca);
        QCOMPARE(FontePhish().listaGuardada().marcas.first().marca, u"Copia"_s);
        QVERIFY(m_falso->servidor.pedidos().isEmpty());
    }

    void dataDeRegisto_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<RespostaFalsa>("resposta");
        QTest::addColumn<std::optional<Instante>>("data");

        QTest::newRow("Verisign, pelo domínio registado") << u"www.mail.google.com"_s << u"/domain/google.com"_s
                                                          << RespostaFalsa(rdap(u"domain_google_com_verisign.json"_s))
                                                          << Instante::lerIso(u"1997-09-15T04:00:00Z"_s);
        QTest::newRow("sufixo de segundo nível") << u"a.loja.com.pt"_s << u"/domain/loja.com.pt"_s
                                                 << RespostaFalsa(R"({"events":[{"eventAction":"registration","eventDate":"2020-02-03T04:05:06.789Z"},)"
                                                                  R"({"eventAction":"registration","eventDate":"2024-01-01T00:00:00Z"}]})")
                                                 << Instante::lerIso(u"2020-02-03T04:05:06.789Z"_s);
        QTest::newRow("sufixo de país, não o sufixo") << u"blnance.com.co"_s << u"/domain/blnance.com.co"_s
                                                      << RespostaFalsa(R"({"events":[{"eventAction":"registration","eventDate":"2026-11-30T00:00:00Z"}]})")
                                                      << Instante::lerIso(u"2026-11-30T00:00:00Z"_s);
        QTest::newRow("com desvio horário") << u"x.com"_s << u"/domain/x.com"_s
                                            << RespostaFalsa(R"({"events":[{"eventAction":"registration","eventDate":"2020-02-03T04:05:06+02:00"}]})")
                                            << Instante::lerIso(u"2020-02-03T02:05:06Z"_s);
        QTest::newRow("sem evento de registo") << u"x.xyz"_s << u"/domain/x.xyz"_s
                                               << RespostaFalsa(rdap(u"domain_fractional_seconds_no_registration_SYNTHETIC.json"_s))
                                               << std::optional<Instante>();
        QTest::newRow("404") << u"x.xyz"_s << u"/domain/x.xyz"_s << RespostaFalsa(rdap(u"error_404_not_found.json"_s), 404) << std::optional<Instante>();
        QTest::newRow("data que não é texto") << u"x.xyz"_s << u"/domain/x.xyz"_s
                                              << RespostaFalsa(R"({"events":[{"eventAction":"registration","eventDate":20200203}]})")
                                              << std::optional<Instante>();
        QTest::newRow("data ilegível") << u"x.xyz"_s << u"/domain/x.xyz"_s
                                       << RespostaFalsa(R"({"events":[{"eventAction":"registration","eventDate":"ontem"}]})") << std::optional<Instante>();
        QTest::newRow("eventos num objeto") << u"x.xyz"_s << u"/domain/x.xyz"_s << RespostaFalsa(R"({"events":{"eventAction":"registration"}})")
                                            << std::optional<Instante>();
        QTest::newRow("não é JSON") << u"x.xyz"_s << u"/domain/x.xyz"_s << RespostaFalsa("<html>") << std::optional<Instante>();
    }

    void dataDeRegisto()
    {
        QFETCH(QString, host);
        QFETCH(QString, caminho);
        QFETCH(RespostaFalsa, resposta);
        QFETCH(std::optional<Instante>, data);
        m_falso->servidor.responder("GET", caminho, resposta);
        QCOMPARE(Teste::esperar(FontePhish().registado(host)), data);
        QCOMPARE(m_falso->servidor.pedidos().size(), 1);
        QCOMPARE(m_falso->servidor.pedidos().first().caminho, caminho);
    }

    // The bootstrap service sends each question on to the registry of the domain's ending.
    void segueORedirecionamento()
    {
        m_falso->servidor.responder("GET", u"/domain/google.com"_s, RespostaFalsa::redirecionar("/com/v1/domain/google.com"));
        m_falso->servidor.responder("GET", u"/com/v1/domain/google.com"_s, RespostaFalsa(rdap(u"domain_google_com_verisign.json"_s)));
        QCOMPARE(Teste::esperar(FontePhish().registado(u"google.com"_s)), Instante::lerIso(u"1997-09-15T04:00:00Z"_s));
    }

    void registoForaDoArNaoDaNada()
    {
        Teste::apontarDefinicoes(Teste::enderecoFechado(), {Definicao::RdapBootstrap});
        QCOMPARE(Teste::esperar(FontePhish().registado(u"google.com"_s)), std::optional<Instante>());
    }
};

QTEST_GUILESS_MAIN(TstPhishingFonte)
#include "tst_phishing_fonte.moc"
