#include "portfolio/fifo/fifo.h"

#include "util/mapa_textos.h"
#include "util/num.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

constexpr qint64 diasIsencao = 365;

/** One slice a disposal takes from a lot. */
struct Parte {
    double quantidade;
    double custo;
    Instante data {};
    bool semHistorico;
};

/**
 * The lots of one asset as a queue. Consumed lots leave from the front by moving `inicio`; the storage is compacted
 * once the consumed part outweighs the open one, so memory follows the open lots and each lot is moved O(1) times.
 */
struct Fila {
    QString ativo {};
    std::vector<Lote> lotes {};
    std::size_t inicio = 0;
    bool recebeuLote = false;

    [[nodiscard]] bool vazia() const { return inicio == lotes.size(); }
    [[nodiscard]] Lote &primeiro() { return lotes[inicio]; }

    void retirarPrimeiro()
    {
        ++inicio;
        if (inicio == lotes.size()) {
            lotes.clear();
            inicio = 0;
        } else if (inicio >= 64 && inicio * 2 >= lotes.size()) {
            lotes.erase(lotes.begin(), lotes.begin() + static_cast<std::ptrdiff_t>(inicio));
            inicio = 0;
        }
    }
};

/** Quantity text of the warnings: six significant digits without the trailing zeros of a plain form. */
QString textoQuantidade(double q)
{
    QString texto = textoSignificativo(q, 6);
    if (texto.contains(u'.') && !texto.contains(u'e')) {
        while (texto.endsWith(u'0'))
            texto.chop(1);
        if (texto.endsWith(u'.'))
            texto.chop(1);
    }
    return texto;
}

/** A transaction's instant and its place in the list. */
struct Chave {
    qint64 us;
    qsizetype posicao;
};

/** The transactions' keys oldest first; equal instants keep their list order. */
std::vector<Chave> ordemCronologica(const FonteFifo &transacoes)
{
    std::vector<Chave> chaves;
    chaves.reserve(static_cast<std::size_t>(transacoes.tamanho()));
    for (qsizetype i = 0; i < transacoes.tamanho(); ++i)
        chaves.push_back({ transacoes.data(i).microssegundos(), i });
    // The position breaks ties, so a plain sort gives the stable order without a stable sort's buffer.
    std::sort(chaves.begin(), chaves.end(), [](const Chave &a, const Chave &b) { return a.us != b.us ? a.us < b.us : a.posicao < b.posicao; });
    return chaves;
}

/** A list of whole transactions as the engine's source. */
class FonteLista final : public FonteFifo
{
public:
    explicit FonteLista(const QList<Transacao> &lista)
        : m_lista(lista)
    {
    }

    [[nodiscard]] qsizetype tamanho() const override { return m_lista.size(); }
    [[nodiscard]] Instante data(qsizetype i) const override { return m_lista[i].data; }
    [[nodiscard]] TipoTx tipo(qsizetype i) const override { return m_lista[i].tipo; }
    [[nodiscard]] const Transacao &transacao(qsizetype i) override { return m_lista[i]; }

private:
    const QList<Transacao> &m_lista;
};

/** What a disposal takes from the front of a queue, worked out before anything is taken. */
struct Consumo {
    /** Lots that go whole (or leave only rounding dust). */
    std::size_t retirados = 0;
    /** The lot after them when it is only partly taken: what it keeps. */
    std::optional<std::pair<double, double>> fica;
};

/** The year's running sums, as the yearly summary adds them: a year whose sums stay finite has finite figures. */
struct SomasAno {
    int ano = 0;
    double ganhos = 0;
    double perdas = 0;
    double isento = 0;

    [[nodiscard]] bool finitas() const { return std::isfinite(ganhos) && std::isfinite(perdas) && std::isfinite(isento); }

    void somar(const Realizacao &r)
    {
        const double resultado = r.resultado();
        if (r.isento)
            isento += resultado;
        else if (resultado > 0)
            ganhos += resultado;
        else if (resultado < 0)
            perdas += resultado;
    }
};

