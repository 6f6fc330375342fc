#include "servidor_falso.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

using namespace Qt::StringLiterals;

namespace Teste {

namespace {

QList<std::pair<QString, QString>> itensDe(const QUrlQuery &consulta)
{
    QList<std::pair<QString, QString>> itens;
    for (const auto &[chave, valor] : consulta.queryItems(QUrl::FullyDecoded))
        itens.append({chave, valor});
    return itens;
}

QByteArray valorDe(const Pares &pares, QByteArrayView nome)
{
    for (const auto &[chave, valor] : pares)
        if (chave.compare(nome, Qt::CaseInsensitive) == 0)
            return valor;
    return {};
}

PedidoRecebido registar(const QHttpServerRequest &pedido)
{
    PedidoRecebido recebido;
    recebido.metodo = QByteArray(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(pedido.method()))).toUpper();
    recebido.caminho = pedido.url().path();
    recebido.consulta = itensDe(pedido.query());
    recebido.consultaCodificada = pedido.url().query(QUrl::FullyEncoded);
    for (const auto &[chave, valor] : pedido.headers())
        recebido.cabecalhos.append({chave, valor});
    recebido.corpo = pedido.body();
    return recebido;
}

void escrever(QHttpServerResponder &responder, const RespostaFalsa &resposta)
{
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(resposta.estado));
    if (!resposta.tipo.isEmpty())
        responder.writeHeader("Content-Type", resposta.tipo);
    for (const auto &[chave, valor] : resposta.cabecalhos)
        responder.writeHeader(chave, valor);
    responder.writeHeader("Content-Length", QByteArray::number(resposta.corpo.size()));
    responder.writeHeader("Connection", "close");
    responder.writeBody(resposta.corpo);
}

} // namespace

RespostaFalsa::RespostaFalsa(QByteArray corpo, int estado)
    : corpo(std::move(corpo))
    , estado(estado)
{
}

RespostaFalsa RespostaFalsa::deJson(const nlohmann::ordered_json &valor)
{
    return RespostaFalsa(QByteArray::fromStdString(valor.dump()));
}

RespostaFalsa RespostaFalsa::redirecionar(QByteArray destino, int estado)
{
    return RespostaFalsa({}, estado).comTipo({}).comCabecalho("Location", std::move(destino));
}

RespostaFalsa RespostaFalsa::comTipo(QByteArray tipo) const
{
    RespostaFalsa copia = *this;
    copia.tipo = std::move(tipo);
    return copia;
}

RespostaFalsa RespostaFalsa::comAtraso(std::chrono::milliseconds atraso) const
{
    RespostaFalsa copia = *this;
    copia.atraso = atraso;
    return copia;
}

RespostaFalsa RespostaFalsa::comCabecalho(QByteArray nome, QByteArray valor) const
{
    RespostaFalsa copia = *this;
    copia.cabecalhos.append({std::move(nome), std::move(valor)});
    return copia;
}

QString PedidoRecebido::textoConsulta() const
{
    QStringList partes;
    for (const auto &[chave, valor] : consulta)
        partes.append(chave + u'=' + valor);
    return partes.join(u'&');
}

QByteArray PedidoRecebido::cabecalho(QByteArrayView nome) const
{
    return valorDe(cabecalhos, nome);
}

ServidorFalso::ServidorFalso()
{
    m_servidor.setMissingHandler([this](const QHttpServerRequest &pedido, QHttpServerResponder &&responder) {
        atender(pedido, std::move(responder));
    });
    m_porta = m_servidor.listen(QHostAddress::LocalHost, 0);
    if (m_porta == 0)
        qFatal("the fake service could not listen on 127.0.0.1");
}

QUrl ServidorFalso::base() const
{
    return QUrl(u"http://127.0.0.1:%1"_s.arg(m_porta));
}

QUrl ServidorFalso::url(QStringView caminhoEConsulta) const
{
    return QUrl(base().toString().append(caminhoEConsulta));
}

void ServidorFalso::responder(QByteArray metodo, QString caminho, RespostaFalsa resposta)
{
    guardarRota({std::move(metodo), std::move(caminho), std::nullopt, std::move(resposta)});
}

void ServidorFalso::responder(QByteArray metodo, QString caminho, QString consulta, RespostaFalsa resposta)
{
    guardarRota({std::move(metodo), std::move(caminho), itensDe(QUrlQuery(consulta)), std::move(resposta)});
}

void ServidorFalso::responderCom(QByteArray metodo, QString caminho, std::function<RespostaFalsa(const PedidoRecebido &)> gerar)
{
    guardarRota({std::move(metodo), std::move(caminho), std::nullopt, RespostaFalsa(), std::move(gerar)});
}

void ServidorFalso::guardarRota(Rota rota)
{
    for (Rota &existente : m_rotas) {
        if (existente.metodo == rota.metodo && existente.caminho == rota.caminho && existente.consulta == rota.consulta) {
            existente = std::move(rota);
            return;
        }
    }
    m_rotas.append(std::move(rota));
}

const ServidorFalso::Rota *ServidorFalso::rotaPara(const PedidoRecebido &pedido) const
{
    const Rota *qualquerConsulta = nullptr;
    for (const Rota &rota : m_rotas) {
        if (rota.metodo != pedido.metodo || rota.caminho != pedido.caminho)
            continue;
        if (rota.consulta == pedido.consulta)
            return &rota;
        if (!rota.consulta)
            qualquerConsulta = &rota;
    }
    return qualquerConsulta;
}

void ServidorFalso::atender(const QHttpServerRequest &pedido, QHttpServerResponder &&responder)
{
    // QHttpServer 6.4 may hand the same request over twice when the socket signals readyRead again without new
    // bytes (it keeps the finished parse state). One request per connection, which every answer announces with
    // "Connection: close", lets us drop the repeat instead of recording a request the client never sent twice.
    QTcpSocket *ligacao = responder.socket();
    if (m_ligacoesAtendidas.contains(ligacao))
        return;
    m_ligacoesAtendidas.insert(ligacao);
    QObject::connect(ligacao, &QObject::destroyed, &m_servidor, [this, ligacao] { m_ligacoesAtendidas.remove(ligacao); });

    m_pedidos.append(registar(pedido));
    const PedidoRecebido &recebido = m_pedidos.last();
    const Rota *rota = rotaPara(recebido);
    std::optional<RespostaFalsa> filtrada = m_filtro ? m_filtro(recebido) : std::nullopt;
    const RespostaFalsa resposta = filtrada ? *filtrada
        : !rota                             ? RespostaFalsa("sem resposta para este pedido", 404).comTipo("text/plain")
        : rota->gerar                       ? rota->gerar(recebido)
                                            : rota->resposta;

    if (resposta.atraso.count() <= 0) {
        escrever(responder, resposta);
        return;
    }
    // The client may give up (its time-out) and close the connection while we wait; the server then deletes the
    // socket, so answer only if it is still there.
    auto adiado = std::make_shared<QHttpServerResponder>(std::move(responder));
    QTimer::singleShot(resposta.atraso, &m_servidor, [adiado, resposta, aberta = QPointer<QTcpSocket>(ligacao)] {
        if (aberta)
            escrever(*adiado, resposta);
    });
}

QUrl enderecoFechado()
{
    QTcpServer reservado;
    reservado.listen(QHostAddress::LocalHost, 0);
    const quint16 porta = reservado.serverPort();
    reservado.close();
    return QUrl(u"http://127.0.0.1:%1/"_s.arg(porta));
}

} // namespace Teste
