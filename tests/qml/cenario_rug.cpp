#include "cenario_rug.h"

#include "dados.h"
#include "definicoes_teste.h"
#include "servidor_falso.h"
#include "util/plataforma.h"

#include <QNetworkAccessManager>

using namespace Qt::StringLiterals;
using Teste::RespostaFalsa;

namespace
{
struct Servico {
    QNetworkAccessManager rede;
    Teste::ServidorFalso servidor;
};

RespostaFalsa fixture(const QString &nome)
{
    return RespostaFalsa(Teste::lerDadosEm(QString(), u"rug/"_s + nome));
}
}

QString CenarioRug::tokenSolana()
{
    return u"7YygHaahdKVNtbu9GyFRnnBgf7hKzC76hnuHHfxCKRij"_s;
}

QString CenarioRug::tokenEvm()
{
    return u"0x84fa8f52e437ac04107ec1768764b2b39287cb3e"_s;
}

void CenarioRug::servir()
{
    static Servico servico;
    if (!plataforma().rede)
        plataforma().rede = &servico.rede;
    Teste::ServidorFalso &s = servico.servidor;
    Teste::apontarDefinicoes(s.base(), {Definicao::SolanaRpc, Definicao::RugCheckApi, Definicao::DexScreenerApi, Definicao::GoPlusApi, Definicao::SimuladorApi});

    const QString mint = tokenSolana();
    s.responder("POST", u"/"_s, fixture(u"getAccountInfo_spl_mint_revoked_bonk.json"_s));
    s.responder("GET", u"/latest/dex/tokens/"_s + mint, fixture(u"latest_dex_tokens_solana.json"_s));
    s.responder("GET", u"/v1/tokens/%1/report/summary"_s.arg(mint), fixture(u"summary_bonk.json"_s));
    s.responder("GET", u"/v1/tokens/%1/report"_s.arg(mint), fixture(u"report_jojo.json"_s));

    const QString evm = tokenEvm();
    s.responder("GET", u"/latest/dex/tokens/"_s + evm,
                RespostaFalsa(u"{\"pairs\":[{\"chainId\":\"ethereum\",\"liquidity\":{\"usd\":182000},\"pairCreatedAt\":1687429943000,"
                              u"\"baseToken\":{\"address\":\"%1\",\"name\":\"Grove Token\",\"symbol\":\"GVR\"}},"
                              u"{\"chainId\":\"bsc\",\"liquidity\":{\"usd\":2100}}]}"_s.arg(evm)
                                  .toUtf8()));
    s.responder("GET", u"/api/v1/token_security/1"_s, fixture(u"token_security_1_grove_danger.json"_s));
    s.responder("GET", u"/v2/IsHoneypot"_s, fixture(u"v2_IsHoneypot_zig_ok.json"_s));
}
