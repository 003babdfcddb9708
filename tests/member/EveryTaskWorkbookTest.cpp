// The result window of every task under every code at its default size, in
// English and Russian: every summary row in sight, every check name whole,
// every value and unit of every detail page whole.
// The workbook of every task under every code, written as the result
// window's Excel button writes it (real engine, shipped templates, the
// pictures the tasks put) and read back from the .xlsx: no picture lies over
// a cell that holds a value, every sheet carries the page header and repeats
// it on every printed page, and in US
// units every measured value shows at least three significant digits. With
// VELMORA_PRINT_DIR set the SI books are copied there for
// scripts/check-workbook-print.sh, which prints them through LibreOffice.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include "LanguageFile.h"
#include "tests/report/ReportTestSupport.h"
#include "CellNotation.h"
#include "VerificationKit.h"
#include "XlsxReadBack.h"
#include "beamcolumn/BeamColumnCalculation.h"
#include "beamcolumn/BeamColumnReport.h"
#include "beamcolumn/BeamColumnState.h"
#include "column/ColumnCalculation.h"
#include "column/ColumnReport.h"
#include "column/MemberComprForm.h"
#include "common/DesignCodes.h"
#include "model/CurrentProfileWork.h"
#include "model/ProgramState.h"
#include "model/UnitsDataModule.h"
#include "DesktopOpen.h"
#include "OptionsProgramForm.h"
#include "files/Folders.h"
#include "widgets/ButtonsFrame.h"
#include "ReportForm.h"
#include "section/Geometry4Draw.h"
#include "SectionCalculation.h"
#include "SectionReport.h"
#include "TaskRuns.h"
#include "tension/TensionCalculation.h"
#include "tension/TensionConstruction.h"
#include "tension/TensionEngine.h"
#include "tension/TensionOptions.h"
#include "tension/TensionReport.h"
#include "widgets/MessageBoxes.h"
#include "workbook/ExcelExport.h"
#include "workbook/ReportProgressForm.h"
#include "../ModelessProgress.h"

