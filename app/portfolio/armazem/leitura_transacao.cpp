#include "portfolio/armazem/leitura_transacao.h"

#include "util/texto_utf8.h"

#include <cstring>

using namespace Qt::StringLiterals;

namespace
{

constexpr std::array<std::string_view, camposTx> nomes { "id", "data", "tipo", "ativo", "quantidade", "valorEur", "comissaoEur", "ativoRecebido",
    "quantidadeRecebida", "origem", "origemDestino", "pais", "idExterno", "nota" };

constexpr std::array<std::string_view, 5> nomesTipo { "compra", "venda", "troca", "recompensa", "transferencia" };

// Past this many distinct texts a file is not repeating itself, and the table would only grow.
constexpr std::size_t maximoPartilhados = 4096;

/** A text of the file inside a message: cut short, since the file may hold anything. */
QString citado(std::string_view utf8)
{
    constexpr qsizetype maximo = 40;
    const QString texto = textoDeUtf8(utf8);
    return u'"' + (texto.size() > maximo ? texto.left(maximo) + u'…' : texto) + u'"';
}

class Leitura
{
public:
    Leitura(const ValoresTx &valores, qsizetype posicao, TextosPartilhados *partilhados)
        : m_valores(valores)
        , m_posicao(posicao)
        , m_partilhados(partilhados)
    {
    }

    [[nodiscard]] const ValorLido *valor(CampoTx campo) const
    {
        const ValorLido &v = m_valores[static_cast<std::size_t>(campo)];
        return v.tipo == ValorLido::Tipo::ausente || v.tipo == ValorLido::Tipo::nulo ? nullptr : &v;
    }

    [[nodiscard]] std::string_view bytes(CampoTx campo) const
    {
        const ValorLido *v = valor(campo);
        if (!v || v->tipo != ValorLido::Tipo::texto)
            falhar(campo, u"um texto"_s);
        return v->texto;
    }

    [[nodiscard]] QString texto(CampoTx campo) const { return textoDeUtf8(bytes(campo)); }

    [[nodiscard]] QString partilhado(CampoTx campo) const
    {
        const std::string_view b = bytes(campo);
        return m_partilhados ? m_partilhados->texto(b) : textoDeUtf8(b);
    }

    [[nodiscard]] double numero(CampoTx campo) const
    {
        const ValorLido *v = valor(campo);
        if (v && v->tipo == ValorLido::Tipo::numeroEnorme)
            recusar(campo, u"é um número grande demais"_s);
        if (!v || v->tipo != ValorLido::Tipo::numero)
            falhar(campo, u"um número"_s);
        return v->numero;
    }

    /** Throws ErroDados: the value of `campo` is wrong as `problema` says ("é um número grande demais"). */
    [[noreturn]] void recusar(CampoTx campo, const QString &problema) const
    {
        const std::string_view nome = nomes[static_cast<std::size_t>(campo)];
        QString transacao = nomeDaTransacao(m_posicao);
        const ValorLido &id = m_valores[static_cast<std::size_t>(CampoTx::id)];
        if (id.tipo == ValorLido::Tipo::texto)
            transacao += u" (id %1)"_s.arg(citado(id.texto));
        throw ErroDados(
            u"%1 ilegível: \"%2\" %3."_s.arg(transacao, QLatin1StringView(nome.data(), static_cast<qsizetype>(nome.size())), problema));
    }

    template<typename T>
    [[nodiscard]] std::optional<T> opcional(CampoTx campo, T (Leitura::*ler)(CampoTx) const) const
    {
        if (!valor(campo))
            return std::nullopt;
        return (this->*ler)(campo);
    }

private:
    [[noreturn]] void falhar(CampoTx campo, const QString &esperado) const { recusar(campo, u"tem de ser "_s + esperado); }

    const ValoresTx &m_valores;
    qsizetype m_posicao;
    TextosPartilhados *m_partilhados;
};

template<CampoTx campo>
constexpr std::size_t tamanhoDe = nomes[static_cast<std::size_t>(campo)].size();

/** `campo` when `nome`, as long as its name, is its name: a comparison of a size the compiler knows, a load or two. */
template<CampoTx campo>
[[nodiscard]] std::optional<CampoTx> se(std::string_view nome)
{
    return std::memcmp(nome.data(), nomes[static_cast<std::size_t>(campo)].data(), tamanhoDe<campo>) == 0 ? std::optional(campo) : std::nullopt;
}

std::optional<TipoTx> tipoDeBytes(std::string_view nome)
{
    for (std::size_t i = 0; i < nomesTipo.size(); ++i)
        if (nome == nomesTipo[i])
            return static_cast<TipoTx>(i);
    return std::nullopt;
}

} // namespace

