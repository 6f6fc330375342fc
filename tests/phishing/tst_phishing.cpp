#include "phishing/phishing.h"
#include "dados.h"
#include "definicoes_teste.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Idades = QList<std::pair<QString, int>>;

ListaOficial lista()
{
    return ListaOficial::ler(QString::fromUtf8(Teste::lerDados(u"phishing/dominios.json"_s)));
}

// A minute past the whole days, so that the count cannot round either way while the test runs.
Registos registadosHa(const Idades &idades)
{
    Registos registos;
    for (const auto &[host, dias] : idades)
        registos.insert(host, Instante::agora() - std::chrono::days(dias) - 1min);
    return registos;
}

ListaOficial listaDaApp()
{
    QFile f(u":/assets/data/dominios.json"_s);
    return f.open(QIODevice::ReadOnly) ? ListaOficial::ler(QString::fromUtf8(f.readAll())) : ListaOficial{};
}

Ligacao site(const QString &host, bool simples = false, const QString &utilizador = {}, const QString &aparente = {}, const QString &ipEscrito = {})
{
    return Ligacao{host, simples, utilizador, aparente, ipEscrito};
}

QStringList titulos(const ResultadoPhish &r)
{
    QStringList t;
    for (const Verificacao &v : r.verificacoes)
        t.append(v.titulo);
    return t;
}

const QString naoListado = u" não está na lista de sites oficiais da app. Não quer dizer que seja falso — confirma o endereço no site ou na app "
                           u"oficial da empresa."_s;

} // namespace