namespace {

// The significant digits a number shows at its format ("0.000": 0.398 shows 3).
int ShownSignificantDigits(double aValue, const QString &aFormat)
{
    const qsizetype point = aFormat.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(aFormat.size() - point - 1);
    QString digits = QString::number(std::fabs(aValue), 'f', decimals).remove(QLatin1Char('.'));
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return int(digits.size());
}

// The unit texts of the measures as a sheet shows them (powers raised, so
// "in^2" reads back as "in2"), but for those without a unit.
QStringList UnitTexts()
{
    QStringList units;
    for (const TMeasure *m : DM->BaseMeasures())
        if (m->Symbol() != QLatin1String("-") && m->Symbol() != QLatin1String("- -"))
            units << m->Symbol() << m->Symbol() + QLatin1Char('2') << m->Symbol() + QLatin1Char('3')
                  << m->Symbol() + QLatin1Char('4') << m->Symbol() + QLatin1Char('6');
    return units;
}

class EveryTaskWorkbook : public ::testing::TestWithParam<TUnitsSystem>, protected TaskWorkbookState {
protected:
    void SetUp() override { ASSERT_TRUE(Enter(GetParam())); }
    void TearDown() override { Leave(); }
};

TEST_P(EveryTaskWorkbook, NoValueUnderAPictureAndTheHeaderOnEverySheet)
{
    const TEngineProcedures engine = LoadEngineProcedures();
    const bool us = GetParam() == TUnitsSystem::USunits;
    const QString printDir = us ? QString() : qEnvironmentVariable("VELMORA_PRINT_DIR");
    int measured = 0;
    const QStringList units = UnitTexts();
    for (const char *task : Tasks)
        for (const Code &code : Codes) {
            const QString book = QStringLiteral("%1_%2").arg(QLatin1String(task), QLatin1String(code.name));
            SCOPED_TRACE(book.toStdString());
            QString why;
            const std::optional<TReportRequest> request = RunTask(QLatin1String(task), code, engine, why);
            ASSERT_TRUE(request) << why.toStdString();
            ScopedScriptedMessages messages;
            const QString file = WriteWorkbook(*request);
            ASSERT_TRUE(messages.boxes.shown().isEmpty()) << messages.boxes.shown().value(0).text.toStdString();
            ASSERT_FALSE(file.isEmpty());
            if (!printDir.isEmpty()) {
                const QString copy = printDir + QLatin1Char('/') + book + QStringLiteral(".xlsx");
                QFile::remove(copy);
                EXPECT_TRUE(QFile::copy(file, copy));
            }
            const QStringList sheets = XlsxSheetNames(file);
            ASSERT_GE(sheets.size(), 2);
            // The printed pages of each sheet repeat its page header: rows 1 to
            // the design-code row (or the element row below it).
            QMap<int, int> titleRows; // sheet index -> last repeated row (1-based)
            static const QRegularExpression titles(
                QStringLiteral("<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"(\\d+)\">[^<]*!\\$1:\\$(\\d+)<"));
            for (auto m = titles.globalMatch(XlsxEntry(file, QStringLiteral("xl/workbook.xml"))); m.hasNext();) {
                const QRegularExpressionMatch t = m.next();
                titleRows[t.captured(1).toInt()] = t.captured(2).toInt();
            }
            EXPECT_EQ(titleRows.size(), sheets.size());
            int pictures = 0;
            for (int s = 1; s <= sheets.size(); ++s) {
                SCOPED_TRACE(sheets[s - 1].toStdString());
                const QMap<QString, ReadCell> cells = XlsxCells(file, s);
                // The page header: its labels, the values beside them and the page number.
                QMap<QString, QString> right; // label -> the text of the cell right of it
                bool pageNumber = false;
                for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
                    const ReadCellRef at = XlsxCellRef(it.key());
                    for (auto jt = cells.cbegin(); jt != cells.cend(); ++jt) {
                        const ReadCellRef next = XlsxCellRef(jt.key());
                        if (next.row == at.row && next.col == at.col + 1)
                            right[it->value] = jt->value;
                    }
                    pageNumber = pageNumber || QRegularExpression(QStringLiteral("^page \\d+$")).match(it->value).hasMatch();
                }
                for (const char *label : {"Company", "Web site", "Mail", "Program", "Date", "Design code"})
                    EXPECT_TRUE(right.contains(QLatin1String(label))) << label;
                EXPECT_FALSE(right.value(QStringLiteral("Program")).isEmpty());
                EXPECT_FALSE(right.value(QStringLiteral("Date")).isEmpty());
                EXPECT_FALSE(right.value(QStringLiteral("Design code")).isEmpty());
                EXPECT_TRUE(pageNumber);
                for (auto it = cells.cbegin(); it != cells.cend(); ++it)
                    if (it->value == QLatin1String("Design code")) {
                        const int row = XlsxCellRef(it.key()).row + 1;
                        EXPECT_GE(titleRows.value(s - 1), row);
                        EXPECT_LE(titleRows.value(s - 1), row + 1);
                    }
                // No value under a picture.
                pictures += int(XlsxPictureRects(file, s).size());
                EXPECT_EQ(XlsxValuesUnderPictures(file, s), QStringList());
                if (!us)
                    continue;
                // A number with a US unit right of it shows three significant digits.
                for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
                    if (it->type != QLatin1String("n") && !it->type.isEmpty())
                        continue;
                    const ReadCellRef at = XlsxCellRef(it.key());
                    const QString unitRef = QStringLiteral("%1%2").arg(QChar(char16_t('A' + at.col + 1))).arg(at.row + 1);
                    const QString unit = cells.value(unitRef).value;
                    if (!units.contains(unit))
                        continue;
                    const double value = it->value.toDouble();
                    if (value == 0.0)
                        continue;
                    ++measured;
                    EXPECT_GE(ShownSignificantDigits(value, XlsxNumberFormat(file, it->style)), 3)
                        << it.key().toStdString() << " " << it->value.toStdString() << " " << unit.toStdString();
                }
            }
            EXPECT_GT(pictures, 0);
        }
    if (us) {
        EXPECT_GT(measured, 100);
    }
}

