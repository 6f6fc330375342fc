#pragma once

#include "portfolio/csv/csv_celulas.h"
#include "portfolio/csv/csv_datas.h"
#include "portfolio/armazem/modelo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/** What the transactions CSV reader accepted, and one message per rejected line (or one for the whole file). */
struct ResultadoCsv {
    QList<Transacao> transacoes;
    QStringList erros;
};

/**
 * The largest transactions CSV read, about two million lines: the whole text is held, twice while it is decoded,
 * and a link to a device such as /dev/zero would otherwise fill the memory.
 */
inline constexpr qint64 tamanhoMaximoCsv = qint64 { 128 } << 20;

/** Reads a whole transactions CSV; `novoId` is called once per accepted line. Never fails on content. */
[[nodiscard]] ResultadoCsv lerCsv(const QString &texto, const std::function<QString()> &novoId);

/** The backup export, which reads back with lerCsv into the same transactions; the byte-order mark is the saver's. */
[[nodiscard]] QString transacoesParaCsv(const QList<Transacao> &transacoes);

/** The template offered for download, one line per kind. */
[[nodiscard]] QString modeloCsv();
