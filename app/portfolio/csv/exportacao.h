#pragma once

#include "portfolio/armazem/modelo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

/** An amount in the currency or asset an export gives it in ("EUR", "USD", "USDT", "BNB"). */
struct Montante {
    double quantia = 0;
    QString moeda = QStringLiteral("EUR");
};

/**
 * One taxable operation read from an exchange's export. The transaction's euro amounts are filled once `valor` and
 * `comissao` are converted; its `nota` then says at which rate, and is stored with it.
 */
struct OperacaoExportada {
    qsizetype linha = 0;
    Transacao transacao;
    Montante valor;
    Montante comissao;
};

/** What an export held: its format's name, the operations, and the lines refused or not taxable, each as "Linha N: …". */
struct ExportacaoLida {
    QString formato;
    QList<OperacaoExportada> operacoes;
    QStringList recusadas;
    QStringList naoTributaveis;
};

/** The formats that lerExportacao knows, by name, for telling the user what a file that is none of them could be. */
[[nodiscard]] QStringList formatosConhecidos();

/**
 * An exchange's own export, recognised by its header among the first lines. Nothing when the text is no export this
 * program knows. Operations come with their origin (the exchange) and its country, and an external id that keeps a
 * second import of the same file, or of an overlapping one, from adding anything. The file's name matters only
 * where the exchange writes the time zone there ("…(UTC+1)-part1-of1.csv").
 */
[[nodiscard]] std::optional<ExportacaoLida> lerExportacao(QStringView texto, QStringView nomeFicheiro = {});
