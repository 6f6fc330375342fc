#include "taxas/taxas_regras.h"

#include "precos/precos_interpretar.h"
#include "util/leitura_externa.h"
#include "util/num.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

ErroTaxas::ErroTaxas(const QString &mensagem)
    : std::runtime_error(mensagem.toStdString())
{
}

namespace
{

using Json = Taxas::Json;

// From 2^53 on a double no longer holds every integer, and no fee of these services comes near it.
constexpr std::uint64_t limiteInteiros = std::uint64_t { 1 } << 53;

[[noreturn]] void formaInesperada()
{
    throw ErroTaxas(u"resposta inesperada"_s);
}

constexpr Externo::Estrito estrito{[](const char *) { formaInesperada(); }};

double dentroDosLimites(double x)
{
    if (!(x >= 0 && x < static_cast<double>(limiteInteiros)))
        formaInesperada();
    return x;
}

// Negative integers come as signed ones, every other integer as unsigned, exact, whatever its size.
double numero(const Json &valor)
{
    if (valor.is_number_unsigned() && valor.get<std::uint64_t>() < limiteInteiros)
        return static_cast<double>(valor.get<std::uint64_t>());
    if (valor.is_number_float())
        return dentroDosLimites(valor.get<double>());
    formaInesperada();
}

// Services that fear losing digits send their amounts as decimal texts; a number in their place is read too.
double numeroOuTexto(const Json &valor)
{
    if (!valor.is_string())
        return numero(valor);
    const auto lido = lerDecimal(valor.get_ref<const std::string &>());
    if (!lido)
        formaInesperada();
    return dentroDosLimites(*lido);
}

TaxaRede taxa(const Rede &rede, QList<LinhaCusto> linhas, QString detalhe)
{
    return { rede, std::move(linhas), std::move(detalhe), std::nullopt, std::nullopt };
}

int valorHex(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

QList<double> amostraQueimada(const Json &transacoes, std::initializer_list<const char *> tipos)
{
    QList<double> amostra;
    for (const Json &tx : transacoes) {
        const QString tipo = estrito.texto(tx, "txType");
        if (std::none_of(tipos.begin(), tipos.end(), [&](const char *t) { return tipo == QLatin1StringView(t); }))
            continue;
        const auto queimado = tx.find("amountBurned");
        if (queimado == tx.end() || queimado->is_null())
            continue;
        for (const Json &montante : estrito.lista(*queimado)) {
            const auto simbolo = estrito.campo(montante, "symbol");
            if (simbolo.is_string() && simbolo.get_ref<const std::string &>() == "AVAX")
                amostra.append(numeroOuTexto(estrito.campo(montante, "amount")) / 1e9); // nAVAX
        }
    }
    return amostra;
}

} // namespace

namespace Taxas
{

double _hex(QStringView texto)
{
    if (texto.size() < 3 || texto[0] != u'0' || (texto[1] != u'x' && texto[1] != u'X'))
        formaInesperada();
    QStringView digitos = texto.mid(2);
    for (const QChar c : digitos)
        if (valorHex(c.unicode()) < 0)
            formaInesperada();
    while (digitos.size() > 1 && digitos.front() == u'0')
        digitos = digitos.mid(1);
    // The top 64 bits, exact, with whatever lies below folded into the lowest bit: the conversion to double then
    // rounds as the whole number would.
    const qsizetype cabeca = std::min<qsizetype>(digitos.size(), 16);
    std::uint64_t topo = 0;
    for (qsizetype i = 0; i < cabeca; ++i)
        topo = topo * 16 + static_cast<std::uint64_t>(valorHex(digitos[i].unicode()));
    const QStringView resto = digitos.mid(cabeca);
    if (std::any_of(resto.begin(), resto.end(), [](QChar c) { return c != u'0'; }))
        topo |= 1;
    const qsizetype expoente = 4 * resto.size();
    const double valor = expoente > 4096 ? HUGE_VAL : std::ldexp(static_cast<double>(topo), static_cast<int>(expoente));
    if (!std::isfinite(valor))
        formaInesperada();
    return valor;
}

double mediana(QList<double> valores)
{
    if (valores.isEmpty())
        return 0;
    std::sort(valores.begin(), valores.end());
    const qsizetype meio = valores.size() / 2;
    return valores.size() % 2 ? valores[meio] : (valores[meio - 1] + valores[meio]) / 2;
}

QString _n(int casas, double x)
{
    return textoFixo(x, casas).replace(u'.', u',');
}

TaxaRede btc(const Rede &rede, const Json &resposta, double preco)
{
    constexpr double vbytes = 141; // a typical transfer
    const auto custo = [&](const char *nome) { return numero(estrito.campo(resposta, nome)) * vbytes / 1e8 * preco; };
    const double rapida = numero(estrito.campo(resposta, "fastestFee"));
    return taxa(rede,
        { { u"Rápida (próximo bloco)"_s, custo("fastestFee") }, { u"~30 minutos"_s, custo("halfHourFee") }, { u"~1 hora"_s, custo("hourFee") },
            { u"Económica"_s, custo("economyFee") } },
        _n(0, rapida) + u" sat/vB (rápida) · envio típico de 141 vB"_s);
}

TaxaRede evm(const Rede &rede, double gasWei, double preco)
{
    QList<LinhaCusto> linhas;
    for (const Operacao &operacao : operacoesEvm())
        linhas.append({ operacao.nome, operacao.gas * gasWei / 1e18 * preco });
    const double gwei = gasWei / 1e9;
    QString detalhe = _n(gwei >= 1 ? 1 : 3, gwei) + u" gwei"_s;
    if (rede.camada2)
        detalhe += u" · sem a taxa de dados na camada 1"_s;
    return taxa(rede, std::move(linhas), std::move(detalhe));
}

QString dicaEthereum(const Json &historico)
{
    const Json &bases = estrito.lista(estrito.campo(historico, "baseFeePerGas"));
    if (bases.empty())
        formaInesperada();
    double soma = 0;
    double ultima = 0;
    for (const Json &base : bases) {
        ultima = _hex(estrito.texto(base));
        soma += ultima;
    }
    const double razao = ultima / (soma / static_cast<double>(bases.size()));
    if (razao < 0.85)
        return u"Abaixo da média das últimas ~3 h — bom momento."_s;
    if (razao > 1.15)
        return u"Acima da média das últimas ~3 h — se não for urgente, espera."_s;
    return u"Perto da média das últimas ~3 h."_s;
}

TaxaRede avaxp(const Rede &rede, const Json &resposta, double preco)
{
    const Json &transacoes = estrito.lista(estrito.campo(resposta, "transactions"));
    const QList<double> transferencias = amostraQueimada(transacoes, { "BaseTx", "ImportTx", "ExportTx" });
    const QList<double> delegacoes = amostraQueimada(transacoes, { "AddPermissionlessDelegatorTx" });
    if (transferencias.isEmpty() && delegacoes.isEmpty())
        throw ErroTaxas(u"sem amostras"_s);
    QList<LinhaCusto> linhas;
    if (!transferencias.isEmpty())
        linhas.append({ u"Transferir / mover entre cadeias"_s, mediana(transferencias) * preco });
    if (!delegacoes.isEmpty())
        linhas.append({ u"Delegar AVAX (staking)"_s, mediana(delegacoes) * preco });
    const auto quantas = static_cast<qint64>(transacoes.size());
    return taxa(rede, std::move(linhas), u"Mediana das taxas pagas nas últimas %1 da P-Chain"_s.arg(contagem(quantas, u"transação", u"transações")));
}

TaxaRede xrp(const Rede &rede, const Json &resposta, double preco)
{
    const Json &gotas = estrito.campo(estrito.campo(resposta, "result"), "drops");
    const double base = numeroOuTexto(estrito.campo(gotas, "base_fee"));
    const double agora = numeroOuTexto(estrito.campo(gotas, "open_ledger_fee"));
    return taxa(rede, { { u"Enviar (taxa base)"_s, base / 1e6 * preco }, { u"Enviar já, com a rede como está"_s, agora / 1e6 * preco } },
        u"Base %1 drops · agora %2 drops"_s.arg(_n(0, base), _n(0, agora)));
}

TaxaRede xlm(const Rede &rede, const Json &resposta, double preco)
{
    const double base = numeroOuTexto(estrito.campo(resposta, "last_ledger_base_fee"));
    const double mediana = numeroOuTexto(estrito.campo(estrito.campo(resposta, "fee_charged"), "p50"));
    return taxa(rede, { { u"Enviar (taxa base)"_s, base / 1e7 * preco }, { u"Mediana paga agora"_s, mediana / 1e7 * preco } },
        u"Base %1 stroops · mediana %2 stroops por operação"_s.arg(_n(0, base), _n(0, mediana)));
}

TaxaRede hbar(const Rede &rede, std::optional<double> usdt)
{
    if (!usdt)
        throw ErroTaxas(u"sem câmbio"_s);
    return taxa(rede, { { u"Enviar HBAR"_s, 0.0001 * *usdt }, { u"Enviar um token"_s, 0.001 * *usdt } },
        u"Taxas fixas em dólares (0,0001 $ e ~0,001 $), pagas em HBAR — tabela oficial da Hedera"_s);
}

TaxaRede ada(const Rede &rede, const Json &parametros, double preco)
{
    const double porByte = numero(estrito.campo(parametros, "txFeePerByte"));
    const double fixa = numero(estrito.campo(parametros, "txFeeFixed"));
    const auto custo = [&](double bytes) { return (bytes * porByte + fixa) / 1e6 * preco; }; // lovelace
    return taxa(rede, { { u"Envio simples (~300 bytes)"_s, custo(300) }, { u"Envio com tokens (~600 bytes)"_s, custo(600) } },
        u"%1 lovelace/byte + %2 fixos (parâmetros atuais da rede)"_s.arg(_n(0, porByte), _n(0, fixa)));
}

TaxaRede sol(const Rede &rede, const Json &taxas, double preco)
{
    QList<double> prioridades;
    for (const Json &entrada : estrito.lista(taxas))
        prioridades.append(numero(estrito.campo(entrada, "prioritizationFee")));
    const double m = mediana(prioridades); // micro-lamports per compute unit
    constexpr double base = 5000; // lamports per signature
    return taxa(rede, { { u"Base (sem prioridade)"_s, base / 1e9 * preco }, { u"Com prioridade mediana"_s, (200000 * m / 1e6 + base) / 1e9 * preco } },
        u"Prioridade mediana: %1 µlamports/CU (últimos %2)"_s.arg(_n(0, m), contagem(prioridades.size(), u"slot", u"slots")));
}

} // namespace Taxas
