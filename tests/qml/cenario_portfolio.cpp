#include "cenario_portfolio.h"

#include "binance_falso.h"
#include "definicoes_teste.h"
#include "dialogos_gravados.h"
#include "gravacao_bloqueada.h"
#include "portfolio/armazem/repositorio.h"
#include "servidor_falso.h"
#include "util/plataforma.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <optional>

using namespace Qt::StringLiterals;

namespace
{
struct Mundo {
    QTemporaryDir pasta;
    DialogosGravados dialogos;
    QNetworkAccessManager rede;
    Teste::ServidorFalso servidor;
    std::optional<Teste::GravacaoBloqueada> bloqueio;

    Mundo()
    {
        plataforma().pastaApoio = pasta.path();
        plataforma().dialogos = &dialogos;
        plataforma().rede = &rede;
        Teste::apontarDefinicoes(servidor.base(), { Definicao::BinanceDados, Definicao::BceDados });
        servidor.responder("GET", u"/service/data/EXR/D.USD.EUR.SP00.A"_s,
                           Teste::RespostaFalsa("KEY,FREQ,CURRENCY,CURRENCY_DENOM,EXR_TYPE,EXR_SUFFIX,TIME_PERIOD,OBS_VALUE\n"
                                                "EXR.D.USD.EUR.SP00.A,D,USD,EUR,SP00,A,2025-03-03,1.0465\n")
                               .comTipo("text/csv"));
        servidor.responder("GET", u"/api/v3/ticker/price"_s, Teste::RespostaFalsa(Teste::tickersBinance({ { "BTCEUR", "50000" }, { "ETHEUR", "2000" } })));
        servidor.responder("GET", u"/api/v3/klines"_s, Teste::RespostaFalsa(Teste::velasBinance({ { 0, "1234.567" } })));
    }

    [[nodiscard]] QString caminho(const QString &nome) const { return QDir(pasta.path()).filePath(nome); }
};

Mundo &mundo()
{
    static Mundo m;
    return m;
}

QByteArray ler(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray {};
}

void escrever(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("não foi possível escrever %s", qPrintable(caminho));
}
} // namespace

void CenarioPortfolio::guardarLoja(const QString &json)
{
    Repositorio &repo = (mundo(), Repositorio::instancia());
    if (json.isEmpty()) {
        QFile::remove(repo.caminho());
        if (repo.carregado())
            static_cast<DocumentoPortfolio &>(repo) = {};
        return;
    }
    escrever(repo.caminho(), json.toUtf8());
    if (repo.carregado())
        static_cast<DocumentoPortfolio &>(repo) = lerPortfolio(json.toUtf8());
}

void CenarioPortfolio::servir()
{
    Teste::apontarDefinicoes(mundo().servidor.base(), { Definicao::BinanceDados, Definicao::BceDados });
}

QUrl CenarioPortfolio::endereco(const QString &nome)
{
    return QUrl::fromLocalFile(mundo().caminho(nome));
}

QString CenarioPortfolio::lerLoja()
{
    return QString::fromUtf8(ler((mundo(), Repositorio::instancia()).caminho()));
}

void CenarioPortfolio::bloquearGravacao(bool bloquear)
{
    if (!bloquear)
        mundo().bloqueio.reset();
    else if (!mundo().bloqueio)
        mundo().bloqueio.emplace(Repositorio::instancia().caminho());
}

void CenarioPortfolio::responderDialogo(const QString &nome)
{
    // Installed again each time: another scenario may have put its own dialogs in since.
    plataforma().dialogos = &mundo().dialogos;
    mundo().dialogos.responder(nome.isEmpty() ? std::nullopt : std::optional(mundo().caminho(nome)));
}

QStringList CenarioPortfolio::nomesPropostos()
{
    QStringList nomes;
    for (const auto &pedido : mundo().dialogos.pedidos()) {
        if (pedido.guardar)
            nomes.append(pedido.nomeSugerido);
    }
    return nomes;
}

QString CenarioPortfolio::lerFicheiro(const QString &nome)
{
    // A byte-order mark stays in the text, where the test looks for it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(ler(mundo().caminho(nome)));
}

void CenarioPortfolio::escreverFicheiro(const QString &nome, const QString &texto)
{
    escrever(mundo().caminho(nome), texto.toUtf8());
}
