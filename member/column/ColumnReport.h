// The report pages of a column run, written from its result record alone:
// the input block of the general page and the design checks (the summary
// rows with n = 0, the detail page of check n otherwise), and the request
// that opens the result window with them.
#pragma once

#include "ReportPages.h"
#include "column/ColumnResult.h"

class TReportTemplate;

inline const QString ColumnModuleName = QStringLiteral("MemberColumn");

// EN 1993-1-1 Table 6.1 as the report names the curves: index 1..5 gives
// "a0", "a", "b", "c", "d" and α 0.13, 0.21, 0.34, 0.49, 0.76.
QString BucklingCurveName(int aCurve);
double BucklingImperfection(int aCurve);

// Row aRow of the summary as the summary shows it: its Check text in the
// interface language (the SP 16 strength row names the area it takes).
QString ColumnSummaryName(const TColumnResult &aResult, int aRow);

void ColumnGeneralData(TReportTemplate &aTemplate, const TColumnResult &aResult);
void ColumnCheck(TReportTemplate &aTemplate, int n, const TColumnResult &aResult);

// The result window's request: module "MemberColumn", the general, gross and
// check pages, the effective page unless AISI, the net page with holes; the
// drawing record with its centres and holes; the callbacks read aResult,
// which must outlive the window.
TReportRequest ColumnReportRequest(const TColumnResult &aResult, const TProfile &aProfile,
                                   const TSectionHoleArrangement &aHoles);
