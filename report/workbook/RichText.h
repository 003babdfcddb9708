// Texts in the sub/superscript notation of labels and units ("." opens and
// closes a lowered run, "^" a raised run, an unclosed run lasts to the end;
// a point between digits and an escaped sign are text, as on the screen grid)
// as rich-text runs for a workbook cell: the markers go, the runs stay.
#pragma once

#include <QList>
#include <QString>

#include "workbook/Workbook.h"

// The runs of aText in reading order; empty runs are left out. A text
// without markers gives one normal run.
QList<TTextRun> NotationRuns(const QString &aText);

// The characters of the runs.
QString RunsText(const QList<TTextRun> &aRuns);
