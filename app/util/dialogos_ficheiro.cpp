#include "util/dialogos_ficheiro.h"

#include "util/leitura_limitada.h"
#include "util/motivo_ficheiro.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <new>

using namespace Qt::StringLiterals;

namespace
{

QByteArray lerTudo(const QString &caminho, qint64 limite)
{
    try {
        return lerLimitado(caminho, limite, Pipe::Recusar);
    } catch (const FalhaLeitura &f) {
        throw ErroFicheiro(caminho, f.motivo());
    } catch (const std::bad_alloc &) {
        // A file larger than the memory at hand must end the reading, not the program.
        throw ErroFicheiro(caminho, u"não há memória suficiente para o ler"_s);
    }
}

QString lerTexto(const QString &caminho, qint64 limite)
{
    const QByteArray bytes = lerTudo(caminho, limite);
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

QCoro::Task<std::optional<QString>> DialogosFicheiro::abrirTexto(QStringList extensoes, qint64 limite)
{
    Escolha escolha;
    escolha.extensoes = std::move(extensoes);
    const auto caminho = co_await escolher(std::move(escolha));
    if (!caminho)
        co_return std::nullopt;
    co_return lerTextoUtf8(*caminho, limite);
}

QCoro::Task<std::optional<QByteArray>> DialogosFicheiro::abrirBytes(QStringList extensoes, qint64 limite)
{
    Escolha escolha;
    escolha.extensoes = std::move(extensoes);
    const auto caminho = co_await escolher(std::move(escolha));
    if (!caminho)
        co_return std::nullopt;
    co_return lerBytes(*caminho, limite);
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

QString lerTextoUtf8(const QString &caminho, qint64 limite)
{
    // A file larger than the memory at hand must end the reading, not the program.
    try {
        return lerTexto(caminho, limite);
    } catch (const std::bad_alloc &) {
        throw ErroFicheiro(caminho, u"não há memória suficiente para o ler"_s);
    }
}

QByteArray lerBytes(const QString &caminho, qint64 limite)
{
    return lerTudo(caminho, limite);
}

void escreverBytes(const QString &caminho, const QByteArray &bytes)
{
    QSaveFile ficheiro(caminho);
    if (!ficheiro.open(QIODevice::WriteOnly) || ficheiro.write(bytes) != bytes.size() || !ficheiro.commit())
        throw ErroFicheiro(caminho, motivoFalhaFicheiro(caminho, ficheiro, OperacaoFicheiro::Escrever));
}
