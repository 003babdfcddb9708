// The report of the Section window: the pages it asks for, the request it
// hands to the result window and its writer of the general-data page. The
// writer reads program values only: it also runs on the export thread.
#pragma once

#include "ReportPages.h"

class QWidget;
class TReportTemplate;

// Name part of the Section window's templates.
inline const QString SectionModuleName = QStringLiteral("SectionProperties");

// General data and gross section always; the effective section when ticked;
// the net section when ticked and the arrangement holds holes.
TReportPages SectionReportPages();

// The drawing record completed with the centres of the last calculation (and
// the holes when the net page is shown), and the request of the result window.
TReportRequest SectionReportRequest();

// The window's inputs on the general-data page: the calculation name, the
// block of the chosen load condition (the other three removed), the partial
// factor of the code (γM0 for EC3, γm for SP16 and SP260; AISI removes the
// effective-section line when that section was not asked for), the commentary.
void putGeneralData(TReportTemplate &aTemplate);

// Shows the result window of the last calculation modally above aOwner.
void ShowSectionReport(QWidget *aOwner);
