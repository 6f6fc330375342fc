#include "portfolio/csv_import.h"

#include "util/num.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace
{

constexpr auto cabecalho = "data;tipo;ativo;quantidade;valor_eur;comissao_eur;ativo_recebido;quantidade_recebida;origem;pais";

constexpr std::array obrigatorias { u"data", u"tipo", u"ativo", u"quantidade", u"valor_eur" };

std::optional<TipoTx> tipoDaPalavra(const QString &celula)
{
    static const QHash<QString, TipoTx> palavras {
        { u"compra"_s, TipoTx::compra },
        { u"buy"_s, TipoTx::compra },
        { u"venda"_s, TipoTx::venda },
        { u"sell"_s, TipoTx::venda },
        { u"troca"_s, TipoTx::troca },
        { u"swap"_s, TipoTx::troca },
        { u"trade"_s, TipoTx::troca },
        { u"recompensa"_s, TipoTx::recompensa },
        { u"staking"_s, TipoTx::recompensa },
        { u"reward"_s, TipoTx::recompensa },
        { u"airdrop"_s, TipoTx::recompensa },
    };
    const auto it = palavras.constFind(celula.trimmed().toLower());
    return it == palavras.cend() ? std::nullopt : std::optional(*it);
}

// The expressions only capture ASCII digits, after an optional sign; reading them by hand is several times
// cheaper than the locale-aware conversion, which counted for a tenth of a large import.
int inteiro(const QRegularExpressionMatch &m, int grupo)
{
    const QStringView texto = m.capturedView(grupo);
    const bool negativo = texto.startsWith(u'-');
    int valor = 0;
    for (const QChar c : texto)
        if (c.isDigit())
            valor = valor * 10 + (c.unicode() - u'0');
    return negativo ? -valor : valor;
}

// The ISO form starts with four digits after an optional sign; checking that first spares the expression
// every day-first date of a large file.
bool comecaComoIso(QStringView texto)
{
    const qsizetype inicio = texto.startsWith(u'+') || texto.startsWith(u'-') ? 1 : 0;
    if (texto.size() < inicio + 4)
        return false;
    return std::all_of(texto.begin() + inicio, texto.begin() + inicio + 4, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<Instante> lerIsoDoCsv(const QString &texto)
{
    if (!comecaComoIso(texto))
        return std::nullopt;
    static const QRegularExpression iso(
        uR"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"_s);
    const QRegularExpressionMatch m = iso.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    CamposData campos { inteiro(m, 1), inteiro(m, 2), inteiro(m, 3), inteiro(m, 4), inteiro(m, 5), inteiro(m, 6), 0 };
    if (!Instante::cabe(campos))
        return std::nullopt;
    if (!m.hasCaptured(8))
        return Instante::deUtc(campos);
    // Only a time with a zone keeps its fraction; beyond the microsecond it is cut off.
    campos.microssegundo = m.captured(7).left(6).leftJustified(6, u'0').toInt();
    const int desvio = (inteiro(m, 10) * 60 + inteiro(m, 11)) * (m.capturedView(9) == u"-" ? -1 : 1);
    campos.minuto -= desvio;
    return Instante::deUtc(campos);
}

std::optional<Instante> lerDiaPrimeiro(const QString &texto)
{
    static const QRegularExpression diaPrimeiro(uR"(^(\d{1,2})[/.-](\d{1,2})[/.-](\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"_s);
    const QRegularExpressionMatch m = diaPrimeiro.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    const int dia = inteiro(m, 1);
    const int mes = inteiro(m, 2);
    if (mes < 1 || mes > 12 || dia < 1 || dia > 31)
        return std::nullopt;
    return Instante::deUtc({ inteiro(m, 3), mes, dia, inteiro(m, 4), inteiro(m, 5), inteiro(m, 6), 0 });
}

QString celula(const QStringList &celulas, qsizetype coluna)
{
    return coluna >= 0 && coluna < celulas.size() ? celulas.at(coluna) : QString();
}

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

QStringList _campos(QStringView linha, QChar separador)
{
    QStringList celulas;
    celulas.reserve(16);
    const qsizetype n = linha.size();
    qsizetype i = 0;
    while (true) {
        // Most cells hold no quote: they are the text up to the next separator, taken in one piece.
        const qsizetype proximo = linha.indexOf(separador, i);
        const QStringView simples = linha.sliced(i, (proximo < 0 ? n : proximo) - i);
        if (!simples.contains(u'"')) {
            celulas.append(simples.trimmed().toString());
            if (proximo < 0)
                return celulas;
            i = proximo + 1;
            continue;
        }
        // Otherwise walk the cell one character at a time: a separator inside quotes belongs to it.
        QString buffer;
        bool entreAspas = false;
        for (; i < n; ++i) {
            const QChar c = linha[i];
            if (c == u'"') {
                if (entreAspas && i + 1 < n && linha[i + 1] == u'"') {
                    buffer.append(u'"');
                    ++i;
                } else {
                    entreAspas = !entreAspas;
                }
            } else if (c == separador && !entreAspas) {
                break;
            } else {
                buffer.append(c);
            }
        }
        celulas.append(buffer.trimmed());
        if (i >= n)
            return celulas;
        ++i;
    }
}

std::optional<Instante> lerData(const QString &texto)
{
    const QString aparado = texto.trimmed();
    if (aparado.isEmpty())
        return std::nullopt;
    QString iso = aparado;
    if (!iso.contains(u'T')) {
        const qsizetype espaco = iso.indexOf(u' ');
        if (espaco >= 0)
            iso[espaco] = u'T';
    }
    if (const std::optional<Instante> instante = lerIsoDoCsv(iso))
        return instante;
    return lerDiaPrimeiro(aparado);
}

ResultadoCsv lerCsv(const QString &texto, const std::function<QString()> &novoId)
{
    ResultadoCsv resultado;
    QList<QStringView> linhas;
    linhas.reserve(texto.count(u'\n') + 1);
    const QString semRetornos = QString(texto).remove(u'\r');
    for (const QStringView linha : QStringView(semRetornos).split(u'\n'))
        if (!linha.trimmed().isEmpty())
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
                    cQuantidadeRecebida = coluna(u"quantidade_recebida"), cOrigem = coluna(u"origem"), cPais = coluna(u"pais");

    resultado.transacoes.reserve(linhas.size() - 1);
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const auto rejeitar = [&resultado, i](const QString &mensagem) { resultado.erros.append(u"Linha %1: %2"_s.arg(QString::number(i + 1), mensagem)); };
        const QStringList celulas = _campos(linhas[i], separador);
        const std::optional<Instante> data = lerData(celula(celulas, cData));
        if (!data) {
            rejeitar(u"data inválida."_s);
            continue;
        }
        const std::optional<TipoTx> tipo = tipoDaPalavra(celula(celulas, cTipo));
        if (!tipo) {
            rejeitar(u"tipo inválido (compra, venda, troca ou recompensa)."_s);
            continue;
        }
        const std::optional<double> quantidade = lerNum(celula(celulas, cQuantidade));
        const std::optional<double> valor = lerNum(celula(celulas, cValor));
        if (!quantidade || !valor) {
            rejeitar(u"quantidade ou valor_eur inválido."_s);
            continue;
        }
        Transacao t;
        t.id = novoId();
        t.data = *data;
        t.tipo = *tipo;
        t.ativo = celula(celulas, cAtivo).toUpper();
        t.quantidade = *quantidade;
        t.valorEur = *valor;
        t.comissaoEur = lerNum(celula(celulas, cComissao)).value_or(0);
        if (t.tipo == TipoTx::troca) {
            t.ativoRecebido = celula(celulas, cRecebido).toUpper();
            t.quantidadeRecebida = lerNum(celula(celulas, cQuantidadeRecebida));
        }
        const QString origem = celula(celulas, cOrigem);
        t.origem = origem.isEmpty() ? u"CSV"_s : origem;
        t.pais = celula(celulas, cPais).toUpper();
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
        };
        texto += campos.join(u';') + u'\n';
    }
    return texto;
}

QString modeloCsv()
{
    return QLatin1StringView(cabecalho)
        + u"\n"
          u"2024-01-15 10:30;compra;BTC;0,01;400;1;;;Binance;\n"
          u"2024-03-02;troca;BTC;0,005;250;0,5;ETH;0,08;Binance;\n"
          u"2024-06-20;recompensa;ETH;0,001;3;;;;Ledger;\n"
          u"2025-02-10;venda;ETH;0,05;150;0,3;;;Binance;\n"_s;
}
