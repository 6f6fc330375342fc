#include "portfolio/csv/importacao.h"

#include "portfolio/csv/csv_import.h"
#include "portfolio/csv/exportacao_euros.h"
#include "portfolio/csv/xlsx.h"
#include "util/num.h"

#include <QCoroFuture>
#include <QSet>
#include <QStringDecoder>
#include <QtConcurrent/QtConcurrentRun>

#include <array>

using namespace Qt::StringLiterals;

namespace
{

/** The two keys that make an operation the same as another: its exchange id, and what it did, when and where. */
QString chaveId(const Transacao &t)
{
    return t.idExterno ? *t.idExterno : QString();
}

QString chaveConteudo(const Transacao &t)
{
    return t.data.isoUtc() + u'|' + nomeDe(t.tipo) + u'|' + t.ativo + u'|' + textoSignificativo(t.quantidade, 10) + u'|' + t.origem;
}

QString descricao(const OperacaoExportada &o)
{
    const QString texto = u"%1 de %2 %3 em %4"_s.arg(nomeDe(o.transacao.tipo), quantidade(o.transacao.quantidade), o.transacao.ativo,
                                                     o.transacao.data.textoDataUtc());
    return o.linha > 0 ? u"Linha %1: %2"_s.arg(o.linha).arg(texto) : texto;
}

} // namespace

namespace
{

struct Lido {
    QString texto;
    std::optional<ExportacaoLida> exportacao;
    QString erro;
};

/** The file as text, and the export it is, if it is one. */
Lido reconhecer(const QByteArray &bytes, const QString &nome)
{
    Lido l;
    if (eArquivoZip(bytes)) {
        try {
            l.texto = xlsxParaCsv(bytes);
        } catch (const ErroDados &e) {
            l.erro = e.mensagem();
            return l;
        }
    } else {
        // The byte-order mark stays, as the transactions CSV reader expects it.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        l.texto = utf8.decode(bytes);
    }
    l.exportacao = lerExportacao(l.texto, nome);
    return l;
}

} // namespace

QCoro::Task<FicheiroImportado> lerFicheiroImportado(QString nome, QByteArray bytes, CotacoesEur cotacoes, std::function<QString()> novoId)
{
    FicheiroImportado f;
    f.nome = std::move(nome);
    QFuture<Lido> reconhecimento = QtConcurrent::run([bytes = std::move(bytes), nome = f.nome] { return reconhecer(bytes, nome); });
    Lido lido = co_await reconhecimento;
    if (!lido.erro.isEmpty()) {
        f.erro = std::move(lido.erro);
        co_return f;
    }
    QString texto = std::move(lido.texto);
    if (std::optional<ExportacaoLida> lida = std::move(lido.exportacao)) {
        ExportacaoLida valorada = co_await converterEmEuros(std::move(*lida), std::move(cotacoes));
        f.formato = std::move(valorada.formato);
        for (OperacaoExportada &o : valorada.operacoes) {
            o.transacao.id = novoId();
            f.novas.append(std::move(o));
        }
        f.recusadas = std::move(valorada.recusadas);
        f.naoTributaveis = std::move(valorada.naoTributaveis);
        co_return f;
    }
    QFuture<ResultadoCsv> leitura = QtConcurrent::run([texto = std::move(texto), novoId] { return lerCsv(texto, novoId); });
    ResultadoCsv csv = co_await leitura;
    // A message without a line number is about the whole file: it is not the program's own CSV either.
    if (!csv.erros.isEmpty() && !csv.erros.first().startsWith(u"Linha "_s)) {
        f.erro = u"%1\nNão é o CSV de transações do Quelvara nem uma exportação conhecida: %2."_s.arg(csv.erros.first(), formatosConhecidos().join(u", "_s));
        co_return f;
    }
    f.formato = u"CSV de transações do Quelvara"_s;
    f.csvProprio = true;
    for (Transacao &t : csv.transacoes)
        f.novas.append(OperacaoExportada { 0, std::move(t), {}, {} });
    f.recusadas = std::move(csv.erros);
    co_return f;
}

void separarRepetidas(QList<FicheiroImportado> &ficheiros, const QList<Transacao> &guardadas)
{
    QSet<QString> ids, conteudos;
    for (const Transacao &t : guardadas) {
        if (t.idExterno)
            ids.insert(*t.idExterno);
        conteudos.insert(chaveConteudo(t));
    }
    for (FicheiroImportado &f : ficheiros) {
        QList<OperacaoExportada> novas;
        novas.reserve(f.novas.size());
        for (OperacaoExportada &o : f.novas) {
            const QString id = chaveId(o.transacao), conteudo = chaveConteudo(o.transacao);
            if ((!id.isEmpty() && ids.contains(id)) || conteudos.contains(conteudo)) {
                f.repetidas.append(descricao(o));
                continue;
            }
            if (!id.isEmpty())
                ids.insert(id);
            conteudos.insert(conteudo);
            novas.append(std::move(o));
        }
        f.novas = std::move(novas);
    }
}

QString contagemPorTipo(const QList<OperacaoExportada> &operacoes)
{
    std::array<qint64, 4> porTipo {};
    for (const OperacaoExportada &o : operacoes)
        ++porTipo[static_cast<std::size_t>(o.transacao.tipo)];
    static constexpr std::array<std::pair<const char16_t *, const char16_t *>, 4> nomes { {
        { u"compra", u"compras" }, { u"venda", u"vendas" }, { u"troca", u"trocas" }, { u"recompensa", u"recompensas" } } };
    QStringList partes;
    for (std::size_t i = 0; i < porTipo.size(); ++i)
        if (porTipo[i] > 0)
            partes.append(contagem(porTipo[i], nomes[i].first, nomes[i].second));
    return partes.isEmpty() ? u"nenhuma operação nova"_s : partes.join(u" · "_s);
}
