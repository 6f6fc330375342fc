#include "portfolio/csv/csv_import.h"

#include "util/num.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{

constexpr auto cabecalho = "data;tipo;ativo;quantidade;valor_eur;comissao_eur;ativo_recebido;quantidade_recebida;origem;pais;origem_destino";

constexpr std::array obrigatorias { u"data", u"tipo", u"ativo", u"quantidade", u"valor_eur" };

struct PalavraTipo {
    QLatin1StringView palavra;
    TipoTx tipo;
};

constexpr std::array palavrasTipo {
    PalavraTipo { QLatin1StringView("compra"), TipoTx::compra },
    PalavraTipo { QLatin1StringView("buy"), TipoTx::compra },
    PalavraTipo { QLatin1StringView("venda"), TipoTx::venda },
    PalavraTipo { QLatin1StringView("sell"), TipoTx::venda },
    PalavraTipo { QLatin1StringView("troca"), TipoTx::troca },
    PalavraTipo { QLatin1StringView("swap"), TipoTx::troca },
    PalavraTipo { QLatin1StringView("trade"), TipoTx::troca },
    PalavraTipo { QLatin1StringView("recompensa"), TipoTx::recompensa },
    PalavraTipo { QLatin1StringView("staking"), TipoTx::recompensa },
    PalavraTipo { QLatin1StringView("reward"), TipoTx::recompensa },
    PalavraTipo { QLatin1StringView("airdrop"), TipoTx::recompensa },
    PalavraTipo { QLatin1StringView("transferencia"), TipoTx::transferencia },
    PalavraTipo { QLatin1StringView("transfer"), TipoTx::transferencia },
};

/**
 * Nothing but white space. A byte-order mark counts as blank too: the file's own mark stays in the text, so an
 * empty file, or one with a blank line before the header, would otherwise take the bare mark for its header.
 */
bool emBranco(QStringView linha)
{
    return std::all_of(linha.begin(), linha.end(), [](QChar c) { return c.isSpace() || c == QChar(0xFEFF); });
}

bool ascii(QStringView texto)
{
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() <= 0x7F; });
}

/**
 * Why a line's characters cannot make a transaction, if they cannot: bytes that were not UTF-8 (decoded as U+FFFD)
 * or a control character such as NUL would make "BT\xff\xfeC" or "BTC\0X" an asset of its own, sold without history.
 */
std::optional<QString> caracteresRecusados(QStringView linha)
{
    bool controlo = false;
    for (const QChar c : linha) {
        if (c == QChar::ReplacementCharacter)
            return u"tem bytes que não são texto UTF-8 (guarda o ficheiro como CSV UTF-8)."_s;
        controlo = controlo || (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F;
    }
    if (controlo)
        return u"tem um carácter de controlo (um byte nulo, por exemplo)."_s;
    return std::nullopt;
}

/** The lines of a text whose lines end in LF, CR LF or, as old spreadsheets save them, a lone CR. */
QList<QStringView> linhasDe(QStringView texto)
{
    QList<QStringView> linhas;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] != u'\n' && texto[i] != u'\r')
            continue;
        linhas.append(texto.sliced(inicio, i - inicio));
        if (texto[i] == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n')
            ++i;
        inicio = i + 1;
    }
    linhas.append(texto.sliced(inicio));
    return linhas;
}

/** Whether the line has cells beyond the header's columns that hold something; empty ones are mere padding. */
bool maisCelulasDoQue(const Celulas &celulas, qsizetype colunas)
{
    const auto &todas = celulas.todas();
    return std::any_of(todas.begin() + std::min(colunas, todas.size()), todas.end(), [](QStringView c) { return !c.isEmpty(); });
}

