#include "heranca/ed25519.h"
#include "heranca/heranca_segredos.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<QString>)

namespace
{
QStringList lerLista(const QString &idioma)
{
    QFile ficheiro(u":/assets/data/bip39-%1.txt"_s.arg(idioma));
    if (!ficheiro.open(QIODevice::ReadOnly))
        qFatal("lista BIP-39 em falta");
    return QString::fromLatin1(ficheiro.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

/** A valid recovery phrase: `bytes` of entropy from `semente`, its checksum bits, 11 bits per word. */
QStringList frase(const QStringList &lista, int bytes, const QByteArray &semente)
{
    const QByteArray entropia = QCryptographicHash::hash(semente, QCryptographicHash::Sha256).left(bytes);
    const QByteArray soma = QCryptographicHash::hash(entropia, QCryptographicHash::Sha256);
    const QByteArray tudo = entropia + soma;
    const int bits = bytes * 8 + bytes / 4;
    QStringList palavras;
    for (int inicio = 0; inicio < bits; inicio += 11) {
        int indice = 0;
        for (int b = inicio; b < inicio + 11; ++b)
            indice = (indice << 1) | ((static_cast<unsigned char>(tudo[b / 8]) >> (7 - b % 8)) & 1);
        palavras.append(lista[indice]);
    }
    return palavras;
}

// Solana addresses: the public keys of made-up seeds, as wallets show them.
const QStringList enderecosSolana{u"4QpsqiqoVvSk3E9EYWimgDHkQPfzS76iXcsoPJhne9Ra"_s, u"55B1Ud7GkLJgJjcPhtPPkPthbnkP48kwqQC6zRV7RcLG"_s,
                                  u"6pPtL9Nu8J9Njtr5LJJRMjwHFAxJe5453nb6mroh9DCJ"_s, u"8NyuurtiiSbzgXGLzz2gFgTAPMEUN8RyfoKHpGGo1uJ2"_s};

using Disposicao = std::function<QString(const QStringList &)>;

QString numerar(const QStringList &palavras, const QString &forma)
{
    QStringList partes;
    for (int i = 0; i < palavras.size(); ++i)
        partes.append(QString(forma).replace(u"%n"_s, QString::number(i + 1)).replace(u"%p"_s, palavras[i]));
    return partes.join(QString());
}

const QList<std::pair<const char *, Disposicao>> disposicoes {
    { "vírgulas", [](const QStringList &p) { return p.join(u", "_s); } },
    { "espaços", [](const QStringList &p) { return p.join(u' '); } },
    { "maiúsculas numa frase", [](const QStringList &p) { return u"A minha frase: "_s + p.join(u' ').toUpper() + u" (não perder)"_s; } },
    { "número e ponto em linhas", [](const QStringList &p) { return numerar(p, u"%n. %p\n"_s); } },
    { "números soltos", [](const QStringList &p) { return numerar(p, u"%n %p "_s); } },
    { "número colado com parêntese", [](const QStringList &p) { return numerar(p, u"%n)%p "_s); } },
    { "número colado com ponto", [](const QStringList &p) { return numerar(p, u"%n.%p "_s); } },
    { "número colado com dois pontos", [](const QStringList &p) { return numerar(p, u"%n:%p "_s); } },
    { "número entre parênteses", [](const QStringList &p) { return numerar(p, u"(%n) %p "_s); } },
    { "lista com hífenes", [](const QStringList &p) { return numerar(p, u"- %p\n"_s); } },
    { "lista com pontos", [](const QStringList &p) { return numerar(p, u"• %p\n"_s); } },
    { "hífenes entre espaços", [](const QStringList &p) { return p.join(u" - "_s); } },
    { "hífenes colados", [](const QStringList &p) { return p.join(u'-'); } },
    { "pontos colados", [](const QStringList &p) { return p.join(u'.'); } },
    { "barras", [](const QStringList &p) { return p.join(u'/'); } },
    { "barras verticais", [](const QStringList &p) { return p.join(u" | "_s); } },
    { "ponto e vírgula", [](const QStringList &p) { return p.join(u';'); } },
    { "sublinhados", [](const QStringList &p) { return p.join(u'_'); } },
    { "ordinais com «palavra»", [](const QStringList &p) { return numerar(p, u"%nª palavra: %p\n"_s); } },
    { "«palavra» e número", [](const QStringList &p) { return numerar(p, u"palavra %n – %p\n"_s); } },
    { "ordinais com ponto", [](const QStringList &p) { return numerar(p, u"%n.º %p; "_s); } },
    { "vírgulas e «e» antes da última", [](const QStringList &p) { return p.mid(0, p.size() - 1).join(u", "_s) + u" e "_s + p.last(); } },
};
} // namespace

class TstHerancaSegredos : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    void listasFormamUmConjunto()
    {
        QCOMPARE(palavrasSeed().size(), 4096);
        QVERIFY(palavrasSeed().contains(u"abandon"_s));
        QVERIFY(palavrasSeed().contains(u"abacate"_s));
    }

    void seedEmQualquerDisposicao_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("palavras");
        const QList<std::pair<const char *, QStringList>> listas { { "inglês", lerLista(u"english"_s) }, { "português", lerLista(u"portuguese"_s) } };
        for (const auto &[idioma, lista] : listas)
            for (const int bytes : { 16, 32 }) {
                const QStringList palavras = frase(lista, bytes, QByteArray(idioma) + QByteArray::number(bytes));
                for (const auto &[nome, dispor] : disposicoes)
                    QTest::addRow("%s, %d palavras, %s", idioma, int(palavras.size()), nome) << dispor(palavras) << int(palavras.size());
            }
        const QStringList ingles = frase(lerLista(u"english"_s), 16, "misto");
        const QStringList portugues = frase(lerLista(u"portuguese"_s), 16, "misto");
        QTest::newRow("inglês e português misturados") << (ingles.mid(0, 6) + portugues.mid(0, 6)).join(u' ') << 12;
        QStringList comPalavra = portugues;
        comPalavra[4] = u"palavra"_s;
        QTest::newRow("«palavra» como palavra da lista, numerada") << numerar(comPalavra, u"%n. %p\n"_s) << 12;
        QTest::newRow("12 seguidas depois de uma quebra") << ingles.mid(0, 3).join(u' ') + u" Quelvara "_s + ingles.join(u' ') << 12;
    }

