// The writers of the beam-column's report pages, module "MemberBeamColumn":
// the general data and the design checks (summary rows and detail pages),
// reading nothing but the result record of the run.
#pragma once

#include <memory>

#include "beamcolumn/BeamColumnResult.h"
#include "report/ReportPages.h"
#include "report/ReportTemplate.h"

inline const QString BeamColumnModuleName = QStringLiteral("MemberBeamColumn");

// The input block of the general-data page.
void BeamColumnPutGeneralData(const TBeamColumnResult &aResult, TReportTemplate &aTemplate);
// n = 0: the summary rows (CheckPageOn set for each row shown); n ≥ 1: the
// detail page of check n when its element of CheckPageOn is set.
void BeamColumnPutCheck(const TBeamColumnResult &aResult, TReportTemplate &aTemplate, int n);

// The request of the result window: pages by code and holes, the sections,
// drawing records and the two writers bound to a copy of the result.
TReportRequest BeamColumnReportRequest(std::shared_ptr<const TBeamColumnResult> aResult);
