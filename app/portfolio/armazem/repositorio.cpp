#include "portfolio/armazem/repositorio.h"

#include "portfolio/armazem/escrita_atomica.h"
#include "portfolio/armazem/leitura_ficheiro.h"
#include "util/cofre.h"
#include "util/plataforma.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <array>
#include <string_view>

using namespace Qt::StringLiterals;

namespace
{

const QString chaveApi = u"binance_api_key"_s;
const QString segredoApi = u"binance_api_secret"_s;

// Each call to the system's generator is a trip to the kernel, a fifth of a large CSV import when made once per
// identifier; filling a batch at a time keeps every number the system's own, each used for one identifier only.
quint32 aleatorioSeguro()
{
    thread_local std::array<quint32, 256> reserva;
    thread_local std::size_t usados = reserva.size();
    if (usados == reserva.size()) {
        QRandomGenerator::system()->fillRange(reserva.data(), static_cast<qsizetype>(reserva.size()));
        usados = 0;
    }
    return reserva[usados++];
}

/** `n` in base 36 (digits, then lower-case letters), with a leading "-" when negative; returns the end. */
char16_t *escreverBase36(char16_t *destino, qint64 n)
{
    constexpr std::u16string_view algarismos = u"0123456789abcdefghijklmnopqrstuvwxyz";
    if (n < 0)
        *destino++ = u'-';
    // The magnitude as unsigned, which also holds that of the most negative number.
    quint64 resto = n < 0 ? 0 - static_cast<quint64>(n) : static_cast<quint64>(n);
    char16_t invertidos[13];
    char16_t *p = invertidos;
    do {
        *p++ = algarismos[resto % 36];
        resto /= 36;
    } while (resto != 0);
    return std::reverse_copy(invertidos, p, destino);
}

} // namespace

Repositorio::Repositorio(QString pasta, const CofreSeguro *cofre)
    : m_pasta(std::move(pasta))
    , m_cofre(cofre)
{
    // A folder the host never installed (or a relative one) would put portfolio.json in whatever the working
    // directory happens to be, where the next start, from elsewhere, would not find it.
    if (!QDir::isAbsolutePath(m_pasta))
        throw ErroDados(u"A pasta de apoio da aplicação não está definida: o portefólio não pode ser lido nem gravado."_s);
}

Repositorio &Repositorio::instancia()
{
    static Repositorio repositorio(plataforma().pastaApoio, plataforma().cofre);
    return repositorio;
}

QString Repositorio::caminho() const
{
    return QDir(m_pasta).filePath(u"portfolio.json"_s);
}

DocumentoPortfolio Repositorio::lerDoDisco() const
{
    const std::lock_guard trinco(m_ficheiro);
    if (!QFile::exists(caminho()))
        return {};
    return lerComMemoria(caminho(), [this] { return lerPortfolioDoFicheiro(caminho()); });
}

void Repositorio::carregar()
{
    if (m_carregado)
        return;
    // Everything is read before anything is replaced, so a failure leaves the store as it was.
    static_cast<DocumentoPortfolio &>(*this) = lerDoDisco();
    m_carregado = true;
}

void Repositorio::exigirCarregado() const
{
    // Saving before the file was read would replace the user's portfolio (or a damaged file that could still
    // be recovered) with whatever is in memory.
    if (!m_carregado)
        throw ErroDados(u"O portefólio ainda não foi lido do disco; nada foi gravado."_s);
}

void Repositorio::guardar()
{
    exigirCarregado();
    // Encoded outside the lock: only the file itself is one writer's at a time.
    const QByteArray bytes = escreverPortfolio(*this);
    const std::lock_guard trinco(m_ficheiro);
    escreverAtomicamente(caminho(), bytes);
}

QString Repositorio::novoId()
{
    char16_t texto[2 * 14];
    char16_t *fim = escreverBase36(texto, Instante::agora().microssegundos());
    fim = escreverBase36(fim, aleatorioSeguro());
    return QString(reinterpret_cast<const QChar *>(texto), fim - texto);
}

int Repositorio::adicionar(const QList<Transacao> &novas)
{
    exigirCarregado();
    // Refused before the list changes: once in memory such a record would make every later save fail.
    exigirFinitos(novas);
    QSet<QString> chaves = chavesGuardadasEntre(novas);
    int acrescentadas = 0;
    for (const Transacao &t : novas) {
        const qsizetype antes = chaves.size();
        chaves.insert(chaveDuplicado(t));
        if (chaves.size() == antes)
            continue;
        transacoes.append(t);
        ++acrescentadas;
    }
    if (acrescentadas > 0)
        guardar();
    return acrescentadas;
}

QSet<QString> Repositorio::chavesGuardadasEntre(const QList<Transacao> &novas) const
{
    // Writing the key of every stored transaction costs seconds on a large store, for the few a sync brings. A
    // stored key built from the date can only equal a new key written with the same instant, and an external id
    // only one that is itself a key; an external id shaped like a built key ("|" inside) could equal any built key.
    QSet<QString> chavesNovas;
    QSet<qint64> instantes;
    bool todas = false;
    for (const Transacao &t : novas) {
        chavesNovas.insert(chaveDuplicado(t));
        if (t.idExterno)
            todas = todas || t.idExterno->contains(u'|');
        else
            instantes.insert(t.data.microssegundos());
    }
    QSet<QString> guardadas;
    for (const Transacao &t : std::as_const(transacoes)) {
        if (t.idExterno) {
            if (chavesNovas.contains(*t.idExterno))
                guardadas.insert(*t.idExterno);
        } else if (todas || instantes.contains(t.data.microssegundos())) {
            if (QString chave = chaveDuplicado(t); chavesNovas.contains(chave))
                guardadas.insert(std::move(chave));
        }
    }
    return guardadas;
}

void Repositorio::substituir(const Transacao &t)
{
    exigirCarregado();
    exigirFinitos({ t });
    const auto it = std::ranges::find(transacoes, t.id, &Transacao::id);
    if (it != transacoes.end())
        *it = t;
    guardar();
}

void Repositorio::apagar(const QString &id)
{
    exigirCarregado();
    transacoes.removeIf([&id](const Transacao &t) { return t.id == id; });
    guardar();
}

void Repositorio::apagarOrigem()
{
    exigirCarregado();
    // The origin alone would also take the "Binance" records the user typed or imported from a CSV.
    transacoes.removeIf([](const Transacao &t) { return t.origem == u"Binance" && t.idExterno && t.idExterno->startsWith(u"binance-"); });
    guardar();
}

const CofreSeguro &Repositorio::cofre() const
{
    if (!m_cofre)
        throw ErroCofre(u"Não há cofre seguro instalado."_s);
    return *m_cofre;
}

QCoro::Task<std::optional<std::pair<QString, QString>>> Repositorio::lerChaves() const
{
    const CofreSeguro &c = cofre();
    const std::optional<QString> chave = co_await c.ler(chaveApi);
    const std::optional<QString> segredo = co_await c.ler(segredoApi);
    if (!chave || !segredo)
        co_return std::nullopt;
    co_return std::pair(*chave, *segredo);
}

QCoro::Task<> Repositorio::guardarChaves(QString chave, QString segredo) const
{
    const CofreSeguro &c = cofre();
    co_await c.gravar(chaveApi, chave);
    co_await c.gravar(segredoApi, segredo);
}

QCoro::Task<> Repositorio::apagarChaves() const
{
    const CofreSeguro &c = cofre();
    co_await c.apagar(chaveApi);
    co_await c.apagar(segredoApi);
}
