#include "portfolio/csv/exportacao_tabela.h"

#include "util/aparar.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

// Preambles run to a handful of lines (a title, the holder, a disclaimer); a header further down is no export's.
constexpr qsizetype linhasAteCabecalho = 16;

bool emBranco(QStringView linha)
{
    return std::all_of(linha.begin(), linha.end(), [](QChar c) { return c.isSpace() || c == QChar(0xFEFF) || c == u','; });
}

QList<TabelaExportacao::Linha> linhasDe(QStringView texto)
{
    QList<TabelaExportacao::Linha> linhas;
    qsizetype inicio = 0, numero = 1;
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

std::optional<TabelaExportacao> TabelaExportacao::procurar(QStringView texto, std::initializer_list<QLatin1StringView> colunas)
{
    QList<Linha> linhas = linhasDe(texto);
    Celulas celulas;
    for (qsizetype i = 0; i < std::min(linhas.size(), linhasAteCabecalho); ++i) {
        for (const QChar separador : { u',', u';', u'\t' }) {
            celulas.dividir(linhas[i].texto, separador);
            QStringList nomes;
            for (const QStringView c : celulas.todas())
                nomes.append(semMarca(c));
            const bool todas = std::all_of(colunas.begin(), colunas.end(), [&nomes](QLatin1StringView nome) {
                return nomes.contains(nome, Qt::CaseInsensitive);
            });
            if (!todas)
                continue;
            TabelaExportacao tabela;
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
            tirar('.');
            std::replace(limpo.begin(), limpo.end(), ',', '.');
        } else {
            tirar(',');
        }
    } else if (virgulas > 0) {
        const bool milhares = separador != u';' && (virgulas > 1 || n - ultimaVirgula - 1 == 3);
        if (milhares)
            tirar(',');
        else if (virgulas == 1)
            std::replace(limpo.begin(), limpo.end(), ',', '.');
        else
            return std::nullopt;
    } else if (pontos > 1) {
        return std::nullopt;
    }
    if (!limpo.empty() && limpo.front() == '+')
        limpo.erase(0, 1);
    double valor = 0;
    const auto [fim, erro] = std::from_chars(limpo.data(), limpo.data() + limpo.size(), valor);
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

LeitorExportacao::LeitorExportacao(ExportacaoLida &resultado, QString origem, QString pais)
    : m_resultado(resultado)
    , m_origem(std::move(origem))
    , m_pais(std::move(pais))
{
}

void LeitorExportacao::recusar(const QString &motivo)
{
    m_resultado.recusadas.append(u"Linha %1: %2"_s.arg(m_linha).arg(motivo));
}

void LeitorExportacao::naoTributavel(const QString &descricao)
{
    m_resultado.naoTributaveis.append(u"Linha %1: %2"_s.arg(m_linha).arg(descricao));
}

void LeitorExportacao::movimentoEntreContas(const QString &ativo, double quantidade, bool entrada)
{
    naoTributavel((entrada ? u"entrada de %1 %2"_s : u"saída de %1 %2"_s).arg(QString::number(std::abs(quantidade), 'g', 12), ativo));
}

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
