// Layout memory of the result window: the bounds, window state, width of the
// section drawings and height of the check summary that the user last gave
// a result window, kept for the run of the program (never stored).
#include <algorithm>
#include <cmath>

#include <QSplitter>
#include <QTableWidget>

#include "ReportForm.h"
#include "widgets/WindowOnScreen.h"

namespace {

struct TReportLayoutMemory {
    bool BoundsSaved = false;
    bool RestoringBounds = false;
    QRect SavedBounds;
    QMargins SavedFrame; // the window manager's frame around those bounds
    Qt::WindowStates SavedWindowState;
    int SavedPanelWidth = 0;
    double SavedPanelRatio = 0.0;
    int SavedMasterHeight = 0;
    double SavedMasterRatio = 0.0;
    // The user moved the splitter under the check summary: its height is
    // kept; until then every window fits the summary to its own rows.
    bool MasterHeightByUser = false;
};

TReportLayoutMemory Layout;

// Halves to the even neighbour.
int RoundEven(double v) { return int(std::nearbyint(v)); }

} // namespace

void ForgetReportLayout() { Layout = TReportLayoutMemory(); }

bool TReportForm::SummaryHeightRemembered() { return Layout.MasterHeightByUser; }

void TReportForm::FitSummaryHeight()
{
    if (!gtCheckMaster)
        return;
    FitPage(SplitterMasterDetail);
    const int total = SplitterMasterDetail->height() - SplitterMasterDetail->handleWidth();
    if (total <= 0)
        return;
    // Twice: names that break into lines at the width the first height left
    // (a scroll bar beside rows that did not fit) may take fewer at the next.
    for (int pass = 0; pass < 2; ++pass) {
        int rows = 0;
        for (int r = 0; r < gridCheckMaster->rowCount(); ++r)
            if (!gridCheckMaster->isRowHidden(r))
                rows += gridCheckMaster->rowHeight(r);
        SetMasterHeight(std::min(rows + 2 * gridCheckMaster->frameWidth(), total * 2 / 3));
        SaveSplitterPos();
        gtCheckMaster->RecalcSize();
    }
}

QSplitter *TReportForm::SectionSplitter(int aIndex) const
{
    QSplitter *const splitters[] = {SplitterGeneral, Splitter2, Splitter4, Splitter3, Splitter1};
    return splitters[aIndex];
}

TDrawSectionFrame *TReportForm::SectionFrame(int aIndex) const
{
    TDrawSectionFrame *const frames[] = {panelGeneral, panelGrossSection, panelEffSection, panelEffSection2,
                                         panelNetSection};
    return frames[aIndex];
}

int TReportForm::PanelWidth() const { return FPanelWidth; }

// Only the current tab follows the window's size; a page out of sight is
// given the current page's size first, so that its splitter lays out now.
void TReportForm::FitPage(QWidget *aPage)
{
    QWidget *current = ctrlPages->currentWidget();
    if (current && aPage != current)
        aPage->resize(current->size());
}

void TReportForm::SetPanelWidths(int aWidth, QSplitter *aExcept)
{
    FPanelWidth = aWidth;
    for (int i = 0; i < 5; ++i) {
        QSplitter *splitter = SectionSplitter(i);
        if (splitter == aExcept)
            continue;
        FitPage(splitter);
        const int total = splitter->width() - splitter->handleWidth();
        splitter->setSizes({std::max(total - aWidth, 0), aWidth});
    }
}

void TReportForm::SetMasterHeight(int aHeight)
{
    FMasterHeight = aHeight;
    FitPage(SplitterMasterDetail);
    const int total = SplitterMasterDetail->height() - SplitterMasterDetail->handleWidth();
    SplitterMasterDetail->setSizes({aHeight, std::max(total - aHeight, 0)});
}

void TReportForm::SaveBounds()
{
    if (Layout.RestoringBounds) {
        Layout.RestoringBounds = false;
        return;
    }
    Layout.SavedWindowState = windowState();
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        Layout.SavedBounds = geometry();
        Layout.SavedFrame = FrameMargins(*this);
    }
    SaveSplitterPos();
    Layout.BoundsSaved = true;
}

void TReportForm::SaveSplitterPos()
{
    Layout.SavedPanelWidth = PanelWidth();
    Layout.SavedPanelRatio = width() > 0 ? double(Layout.SavedPanelWidth) / width() : 0.0;
    Layout.SavedMasterHeight = FMasterHeight;
    Layout.SavedMasterRatio = height() > 0 ? double(Layout.SavedMasterHeight) / height() : 0.0;
}

void TReportForm::RestoreBounds()
{
    if (!Layout.BoundsSaved)
        return;
    Layout.RestoringBounds = true;
    SetPanelWidths(Layout.SavedPanelWidth, nullptr);
    if (Layout.MasterHeightByUser)
        SetMasterHeight(Layout.SavedMasterHeight);
    // Within the screen: a window left partly beyond its edge (or larger
    // than it) reopens moved, and where need be shrunk, onto it.
    setGeometry(KeptWithin(Layout.SavedBounds,
                           ClientAreaOnScreen(Layout.SavedBounds.center(), *this, Layout.SavedFrame)));
    setWindowState(Layout.SavedWindowState);
    SyncSplitter(SplitterGeneral);
}

void TReportForm::ResizeProportion()
{
    if (!Layout.BoundsSaved || Layout.RestoringBounds)
        return;
    SetPanelWidths(RoundEven(width() * Layout.SavedPanelRatio), nullptr);
    SyncSplitter(SplitterGeneral);
    if (Layout.MasterHeightByUser)
        SetMasterHeight(RoundEven(height() * Layout.SavedMasterRatio));
    else if (isVisible() && !FFitSummary)
        FitSummaryHeight();
}

void TReportForm::SyncSplitter(QSplitter *aSender)
{
    for (int i = 0; i < 5; ++i) {
        if (SectionSplitter(i) != aSender)
            continue;
        const int w = aSender->sizes().value(1);
        if (w > 0)
            SetPanelWidths(w, aSender);
    }
}

void TReportForm::SplitterMoved(QSplitter *aSender)
{
    // The others follow first, so that the width kept is the one just given.
    SyncSplitter(aSender);
    SaveSplitterPos();
    ResizeGrids();
}

void TReportForm::SplitterMasterDetailMoved()
{
    FMasterHeight = SplitterMasterDetail->sizes().value(0);
    Layout.MasterHeightByUser = true;
    SaveSplitterPos();
}
