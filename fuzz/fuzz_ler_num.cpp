// lerNum against its rule written out plainly: trim, drop the spaces, points out when a comma is there, comma to
// point, then a decimal literal (or the words for not-a-number and infinity) read by the C library.
#include "apoio_fuzz.h"
#include "util/num.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace
{

std::optional<double> referencia(const QString &entrada)
{
    QString t = entrada.trimmed();
    t.remove(u' ');
    if (t.isEmpty())
        return std::nullopt;
    if (t.contains(u',') && t.contains(u'.'))
        t.remove(u'.');
    t.replace(u',', u'.');
    // \A and \z: "$" would also match before a final line feed.
    static const QRegularExpression literal(uR"(\A[+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?\z)"_s);
    static const QRegularExpression palavra(uR"(\A[+-]?(?:nan|inf|infinity)\z)"_s, QRegularExpression::CaseInsensitiveOption);
    if (!literal.match(t).hasMatch() && !palavra.match(t).hasMatch())
        return std::nullopt;
    return std::strtod(t.toLatin1().constData(), nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    const QString entrada = comoTexto(dados, tamanho);
    exigir(mesmoDouble(lerNum(entrada), referencia(entrada)), "lerNum difere da regra", entrada);
    return 0;
}
