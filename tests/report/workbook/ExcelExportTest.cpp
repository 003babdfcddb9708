// The workbook export of the result window, offscreen, with a fixture task
// whose workbook templates lie in data/EXCELTEMPLATE: step count, the file
// written and opened, Cancel, a missing template, two exports in a row.
#include <atomic>
#include <limits>

#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include "DesktopOpen.h"
#include "LanguageFile.h"
#include "ReportData.h"
#include "ReportForm.h"
#include "XlsxReadBack.h"
#include "model/ProgramState.h"
#include "model/UnitsDataModule.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/MessageBoxes.h"
#include "workbook/ExcelExport.h"
#include "workbook/ReportProgressForm.h"
#include "workbook/ReportThread.h"
#include "workbook/UiThreadCall.h"

namespace {

// Each test runs the export offscreen against process-wide state (DM, the resource folder,
// language, norms, current profile), so SetUp sets that state and TearDown puts it back. The
// desktop opener and the progress runner are replaced by recording hooks, so no program is
// launched and no modal loop blocks. The form is set up for three pages plus the additional
// checks, with callbacks that fill a small fixed set of names.
class ExcelExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DM = &dataModule;
        // Exports are written under the cache folder, so pointing it at the temporary directory
        // keeps every run apart; ExportFolders and the file-path checks rely on this.
        qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
        savedRes = ResourceLibraryHandle;
        ResourceLibraryHandle = QStringLiteral(VELMORA_TEST_DATA_DIR);
        Lang = QStringLiteral("EN");
        Norms = 1;
        CurrentProfileType = TProfileType::DoubleLippedChannelFlate;
        CurrentProfile.ProfileType = TProfileType::DoubleLippedChannelFlate;
        // Records each file the export would open, so tests can count opens and compare their
        // paths.
        SetDesktopOpener([this](const QString &file) { opened.append(file); });
        // Stands in for running the progress dialog modally: a local event loop runs until the
        // dialog's finished signal. The bar maximum and the result are stored for the tests after
        // the loop ends.
        SetProgressRunner([this](QDialog &d) {
            progress = static_cast<TReportProgressForm *>(&d);
            QEventLoop loop;
            QObject::connect(&d, &QDialog::finished, &loop, &QEventLoop::quit);
            d.show();
            // If the dialog is already hidden after show, its finished signal has been emitted,
            // and waiting for it would block forever.
            if (d.isVisible())
                loop.exec();
            // The fixture's page set counts 29 steps in ReportStepCount, and the export test
            // expects 2900 here, i.e. 100 per step.
            barMaximum = progress->barProgress->maximum();
            result = d.result();
            return result;
        });
        form.ReportPages = {rpGeneralData, rpGrossSection, rpCheck};
        form.ModuleName = QStringLiteral("FixtureTask");
        form.ElementName = QStringLiteral("Member =A1");
        form.hasCheckAdditionally = true;
        // onUiThread is only ever set to true, so a single call on the UI thread is enough for the
        // export test to fail its check that the page callbacks run on another thread. The
        // formula-like text checks that it reaches the workbook as a string. onGeneral lets each
        // test add its own action, such as cancelling or counting.
        form.OnGeneralData = [this](TReportTemplate &t) {
            onUiThread = onUiThread || QThread::currentThread() == qApp->thread();
            t.Str(QStringLiteral("TaskInput"), QStringLiteral("=1+1"));
            if (onGeneral)
                onGeneral();
        };
        // Call 0 fills the summary page and chooses the detail pages; the other calls write a
        // value that differs per detail (1.5 for 1, otherwise 2.5).
        form.OnCheck = [](TReportTemplate &t, int n) {
            if (n == 0) {
                CheckPageOn.fill(false);
                // Detail pages 1 and 2 are the ones switched on here.
                CheckPageOn[1] = CheckPageOn[2] = true;
                t.Val(QStringLiteral("ratio1"), 0.5, nullptr, 0, 2);
                t.Str(QStringLiteral("sign1"), CheckSignText(true));
                t.Val(QStringLiteral("ratio2"), 1.25, nullptr, 0, 2);
                t.Str(QStringLiteral("sign2"), CheckSignText(false));
            } else {
                t.Val(QStringLiteral("eN"), n == 1 ? 1.5 : 2.5, nullptr, 0, 1);
            }
        };
        // The additional checks' summary writes a NaN ratio so the export test can see it written
        // as text; only detail 1 is switched on.
        form.OnCheckA = [](TReportTemplate &t, int n) {
            if (n == 0) {
                CheckPageOnA.fill(false);
                CheckPageOnA[1] = true;
                t.Val(QStringLiteral("aratio1"), std::numeric_limits<double>::quiet_NaN(), nullptr, 0, 2);
                t.Str(QStringLiteral("asign1"), CheckSignText(false));
            } else {
                t.Str(QStringLiteral("adetail"), QStringLiteral("additional ") + QString::number(n));
            }
        };
    }

    void TearDown() override
    {
        // Empty hooks are set so that later tests do not record into this fixture's members once
        // it has been destroyed.
        SetProgressRunner({});
        SetDesktopOpener({});
        ResourceLibraryHandle = savedRes;
        CurrentProfileType = TProfileType::UnknownProfile;
        CurrentProfile = TProfile();
        qunsetenv("XDG_CACHE_HOME");
        DM = nullptr;
    }

    QStringList ExportFolders() const
    {
        // Each export makes its own subfolder under the cache's Velmora folder, so the number of
        // subfolders is the number of exports that wrote something.
        return QDir(cache.path() + QStringLiteral("/Velmora")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    TDM dataModule;
    QTemporaryDir cache;
    QString savedRes;
    ScopedScriptedMessages messages;
    QStringList opened;
    TReportProgressForm *progress = nullptr;
    int barMaximum = 0;
    int result = -2;
    bool onUiThread = false;
    std::function<void()> onGeneral;
    TReportForm form;
};

// An absent reference yields a default cell, so its text is empty rather than an error.
QString CellText(const QMap<QString, ReadCell> &cells, const QString &ref) { return cells.value(ref).value; }

} // namespace

