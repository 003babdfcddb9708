// A small calculation task for the result-window tests, with templates of
// its own (tests/report/data/fixture): a general page, every section page, a
// summary of fifteen rows with additional checks, and detail pages. It sets
// up a lipped channel with holes, a steel and section values, and answers
// the window's callbacks the way a member task does.
#pragma once

#include <QString>

#include "ReportPages.h"

// The folder that serves as the fixture's language resource handle.
QString FixtureResources();

// Program state of the fixture: EN, EC3, a lipped channel C200 with two web
// holes and a hole in flange 2, steel S350GD, section values; the resource
// handle points at the fixture's templates.
void SetFixtureState();

// The report the fixture task asks for: its module name, the pages given,
// the callbacks (summary with checks 1 to 9, details of checks 1, 3, 5 and
// of check 10 that has no summary row, additional checks A1 to A3 with the
// detail of A1).
TReportRequest FixtureRequest(TReportPages aPages);
