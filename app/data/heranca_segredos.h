#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>

/**
 * Why `texto` looks like a secret the plan must never hold (a recovery phrase, a private key in a common encoding, a
 * password or PIN), as the user reads it; nothing when it does not. It errs on the side of warning.
 */
[[nodiscard]] std::optional<QString> pareceSegredo(QStringView texto);

/** The English and Portuguese recovery-phrase word lists as one set of lower-case words. */
[[nodiscard]] const QSet<QString> &palavrasSeed();

/** The dialog's text when `motivo` stops a save: the reason, a blank line and what the plan may say instead. */
[[nodiscard]] QString avisoSegredo(const QString &motivo);
