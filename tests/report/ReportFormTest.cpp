// The result window with the fixture task, offscreen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>

#include "DesktopOpen.h"
#include "ExcelAvailable.h"
#include "ExportCapture.h"
#include "FixtureTask.h"
#include "ReportForm.h"
#include "ReportTestSupport.h"
#include "model/Errors.h"
#include "model/ProgramState.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/MessageBoxes.h"

namespace {

class ReportFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetFixtureState();
        ForgetReportLayout();
        ::ExportToHTML = true;
        HTMLExportAllPages = true;
    }
    void TearDown() override { ResourceLibraryHandle.clear(); }

    // A window for the request, shown offscreen (its pages are built).
    std::unique_ptr<TReportForm> Show(const TReportRequest &request)
    {
        auto form = std::make_unique<TReportForm>();
        static_cast<TReportRequest &>(*form) = request;
        form->show();
        return form;
    }

    static bool TabShown(const TReportForm &form, TReportPage kind)
    {
        return form.ctrlPages->isTabVisible(ReportPageIndex[std::size_t(kind - 1)]);
    }

    static QString ReadText(const QString &path) { return ScopedExportCapture::ReadText(path); }

    ScopedDataModule dm_;
    ScopedScriptedMessages messages_;
    ScopedExportCapture export_;
    QStringList &opened_ = export_.opened;
};

const TReportPages AllPages{rpGeneralData, rpGrossSection, rpEffSection, rpEffSection2, rpNetSection, rpCheck};

} // namespace

TEST_F(ReportFormTest, EmptyPagesGiveGeneralAndGrossWithGeneralActive)
{
    auto form = Show(FixtureRequest({}));
    EXPECT_TRUE(TabShown(*form, rpGeneralData));
    EXPECT_TRUE(TabShown(*form, rpGrossSection));
    for (TReportPage kind : {rpEffSection, rpEffSection2, rpNetSection, rpCheck})
        EXPECT_FALSE(TabShown(*form, kind)) << int(kind);
    EXPECT_EQ(form->ctrlPages->currentIndex(), 0);
    EXPECT_EQ(form->ButtonsFrame1->btnOk->text(), QStringLiteral("HTML"));
    EXPECT_TRUE(messages_.boxes.shown().isEmpty());
    // The general page without a net page: no net rows were loaded and the block is gone.
    const TTemplatePage &general = form->gtGeneralData->Page();
    EXPECT_EQ(general.FindBlock(QStringLiteral("NetSectionParams")), nullptr);
    EXPECT_EQ(general.FindVar(QStringLiteral("dia0w")), nullptr);
    EXPECT_EQ(VarText(general, QStringLiteral("fy")), QStringLiteral("35.00"));
    EXPECT_EQ(VarText(general, QStringLiteral("hg")), QStringLiteral("20.00"));
    EXPECT_EQ(VarText(general, QStringLiteral("ElementName")), QStringLiteral("Beam <B1> & post"));
}

TEST_F(ReportFormTest, DesignResultsNeedTheirWriter)
{
    TReportRequest request = FixtureRequest({rpGeneralData, rpCheck});
    request.OnCheck = nullptr;
    auto form = Show(request);
    EXPECT_FALSE(TabShown(*form, rpCheck));
    EXPECT_EQ(form->gtCheckMaster, nullptr);
    EXPECT_EQ(form->ctrlPages->currentIndex(), 0);
}

