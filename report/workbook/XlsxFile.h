// Writes an in-memory workbook as an .xlsx file with libxlsxwriter, the way
// the user gets it: hidden rows left out (the rows below move up, pictures
// with them), names not written, texts always as texts (never formulas),
// numbers with their format codes, texts in the notation columns and unit
// texts as rich text, pass and fail signs of sign columns as a green check
// mark and a red cross, title and header rows shaded, column widths from the
// texts (a longer text wraps), each picture at its cell, its row made tall
// enough when it would cover the texts below. Every sheet prints portrait,
// one page wide, its used range and its pictures, the rows of its page
// header (tagged PageHeader) at the top of every printed page. The numbers of
// the file are written with a decimal point whatever the user's locale; the
// spreadsheet application shows them in its own.
#pragma once

#include <QString>

#include "workbook/Workbook.h"

// The pass and fail characters the report writers put into sign columns, and
// what the file shows for them.
inline constexpr char16_t PassSignChar = u'\u00FC';
inline constexpr char16_t FailSignChar = u'\u00FB';
inline constexpr char16_t PassSignShown = u'\u2714';
inline constexpr char16_t FailSignShown = u'\u2718';

// The row tag of the page header of a sheet (<lang>/workbook/PageHeader.txt).
inline const QString PageHeaderTag = QStringLiteral("PageHeader");

// The characters a cell holds at most.
inline constexpr qsizetype CellTextMax = 32767;
inline constexpr char16_t ReplacementChar = u'\uFFFD';

// aText with every character that XML 1.0 does not allow (NUL and the other
// controls but tab, line feed and carriage return, U+FFFE, U+FFFF, a lone
// surrogate) replaced by U+FFFD.
QString XmlSafeText(const QString &aText);
// The runs a cell is written with: characters made safe (XmlSafeText), empty
// runs left out, and a text longer than CellTextMax cut to CellTextMax - 1
// characters followed by "…".
QList<TTextRun> CellTextRuns(const QList<TTextRun> &aRuns);

// Writes aBook to aFileName. Raises VelmoraError naming the file and the
// library's reason when a write is refused; no file is left behind then.
void WriteWorkbookXlsx(const TWorkbook &aBook, const QString &aFileName);