    void seedEmQualquerDisposicao()
    {
        QFETCH(QString, texto);
        QFETCH(int, palavras);
        QCOMPARE(pareceSegredo(texto), u"Parece uma seed phrase (%1 palavras seguidas)."_s.arg(palavras));
    }

    void segredos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("motivo");
        const QString hex = u"e9873d79c6d87dc0fb6a5778633389f4453213303da61f20bd67fc233aa33262"_s;
        const QString chaveHex = u"Parece uma chave privada (64 caracteres hexadecimais)."_s;
        QTest::newRow("64 hexadecimais") << hex << chaveHex;
        QTest::newRow("64 hexadecimais com 0x") << u"0x"_s + hex << chaveHex;
        QTest::newRow("64 hexadecimais entre pontuação") << u"(chave:"_s + hex + u")."_s << chaveHex;
        QTest::newRow("hexadecimais em grupos de 8") << u"e9873d79 c6d87dc0 fb6a5778 633389f4 45321330 3da61f20 bd67fc23 3aa33262"_s << chaveHex;
        QString grupos4;
        for (int i = 0; i < 64; i += 4)
            grupos4 += hex.mid(i, 4) + (i % 16 == 12 ? u'\n' : u'-');
        QTest::newRow("hexadecimais em grupos de 4") << grupos4 << chaveHex;
        QString linhas16, pares;
        for (int i = 0; i < 64; i += 16)
            linhas16 += hex.mid(i, 16) + u'\n';
        for (int i = 0; i < 64; i += 2)
            pares += hex.mid(i, 2) + u' ';
        QTest::newRow("hexadecimais em 4 linhas de 16") << linhas16 << chaveHex;
        QTest::newRow("hexadecimais aos pares") << pares << chaveHex;
        QTest::newRow("grupos junto de uma palavra hexadecimal") << u"cafe e9873d79 c6d87dc0 fb6a5778 633389f4 45321330 3da61f20 bd67fc23 3aa33262 face"_s
                                                              << chaveHex;