/**
 * One run of the engine over transactions in date order. Each transaction's effects are worked out first and
 * applied only when every figure they bring is finite, so one record too large to add up leaves the others'
 * figures as they are.
 */
class Motor
{
public:
    Motor(bool trocaHerdaData, qsizetype disposicoes)
        : m_trocaHerdaData(trocaHerdaData)
    {
        // A disposal usually takes one slice: reserving for all of them spares a long list its growth copies.
        m_resultado.realizacoes.reserve(disposicoes);
    }

    void processar(const Transacao &t)
    {
        // A stored file is read without the entry rules: a record they refuse would turn into plainly wrong
        // figures (a negative sale, a swap into the same asset that doubles it), so it stays out of them.
        if (const std::optional<QString> motivo = t.validar()) {
            ignorar(t, *motivo);
            return;
        }
        // Slices and warnings go straight to the result and are taken back if the transaction is left out.
        const qsizetype realizacoes = m_resultado.realizacoes.size();
        const qsizetype avisos = m_resultado.avisos.size();
        m_lotes.clear();
        m_consumo.reset();
        switch (t.tipo) {
        case TipoTx::compra:
        case TipoTx::recompensa:
            m_lotes.push_back({ &fila(t.ativo), { QString(), t.quantidade, t.valorEur + t.comissaoEur, t.data, false } });
            break;
        case TipoTx::venda:
            vender(t);
            break;
        case TipoTx::troca:
            trocar(t);
            break;
        case TipoTx::transferencia:
            transferir(t);
            break;
        }
        if (!finitos(t, realizacoes)) {
            m_resultado.realizacoes.resize(realizacoes);
            m_resultado.avisos.resize(avisos);
            ignorar(t, u"os valores são demasiado grandes para calcular os totais."_s);
            return;
        }
        aplicar();
    }

    [[nodiscard]] ResultadoFifo concluir() &&
    {
        for (Fila *f : m_porOrdemDoPrimeiroLote) {
            if (f->vazia())
                continue;
            const auto inicio = f->lotes.begin() + static_cast<std::ptrdiff_t>(f->inicio);
            m_resultado.lotes.append({ f->ativo, QList<Lote>(std::make_move_iterator(inicio), std::make_move_iterator(f->lotes.end())) });
        }
        return std::move(m_resultado);
    }

private:
    void ignorar(const Transacao &t, const QString &motivo)
    {
        m_resultado.avisos.append(u"A transação %1 de %2 foi ignorada: %3"_s.arg(t.id, t.data.textoDataUtc(), motivo));
    }

    void vender(const Transacao &t)
    {
        Fila &f = fila(t.ativo);
        for (const Parte &p : _consumir(f, t.data, t.quantidade)) {
            m_resultado.realizacoes.append({
                .ativo = f.ativo,
                .quantidade = p.quantidade,
                .dataVenda = t.data,
                .valorVenda = p.quantidade / t.quantidade * (t.valorEur - t.comissaoEur),
                .dataCompra = p.data,
                .custo = p.custo,
                .isento = !p.semHistorico && diasEntre(t.data, p.data) >= diasIsencao,
                .troca = false,
                .semHistorico = p.semHistorico,
                .pais = t.pais,
            });
            if (p.semHistorico)
                m_resultado.avisos.append(u"Venda de %1 %2 em %3 sem compra registada antes: falta histórico (assumido custo 0)."_s.arg(
                    textoQuantidade(p.quantidade), f.ativo, t.data.textoDataUtc()));
        }
    }

