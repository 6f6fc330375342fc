#pragma once

#include "util/http.h"
#include "util/leitura_externa.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <stdexcept>

/** A JSON-RPC node that answered, with a failure: "HTTP 503", the node's own error message, or an answer of no use. */
class FalhaNo : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/** The endpoints a setting lists, separated by spaces, in the order they are to be tried. */
[[nodiscard]] QList<QUrl> nosDe(const QString &lista);

/**
 * One JSON-RPC call, over each endpoint in turn until one answers: its "result", which may be null. When none does,
 * throws ErroRede if no endpoint could be reached at all, else FalhaNo with the last endpoint's failure.
 */
[[nodiscard]] QCoro::Task<Externo::Json> chamarNo(ClienteHttp http, QList<QUrl> nos, QString metodo, Externo::Json parametros);
