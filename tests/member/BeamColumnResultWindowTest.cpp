// The result window of an EC3 beam-column run at its default size
// (792 × 541), offscreen, in English and Russian: the summary shows the
// ratio and the sign of every check without scrolling, the page captions
// read whole, the profile designation on General Data reads whole, the
// window lies on the screen, and Tab leaves the report grids.
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include "BeamColumnFixture.h"
#include "../report/ReportTestSupport.h"
#include "../section/DataModuleFixture.h"
#include "beamcolumn/BeamColumnCalculation.h"
#include "beamcolumn/BeamColumnReport.h"
#include "ExcelAvailable.h"
#include "PageTabs.h"
#include "ReportForm.h"
#include "model/ProgramState.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/MessageBoxes.h"
#include "../WindowFit.h"

using namespace bc_test;

namespace {

// A designation as long as the libraries' longest.
const QString Designation = QStringLiteral("2C200x75x20x2.5");

// Fixture run once per language code ("EN", "RU"). SetUp registers that language's resource file,
// installs the Russian translator for "RU", saves the global profile and norm state, and sets an
// EC3 double lipped channel named Designation. It then runs the beam-column calculation once. Each
// test opens its own report window on that stored result, and TearDown puts every global back.
class ResultWindow : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        // For "RU" the path ends in VelmoraResRU.rcc; a file that fails to register stops the test
        // here.
        path_ = QStringLiteral(VELMORA_BIN_DIR "/VelmoraRes%1.rcc").arg(QLatin1String(GetParam()));
        ASSERT_TRUE(QResource::registerResource(path_, QStringLiteral("/velmorares")));
        ResourceLibraryHandle = path_;
        Lang = QLatin1String(GetParam());
        // The interface in the report's language: the captions of the tabs.
        if (Lang == QLatin1String("RU")) {
            // Parenting the translator to the application lets TearDown find it among the
            // application's children and delete it.
            auto *translator = new QTranslator(QCoreApplication::instance());
            ASSERT_TRUE(translator->load(QStringLiteral(VELMORA_RU_QM)));
            QCoreApplication::installTranslator(translator);
        }
        // Each global is saved before it is overwritten, and TearDown restores every one of them.
        savedNorms_ = Norms;
        savedProfile_ = CurrentProfile;
        savedName_ = CurrentProfileName;
        Norms = CodeEC3;
        savedType_ = CurrentProfileType;
        savedGeometry_ = GeomDoubleLippedChannel;
        CurrentProfile.ProfileName = Designation;
        CurrentProfile.ProfileType = TProfileType::DoubleLippedChannelFlate;
        CurrentProfileType = TProfileType::DoubleLippedChannelFlate;
        CurrentProfileName = Designation;
        GeomDoubleLippedChannel = {hg, tg, bg, cg, rr, 0.0};
        // Clears any remembered report layout, so a layout stored by another window cannot change
        // the size that is checked against 792 × 541.
        ForgetReportLayout();
        SetExcelAvailableForTest(false);
        recorder() = Recorder{};
        for (int i = 0; i < 8; ++i)
            msgs_.boxes.enqueue(MsgResult::Yes);
        TBeamColumnInput in = baseInput();
        // The result is kept in result_, and open() copies it into every window this fixture
        // opens.
        result_ = CalculateBeamColumn(in, baseOptions(CodeEC3), recordingEngine());
        ASSERT_TRUE(result_.has_value());
        msgs_.boxes.clear();
    }
    void TearDown() override
    {
        SetExcelAvailableForTest(std::nullopt);
        ForgetReportLayout();
        QResource::unregisterResource(path_, QStringLiteral("/velmorares"));
        ResourceLibraryHandle.clear();
        // Removes every translator owned by the application; under "EN" there are none.
        for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        // Lang is reset to "EN", not to a saved value.
        Lang = QStringLiteral("EN");
        Norms = savedNorms_;
        CurrentProfile = savedProfile_;
        CurrentProfileName = savedName_;
        CurrentProfileType = savedType_;
        GeomDoubleLippedChannel = savedGeometry_;
        recorder() = Recorder{};
    }
    // The window as the task shows it, its pages built.
    std::unique_ptr<TReportForm> open(QWidget *aOwner = nullptr)
    {
        auto form = std::make_unique<TReportForm>(aOwner);
        // Assigns only the TReportRequest part of the form, giving it a shared copy of the stored
        // result.
        static_cast<TReportRequest &>(*form) = BeamColumnReportRequest(std::make_shared<TBeamColumnResult>(*result_));
        form->show();
        // Lets the shown window build its pages before it is inspected.
        QApplication::processEvents();
        // Opening the window must show no message box; any box that was shown is reported as a
        // failure.
        for (const MessageRequest &m : msgs_.boxes.shown())
            ADD_FAILURE() << "message: " << m.text.toStdString();
        msgs_.boxes.clear();
        return form;
    }
    // Prefix of every failure message, naming the norm and the language.
    std::string what() const { return std::string("EC3 beam-column ") + GetParam(); }

    DataModuleScope dm_;
    ScopedScriptedMessages msgs_;
    // Empty only if the calculation failed, which SetUp already asserts against.
    std::optional<TBeamColumnResult> result_;
    QString path_, savedName_;
    TProfile savedProfile_;
    TProfileType savedType_{};
    decltype(GeomDoubleLippedChannel) savedGeometry_{};
    // Default used only until SetUp saves the real value.
    std::uint8_t savedNorms_ = 1;
};

} // namespace

