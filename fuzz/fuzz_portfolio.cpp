// portfolio.json as a damaged or hand-edited file may hold it: the reader refuses it with its message or reads
// it; what it reads writes back to the same document, and no figure of FIFO or of any year is NaN or infinite.
#include "apoio_fuzz.h"
#include "portfolio/documento.h"
#include "portfolio/fifo.h"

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
                && finito(resumo.impostoTaxaAutonoma()),
            "valor do ano que não é finito", entrada);
        (void)relatorioCsv(resumo);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char *>(dados), static_cast<qsizetype>(tamanho));
    const QString entrada = QString::fromUtf8(bytes);
    DocumentoPortfolio documento;
    try {
        documento = lerPortfolio(bytes);
    } catch (const ErroDados &) {
        return 0;
    }
    conferirNumeros(calcularFifo(documento.transacoes, documento.trocaHerdaData), entrada);
    QByteArray escrito;
    try {
        escrito = escreverPortfolio(documento);
    } catch (const ErroDados &) {
        return 0; // a number JSON cannot hold: the store refuses to save it
    }
    exigir(lerPortfolio(escrito) == documento, "o documento gravado não se lê igual", entrada);
    return 0;
}
