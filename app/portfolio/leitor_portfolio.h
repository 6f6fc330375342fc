#pragma once

#include "portfolio/documento.h"

#include <functional>
#include <string_view>

/** The next piece of a document's bytes; an empty one ends it. */
using ProximaParte = std::function<std::string_view()>;

/**
 * Reads portfolio.json as its bytes arrive, straight into the document: no tree of the file is built and the bytes
 * are not kept. `tamanho` (the whole document's, or 0 when unknown) only sizes the list. Throws ErroDados when the
 * bytes are not JSON or their content cannot be read, with the same messages and at the same point of the file as a
 * reader that first parses the document, reading each transaction as soon as its object closes.
 */
[[nodiscard]] DocumentoPortfolio lerPortfolioPorPartes(const ProximaParte &proxima, qint64 tamanho);