// The result window of a run, shown as the task shows it (its pages built,
// the design results in front).
std::unique_ptr<TReportForm> OpenResultWindow(const TReportRequest &aRequest)
{
    auto form = std::make_unique<TReportForm>();
    static_cast<TReportRequest &>(*form) = aRequest;
    form->show();
    QApplication::processEvents();
    return form;
}

// The rows of a result window's check summary that lie outside its visible
// part ("row 6 at y 212"); none when the summary shows them all.
QStringList SummaryRowsOutOfSight(const TReportForm &aForm)
{
    QStringList out;
    const QTableWidget *grid = aForm.gridCheckMaster;
    const QRect viewport = grid->viewport()->rect();
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (grid->isRowHidden(r) || grid->rowHeight(r) == 0)
            continue;
        const QRect row = grid->visualRect(grid->model()->index(r, 0));
        if (!viewport.contains(QRect(0, row.y(), 1, row.height())))
            out << QStringLiteral("row %1 at y %2 of %3").arg(r).arg(row.y()).arg(viewport.height());
    }
    if (grid->verticalScrollBar()->isVisible())
        out << QStringLiteral("vertical scroll bar");
    return out;
}

// A second result window of the run fits the summary to its own rows, also
// when an earlier window of fewer rows set the layout: every task, every
// code after every other code, at the default size.
TEST_P(EveryTaskWorkbook, EveryResultWindowShowsAllItsSummaryRows)
{
    const TEngineProcedures engine = LoadEngineProcedures();
    for (const char *task : {"Tension", "Column", "BeamColumn"})
        for (const Code &first : Codes)
            for (const Code &second : Codes) {
                if (&first == &second)
                    continue;
                SCOPED_TRACE(std::string(task) + " " + first.name + " then " + second.name);
                ForgetReportLayout();
                for (const Code *which : {&first, &second}) {
                    // The run just before its window, as the program does: the
                    // window reads the run's design code and profile.
                    QString why;
                    const std::optional<TReportRequest> request = RunTask(QLatin1String(task), *which, engine, why);
                    ASSERT_TRUE(request) << why.toStdString();
                    ScopedScriptedMessages messages;
                    const std::unique_ptr<TReportForm> form = OpenResultWindow(*request);
                    ASSERT_EQ(form->ActivePageKind(), rpCheck);
                    EXPECT_EQ(SummaryRowsOutOfSight(*form), QStringList()) << which->name;
                    form->reject();
                }
            }
    ForgetReportLayout();
}

