#include "portfolio/fifo/fifo.h"

#include "util/mapa_textos.h"
#include "util/num.h"

#include <QHash>
#include <QSet>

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
 * Lots oldest first. Consumed lots leave from the front by moving `inicio`; the storage is compacted once the consumed
 * part outweighs the open one, so memory follows the open lots and each lot is moved O(1) times.
 */
struct Sequencia {
    std::vector<Lote> lotes {};
    std::size_t inicio = 0;

    [[nodiscard]] bool vazia() const { return inicio == lotes.size(); }

    void retirarPrimeiros(std::size_t n)
    {
        inicio += n;
        if (inicio == lotes.size()) {
            lotes.clear();
            inicio = 0;
        } else if (inicio >= 64 && inicio * 2 >= lotes.size()) {
            lotes.erase(lotes.begin(), lotes.begin() + static_cast<std::ptrdiff_t>(inicio));
            inicio = 0;
        }
    }
};

struct Ativo;

/**
 * The lots of one asset (at one provider, when FIFO runs per provider) as a queue, in the order they were appended.
 * Lots moved in by a transfer take their place by date: those older than the last lot appended wait in `chegadas`,
 * kept in date order, and the two are read merged by date, so that a transfer never shifts a long queue.
 */
struct Fila {
    Ativo *dono = nullptr;
    QString ativo {};
    /** Empty with one queue per asset. */
    QString origem {};
    Sequencia proprios {};
    Sequencia chegadas {};

    [[nodiscard]] bool vazia() const { return proprios.vazia() && chegadas.vazia(); }

    void noFim(Lote lote) { proprios.lotes.push_back(std::move(lote)); }

    /** Puts a lot in its place by date: behind every lot of the same date or older. */
    void porData(Lote lote)
    {
        if (chegadas.vazia() && (proprios.vazia() || proprios.lotes.back().data <= lote.data)) {
            noFim(std::move(lote));
            return;
        }
        const auto lugar = std::upper_bound(chegadas.lotes.begin() + static_cast<std::ptrdiff_t>(chegadas.inicio), chegadas.lotes.end(), lote.data,
            [](Instante data, const Lote &l) { return data < l.data; });
        chegadas.lotes.insert(lugar, std::move(lote));
    }

    /**
     * Walks the open lots oldest first, merging the two by date (a lot of the queue before a moved-in one of the
     * same date), until `seguir(lote, dosChegados)` returns false.
     */
    template<typename Seguir>
    void percorrer(Seguir seguir) const
    {
        std::size_t i = proprios.inicio;
        std::size_t j = chegadas.inicio;
        while (i < proprios.lotes.size() || j < chegadas.lotes.size()) {
            const bool chegado = j < chegadas.lotes.size() && (i == proprios.lotes.size() || chegadas.lotes[j].data < proprios.lotes[i].data);
            if (!seguir(chegado ? chegadas.lotes[j++] : proprios.lotes[i++], chegado))
                return;
        }
    }
};

/** The queues of one asset: one, or one per provider. */
struct Ativo {
    QString ativo {};
    std::vector<Fila *> filas {};
    bool recebeuLote = false;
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
    /** Lots that go whole (or leave only rounding dust), of the queue's own and of those moved in. */
    std::size_t retirados = 0;
    std::size_t retiradosChegados = 0;
    /** The lot after them when it is only partly taken: what it keeps, and whether it is one moved in. */
    std::optional<std::pair<double, double>> fica;
    bool ficaChegado = false;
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
        else if (resultado < 0 && !r.perdaNaoConta)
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
    Motor(const OpcoesFifo &opcoes, qsizetype disposicoes)
        : m_opcoes(opcoes)
        , m_paises(opcoes.paises)
        , m_anos(opcoes.fuso)
    {
        m_resultado.opcoes = opcoes;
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
            m_lotes.push_back({ &fila(t.ativo, t.origem), { QString(), t.quantidade, t.valorEur + t.comissaoEur, t.data, false } });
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
        for (Ativo *a : m_porOrdemDoPrimeiroLote) {
            QList<Lote> lotes;
            for (Fila *f : a->filas) {
                if (f->chegadas.vazia()) {
                    const auto inicio = f->proprios.lotes.begin() + static_cast<std::ptrdiff_t>(f->proprios.inicio);
                    lotes.append(QList<Lote>(std::make_move_iterator(inicio), std::make_move_iterator(f->proprios.lotes.end())));
                    continue;
                }
                f->percorrer([&lotes](const Lote &l, bool) {
                    lotes.append(l);
                    return true;
                });
            }
            if (!lotes.isEmpty())
                m_resultado.lotes.append({ a->ativo, std::move(lotes) });
        }
        return std::move(m_resultado);
    }

private:
    void ignorar(const Transacao &t, const QString &motivo)
    {
        m_resultado.avisos.append(u"A transação %1 de %2 foi ignorada: %3"_s.arg(t.id, data(t), motivo));
    }

