/*
 * Runs the workbook export on its own thread. Execute sets up the progress bar, creates a
 * TExcelTemplate, fills one sheet per requested page in a fixed order, and then writes and opens
 * the workbook. Every use of the progress window, the report window or a message box goes through
 * RunOnUiThread, with the form pointers checked there. CheckCancel between steps turns a stop
 * request into SilentAbort. After success, cancel or error, the message line is cleared and
 * ThreadFinished closes the progress window.
 */
#include "workbook/ReportThread.h"

#include <exception>

#include <QCoreApplication>

#include "ReportData.h"
#include "ReportForm.h"
#include "model/Errors.h"
#include "model/ProgramState.h"
#include "widgets/MessageBoxes.h"
#include "workbook/ExcelTemplate.h"
#include "workbook/ReportProgressForm.h"
#include "workbook/SectionPageFill.h"
#include "workbook/SheetNames.h"
#include "workbook/UiThreadCall.h"

namespace {

constexpr int MaxCheck = 10;

QString ErrorText(const std::exception &e)
{
    // A VelmoraError gives its own message; any other exception gives what() in the local
    // encoding.
    if (const auto *v = dynamic_cast<const VelmoraError *>(&e))
        return v->message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

// The count mirrors the SendStep calls: 1 for the start, 4 for the general page, 1 per section
// page, MaxCheck+1 for the checks, MaxCheck+1 for the additional checks, and 1 for the finish.
// With the general and gross pages only, that is 1+4+1+1=7.
int ReportStepCount(const TReportPages &aPages, bool aHasCheckAdditionally)
{
    int steps = 1;
    if (aPages.contains(rpGeneralData))
        steps += 4;
    for (TReportPage kind : {rpGrossSection, rpEffSection, rpEffSection2, rpNetSection})
        if (aPages.contains(kind))
            steps += 1;
    if (aPages.contains(rpCheck))
        steps += MaxCheck + 1;
    if (aHasCheckAdditionally)
        steps += MaxCheck + 1;
    return steps + 1;
}

TReportThread::TReportThread(TReportForm *aReportForm, TReportProgressForm *aProgressForm)
    : frmReport(aReportForm), frmProgress(aProgressForm), FRequest(*aReportForm)
{
    // A request without pages exports the general page and the gross section.
    if (FRequest.ReportPages.empty())
        FRequest.ReportPages = {rpGeneralData, rpGrossSection};
}

void TReportThread::SendStepMessage(const QString &aText)
{
    // The text is kept in msgStep so the queued lambda reads it from the thread object.
    msgStep = aText;
    RunOnUiThread([this] {
        if (frmProgress)
            frmProgress->ShowStepMessage(msgStep);
    });
}

void TReportThread::SendStep()
{
    RunOnUiThread([this] {
        if (frmProgress)
            frmProgress->StepProgress();
    });
}

void TReportThread::CheckCancel()
{
    if (isInterruptionRequested())
        throw SilentAbort();
}

void TReportThread::InitProgress()
{
    const int steps = ReportStepCount(FRequest.ReportPages, FRequest.hasCheckAdditionally);
    RunOnUiThread([this, steps] {
        if (frmProgress)
            frmProgress->InitProgress(steps);
    });
}

void TReportThread::NotifyFinished()
{
    RunOnUiThread([this] {
        if (frmProgress)
            frmProgress->ThreadFinished();
    });
}

void TReportThread::ShowError(const QString &aText)
{
    // aText is captured by reference for the call made on the user-interface thread.
    RunOnUiThread([&] { MessageDlg(aText, MsgIcon::Error, mbOK); });
}

QString TReportThread::TabCaption(TReportPage aKind)
{
    QString caption;
    // The tab text is read on the user-interface thread; if the report form is gone, the caption
    // stays empty.
    RunOnUiThread([&] {
        if (frmReport)
            caption = frmReport->ctrlPages->tabText(ReportPageIndex[aKind - 1]);
    });
    return caption;
}

void TReportThread::Execute()
{
    try {
        InitProgress();
        SendStepMessage(QCoreApplication::translate("TReportThread", "Start Excel"));
        SendStep();
        std::unique_ptr<TExcelTemplate> excel;
        // The inner handlers also discard a template already created; the outer one catches
        // failures before or while creating it.
        try {
            excel = std::make_unique<TExcelTemplate>(nullptr, ResourceLibraryHandle);
            if (!FRequest.ModuleName.isEmpty())
                excel->FileBaseName = FRequest.ModuleName;
            ExportPages(*excel);
        } catch (const SilentAbort &) {
            if (excel)
                excel->CloseApp();
        } catch (const std::exception &e) {
            if (excel)
                excel->CloseApp();
            ShowError(ErrorText(e));
        }
    } catch (const std::exception &e) {
        ShowError(ErrorText(e));
    }
    // Clearing the message has its own try so that no exception can skip NotifyFinished, which
    // closes the progress window that ReportToExcel waits on.
    try {
        SendStepMessage(QString());
    } catch (...) {
    }
    NotifyFinished();
}

void TReportThread::ExportPages(TExcelTemplate &t)
{
    int page = 1;
    const auto finishPage = [&](TReportPage aKind, const QString &aCaption) {
        PutReportHeader(t);
        t.StrAsIs(QStringLiteral("page"), QCoreApplication::translate("TReportThread", "page") + QStringLiteral(" %1").arg(page));
        // The check page takes the current number without advancing it.
        if (aKind != rpCheck)
            ++page;
        const bool sectionPage = aKind != rpGeneralData && aKind != rpCheck;
        // Section pages get a shortened caption as the sheet name; the general and check pages
        // keep theirs.
        t.SheetName(sectionPage ? ShortenSheetCaption(aCaption) : aCaption);
    };
    const auto beginPage = [&](TReportPage aKind) {
        const QString caption = TabCaption(aKind);
        SendStepMessage(caption);
        SendStep();
        CheckCancel();
        return caption;
    };

    // Pages are written in this order whatever order the request lists them in.
    for (TReportPage kind : {rpGeneralData, rpGrossSection, rpEffSection, rpEffSection2, rpNetSection}) {
        if (!FRequest.ReportPages.contains(kind))
            continue;
        const QString caption = beginPage(kind);
        if (kind == rpGeneralData)
            WriteGeneralPage(t);
        else
            WriteSectionPage(t, kind);
        finishPage(kind, caption);
    }
    // The check page also needs the OnCheck callback; without it, nothing is written for it.
    if (FRequest.ReportPages.contains(rpCheck) && FRequest.OnCheck) {
        const QString caption = beginPage(rpCheck);
        WriteCheckPage(t);
        finishPage(rpCheck, caption);
    }

    SendStepMessage(QCoreApplication::translate("TReportThread", "Finish"));
    SendStep();
    CheckCancel();
    // The workbook is written with the first sheet shown first.
    t.Show(1);
}

void TReportThread::WriteGeneralPage(TExcelTemplate &t)
{
    const QString lang = ReportLanguage();
    t.LoadTemplate({lang, FRequest.ModuleName, NormsName()});
    SendStep();
    CheckCancel();
    t.InsTemplate(QStringLiteral("SectionParams"), imReplaceBlock, {QStringLiteral("SectionParams"), ProfileTypeName()});
    CheckCancel();
    const bool net = FRequest.ReportPages.contains(rpNetSection);
    // The net-section parameters block is replaced only when a net-section page is requested.
    if (net)
        t.InsTemplate(QStringLiteral("NetSectionParams"), imReplaceBlock,
                      {lang, QStringLiteral("NetSectionParams"), QStringLiteral("All")});
    SendStep();
    CheckCancel();
    t.InsTemplate(QStringLiteral("SteelParams"), imReplaceBlock, {lang, QStringLiteral("SteelParams"), NormsName()});
    SendStep();
    CheckCancel();
    if (FRequest.OnGeneralData)
        FRequest.OnGeneralData(t);
    CheckCancel();
    PutProfileData(t);
    CheckCancel();
    if (net)
        PutHoleData(t);
    else
        t.Del(QStringLiteral("NetSectionParams"));
    CheckCancel();
    PutSteelData(t);
}

void TReportThread::WriteSectionPage(TExcelTemplate &t, TReportPage aKind)
{
    // word is indexed by the page kind itself; only entries 2–5 hold template words.
    static const QString word[] = {QString(), QString(), QStringLiteral("geomfull"), QStringLiteral("geomeff"),
                                   QStringLiteral("geomeff"), QStringLiteral("geomnet")};
    t.LoadTemplate({ReportLanguage(), word[aKind], NormsName(), SingleDoubleName()});
    CheckCancel();
    t.StrAsIs(QStringLiteral("ElementName"), FRequest.ElementName);
    FillSectionPage(t, FRequest, aKind);
    // One picture per page, in page order: gross full section, effective
    // section, effective section in bending, net section.
    switch (aKind) {
    case rpGrossSection:
        PutSectionPicture(t, CurrentProfile, FRequest.GeometryData, TDrawType::dtFullSection);
        break;
    case rpEffSection:
        PutSectionPicture(t, CurrentProfile, FRequest.GeometryData, TDrawType::dtEffSection);
        break;
    case rpEffSection2:
        PutSectionPicture(t, CurrentProfile, FRequest.GeometryData2, TDrawType::dtEffSection);
        break;
    default:
        PutSectionPicture(t, CurrentProfile, FRequest.GeometryData, TDrawType::dtNetSection);
        break;
    }
}

void TReportThread::WriteCheckPage(TExcelTemplate &t)
{
    const QString lang = ReportLanguage();
    const QString module = FRequest.ModuleName;
    const QString check = QStringLiteral("Check");
    t.LoadTemplate({lang, module, check, NormsName(), QStringLiteral("main")});
    t.StrAsIs(QStringLiteral("ElementName"), FRequest.ElementName);
    // Part 0 fills the main check template before parts 1 to MaxCheck.
    FRequest.OnCheck(t, 0); // sets CheckPageOn
    for (int i = 1; i <= MaxCheck; ++i) {
        // The step is sent before the skip, so every part counts toward the MaxCheck+1 steps,
        // turned on or not.
        SendStep();
        if (!CheckPageOn[i])
            continue;
        CheckCancel();
        t.InsTemplate(QStringLiteral("checks"), imBeforeBlock, {lang, module, check, NormsName(), QString::number(i)});
        CheckCancel();
        FRequest.OnCheck(t, i);
    }
    if (!(FRequest.hasCheckAdditionally && FRequest.OnCheckA)) {
        t.Del(QStringLiteral("Additionally")); // as on screen
        return;
    }
    const QString additionally = QStringLiteral("Additionally");
    SendStep();
    CheckCancel();
    // The additional-check template goes before its "Additionally" block; its parts then go before
    // the "checks" block, as the main parts do.
    t.InsTemplate(additionally, imBeforeBlock, {lang, module, check, additionally, QStringLiteral("main")});
    FRequest.OnCheckA(t, 0); // sets CheckPageOnA
    for (int i = 1; i <= MaxCheck; ++i) {
        SendStep();
        CheckCancel();
        if (!CheckPageOnA[i])
            continue;
        CheckCancel();
        t.InsTemplate(QStringLiteral("checks"), imBeforeBlock, {lang, module, check, additionally, QString::number(i)});
        CheckCancel();
        FRequest.OnCheckA(t, i);
    }
}
