#pragma once

#include "util/leitura_externa.h"
#include "rugcheck/rugcheck.h"
#include "util/http.h"
#include "util/json_rpc.h"

#include <QList>
#include <QUrl>

#include <QCoroTask>

/**
 * Gathers what the Solana node, DexScreener and RugCheck say about one token mint, all four readers at once. It never
 * fails: a reader that gets no usable answer leaves its fields as they were. Like its client, it must outlive the
 * requests it started.
 */
class FonteRug
{
public:
    explicit FonteRug(ClienteHttp http);

    [[nodiscard]] QCoro::Task<DadosToken> recolher(QString mint) const;

private:
    [[nodiscard]] QCoro::Task<> _lerConta(QString mint, DadosToken &dados) const;
    [[nodiscard]] QCoro::Task<> _lerPares(QString mint, DadosToken &dados) const;
    [[nodiscard]] QCoro::Task<> _lerResumo(QString mint, DadosToken &dados) const;
    [[nodiscard]] QCoro::Task<> _lerRelatorio(QString mint, DadosToken &dados) const;

    ClienteHttp m_http;
};
