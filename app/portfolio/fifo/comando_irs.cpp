#include "portfolio/fifo/comando_irs.h"

#include "portfolio/csv/csv_import.h"
#include "portfolio/csv/importacao.h"
#include "portfolio/armazem/documento.h"
#include "portfolio/armazem/escritor_json.h"
#include "portfolio/fifo/fifo.h"
#include "portfolio/armazem/leitura_ficheiro.h"
#include "portfolio/fifo/transacoes_compactas.h"
#include "util/esperar.h"
#include "util/motivo_ficheiro.h"
#include "util/pasta_apoio.h"

#include <QFileInfo>
#include <QNetworkAccessManager>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

constexpr auto uso = "Uso: quelvara-irs FICHEIRO… [--herda-data] [--fifo-por-entidade] [--acores] [--ano N --csv]\n"
                     "  FICHEIRO             portfolio.json; ou, quando o nome acaba em .csv ou .xlsx, um CSV de transações do\n"
                     "                       Quelvara ou a exportação de uma corretora (Coinbase, Kraken, Bitpanda, Revolut,\n"
                     "                       Crypto.com, Binance, Bybit, KuCoin, Bit2Me), reconhecida pelo cabeçalho; vários fazem\n"
                     "                       uma só história, sem repetidas, com os valores noutras moedas convertidos em euros\n"
                     "                       (câmbios do BCE, velas horárias)\n"
                     "  --herda-data         numa troca com menos de 365 dias, manter a data da compra original\n"
                     "  --fifo-por-entidade  FIFO em cada entidade (art. 43.º, n.º 7 do CIRS) em vez de um só para cada ativo\n"
                     "  --acores             contar os dias pela data civil nos Açores (UTC−1) em vez do continente\n"
                     "  --ano N --csv        escrever o relatório CSV do IRS do ano N em vez do resultado em JSON\n";

struct Pedido {
    bool ajuda = false;
    QStringList ficheiros;
    OpcoesFifo opcoes;
    std::optional<int> ano;
    bool csv = false;
};

struct ErroUso {
    QString mensagem;
};

/** A file named as a CSV or an XLSX workbook, read as transactions rather than as a portfolio.json. */
bool eExportacao(const QString &caminho)
{
    return caminho.endsWith(u".csv"_s, Qt::CaseInsensitive) || caminho.endsWith(u".xlsx"_s, Qt::CaseInsensitive);
}

Pedido lerArgumentos(const QStringList &argumentos)
{
    Pedido pedido;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString &a = argumentos[i];
        if (a == u"--help" || a == u"-h") {
            pedido.ajuda = true;
            return pedido;
        } else if (a == u"--herda-data") {
            pedido.opcoes.trocaHerdaData = true;
        } else if (a == u"--fifo-por-entidade") {
            pedido.opcoes.porEntidade = true;
        } else if (a == u"--acores") {
            pedido.opcoes.fuso = FusoPortugues::acores;
        } else if (a == u"--csv") {
            pedido.csv = true;
        } else if (a == u"--ano") {
            bool ok = false;
            const int ano = i + 1 < argumentos.size() ? argumentos[i + 1].toInt(&ok) : 0;
            // The years a transaction may have.
            const int ultimo = Instante::agora().camposUtc().ano;
            if (!ok || ano < primeiroAnoTransacoes || ano > ultimo)
                throw ErroUso { u"--ano precisa de um ano de %1 a %2, por exemplo --ano 2024."_s.arg(primeiroAnoTransacoes).arg(ultimo) };
            pedido.ano = ano;
            ++i;
        } else if (a.startsWith(u'-') && a.size() > 1) {
            throw ErroUso { u"Opção desconhecida: %1"_s.arg(a) };
        } else {
            pedido.ficheiros.append(a);
        }
    }
    if (pedido.ficheiros.isEmpty())
        throw ErroUso { u"Falta o ficheiro."_s };
    if (pedido.ficheiros.size() > 1 && !std::ranges::all_of(pedido.ficheiros, eExportacao))
        throw ErroUso { u"Vários ficheiros só em CSV ou XLSX: um portfolio.json lê-se sozinho."_s };
    if (pedido.csv != pedido.ano.has_value())
        throw ErroUso { u"--ano e --csv usam-se juntos."_s };
    return pedido;
}

std::string utf8(const QString &texto)
{
    return texto.toStdString();
}

