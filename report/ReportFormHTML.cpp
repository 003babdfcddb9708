// The HTML export of the result window: every built page in kind order, or
// only the page of the active tab, into a new file that the desktop opens.
#include <QDir>
#include <QTabWidget>

#include "HTMLfile.h"
#include "ReportData.h"
#include "ReportForm.h"
#include "model/ProgramState.h"
#include "widgets/MessageBoxes.h"

// When Prepare fails, its error is shown and nothing is written.
void TReportForm::ExportToHTML()
{
    THTMLfile html;
    if (!html.Prepare(true)) {
        MessageDlg(html.ErrorText(), MsgIcon::Error, mbOK);
        return;
    }
    html.SetTitle(ElementName);
    if (HTMLExportAllPages) {
        // Goes through the kinds in value order, taking only requested pages; WriteHTMLPage skips
        // any that were not built.
        for (int kind = rpGeneralData; kind <= rpCheck; ++kind)
            if (ReportPages.contains(TReportPage(kind)))
                WriteHTMLPage(html, TReportPage(kind));
    } else {
        // Kind 0 (no matching tab) has no template, so no page is written.
        WriteHTMLPage(html, ActivePageKind());
    }
    html.Save();
    // The file is already saved, so the message gives its path.
    if (!html.Show())
        MessageDlg(tr("The desktop could not open the report. It has been written to\n%1")
                       .arg(QDir::toNativeSeparators(html.TargetFile)),
                   MsgIcon::Warning, mbOK);
}

// Each page is titled with its tab caption. Section pages other than general data get a drawing
// made fresh from the same data as their frame, and the design results add their details in
// summary-row order.
void TReportForm::WriteHTMLPage(THTMLfile &aHTML, TReportPage aKind)
{
    TGridTemplate *t = PageTemplate(aKind);
    if (!t)
        return;
    aHTML.Page(ctrlPages->tabText(ReportPageIndex[std::size_t(aKind - 1)]));
    switch (aKind) {
    case rpGrossSection:
        aHTML.Image(DrawSectionMetafile(CurrentProfile, GeometryData, TDrawType::dtFullSection));
        break;
    case rpEffSection:
        aHTML.Image(DrawSectionMetafile(CurrentProfile, GeometryData, TDrawType::dtEffSection));
        break;
    case rpEffSection2:
        aHTML.Image(DrawSectionMetafile(CurrentProfile, GeometryData2, TDrawType::dtEffSection));
        break;
    case rpNetSection:
        aHTML.Image(DrawSectionMetafile(CurrentProfile, GeometryData, TDrawType::dtNetSection));
        break;
    default:
        break;
    }
    aHTML.Table(*t);
    if (aKind == rpCheck)
        for (TGridTemplate *detail : CheckDetailTemplates())
            aHTML.Table(*detail);
}
