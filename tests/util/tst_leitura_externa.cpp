#include "util/leitura_externa.h"

#include <QTest>

#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;
using Externo::Json;

namespace {

// What a reader throws in its own words: here the key, so the test sees which value was refused.
struct Recusa : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr Externo::Estrito estrito{[](const char *chave) { throw Recusa(chave ? chave : "-"); }};

QString recusa(const auto &ler)
{
    try {
        (void)ler();
    } catch (const Recusa &r) {
        return QString::fromUtf8(r.what());
    }
    return u"lido"_s;
}

} // namespace

class TstLeituraExterna : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void estritoRecusaOutraForma_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("lista");
        QTest::newRow("como se espera") << QByteArray(R"({"a":"x","l":[]})") << u"lido"_s << u"lido"_s << u"lido"_s;
        QTest::newRow("chave em falta") << QByteArray(R"({"b":"x","l":[]})") << u"a"_s << u"a"_s << u"lido"_s;
        QTest::newRow("nulo não é texto nem lista") << QByteArray(R"({"a":null,"l":null})") << u"lido"_s << u"a"_s << u"-"_s;
        QTest::newRow("número não é texto, objeto não é lista") << QByteArray(R"({"a":1,"l":{}})") << u"lido"_s << u"a"_s << u"-"_s;
        QTest::newRow("lista em vez de objeto") << QByteArray(R"([{"a":"x"}])") << u"a"_s << u"a"_s << u"l"_s;
    }
    void estritoRecusaOutraForma()
    {
        QFETCH(QByteArray, json);
        const Json documento = Json::parse(json.toStdString());
        QTEST(recusa([&] { return estrito.campo(documento, "a"); }), "campo");
        QTEST(recusa([&] { return estrito.texto(documento, "a"); }), "texto");
        QTEST(recusa([&] { return estrito.lista(estrito.campo(documento, "l")); }), "lista");
    }

    // A text that starts with a byte-order mark keeps it, as every other character.
    void textoGuardaCadaCaracter()
    {
        const Json documento = Json::parse("{\"a\":\"\xEF\xBB\xBFx\"}");
        QCOMPARE(estrito.texto(documento, "a"), u"\uFEFFx"_s);
    }
};

QTEST_GUILESS_MAIN(TstLeituraExterna)
#include "tst_leitura_externa.moc"
