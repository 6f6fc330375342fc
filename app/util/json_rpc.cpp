#include "util/json_rpc.h"

#include <chrono>
#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Externo::Json;

namespace {

// Outside the coroutine: g++ 12 cannot keep the literals of a braced JSON initializer in a coroutine's frame.
QByteArray corpoRpc(const QString &metodo, const Json &parametros)
{
    const Json pedido = {{"jsonrpc", "2.0"}, {"id", 1}, {"method", metodo.toStdString()}, {"params", parametros}};
    return QByteArray::fromStdString(pedido.dump());
}

Cabecalhos cabecalhosJson()
{
    return {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}};
}

} // namespace

QList<QUrl> nosDe(const QString &lista)
{
    QList<QUrl> nos;
    for (const QString &endereco : lista.split(u' ', Qt::SkipEmptyParts))
        nos.append(QUrl(endereco));
    return nos;
}

QCoro::Task<Json> chamarNo(ClienteHttp http, QList<QUrl> nos, QString metodo, Json parametros)
{
    const QByteArray corpo = corpoRpc(metodo, parametros);
    QString ultimaFalha = u"Sem nó configurado"_s;
    // When no node answered at all, the caller learns it as the network's own failure.
    std::optional<ErroRede> semResposta;
    bool algumRespondeu = false;
    for (const QUrl &no : nos) {
        try {
            const RespostaHttp r = co_await http.post(no, corpo, 20s, Externo::maiorResposta, cabecalhosJson());
            algumRespondeu = true;
            if (r.estado != 200)
                throw FalhaNo(u"HTTP %1"_s.arg(r.estado).toStdString());
            const auto resposta = Externo::objeto(r.texto);
            if (!resposta)
                throw FalhaNo("resposta inesperada do nó");
            if (const Json *erro = Externo::em(*resposta, {"error"}); erro && !erro->is_null()) {
                const Json *mensagem = Externo::em(*erro, {"message"});
                throw FalhaNo(mensagem && mensagem->is_string() ? mensagem->get<std::string>() : erro->dump());
            }
            const Json *resultado = Externo::em(*resposta, {"result"});
            co_return resultado ? *resultado : Json();
        } catch (const ErroRede &e) {
            semResposta = e;
            ultimaFalha = QString::fromUtf8(e.what());
        } catch (const std::exception &e) {
            ultimaFalha = QString::fromUtf8(e.what());
        }
    }
    if (semResposta && !algumRespondeu)
        throw ErroRede(*semResposta);
    throw FalhaNo(ultimaFalha.toStdString());
}
