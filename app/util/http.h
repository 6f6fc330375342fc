#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <stdexcept>
#include <utility>

class QNetworkAccessManager;

using Cabecalhos = QList<std::pair<QByteArray, QByteArray>>;

/** An answer from an outside service, whatever its status: the callers decide what a status means to them. */
struct RespostaHttp {
    int estado = 0;
    Cabecalhos cabecalhos;
    QByteArray corpo;
    /// The body decoded by the charset the answer declares (UTF-8 when it declares none or one we do not know).
    QString texto;

    /// Value of a response header, matched without regard to case; empty when absent.
    [[nodiscard]] QByteArray cabecalho(QByteArrayView nome) const;
};

/** A request that got no answer: its time-out ran out, or the connection failed (refused, name lookup, TLS…). */
class ErroRede : public std::runtime_error
{
public:
    enum class Causa { TempoEsgotado, Transporte };

    ErroRede(Causa causa, QString detalhe);

    [[nodiscard]] Causa causa() const { return m_causa; }
    [[nodiscard]] bool tempoEsgotado() const { return m_causa == Causa::TempoEsgotado; }
    /// The European-Portuguese text a screen can show as it is.
    [[nodiscard]] QString mensagem() const;
    /// What the network layer said, for whoever needs more than the message.
    [[nodiscard]] QString detalhe() const { return m_detalhe; }

private:
    Causa m_causa;
    QString m_detalhe;
};

/**
 * The HTTP client a reader owns: GET and POST over the process's one network manager, each request with its own
 * time-out on the whole exchange, redirects followed. Cheap to create; it must outlive the requests it started.
 */
class ClienteHttp
{
public:
    /// Uses the network manager installed in plataforma().
    ClienteHttp();
    explicit ClienteHttp(QNetworkAccessManager *rede);

    /// Throws ErroRede when no answer arrives in time or the transport fails.
    [[nodiscard]] QCoro::Task<RespostaHttp> get(QUrl url, std::chrono::milliseconds limite, Cabecalhos cabecalhos = {}) const;
    [[nodiscard]] QCoro::Task<RespostaHttp> post(QUrl url, QByteArray corpo, std::chrono::milliseconds limite, Cabecalhos cabecalhos = {}) const;

private:
    [[nodiscard]] QCoro::Task<RespostaHttp> enviar(QByteArray metodo, QUrl url, QByteArray corpo, std::chrono::milliseconds limite,
                                                   Cabecalhos cabecalhos) const;

    QPointer<QNetworkAccessManager> m_rede;
};

/// Decodes a body by the charset its Content-Type declares: UTF-8 (also the default), ISO-8859-1 or US-ASCII.
[[nodiscard]] QString descodificarCorpo(const QByteArray &corpo, QByteArrayView tipoConteudo);
