/*
 * Finds the table inside an export's text, reads its cells into numbers and instants, and builds
 * the result from them. procurar settles the header, the separator and the data lines; a format's
 * reader then looks up its columns and walks the lines, and the LeitorExportacao is told each
 * line's number before the cells are handed over. Trades pass through negociacao, which sorts out
 * fees and direction, and then operacao, which stores them. Failed conversions come back empty,
 * leaving the caller to refuse the line.
 */
#include "portfolio/csv/exportacao_tabela.h"

#include "util/aparar.h"

#include <QTimeZone>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

// Preambles run to a handful of lines (a title, the holder, a disclaimer); a header further down is no export's.
constexpr qsizetype linhasAteCabecalho = 16;

// The byte order mark is named because isSpace does not cover it, and commas because a spreadsheet
// can save an empty row as ",,,".
bool emBranco(QStringView linha)
{
    return std::all_of(linha.begin(), linha.end(), [](QChar c) { return c.isSpace() || c == QChar(0xFEFF) || c == u','; });
}

QList<TabelaExportacao::Linha> linhasDe(QStringView texto)
{
    QList<TabelaExportacao::Linha> linhas;
    qsizetype inicio = 0, numero = 1;
    // The loop goes one step past the last character to close a final line that has no break after
    // it.
    for (qsizetype i = 0; i <= texto.size(); ++i) {
        if (i < texto.size() && texto[i] != u'\n' && texto[i] != u'\r')
            continue;
        const QStringView linha = texto.sliced(inicio, i - inicio);
        if (!emBranco(linha))
            linhas.append({ numero, linha });
        if (i < texto.size() && texto[i] == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n')
            ++i;
        inicio = i + 1;
        ++numero;
    }
    return linhas;
}

QString semMarca(QStringView celula)
{
    QString texto = celula.toString();
    texto.remove(QChar(0xFEFF));
    return texto.trimmed();
}

} // namespace

std::optional<TabelaExportacao> TabelaExportacao::procurar(QStringView texto, std::initializer_list<QAnyStringView> colunas)
{
    QList<Linha> linhas = linhasDe(texto);
    Celulas celulas;
    // The limit counts lines that are not blank, since the blank ones are already gone.
    for (qsizetype i = 0; i < std::min(linhas.size(), linhasAteCabecalho); ++i) {
        for (const QChar separador : { u',', u';', u'\t' }) {
            celulas.dividir(linhas[i].texto, separador);
            QStringList nomes;
            for (const QStringView c : celulas.todas())
                nomes.append(semMarca(c));
            const bool todas = std::all_of(colunas.begin(), colunas.end(), [&nomes](QAnyStringView nome) {
                return nomes.contains(nome.toString(), Qt::CaseInsensitive);
            });
            if (!todas)
                continue;
            TabelaExportacao tabela;
            // The separator that matched splits the data lines too, and tells numeroExportado how
            // to take a lone comma.
            tabela.m_separador = separador;
            tabela.m_colunas = std::move(nomes);
            tabela.m_linhas = linhas.mid(i + 1);
            return tabela;
        }
    }
    return std::nullopt;
}

