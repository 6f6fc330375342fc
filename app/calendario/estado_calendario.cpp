#include "calendario/estado_calendario.h"

#include "util/acompanhar.h"
#include "util/definicoes.h"
#include "util/num.h"

#include <algorithm>
#include <array>
#include <exception>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace
{
struct Tipo {
    const char16_t *chave;
    const char16_t *rotulo;
    const char16_t *icone;
};

// The kinds, in the order of the filter chips.
constexpr std::array<Tipo, 5> tipos{{
    {u"fed", u"Fed", u"account_balance"},
    {u"bce", u"BCE", u"euro"},
    {u"btc", u"Bitcoin", u"currency_bitcoin"},
    {u"meu", u"Os meus", u"push_pin"},
    {u"portfolio", u"Portfólio", u"account_balance_wallet"},
}};

const Tipo *tipoDe(const QString &chave)
{
    const auto t = std::find_if(tipos.begin(), tipos.end(), [&chave](const Tipo &t) { return chave == QStringView(t.chave); });
    return t == tipos.end() ? nullptr : &*t;
}

const std::array<const char16_t *, 12> meses{u"janeiro", u"fevereiro", u"março",    u"abril",   u"maio",     u"junho",
                                             u"julho",   u"agosto",    u"setembro", u"outubro", u"novembro", u"dezembro"};

QDate diaLocal(Instante t)
{
    const CamposData c = t.camposLocais();
    return QDate(c.ano, c.mes, c.dia);
}

QString relativo(qint64 dias)
{
    if (dias == 0)
        return u"hoje"_s;
    if (dias == 1)
        return u"amanhã"_s;
    if (dias < 0)
        return u"há "_s + contagem(-dias, u"dia", u"dias");
    return u"daqui a "_s + contagem(dias, u"dia", u"dias");
}

QString doisDigitos(int n)
{
    return u"%1"_s.arg(n, 2, 10, QChar(u'0'));
}

// Events that started up to this long ago are still listed.
constexpr auto janelaPassada = 6h;

/** What one load brought; a source that failed leaves its part empty and says why. */
struct Carga {
    std::optional<std::pair<QList<Evento>, QString>> oficiais;
    std::optional<QList<Evento>> meus;
    std::optional<QList<Evento>> portfolio;
    std::optional<Evento> halving;
    QString erro;
};

QCoro::Task<Carga> carregarTudo(FonteCalendario fonte)
{
    Carga carga;
    try {
        carga.oficiais = co_await fonte.oficiais();
    } catch (const std::exception &e) {
        carga.erro = QString::fromUtf8(e.what());
    }
    try {
        carga.meus = fonte.meus();
    } catch (const std::exception &e) {
        if (carga.erro.isEmpty())
            carga.erro = QString::fromUtf8(e.what());
    }
    try {
        carga.portfolio = fonte.doPortfolio();
    } catch (const std::exception &e) {
        if (carga.erro.isEmpty())
            carga.erro = QString::fromUtf8(e.what());
    }
    carga.halving = co_await fonte.halving();
    co_return carga;
}
} // namespace

QString quando(Instante data, Instante agora)
{
    const CamposData c = data.camposLocais();
    // Calendar days, not 24-hour spans: a clock change makes a day 23 or 25 hours long.
    const qint64 dias = diaLocal(agora).daysTo(QDate(c.ano, c.mes, c.dia));
    return u"%1 de %2 de %3, %4:%5 · %6"_s.arg(QString::number(c.dia), QStringView(meses[static_cast<std::size_t>(c.mes - 1)]).toString(),
                                                 QString::number(c.ano), doisDigitos(c.hora), doisDigitos(c.minuto), relativo(dias));
}

EstadoCalendario::EstadoCalendario(QObject *parent)
    : QObject(parent)
{
    for (const Tipo &t : tipos)
        m_escolhidos.append(QStringView(t.chave).toString());
    prepararNovo();
    m_relogio.setInterval(60s);
    connect(&m_relogio, &QTimer::timeout, this, &EstadoCalendario::reconstruir);
    m_relogio.start();
    carregar();
}

QList<FiltroCalendario> EstadoCalendario::filtros()
{
    QList<FiltroCalendario> r;
    for (const Tipo &t : tipos)
        r.append({QStringView(t.chave).toString(), QStringView(t.rotulo).toString(), QStringView(t.icone).toString()});
    return r;
}

QList<bool> EstadoCalendario::marcados() const
{
    QList<bool> r;
    for (const Tipo &t : tipos)
        r.append(m_escolhidos.contains(QStringView(t.chave).toString()));
    return r;
}

QString EstadoCalendario::rodape() const
{
    return u"Horas na tua hora local. Reuniões da Fed e do BCE segundo os calendários oficiais (as de 2027 são indicativas). "
           u"Fonte dos dados: %1. O halving é estimado com dados de %2. Usa \"Evento meu\" para unlocks de tokens ou outras "
           u"datas que acompanhes."_s.arg(m_origem, Definicoes::valor(Definicao::ExploradorBitcoinNome));
}

QString EstadoCalendario::textoMomento() const
{
    return u"%1/%2/%3 %4:%5"_s.arg(QString::number(m_dia.day()), QString::number(m_dia.month()), QString::number(m_dia.year()),
                                   doisDigitos(m_hora), doisDigitos(m_minuto));
}

