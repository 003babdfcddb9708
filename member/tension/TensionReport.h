// The report pages of the tension task: the general data, the design checks
// of the run's code with their detail pages, and the additional methods. The
// writers read only the result record they are given (and the measures of
// the data module); they also run on the export thread.
#pragma once

#include <QImage>

#include "ReportPages.h"
#include "tension/TensionResult.h"

class TReportTemplate;

inline const QString TensionModuleName = QStringLiteral("MemberTension");

void putGeneralData(TReportTemplate &aTemplate, const TTensionResult &aResult, const QImage &aConstruction);
// n = 0: the summary rows (CheckPageOn cleared, then set per written row);
// n ≥ 1: the detail page of check n.
void putCheck(TReportTemplate &aTemplate, int n, const TTensionResult &aResult);
// The additional net-section methods: never made for the back-to-back lipped
// channel, so n = 0 removes their rows and clears CheckPageOnA.
void putCheckAdditionally(TReportTemplate &aTemplate, int n, const TTensionResult &aResult);

// The request of the result window for a result, its drawing record and
// its construction picture (the callbacks keep copies).
TReportRequest TensionReportRequest(const TTensionResult &aResult, const TGeometry4Draw &aGeometry,
                                    const QImage &aConstruction);