/** The kind a cell's word names, in any case; the cell comes trimmed. */
std::optional<TipoTx> tipoDaPalavra(QStringView palavra)
{
    // Plain ASCII words, the ones files hold, are lowered on the stack; any other text as Unicode lowers it
    // (which can also end in one of the words).
    std::array<char16_t, 16> curta {};
    QString longa;
    QStringView minusculas;
    if (palavra.size() <= std::ssize(curta) && ascii(palavra)) {
        std::transform(palavra.begin(), palavra.end(), curta.begin(), [](QChar c) {
            return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c.unicode() + (u'a' - u'A')) : c.unicode();
        });
        minusculas = QStringView(curta.data(), palavra.size());
    } else {
        longa = palavra.toString().toLower();
        minusculas = longa;
    }
    const auto it = std::find_if(palavrasTipo.begin(), palavrasTipo.end(), [minusculas](const PalavraTipo &p) { return p.palavra == minusculas; });
    return it == palavrasTipo.end() ? std::nullopt : std::optional(it->tipo);
}

/**
 * A column's texts, upper-cased when asked. Files repeat a handful of assets, sources and countries line after
 * line: the last few are kept and shared, so a million lines hold a few copies of "BTC" instead of a million.
 */
class TextosRepetidos
{
public:
    explicit TextosRepetidos(bool maiusculas)
        : m_maiusculas(maiusculas)
    {
    }

    [[nodiscard]] QString operator()(QStringView celula)
    {
        for (const auto &[lida, texto] : m_recentes)
            if (lida == celula)
                return texto;
        auto &[lida, texto] = m_recentes[m_proximo];
        m_proximo = (m_proximo + 1) % m_recentes.size();
        lida = celula.toString();
        texto = m_maiusculas ? lida.toUpper() : lida;
        return texto;
    }

private:
    bool m_maiusculas;
    std::array<std::pair<QString, QString>, 8> m_recentes;
    std::size_t m_proximo = 0;
};

// The export joins fields with ";"; a text holding one, or a quote, would shift every column after it.
QString campoDeTexto(const QString &texto)
{
    if (!texto.contains(u';') && !texto.contains(u'"'))
        return texto;
    return u'"' + QString(texto).replace(u"\""_s, u"\"\""_s) + u'"';
}

QString numero(double x)
{
    return textoCurto(x).replace(u'.', u',');
}

} // namespace

