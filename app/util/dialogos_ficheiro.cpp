#include "util/dialogos_ficheiro.h"

#include "util/motivo_ficheiro.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <new>

using namespace Qt::StringLiterals;

namespace
{

QString lerTexto(const QString &caminho)
{
    QFile ficheiro(caminho);
    if (!ficheiro.open(QIODevice::ReadOnly))
        throw ErroFicheiro(caminho, motivoFalhaFicheiro(caminho, ficheiro, OperacaoFicheiro::Ler));
    const QByteArray bytes = ficheiro.readAll();
    if (ficheiro.error() != QFileDevice::NoError)
        throw ErroFicheiro(caminho, motivoFalhaFicheiro(caminho, ficheiro, OperacaoFicheiro::Ler));
    // The CSV reader expects the byte-order mark and strips it from the header itself.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

} // namespace

ErroFicheiro::ErroFicheiro(QString caminho, QString detalhe)
    : std::runtime_error(u"%1: %2"_s.arg(caminho, detalhe).toStdString())
    , m_caminho(std::move(caminho))
    , m_detalhe(std::move(detalhe))
{
}

QCoro::Task<std::optional<QString>> DialogosFicheiro::abrirTexto(QStringList extensoes)
{
    Escolha escolha;
    escolha.extensoes = std::move(extensoes);
    const auto caminho = co_await escolher(std::move(escolha));
    if (!caminho)
        co_return std::nullopt;
    co_return lerTextoUtf8(*caminho);
}

QCoro::Task<std::optional<QString>> DialogosFicheiro::guardar(QString nomeSugerido, QByteArray bytes)
{
    // Temporaries inside a co_await expression trip g++ 12, hence the named request.
    Escolha escolha;
    escolha.guardar = true;
    if (const QString extensao = QFileInfo(nomeSugerido).suffix(); !extensao.isEmpty())
        escolha.extensoes = QStringList { extensao };
    escolha.nomeSugerido = std::move(nomeSugerido);
    const auto caminho = co_await escolher(std::move(escolha));
    if (!caminho)
        co_return std::nullopt;
    escreverBytes(*caminho, bytes);
    co_return caminho;
}

QString lerTextoUtf8(const QString &caminho)
{
    // A file far larger than the memory at hand (a 1 GB line) must end the reading, not the program.
    try {
        return lerTexto(caminho);
    } catch (const std::bad_alloc &) {
        throw ErroFicheiro(caminho, u"não há memória suficiente para o ler"_s);
    }
}

void escreverBytes(const QString &caminho, const QByteArray &bytes)
{
    QSaveFile ficheiro(caminho);
    if (!ficheiro.open(QIODevice::WriteOnly) || ficheiro.write(bytes) != bytes.size() || !ficheiro.commit())
        throw ErroFicheiro(caminho, motivoFalhaFicheiro(caminho, ficheiro, OperacaoFicheiro::Escrever));
}
