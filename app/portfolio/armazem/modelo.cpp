#include "portfolio/armazem/modelo.h"

#include "portfolio/armazem/escritor_json.h"
#include "portfolio/armazem/leitura_transacao.h"
#include "util/aparar.h"
#include "util/num.h"

#include <array>
#include <atomic>
#include <cmath>
#include <sstream>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace
{

constexpr std::array<QStringView, 5> nomesTipo { u"compra", u"venda", u"troca", u"recompensa", u"transferencia" };

bool finito(std::optional<double> x)
{
    return !x || std::isfinite(*x);
}

/**
 * From the first bitcoin year to the end of the current UTC year: a year-0 purchase would count as held for
 * centuries and make every sale exempt. The end of the year is worked out again only for a date at or past the
 * last one found, so the clock is not read for every transaction of a large file.
 */
bool dataAceite(Instante data)
{
    static const Instante primeira = Instante::deUtc({ .ano = primeiroAnoTransacoes });
    static std::atomic<qint64> fimDoAno { 0 };
    if (data < primeira)
        return false;
    if (data.microssegundos() < fimDoAno.load(std::memory_order_relaxed))
        return true;
    const Instante fim = Instante::deUtc({ .ano = Instante::agora().camposUtc().ano + 1 });
    fimDoAno.store(fim.microssegundos(), std::memory_order_relaxed);
    return data < fim;
}

} // namespace

ErroDados::ErroDados(const QString &mensagem)
    : std::runtime_error(mensagem.toStdString())
{
}

QString ErroDados::mensagem() const
{
    return QString::fromUtf8(what());
}

QString nomeDe(TipoTx tipo)
{
    return nomesTipo.at(static_cast<std::size_t>(tipo)).toString();
}

TipoTx tipoDe(QStringView nome)
{
    for (std::size_t i = 0; i < nomesTipo.size(); ++i)
        if (nome == nomesTipo[i])
            return static_cast<TipoTx>(i);
    throw ErroDados(u"Tipo de transação desconhecido: \"%1\"."_s.arg(nome));
}

bool Transacao::numerosFinitos() const
{
    return std::isfinite(quantidade) && std::isfinite(valorEur) && std::isfinite(comissaoEur) && finito(quantidadeRecebida);
}

std::optional<QString> Transacao::validar() const
{
    if (aparar(ativo).isEmpty())
        return u"Falta o ativo."_s;
    if (quantidade <= 0)
        return u"A quantidade tem de ser maior que zero."_s;
    if (valorEur < 0 || comissaoEur < 0)
        return u"Os valores não podem ser negativos."_s;
    if (tipo == TipoTx::troca) {
        if (!ativoRecebido || aparar(*ativoRecebido).isEmpty())
            return u"Falta o ativo recebido."_s;
        if (!quantidadeRecebida || *quantidadeRecebida <= 0)
            return u"Falta a quantidade recebida."_s;
        if (ativoRecebido->compare(ativo, Qt::CaseInsensitive) == 0)
            return u"O ativo recebido tem de ser diferente."_s;
    }
    if (tipo == TipoTx::transferencia) {
        if (!origemDestino || aparar(*origemDestino).isEmpty())
            return u"Falta o destino da transferência."_s;
        if (aparar(*origemDestino).compare(aparar(origem), Qt::CaseInsensitive) == 0)
            return u"O destino tem de ser diferente da origem."_s;
        if (quantidadeRecebida && *quantidadeRecebida <= 0)
            return u"A quantidade recebida tem de ser maior que zero."_s;
        if (quantidadeRecebida && *quantidadeRecebida > quantidade)
            return u"A quantidade recebida não pode ser maior que a enviada."_s;
    }
    // The number reader accepts the words for not-a-number and infinity, and comparisons with not-a-number
    // are all false: only this last rule stops what slipped through the ones above.
    if (!numerosFinitos())
        return u"Os valores têm de ser números."_s;
    if (!dataAceite(data))
        return u"A data tem de estar entre 2009 e o ano atual."_s;
    return std::nullopt;
}

Json Transacao::toJson() const
{
    std::ostringstream texto;
    {
        EscritorJson json(texto);
        escreverJson(json);
    }
    return Json::parse(texto.str());
}

void Transacao::escreverJson(EscritorJson &json) const
{
    json.abrirObjeto();
    json.chave("id");
    json.valor(id);
    json.chave("data");
    json.valor(data);
    json.chave("tipo");
    json.valor(nomesTipo.at(static_cast<std::size_t>(tipo)));
    json.chave("ativo");
    json.valor(ativo);
    json.chave("quantidade");
    json.valor(quantidade);
    json.chave("valorEur");
    json.valor(valorEur);
    json.chave("comissaoEur");
    json.valor(comissaoEur);
    json.chave("origem");
    json.valor(origem);
    json.chave("pais");
    json.valor(pais);
    if (ativoRecebido) {
        json.chave("ativoRecebido");
        json.valor(*ativoRecebido);
    }
    if (quantidadeRecebida) {
        json.chave("quantidadeRecebida");
        json.valor(*quantidadeRecebida);
    }
    if (origemDestino) {
        json.chave("origemDestino");
        json.valor(*origemDestino);
    }
    if (idExterno) {
        json.chave("idExterno");
        json.valor(*idExterno);
    }
    // Left out when empty, so that records without one are stored as they always were.
    if (!nota.isEmpty()) {
        json.chave("nota");
        json.valor(nota);
    }
    json.fecharObjeto();
}

Transacao Transacao::fromJson(const Json &objeto)
{
    if (!objeto.is_object())
        throw ErroDados(u"Transação ilegível: não é um objeto."_s);
    ValoresTx valores;
    for (std::size_t i = 0; i < camposTx; ++i) {
        const auto it = objeto.find(nomeCampoTx(static_cast<CampoTx>(i)));
        ValorLido &v = valores[i];
        if (it == objeto.end())
            continue;
        if (it->is_null()) {
            v.tipo = ValorLido::Tipo::nulo;
        } else if (it->is_string()) {
            v.tipo = ValorLido::Tipo::texto;
            v.texto = it->get_ref<const std::string &>();
        } else if (it->is_number()) {
            v.tipo = ValorLido::Tipo::numero;
            v.numero = it->get<double>();
        } else {
            v.tipo = ValorLido::Tipo::outro;
        }
    }
    return transacaoDe(valores, 0, nullptr);
}

QString chaveDuplicado(const Transacao &t)
{
    if (t.idExterno)
        return *t.idExterno;
    return t.data.isoUtc() + u'|' + nomeDe(t.tipo) + u'|' + t.ativo + u'|' + textoSignificativo(t.quantidade, 10) + u'|' + textoFixo(t.valorEur, 2);
}
