#pragma once

#include "portfolio/csv/exportacao.h"

#include <QStringView>

#include <optional>

// One reader per exchange's export: nothing when the text's header is not that exchange's.

[[nodiscard]] std::optional<ExportacaoLida> lerCoinbase(QStringView texto);
[[nodiscard]] std::optional<ExportacaoLida> lerKraken(QStringView texto);
/** Recognised to be refused whole: the ledger is the file to import. */
[[nodiscard]] std::optional<ExportacaoLida> lerKrakenNegociacoes(QStringView texto);
[[nodiscard]] std::optional<ExportacaoLida> lerBitpanda(QStringView texto);
[[nodiscard]] std::optional<ExportacaoLida> lerRevolut(QStringView texto);
[[nodiscard]] std::optional<ExportacaoLida> lerCryptoCom(QStringView texto);
/** The newer files write their times in the zone the file's name gives ("…(UTC+1)…"), UTC when it names none. */
[[nodiscard]] std::optional<ExportacaoLida> lerBinance(QStringView texto, QStringView nomeFicheiro);
[[nodiscard]] std::optional<ExportacaoLida> lerBybit(QStringView texto);
[[nodiscard]] std::optional<ExportacaoLida> lerKuCoin(QStringView texto);
[[nodiscard]] std::optional<ExportacaoLida> lerBit2Me(QStringView texto);
