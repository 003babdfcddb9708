// Where workbook templates live: one text template per sheet, under
// "/EXCELTEMPLATE/<BOOK>/<SHEET>" of the language resource file (names stored
// upper-case, looked up without regard to case), or the same layout in a
// folder given as the handle (tests, templates being edited). A non-empty
// extension reads the folder ResourceMain/<BOOK><EXT>/ beside the program
// folder. An empty sheet name takes the book's first sheet by name.
#pragma once

#include <QString>
#include <QStringList>

inline const QString ExcelTemplateType = QStringLiteral("EXCELTEMPLATE");

struct TWorkbookTemplateText {
    QString sheetName; // as found (the name asked for, or the first sheet's)
    QStringList lines;
};

// Reads one sheet; a missing book, sheet or resource file raises VelmoraError
// naming book and sheet.
TWorkbookTemplateText ReadWorkbookTemplate(const QString &aRes, const QString &aBook, const QString &aSheet,
                                           const QString &aExt);
