// portfolio.json as a damaged or hand-edited file may hold it: the reader refuses it with its message or reads
// it; what it reads writes back to the same document, and no figure of FIFO or of any year is NaN or infinite.
// Read as a large file is (transactions built on a thread of their own and held compactly), it gives the same
// refusal or the same FIFO result. And the input, as a text in every text of a document, reads back as written.
#include "apoio_fuzz.h"
#include "portfolio/armazem/documento.h"
#include "portfolio/fifo/fifo.h"
#include "portfolio/armazem/leitor_portfolio.h"
#include "portfolio/fifo/transacoes_compactas.h"

#include <variant>

namespace
{

bool finito(double x)
{
    return std::isfinite(x);
}

void conferirNumeros(const ResultadoFifo &r, const QString &entrada)
{
    for (const LotesAtivo &l : r.lotes)
        for (const Lote &lote : l.lotes)
            exigir(finito(lote.quantidade) && finito(lote.custo), "lote que não é finito", entrada);
    for (const Realizacao &f : r.realizacoes)
        exigir(finito(f.quantidade) && finito(f.valorVenda) && finito(f.custo) && finito(f.resultado()), "fatia que não é finita", entrada);
    for (const int ano : r.anos()) {
        const ResumoAno resumo = r.ano(ano);
        exigir(finito(resumo.ganhos()) && finito(resumo.perdas()) && finito(resumo.saldo()) && finito(resumo.resultadoIsento())
                && finito(resumo.impostoTaxaAutonoma().value_or(0)),
            "valor do ano que não é finito", entrada);
        (void)relatorioCsv(resumo);
    }
}

void textosVoltamIguais(const QString &texto)
{
    Transacao t;
    t.id = t.ativo = t.origem = t.pais = texto;
    t.ativoRecebido = t.idExterno = texto;
    t.tipo = TipoTx::troca;
    t.quantidade = t.valorEur = 1;
    t.quantidadeRecebida = 1;
    DocumentoPortfolio documento;
    documento.transacoes = { t };
    documento.paisPorOrigem.insert(texto, texto);
    exigir(lerPortfolio(escreverPortfolio(documento)) == documento, "um texto não se lê como foi escrito", texto);
}

/** The refusal, or the FIFO result, of `bytes` read as quelvara-irs reads a large file. */
std::variant<QString, ResultadoFifo> comoFicheiroGrande(const QByteArray &bytes)
{
    TransacoesCompactas transacoes;
    try {
        const auto parte = std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        const DocumentoPortfolio documento = lerPortfolioPorPartes(umaSoParte(parte), qint64 { 64 } << 20, transacoes);
        return calcularFifo(transacoes, OpcoesFifo { .trocaHerdaData = documento.trocaHerdaData });
    } catch (const ErroDados &e) {
        return e.mensagem();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char *>(dados), static_cast<qsizetype>(tamanho));
    const QString entrada = comoTexto(dados, tamanho);
    textosVoltamIguais(entrada);
    const std::variant<QString, ResultadoFifo> grande = comoFicheiroGrande(bytes);
    DocumentoPortfolio documento;
    try {
        documento = lerPortfolio(bytes);
    } catch (const ErroDados &e) {
        exigir(grande == std::variant<QString, ResultadoFifo>(e.mensagem()), "lido como ficheiro grande, não dá a mesma recusa", entrada);
        return 0;
    }
    const ResultadoFifo resultado = calcularFifo(documento.transacoes, documento.trocaHerdaData);
    exigir(grande == std::variant<QString, ResultadoFifo>(resultado), "lido como ficheiro grande, não dá o mesmo resultado", entrada);
    conferirNumeros(resultado, entrada);
    QByteArray escrito;
    try {
        escrito = escreverPortfolio(documento);
    } catch (const ErroDados &) {
        return 0; // a number JSON cannot hold: the store refuses to save it
    }
    exigir(lerPortfolio(escrito) == documento, "o documento gravado não se lê igual", entrada);
    return 0;
}
