// The workbook export of the result window: the export button is disabled, a
// previous export thread is waited for and freed, a progress window is shown
// modally and starts a new thread; when the window has closed the thread is
// waited for and freed, and the button is enabled again.
#pragma once

class TReportForm;

void ReportToExcel(TReportForm &aForm);
// Makes the result window's Excel button run ReportToExcel.
void InstallWorkbookExport();