// Program Options changes the language for the next start; the running
// program keeps the language it started with, so a task run after the change
// opens its result window and exports HTML and the workbook in that language.
TEST_P(EveryTaskWorkbook, ALanguageChangeBeforeTheRestartBreaksNoReport)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char *lang : {"EN", "RU"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_BIN_DIR "/VelmoraRes%1.rcc").arg(QLatin1String(lang)),
                                folder.filePath(QStringLiteral("VelmoraRes%1.rcc").arg(QLatin1String(lang)))));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("data")));
    SetExeFileForTest(folder.filePath(QStringLiteral("Velmora")));
    InitPortableMode({folder.filePath(QStringLiteral("Velmora")), QStringLiteral("-p")}); // overrides stay in the folder
    struct Restore {
        ~Restore()
        {
            LangNextStart.clear();
            SetExeFileForTest(QString());
            InitPortableMode({QStringLiteral("test")});
        }
    } restore;
    {
        ScopedScriptedMessages messages;
        TOptionsProgramForm options;
        options.show();
        options.lstLang->setCurrentIndex(options.lstLang->findData(QStringLiteral("RU")));
        options.ButtonsFrame1->btnOk->click();
        ASSERT_EQ(messages.boxes.shown().size(), 1);
        EXPECT_TRUE(messages.boxes.shown()[0].text.startsWith(QStringLiteral("Restart the program")));
        EXPECT_EQ(SettingsLanguage(), QStringLiteral("RU")) << "the settings take the new language";
        EXPECT_EQ(Lang, QStringLiteral("EN")) << "the run keeps its own";
        // Opened again before the restart, the dialog shows the language chosen.
        TOptionsProgramForm again;
        again.show();
        EXPECT_EQ(again.lstLang->currentData().toString(), QStringLiteral("RU"));
        again.reject();
    }
    const TEngineProcedures engine = LoadEngineProcedures();
    for (const char *task : {"Tension", "Column", "BeamColumn"}) {
        SCOPED_TRACE(task);
        QString why;
        const std::optional<TReportRequest> request = RunTask(QLatin1String(task), Codes[0], engine, why);
        ASSERT_TRUE(request) << why.toStdString();
        ScopedScriptedMessages messages;
        // The window, as the task opens it.
        int windows = 0;
        SetReportRunner([&](TReportForm &form) {
            ++windows;
            form.show();
            EXPECT_EQ(form.ActivePageKind(), rpCheck);
            EXPECT_NE(form.gtCheckMaster, nullptr);
            form.reject();
        });
        ShowReport(nullptr, *request);
        SetReportRunner(nullptr);
        EXPECT_EQ(windows, 1);
        // Both exports.
        const QString book = WriteWorkbook(*request);
        EXPECT_FALSE(book.isEmpty());
        if (!book.isEmpty())
            EXPECT_GE(XlsxSheetNames(book).size(), 2);
        QStringList opened;
        SetDesktopOpener([&](const QString &file) { opened.append(file); });
        {
            TReportForm form;
            static_cast<TReportRequest &>(form) = *request;
            form.show();
            form.ExportToHTML();
        }
        SetDesktopOpener({});
        ASSERT_EQ(opened.size(), 1);
        QFile html(opened[0]);
        ASSERT_TRUE(html.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(html.readAll()).contains(QStringLiteral("Design results"))); // the page in English
        EXPECT_TRUE(messages.boxes.shown().isEmpty()) << messages.boxes.shown().value(0).text.toStdString();
    }
}

// How a text cell of a grid template falls short of reading whole: the lines
// it shows, each measured as the grid draws it (in the sub/superscript
// notation where the column uses it), against the room inside the cell (the
// columns it spans); a text read whole has its text on those lines, in a row
// as high as they are. Empty when the cell reads whole.
QStringList CellCut(const TGridTemplate &aTemplate, int aCol, int aRow, const QString &aWhere)
{
    QStringList out;
    const TTemplatePage &page = aTemplate.Page();
    const QTableWidget *grid = aTemplate.LinkedGrid();
    const QFontMetrics fm = grid->fontMetrics();
    const TPageCell &cell = page.Cell(aCol, aRow);
    if (cell.Text.trimmed().isEmpty() || cell.Text.startsWith(BitmapText))
        return out;
    const bool notation = HasStyle(page.StyleCols[std::size_t(aCol)], gsExtentedDraw) && !cell.AsIs;
    const QStringList lines = aTemplate.ShownLines(aCol, aRow);
    const QRect rect = grid->visualRect(grid->model()->index(aRow, aCol));
    const QString where = QStringLiteral("%1 row %2 \"%3\"").arg(aWhere).arg(aRow).arg(cell.Text);
    if (lines.join(QLatin1Char(' ')) != cell.Text)
        out << where + QStringLiteral(" shown as \"%1\"").arg(lines.join(QStringLiteral(" / ")));
    for (const QString &line : lines) {
        const int width = notation ? MeasureSignText(grid->font(), line, ReportCellNotation()).x()
                                   : fm.horizontalAdvance(line);
        if (width > rect.width() - 4)
            out << where + QStringLiteral(": \"%1\" %2 px in %3").arg(line).arg(width).arg(rect.width() - 4);
    }
    if (rect.height() < int(lines.size()) * fm.height())
        out << where + QStringLiteral(": %1 lines in %2 px").arg(lines.size()).arg(rect.height());
    return out;
}

