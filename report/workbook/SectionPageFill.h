// The values of a section page of the result window, the same on screen and
// in the workbook: the task's own writer when it set one, else the built-in
// writer from the request's property record when supplied, from the work
// variables when not (the page in bending: nothing without its record).
#pragma once

#include "ReportPages.h"

void FillSectionPage(TReportTemplate &aTemplate, const TReportRequest &aRequest, TReportPage aKind);
