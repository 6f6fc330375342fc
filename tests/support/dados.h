#pragma once

#include <QByteArray>
#include <QString>

namespace Teste {

/// The bytes of a fixture file, looked up first in `pasta`, then in tests/support/fixtures. A missing file stops
/// the test program: it is a fault of the test, not of the code under test.
[[nodiscard]] QByteArray lerDadosEm(const QString &pasta, const QString &nome);

#ifdef QUELVARA_PASTA_TESTE
/// A fixture from the calling test's own folder (or the shared fixtures).
[[nodiscard]] inline QByteArray lerDados(const QString &nome)
{
    return lerDadosEm(QString::fromUtf8(QUELVARA_PASTA_TESTE), nome);
}
#endif

} // namespace Teste