/** The first of a CSV's line messages, as the import shows them, and the news that none was accepted. */
QString nenhumaAceite(const QStringList &mensagens)
{
    constexpr qsizetype mostradas = 20;
    QString texto = mensagens.first(std::min(mensagens.size(), mostradas)).join(u'\n');
    if (mensagens.size() > mostradas)
        texto += u"\n… (mais %1)"_s.arg(mensagens.size() - mostradas);
    return texto + u"\nNenhuma linha do CSV foi aceite."_s;
}

/**
 * The transactions of one or more CSV files, the program's own or exchanges' exports, as one history: what a later
 * file repeats is left out. Line errors are told on `erros` and skipped, unless no line is left.
 */
QList<Transacao> lerCsvsDosFicheiros(const QStringList &caminhos, std::ostream &erros)
{
    QNetworkAccessManager rede;
    const CotacoesEur cotacoes(PrecosEur(ClienteHttp(&rede)), CambiosBce(ClienteHttp(&rede), pastaApoioDoSistema()));
    QList<FicheiroImportado> ficheiros;
    for (const QString &caminho : caminhos) {
        const QByteArray bytes = lerFicheiro(caminho, tamanhoMaximoCsv);
        // The identifiers never leave this process, so a counter serves.
        FicheiroImportado f = esperarNoCiclo(lerFicheiroImportado(QFileInfo(caminho).fileName(), bytes, cotacoes,
                                                                 [n = 0]() mutable { return QString::number(++n); }));
        if (!f.erro.isEmpty())
            throw ErroDados(caminhos.size() > 1 ? u"%1: %2"_s.arg(caminho, f.erro) : f.erro);
        // The program's own CSV tells of a file without a single line it could take as a file's error.
        if (f.novas.isEmpty() && !f.recusadas.isEmpty() && !f.recusadas.first().startsWith(u"Linha "_s))
            throw ErroDados(f.recusadas.first());
        ficheiros.append(std::move(f));
    }
    separarRepetidas(ficheiros, {});
    QList<Transacao> transacoes;
    QStringList recusadas;
    for (const FicheiroImportado &f : std::as_const(ficheiros)) {
        const QString prefixo = caminhos.size() > 1 ? f.nome + u": "_s : QString();
        for (const QString &r : f.recusadas)
            recusadas.append(prefixo + r);
        for (const OperacaoExportada &o : f.novas)
            transacoes.append(o.transacao);
    }
    // An empty answer would read as a year without gains.
    if (!recusadas.isEmpty() && transacoes.isEmpty())
        throw ErroDados(nenhumaAceite(recusadas));
    for (const QString &erro : std::as_const(recusadas))
        erros << utf8(erro) << '\n';
    return transacoes;
}

/** The FIFO result of the file; its transactions are let go before the answer is written, which they take no part in. */
ResultadoFifo calcularDoFicheiro(const Pedido &pedido, std::ostream &erros)
{
    const QString &caminho = pedido.ficheiros.first();
    if (eExportacao(caminho))
        return calcularFifo(lerComMemoria(caminho, [&] { return lerCsvsDosFicheiros(pedido.ficheiros, erros); }), pedido.opcoes);
    // Held compactly: a large portfolio.json is read here only to be computed over.
    TransacoesCompactas transacoes;
    const DocumentoPortfolio definicoes = lerComMemoria(caminho, [&] { return lerPortfolioDoFicheiro(caminho, transacoes); });
    // A setting the file has on is on, as its flag would make it.
    OpcoesFifo opcoes = pedido.opcoes;
    opcoes.trocaHerdaData = opcoes.trocaHerdaData || definicoes.trocaHerdaData;
    opcoes.porEntidade = opcoes.porEntidade || definicoes.fifoPorEntidade;
    if (definicoes.fusoAcores)
        opcoes.fuso = FusoPortugues::acores;
    return calcularFifo(transacoes, opcoes);
}

void escrever(EscritorJson &json, const Realizacao &r)
{
    json.abrirObjeto();
    json.campo("ativo", r.ativo);
    json.campo("quantidade", r.quantidade);
    json.campo("dataVenda", r.dataVenda);
    json.campo("valorVenda", r.valorVenda);
    json.campo("dataCompra", r.dataCompra);
    json.campo("custo", r.custo);
    json.campo("isento", r.isento);
    json.campo("troca", r.troca);
    json.campo("semHistorico", r.semHistorico);
    json.campo("pais", r.pais);
    json.chave("anexo");
    if (const QString anexo = anexoDe(r); anexo.isEmpty())
        json.nulo();
    else
        json.valor(anexo);
    // Written only when set, so that answers without counterparties abroad read as before.
    if (r.art10n21)
        json.campo("art10n21", true);
    if (r.perdaNaoConta)
        json.campo("perdaNaoConta", true);
    json.fecharObjeto();
}