QString EstadoCalendario::diaMomento() const
{
    return m_dia.toString(u"yyyy-MM-dd"_s);
}

int EstadoCalendario::horaMomento() const
{
    return m_hora;
}

int EstadoCalendario::minutoMomento() const
{
    return m_minuto;
}

QString EstadoCalendario::dataMinima()
{
    return u"2020-01-01"_s;
}

QString EstadoCalendario::dataMaxima()
{
    return u"2035-01-01"_s;
}

void EstadoCalendario::carregar()
{
    if (m_carregando)
        return;
    m_carregando = true;
    Q_EMIT carregandoAlterado();
    acompanhar(
        carregarTudo(m_fonte), this,
        [this](Carga carga) {
            if (carga.oficiais)
                std::tie(m_oficiais, m_origem) = std::move(*carga.oficiais);
            if (carga.meus)
                m_meus = std::move(*carga.meus);
            if (carga.portfolio)
                m_portfolio = std::move(*carga.portfolio);
            m_halving = std::move(carga.halving);
            m_carregando = false;
            reconstruir();
            Q_EMIT listaAlterada();
            Q_EMIT carregandoAlterado();
            if (!carga.erro.isEmpty())
                definirMensagem(carga.erro);
        },
        [this](const std::exception &e) {
            m_carregando = false;
            Q_EMIT carregandoAlterado();
            definirMensagem(QString::fromUtf8(e.what()));
        });
}

void EstadoCalendario::alternar(const QString &chave)
{
    if (!tipoDe(chave))
        return;
    if (!m_escolhidos.removeOne(chave))
        m_escolhidos.append(chave);
    reconstruir();
    Q_EMIT listaAlterada();
}

void EstadoCalendario::prepararNovo()
{
    const CamposData c = (Instante::agora() + 24h).camposLocais();
    definirMomento(QDate(c.ano, c.mes, c.dia), c.hora, c.minuto);
    m_diaEscolhido = {};
}

void EstadoCalendario::escolherDia(const QString &dia)
{
    m_diaEscolhido = QDate::fromString(dia, u"yyyy-MM-dd"_s);
}

void EstadoCalendario::escolherHora(int hora, int minuto)
{
    if (m_diaEscolhido.isValid())
        definirMomento(m_diaEscolhido, hora, minuto);
}

void EstadoCalendario::horaDispensada()
{
    escolherHora(9, 0);
}

void EstadoCalendario::guardarNovo(const QString &titulo, const QString &nota)
{
    const QString t = titulo.trimmed();
    if (t.isEmpty())
        return;
    Evento e;
    e.id = u"meu-%1"_s.arg(Instante::agora().microssegundos());
    e.data = Instante::deLocal({m_dia.year(), m_dia.month(), m_dia.day(), m_hora, m_minuto});
    e.tipo = u"meu"_s;
    e.titulo = t;
    e.detalhe = nota.trimmed();
    try {
        m_meus = m_fonte.adicionarMeu(e);
    } catch (const std::exception &erro) {
        definirMensagem(QString::fromUtf8(erro.what()));
        return;
    }
    reconstruir();
    Q_EMIT listaAlterada();
}

void EstadoCalendario::apagar(const QString &id)
{
    try {
        m_meus = m_fonte.apagarMeu(id);
    } catch (const std::exception &erro) {
        definirMensagem(QString::fromUtf8(erro.what()));
        return;
    }
    reconstruir();
    Q_EMIT listaAlterada();
}

void EstadoCalendario::esquecerMensagem()
{
    definirMensagem({});
}

void EstadoCalendario::reconstruir()
{
    const Instante agora = Instante::agora();
    const Instante limite = agora - janelaPassada;
    QList<const Evento *> visiveis;
    const auto juntar = [&](const Evento &e) {
        if (tipoDe(e.tipo) && m_escolhidos.contains(e.tipo) && e.data > limite)
            visiveis.append(&e);
    };
    std::for_each(m_oficiais.begin(), m_oficiais.end(), juntar);
    std::for_each(m_meus.begin(), m_meus.end(), juntar);
    std::for_each(m_portfolio.begin(), m_portfolio.end(), juntar);
    if (m_halving)
        juntar(*m_halving);
    std::stable_sort(visiveis.begin(), visiveis.end(), [](const Evento *a, const Evento *b) { return a->data < b->data; });

    QList<LinhaEvento> linhas;
    linhas.reserve(visiveis.size());
    for (const Evento *e : visiveis) {
        const bool meu = e->tipo == u"meu";
        const QString fonte = !meu && e->fonte && e->fonte->startsWith(u"https://") ? *e->fonte : QString();
        linhas.append({e->id, e->titulo, quando(e->data, agora), e->detalhe, QStringView(tipoDe(e->tipo)->icone).toString(), meu, fonte});
    }
    if (linhas == m_linhas)
        return;
    m_linhas = std::move(linhas);
    Q_EMIT listaAlterada();
}

void EstadoCalendario::definirMensagem(const QString &mensagem)
{
    m_mensagem = mensagem;
    Q_EMIT mensagemAlterada();
}

void EstadoCalendario::definirMomento(QDate dia, int hora, int minuto)
{
    m_dia = dia;
    m_hora = hora;
    m_minuto = minuto;
    Q_EMIT momentoAlterado();
}