// The step counts depend only on the page list and the additional-check flag, so they are known
// before the first step. An empty page list with the flag set still counts 13.
TEST(ReportStepCount, CountsAsFixedBeforeTheFirstStep)
{
    EXPECT_EQ(ReportStepCount({rpGeneralData, rpGrossSection, rpCheck}, true), 29);
    EXPECT_EQ(ReportStepCount({rpGeneralData, rpGrossSection}, false), 7);
    EXPECT_EQ(ReportStepCount({rpGeneralData, rpGrossSection, rpEffSection, rpEffSection2, rpNetSection, rpCheck}, false),
              21);
    EXPECT_EQ(ReportStepCount({}, true), 13); // the additional checks count even without a results page
}

TEST_F(ExcelExportTest, TheFixtureReportIsWrittenAsOneSheetPerPageAndOpened)
{
    // Returns once the progress runner's event loop has ended, so every check below sees a
    // finished export.
    ReportToExcel(form);
    // Streams the text of the first message shown, so a failure shows why the export stopped.
    EXPECT_TRUE(messages.boxes.shown().isEmpty()) << messages.boxes.shown().value(0).text.toStdString();
    EXPECT_EQ(barMaximum, 2900);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_FALSE(onUiThread);
    // The Ok button must be enabled again after the export.
    EXPECT_TRUE(form.ButtonsFrame1->btnOk->isEnabled());
    ASSERT_EQ(opened.size(), 1);
    const QString file = opened.first();
    EXPECT_TRUE(file.startsWith(cache.path() + QStringLiteral("/Velmora/")));
    EXPECT_TRUE(file.endsWith(QStringLiteral("/FixtureTask.xlsx")));

    EXPECT_EQ(XlsxSheetNames(file), (QStringList{QStringLiteral("General Data"),
                                                 QStringLiteral("Gross cross-section properties"),
                                                 QStringLiteral("Design results")}));
    // General page: header, task input as text, the section and steel rows
    // inserted, the net-section rows of a page set without net page gone.
    const auto general = XlsxCells(file, 1);
    EXPECT_EQ(CellText(general, QStringLiteral("C2")), QStringLiteral("page 1"));
    EXPECT_EQ(CellText(general, QStringLiteral("A3")), QStringLiteral("General data"));
    EXPECT_EQ(CellText(general, QStringLiteral("B5")), QStringLiteral("=1+1"));
    // Type "s" means a string cell: text starting with '=' is not turned into a formula.
    EXPECT_EQ(general.value(QStringLiteral("B5")).type, QStringLiteral("s"));
    EXPECT_EQ(CellText(general, QStringLiteral("A6")), QStringLiteral("Section"));
    EXPECT_EQ(CellText(general, QStringLiteral("A12")), QStringLiteral("Steel"));
    // No text from the net-section rows and no unreplaced '{' marker may remain on the general
    // page.
    for (const ReadCell &c : general) {
        EXPECT_FALSE(c.value.contains(QStringLiteral("net rows")));
        EXPECT_FALSE(c.value.startsWith(QLatin1Char('{')));
    }
    // Gross page: page 2, the element name, one picture.
    const auto gross = XlsxCells(file, 2);
    EXPECT_EQ(CellText(gross, QStringLiteral("C2")), QStringLiteral("page 2"));
    EXPECT_EQ(CellText(gross, QStringLiteral("A3")), QStringLiteral("Member =A1"));
    const QString rels = XlsxEntry(file, QStringLiteral("xl/worksheets/_rels/sheet2.xml.rels"));
    // A single relationship in the sheet's rels file, and it points to the drawing.
    EXPECT_EQ(rels.count(QStringLiteral("<Relationship ")), 1); // one drawing part
    EXPECT_EQ(XlsxEntry(file, QStringLiteral("xl/drawings/drawing1.xml")).count(QStringLiteral("<xdr:pic>")), 1);

    // Design results: signs, ratios, both details with their own values, the
    // additional check's NaN as text.
    const auto checks = XlsxCells(file, 3);
    EXPECT_EQ(CellText(checks, QStringLiteral("C2")), QStringLiteral("page 3"));
    EXPECT_EQ(CellText(checks, QStringLiteral("B5")).toDouble(), 0.5);
    // The number is stored raw; the two decimals passed to Val appear only as the number format.
    EXPECT_EQ(XlsxNumberFormat(file, checks.value(QStringLiteral("B5")).style), QStringLiteral("0.00"));
    EXPECT_EQ(CellText(checks, QStringLiteral("C5")), QStringLiteral("\u2714"));
    EXPECT_EQ(CellText(checks, QStringLiteral("C6")), QStringLiteral("\u2718"));
    QStringList values;
    for (auto it = checks.cbegin(); it != checks.cend(); ++it)
        if (it.key().startsWith(QLatin1Char('B')) && it.value().type != QStringLiteral("s"))
            values.append(it.value().value);
    EXPECT_EQ(values.count(QStringLiteral("1.5")), 2);
    EXPECT_EQ(values.count(QStringLiteral("2.5")), 2);
    bool nanAsText = false, detail = false;
    for (const ReadCell &c : checks) {
        // The NaN from the additional checks must appear as the string "NAN", not as a number.
        nanAsText = nanAsText || (c.type == QStringLiteral("s") && c.value == QStringLiteral("NAN"));
        detail = detail || c.value == QStringLiteral("additional 1");
    }
    EXPECT_TRUE(nanAsText);
    EXPECT_TRUE(detail);
}