TEST_P(ResultWindow, TheSummaryShowsTheRatioAndResultOfEveryCheck)
{
    auto form = open();
    // The default size is asserted first; every visibility check below depends on it.
    ASSERT_EQ(form->size(), QSize(792, 541)) << what();
    ASSERT_EQ(form->ActivePageKind(), rpCheck) << what();
    TGridTemplate *t = form->gtCheckMaster;
    ASSERT_NE(t, nullptr);
    QTableWidget *grid = form->gridCheckMaster;
    const TTemplatePage &page = t->Page();
    // The columns of the ratio and the sign: the header's last two.
    int header = -1;
    // The first row styled as header; the check rows follow it.
    for (int r = 0; r < page.RowCount() && header < 0; ++r)
        if (HasStyle(page.StyleRows[std::size_t(r)], gsHeader))
            header = r;
    ASSERT_GE(header, 0);
    // With six columns, for example, ratioCol is 4 and signCol is 5.
    const int ratioCol = page.ColCount() - 2, signCol = page.ColCount() - 1;
    const QRect viewport = grid->viewport()->rect();
    // Both scroll positions at zero mean visualRect is measured from the unscrolled viewport.
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    int rows = 0;
    for (int r = header + 1; r < page.RowCount(); ++r) {
        // Hidden rows and title rows carry no check, so they are skipped.
        if (grid->isRowHidden(r) || HasStyle(page.StyleRows[std::size_t(r)], gsTitle))
            continue;
        const QString ratio = page.Cell(ratioCol, r).Text, sign = page.Cell(signCol, r).Text;
        // Rows with neither a ratio nor a sign are not counted as checks.
        if (ratio.trimmed().isEmpty() && sign.trimmed().isEmpty())
            continue;
        const std::string where = what() + " row " + std::to_string(r) + " " + page.Cell(1, r).Text.toStdString();
        for (int c : {ratioCol, signCol}) {
            const QRect cell = grid->visualRect(grid->model()->index(r, c));
            EXPECT_TRUE(viewport.contains(cell)) << where << " column " << c << ": cell (" << cell.x() << ", "
                                                 << cell.y() << ", " << cell.width() << " × " << cell.height()
                                                 << ") outside the visible " << viewport.width() << " × "
                                                 << viewport.height();
        }
        // The ratio whole in its cell.
        const QRect cell = grid->visualRect(grid->model()->index(r, ratioCol));
        // The text width is compared with the full cell width, without padding.
        EXPECT_LE(grid->fontMetrics().horizontalAdvance(ratio), cell.width()) << where << " " << ratio.toStdString();
        ++rows;
    }
    // Exactly five counted check rows are expected.
    EXPECT_EQ(rows, 5) << what(); // no holes: no net-section row
    // Every row in sight, none behind a scroll bar.
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible()) << what();
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << what();
    // Screenshots are saved only when ShotDir is set.
    if (!ShotDir().isEmpty())
        form->grab().save(ShotDir() + QStringLiteral("/bc_ec3_summary_%1.png").arg(QLatin1String(GetParam())));
}