// The summary cells of a result window that do not read whole (see CellCut);
// a summary that ends with an empty row says so.
QStringList CheckNamesCut(const TReportForm &aForm, const QString &aWhere)
{
    QStringList out;
    const TGridTemplate &t = *aForm.gtCheckMaster;
    const TTemplatePage &page = t.Page();
    for (int r = 0; r < page.RowCount(); ++r) {
        const TGridCellStyle rowStyle = page.StyleRows[std::size_t(r)];
        if (HasStyle(rowStyle, gsTitle) || HasStyle(rowStyle, gsHeader))
            continue;
        for (int c = 0; c < page.ColCount(); ++c)
            out << CellCut(t, c, r, aWhere);
    }
    // The summary ends with a check, not with an empty row.
    int last = page.RowCount() - 1;
    bool empty = last >= 0;
    for (int c = 0; last >= 0 && c < page.ColCount(); ++c)
        empty = empty && page.Cell(c, last).Text.trimmed().isEmpty() && !page.Cell(c, last).Picture;
    if (empty)
        out << aWhere + QStringLiteral(": an empty last row");
    return out;
}

// The result window of every task (with the rows a second run brings, but
// for the Beam-Column) under every code, in English and in Russian, opened at
// its default size with the design results in front: aLook sees each with
// its place ("RU Tension SP16 (more rows)"). The language is English again at
// the end.
void ForEveryResultWindow(const QString &aEnglish,
                          const std::function<void(TReportForm &, const QString &)> &aLook)
{
    const TEngineProcedures engine = LoadEngineProcedures();
    LanguageFile russian{QStringLiteral("RU")};
    ASSERT_TRUE(russian.ok());
    struct English {
        const QString &path;
        ~English()
        {
            Lang = QStringLiteral("EN");
            ResourceLibraryHandle = path;
            ForgetReportLayout();
        }
    } english{aEnglish};
    for (const char *lang : {"EN", "RU"}) {
        Lang = QLatin1String(lang);
        ResourceLibraryHandle = Lang == QLatin1String("EN") ? aEnglish : russian.path();
        for (const char *task : {"Tension", "Column", "BeamColumn"})
            for (const Code &code : Codes)
                for (const bool moreRows : {false, true}) {
                    if (moreRows && QLatin1String(task) == QLatin1String("BeamColumn"))
                        continue;
                    const QString where = QStringLiteral("%1 %2 %3%4").arg(QLatin1String(lang), QLatin1String(task),
                                                                           QLatin1String(code.name),
                                                                           moreRows ? QStringLiteral(" (more rows)") : QString());
                    SCOPED_TRACE(where.toStdString());
                    ForgetReportLayout();
                    QString why;
                    const std::optional<TReportRequest> request =
                        RunTask(QLatin1String(task), code, engine, why, moreRows);
                    ASSERT_TRUE(request) << why.toStdString();
                    ScopedScriptedMessages messages;
                    const std::unique_ptr<TReportForm> form = OpenResultWindow(*request);
                    ASSERT_EQ(form->size(), QSize(792, 541));
                    ASSERT_EQ(form->ActivePageKind(), rpCheck);
                    ASSERT_NE(form->gtCheckMaster, nullptr);
                    aLook(*form, where);
                    form->reject();
                }
    }
}