        const QString solana = u"Parece uma chave privada Solana."_s;
        QTest::newRow("chave Solana") << u"4Z7cXSyeFR8wNGMVXUE1TwtKn5D5Vu7FzEv69dokLv7KrQk7h6pu4LF8ZRR9yQBhc7uSM6RTTZtU1fmaxiNrxXrs"_s << solana;
        QTest::newRow("chave Solana entre aspas") << u"secret=\"4Z7cXSyeFR8wNGMVXUE1TwtKn5D5Vu7FzEv69dokLv7KrQk7h6pu4LF8ZRR9yQBhc7uSM6RTTZtU1fmaxiNrxXrs\""_s
                                                << solana;
        QStringList bytes;
        for (int i = 0; i < 64; ++i)
            bytes.append(QString::number((i * 37 + 11) % 256));
        const QString chaveSol = u"4Z7cXSyeFR8wNGMVXUE1TwtKn5D5Vu7FzEv69dokLv7KrQk7h6pu4LF8ZRR9yQBhc7uSM6RTTZtU1fmaxiNrxXrs"_s;
        QTest::newRow("chave Solana em duas linhas") << chaveSol.first(44) + u'\n' + chaveSol.sliced(44) << solana;
        QTest::newRow("chave Solana em duas linhas entre endereços")
            << enderecosSolana[0] + u'\n' + chaveSol.first(44) + u'\n' + chaveSol.sliced(44) + u'\n' + enderecosSolana[1] << solana;
        QTest::newRow("chave Solana como lista JSON") << u"["_s + bytes.join(u',') + u"]"_s << solana;
        QTest::newRow("chave Solana como lista com espaços") << u"keypair: [ "_s + bytes.join(u", "_s) + u" ]"_s << solana;

        const QString wif = u"Parece uma chave privada Bitcoin (WIF)."_s;
        QTest::newRow("WIF não comprimida") << u"5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyTJ"_s << wif;
        QTest::newRow("WIF entre parênteses") << u"(WIF: KwdMAjGmerYanjeui5SHS7JkmpZvVipYvB2LJGU1ZxJwYvP98617)"_s << wif;
        QTest::newRow("WIF colada a dois pontos") << u"chave:L1aW4aubDFB7yfras2S1mN3bqg9nwySY8nkoLmJebSLD5BWv3ENZ"_s << wif;
        QTest::newRow("WIF em quatro linhas") << u"WIF:\nKwdMAjGmerYanje\nui5SHS7JkmpZvV\nipYvB2LJGU1ZxJ\nwYvP98617"_s << wif;
        QTest::newRow("WIF no fim de uma frase") << u"A chave é 5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyTJ."_s << wif;

        QTest::newRow("xprv") << u"xprv9s21ZrQH143K3QTDL4LXw2F7HEK3wJUD2nW2nRk4stbPy6cq3jPPqjiChkVvvNKmPGJxWUtg6LnF5kejMRNNU3TGtRBeJgk33yuGBxrMPHi"_s
                              << u"Parece uma chave privada estendida (xprv)."_s;
        QTest::newRow("xprv em três linhas") << u"xprv9s21ZrQH143K3QTDL4LXw2F7HEK3wJUD2nW\n2nRk4stbPy6cq3jPPqjiChkVvvNKmPGJxWUtg6L\nnF5kejMRNNU3TGtRBeJgk33yuGBxrMPHi"_s
                                             << u"Parece uma chave privada estendida (xprv)."_s;

