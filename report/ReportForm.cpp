/*
 * Builds the result dialog and its pages. There are five section tabs, each a grid beside a
 * section drawing in a horizontal splitter, and a design-results tab with a summary grid above a
 * panel of detail grids. The first showing, through setVisible or BuildPagesBeforeShowing, runs
 * FormShow once. FormShow restores the run's layout, picks HTML or workbook export and builds each
 * requested page through ReportToForm and BuildPage; a page that throws stops the building of all
 * later pages, and every unbuilt page has its tab hidden. Detail grids live in FDetails, each tied
 * to a summary row through its block name; the current summary row shows its one detail.
 * ShowReport copies the request into a new form, publishes it as ReportForm while it runs, and
 * runs it through the installed runner or exec().
 */
#include "ReportForm.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ExcelAvailable.h"
#include "PageTabs.h"
#include "ReportData.h"
#include "model/Errors.h"
#include "model/ProgramState.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WindowOnScreen.h"

namespace {

// A function-local static shared by every form; it stays empty until SetWorkbookExport fills it,
// and while empty ReportToExcel falls back to HTML.
std::function<void(TReportForm &)> &WorkbookExport()
{
    static std::function<void(TReportForm &)> exportFn;
    return exportFn;
}

// A function-local static; while empty, ShowReport runs the window with exec().
std::function<void(TReportForm &)> &ReportRunner()
{
    static std::function<void(TReportForm &)> runner;
    return runner;
}

// The kinds in the order ReportToForm builds them and ActivePageKind searches them.
constexpr TReportPage AllPageKinds[] = {rpGeneralData, rpGrossSection, rpEffSection,
                                        rpEffSection2, rpNetSection,   rpCheck};

// Shifts the kind down by one to index ReportPageIndex, which gives the tab index of that page.
int TabIndexOf(TReportPage aKind) { return ReportPageIndex[std::size_t(aKind - 1)]; }

// Every report grid has fixed 22-pixel rows and single selection; aSelectRows chooses whole-row
// rather than single-cell selection.
QTableWidget *NewReportGrid(QWidget *aParent, bool aSelectRows)
{
    auto *grid = new QTableWidget(aParent);
    grid->verticalHeader()->setDefaultSectionSize(22);
    grid->setSelectionBehavior(aSelectRows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setMinimumWidth(100);
    // A report is read, not filled in: Tab leaves the grid for the next
    // control (the arrow keys still walk its cells).
    grid->setTabKeyNavigation(false);
    return grid;
}

// The drawing options of the section frames: grid and axes; the shear
// centre for single profiles; the principal axes for a zed or when they are
// turned.
TDrawSectionOpts FrameOptions()
{
    TDrawSectionOpts opts{dsGrid, dsAxis};
    if (!IsDoubleProfile(CurrentProfileType)) {
        opts.include(dsSCenter);
        // An angle within 0.0001 of zero counts as unturned, so rounding noise does not add the
        // principal axes.
        if (CurrentProfileType == TProfileType::LippedZedFlate || std::fabs(Alfa) > 0.0001)
            opts.include(dsAxis2);
    }
    return opts;
}

// Centres the window on aOwner, moved as far as needed to lie within the
// available area of the owner's screen (its frame as wide as the owner's).
void CentreOnScreen(QWidget &aWindow, const QWidget &aOwner)
{
    QRect bounds(QPoint(), aWindow.size());
    bounds.moveCenter(aOwner.geometry().center());
    aWindow.setGeometry(KeptWithin(bounds, ClientAreaOnScreen(bounds.center(), aOwner, FrameMargins(aOwner))));
}

} // namespace

TReportForm::TReportForm(QWidget *aOwner) : QDialog(aOwner)
{
    setWindowTitle(tr("Results"));
    SetHelpKeyword(this, QStringLiteral("ReportForm"));
    auto *layout = new QVBoxLayout(this);
    ctrlPages = new TPageTabs(this);
    // Long captions (the Russian ones) break into lines; where even that is
    // too wide they shorten rather than push the first pages off the bar.
    // Each keeps its whole text as its tooltip.
    ctrlPages->setElideMode(Qt::ElideRight);
    layout->addWidget(ctrlPages);

    // Builds one section tab: the grid takes all extra width (stretch 1) while the drawing keeps
    // its width. Each move of this splitter goes to SplitterMoved, which makes the other four tabs
    // follow.
    const auto sectionTab = [this](const QString &caption, QTableWidget *&grid, TDrawSectionFrame *&frame,
                                   QSplitter *&splitter, bool selectRows) {
        splitter = new QSplitter(Qt::Horizontal);
        splitter->setHandleWidth(4);
        splitter->setChildrenCollapsible(false);
        grid = NewReportGrid(splitter, selectRows);
        frame = new TDrawSectionFrame(splitter);
        frame->setMinimumWidth(100);
        splitter->addWidget(grid);
        splitter->addWidget(frame);
        splitter->setStretchFactor(0, 1);
        splitter->setStretchFactor(1, 0);
        // 792 - 280 = 512 for the grid: the default window width given below, minus the default
        // FPanelWidth of 280.
        splitter->setSizes({792 - 280, 280});
        // addTab returns the new index; the tooltip keeps the whole caption, because ElideRight
        // may shorten the visible text.
        ctrlPages->setTabToolTip(ctrlPages->addTab(splitter, caption), caption);
        connect(splitter, &QSplitter::splitterMoved, this, [this, splitter] { SplitterMoved(splitter); });
    };
    // Tabs are added in this order, so indexes 0 to 4 are the section pages and 5 the design
    // results; ReportPageIndex has to map the kinds onto these indexes.
    sectionTab(tr("General Data"), gridGeneralData, panelGeneral, SplitterGeneral, false);
    sectionTab(tr("Gross cross-section properties"), gridGrossSection, panelGrossSection, Splitter2, true);
    sectionTab(tr("Effective cross-section properties"), gridEffSection, panelEffSection, Splitter4, true);
    sectionTab(tr("Effective cross-section properties (bending)"), gridEffSection2, panelEffSection2, Splitter3, true);
    sectionTab(tr("Net cross-section properties"), gridNetSection, panelNetSection, Splitter1, true);

    // The design-results tab: the summary keeps its height (stretch 0) and Panel2 takes the rest.
    // Panel2 holds the placeholder detail grid and later the per-check grids that AddCheckDetails
    // adds to its layout.
    SplitterMasterDetail = new QSplitter(Qt::Vertical);
    SplitterMasterDetail->setHandleWidth(4);
    SplitterMasterDetail->setChildrenCollapsible(false);
    gridCheckMaster = NewReportGrid(SplitterMasterDetail, true);
    Panel2 = new QWidget(SplitterMasterDetail);
    auto *detailLayout = new QVBoxLayout(Panel2);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    gridCheckDetail = NewReportGrid(Panel2, true);
    detailLayout->addWidget(gridCheckDetail);
    SplitterMasterDetail->addWidget(gridCheckMaster);
    SplitterMasterDetail->addWidget(Panel2);
    SplitterMasterDetail->setStretchFactor(0, 0);
    SplitterMasterDetail->setStretchFactor(1, 1);
    SplitterMasterDetail->setSizes({185, 300});
    ctrlPages->setTabToolTip(ctrlPages->addTab(SplitterMasterDetail, tr("Design results")), tr("Design results"));
    connect(SplitterMasterDetail, &QSplitter::splitterMoved, this, [this] { SplitterMasterDetailMoved(); });
    // Keyboard moves change the current cell, and clicks fire even on the row already current;
    // both reach the same handler.
    connect(gridCheckMaster, &QTableWidget::currentCellChanged, this, [this] { gridCheckMasterClick(); });
    connect(gridCheckMaster, &QTableWidget::cellClicked, this, [this] { gridCheckMasterClick(); });
    connect(ctrlPages, &QTabWidget::currentChanged, this, [this] { ctrlPagesChange(); });

    // The message label stretches and pushes the buttons to the right.
    auto *bottom = new QHBoxLayout;
    txtMessage = new QLabel(this);
    ButtonsFrame1 = new TButtonsFrame(this);
    ButtonsFrame1->btnCancel->setText(tr("Close"));
    // Enter closes the window; the export needs its own click.
    ButtonsFrame1->btnOk->setAutoDefault(false);
    ButtonsFrame1->btnOk->setDefault(false);
    ButtonsFrame1->btnCancel->setDefault(true);
    bottom->addWidget(txtMessage, 1);
    bottom->addWidget(ButtonsFrame1);
    layout->addLayout(bottom);
    // The OK button is the export button; FormShow sets its text to "HTML" or "Excel".
    connect(ButtonsFrame1->btnOk, &QPushButton::clicked, this, [this] { ButtonsFrame1btnOkClick(); });
    connect(ButtonsFrame1->btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Default size; RestoreBounds in FormShow replaces it once an earlier window has saved bounds.
    resize(792, 541);
    if (aOwner && aOwner->window())
        CentreOnScreen(*this, *aOwner->window());
}

TReportForm::~TReportForm() = default;

// Static: the export applies to every form, including those already open.
void TReportForm::SetWorkbookExport(std::function<void(TReportForm &)> aExport)
{
    WorkbookExport() = std::move(aExport);
}

// FShown makes the build happen only on the first showing; it runs before QDialog shows the
// window, so the window appears already filled.
void TReportForm::setVisible(bool visible)
{
    if (visible && !FShown) {
        FShown = true;
        FormShow();
    }
    QDialog::setVisible(visible);
}

// Sets the same FShown guard as setVisible, so a later exec() does not build the pages again.
// Returns false when every tab ended hidden, for example when the first page kind built throws.
bool TReportForm::BuildPagesBeforeShowing()
{
    if (!FShown) {
        FShown = true;
        FormShow();
    }
    for (int i = 0; i < ctrlPages->count(); ++i)
        if (ctrlPages->isTabVisible(i))
            return true;
    return false;
}

// The summary can be fitted only once the dialog has real geometry; FFitSummary is cleared first,
// so the fit happens once per window.
void TReportForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (FFitSummary) {
        FFitSummary = false;
        FitSummaryHeight();
    }
}

void TReportForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

// Every way of closing (accept, reject, Escape) passes through done, so the bounds are saved on
// each.
void TReportForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

// Order matters: the layout is restored before the pages are built, and InitData supplies the
// default pages before ReportToForm reads ReportPages.
void TReportForm::FormShow()
{
    // Unless the user has given the summary a height in this run, it takes
    // the height of its own rows (fitted once the window is laid out).
    FFitSummary = !SummaryHeightRemembered();
    RestoreBounds();
    // When workbook export is chosen but no workbook program is available, the program-wide flag
    // is switched to HTML, and later windows open with HTML too.
    if (!::ExportToHTML && !ExcelAvailable())
        ::ExportToHTML = true;
    // The leading :: picks the global flag rather than the member function of the same name.
    ButtonsFrame1->btnOk->setText(::ExportToHTML ? QStringLiteral("HTML") : QStringLiteral("Excel"));
    InitData();
    ReportToForm();
    // The design results first; when hidden, the next visible tab.
    const int count = ctrlPages->count();
    // Search starts at the design-results tab and wraps: with start 5 of 6 tabs and tab 5 hidden,
    // k = 1 gives (5 + 1) % 6 = 0, the general data tab.
    const int start = TabIndexOf(rpCheck);
    for (int k = 0; k < count; ++k) {
        const int i = (start + k) % count;
        if (ctrlPages->isTabVisible(i)) {
            ctrlPages->setCurrentIndex(i);
            break;
        }
    }
}

// Only the layout is kept; the pages themselves are not.
void TReportForm::FormClose() { SaveBounds(); }

// Splitters take their proportional sizes first, so the grids recalculate to the final sizes
// before those are saved.
void TReportForm::FormResize()
{
    ResizeProportion();
    ResizeGrids();
    SaveBounds();
}

// A request that names no pages shows the general data and the gross section.
void TReportForm::InitData()
{
    BuildCheckSigns();
    if (ReportPages.empty())
        ReportPages = {rpGeneralData, rpGrossSection};
}

TGridTemplate *TReportForm::NewTemplate(QTableWidget *aGrid)
{
    return new TGridTemplate(this, aGrid, ResourceLibraryHandle);
}

// Returns nullptr for a page that was never built or was dropped after a failure; rpCheck gives
// the summary template.
TGridTemplate *TReportForm::PageTemplate(TReportPage aKind) const
{
    switch (aKind) {
    case rpGeneralData: return gtGeneralData;
    case rpGrossSection: return gtGrossSection;
    case rpEffSection: return gtEffSection;
    case rpEffSection2: return gtEffSection2;
    case rpNetSection: return gtNetSection;
    case rpCheck: return gtCheckMaster;
    }
    return nullptr;
}

void TReportForm::ReportToForm()
{
    // Once set, no later kind is built and each of their tabs is hidden.
    bool failed = false;
    for (TReportPage kind : AllPageKinds) {
        bool built = false;
        if (!failed && ReportPages.contains(kind)) {
            try {
                BuildPage(kind);
                // A page can build without a template: rpCheck without OnCheck leaves
                // gtCheckMaster null, so its tab stays hidden.
                built = PageTemplate(kind) != nullptr;
            } catch (const SilentAbort &) {
                failed = true;
            } catch (const VelmoraError &e) {
                failed = true;
                MessageDlg(e.message(), MsgIcon::Error, mbOK);
            } catch (const std::exception &e) {
                failed = true;
                MessageDlg(QString::fromLocal8Bit(e.what()), MsgIcon::Error, mbOK);
            }
            if (failed) {
                // The page that failed is dropped with whatever it had.
                TGridTemplate *&slot = kind == rpGeneralData    ? gtGeneralData
                                       : kind == rpGrossSection ? gtGrossSection
                                       : kind == rpEffSection   ? gtEffSection
                                       : kind == rpEffSection2  ? gtEffSection2
                                       : kind == rpNetSection   ? gtNetSection
                                                                : gtCheckMaster;
                delete slot;
                slot = nullptr;
                // The design results also own the detail grids and templates, which go with it.
                if (kind == rpCheck) {
                    for (TCheckDetail &d : FDetails) {
                        delete d.Template;
                        delete d.Grid;
                    }
                    FDetails.clear();
                }
            }
        }
        // Each kind's tab visibility is set on every pass, including kinds that were not
        // requested.
        ctrlPages->setTabVisible(TabIndexOf(kind), built);
    }
    static_cast<TPageTabs *>(ctrlPages)->FitCaptions();
    ResizeGrids();
}

// Each section page sets up its drawing frame, creates its template on its grid, loads it by a
// list of name parts (language first), then fills it. A task's callback replaces the built-in
// writer on every page except general data.
void TReportForm::BuildPage(TReportPage aKind)
{
    const QString lang = ReportLanguage();
    const QStringList sectionParts = {NormsName(), SingleDoubleName()};
    switch (aKind) {
    case rpGeneralData: {
        panelGeneral->Init(FrameOptions(), TDrawType::dtFullSection, true);
        panelGeneral->SetData(CurrentProfile, GeometryData);
        gtGeneralData = NewTemplate(gridGeneralData);
        TGridTemplate &t = *gtGeneralData;
        t.LoadTemplate({lang, ModuleName, NormsName()});
        t.InsTemplate(QStringLiteral("SectionParams"), imReplaceBlock,
                      {QStringLiteral("SectionParams"), ProfileTypeName()});
        // The net-section parameters appear only when the net page is also requested.
        const bool net = ReportPages.contains(rpNetSection);
        if (net)
            t.InsTemplate(QStringLiteral("NetSectionParams"), imReplaceBlock,
                          {lang, QStringLiteral("NetSectionParams"), QStringLiteral("All")});
        t.InsTemplate(QStringLiteral("SteelParams"), imReplaceBlock, {lang, QStringLiteral("SteelParams"), NormsName()});
        // Unlike the other pages, this callback runs before the built-in writers and adds to them
        // rather than replacing them.
        if (OnGeneralData)
            OnGeneralData(t);
        PutProfileData(t);
        if (net)
            PutHoleData(t);
        else
            t.Del(QStringLiteral("NetSectionParams"));
        PutSteelData(t);
        break;
    }
    case rpGrossSection: {
        panelGrossSection->Init(FrameOptions(), TDrawType::dtFullSection, true);
        panelGrossSection->SetData(CurrentProfile, GeometryData);
        gtGrossSection = NewTemplate(gridGrossSection);
        TGridTemplate &t = *gtGrossSection;
        t.LoadTemplate(QStringList{lang, QStringLiteral("geomfull")} + sectionParts);
        if (OnGrossSection)
            OnGrossSection(t);
        else if (GrossSectionProperties.ProfileType != TProfileType::UnknownProfile)
            PutGrossSectionData(t, CurrentProfile, GrossSectionProperties);
        else
            PutGrossSectionData(t);
        break;
    }
    case rpEffSection: {
        // Effective and net pages draw only grid and axes, without the shear centre or principal
        // axes.
        panelEffSection->Init(TDrawSectionOpts{dsGrid, dsAxis}, TDrawType::dtEffSection, true);
        panelEffSection->SetData(CurrentProfile, GeometryData);
        gtEffSection = NewTemplate(gridEffSection);
        TGridTemplate &t = *gtEffSection;
        t.LoadTemplate(QStringList{lang, QStringLiteral("geomeff")} + sectionParts);
        if (OnEffSection)
            OnEffSection(t);
        else if (EffSectionProperties.ProfileType != TProfileType::UnknownProfile)
            PutEffSectionData(t, CurrentProfile, EffSectionProperties);
        else
            PutEffSectionData(t);
        break;
    }
    case rpEffSection2: {
        panelEffSection2->Init(TDrawSectionOpts{dsGrid, dsAxis}, TDrawType::dtEffSection, true);
        panelEffSection2->SetData(CurrentProfile, GeometryData2);
        gtEffSection2 = NewTemplate(gridEffSection2);
        TGridTemplate &t = *gtEffSection2;
        t.LoadTemplate(QStringList{lang, QStringLiteral("geomeff")} + sectionParts);
        if (OnEffSection2)
            OnEffSection2(t);
        else if (EffSectionProperties2.ProfileType != TProfileType::UnknownProfile)
            PutEffSectionData(t, CurrentProfile, EffSectionProperties2);
        break;
    }
    case rpNetSection: {
        panelNetSection->Init(TDrawSectionOpts{dsGrid, dsAxis}, TDrawType::dtNetSection, true);
        panelNetSection->SetData(CurrentProfile, GeometryData);
        gtNetSection = NewTemplate(gridNetSection);
        TGridTemplate &t = *gtNetSection;
        t.LoadTemplate(QStringList{lang, QStringLiteral("geomnet")} + sectionParts);
        if (OnNetSection)
            OnNetSection(t);
        else
            PutNetSectionData(t);
        break;
    }
    case rpCheck:
        // Without OnCheck nothing is built, gtCheckMaster stays null, and ReportToForm hides the
        // tab.
        if (OnCheck)
            BuildCheckPages();
        break;
    }
}

void TReportForm::BuildCheckPages()
{
    const QString lang = ReportLanguage();
    gtCheckMaster = NewTemplate(gridCheckMaster);
    // The names of the checks read whole: a name wider than its room breaks
    // into lines.
    gridCheckMaster->setWordWrap(true);
    gtCheckMaster->LoadTemplate({lang, ModuleName, QStringLiteral("Check"), NormsName(), QStringLiteral("main")});
    // Index 0 fills the summary; indexes 1 to 10 fill the detail pages.
    OnCheck(*gtCheckMaster, 0);
    // The placeholder stays hidden; each detail page gets its own grid.
    gridCheckDetail->hide();
    AddCheckDetails(OnCheck, CheckPageOn, QString(), {lang, ModuleName, QStringLiteral("Check"), NormsName()});
    // The additional checks go into the summary's "Additionally" block; without them the block is
    // deleted.
    if (hasCheckAdditionally && OnCheckA) {
        gtCheckMaster->InsTemplate(QStringLiteral("Additionally"), imReplaceBlock,
                                   {lang, ModuleName, QStringLiteral("Check"), QStringLiteral("Additionally"),
                                    QStringLiteral("main")});
        OnCheckA(*gtCheckMaster, 0);
        AddCheckDetails(OnCheckA, CheckPageOnA, QStringLiteral("A"),
                        {lang, ModuleName, QStringLiteral("Check"), QStringLiteral("Additionally")});
    } else {
        gtCheckMaster->Del(QStringLiteral("Additionally"));
    }
    // The row before which the workbook puts the detail pages is no row of
    // the summary on screen.
    gtCheckMaster->Del(QStringLiteral("checks"));
    // Shows the detail of the current summary row right after building.
    gridCheckMasterClick();
}

// Only indexes 1 to 10 of the 11 flags are read; index 0 belongs to the summary. A block name is
// the prefix plus the index, such as "A3" for the third additional page.
void TReportForm::AddCheckDetails(const TPutMultiData &aWriter, const std::array<bool, 11> &aPageOn,
                                  const QString &aBlockPrefix, const QStringList &aNameParts)
{
    for (int i = 1; i <= 10; ++i) {
        if (!aPageOn[std::size_t(i)])
            continue;
        TCheckDetail detail;
        detail.Block = aBlockPrefix + QString::number(i);
        // Copies the placeholder's row selection.
        detail.Grid = NewReportGrid(Panel2, gridCheckDetail->selectionBehavior() == QAbstractItemView::SelectRows);
        detail.Grid->hide();
        Panel2->layout()->addWidget(detail.Grid);
        // Tab goes from the summary to its detail, then to the buttons.
        setTabOrder(gridCheckMaster, detail.Grid);
        detail.Template = NewTemplate(detail.Grid);
        // A label wider than its room breaks into lines, as the summary's
        // names do; values and units stay on one line.
        detail.Grid->setWordWrap(true);
        // The detail belongs to the summary row on which its block begins;
        // a later detail on the same row replaces the earlier one.
        const int row = DetailRow(detail);
        std::erase_if(FDetails, [&](TCheckDetail &d) {
            if (DetailRow(d) != row)
                return false;
            delete d.Template;
            delete d.Grid;
            return true;
        });
        // The template is loaded and filled only after storing, with the same index i as its flag.
        FDetails.push_back(detail);
        detail.Template->LoadTemplate(aNameParts + QStringList{QString::number(i)});
        aWriter(*detail.Template, i);
    }
}

// GetRow gives -1 for a missing block, and there is no summary template before BuildCheckPages;
// both cases map to row 0, never -1.
int TReportForm::DetailRow(const TCheckDetail &aDetail) const
{
    const int row = gtCheckMaster ? gtCheckMaster->GetRow(aDetail.Block) : -1;
    return row < 0 ? 0 : row;
}

std::vector<TGridTemplate *> TReportForm::CheckDetailTemplates() const
{
    std::vector<const TCheckDetail *> sorted;
    for (const TCheckDetail &d : FDetails)
        sorted.push_back(&d);
    // Sorted by the summary's current rows; a stable sort keeps the build order for equal rows.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [this](const TCheckDetail *a, const TCheckDetail *b) { return DetailRow(*a) < DetailRow(*b); });
    std::vector<TGridTemplate *> result;
    for (const TCheckDetail *d : sorted)
        result.push_back(d->Template);
    return result;
}

// Returns the first detail whose block starts on aRow.
TGridTemplate *TReportForm::CheckDetailOfRow(int aRow) const
{
    for (const TCheckDetail &d : FDetails)
        if (DetailRow(d) == aRow)
            return d.Template;
    return nullptr;
}

void TReportForm::gridCheckMasterClick()
{
    for (const TCheckDetail &d : FDetails)
        d.Grid->hide();
    // With no current row, currentRow() is -1, which DetailRow never returns, so every detail
    // stays hidden.
    if (TGridTemplate *t = CheckDetailOfRow(gridCheckMaster->currentRow())) {
        t->LinkedGrid()->show();
        // The grid has a size only once it is shown, so the size is recalculated afterwards.
        t->RecalcSize();
    }
}

// Returns kind 0 when no kind maps to the current tab, for example when the index is -1.
TReportPage TReportForm::ActivePageKind() const
{
    const int index = ctrlPages->currentIndex();
    for (TReportPage kind : AllPageKinds)
        if (TabIndexOf(kind) == index)
            return kind;
    return TReportPage(0);
}

void TReportForm::ctrlPagesChange()
{
    // Applies the shared drawing width to all five splitters, so the page just shown lays out at
    // it; only section pages recalculate here.
    SetPanelWidths(FPanelWidth, nullptr);
    const TReportPage kind = ActivePageKind();
    if (kind >= rpGeneralData && kind <= rpNetSection)
        if (TGridTemplate *t = PageTemplate(kind))
            t->RecalcSize();
}

// Recalculates every built page and detail, visible or not.
void TReportForm::ResizeGrids()
{
    for (TReportPage kind : AllPageKinds)
        if (TGridTemplate *t = PageTemplate(kind))
            t->RecalcSize();
    for (const TCheckDetail &d : FDetails)
        d.Template->RecalcSize();
}

void TReportForm::ButtonsFrame1btnOkClick()
{
    if (::ExportToHTML)
        ExportToHTML();
    else
        ReportToExcel();
}

// Falls back to HTML while no workbook export is installed.
void TReportForm::ReportToExcel()
{
    if (WorkbookExport())
        WorkbookExport()(*this);
    else
        ExportToHTML();
}

void ShowReport(QWidget *aOwner, const TReportRequest &aRequest)
{
    // The unique_ptr frees the form on every return, the early one included.
    std::unique_ptr<TReportForm> form(new TReportForm(aOwner));
    // Copies only the request part of the form.
    static_cast<TReportRequest &>(*form) = aRequest;
    ReportForm = form.get();
    // Declared after form, so it is destroyed first: ReportForm is cleared before the form is
    // deleted, even when an exception leaves the function.
    struct Clear {
        ~Clear() { ReportForm = nullptr; }
    } clear;
    // A page whose template cannot be read has shown its message; a window
    // with no page at all is not opened.
    if (!form->BuildPagesBeforeShowing())
        return;
    if (ReportRunner())
        ReportRunner()(*form);
    else
        form->exec();
}

void SetReportRunner(std::function<void(TReportForm &)> aRunner) { ReportRunner() = std::move(aRunner); }