TEST_F(ReportFormTest, WholeReportWithDetailsPerSummaryRow)
{
    auto form = Show(FixtureRequest(AllPages));
    for (TReportPage kind : {rpGeneralData, rpGrossSection, rpEffSection, rpEffSection2, rpNetSection, rpCheck})
        EXPECT_TRUE(TabShown(*form, kind)) << int(kind);
    EXPECT_EQ(form->ActivePageKind(), rpCheck);
    // The summary: nine checks, then the additional ones from row 11 on.
    const TTemplatePage &summary = form->gtCheckMaster->Page();
    EXPECT_EQ(summary.RowCount(), 15);
    EXPECT_EQ(summary.GetRow(QStringLiteral("3")), 4);
    EXPECT_EQ(summary.GetRow(QStringLiteral("A1")), 12);
    EXPECT_EQ(VarText(summary, QStringLiteral("s9")), QString(QChar(0x00FB)));

    // Row 4 (check 3) shows its detail; row 3 (check 2, no detail page) none.
    form->gridCheckMaster->setCurrentCell(4, 1);
    TGridTemplate *detail3 = form->CheckDetailOfRow(4);
    ASSERT_NE(detail3, nullptr);
    EXPECT_TRUE(detail3->LinkedGrid()->isVisible());
    EXPECT_EQ(VarText(detail3->Page(), QStringLiteral("title")), QStringLiteral("Check 3"));
    form->gridCheckMaster->setCurrentCell(3, 1);
    EXPECT_EQ(form->CheckDetailOfRow(3), nullptr);
    EXPECT_FALSE(detail3->LinkedGrid()->isVisible());
    // Row 12 (additional check A1) is reachable; check 10 has no summary row and lands on row 0.
    form->gridCheckMaster->setCurrentCell(12, 1);
    TGridTemplate *detailA1 = form->CheckDetailOfRow(12);
    ASSERT_NE(detailA1, nullptr);
    EXPECT_TRUE(detailA1->LinkedGrid()->isVisible());
    EXPECT_EQ(VarText(form->CheckDetailOfRow(0)->Page(), QStringLiteral("title")), QStringLiteral("Check 10"));
    EXPECT_EQ(form->CheckDetailTemplates().size(), 5u);

    // Grabs of every tab for a person to look at.
    if (!ShotDir().isEmpty()) {
        form->resize(1000, 640);
        for (int i = 0; i < form->ctrlPages->count(); ++i) {
            form->ctrlPages->setCurrentIndex(i);
            form->grab().save(ShotDir() + QStringLiteral("/report_tab%1.png").arg(i));
        }
        form->ctrlPages->setCurrentIndex(ReportPageIndex[rpCheck - 1]);
    }

    // HTML of all pages, in kind order, with the detail of row 12.
    form->ButtonsFrame1btnOkClick();
    ASSERT_EQ(opened_.size(), 1);
    const QString html = ReadText(opened_.first());
    const QStringList headings = {QStringLiteral("<H1>General Data</H1>"),
                                  QStringLiteral("<H1>Gross cross-section properties</H1>"),
                                  QStringLiteral("<H1>Effective cross-section properties</H1>"),
                                  QStringLiteral("<H1>Effective cross-section properties (bending)</H1>"),
                                  QStringLiteral("<H1>Net cross-section properties</H1>"),
                                  QStringLiteral("<H1>Design results</H1>")};
    qsizetype last = -1;
    for (const QString &h : headings) {
        const qsizetype at = html.indexOf(h);
        EXPECT_GT(at, last) << h.toStdString();
        last = at;
    }
    EXPECT_TRUE(html.contains(QStringLiteral("<TITLE>Beam &lt;B1&gt; &amp; post</TITLE>")));
    EXPECT_TRUE(html.contains(QStringLiteral("Additional check A1")));
    EXPECT_LT(html.indexOf(QStringLiteral("Check 10")), html.indexOf(QStringLiteral("Check 1<")));
    EXPECT_LT(html.indexOf(QStringLiteral("Check 5")), html.indexOf(QStringLiteral("Additional check A1")));
    // Four section pictures beside the tables and the profile sketch of the
    // general page.
    EXPECT_EQ(QDir(QFileInfo(opened_.first()).absolutePath() + QStringLiteral("/report_files")).entryList(QDir::Files).size(), 5);
    if (!ShotDir().isEmpty())
        QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), QFileInfo(opened_.first()).absolutePath(),
                                                 ShotDir() + QStringLiteral("/html")});

    // Only the active tab.
    HTMLExportAllPages = false;
    form->ctrlPages->setCurrentIndex(ReportPageIndex[rpGrossSection - 1]);
    form->ExportToHTML();
    ASSERT_EQ(opened_.size(), 2);
    const QString gross = ReadText(opened_.last());
    EXPECT_TRUE(gross.contains(QStringLiteral("<H1>Gross cross-section properties</H1>")));
    EXPECT_FALSE(gross.contains(QStringLiteral("<H1>General Data</H1>")));
    // Each export in a folder of its own; the first one's files are still there.
    EXPECT_NE(QFileInfo(opened_[0]).absolutePath(), QFileInfo(opened_[1]).absolutePath());
    EXPECT_TRUE(QFileInfo::exists(opened_[0]));
}

