#include "portfolio/comando_irs.h"

#include "portfolio/csv_import.h"
#include "portfolio/documento.h"
#include "portfolio/fifo.h"

#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <ostream>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace
{

constexpr auto uso = "Uso: quelvara-irs FICHEIRO [--herda-data] [--ano N --csv]\n"
                     "  FICHEIRO      portfolio.json, ou um CSV de transações quando o nome acaba em .csv\n"
                     "  --herda-data  numa troca com menos de 365 dias, manter a data da compra original\n"
                     "  --ano N --csv escrever o relatório CSV do IRS do ano N em vez do resultado em JSON\n";

struct Pedido {
    QString ficheiro;
    bool herdaData = false;
    std::optional<int> ano;
    bool csv = false;
};

struct ErroUso {
    QString mensagem;
};

Pedido lerArgumentos(const QStringList &argumentos)
{
    Pedido pedido;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString &a = argumentos[i];
        if (a == u"--herda-data") {
            pedido.herdaData = true;
        } else if (a == u"--csv") {
            pedido.csv = true;
        } else if (a == u"--ano") {
            bool ok = false;
            const int ano = i + 1 < argumentos.size() ? argumentos[i + 1].toInt(&ok) : 0;
            if (!ok)
                throw ErroUso { u"--ano precisa de um ano, por exemplo --ano 2024."_s };
            pedido.ano = ano;
            ++i;
        } else if (a.startsWith(u'-') && a.size() > 1) {
            throw ErroUso { u"Opção desconhecida: %1"_s.arg(a) };
        } else if (pedido.ficheiro.isEmpty()) {
            pedido.ficheiro = a;
        } else {
            throw ErroUso { u"Só se lê um ficheiro de cada vez."_s };
        }
    }
    if (pedido.ficheiro.isEmpty())
        throw ErroUso { u"Falta o ficheiro."_s };
    if (pedido.csv != pedido.ano.has_value())
        throw ErroUso { u"--ano e --csv usam-se juntos."_s };
    return pedido;
}

std::string utf8(const QString &texto)
{
    return texto.toStdString();
}

QByteArray lerFicheiro(const QString &caminho)
{
    QFile ficheiro(caminho);
    if (!ficheiro.open(QIODevice::ReadOnly))
        throw ErroDados(u"Não foi possível ler %1: %2"_s.arg(caminho, ficheiro.errorString()));
    return ficheiro.readAll();
}

/** The transactions and the swap-date setting of the file; CSV line errors are told on `erros` and skipped. */
std::pair<QList<Transacao>, bool> lerTransacoes(const QString &caminho, std::ostream &erros)
{
    const QByteArray bytes = lerFicheiro(caminho);
    if (!caminho.endsWith(u".csv"_s, Qt::CaseInsensitive)) {
        DocumentoPortfolio documento = lerPortfolio(bytes);
        return { std::move(documento.transacoes), documento.trocaHerdaData };
    }
    // The identifiers never leave this process, so a counter serves.
    ResultadoCsv csv = lerCsv(QString::fromUtf8(bytes), [n = 0]() mutable { return QString::number(++n); });
    // Line messages start with their line number; any other message is about the whole file.
    if (!csv.erros.isEmpty() && !csv.erros.first().startsWith(u"Linha "_s))
        throw ErroDados(csv.erros.first());
    for (const QString &erro : std::as_const(csv.erros))
        erros << utf8(erro) << '\n';
    return { std::move(csv.transacoes), false };
}

Json json(const QString &texto)
{
    return utf8(texto);
}

Json json(const Realizacao &r)
{
    return {
        { "ativo", utf8(r.ativo) },
        { "quantidade", r.quantidade },
        { "dataVenda", utf8(r.dataVenda.isoUtc()) },
        { "valorVenda", r.valorVenda },
        { "dataCompra", utf8(r.dataCompra.isoUtc()) },
        { "custo", r.custo },
        { "isento", r.isento },
        { "troca", r.troca },
        { "semHistorico", r.semHistorico },
        { "pais", utf8(r.pais) },
        { "anexo", utf8(anexoDe(r)) },
    };
}

Json json(const Lote &l)
{
    return {
        { "quantidade", l.quantidade },
        { "custo", l.custo },
        { "data", utf8(l.data.isoUtc()) },
        { "semHistorico", l.semHistorico },
    };
}

Json json(const ResumoAno &resumo)
{
    return {
        { "ano", resumo.ano },
        { "ganhos", resumo.ganhos() },
        { "perdas", resumo.perdas() },
        { "saldo", resumo.saldo() },
        { "resultadoIsento", resumo.resultadoIsento() },
        { "impostoTaxaAutonoma", resumo.impostoTaxaAutonoma() },
    };
}

/** Writes the elements one by one, so a long history never has to stand in memory as one JSON tree. */
template<typename Lista>
void escreverLista(std::ostream &saida, const Lista &lista)
{
    saida << '[';
    bool primeiro = true;
    for (const auto &elemento : lista) {
        if (!primeiro)
            saida << ',';
        primeiro = false;
        saida << json(elemento).dump();
    }
    saida << ']';
}

void escreverJson(std::ostream &saida, const ResultadoFifo &r)
{
    saida << R"({"realizacoes":)";
    escreverLista(saida, r.realizacoes);
    saida << R"(,"avisos":)";
    escreverLista(saida, r.avisos);
    saida << R"(,"lotes":{)";
    for (qsizetype i = 0; i < r.lotes.size(); ++i) {
        saida << (i > 0 ? "," : "") << Json(utf8(r.lotes[i].ativo)).dump() << ':';
        escreverLista(saida, r.lotes[i].lotes);
    }
    saida << R"(},"anos":)";
    QList<ResumoAno> resumos;
    for (const int ano : r.anos())
        resumos.append(r.ano(ano));
    escreverLista(saida, resumos);
    saida << "}\n";
}

} // namespace

int executarComandoIrs(const QStringList &argumentos, std::ostream &saida, std::ostream &erros)
{
    try {
        const Pedido pedido = lerArgumentos(argumentos);
        const auto [transacoes, herdaData] = lerTransacoes(pedido.ficheiro, erros);
        const ResultadoFifo resultado = calcularFifo(transacoes, pedido.herdaData || herdaData);
        if (pedido.csv)
            saida << utf8(relatorioCsv(resultado.ano(*pedido.ano)));
        else
            escreverJson(saida, resultado);
        saida.flush();
        return saida ? 0 : 1;
    } catch (const ErroUso &e) {
        erros << utf8(e.mensagem) << '\n' << uso;
    } catch (const ErroDados &e) {
        erros << utf8(e.mensagem()) << '\n';
    }
    return 1;
}