    void vender(const Transacao &t)
    {
        Fila &f = fila(t.ativo, t.origem);
        const EstatutoPais contraparte = estatutoDe(t);
        for (const Parte &p : _consumir(f, t.data, t.quantidade)) {
            const bool longo = !p.semHistorico && dias(t.data, p.data) >= diasIsencao;
            acrescentarRealizacao(contraparte, {
                .ativo = f.ativo,
                .quantidade = p.quantidade,
                .dataVenda = t.data,
                .valorVenda = p.quantidade / t.quantidade * (t.valorEur - t.comissaoEur),
                .dataCompra = p.data,
                .custo = p.custo,
                .isento = longo && !contraparte.semExclusao(),
                .troca = false,
                .semHistorico = p.semHistorico,
                .pais = t.pais,
                .fuso = m_opcoes.fuso,
                .art10n21 = longo && contraparte.semExclusao(),
            });
            if (p.semHistorico)
                m_resultado.avisos.append(u"Venda de %1 %2 em %3 sem compra registada antes%4: falta histórico (assumido custo 0).%5"_s.arg(
                    textoQuantidade(p.quantidade), f.ativo, data(t), naOrigem(f), outrasOrigens(f)));
        }
    }

    void trocar(const Transacao &t)
    {
        // A valid swap has its received side.
        Fila &dada = fila(t.ativo, t.origem);
        Fila &recebida = fila(*t.ativoRecebido, t.origem);
        const double qRecebida = *t.quantidadeRecebida;
        const EstatutoPais contraparte = estatutoDe(t);
        for (const Parte &p : _consumir(dada, t.data, t.quantidade)) {
            const double s = p.quantidade / t.quantidade;
            const bool longo = !p.semHistorico && dias(t.data, p.data) >= diasIsencao;
            // Without the exclusion (art. 10.º, n.º 21) a swap is realised whatever the holding time.
            if (p.semHistorico || (!longo && !contraparte.semExclusao())) {
                const Instante desde = m_opcoes.trocaHerdaData && !p.semHistorico ? p.data : t.data;
                m_lotes.push_back({ &recebida, { QString(), s * qRecebida, p.custo + t.comissaoEur * s, desde, p.semHistorico } });
                if (p.semHistorico)
                    m_resultado.avisos.append(u"Troca de %1 %2 em %3 sem compra registada antes%4: falta histórico (o %5 recebido fica com custo 0).%6"_s.arg(
                        textoQuantidade(p.quantidade), dada.ativo, data(t), naOrigem(dada), recebida.ativo, outrasOrigens(dada)));
                continue;
            }
            acrescentarRealizacao(contraparte, {
                .ativo = dada.ativo,
                .quantidade = p.quantidade,
                .dataVenda = t.data,
                .valorVenda = t.valorEur * s,
                .dataCompra = p.data,
                .custo = p.custo,
                .isento = !contraparte.semExclusao(),
                .troca = true,
                .semHistorico = false,
                .pais = t.pais,
                .fuso = m_opcoes.fuso,
                .art10n21 = contraparte.semExclusao(),
            });
            m_lotes.push_back({ &recebida, { QString(), s * qRecebida, (t.valorEur + t.comissaoEur) * s, t.data, false } });
        }
    }

    /** A taxable loss against a privileged regime does not count (art. 43.º, n.º 5). */
    void acrescentarRealizacao(const EstatutoPais &contraparte, Realizacao r)
    {
        r.perdaNaoConta = contraparte.regimePrivilegiado && !r.isento && r.resultado() < 0;
        m_resultado.realizacoes.append(std::move(r));
    }

    /**
     * Where the disposal's counterparty stands, from 2023 on (before, no tax applied and neither rule did). The last
     * country and year asked for are kept: disposals mostly repeat them.
     */
    EstatutoPais estatutoDe(const Transacao &t)
    {
        const int ano = m_anos.de(t.data);
        if (ano < primeiroAnoRegimeCripto || t.pais.isEmpty())
            return {};
        if (ano != m_ultimoEstatuto.ano || t.pais != m_ultimoEstatuto.pais) {
            // The shipped list is read at the first counterparty from 2023 on: a history without one, or an empty one, never asks.
            if (!m_paises)
                m_paises = &PaisesFiscais::daAplicacao();
            m_ultimoEstatuto = { t.pais, ano, m_paises->estatuto(t.pais, ano) };
            if (const QString aviso = PaisesFiscais::aviso(t.pais, m_ultimoEstatuto.estatuto.categoria); !aviso.isEmpty() && !m_paisesAvisados.contains(t.pais)) {
                m_paisesAvisados.insert(t.pais);
                m_resultado.avisosPais.append(aviso);
            }
        }
        return m_ultimoEstatuto.estatuto;
    }