TEST_F(ReportFormTest, AnErrorWhileBuildingKeepsThePagesBuiltSoFar)
{
    TReportRequest request = FixtureRequest(AllPages);
    request.OnEffSection = [](TReportTemplate &) { throw VelmoraError(QStringLiteral("effective section failed")); };
    auto form = Show(request);
    ASSERT_EQ(messages_.boxes.shown().size(), 1);
    EXPECT_EQ(messages_.boxes.shown().first().text, QStringLiteral("effective section failed"));
    EXPECT_TRUE(TabShown(*form, rpGeneralData));
    EXPECT_TRUE(TabShown(*form, rpGrossSection));
    for (TReportPage kind : {rpEffSection, rpEffSection2, rpNetSection, rpCheck})
        EXPECT_FALSE(TabShown(*form, kind)) << int(kind);
    EXPECT_EQ(form->gtEffSection, nullptr);
    for (int i = 0; i < form->ctrlPages->count(); ++i)
        form->ctrlPages->setCurrentIndex(i);
    form->gridCheckMasterClick();
    form->ResizeGrids();
    form->ExportToHTML();
    EXPECT_EQ(opened_.size(), 1);

    // A template the resource file lacks: named in the one message.
    messages_.boxes.clear();
    TReportRequest missing = FixtureRequest(AllPages);
    missing.ModuleName = QStringLiteral("NoSuchTask");
    auto second = Show(missing);
    ASSERT_EQ(messages_.boxes.shown().size(), 1);
    EXPECT_TRUE(messages_.boxes.shown().first().text.contains(QStringLiteral("EN_NoSuchTask_EC3")));
    for (TReportPage kind : {rpGeneralData, rpGrossSection, rpCheck})
        EXPECT_FALSE(TabShown(*second, kind));
}

TEST_F(ReportFormTest, SecondWindowOpensWithTheLayoutOfTheFirst)
{
    QRect bounds;
    {
        auto first = Show(FixtureRequest(AllPages));
        first->setGeometry(40, 50, 700, 500); // within the 800 × 600 offscreen screen
        first->SplitterGeneral->setSizes({900 - 330, 330});
        first->SplitterMoved(first->SplitterGeneral);
        EXPECT_EQ(first->panelNetSection->width(), 330); // every section splitter follows
        first->SplitterMasterDetail->setSizes({240, 200});
        first->SplitterMasterDetailMoved();
        bounds = first->geometry();
        first->reject();
    }
    auto second = Show(FixtureRequest(AllPages));
    EXPECT_EQ(second->geometry(), bounds);
    EXPECT_EQ(second->panelGeneral->width(), 330);
    EXPECT_EQ(second->panelGrossSection->width(), 330);
    EXPECT_EQ(second->gridCheckMaster->height(), 240);
    // A resize keeps the drawings at the same fraction of the width.
    second->resize(1200, 600);
    second->resize(1800, 600);
    EXPECT_NEAR(second->panelGeneral->width(), 1800 * 330.0 / bounds.width(), 2);
}

// A remembered geometry is kept within the screen's available area, the
// window manager's frame included: a window the user left partly beyond the
// right edge (as 1300 px at x 114 on a 1366 px screen) or the bottom edge
// reopens moved back at its size; one larger than the screen reopens shrunk
// to it.
TEST_F(ReportFormTest, ARememberedGeometryIsKeptWithinTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char *what;
        QRect left; // as the user left the first window
        bool shrinks;
    };
    const Case cases[] = {
        {"beyond the right edge", QRect(area.left() + 114, area.top() + 20, area.width() - 66, area.height() - 60), false},
        {"beyond the bottom edge", QRect(area.left() + 30, area.top() + 200, area.width() / 2, area.height() - 100), false},
        {"larger than the screen", QRect(area.left() - 30, area.top() - 20, area.width() + 200, area.height() + 150), true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        ForgetReportLayout();
        {
            auto first = Show(FixtureRequest(AllPages));
            first->setGeometry(k.left);
            ASSERT_EQ(first->geometry(), k.left);
            first->reject();
        }
        auto second = Show(FixtureRequest(AllPages));
        const QRect frame = second->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << frame.x() << ' ' << frame.y() << ' ' << frame.width() << ' ' << frame.height();
        if (k.shrinks)
            EXPECT_EQ(frame.size(), area.size());
        else
            EXPECT_EQ(second->size(), k.left.size());
        second->reject();
    }
}

