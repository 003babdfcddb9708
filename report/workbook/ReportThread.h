// The export thread of the workbook export: writes the result window's pages
// into one workbook, a sheet per page, filled by the same writers as the
// screen pages, and has the finished file opened. It touches no window: the
// progress window, the tab captions, the desktop opener and error messages
// are reached on the user-interface thread through blocking queued calls.
// Cancel sets the interruption request; the thread stops at its next
// checkpoint (CheckCancel) and discards the workbook.
#pragma once

#include <QPointer>
#include <QThread>

#include "ReportPages.h"

class TExcelTemplate;
class TReportForm;
class TReportProgressForm;

// Steps of an export: 1 + 4 for the general page + 1 for each section page
// + 11 for the design results + 11 with additional checks + 1.
int ReportStepCount(const TReportPages &aPages, bool aHasCheckAdditionally);

class TReportThread : public QThread {
    Q_OBJECT
public:
    // Takes a copy of the window's report request (on the user-interface
    // thread); created not started.
    TReportThread(TReportForm *aReportForm, TReportProgressForm *aProgressForm);

    void Execute();

    QPointer<TReportForm> frmReport;
    QPointer<TReportProgressForm> frmProgress;
    QString msgStep;

protected:
    void run() override { Execute(); }

private:
    void SendStepMessage(const QString &aText);
    void SendStep();
    void CheckCancel();
    void InitProgress();
    void NotifyFinished();
    void ShowError(const QString &aText);
    QString TabCaption(TReportPage aKind);

    void ExportPages(TExcelTemplate &aTemplate);
    void WriteGeneralPage(TExcelTemplate &t);
    void WriteSectionPage(TExcelTemplate &t, TReportPage aKind);
    void WriteCheckPage(TExcelTemplate &t);

    TReportRequest FRequest;
};