const char *nomeCampoTx(CampoTx campo)
{
    return nomes[static_cast<std::size_t>(campo)].data();
}

std::optional<CampoTx> campoTxDe(std::string_view nome)
{
    // Asked for every key of every transaction: the length and the first letter leave at most one name to compare.
    using enum CampoTx;
    switch (nome.size()) {
    case tamanhoDe<id>:
        return se<id>(nome);
    case tamanhoDe<data>: // as long as "tipo", "pais" and "nota"
        switch (nome[0]) {
        case 'd':
            return se<data>(nome);
        case 't':
            return se<tipo>(nome);
        case 'n':
            return se<nota>(nome);
        default:
            return se<pais>(nome);
        }
    case tamanhoDe<ativo>:
        return se<ativo>(nome);
    case tamanhoDe<origem>:
        return se<origem>(nome);
    case tamanhoDe<valorEur>:
        return se<valorEur>(nome);
    case tamanhoDe<idExterno>:
        return se<idExterno>(nome);
    case tamanhoDe<quantidade>:
        return se<quantidade>(nome);
    case tamanhoDe<comissaoEur>:
        return se<comissaoEur>(nome);
    case tamanhoDe<ativoRecebido>: // as long as "origemDestino"
        return nome[0] == 'a' ? se<ativoRecebido>(nome) : se<origemDestino>(nome);
    case tamanhoDe<quantidadeRecebida>:
        return se<quantidadeRecebida>(nome);
    default:
        return std::nullopt;
    }
}

QString TextosPartilhados::texto(std::string_view utf8)
{
    // Neighbouring transactions mostly repeat the few texts asked for last.
    for (const auto *recente : m_recentes)
        if (recente && recente->first == utf8)
            return recente->second;
    if (const auto it = m_textos.find(utf8); it != m_textos.end()) {
        m_recentes[m_proximoRecente++ % m_recentes.size()] = &*it;
        return it->second;
    }
    QString novo = textoDeUtf8(utf8);
    if (m_textos.size() < maximoPartilhados)
        m_textos.emplace(std::string(utf8), novo);
    return novo;
}

QString nomeDaTransacao(qsizetype posicao)
{
    return posicao > 0 ? u"Transação %1"_s.arg(posicao) : u"Transação"_s;
}

Transacao transacaoDe(const ValoresTx &valores, qsizetype posicao, TextosPartilhados *partilhados)
{
    using enum CampoTx;
    const Leitura l(valores, posicao, partilhados);
    Transacao t;
    t.id = l.texto(id);
    const std::string_view textoData = l.bytes(data);
    const std::optional<Instante> instante = Instante::lerIsoUtf8(textoData);
    if (!instante)
        l.recusar(data, u"não é uma data válida (%1)"_s.arg(citado(textoData)));
    t.data = *instante;
    const std::string_view textoTipo = l.bytes(tipo);
    const std::optional<TipoTx> tipoLido = tipoDeBytes(textoTipo);
    if (!tipoLido)
        l.recusar(tipo, u"não é compra, venda, troca, recompensa nem transferencia (%1)"_s.arg(citado(textoTipo)));
    t.tipo = *tipoLido;
    t.ativo = l.partilhado(ativo);
    t.quantidade = l.numero(quantidade);
    t.valorEur = l.numero(valorEur);
    t.comissaoEur = l.opcional(comissaoEur, &Leitura::numero).value_or(0);
    t.ativoRecebido = l.opcional(ativoRecebido, &Leitura::partilhado);
    t.quantidadeRecebida = l.opcional(quantidadeRecebida, &Leitura::numero);
    t.origem = l.opcional(origem, &Leitura::partilhado).value_or(u"Manual"_s);
    // Read for every kind, so that a file written by a newer version keeps the key through a save.
    t.origemDestino = l.opcional(origemDestino, &Leitura::partilhado);
    t.pais = l.opcional(pais, &Leitura::partilhado).value_or(QString());
    t.idExterno = l.opcional(idExterno, &Leitura::texto);
    t.nota = l.opcional(nota, &Leitura::texto).value_or(QString());
    if (t.nota.size() > maximoNota)
        l.recusar(nota, u"é longa demais (mais de %1 carateres)"_s.arg(maximoNota));
    return t;
}
