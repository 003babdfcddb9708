// A workbook template sheet from a text in the grid-template format: the
// first line gives the column styles (never a row); each further line is a
// row whose first field is its tag (kept as the row's tag, never written)
// and whose other fields fill the row from column A. Markers stay as texts
// until the sheet is marked (TWorkbookSheet::MarkTemplateSheet).
#pragma once

#include <QString>
#include <QStringList>

#include "workbook/Workbook.h"

// Parses the lines of a template (TemplateLines); aSource names it in the
// error raised for an empty template or an empty line.
TWorkbookSheet SheetFromTemplateLines(const QStringList &aLines, const QString &aSource);