    void trocar(const Transacao &t)
    {
        // A valid swap has its received side.
        Fila &dada = fila(t.ativo);
        Fila &recebida = fila(*t.ativoRecebido);
        const double qRecebida = *t.quantidadeRecebida;
        for (const Parte &p : _consumir(dada, t.data, t.quantidade)) {
            const double s = p.quantidade / t.quantidade;
            if (p.semHistorico || diasEntre(t.data, p.data) < diasIsencao) {
                const Instante data = m_trocaHerdaData && !p.semHistorico ? p.data : t.data;
                m_lotes.push_back({ &recebida, { QString(), s * qRecebida, p.custo + t.comissaoEur * s, data, p.semHistorico } });
                if (p.semHistorico)
                    m_resultado.avisos.append(u"Troca de %1 %2 em %3 sem compra registada antes: falta histórico (o %4 recebido fica com custo 0)."_s.arg(
                        textoQuantidade(p.quantidade), dada.ativo, t.data.textoDataUtc(), recebida.ativo));
                continue;
            }
            m_resultado.realizacoes.append({
                .ativo = dada.ativo,
                .quantidade = p.quantidade,
                .dataVenda = t.data,
                .valorVenda = t.valorEur * s,
                .dataCompra = p.data,
                .custo = p.custo,
                .isento = true,
                .troca = true,
                .semHistorico = false,
                .pais = t.pais,
            });
            m_lotes.push_back({ &recebida, { QString(), s * qRecebida, (t.valorEur + t.comissaoEur) * s, t.data, false } });
        }
    }

    /**
     * One queue for the asset: the units stay where they are in it, with their cost and date; only the oldest
     * ones shrink by what the network fee took in kind.
     */
    void transferir(const Transacao &t)
    {
        Fila &f = fila(t.ativo);
        const double chegam = t.quantidadeQueChega() / t.quantidade;
        if (chegam == 1)
            return;
        double rest = t.quantidade;
        for (std::size_t i = f.inicio; rest > (t.quantidade + 1) * 1e-12 && i < f.lotes.size(); ++i) {
            Lote &lote = f.lotes[i];
            const double take = std::min(rest, lote.quantidade);
            lote.quantidade -= take * (1 - chegam);
            rest -= take;
        }
    }

    /**
     * FIFO consumption: the slices a disposal of `qty` takes, oldest lot first, with the excess as a slice without
     * history. The queue is left as it is; `aplicar` takes them.
     */
    const std::vector<Parte> &_consumir(Fila &f, Instante data, double qty)
    {
        m_partes.clear();
        Consumo consumo;
        double rest = qty;
        // Relative to the disposal, as a double cannot resolve less than that on a large quantity: a sale
        // ending on a lot boundary would otherwise take a slice of rounding noise from the next lot.
        const double poeira = (qty + 1) * 1e-12;
        for (std::size_t i = f.inicio; rest > poeira && i < f.lotes.size(); ++i) {
            const Lote &first = f.lotes[i];
            const double take = rest >= first.quantidade ? first.quantidade : rest;
            // Taking the whole lot takes its whole cost, also for a lot of nothing (no 0/0).
            const double c = take == first.quantidade ? first.custo : first.custo * (take / first.quantidade);
            m_partes.push_back({ take, c, first.data, first.semHistorico });
            // Dust left by rounding goes with the lot.
            if (first.quantidade - take <= (take + 1) * 1e-12)
                ++consumo.retirados;
            else
                consumo.fica = std::pair(first.quantidade - take, first.custo - c);
            rest -= take;
        }
        if (rest > (qty + 1) * 1e-9)
            m_partes.push_back({ rest, 0, data, true });
        m_consumo.emplace(&f, consumo);
        return m_partes;
    }

    /** Whether every figure the transaction brings (its slices from `primeira` on), and the year's sums with them, is a finite number. */
    [[nodiscard]] bool finitos(const Transacao &t, qsizetype primeira)
    {
        for (const auto &[f, lote] : m_lotes)
            if (!std::isfinite(lote.quantidade) || !std::isfinite(lote.custo))
                return false;
        if (primeira == m_resultado.realizacoes.size())
            return true;
        const int ano = m_anos.de(t.data);
        if (ano != m_somas.ano)
            m_somas = { .ano = ano };
        SomasAno somas = m_somas;
        for (qsizetype i = primeira; i < m_resultado.realizacoes.size(); ++i) {
            const Realizacao &r = std::as_const(m_resultado.realizacoes)[i];
            if (!std::isfinite(r.valorVenda) || !std::isfinite(r.resultado()))
                return false;
            somas.somar(r);
        }
        if (!somas.finitas())
            return false;
        m_somas = somas;
        return true;
    }

