#include "precos/cambios_bce.h"

#include "precos/precos_interpretar.h"
#include "precos/precos_mercado.h"
#include "util/definicoes.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QUrlQuery>

#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

struct CambiosBce::Estado {
    ClienteHttp http;
    QString pasta;
    QHash<QString, QMap<qint64, double>> historias; // currency → day (µs, 00:00 UTC) → units per euro
    QSet<QString> pedidas; // asked of the bank in this run: a weekend or a holiday is no reason to ask again
};

namespace
{

constexpr qint64 usPorDia = qint64 { 86'400 } * 1'000'000;
// A currency's history since the euro's first day of trading is about 7 000 lines; a tenfold answer is no rates file.
constexpr qsizetype maximoResposta = 8 << 20;

/** The cells of one CSV line; a quoted cell may hold commas (the full answer's titles do). */
QStringList celulasDe(QStringView linha)
{
    QStringList celulas(1);
    bool aspas = false;
    for (const QChar c : linha) {
        if (c == u'"')
            aspas = !aspas;
        else if (c == u',' && !aspas)
            celulas.append(QString());
        else
            celulas.last() += c;
    }
    return celulas;
}

QString ficheiro(const QString &pasta, const QString &moeda)
{
    return pasta + u"/cambios_bce_"_s + moeda + u".csv"_s;
}

} // namespace

QMap<qint64, double> interpretarCambios(QStringView csv)
{
    QMap<qint64, double> cambios;
    const auto linhas = csv.split(u'\n');
    if (linhas.isEmpty())
        return cambios;
    const QStringList cabecalho = celulasDe(linhas.first().trimmed());
    const qsizetype cDia = cabecalho.indexOf(u"TIME_PERIOD"_s), cValor = cabecalho.indexOf(u"OBS_VALUE"_s);
    if (cDia < 0 || cValor < 0)
        throw ErroFormato(u"Resposta do BCE sem as colunas TIME_PERIOD e OBS_VALUE."_s);
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QStringList c = celulasDe(linhas[i].trimmed());
        if (c.size() <= std::max(cDia, cValor))
            continue;
        const auto dia = Instante::lerIso(c[cDia], Instante::SemZona::Utc);
        const std::string texto = c[cValor].toStdString();
        double valor = 0;
        const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
        if (dia && erro == std::errc() && fim == texto.data() + texto.size() && std::isfinite(valor) && valor > 0)
            cambios.insert(dia->microssegundos(), valor);
    }
    return cambios;
}

CambiosBce::CambiosBce(ClienteHttp http, QString pasta)
    : m_estado(std::make_shared<Estado>(Estado { std::move(http), std::move(pasta), {}, {} }))
{
}

QCoro::Task<std::optional<CambioBce>> CambiosBce::emData(QString moeda, Instante momento) const
{
    return procurar(m_estado, std::move(moeda), momento);
}

QCoro::Task<std::optional<CambioBce>> CambiosBce::procurar(std::shared_ptr<Estado> estado, QString moeda, Instante momento)
{
    moeda = moeda.toUpper();
    // The code names a file: anything but three letters is no currency of the bank's.
    if (moeda.size() != 3 || !std::all_of(moeda.begin(), moeda.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; }))
        co_return std::nullopt;
    const qint64 dia = momento.diaUtc().microssegundos();
    auto it = estado->historias.find(moeda);
    if (it == estado->historias.end()) {
        QFile guardado(ficheiro(estado->pasta, moeda));
        QMap<qint64, double> lida;
        if (guardado.open(QIODevice::ReadOnly)) {
            try {
                lida = interpretarCambios(QString::fromUtf8(guardado.readAll()));
            } catch (const ErroFormato &) {
                // A damaged cache is fetched again.
            }
        }
        it = estado->historias.insert(moeda, lida);
    }
    // The bank publishes a day's rate that afternoon: a day after the last one held may have one by now.
    if (!estado->pedidas.contains(moeda) && (it->isEmpty() || (dia > it->lastKey() && Instante::agora().microssegundos() - it->lastKey() > usPorDia))) {
        estado->pedidas.insert(moeda);
        QUrl url = Definicoes::endereco(Definicao::BceDados, u"/service/data/EXR/D.%1.EUR.SP00.A"_s.arg(moeda));
        QUrlQuery consulta;
        consulta.addQueryItem(u"startPeriod"_s, u"1999-01-04"_s);
        consulta.addQueryItem(u"format"_s, u"csvdata"_s);
        consulta.addQueryItem(u"detail"_s, u"dataonly"_s);
        url.setQuery(consulta);
        const RespostaHttp resposta = co_await estado->http.get(url, std::chrono::seconds(20), maximoResposta);
        if (resposta.estado == 404) // the bank's answer for a series it does not have
            co_return std::nullopt;
        if (resposta.estado != 200)
            throw ErroPrecos(u"Erro %1 a obter as taxas de câmbio do BCE"_s.arg(resposta.estado));
        const QMap<qint64, double> nova = interpretarCambios(resposta.texto);
        it = estado->historias.find(moeda);
        if (!nova.isEmpty()) {
            *it = nova;
            QDir().mkpath(estado->pasta);
            QSaveFile escrita(ficheiro(estado->pasta, moeda));
            if (escrita.open(QIODevice::WriteOnly)) {
                escrita.write(resposta.texto.toUtf8());
                escrita.commit();
            }
        }
    }
    auto depois = it->upperBound(dia);
    if (depois == it->begin())
        co_return std::nullopt;
    --depois;
    co_return CambioBce { depois.value(), Instante::deMicrossegundos(depois.key()) };
}
