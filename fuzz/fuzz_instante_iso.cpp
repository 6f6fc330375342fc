// The ISO-8601 reader of the stores against the rule's expression, and every instant it reads written back
// and read again unchanged.
#include "apoio_fuzz.h"
#include "referencia_datas.h"
#include "util/instante.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    const QString entrada = comoTexto(dados, tamanho);
    const std::optional<Instante> lido = Instante::lerIso(entrada, Instante::SemZona::Utc);
    const std::optional<qint64> esperado = Referencia::iso(entrada, true);
    exigir(lido.has_value() == esperado.has_value() && (!lido || lido->microssegundos() == *esperado), "lerIso difere da regra", entrada);
    if (lido) {
        const QString escrito = lido->isoUtc();
        exigir(Instante::lerIso(escrito) == lido, "isoUtc não se lê de volta", entrada);
        (void)lido->textoDataUtc();
    }
    return 0;
}