    void transferir(const Transacao &t)
    {
        const double chegam = t.quantidadeQueChega() / t.quantidade;
        if (!m_opcoes.porEntidade) {
            encolherMaisAntigas(fila(t.ativo, t.origem), t.quantidade, chegam);
            return;
        }
        // A valid transfer has its destination.
        Fila &de = fila(t.ativo, t.origem);
        Fila &para = fila(t.ativo, *t.origemDestino);
        for (const Parte &p : _consumir(de, t.data, t.quantidade)) {
            // The cost of the units the network fee took stays with those that arrive.
            m_lotes.push_back({ &para, { QString(), p.quantidade * chegam, p.custo, p.data, p.semHistorico }, true });
            if (p.semHistorico)
                m_resultado.avisos.append(
                    u"Transferência de %1 %2 de %3 para %4 em %5 sem compra registada antes%6: falta histórico (as unidades em falta chegam com custo 0).%7"_s
                        .arg(textoQuantidade(p.quantidade), de.ativo, t.origem, para.origem, data(t), naOrigem(de), outrasOrigens(de, &para)));
        }
    }

    /**
     * With one queue for the asset the units stay where they are in it, with their cost and date; only the oldest
     * ones shrink by what the network fee took in kind.
     */
    static void encolherMaisAntigas(Fila &f, double quantidade, double chegam)
    {
        if (chegam == 1)
            return;
        double rest = quantidade;
        // With one queue per asset no lot is ever moved in.
        std::vector<Lote> &lotes = f.proprios.lotes;
        for (std::size_t i = f.proprios.inicio; rest > (quantidade + 1) * 1e-12 && i < lotes.size(); ++i) {
            Lote &lote = lotes[i];
            const double take = std::min(rest, lote.quantidade);
            lote.quantidade -= take * (1 - chegam);
            rest -= take;
        }
    }

    [[nodiscard]] qint64 dias(Instante venda, Instante compra) const { return diasCivisEntre(venda, compra, m_opcoes.fuso); }
    [[nodiscard]] QString data(const Transacao &t) const { return textoDataCivil(t.data, m_opcoes.fuso); }

    /** " em Binance" for a warning about the queue of one provider; nothing with one queue per asset. */
    [[nodiscard]] QString naOrigem(const Fila &f) const { return m_opcoes.porEntidade ? u" em "_s + f.origem : QString(); }

    /** The hint that the units may be at another provider, naming those that hold the asset now. */
    [[nodiscard]] QString outrasOrigens(const Fila &f, const Fila *tambemNao = nullptr) const
    {
        if (!m_opcoes.porEntidade)
            return {};
        QStringList outras;
        for (const Fila *outra : f.dono->filas)
            if (outra != &f && outra != tambemNao && !outra->vazia())
                outras.append(outra->origem);
        return outras.isEmpty() ? QString() : u" Há %1 em %2: regista a transferência."_s.arg(f.ativo, outras.join(u", "_s));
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
        f.percorrer([&](const Lote &first, bool chegado) {
            if (rest <= poeira)
                return false;
            const double take = rest >= first.quantidade ? first.quantidade : rest;
            // Taking the whole lot takes its whole cost, also for a lot of nothing (no 0/0).
            const double c = take == first.quantidade ? first.custo : first.custo * (take / first.quantidade);
            m_partes.push_back({ take, c, first.data, first.semHistorico });
            // Dust left by rounding goes with the lot.
            if (first.quantidade - take <= (take + 1) * 1e-12) {
                ++(chegado ? consumo.retiradosChegados : consumo.retirados);
            } else {
                consumo.fica = std::pair(first.quantidade - take, first.custo - c);
                consumo.ficaChegado = chegado;
            }
            rest -= take;
            return true;
        });
        if (rest > (qty + 1) * 1e-9)
            m_partes.push_back({ rest, 0, data, true });
        m_consumo.emplace(&f, consumo);
        return m_partes;
    }

