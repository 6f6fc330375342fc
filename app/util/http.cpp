#include "util/http.h"

#include "util/apagar_depois.h"
#include "util/plataforma.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString textoDaCausa(ErroRede::Causa causa)
{
    return causa == ErroRede::Causa::TempoEsgotado ? u"O serviço não respondeu a tempo."_s : u"Sem ligação à internet."_s;
}

QByteArray charsetDe(QByteArrayView tipoConteudo)
{
    for (const QByteArray &parametro : tipoConteudo.toByteArray().split(';')) {
        const QByteArray limpo = parametro.trimmed().toLower();
        if (limpo.startsWith("charset="))
            return limpo.mid(8).replace('"', QByteArray()).trimmed();
    }
    return {};
}

QString descodificarAscii(const QByteArray &corpo)
{
    QString texto;
    texto.reserve(corpo.size());
    for (const char c : corpo)
        texto.append(static_cast<unsigned char>(c) < 0x80 ? QChar::fromLatin1(c) : QChar(QChar::ReplacementCharacter));
    return texto;
}

// Errors of the connection itself. An HTTP error status also sets an error on the reply (400 even sets a
// "protocol" one), but it is an answer like any other and goes back to the caller.
bool falhaDeTransporte(QNetworkReply::NetworkError erro)
{
    return (erro > QNetworkReply::NoError && erro <= QNetworkReply::UnknownNetworkError) || erro == QNetworkReply::ProtocolFailure;
}

} // namespace

QByteArray RespostaHttp::cabecalho(QByteArrayView nome) const
{
    for (const auto &[chave, valor] : cabecalhos)
        if (chave.compare(nome, Qt::CaseInsensitive) == 0)
            return valor;
    return {};
}

ErroRede::ErroRede(Causa causa, QString detalhe)
    : std::runtime_error(textoDaCausa(causa).toStdString())
    , m_causa(causa)
    , m_detalhe(std::move(detalhe))
{
}

QString ErroRede::mensagem() const
{
    return textoDaCausa(m_causa);
}

ClienteHttp::ClienteHttp()
    : ClienteHttp(plataforma().rede)
{
}

ClienteHttp::ClienteHttp(QNetworkAccessManager *rede)
    : m_rede(rede)
{
}

QCoro::Task<RespostaHttp> ClienteHttp::get(QUrl url, std::chrono::milliseconds limite, Cabecalhos cabecalhos) const
{
    co_return co_await enviar("GET", std::move(url), {}, limite, std::move(cabecalhos));
}

QCoro::Task<RespostaHttp> ClienteHttp::post(QUrl url, QByteArray corpo, std::chrono::milliseconds limite, Cabecalhos cabecalhos) const
{
    co_return co_await enviar("POST", std::move(url), std::move(corpo), limite, std::move(cabecalhos));
}

QCoro::Task<RespostaHttp> ClienteHttp::enviar(QByteArray metodo, QUrl url, QByteArray corpo, std::chrono::milliseconds limite,
                                              Cabecalhos cabecalhos) const
{
    if (!m_rede)
        throw ErroRede(ErroRede::Causa::Transporte, u"Sem gestor de rede"_s);

    QNetworkRequest pedido(url);
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const auto &[nome, valor] : cabecalhos)
        pedido.setRawHeader(nome, valor);

    std::unique_ptr<QNetworkReply, ApagarDepois> resposta(metodo == "POST" ? m_rede->post(pedido, corpo) : m_rede->get(pedido));

    // The caller's time-out bounds the whole exchange; Qt's transfer time-out only notices a silent connection and
    // would let a server that trickles bytes hold the caller forever. A coarse timer may fire 5 % early (and
    // from 20 s on, at a whole second), cutting off answers that came in time.
    auto *prazo = new QTimer(resposta.get());
    prazo->setSingleShot(true);
    prazo->setTimerType(Qt::PreciseTimer);
    QObject::connect(prazo, &QTimer::timeout, resposta.get(), &QNetworkReply::abort);
    prazo->start(limite);

    co_await resposta.get();

    if (!prazo->isActive())
        throw ErroRede(ErroRede::Causa::TempoEsgotado, resposta->errorString());

    const QVariant estado = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!estado.isValid() || falhaDeTransporte(resposta->error()))
        throw ErroRede(ErroRede::Causa::Transporte, resposta->errorString());

    RespostaHttp r;
    r.estado = estado.toInt();
    for (const auto &par : resposta->rawHeaderPairs())
        r.cabecalhos.append({par.first, par.second});
    r.corpo = resposta->readAll();
    r.texto = descodificarCorpo(r.corpo, r.cabecalho("Content-Type"));
    co_return r;
}

QString descodificarCorpo(const QByteArray &corpo, QByteArrayView tipoConteudo)
{
    const QByteArray charset = charsetDe(tipoConteudo);
    if (charset == "iso-8859-1" || charset == "latin1" || charset == "latin-1" || charset == "iso8859-1")
        return QString::fromLatin1(corpo);
    if (charset == "us-ascii" || charset == "ascii")
        return descodificarAscii(corpo);
    QStringDecoder utf8(QStringDecoder::Utf8);
    return utf8(corpo);
}