// Every summary row's check name reads whole at the result window's default
// size, in English and in Russian, under every task and code: on one line,
// or broken into lines in a row as high as they are; no summary ends with an
// empty row.
TEST_P(EveryTaskWorkbook, EveryCheckNameReadsWholeAtTheDefaultSize)
{
    int names = 0;
    ForEveryResultWindow(language_.path(), [&](TReportForm &form, const QString &where) {
        EXPECT_EQ(CheckNamesCut(form, where).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(SummaryRowsOutOfSight(form), QStringList());
        names += form.gtCheckMaster->Page().RowCount();
        if (!ShotDir().isEmpty() && GetParam() == TUnitsSystem::SIunits)
            form.grab().save(ShotDir() + QStringLiteral("/summary_%1.png").arg(QString(where).replace(QLatin1Char(' '), QLatin1Char('_'))));
    });
    EXPECT_GT(names, 100);
}

// The value and unit cells of a detail page that do not read whole on one
// line (see CellCut): every value place and the unit right of it.
QStringList ValuesAndUnitsCut(const TGridTemplate &aDetail, const QString &aWhere)
{
    QStringList out;
    const TTemplatePage &page = aDetail.Page();
    for (const TPlace &place : page.Vars)
        for (int c = place.Col; c <= std::min(place.Col + 1, page.ColCount() - 1); ++c) {
            out << CellCut(aDetail, c, place.Row, aWhere);
            if (aDetail.ShownLines(c, place.Row).size() > 1)
                out << QStringLiteral("%1 row %2 \"%3\" on %4 lines")
                           .arg(aWhere)
                           .arg(place.Row)
                           .arg(page.Cell(c, place.Row).Text)
                           .arg(aDetail.ShownLines(c, place.Row).size());
        }
    return out;
}

// Every detail page of the design results, opened from its summary row at
// the result window's default size, shows its values and their units whole
// (a label may wrap or take room, a number or a unit never ends in "…"), in
// English and in Russian, under every task and code.
TEST_P(EveryTaskWorkbook, EveryDetailValueAndUnitReadsWholeAtTheDefaultSize)
{
    int pages = 0;
    ForEveryResultWindow(language_.path(), [&](TReportForm &form, const QString &where) {
        for (int r = 0; r < form.gridCheckMaster->rowCount(); ++r) {
            TGridTemplate *detail = form.CheckDetailOfRow(r);
            if (!detail)
                continue;
            form.gridCheckMaster->setCurrentCell(r, 0); // as a click on the row
            QApplication::processEvents();
            ASSERT_TRUE(detail->LinkedGrid()->isVisible());
            ++pages;
            const QString page = where + QStringLiteral(" detail of row %1").arg(r);
            EXPECT_EQ(ValuesAndUnitsCut(*detail, page).join(QLatin1Char('\n')).toStdString(), "");
            // Labels and notes read whole too, on as many lines as they take.
            QStringList texts;
            for (int dr = 0; dr < detail->Page().RowCount(); ++dr)
                if (!HasStyle(detail->Page().StyleRows[std::size_t(dr)], gsTitle)
                    && !HasStyle(detail->Page().StyleRows[std::size_t(dr)], gsHeader))
                    for (int dc = 0; dc < detail->Page().ColCount(); ++dc)
                        texts << CellCut(*detail, dc, dr, page);
            EXPECT_EQ(texts.join(QLatin1Char('\n')).toStdString(), "");
            if (!ShotDir().isEmpty() && GetParam() == TUnitsSystem::SIunits)
                form.grab().save(ShotDir() + QStringLiteral("/detail_%1_%2.png")
                                                 .arg(QString(where).replace(QLatin1Char(' '), QLatin1Char('_')))
                                                 .arg(r));
        }
    });
    EXPECT_GT(pages, 50);
}

INSTANTIATE_TEST_SUITE_P(Units, EveryTaskWorkbook, ::testing::Values(TUnitsSystem::SIunits, TUnitsSystem::USunits),
                         [](const auto &info) { return info.param == TUnitsSystem::USunits ? "US" : "SI"; });

} // namespace