        const QString password = u"Parece uma password ou PIN."_s;
        QTest::newRow("pin com dois pontos") << u"pin: 1234"_s << password;
        QTest::newRow("senha com igual") << u"senha=abc"_s << password;
        QTest::newRow("pin e algarismos") << u"pin 1234"_s << password;
        QTest::newRow("PIN a meio do texto") << u"Ledger: PIN 004521, no bolso"_s << password;
        QTest::newRow("PASSWORD em maiúsculas") << u"PASSWORD: x"_s << password;
        QTest::newRow("senha é uma palavra com símbolos") << u"A senha é x9!kQ…"_s << password;
        QTest::newRow("palavra-passe com algarismos") << u"Palavra-passe: gatinho2019 (a de sempre)"_s << password;
        QTest::newRow("passwd na linha seguinte") << u"passwd:\nTr0ub4dor&3"_s << password;
        // As people write them: the label says whose it is, the separator is a dash, an arrow or a verb.
        QTest::newRow("senha de quê") << u"Senha do cofre: 0451"_s << password;
        QTest::newRow("PIN de quê, sem preposição") << u"PIN multibanco: 4821"_s << password;
        QTest::newRow("PIN de quê, com «é»") << u"O PIN da Trezor é 482916"_s << password;
        QTest::newRow("palavra passe sem hífen") << u"Palavra passe: Tejo.1755"_s << password;
        QTest::newRow("palavra-chave") << u"palavra-chave: Sardinha77"_s << password;
        QTest::newRow("passphrase com um aparte") << u"Passphrase (25.ª palavra): farol antigo"_s << password;
        QTest::newRow("travessão") << u"PIN – 4821"_s << password;
        QTest::newRow("seta") << u"senha → Mafalda#88"_s << password;
        QTest::newRow("palavras comuns") << u"Senha: cavalo bateria agrafo correto"_s << password;
        QTest::newRow("palavras comuns com uma preposição no meio") << u"A passphrase é: barco azul no mar"_s << password;
        QTest::newRow("inglês") << u"The Ledger PIN is 90210"_s << password;
    }

    void segredos()
    {
        QFETCH(QString, texto);
        QFETCH(QString, motivo);
        QCOMPARE(pareceSegredo(texto), motivo);
    }

    // What a plan is for: names, contacts, public addresses and keys, and where the secrets are kept.
    void textosComuns_data()
    {
        QTest::addColumn<QString>("texto");
        const QStringList ingles = frase(lerLista(u"english"_s), 16, "comum");
        const QStringList portugues = frase(lerLista(u"portuguese"_s), 16, "comum");
        QTest::newRow("vazio") << u"   "_s;
        QTest::newRow("11 palavras da lista") << ingles.mid(0, 11).join(u' ');
        QTest::newRow("11 palavras numeradas") << numerar(portugues.mid(0, 11), u"%n. %p\n"_s);
        QTest::newRow("12 palavras partidas ao meio") << ingles.mid(0, 6).join(u' ') + u" Quelvara "_s + ingles.mid(6, 6).join(u' ');
        QTest::newRow("nome") << u"Maria da Conceição Ferreira"_s;
        QTest::newRow("telefone") << u"+351 912 345 678"_s;
        QTest::newRow("email") << u"joao.silva@gmail.com"_s;
        QTest::newRow("IBAN") << u"PT50 0002 0123 1234 5678 9015 4"_s;
        QTest::newRow("NIF") << u"NIF 123456789"_s;
        QTest::newRow("endereço bitcoin") << u"bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"_s;
        QTest::newRow("endereço bitcoin antigo") << u"1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa"_s;
        QTest::newRow("endereço 0x de 40 hexadecimais") << u"0x742d35Cc6634C0532925a3b844Bc454e4438f44e"_s;
        QTest::newRow("65 hexadecimais seguidos") << u"e9873d79c6d87dc0fb6a5778633389f4453213303da61f20bd67fc233aa332621"_s;
        QTest::newRow("endereço Solana") << u"7EcDhSYGxXyscszYEp35KHN8vvw3svAuLKTzXwCFLtV"_s;
        QTest::newRow("xpub") << u"xpub661MyMwAqRbcFtXgS5sYJABqqG9YLmC4Q1Rdap9gSE8NqtwybGhePY2gZ29ESFjqJoCu1Rupje8YtGqsefD265TMg7usUDFdp6W1EGMcet8"_s;
        QTest::newRow("zpub numa frase") << u"Só para ver saldos: zpub6rFR7y4Q2AijBEqTUquhVz398htDFrtymD9xYYfG1m4wAcvPhXNfE3EfH1r1ADqtfSdVCToUG868RvUUkgDKf31mGDtKsAYz2oz2AGutZYs"_s;
        QTest::newRow("onde está a seed") << u"seed em papel no cofre do banco"_s;
        QTest::newRow("conta e 2FA") << u"conta no email pessoal; 2FA no telemóvel"_s;
        QTest::newRow("PIN está com alguém") << u"PIN: está com o notário."_s;
        QTest::newRow("senha num envelope") << u"Senha: no envelope do cofre"_s;
        QTest::newRow("password com quem pedir") << u"Password: pedir ao Dr. Almeida"_s;
        QTest::newRow("a senha está") << u"A senha está no gestor de passwords do portátil"_s;
        QTest::newRow("mudar a senha") << u"Mudar a senha anualmente"_s;
        QTest::newRow("PIN de dígitos") << u"O PIN tem 6 dígitos e o João sabe onde está"_s;
        QTest::newRow("pinheiro") << u"Pinheiro: 2 contas"_s;
        QTest::newRow("a seed está") << u"a seed está no cofre do banco"_s;
        QTest::newRow("PIN de quê, e onde está") << u"PIN do cartão: igual ao do telemóvel"_s;
        QTest::newRow("PIN e os seus dígitos") << u"PIN: 4 dígitos, no envelope"_s;
        QTest::newRow("senha com quem está") << u"Senha: o Rui sabe"_s;
        QTest::newRow("senhas num gestor") << u"Passwords: todas no 1Password"_s;
        QTest::newRow("senha num lugar, sem preposição") << u"Senha: envelope azul na gaveta"_s;
        QTest::newRow("password em inglês, onde está") << u"Password: in the safe deposit box at the bank"_s;
        QTest::newRow("PIN dito com «é»") << u"O PIN é a data de casamento dos pais"_s;
        QTest::newRow("datas em grupos de algarismos") << u"2021-03-12 2022-04-01 2022-09-30 2023-01-15 2023-06-02 2024-02-29 2024-11-11 2025-05-05"_s;
        QTest::newRow("mensagem") << u"Querida família, deixo aqui o que precisam de saber. Não tenham pressa e peçam ajuda ao Rui antes de mexer em nada."_s;
        QTest::newRow("instruções em inglês") << u"Ask my brother Paul, he knows where the hardware wallet is kept."_s;
        // Public addresses side by side join into the shapes of a key split over lines; only a real key counts.
        QTest::newRow("dois endereços Solana em linhas seguidas") << enderecosSolana[0] + u'\n' + enderecosSolana[1];
        QTest::newRow("endereços Solana unidos por «e»") << u"Os fundos estão em "_s + enderecosSolana[2] + u" e "_s + enderecosSolana[3] + u'.';
        QTest::newRow("endereço Solana antes de um nome de carteira") << u"5ATzQvVCniV9S966ogPTfASqdnAyc1rWfff3ALuJWnzu Phantom"_s;
        QTest::newRow("xpub em quatro linhas") << u"xpub661MyMwAqRbcFtXgS5sYJABq\nqG9YLmC4Q1Rdap9gSE8NqtwybGhe\nPY2gZ29ESFjqJoCu1Rupje8YtGqs\nefD265TMg7usUDFdp6W1EGMcet8"_s;
    }

    // RFC 8032's own test seeds, and the two extremes, against the public keys another implementation gives.
    void chavePublicaDaSemente_data()
    {
        QTest::addColumn<QByteArray>("semente");
        QTest::addColumn<QByteArray>("publica");
        QTest::newRow("RFC 8032, teste 1") << QByteArray("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60")
                                           << QByteArray("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
        QTest::newRow("RFC 8032, teste 2") << QByteArray("4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb")
                                           << QByteArray("3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c");
        QTest::newRow("RFC 8032, teste 3") << QByteArray("c5aa8df43f9f837bedb7442f31dcb7b166d38535076f094b85ce3a2e0b4458f7")
                                           << QByteArray("fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025");
        QTest::newRow("só zeros") << QByteArray(64, '0') << QByteArray("3b6a27bcceb6a42d62a3a8d02a6f0d73653215771de243a63ac048a18b59da29");
        QTest::newRow("só uns") << QByteArray(64, 'f') << QByteArray("76a1592044a6e4f511265bca73a604d90b0529d1df602be30a19a9257660d1f5");
    }
    void chavePublicaDaSemente()
    {
        QFETCH(QByteArray, semente);
        QFETCH(QByteArray, publica);
        QCOMPARE(chavePublicaEd25519(QByteArray::fromHex(semente)).toHex(), publica);
    }

    // The warning names the words that gave the secret away, and only the start of the secret itself.
    void indicio_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("indicio");
        QTest::newRow("PIN") << u"Ledger.\nSenha do cofre: 0451 (não mudar)"_s << u"«Senha do cofre: 0…»"_s;
        QTest::newRow("passphrase") << u"Passphrase (25.ª palavra): farol antigo"_s << u"«Passphrase (25.ª palavra): f…»"_s;
        QTest::newRow("seed") << u"1ª palavra: legal 2ª palavra: winner 3ª palavra: thank 4ª palavra: year 5ª palavra: wave 6ª palavra: sausage "
                                 u"7ª palavra: worth 8ª palavra: useful 9ª palavra: legal 10ª palavra: winner 11ª palavra: thank 12ª palavra: yellow"_s
                              << u"palavras da lista de recuperação seguidas, de «leg…» a «yel…»"_s;
        QTest::newRow("chave") << u"e9873d79 c6d87dc0 fb6a5778 633389f4\n45321330 3da61f20 bd67fc23 3aa33262"_s << u"«e987…3262»"_s;
    }

    void indicio()
    {
        QFETCH(QString, texto);
        QFETCH(QString, indicio);
        const auto suspeita = procurarSegredo(texto);
        QVERIFY(suspeita);
        QCOMPARE(suspeita->indicio, indicio);
        QCOMPARE(pareceSegredo(texto), suspeita->motivo);
    }

    void textosComuns()
    {
        QFETCH(QString, texto);
        QCOMPARE(pareceSegredo(texto), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TstHerancaSegredos)
#include "tst_heranca_segredos.moc"
