// Writes an in-memory workbook as an .xlsx file with libxlsxwriter, the way
// the user gets it: hidden rows left out (the rows below move up, pictures
// with them), names not written, texts always as texts (never formulas),
// numbers with their format codes, texts in the notation columns and unit
// texts as rich text, pass and fail signs of sign columns as a green check
// mark and a red cross, title and header rows shaded, column widths from the
// texts, each picture at its cell.
#pragma once

#include <QString>

#include "workbook/Workbook.h"

// The pass and fail characters the report writers put into sign columns, and
// what the file shows for them.
inline constexpr char16_t PassSignChar = u'\u00FC';
inline constexpr char16_t FailSignChar = u'\u00FB';
inline constexpr char16_t PassSignShown = u'\u2714';
inline constexpr char16_t FailSignShown = u'\u2718';

// Writes aBook to aFileName. Raises VelmoraError naming the file and the
// library's reason when a write is refused; no file is left behind then.
void WriteWorkbookXlsx(const TWorkbook &aBook, const QString &aFileName);