    /** Whether every figure the transaction brings (its slices from `primeira` on), and the year's sums with them, is a finite number. */
    [[nodiscard]] bool finitos(const Transacao &t, qsizetype primeira)
    {
        for (const auto &[f, lote, porData] : m_lotes)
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
            f->proprios.retirarPrimeiros(consumo.retirados);
            f->chegadas.retirarPrimeiros(consumo.retiradosChegados);
            if (consumo.fica) {
                Sequencia &parcial = consumo.ficaChegado ? f->chegadas : f->proprios;
                Lote &primeiro = parcial.lotes[parcial.inicio];
                primeiro.quantidade = consumo.fica->first;
                primeiro.custo = consumo.fica->second;
            }
        }
        for (auto &[f, lote, porData] : m_lotes)
            acrescentar(*f, std::move(lote), porData);
    }

    void acrescentar(Fila &f, Lote lote, bool porData)
    {
        lote.ativo = f.ativo;
        lote.origem = f.origem;
        Ativo &a = *f.dono;
        if (!a.recebeuLote) {
            a.recebeuLote = true;
            m_porOrdemDoPrimeiroLote.push_back(&a);
        }
        if (porData)
            f.porData(std::move(lote));
        else
            f.noFim(std::move(lote));
    }

    /** The queue of a ticker at a provider (one for all of them unless FIFO runs per provider); tickers that differ only in case share one. */
    Fila &fila(const QString &ticker, const QString &origem)
    {
        Ativo &a = ativo(ticker);
        if (!m_opcoes.porEntidade)
            return *a.filas.front();
        for (Fila *f : a.filas)
            if (f->origem == origem)
                return *f;
        return *a.filas.emplace_back(&m_filas.emplace_back(Fila { .dono = &a, .ativo = a.ativo, .origem = origem }));
    }

    Ativo &ativo(const QString &ticker)
    {
        if (const std::optional<Ativo *> conhecido = m_porTicker.procurar(ticker))
            return **conhecido;
        const QString nome = ticker.toUpper();
        Ativo *a = m_porTicker.procurar(nome).value_or(nullptr);
        if (!a) {
            a = &m_ativos.emplace_back(Ativo { .ativo = nome });
            if (!m_opcoes.porEntidade)
                a->filas.push_back(&m_filas.emplace_back(Fila { .dono = a, .ativo = nome }));
            m_porTicker.inserir(nome, a);
        }
        m_porTicker.inserir(ticker, a);
        return *a;
    }

    OpcoesFifo m_opcoes;
    const PaisesFiscais *m_paises;
    struct UltimoEstatuto {
        QString pais;
        int ano = 0;
        EstatutoPais estatuto;
    } m_ultimoEstatuto;
    QSet<QString> m_paisesAvisados;
    // Deques keep the queues and assets in place as more are added.
    std::deque<Fila> m_filas;
    std::deque<Ativo> m_ativos;
    MapaTextos<Ativo *> m_porTicker; // as written and upper-cased
    std::vector<Ativo *> m_porOrdemDoPrimeiroLote;
    AnosCivis m_anos;
    SomasAno m_somas;
    ResultadoFifo m_resultado;
    // The current transaction's effects, kept from one to the next so that their storage is reused.
    std::vector<Parte> m_partes;
    std::optional<std::pair<Fila *, Consumo>> m_consumo;
    /** Each new lot, its queue, and whether it takes its place by date (units moved in) rather than at the back. */
    struct NovoLote {
        Fila *fila;
        Lote lote;
        bool porData = false;
    };
    std::vector<NovoLote> m_lotes;
};

} // namespace

Instante Lote::isentoEm(FusoPortugues fuso) const
{
    return inicioDoDiaCivil(diaCivil(data, fuso) + diasIsencao, fuso);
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

ResultadoFifo calcularFifo(FonteFifo &transacoes, const OpcoesFifo &opcoes)
{
    qsizetype disposicoes = 0;
    bool ordenadas = true;
    for (qsizetype i = 0; i < transacoes.tamanho(); ++i) {
        const TipoTx tipo = transacoes.tipo(i);
        disposicoes += tipo == TipoTx::venda || tipo == TipoTx::troca;
        ordenadas = ordenadas && (i == 0 || transacoes.data(i - 1) <= transacoes.data(i));
    }
    Motor motor(opcoes, disposicoes);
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

ResultadoFifo calcularFifo(const QList<Transacao> &transacoes, const OpcoesFifo &opcoes)
{
    FonteLista fonte(transacoes);
    return calcularFifo(fonte, opcoes);
}

ResultadoFifo calcularFifo(const QList<Transacao> &transacoes, bool trocaHerdaData)
{
    return calcularFifo(transacoes, OpcoesFifo { .trocaHerdaData = trocaHerdaData });
}

QStringList ativosEmVariasOrigens(const QList<Transacao> &transacoes)
{
    QStringList ativos;
    QHash<QString, QString> primeiraOrigem;
    const auto visto = [&](const QString &ticker, const QString &origem) {
        const QString ativo = ticker.toUpper();
        const auto it = primeiraOrigem.constFind(ativo);
        if (it == primeiraOrigem.cend())
            primeiraOrigem.insert(ativo, origem);
        else if (*it != origem && !ativos.contains(ativo))
            ativos.append(ativo);
    };
    for (const Transacao &t : transacoes) {
        visto(t.ativo, t.origem);
        if (t.tipo == TipoTx::troca && t.ativoRecebido)
            visto(*t.ativoRecebido, t.origem);
        if (t.tipo == TipoTx::transferencia && t.origemDestino)
            visto(t.ativo, *t.origemDestino);
    }
    return ativos;
}