TEST_F(ReportFormTest, TheOpenerShowsTheResultWindow)
{
    TReportForm *seen = nullptr;
    QStringList tabs;
    SetReportRunner([&](TReportForm &form) {
        seen = &form;
        EXPECT_EQ(ReportForm, &form);
        form.show();
        for (int i = 0; i < form.ctrlPages->count(); ++i)
            if (form.ctrlPages->isTabVisible(i))
                tabs << form.ctrlPages->tabText(i);
        form.reject();
    });
    QWidget owner;
    ShowReport(&owner, FixtureRequest({rpGeneralData, rpGrossSection}));
    SetReportRunner(nullptr);
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(ReportForm, nullptr);
    EXPECT_EQ(tabs, (QStringList{QStringLiteral("General Data"), QStringLiteral("Gross cross-section properties")}));
}

// A run whose templates cannot be read (a resource file of another language
// than the run's, say) gives the message and no window at all.
TEST_F(ReportFormTest, TheOpenerOpensNoWindowWithoutAPage)
{
    int windows = 0;
    SetReportRunner([&](TReportForm &form) {
        ++windows;
        form.reject();
    });
    TReportRequest missing = FixtureRequest(AllPages);
    missing.ModuleName = QStringLiteral("NoSuchTask");
    QWidget owner;
    ShowReport(&owner, missing);
    EXPECT_EQ(windows, 0);
    ASSERT_EQ(messages_.boxes.shown().size(), 1);
    EXPECT_TRUE(messages_.boxes.shown().first().text.contains(QStringLiteral("EN_NoSuchTask_EC3")));
    EXPECT_EQ(ReportForm, nullptr);
    // The same opener opens the window of a run whose templates are there.
    messages_.boxes.clear();
    ShowReport(&owner, FixtureRequest({rpGeneralData, rpGrossSection}));
    SetReportRunner(nullptr);
    EXPECT_EQ(windows, 1);
    EXPECT_TRUE(messages_.boxes.shown().isEmpty());
}

TEST_F(ReportFormTest, WorkbookSettingWithoutAWorkbookViewerExportsHTML)
{
    ::ExportToHTML = false;
    auto form = Show(FixtureRequest({}));
    EXPECT_EQ(form->ButtonsFrame1->btnOk->text(), QStringLiteral("HTML"));
    EXPECT_TRUE(::ExportToHTML);

    ::ExportToHTML = false;
    SetExcelAvailableForTest(true);
    int workbookCalls = 0;
    TReportForm::SetWorkbookExport([&](TReportForm &) { ++workbookCalls; });
    auto excel = Show(FixtureRequest({}));
    EXPECT_EQ(excel->ButtonsFrame1->btnOk->text(), QStringLiteral("Excel"));
    excel->ButtonsFrame1btnOkClick();
    EXPECT_EQ(workbookCalls, 1);
    TReportForm::SetWorkbookExport(nullptr);
    excel->ButtonsFrame1btnOkClick(); // no workbook export installed: HTML
    EXPECT_EQ(opened_.size(), 1);
}

// Enter closes the result window; it never starts an export.
TEST_F(ReportFormTest, EnterClosesTheWindowWithoutExporting)
{
    auto form = Show(FixtureRequest({}));
    EXPECT_TRUE(form->ButtonsFrame1->btnCancel->isDefault());
    EXPECT_FALSE(form->ButtonsFrame1->btnOk->isDefault());
    EXPECT_FALSE(form->ButtonsFrame1->btnOk->autoDefault());
    QTest::keyClick(form.get(), Qt::Key_Return);
    EXPECT_TRUE(opened_.isEmpty());
    EXPECT_FALSE(form->isVisible());
}

// A desktop that cannot open the written page: the user is told where the
// file lies, by its full path.
TEST_F(ReportFormTest, ADesktopThatCannotOpenThePageNamesTheFile)
{
    QStringList tried;
    SetDesktopOpenerWithAnswer([&](const QString &file) {
        tried << file;
        return false;
    });
    auto form = Show(FixtureRequest({}));
    form->ButtonsFrame1btnOkClick();
    ASSERT_EQ(tried.size(), 1);
    EXPECT_TRUE(QFile::exists(tried.first()));
    ASSERT_EQ(messages_.boxes.shown().size(), 1);
    EXPECT_TRUE(messages_.boxes.shown().first().text.contains(tried.first()))
        << messages_.boxes.shown().first().text.toStdString();
}
