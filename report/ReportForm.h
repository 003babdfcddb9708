// The result window: one tab per report page, each section page a grid
// beside its section drawing, the design results a summary above the detail
// of the chosen check. A task fills a TReportRequest and hands it to
// ShowReport; the window loads each page's template, lets the built-in
// writers and the task's callbacks fill it, and exports the pages as HTML
// (or as a workbook once that export is installed).
#pragma once

#include <functional>
#include <vector>

#include <QDialog>
#include <QRect>

#include "GridTemplate.h"
#include "ReportPages.h"

class QLabel;
class QSplitter;
class QTabWidget;
class QTableWidget;
class TButtonsFrame;
class THTMLfile;

class TReportForm : public QDialog, public TReportRequest {
    Q_OBJECT
public:
    explicit TReportForm(QWidget *aOwner = nullptr);
    ~TReportForm() override;

    // Builds the pages (called when the window is shown).
    void ReportToForm();
    // Writes the pages into a new HTML file and opens it.
    void ExportToHTML();
    // The workbook export when installed, else HTML.
    void ReportToExcel();

    // The workbook export, installed by the workbook code.
    static void SetWorkbookExport(std::function<void(TReportForm &)> aExport);

    // The first showing builds the pages (FormShow) before the window appears.
    void setVisible(bool visible) override;
    // Builds the pages now (as the first showing would) and tells whether
    // any page was built: a window without one is not opened.
    bool BuildPagesBeforeShowing();

    // Handlers.
    void FormShow();
    void FormClose();
    void FormResize();
    void ctrlPagesChange();
    void gridCheckMasterClick();
    void SplitterMoved(QSplitter *aSender);
    void SplitterMasterDetailMoved();
    void ButtonsFrame1btnOkClick();
    void InitData();
    void ResizeGrids();

    // Layout memory of the run.
    void SyncSplitter(QSplitter *aSender);
    void SaveBounds();
    void RestoreBounds();
    void SaveSplitterPos();
    void ResizeProportion();

    // The template of a page kind (nullptr when the page was not built).
    TGridTemplate *PageTemplate(TReportPage aKind) const;
    // The detail pages of the design results in summary-row order.
    std::vector<TGridTemplate *> CheckDetailTemplates() const;
    // The detail shown for a summary row (nullptr when none).
    TGridTemplate *CheckDetailOfRow(int aRow) const;
    // The page kind of the active tab.
    TReportPage ActivePageKind() const;

    QTabWidget *ctrlPages;
    QTableWidget *gridGeneralData, *gridGrossSection, *gridEffSection, *gridEffSection2, *gridNetSection;
    TDrawSectionFrame *panelGeneral, *panelGrossSection, *panelEffSection, *panelEffSection2, *panelNetSection;
    QSplitter *SplitterGeneral, *Splitter2, *Splitter4, *Splitter3, *Splitter1;
    QTableWidget *gridCheckMaster;
    QSplitter *SplitterMasterDetail;
    QWidget *Panel2;
    QTableWidget *gridCheckDetail;
    TButtonsFrame *ButtonsFrame1;
    QLabel *txtMessage;

    TGridTemplate *gtGeneralData = nullptr, *gtGrossSection = nullptr, *gtEffSection = nullptr,
                  *gtEffSection2 = nullptr, *gtNetSection = nullptr, *gtCheckMaster = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void done(int r) override;

private:
    // A detail page of the design results and the summary block it belongs to.
    struct TCheckDetail {
        QString Block;
        QTableWidget *Grid = nullptr;
        TGridTemplate *Template = nullptr;
    };

    void BuildPage(TReportPage aKind);
    void BuildCheckPages();
    void AddCheckDetails(const TPutMultiData &aWriter, const std::array<bool, 11> &aPageOn,
                         const QString &aBlockPrefix, const QStringList &aNameParts);
    int DetailRow(const TCheckDetail &aDetail) const;
    TGridTemplate *NewTemplate(QTableWidget *aGrid);
    void WriteHTMLPage(THTMLfile &aHTML, TReportPage aKind);
    QSplitter *SectionSplitter(int aIndex) const;
    TDrawSectionFrame *SectionFrame(int aIndex) const;
    int PanelWidth() const;
    void SetPanelWidths(int aWidth, QSplitter *aExcept);
    void SetMasterHeight(int aHeight);
    void FitPage(QWidget *aPage);
    // True once the user has given the check summary a height in this run.
    static bool SummaryHeightRemembered();
    // The summary as high as its rows, up to two thirds of its page; the
    // detail below takes the rest.
    void FitSummaryHeight();

    std::vector<TCheckDetail> FDetails;
    bool FShown = false;
    int FPanelWidth = 280;   // width of the section drawings, shared by the five tabs
    int FMasterHeight = 185; // height of the check summary
    bool FFitSummary = false;
};

// The window a task is showing, while it shows it.
inline TReportForm *ReportForm = nullptr;

// Creates the result window with aOwner as owner, hands it the request,
// shows it modally and frees it.
void ShowReport(QWidget *aOwner, const TReportRequest &aRequest);
// How ShowReport runs the window: exec() unless a test installs another way.
void SetReportRunner(std::function<void(TReportForm &)> aRunner);
// Forgets the layout of earlier windows (tests).
void ForgetReportLayout();
