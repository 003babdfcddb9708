// Reads back what an .xlsx file holds, for the tests: entries through the
// system's unzip, cells with their shared strings resolved, rich runs, number
// formats and sheet names.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct ReadRun {
    QString text;
    QString vertAlign; // "superscript", "subscript" or empty
};

struct ReadCell {
    QString type;       // "s" shared string, "n"/"" number, "str", "inlineStr"
    QString value;      // the number text or the resolved string
    QList<ReadRun> runs; // rich runs of a shared string (empty for a plain one)
    int style = 0;
};

// The names of the archive's entries.
QStringList XlsxEntries(const QString &aFile);
// One entry's bytes as text (empty when missing).
QString XlsxEntry(const QString &aFile, const QString &aEntry);
// Sheet names in workbook order.
QStringList XlsxSheetNames(const QString &aFile);
// The cells of sheet n (1-based) by reference ("B3").
QMap<QString, ReadCell> XlsxCells(const QString &aFile, int aSheet);
// The number format code of a cell style ("General" for the built-in 0).
QString XlsxNumberFormat(const QString &aFile, int aStyle);
// The font colour (RGB hex, "" when automatic) of a cell style.
QString XlsxFontColour(const QString &aFile, int aStyle);
// Whether the entry parses as XML.
bool XlsxEntryWellFormed(const QString &aFile, const QString &aEntry);

// A cell position from its reference ("B3": row 2, column 1, from 0).
struct ReadCellRef {
    int row = 0, col = 0;
};
ReadCellRef XlsxCellRef(const QString &aRef);

// The cells a picture of sheet n (1-based) covers, from its anchor as the
// file states it: from the "from" cell to the "to" cell, the "to" cell left
// out along an axis where the picture ends at its edge.
struct ReadPictureRect {
    int firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
};
QList<ReadPictureRect> XlsxPictureRects(const QString &aFile, int aSheet);
// The references of the cells of sheet n that hold a value (a number or a
// text not blank) and lie under one of its pictures.
QStringList XlsxValuesUnderPictures(const QString &aFile, int aSheet);
