#pragma once

#include "portfolio/modelo.h"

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

/** Reads a whole transactions CSV; `novoId` is called once per accepted line. Never fails on content. */
[[nodiscard]] ResultadoCsv lerCsv(const QString &texto, const std::function<QString()> &novoId);

/** The cells of one line: double quotes group and escape, white space around each cell goes. */
[[nodiscard]] QStringList _campos(QStringView linha, QChar separador);

/** A date or date-time of the CSV: ISO-8601 (no zone counts as UTC) or day first ("15/01/2024 10:30"). */
[[nodiscard]] std::optional<Instante> lerData(const QString &texto);

/** The backup export, which reads back with lerCsv into the same transactions; the byte-order mark is the saver's. */
[[nodiscard]] QString transacoesParaCsv(const QList<Transacao> &transacoes);

/** The five-line template offered for download. */
[[nodiscard]] QString modeloCsv();