ResultadoCsv lerCsv(const QString &texto, const std::function<QString()> &novoId)
{
    ResultadoCsv resultado;
    QList<QStringView> linhas;
    for (const QStringView linha : linhasDe(texto))
        if (!emBranco(linha))
            linhas.append(linha);
    if (linhas.isEmpty()) {
        resultado.erros.append(u"O ficheiro está vazio."_s);
        return resultado;
    }

    QString cabecalhoLido = linhas.first().toString();
    if (const qsizetype marca = cabecalhoLido.indexOf(QChar(0xFEFF)); marca >= 0)
        cabecalhoLido.remove(marca, 1);
    const QChar separador = cabecalhoLido.contains(u';') ? u';' : u',';
    QStringList colunas = _campos(cabecalhoLido, separador);
    for (QString &nome : colunas)
        nome = nome.toLower();
    for (const char16_t *nome : obrigatorias) {
        if (!colunas.contains(QStringView(nome))) {
            resultado.erros.append(u"Falta a coluna \"%1\". Usa o modelo: %2"_s.arg(QStringView(nome), QLatin1StringView(cabecalho)));
            return resultado;
        }
    }
    const auto coluna = [&colunas](QStringView nome) { return colunas.indexOf(nome); };
    const qsizetype cData = coluna(u"data"), cTipo = coluna(u"tipo"), cAtivo = coluna(u"ativo"), cQuantidade = coluna(u"quantidade"),
                    cValor = coluna(u"valor_eur"), cComissao = coluna(u"comissao_eur"), cRecebido = coluna(u"ativo_recebido"),
                    cQuantidadeRecebida = coluna(u"quantidade_recebida"), cOrigem = coluna(u"origem"), cPais = coluna(u"pais"),
                    cDestino = coluna(u"origem_destino");

    // Sized once: a million transactions moved as the list grows would cost more than reading them.
    resultado.transacoes.reserve(linhas.size() - 1);
    Celulas celulas;
    TextosRepetidos ativos(true), recebidos(true), origens(false), paises(true);
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const auto rejeitar = [&resultado, i](const QString &mensagem) { resultado.erros.append(u"Linha %1: %2"_s.arg(QString::number(i + 1), mensagem)); };
        if (const std::optional<QString> motivo = caracteresRecusados(linhas[i])) {
            rejeitar(*motivo);
            continue;
        }
        celulas.dividir(linhas[i], separador);
        // In a comma file an unquoted decimal comma splits a number in two and shifts every cell after it: the
        // line would read as another, plausible transaction.
        if (maisCelulasDoQue(celulas, colunas.size())) {
            rejeitar(u"tem mais colunas do que o cabeçalho (uma vírgula decimal sem aspas?)"_s);
            continue;
        }
        const std::optional<Instante> data = lerData(celulas[cData]);
        if (!data) {
            rejeitar(u"data inválida."_s);
            continue;
        }
        const std::optional<TipoTx> tipo = tipoDaPalavra(celulas[cTipo]);
        if (!tipo) {
            rejeitar(u"tipo inválido (compra, venda, troca, recompensa ou transferencia)."_s);
            continue;
        }
        const std::optional<double> quantidade = lerNum(celulas[cQuantidade]);
        const std::optional<double> valor = lerNum(celulas[cValor]);
        if (!quantidade || !valor) {
            rejeitar(u"quantidade ou valor_eur inválido."_s);
            continue;
        }
        Transacao t;
        t.id = novoId();
        t.data = *data;
        t.tipo = *tipo;
        t.ativo = ativos(celulas[cAtivo]);
        t.quantidade = *quantidade;
        t.valorEur = *valor;
        t.comissaoEur = lerNum(celulas[cComissao]).value_or(0);
        if (t.tipo == TipoTx::troca) {
            t.ativoRecebido = recebidos(celulas[cRecebido]);
            t.quantidadeRecebida = lerNum(celulas[cQuantidadeRecebida]);
        } else if (t.tipo == TipoTx::transferencia) {
            // An empty cell means every unit arrived.
            t.quantidadeRecebida = lerNum(celulas[cQuantidadeRecebida]);
            t.origemDestino = origens(celulas[cDestino]);
        }
        const QStringView origem = celulas[cOrigem];
        t.origem = origem.isEmpty() ? u"CSV"_s : origens(origem);
        t.pais = paises(celulas[cPais]);
        if (const std::optional<QString> mensagem = t.validar()) {
            rejeitar(*mensagem);
            continue;
        }
        resultado.transacoes.append(std::move(t));
    }
    return resultado;
}

QString transacoesParaCsv(const QList<Transacao> &transacoes)
{
    QString texto = QLatin1StringView(cabecalho) + u'\n';
    for (const Transacao &t : transacoes) {
        const QStringList campos {
            t.data.isoUtc(),
            nomeDe(t.tipo),
            campoDeTexto(t.ativo),
            numero(t.quantidade),
            numero(t.valorEur),
            numero(t.comissaoEur),
            campoDeTexto(t.ativoRecebido.value_or(QString())),
            t.quantidadeRecebida ? numero(*t.quantidadeRecebida) : QString(),
            campoDeTexto(t.origem),
            campoDeTexto(t.pais),
            campoDeTexto(t.origemDestino.value_or(QString())),
        };
        texto += campos.join(u';') + u'\n';
    }
    return texto;
}

QString modeloCsv()
{
    return QLatin1StringView(cabecalho)
        + u"\n"
          u"2024-01-15 10:30;compra;BTC;0,01;400;1;;;Binance;;\n"
          u"2024-03-02;troca;BTC;0,005;250;0,5;ETH;0,08;Binance;;\n"
          u"2024-06-20;recompensa;ETH;0,001;3;;;;Ledger;;\n"
          u"2024-08-01;transferencia;ETH;0,02;0;0,4;;0,0199;Binance;;Ledger\n"
          u"2025-02-10;venda;ETH;0,05;150;0,3;;;Binance;;\n"_s;
}