TEST_P(ResultWindow, CaptionsAndTheDesignationReadWhole)
{
    auto form = open();
    QTabWidget *pages = form->ctrlPages;
    // The page control is treated as TPageTabs, whose bar reports the text it actually draws.
    auto *bar = static_cast<TPageTabs *>(pages)->PageTabBar();
    const QFontMetrics fm = bar->fontMetrics();
    for (int i = 0; i < pages->count(); ++i) {
        if (!pages->isTabVisible(i))
            continue;
        // Drawn whole, on one line or broken at its spaces.
        const QString text = pages->tabText(i), shown = bar->ShownText(i);
        // The drawn text may differ only by line breaks in place of spaces; "General Data" drawn
        // as "General" over "Data" passes, but a cut or elided caption fails.
        EXPECT_EQ(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')), text) << what();
        const QRect tab = bar->tabRect(i);
        for (const QString &line : shown.split(QLatin1Char('\n')))
            EXPECT_GE(tab.width(), fm.horizontalAdvance(line) + 8) << what() << " tab " << text.toStdString();
        // A caption drawn on two lines needs a tab at least two font heights tall.
        EXPECT_GE(tab.height(), int(shown.count(QLatin1Char('\n')) + 1) * fm.height()) << what() << " tab " << text.toStdString();
        EXPECT_TRUE(bar->rect().contains(tab)) << what() << " tab " << text.toStdString();
    }
    // ReportPageIndex is indexed from zero, so the page kind is reduced by one.
    pages->setCurrentIndex(ReportPageIndex[rpGeneralData - 1]);
    QApplication::processEvents();
    TGridTemplate *t = form->gtGeneralData;
    ASSERT_NE(t, nullptr);
    // Finds the cell bound to the ProfileName variable in the page template.
    const TPlace *place = t->Page().FindVar(QStringLiteral("ProfileName"));
    ASSERT_NE(place, nullptr);
    QTableWidget *grid = form->gridGeneralData;
    EXPECT_EQ(t->Page().Cell(place->Col, place->Row).Text, Designation);
    const QRect cell = grid->visualRect(grid->model()->index(place->Row, place->Col));
    // The designation must fit with 4 px to spare.
    EXPECT_GE(cell.width() - 4, grid->fontMetrics().horizontalAdvance(Designation)) << what();
    // The cell must also end inside the visible part of the grid.
    EXPECT_LE(cell.right(), grid->viewport()->width()) << what();
    if (!ShotDir().isEmpty())
        form->grab().save(ShotDir() + QStringLiteral("/bc_ec3_general_%1.png").arg(QLatin1String(GetParam())));
}

// Centred on a task window near any edge of the screen, the window opens
// within the screen's available area.
TEST_P(ResultWindow, OpensOnTheScreen)
{
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    // The four positions put the 400 × 300 task window in each corner of the available area; the
    // second subtracts the task's size so the task touches the bottom-right corner.
    for (const QPoint at : {available.topLeft(), available.bottomRight() - QPoint(400, 300),
                            QPoint(available.right() - 400, available.top()),
                            QPoint(available.left(), available.bottom() - 300)}) {
        QWidget task;
        task.setGeometry(QRect(at, QSize(400, 300)));
        task.show();
        QApplication::processEvents();
        // The task window is the owner the report window is centred on.
        auto form = open(&task);
        const QRect frame = form->frameGeometry();
        // The client geometry is checked, and the frame position appears only in the message.
        EXPECT_TRUE(available.contains(form->geometry())) << what() << " task at " << at.x() << ", " << at.y()
                                                        << ": window at " << frame.x() << ", " << frame.y();
        form->close();
        // Forgets the layout of the closed window so the next position starts from the default
        // placement.
        ForgetReportLayout();
    }
}

// Tab walks out of a grid: from the summary it reaches the buttons and comes
// back, Shift+Tab goes the other way; the arrow keys still walk the cells.
TEST_P(ResultWindow, TabLeavesTheReportGrids)
{
    auto form = open();
    form->activateWindow();
    QApplication::processEvents();
    QList<QWidget *> grids;
    for (QTableWidget *g : form->findChildren<QTableWidget *>())
        EXPECT_FALSE(g->tabKeyNavigation()) << g->objectName().toStdString();
    TButtonsFrame *buttons = form->ButtonsFrame1;
    const QList<QWidget *> wanted = {buttons->btnOk, buttons->btnCancel, buttons->btnHelp};
    // The same walk is made forward with Tab and backward with Shift+Tab.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        form->gridCheckMaster->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QList<QWidget *> reached;
        // At most 12 presses; reaching the summary again ends the walk, so fewer than 12 widgets
        // reached means the focus returned.
        for (int step = 0; step < 12; ++step) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QApplication::processEvents();
            QWidget *now = QApplication::focusWidget();
            ASSERT_NE(now, nullptr);
            if (now == form->gridCheckMaster)
                break;
            reached << now;
        }
        for (QWidget *w : wanted)
            EXPECT_TRUE(reached.contains(w)) << what() << (key == Qt::Key_Tab ? " Tab" : " Shift+Tab") << " misses "
                                             << static_cast<QPushButton *>(w)->text().toStdString();
        // The page tab bar must also lie on the walk.
        EXPECT_TRUE(reached.contains(form->ctrlPages->tabBar())) << what();
        EXPECT_LT(reached.size(), 12) << what() << " the focus never came back to the summary";
    }
    // With a check chosen, Tab goes from the summary to its detail first.
    form->gridCheckMaster->setFocus(Qt::TabFocusReason);
    // Selects the summary row that GetRow returns for "3", which has a detail grid shown.
    form->gridCheckMaster->setCurrentCell(form->gtCheckMaster->GetRow(QStringLiteral("3")), 1);
    QApplication::processEvents();
    TGridTemplate *detail = form->CheckDetailOfRow(form->gridCheckMaster->currentRow());
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->LinkedGrid()->isVisible());
    // From the summary, Tab reaches the detail grid first and then the OK button.
    QTest::keyClick(form->gridCheckMaster, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), detail->LinkedGrid()) << what();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), buttons->btnOk) << what();
    // The walk every window of the programs passes, on every page.
    const QStringList faults = TabFaults(*form);
    EXPECT_TRUE(faults.isEmpty()) << what() << '\n' << faults.join(u'\n').toStdString();
    // The arrows still walk the summary.
    form->gridCheckMaster->setFocus();
    // Down from row 1 must move to row 2, so the arrow keys still move between cells.
    form->gridCheckMaster->setCurrentCell(1, 1);
    QTest::keyClick(form->gridCheckMaster, Qt::Key_Down);
    EXPECT_EQ(form->gridCheckMaster->currentRow(), 2);
}

// Each test runs once in English and once in Russian.
INSTANTIATE_TEST_SUITE_P(Languages, ResultWindow, ::testing::Values("EN", "RU"));