/** Finding the sites in a text and telling an official site, an imitation and an unknown site apart. */
class TstPhishing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }
    void cleanup() { Teste::reporDefinicoes(); }

    void sitesDoTexto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QList<Ligacao>>("ligacoes");

        QTest::newRow("maiúsculas, www e caminho") << u"  https://WWW.Binance.COM/pt/login?x=1 "_s << QList{site(u"binance.com"_s)};
        QTest::newRow("http em maiúsculas é simples") << u"HTTP://kraken.com"_s << QList{site(u"kraken.com"_s, true)};
        QTest::newRow("http:// a meio do texto") << u"vê http://kraken.com já"_s << QList{site(u"kraken.com"_s, true)};
        QTest::newRow("esquema colado a uma palavra") << u"Link:https://evil.xyz/a"_s << QList{site(u"evil.xyz"_s)};
        QTest::newRow("palavra colada sem esquema") << u"Site:binance-login.xyz, Atenção!kraken.com"_s
                                                    << QList{site(u"binance-login.xyz"_s), site(u"kraken.com"_s)};
        QTest::newRow("esquema no caminho de outro site") << u"binance.com/r?u=https://evil.xyz"_s << QList{site(u"binance.com"_s)};
        QTest::newRow("todos os sites, sem repetir") << u"Conta binance.com bloqueada, verifica em binance-verify.xyz! binance.com"_s
                                                     << QList{site(u"binance.com"_s), site(u"binance-verify.xyz"_s)};
        for (const auto &[nome, antes, depois] : {std::tuple{"aspas curvas", u"“", u"”"}, {"aspas simples curvas", u"‘", u"’"}, {"aspas", u"\"", u"\""},
                                                  {"plicas", u"'", u"'"}, {"negrito", u"*", u"*"}, {"itálico", u"_", u"_"}, {"riscado", u"~", u"~"},
                                                  {"parênteses retos", u"[", u"]"}, {"chavetas", u"{", u"}"}, {"parênteses e ponto final", u"(", u")."},
                                                  {"aspas angulares", u"«", u"»,"}, {"reticências", u"", u"…"}, {"três pontos", u"", u"..."}})
            QTest::addRow("entre %s", nome) << u"Vê %1binance.com%2 hoje"_s.arg(QStringView(antes), QStringView(depois)) << QList{site(u"binance.com"_s)};
        QTest::newRow("sem espaço depois do ponto final") << u"Olá.Já viste isto? https://www.binance.com/pt"_s << QList{site(u"binance.com"_s)};
        QTest::newRow("frases coladas, com palavras que também são terminações")
            << u"Recebi uma mensagem.Será burla? Olá.Bom dia.Se puderes.De nada"_s << QList<Ligacao>{};
        QTest::newRow("frase colada a um site") << u"Entra em binance-kyc.com.Faça hoje."_s << QList{site(u"binance-kyc.com"_s)};
        QTest::newRow("números, abreviaturas e palavras com ponto não são sites") << u"Ganha 1.5 BTC, i.e. já, e.g. amanhã, em bit.ly/x às 10.30.Ok"_s
                                                                            << QList{site(u"bit.ly"_s)};
        QTest::newRow("o nome de um endereço de email não é disfarce") << u"escreve a joao.silva@gmail.com"_s << QList{site(u"gmail.com"_s)};
        QTest::newRow("o nome antes da @ num link") << u"https://binance.com@evil.xyz/"_s << QList{site(u"evil.xyz"_s, false, u"binance.com"_s)};
        QTest::newRow("um site antes da @, sem esquema") << u"binance.com@evil.xyz"_s << QList{site(u"evil.xyz"_s, false, u"binance.com"_s)};
        QTest::newRow("\\ antes da @") << uR"(https://evil-login.xyz\@binance.com/)"_s << QList{site(u"evil-login.xyz"_s, false, {}, u"binance.com"_s)};
        QTest::newRow("endereço IP por extenso") << u"http://192.168.1.1/login"_s << QList{site(u"192.168.1.1"_s, true)};
        QTest::newRow("IP num só número") << u"http://3232235777/"_s << QList{site(u"192.168.1.1"_s, true, {}, {}, u"3232235777"_s)};
        QTest::newRow("um só número sem esquema não é site") << u"liga 3232235777 ou 1.2"_s << QList<Ligacao>{};
        QTest::newRow("nome que acaba num número e dois pontos não é endereço") << u"http://a.1../"_s << QList<Ligacao>{};
        QTest::newRow("IPv6") << u"http://[2001:DB8::1]:8080/x"_s << QList{site(u"[2001:db8::1]"_s, true)};
        QTest::newRow("letras cirílicas na forma xn--") << u"bіnance.com"_s << QList{site(u"xn--bnance-pvf.com"_s)};
        QTest::newRow("letras de largura total") << u"ｂｉｎａｎｃｅ．ｃｏｍ"_s << QList{site(u"binance.com"_s)};
        QTest::newRow("ponto final no host") << u"https://binance.com./"_s << QList{site(u"binance.com"_s)};
        QTest::newRow("rótulo maior do que o DNS aceita") << QString(u"https://"_s + QString(64, u'a') + u".com"_s) << QList<Ligacao>{};
        QTest::newRow("sem palavra com ponto") << u"olá, tudo bem?"_s << QList<Ligacao>{};
        QTest::newRow("texto enorme sem ponto") << QString(250'000, u'x') << QList<Ligacao>{};
        QTest::newRow("vazio") << u"   "_s << QList<Ligacao>{};
    }

    void sitesDoTexto()
    {
        QFETCH(QString, texto);
        QFETCH(QList<Ligacao>, ligacoes);
        QCOMPARE(ligacoesDe(texto), ligacoes);
        QCOMPARE(hostDe(texto), ligacoes.isEmpty() ? std::nullopt : std::optional(ligacoes.first().host));
    }

    void dominioRegistado_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("registado");

        QTest::newRow("dois rótulos") << u"binance.com"_s << u"binance.com"_s;
        QTest::newRow("subdomínio") << u"a.b.binance.com"_s << u"binance.com"_s;
        QTest::newRow("sufixo de alojamento") << u"binance.github.io"_s << u"binance.github.io"_s;
        QTest::newRow("endereço IP inteiro") << u"192.168.1.1"_s << u"192.168.1.1"_s;
        // Public suffixes of several shapes, each as libpsl's "psl --print-reg-domain" gives it over the same rules.
        QTest::newRow("com.pt") << u"www.loja.com.pt"_s << u"loja.com.pt"_s;
        QTest::newRow("com.co") << u"blnance.com.co"_s << u"blnance.com.co"_s;
        QTest::newRow("com.ar") << u"login.x.com.ar"_s << u"x.com.ar"_s;
        QTest::newRow("co.za") << u"a.b.x.co.za"_s << u"x.co.za"_s;
        QTest::newRow("co.uk") << u"shop.example.co.uk"_s << u"example.co.uk"_s;
        QTest::newRow("com.tr") << u"login.binance.com.tr"_s << u"binance.com.tr"_s;
        QTest::newRow("domínio de topo só") << u"www.loja.pt"_s << u"loja.pt"_s;
        QTest::newRow("domínio de topo desconhecido") << u"a.b.invalidtld"_s << u"b.invalidtld"_s;
        QTest::newRow("sufixo de quatro rótulos") << u"a.x.pvt.k12.ma.us"_s << u"x.pvt.k12.ma.us"_s;
        QTest::newRow("curinga") << u"x.y.kawasaki.jp"_s << u"x.y.kawasaki.jp"_s;
        QTest::newRow("curinga mais fundo") << u"a.b.c.d.e.nom.br"_s << u"d.e.nom.br"_s;
        QTest::newRow("exceção ao curinga") << u"a.city.kawasaki.jp"_s << u"city.kawasaki.jp"_s;
        QTest::newRow("exceção de topo") << u"a.www.ck"_s << u"www.ck"_s;
        QTest::newRow("curinga de topo") << u"foo.bar.ck"_s << u"foo.bar.ck"_s;
        QTest::newRow("sufixo noutro alfabeto") << u"a.b.xn--gmqw5a.xn--j6w193g"_s << u"b.xn--gmqw5a.xn--j6w193g"_s;
        QTest::newRow("só a secção dos registos") << u"x.blogspot.com"_s << u"blogspot.com"_s;
        QTest::newRow("o próprio sufixo") << u"com.co"_s << u"com.co"_s;
        QTest::newRow("maiúsculas") << u"WWW.Loja.COM.PT"_s << u"loja.com.pt"_s;
    }

    void dominioRegistado()
    {
        QFETCH(QString, host);
        QFETCH(QString, registado);
        QCOMPARE(::dominioRegistado(host), registado);
    }

    void sufixoDeAlojamentoEUmaDefinicao()
    {
        const QString ficheiro = QDir::temp().filePath(u"quelvara-sufixo-%1.json"_s.arg(QCoreApplication::applicationPid()));
        QFile f(ficheiro);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"sufixo_alojamento":"pages.dev"})");
        f.close();
        qputenv("QUELVARA_DEFINICOES", QFile::encodeName(ficheiro));
        Definicoes::recarregar();
        QCOMPARE(::dominioRegistado(u"binance.pages.dev"_s), u"binance.pages.dev"_s);
        QCOMPARE(::dominioRegistado(u"binance.github.io"_s), u"github.io"_s);
        QFile::remove(ficheiro);
    }

    void textoNormalizadoEDistancia()
    {
        QCOMPARE(normalizar(u"Bi-NANCE"_s), u"binance"_s);
        // In this order: "rn" and "vv" first, then the digits.
        QCOMPARE(normalizar(u"rnetarnask-vv0l3s4"_s), u"metamaskwolesa"_s);
        QCOMPARE(levenshtein(u"kitten"_s, u"sitting"_s), 3);
        QCOMPARE(levenshtein(QString(), u"abc"_s), 3);
        QCOMPARE(levenshtein(u"binance"_s, u"binance"_s), 0);
        // A character outside the basic plane is two code units.
        QCOMPARE(levenshtein(u"a\U0001F600"_s, u"a"_s), 2);
        QCOMPARE(_nomeBase(u"binance.com"_s), u"binance"_s);
        QCOMPARE(_nomeBase(u"localhost"_s), u"localhost"_s);
    }

    void analisar_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<Idades>("idades");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("manchete");
        QTest::addColumn<Nivel>("nivel");
        QTest::addColumn<QStringList>("titulos");
        // Compared only when given.
        QTest::addColumn<QStringList>("detalhes");

        QTest::newRow("oficial com www e caminho")
            << u"https://WWW.Binance.com/pt/login"_s << Idades{} << u"binance.com"_s << u"Site oficial de Binance"_s << Nivel::ok
            << QStringList{u"Site oficial"_s} << QStringList{u"É um domínio oficial de Binance (corretora): binance.com."_s};
        QTest::newRow("oficial em http:// continua verde")
            << u"http://kraken.com"_s << Idades{} << u"kraken.com"_s << u"Site oficial de Kraken"_s << Nivel::ok
            << QStringList{u"Site oficial"_s, u"Ligação"_s}
            << QStringList{u"É um domínio oficial de Kraken (corretora): kraken.com."_s, u"O link usa http:// — escreve https:// para a ligação ser cifrada."_s};
        QTest::newRow("subdomínio oficial") << u"accounts.binance.us"_s << Idades{} << u"accounts.binance.us"_s << u"Site oficial de Binance"_s
                                            << Nivel::ok << QStringList{u"Site oficial"_s} << QStringList{};
        QTest::newRow("começa pelo domínio oficial mas é outro")
            << u"binance.com.login-seguro.xyz"_s << Idades{} << u"binance.com.login-seguro.xyz"_s << u"Provável site FALSO a imitar Binance"_s
            << Nivel::perigo << QStringList{u"Imitação de Binance"_s, u"Palavras de isco"_s}
            << QStringList{u"Usa o nome \"Binance\" dentro de um endereço que não é oficial (o oficial é binance.com). Provavelmente é um site falso."_s,
                           u"O endereço contém \"login\", muito usado em burlas (falsos logins, airdrops, \"verificar carteira\")."_s};
        QTest::newRow("outra terminação") << u"metamask.net"_s << Idades{} << u"metamask.net"_s << u"Provável site FALSO a imitar MetaMask"_s
                                          << Nivel::perigo << QStringList{u"Imitação de MetaMask"_s}
                                          << QStringList{u"Usa o nome \"metamask\" mas com outra terminação (metamask.net em vez de metamask.io). "
                                                         u"Provavelmente é um site falso."_s};
        QTest::newRow("rn no lugar do m") << u"rnetarnask.io"_s << Idades{} << u"rnetarnask.io"_s << u"Provável site FALSO a imitar MetaMask"_s
                                          << Nivel::perigo << QStringList{u"Imitação de MetaMask"_s} << QStringList{};
        QTest::newRow("8 letras a duas edições")
            << u"bitpamdo.com"_s << Idades{} << u"bitpamdo.com"_s << u"Provável site FALSO a imitar Bitpanda"_s << Nivel::perigo
            << QStringList{u"Imitação de Bitpanda"_s}
            << QStringList{u"\"bitpamdo\" é quase igual a \"bitpanda\" (o oficial é bitpanda.com). Provavelmente é um site falso."_s};
        QTest::newRow("quase igual sob um sufixo de país")
            << u"https://www.blnance.com.co/pt"_s << Idades{} << u"blnance.com.co"_s << u"Provável site FALSO a imitar Binance"_s << Nivel::perigo
            << QStringList{u"Imitação de Binance"_s}
            << QStringList{u"\"blnance\" é quase igual a \"binance\" (o oficial é binance.com). Provavelmente é um site falso."_s};
        QTest::newRow("8 letras a três edições") << u"bltpamdo.com"_s << Idades{} << u"bltpamdo.com"_s << u"Não é um site conhecido"_s
                                                 << Nivel::desconhecido << QStringList{u"Lista oficial"_s} << QStringList{u"bltpamdo.com"_s + naoListado};
        QTest::newRow("6 letras a uma edição") << u"krakem.com"_s << Idades{} << u"krakem.com"_s << u"Provável site FALSO a imitar Kraken"_s
                                               << Nivel::perigo << QStringList{u"Imitação de Kraken"_s} << QStringList{};
        QTest::newRow("6 letras a duas edições") << u"krakne.com"_s << Idades{} << u"krakne.com"_s << u"Não é um site conhecido"_s
                                                 << Nivel::desconhecido << QStringList{u"Lista oficial"_s} << QStringList{};
        QTest::newRow("nome com menos de 4 letras") << u"okx.net"_s << Idades{} << u"okx.net"_s << u"Não é um site conhecido"_s << Nivel::desconhecido
                                                    << QStringList{u"Lista oficial"_s} << QStringList{};
        QTest::newRow("palavra genérica não conta dentro do endereço")
            << u"aave-claim.xyz"_s << Idades{} << u"aave-claim.xyz"_s << u"Cuidado: há sinais suspeitos"_s << Nivel::atencao
            << QStringList{u"Palavras de isco"_s, u"Lista oficial"_s} << QStringList{};
        QTest::newRow("várias palavras de isco, pela ordem da lista")
            << u"wallet-verify-airdrop.net"_s << Idades{} << u"wallet-verify-airdrop.net"_s << u"Cuidado: há sinais suspeitos"_s << Nivel::atencao
            << QStringList{u"Palavras de isco"_s, u"Lista oficial"_s}
            << QStringList{u"O endereço contém \"airdrop\", \"verify\", \"wallet\", muito usado em burlas (falsos logins, airdrops, \"verificar carteira\")."_s,
                           u"wallet-verify-airdrop.net"_s + naoListado};
        QTest::newRow("encurtador") << u"bit.ly/3xYz"_s << Idades{} << u"bit.ly"_s << u"Cuidado: há sinais suspeitos"_s << Nivel::atencao
                                    << QStringList{u"Link encurtado"_s, u"Lista oficial"_s}
                                    << QStringList{u"bit.ly esconde o destino verdadeiro. Não abras links encurtados recebidos por mensagem para sites de cripto."_s,
                                                   u"bit.ly"_s + naoListado};
        QTest::newRow("letras disfarçadas") << u"https://bіnance.com"_s << Idades{} << u"xn--bnance-pvf.com"_s << u"Sinais fortes de burla"_s
                                            << Nivel::perigo << QStringList{u"Letras disfarçadas"_s, u"Lista oficial"_s}
                                            << QStringList{u"O endereço usa caracteres de outros alfabetos que parecem letras normais (ex.: \"\u0430\" "
                                                           u"cirílico em vez de \"a\")."_s,
                                                           u"xn--bnance-pvf.com"_s + naoListado};
        QTest::newRow("endereço IP") << u"http://192.168.1.1/login"_s << Idades{} << u"192.168.1.1"_s << u"Cuidado: há sinais suspeitos"_s
                                     << Nivel::atencao << QStringList{u"Endereço IP"_s, u"Ligação"_s, u"Lista oficial"_s}
                                     << QStringList{u"O link aponta para um número IP em vez de um nome — sites legítimos não fazem isso."_s,
                                                    u"O link usa http:// sem cifra."_s, u"192.168.1.1"_s + naoListado};
        QTest::newRow("\\ antes da @: imita o site que mostra")
            << uR"(https://evil-login.xyz\@binance.com/)"_s << Idades{} << u"evil-login.xyz"_s << u"Provável site FALSO a imitar Binance"_s << Nivel::perigo
            << QStringList{u"Imitação de Binance"_s, u"Palavras de isco"_s}
            << QStringList{u"O link mostra \"binance.com\", mas o navegador lê o \"\\\" como \"/\" e abre evil-login.xyz. Provavelmente é um site falso."_s};
        QTest::newRow("a marca antes da @") << u"https://www.binance.com@evil.xyz/"_s << Idades{} << u"evil.xyz"_s << u"Provável site FALSO a imitar Binance"_s
                                            << Nivel::perigo << QStringList{u"Imitação de Binance"_s}
                                            << QStringList{u"Antes de \"@\" o link mostra \"www.binance.com\", mas o navegador ignora essa parte e abre "
                                                           u"evil.xyz. Provavelmente é um site falso."_s};
        QTest::newRow("outro site antes da @") << u"https://www.google.com@evil.xyz"_s << Idades{} << u"evil.xyz"_s << u"Sinais fortes de burla"_s
                                               << Nivel::perigo << QStringList{u"Endereço disfarçado"_s, u"Lista oficial"_s} << QStringList{};
        QTest::newRow("um nome antes da @") << u"https://joao@loja.pt"_s << Idades{} << u"loja.pt"_s << u"Cuidado: há sinais suspeitos"_s << Nivel::atencao
                                            << QStringList{u"Endereço disfarçado"_s, u"Lista oficial"_s}
                                            << QStringList{u"Antes de \"@\" o link mostra \"joao\", mas o navegador ignora essa parte e abre loja.pt."_s};
        QTest::newRow("o site oficial depois da @ é o que abre") << u"https://evil.xyz@binance.com/"_s << Idades{} << u"binance.com"_s
                                                                << u"Site oficial de Binance"_s << Nivel::ok << QStringList{u"Site oficial"_s} << QStringList{};
        QTest::newRow("IP escondido num número")
            << u"http://3232235777/"_s << Idades{} << u"192.168.1.1"_s << u"Sinais fortes de burla"_s << Nivel::perigo
            << QStringList{u"Endereço IP"_s, u"Ligação"_s, u"Lista oficial"_s}
            << QStringList{u"O link aponta para o número IP 192.168.1.1, escrito de outra forma (3232235777) para não se reconhecer — sites legítimos não fazem isso."_s};
        QTest::newRow("domínio oficial de nome genérico entre os rótulos")
            << u"aave.com.claim.xyz"_s << Idades{} << u"aave.com.claim.xyz"_s << u"Provável site FALSO a imitar Aave"_s << Nivel::perigo
            << QStringList{u"Imitação de Aave"_s, u"Palavras de isco"_s}
            << QStringList{u"Usa o nome \"Aave\" dentro de um endereço que não é oficial (o oficial é aave.com). Provavelmente é um site falso."_s};
        QTest::newRow("domínio oficial de nome curto entre os rótulos") << u"okx.com.seguro.io"_s << Idades{} << u"okx.com.seguro.io"_s
                                                                       << u"Provável site FALSO a imitar OKX"_s << Nivel::perigo
                                                                       << QStringList{u"Imitação de OKX"_s} << QStringList{};
        QTest::newRow("domínio oficial escrito com hífen") << u"okx-com.app"_s << Idades{} << u"okx-com.app"_s << u"Provável site FALSO a imitar OKX"_s
                                                          << Nivel::perigo << QStringList{u"Imitação de OKX"_s} << QStringList{};
        QTest::newRow("domínio oficial colado a outra palavra não conta") << u"okxcomparar.pt"_s << Idades{} << u"okxcomparar.pt"_s
                                                                         << u"Não é um site conhecido"_s << Nivel::desconhecido
                                                                         << QStringList{u"Lista oficial"_s} << QStringList{};
        QTest::newRow("sem site") << u"liga-me amanhã"_s << Idades{} << QString() << u"Não é um site conhecido"_s << Nivel::desconhecido
                                  << QStringList{u"Link"_s} << QStringList{u"Não encontrei um endereço de site no texto."_s};
        QTest::newRow("registado há 29 dias")
            << u"exemplo-novo.com"_s << Idades{{u"exemplo-novo.com"_s, 29}} << u"exemplo-novo.com"_s << u"Sinais fortes de burla"_s << Nivel::perigo
            << QStringList{u"Idade do domínio"_s, u"Lista oficial"_s}
            << QStringList{u"Registado há só 29 dias — os sites falsos costumam ser novos."_s, u"exemplo-novo.com"_s + naoListado};
        QTest::newRow("registado ontem") << u"exemplo-novo.com"_s << Idades{{u"exemplo-novo.com"_s, 1}} << u"exemplo-novo.com"_s
                                         << u"Sinais fortes de burla"_s << Nivel::perigo << QStringList{u"Idade do domínio"_s, u"Lista oficial"_s}
                                         << QStringList{u"Registado há só 1 dia — os sites falsos costumam ser novos."_s, u"exemplo-novo.com"_s + naoListado};
        QTest::newRow("registado há 30 dias") << u"loja.com.pt/x"_s << Idades{{u"loja.com.pt"_s, 30}} << u"loja.com.pt"_s
                                              << u"Cuidado: há sinais suspeitos"_s << Nivel::atencao << QStringList{u"Idade do domínio"_s, u"Lista oficial"_s}
                                              << QStringList{u"Registado há 30 dias."_s, u"loja.com.pt"_s + naoListado};
        QTest::newRow("registado há 180 dias: desconhecido, nunca verde")
            << u"loja.com.pt"_s << Idades{{u"loja.com.pt"_s, 180}} << u"loja.com.pt"_s << u"Não é um site conhecido"_s << Nivel::desconhecido
            << QStringList{u"Idade do domínio"_s, u"Lista oficial"_s} << QStringList{u"Registado há 180 dias."_s, u"loja.com.pt"_s + naoListado};
        QTest::newRow("a data de outro site não conta") << u"exemplo-novo.com"_s << Idades{{u"loja.com.pt"_s, 3}} << u"exemplo-novo.com"_s
                                                        << u"Não é um site conhecido"_s << Nivel::desconhecido << QStringList{u"Lista oficial"_s}
                                                        << QStringList{};
        QTest::newRow("oficial e imitação na mesma mensagem")
            << u"Conta binance.com bloqueada, verifica em binance-verify.xyz"_s << Idades{} << u"binance-verify.xyz"_s
            << u"Provável site FALSO a imitar Binance"_s << Nivel::perigo << QStringList{u"Imitação de Binance"_s, u"Palavras de isco"_s} << QStringList{};
        QTest::newRow("oficial e desconhecido") << u"kraken.com ou loja.com.pt"_s << Idades{} << u"loja.com.pt"_s << u"Não é um site conhecido"_s
                                                << Nivel::desconhecido << QStringList{u"Lista oficial"_s} << QStringList{};
        QTest::newRow("dois oficiais: o primeiro") << u"kraken.com, binance.com"_s << Idades{} << u"kraken.com"_s << u"Site oficial de Kraken"_s
                                                   << Nivel::ok << QStringList{u"Site oficial"_s} << QStringList{};
        QTest::newRow("o pior dos desconhecidos, o primeiro entre iguais")
            << u"loja.com.pt, bit.ly/a e t.co/b"_s << Idades{} << u"bit.ly"_s << u"Cuidado: há sinais suspeitos"_s << Nivel::atencao
            << QStringList{u"Link encurtado"_s, u"Lista oficial"_s} << QStringList{};
    }

    void analisar()
    {
        QFETCH(QString, texto);
        QFETCH(Idades, idades);
        QFETCH(QString, host);
        QFETCH(QString, manchete);
        QFETCH(Nivel, nivel);
        QFETCH(QStringList, titulos);
        QFETCH(QStringList, detalhes);
        const ResultadoPhish r = ::analisar(texto, lista(), registadosHa(idades));
        QCOMPARE(r.host, host);
        QCOMPARE(::titulos(r), titulos);
        QCOMPARE(manchetePhish(r), manchete);
        QCOMPARE(nivelPhish(r), nivel);
        for (qsizetype i = 0; i < detalhes.size(); ++i)
            QCOMPARE(r.verificacoes[i].detalhe, detalhes[i]);
    }

    void soOsSitesNaoOficiaisSeDatam()
    {
        QCOMPARE(hostsPorDatar(u"kraken.com, loja.com.pt e accounts.binance.com, 10.0.0.1, bit.ly/x"_s, lista()), (QStringList{u"loja.com.pt"_s, u"bit.ly"_s}));
        QCOMPARE(hostsPorDatar(u"a.pt b.pt c.pt d.pt e.pt f.pt"_s, lista()).size(), 5);
    }

    void listaMalFormada_data()
    {
        QTest::addColumn<QString>("texto");

        QTest::newRow("não é JSON") << u"<html>"_s;
        QTest::newRow("lista em vez de objeto") << u"[]"_s;
        QTest::newRow("sem palavras de isco") << uR"({"marcas":[],"encurtadores":[]})"_s;
        QTest::newRow("marca sem tipo") << uR"({"marcas":[{"marca":"X","dominios":["x.com"]}],"encurtadores":[],"palavras_isco":[]})"_s;
        QTest::newRow("domínio que não é texto") << uR"({"marcas":[{"marca":"X","tipo":"t","dominios":[1]}],"encurtadores":[],"palavras_isco":[]})"_s;
        QTest::newRow("encurtadores num texto") << uR"({"marcas":[],"encurtadores":"bit.ly","palavras_isco":[]})"_s;
    }

    void listaMalFormada()
    {
        QFETCH(QString, texto);
        QVERIFY_THROWS_EXCEPTION(ErroListaOficial, ListaOficial::ler(texto));
    }

    void listaLidaPelaOrdem()
    {
        const ListaOficial l = lista();
        QCOMPARE(l.marcas.size(), 6);
        QCOMPARE(l.marcas.first(), (Marca{u"Binance"_s, u"corretora"_s, {u"binance.com"_s, u"binance.us"_s}}));
        QCOMPARE(l.encurtadores, (QSet<QString>{u"bit.ly"_s, u"t.co"_s}));
        QCOMPARE(l.palavrasIsco.first(), u"airdrop"_s);
    }

    // The list the app ships must read, and every official domain in it must be judged official.
    void listaDaAppReconheceOsSeusDominios()
    {
        const ListaOficial l = listaDaApp();
        QVERIFY(l.marcas.size() >= 40);
        for (const Marca &m : l.marcas)
            for (const QString &d : m.dominios) {
                const ResultadoPhish r = ::analisar(u"https://"_s + d, l);
                QVERIFY2(r.oficial == m, qPrintable(d));
            }
    }

    // Well-known sites whose names are close to a brand's are on the app's list; a brand's own name comes before a near
    // miss of another's.
    void vizinhosLegitimos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("manchete");

        QTest::newRow("pagamento pela Revolut") << u"https://revolut.me/joaosilva"_s << u"Site oficial de Revolut"_s;
        QTest::newRow("quase blockchain") << u"blockchair.com"_s << u"Site oficial de Blockchair"_s;
        QTest::newRow("quase coinmarketcap") << u"https://coinmarketcal.com/en/"_s << u"Site oficial de CoinMarketCal"_s;
        QTest::newRow("blockchain dentro") << u"www.blockchaincenter.net"_s << u"Site oficial de Blockchain Center"_s;
        QTest::newRow("kraken dentro") << u"gitkraken.com"_s << u"Site oficial de GitKraken"_s;
        QTest::newRow("quase lido") << u"lidl.pt"_s << u"Site oficial de Lidl"_s;
        QTest::newRow("o nome de uma marca noutra terminação imita essa marca") << u"blockchair.io"_s << u"Provável site FALSO a imitar Blockchair"_s;
    }

    void vizinhosLegitimos()
    {
        QFETCH(QString, texto);
        QFETCH(QString, manchete);
        QCOMPARE(manchetePhish(::analisar(texto, listaDaApp())), manchete);
    }
};

QTEST_GUILESS_MAIN(TstPhishing)
#include "tst_phishing.moc"