TEST_F(ExcelExportTest, CancelDuringTheGeneralPageShowsAndWritesNothing)
{
    // onGeneral runs on the worker thread, so the click is sent to the UI thread where the
    // dialog's button lives.
    onGeneral = [this] { RunOnUiThread([this] { progress->btnCancel->click(); }); };
    ReportToExcel(form);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(messages.boxes.shown().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    // A cancelled export leaves no folder behind, not even an empty one.
    EXPECT_TRUE(ExportFolders().isEmpty());
    EXPECT_TRUE(form.ButtonsFrame1->btnOk->isEnabled());
}

TEST_F(ExcelExportTest, AMissingTemplateShowsItsMessageOnceAndClosesTheWindow)
{
    // No workbook template exists for this module name, so the export shows one message that names
    // the book and sheet it looked for. The result is still Accepted.
    form.ModuleName = QStringLiteral("NoSuchTask");
    ReportToExcel(form);
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    EXPECT_TRUE(messages.boxes.shown().first().text.contains(QStringLiteral("EN_NoSuchTask/EC3")));
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(ExportFolders().isEmpty());
    EXPECT_TRUE(form.ButtonsFrame1->btnOk->isEnabled());
}

TEST_F(ExcelExportTest, TwoExportsInARowEachRunTheirOwnThread)
{
    // Atomic because onGeneral runs on the worker thread while this test reads the count on the UI
    // thread.
    std::atomic<int> threads = 0;
    onGeneral = [&] { ++threads; };
    ReportToExcel(form);
    // The second through the window's button, set to the workbook.
    InstallWorkbookExport();
    const bool savedTarget = ::ExportToHTML;
    ::ExportToHTML = false;
    form.ButtonsFrame1btnOkClick();
    ::ExportToHTML = savedTarget;
    TReportForm::SetWorkbookExport({});
    EXPECT_EQ(threads, 2);
    EXPECT_EQ(opened.size(), 2);
    // Two exports give two distinct files in two folders.
    EXPECT_NE(opened[0], opened[1]);
    EXPECT_EQ(ExportFolders().size(), 2);
    EXPECT_TRUE(messages.boxes.shown().isEmpty());
}

TEST_F(ExcelExportTest, SectionPagesOfTheShippedTemplatesGetOnePictureEachAndShortenedNames)
{
    // The shipped English templates are used here instead of the fixture ones; TearDown restores
    // the resource folder.
    LanguageFile language(QStringLiteral("EN"));
    ASSERT_TRUE(language.ok());
    ResourceLibraryHandle = language.path();
    form.ReportPages = {rpGrossSection, rpEffSection, rpEffSection2, rpNetSection};
    form.hasCheckAdditionally = false;
    form.EffSectionProperties2.ProfileType = TProfileType::DoubleLippedChannelFlate;
    ReportToExcel(form);
    EXPECT_TRUE(messages.boxes.shown().isEmpty()) << messages.boxes.shown().value(0).text.toStdString();
    // Four section pages without checks give 600.
    EXPECT_EQ(barMaximum, 600);
    ASSERT_EQ(opened.size(), 1);
    const QString file = opened.first();
    // Excel allows at most 31 characters in a sheet name, so long page titles are shortened with
    // ".." inside the name.
    EXPECT_EQ(XlsxSheetNames(file), (QStringList{QStringLiteral("Gross cross-section properties"),
                                                 QStringLiteral("Effective cross-se..properties"),
                                                 QStringLiteral("Effective cross-sec..(bending)"),
                                                 QStringLiteral("Net cross-section properties")}));
    const QString workbookXml = XlsxEntry(file, QStringLiteral("xl/workbook.xml"));
    for (int sheet = 1; sheet <= 4; ++sheet) {
        // Printed portrait, one page wide, the used range and its picture.
        const QString sheetXml = XlsxEntry(file, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet));
        // fitToPage with fitToHeight 0 prints one page wide and as many pages tall as needed.
        EXPECT_TRUE(sheetXml.contains(QStringLiteral("<pageSetUpPr fitToPage=\"1\"/>"))) << sheet;
        EXPECT_TRUE(sheetXml.contains(QStringLiteral("<pageSetup fitToHeight=\"0\" orientation=\"portrait\"/>"))) << sheet;
        // The workbook's print-area name is counted from zero, while the sheets are counted from
        // one.
        EXPECT_TRUE(workbookXml.contains(QStringLiteral("name=\"_xlnm.Print_Area\" localSheetId=\"%1\"").arg(sheet - 1)))
            << sheet;
        const QString drawing = XlsxEntry(file, QStringLiteral("xl/drawings/drawing%1.xml").arg(sheet));
        EXPECT_EQ(drawing.count(QStringLiteral("<xdr:pic>")), 1) << sheet;
        const auto cells = XlsxCells(file, sheet);
        EXPECT_EQ(cells.value(QStringLiteral("C1")).value, QStringLiteral("page %1").arg(sheet));
        EXPECT_EQ(cells.value(QStringLiteral("B7")).value, QStringLiteral("Member =A1"));
        for (const ReadCell &c : cells)
            EXPECT_FALSE(c.value.startsWith(QLatin1Char('['))) << sheet << " " << c.value.toStdString();
    }
}