void escrever(EscritorJson &json, const Lote &l)
{
    json.abrirObjeto();
    json.campo("quantidade", l.quantidade);
    json.campo("custo", l.custo);
    json.campo("data", l.data);
    json.campo("semHistorico", l.semHistorico);
    if (!l.origem.isEmpty())
        json.campo("origem", l.origem);
    json.fecharObjeto();
}

void escrever(EscritorJson &json, const ResumoAno &resumo)
{
    json.abrirObjeto();
    json.campo("ano", resumo.ano);
    json.campo("ganhos", resumo.ganhos());
    json.campo("perdas", resumo.perdas());
    json.campo("saldo", resumo.saldo());
    json.campo("resultadoIsento", resumo.resultadoIsento());
    json.chave("impostoTaxaAutonoma");
    if (const std::optional<double> imposto = resumo.impostoTaxaAutonoma())
        json.valor(*imposto);
    else
        json.nulo();
    if (!resumo.regime())
        json.campo("nota", notaAntesDoRegime(resumo.ano));
    if (const double naoRelevantes = resumo.perdasNaoRelevantes(); naoRelevantes != 0)
        json.campo("perdasNaoRelevantes", naoRelevantes);
    if (resumo.dependeLeituraBilateral())
        json.campo("dependeLeituraBilateral", true);
    json.fecharObjeto();
}

void escrever(EscritorJson &json, const QString &texto)
{
    json.valor(texto);
}

template<typename Lista>
void escreverLista(EscritorJson &json, const Lista &lista)
{
    json.abrirLista();
    json.elementos(lista.size(), [&lista](EscritorJson &j, qsizetype i) { escrever(j, lista[i]); });
    json.fecharLista();
}

/**
 * The positions of the slices of each civil year, most recent year first, found in one pass: asking the result for
 * each year in turn walks every slice once per year, which a history spread over thousands of years makes endless.
 */
std::map<int, std::vector<qsizetype>, std::greater<>> posicoesPorAno(const QList<Realizacao> &realizacoes)
{
    std::map<int, std::vector<qsizetype>, std::greater<>> anos;
    auto ano = anos.end();
    for (qsizetype i = 0; i < realizacoes.size(); ++i) {
        // Slices come in runs of one year.
        const int deste = realizacoes[i].ano();
        if (ano == anos.end() || ano->first != deste)
            ano = anos.try_emplace(deste).first;
        ano->second.push_back(i);
    }
    return anos;
}

void escreverJson(std::ostream &saida, const ResultadoFifo &r)
{
    EscritorJson json(saida);
    json.abrirObjeto();
    json.chave("realizacoes");
    escreverLista(json, r.realizacoes);
    json.chave("avisos");
    escreverLista(json, r.avisos + r.avisosPais);
    json.chave("lotes");
    json.abrirObjeto();
    for (const LotesAtivo &l : r.lotes) {
        json.chave(l.ativo);
        escreverLista(json, l.lotes);
    }
    json.fecharObjeto();
    json.chave("anos");
    json.abrirLista();
    for (const auto &[ano, posicoes] : posicoesPorAno(r.realizacoes)) {
        ResumoAno resumo { .ano = ano };
        for (const qsizetype p : posicoes) {
            const Realizacao &realizacao = r.realizacoes[p];
            (realizacao.isento ? resumo.isentas : resumo.tributaveis).append(realizacao);
        }
        escrever(json, resumo);
    }
    json.fecharLista();
    json.fecharObjeto();
    json.despejar();
    saida << '\n';
}

} // namespace

int executarComandoIrs(const QStringList &argumentos, std::ostream &saida, std::ostream &erros)
{
    try {
        const Pedido pedido = lerArgumentos(argumentos);
        if (pedido.ajuda) {
            saida << uso;
            return 0;
        }
        const ResultadoFifo resultado = calcularDoFicheiro(pedido, erros);
        if (pedido.csv)
            saida << utf8(relatorioCsv(resultado.ano(*pedido.ano)));
        else
            escreverJson(saida, resultado);
        saida.flush();
        if (saida)
            return 0;
        erros << utf8(falhaNaSaida(errno)) << '\n';
        return 1;
    } catch (const ErroUso &e) {
        erros << utf8(e.mensagem) << '\n' << uso;
    } catch (const ErroDados &e) {
        erros << utf8(e.mensagem()) << '\n';
    } catch (const std::exception &e) {
        // The network's and the price service's failures, while valuing an export in euros.
        erros << e.what() << '\n';
    }
    return 1;
}