    void aplicar()
    {
        if (m_consumo) {
            auto &[f, consumo] = *m_consumo;
            for (std::size_t i = 0; i < consumo.retirados; ++i)
                f->retirarPrimeiro();
            if (consumo.fica) {
                f->primeiro().quantidade = consumo.fica->first;
                f->primeiro().custo = consumo.fica->second;
            }
        }
        for (auto &[f, lote] : m_lotes)
            acrescentar(*f, std::move(lote));
    }

    void acrescentar(Fila &f, Lote lote)
    {
        lote.ativo = f.ativo;
        if (!f.recebeuLote) {
            f.recebeuLote = true;
            m_porOrdemDoPrimeiroLote.push_back(&f);
        }
        f.lotes.push_back(std::move(lote));
    }

    /** The queue of a ticker; tickers that differ only in case share one. */
    Fila &fila(const QString &ticker)
    {
        if (const std::optional<Fila *> conhecida = m_porTicker.procurar(ticker))
            return **conhecida;
        const QString ativo = ticker.toUpper();
        Fila *f = m_porTicker.procurar(ativo).value_or(nullptr);
        if (!f) {
            f = &m_filas.emplace_back(Fila { .ativo = ativo });
            m_porTicker.inserir(ativo, f);
        }
        m_porTicker.inserir(ticker, f);
        return *f;
    }

    bool m_trocaHerdaData;
    std::deque<Fila> m_filas; // a deque keeps the queues in place as more are added
    MapaTextos<Fila *> m_porTicker; // as written and upper-cased
    std::vector<Fila *> m_porOrdemDoPrimeiroLote;
    AnosUtc m_anos;
    SomasAno m_somas;
    ResultadoFifo m_resultado;
    // The current transaction's effects, kept from one to the next so that their storage is reused.
    std::vector<Parte> m_partes;
    std::optional<std::pair<Fila *, Consumo>> m_consumo;
    std::vector<std::pair<Fila *, Lote>> m_lotes;
};

} // namespace

Instante Lote::isentoEm() const
{
    return data.diaUtc() + std::chrono::hours(24 * diasIsencao);
}

const QList<Lote> &ResultadoFifo::lotesDe(QStringView ativo) const
{
    static const QList<Lote> nenhum;
    for (const LotesAtivo &l : lotes)
        if (l.ativo == ativo)
            return l.lotes;
    return nenhum;
}

double ResultadoFifo::quantidade(QStringView ativo) const
{
    double soma = 0;
    for (const Lote &l : lotesDe(ativo))
        soma += l.quantidade;
    return soma;
}

double ResultadoFifo::custo(QStringView ativo) const
{
    double soma = 0;
    for (const Lote &l : lotesDe(ativo))
        soma += l.custo;
    return soma;
}

ResultadoFifo calcularFifo(FonteFifo &transacoes, bool trocaHerdaData)
{
    qsizetype disposicoes = 0;
    bool ordenadas = true;
    for (qsizetype i = 0; i < transacoes.tamanho(); ++i) {
        const TipoTx tipo = transacoes.tipo(i);
        disposicoes += tipo == TipoTx::venda || tipo == TipoTx::troca;
        ordenadas = ordenadas && (i == 0 || transacoes.data(i - 1) <= transacoes.data(i));
    }
    Motor motor(trocaHerdaData, disposicoes);
    // A list already in date order, as most are, needs no order of its own.
    if (ordenadas) {
        for (qsizetype i = 0; i < transacoes.tamanho(); ++i)
            motor.processar(transacoes.transacao(i));
    } else {
        for (const Chave &c : ordemCronologica(transacoes))
            motor.processar(transacoes.transacao(c.posicao));
    }
    return std::move(motor).concluir();
}

ResultadoFifo calcularFifo(const QList<Transacao> &transacoes, bool trocaHerdaData)
{
    FonteLista fonte(transacoes);
    return calcularFifo(fonte, trocaHerdaData);
}