qsizetype TabelaExportacao::coluna(QAnyStringView nome) const
{
    const QString procurado = nome.toString();
    for (qsizetype i = 0; i < m_colunas.size(); ++i)
        if (m_colunas[i].compare(procurado, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

std::pair<qsizetype, QString> TabelaExportacao::colunaComPrefixo(QLatin1StringView prefixo) const
{
    for (qsizetype i = 0; i < m_colunas.size(); ++i)
        if (m_colunas[i].startsWith(prefixo, Qt::CaseInsensitive))
            return { i, m_colunas[i].mid(prefixo.size()) };
    return { -1, {} };
}

std::optional<double> numeroExportado(QStringView texto, QChar separador)
{
    texto = aparar(texto);
    // What is left once the currency's sign or code, before or after the figure, goes: "-€0.81", "89,162.28 SEK".
    std::array<char, 64> algarismos {};
    std::size_t n = 0;
    // Positions count the kept characters, not the cell's, so skipped signs and spaces do not
    // upset the digit count after a comma.
    qsizetype virgulas = 0, pontos = 0, ultimaVirgula = -1, ultimoPonto = -1;
    bool expoente = false;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (n + 1 >= algarismos.size())
            return std::nullopt;
        if ((u >= u'0' && u <= u'9') || u == u'-' || u == u'+') {
            algarismos[n++] = static_cast<char>(u);
        } else if (u == u'.' || u == u',') {
            (u == u'.' ? ultimoPonto : ultimaVirgula) = static_cast<qsizetype>(n);
            (u == u'.' ? pontos : virgulas) += 1;
            algarismos[n++] = static_cast<char>(u);
        } else if ((u == u'e' || u == u'E') && n > 0 && algarismos[n - 1] >= '0' && algarismos[n - 1] <= '9' && !expoente) {
            // The "E" of "60.00 SEK" lands here too, because the skipped "S" leaves a digit as the
            // last kept character; the check after the loop takes it back.
            expoente = true;
            algarismos[n++] = 'e';
        } else if (c.isLetter() || c.isSpace() || c.category() == QChar::Symbol_Currency || u == 0xA0 || u == 0x202F) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    // A letter "e" followed by no digit was a currency's ("SEK"), not an exponent.
    if (expoente && (algarismos[n - 1] == 'e'))
        --n;
    std::string limpo(algarismos.data(), n);
    const auto tirar = [&limpo](char c) { limpo.erase(std::remove(limpo.begin(), limpo.end(), c), limpo.end()); };
    if (virgulas > 0 && pontos > 0) {
        // Both marks: the last one is the decimal mark, the other groups thousands.
        if (ultimaVirgula > ultimoPonto) {
            // "1.234,56" becomes 1234.56.
            tirar('.');
            std::replace(limpo.begin(), limpo.end(), ',', '.');
        } else {
            // "89,162.28" becomes 89162.28.
            tirar(',');
        }
    } else if (virgulas > 0) {
        // In a "," file "1,250" has three digits after the comma and is 1250, while "0,81" has two
        // and is 0.81. In a ";" file "1,250" is 1.25, and "1,234,567" is refused because a decimal
        // mark cannot repeat.
        const bool milhares = separador != u';' && (virgulas > 1 || n - ultimaVirgula - 1 == 3);
        if (milhares)
            tirar(',');
        else if (virgulas == 1)
            std::replace(limpo.begin(), limpo.end(), ',', '.');
        else
            return std::nullopt;
    } else if (pontos > 1) {
        // Dots alone are not taken as grouping: "1.250" is 1.25 and "1.234.567" is refused.
        return std::nullopt;
    }
    // from_chars accepts a leading minus but not a plus.
    if (!limpo.empty() && limpo.front() == '+')
        limpo.erase(0, 1);
    double valor = 0;
    const auto [fim, erro] = std::from_chars(limpo.data(), limpo.data() + limpo.size(), valor);
    // The whole text must be used up: "1-2" passes the loop above, but parsing stops after the 1
    // and it is refused here.
    if (limpo.empty() || erro != std::errc() || fim != limpo.data() + limpo.size() || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

std::optional<Instante> instanteExportado(QStringView texto)
{
    texto = aparar(texto);
    if (texto.endsWith(u" UTC"))
        texto.chop(4);
    return Instante::lerIso(texto, Instante::SemZona::Utc);
}

// The result is held by reference, so it must outlive the reader.
LeitorExportacao::LeitorExportacao(ExportacaoLida &resultado, QString origem, QString pais)
    : m_resultado(resultado)
    , m_origem(std::move(origem))
    , m_pais(std::move(pais))
{
}

void LeitorExportacao::recusar(const QString &motivo)
{
    // The number goes in first and the reason last, so a "%1" inside text copied from a cell is
    // not taken for a placeholder.
    m_resultado.recusadas.append(u"Linha %1: %2"_s.arg(m_linha).arg(motivo));
}

bool LeitorExportacao::legiveis(const std::optional<Instante> &data, QStringView textoData, bool quantiaLida, QStringView textoQuantia)
{
    if (!data)
        recusar(u"a data «%1» não se lê."_s.arg(textoData));
    else if (!quantiaLida)
        recusar(u"a quantia «%1» não se lê."_s.arg(textoQuantia));
    return data && quantiaLida;
}

void LeitorExportacao::naoTributavel(const QString &descricao)
{
    m_resultado.naoTributaveis.append(u"Linha %1: %2"_s.arg(m_linha).arg(descricao));
}

void LeitorExportacao::movimentoEntreContas(const QString &ativo, double quantidade, bool entrada)
{
    naoTributavel((entrada ? u"entrada de %1 %2"_s : u"saída de %1 %2"_s).arg(QString::number(std::abs(quantidade), 'g', 12), ativo));
}

// Signs are dropped from quantities, value and fee, as the type already says which way the units
// went. An empty id leaves idExterno unset instead of storing a bare prefix, and the received
// asset is filled in for a swap alone.
void LeitorExportacao::operacao(TipoTx tipo, Instante data, const QString &ativo, double quantidade, Montante valor, Montante comissao,
                                const QString &idExterno, const QString &ativoRecebido, double quantidadeRecebida)
{
    OperacaoExportada o;
    o.linha = m_linha;
    o.transacao.data = data;
    o.transacao.tipo = tipo;
    o.transacao.ativo = ativo;
    o.transacao.quantidade = std::abs(quantidade);
    o.transacao.origem = m_origem;
    o.transacao.pais = m_pais;
    if (!idExterno.isEmpty())
        o.transacao.idExterno = m_origem + u':' + idExterno;
    if (tipo == TipoTx::troca) {
        o.transacao.ativoRecebido = ativoRecebido;
        o.transacao.quantidadeRecebida = std::abs(quantidadeRecebida);
    }
    valor.quantia = std::abs(valor.quantia);
    comissao.quantia = std::abs(comissao.quantia);
    o.valor = std::move(valor);
    o.comissao = std::move(comissao);
    if (o.transacao.quantidade <= 0 || (tipo == TipoTx::troca && o.transacao.quantidadeRecebida <= 0)) {
        recusar(u"a quantidade é zero."_s);
        return;
    }
    m_resultado.operacoes.append(std::move(o));
}

void LeitorExportacao::negociacao(Instante data, const QString &saiu, double qSaiu, const QString &entrou, double qEntrou,
                                  const QList<Montante> &taxas, const QString &idExterno)
{
    // When both sides are money, the trade counts as a buy of the currency that came in.
    const bool compra = eMoedaFiduciaria(saiu), venda = !compra && eMoedaFiduciaria(entrou);
    Montante taxa { 0, compra ? saiu : venda ? entrou : saiu };
    double recebida = qEntrou, paga = qSaiu;
    for (const Montante &t : taxas) {
        if (t.quantia == 0)
            continue;
        // Money fees must be caught first: the branches below would put them into `recebida` or
        // `paga`, which a buy or a sale respectively does not use for its money side, and the fee
        // would vanish.
        if ((compra && t.moeda == saiu) || (venda && t.moeda == entrou))
            taxa.quantia += std::abs(t.quantia);
        else if (t.moeda == entrou)
            recebida -= std::abs(t.quantia);
        else if (t.moeda == saiu)
            paga += std::abs(t.quantia);
        else if (taxa.quantia == 0 || taxa.moeda == t.moeda)
            taxa = { taxa.quantia + std::abs(t.quantia), t.moeda };
        else
            return recusar(u"a operação paga comissões em mais de uma moeda: regista-a à mão."_s);
    }
    // 1000 EUR for 0.02 BTC with a fee of 0.0001 BTC is stored as 0.0199 BTC bought for 1000 EUR,
    // with no separate fee. Selling 1 ETH with a fee of 0.001 ETH stores 1.001 ETH gone.
    if (compra)
        operacao(TipoTx::compra, data, entrou, recebida, { qSaiu, saiu }, taxa, idExterno);
    else if (venda)
        operacao(TipoTx::venda, data, saiu, paga, { qEntrou, entrou }, taxa, idExterno);
    else
        operacao(TipoTx::troca, data, saiu, paga, { qSaiu, saiu }, taxa, idExterno, entrou, recebida);
}

std::optional<std::pair<QString, QString>> parDeNegociacao(QStringView simbolo)
{
    const QString par = simbolo.trimmed().toString().toUpper();
    // Both halves must be non-empty, so "BTC-" is not split here.
    for (const QChar separador : { u'-', u'/', u'_' })
        if (const qsizetype i = par.indexOf(separador); i > 0 && i + 1 < par.size())
            return std::pair { par.left(i), par.mid(i + 1) };
    // The order matters: with USD ahead of FDUSD, "BTCFDUSD" would split into BTCFD and USD.
    static const QStringList cotacoes { u"FDUSD"_s, u"USDT"_s, u"USDC"_s, u"EURC"_s, u"EURI"_s, u"BUSD"_s, u"TUSD"_s, u"DAI"_s,
                                        u"EUR"_s, u"USD"_s, u"GBP"_s, u"BRL"_s, u"TRY"_s, u"BTC"_s, u"ETH"_s, u"BNB"_s, u"KCS"_s };
    for (const QString &cotacao : cotacoes)
        if (par.size() > cotacao.size() && par.endsWith(cotacao))
            return std::pair { par.chopped(cotacao.size()), cotacao };
    return std::nullopt;
}

std::optional<int> desvioDoNome(QStringView nome)
{
    const qsizetype i = nome.indexOf(u"(UTC", 0, Qt::CaseInsensitive);
    if (i < 0)
        return std::nullopt;
    const qsizetype fim = nome.indexOf(u')', i);
    // Skips the four characters of "(UTC", and reads to the end of the name if the bracket is
    // never closed. "(UTC+01:00)" leaves "+01:00", which comes out as 60.
    QStringView desvio = nome.sliced(i + 4, (fim < 0 ? nome.size() : fim) - i - 4).trimmed();
    if (desvio.isEmpty())
        return 0;
    const int sinal = desvio.front() == u'-' ? -1 : 1;
    if (desvio.front() != u'-' && desvio.front() != u'+')
        return std::nullopt;
    desvio = desvio.sliced(1);
    // Binance names a zone west of Greenwich "UTC--6".
    if (sinal < 0 && desvio.startsWith(u'-'))
        desvio = desvio.sliced(1);
    const auto partes = desvio.split(u':');
    bool ok = true, okMinutos = true;
    const int horas = partes.value(0).toInt(&ok);
    const int minutos = partes.size() > 1 ? partes[1].toInt(&okMinutos) : 0;
    if (!ok || !okMinutos || !Instante::desvioExiste(horas, minutos))
        return std::nullopt;
    return sinal * (horas * 60 + minutos);
}

std::optional<Instante> instanteComDesvio(QStringView texto, int desvioMinutos)
{
    texto = aparar(texto);
    QString iso = texto.toString();
    // "14:35 2024-11-16": the time first, as one of Bybit's exports writes it.
    if (const qsizetype espaco = iso.indexOf(u' '); espaco > 0 && iso.left(espaco).contains(u':'))
        iso = iso.mid(espaco + 1) + u' ' + iso.left(espaco);
    const auto lida = Instante::analisarIso(iso);
    // A text that carries its own offset is refused, as it would compete with the column's.
    if (!lida || lida->desvioMinutos || !Instante::existe(lida->campos))
        return std::nullopt;
    // Local time minus the offset is UTC: 19:48 at 60 is 18:48. The product is taken in 64 bits
    // because 480 minutes are already 28,800,000,000 microseconds, too many for a 32-bit int.
    return Instante::deMicrossegundos(Instante::deUtc(lida->campos).microssegundos() - qint64 { desvioMinutos } * 60'000'000);
}

std::optional<Instante> instanteNaZona(QStringView texto, const char *zona)
{
    const auto lida = Instante::analisarIso(aparar(texto));
    if (!lida || !Instante::existe(lida->campos))
        return std::nullopt;
    // An offset written in the text wins over `zona`.
    if (lida->desvioMinutos)
        return Instante::lerIso(aparar(texto));
    const CamposData &c = lida->campos;
    // The zone's rules for that date set the offset: noon in Madrid is 11:00 UTC in January and
    // 10:00 in July.
    const QDateTime local(QDate(c.ano, c.mes, c.dia), QTime(c.hora, c.minuto, c.segundo), QTimeZone(zona));
    return Instante::deQDateTime(local);
}
