#pragma once

#include <QByteArray>
#include <QHttpServer>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class QTcpSocket;

namespace Teste {

using Pares = QList<std::pair<QByteArray, QByteArray>>;

/** What the fake service answers to one route: RespostaFalsa("{}").comEstado(500).comAtraso(2s). */
struct RespostaFalsa {
    explicit RespostaFalsa(QByteArray corpo = {}, int estado = 200);
    /// A JSON answer, written compactly.
    [[nodiscard]] static RespostaFalsa deJson(const nlohmann::ordered_json &valor);
    /// A redirect (302 by default) to a path of the same server or a full address.
    [[nodiscard]] static RespostaFalsa redirecionar(QByteArray destino, int estado = 302);

    /// Content-Type; put the charset in it to test decoding ("text/plain; charset=ISO-8859-1"). Empty sends none.
    [[nodiscard]] RespostaFalsa comTipo(QByteArray tipo) const;
    [[nodiscard]] RespostaFalsa comAtraso(std::chrono::milliseconds atraso) const;
    [[nodiscard]] RespostaFalsa comCabecalho(QByteArray nome, QByteArray valor) const;

    QByteArray corpo;
    int estado;
    QByteArray tipo = "application/json";
    std::chrono::milliseconds atraso{0};
    Pares cabecalhos;
};

/** One request as the fake service received it. */
struct PedidoRecebido {
    QByteArray metodo;
    QString caminho;
    /// The query items, decoded, in the order they were sent.
    QList<std::pair<QString, QString>> consulta;
    /// The query exactly as it came, percent-encoding and all: what a signature covers.
    QString consultaCodificada;
    Pares cabecalhos;
    QByteArray corpo;

    /// The query as "a=1&b=2", decoded, in sent order.
    [[nodiscard]] QString textoConsulta() const;
    /// Value of a request header, matched without regard to case; empty when absent.
    [[nodiscard]] QByteArray cabecalho(QByteArrayView nome) const;
};

/**
 * A real HTTP server on 127.0.0.1 (a free port) that stands in for an outside service. Routes are chosen by
 * method, path and query: a route with a query answers only that exact query (items in the same order), a route
 * without one answers any query; the exact one wins. An unknown route answers 404. Every request is recorded.
 * Each connection carries one request (answers say "Connection: close").
 */
class ServidorFalso
{
public:
    ServidorFalso();
    ServidorFalso(const ServidorFalso &) = delete;
    ServidorFalso &operator=(const ServidorFalso &) = delete;

    /// "http://127.0.0.1:<port>", what a setting of the definitions table is pointed at.
    [[nodiscard]] QUrl base() const;
    [[nodiscard]] QUrl url(QStringView caminhoEConsulta) const;

    /// Answers `metodo caminho` with any query; a later call for the same route replaces the answer.
    void responder(QByteArray metodo, QString caminho, RespostaFalsa resposta);
    /// Answers `metodo caminho?consulta` (consulta as "a=1&b=2") only.
    void responder(QByteArray metodo, QString caminho, QString consulta, RespostaFalsa resposta);
    /// Answers `metodo caminho` with any query by what `gerar` makes of each request, for services whose answer
    /// depends on what was asked (a page cursor, a time window).
    void responderCom(QByteArray metodo, QString caminho, std::function<RespostaFalsa(const PedidoRecebido &)> gerar);
    /// Looks at every request before its route: an answer here is sent instead (a refused signature, a missing key).
    void filtrar(std::function<std::optional<RespostaFalsa>(const PedidoRecebido &)> filtro) { m_filtro = std::move(filtro); }

    [[nodiscard]] const QList<PedidoRecebido> &pedidos() const { return m_pedidos; }
    void esquecerPedidos() { m_pedidos.clear(); }

private:
    struct Rota {
        QByteArray metodo;
        QString caminho;
        std::optional<QList<std::pair<QString, QString>>> consulta;
        RespostaFalsa resposta;
        std::function<RespostaFalsa(const PedidoRecebido &)> gerar;
    };

    void atender(const QHttpServerRequest &pedido, QHttpServerResponder &&responder);
    [[nodiscard]] const Rota *rotaPara(const PedidoRecebido &pedido) const;
    void guardarRota(Rota rota);

    QList<Rota> m_rotas;
    std::function<std::optional<RespostaFalsa>(const PedidoRecebido &)> m_filtro;
    QSet<const QTcpSocket *> m_ligacoesAtendidas;
    QList<PedidoRecebido> m_pedidos;
    // Last, so it goes first: nothing it still calls back into can outlive the state above.
    QHttpServer m_servidor;
    quint16 m_porta = 0;
};

/// An address on 127.0.0.1 where nothing listens: a request there fails at once with a transport error.
[[nodiscard]] QUrl enderecoFechado();

} // namespace Teste
