#pragma once

#include <QByteArray>
#include <QString>

/** Whether the bytes are a zip archive, as every XLSX workbook is. */
[[nodiscard]] bool eArquivoZip(const QByteArray &bytes);

/**
 * The first sheet of an XLSX workbook as the CSV text a spreadsheet would save: one line per row, numbered as the
 * sheet numbers them (an empty row stays an empty line), cells joined by commas and quoted where needed. Shared and
 * inline strings give their text; numbers their digits as stored; a cell styled as a date its serial as
 * "yyyy-MM-dd HH:mm:ss" (the 1900 calendar's leap day that never was, and the 1904 calendar, as the workbook says).
 * Throws ErroDados with the user's message when the archive or its sheet cannot be read.
 */
[[nodiscard]] QString xlsxParaCsv(const QByteArray &bytes);
