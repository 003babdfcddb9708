// The workbook template without a file: loading sheets by book and sheet,
// writing values and texts by name, pictures, blocks removed and inserted,
// and the names as the rows move.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "DesktopOpen.h"
#include "WorkbookTemplateFolder.h"
#include "model/Errors.h"
#include "model/Measure.h"
#include "workbook/ExcelTemplate.h"

namespace {

// Builds template books in a temporary folder from text rows: the first row gives the columns, and
// each later row is a tag followed by its cells after '|'. Each test loads sheets into tpl and
// looks at the sheet model directly, with no workbook file written.
class ExcelTemplateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Sheet1 rows after the column line: Title 0, Area 1, b 2, Steel 3, Net 4, Holes 5 and 6,
        // picture 7, Tail 8, nine rows in all. The two [fy] rows differ only by tag, and the two
        // Holes rows form one block.
        folder.Add(QStringLiteral("EN_Module"), QStringLiteral("Sheet1"),
                   {QStringLiteral("cols|L|R|LE"),
                    QStringLiteral("Title|Module sheet 1"),
                    QStringLiteral("|Area|[Ag]|"),
                    QStringLiteral("|b|[b]|[B:x]"),
                    QStringLiteral("Steel|f.y|[fy]|"),
                    QStringLiteral("Net|f.y|[fy]|"),
                    QStringLiteral("Holes|a1|[a1]|"),
                    QStringLiteral("Holes|a2|[a2]|"),
                    QStringLiteral("|{Picture}"),
                    QStringLiteral("Tail|[tail]")});
        folder.Add(QStringLiteral("EN_Module"), QStringLiteral("Another"), {QStringLiteral("c|L"), QStringLiteral("|[x]")});
        // Two rows tagged New to insert into Sheet1; the Single book has one sheet of the same
        // name, so it can be loaded with one part.
        folder.Add(QStringLiteral("EN_Ins"), QStringLiteral("Two"),
                   {QStringLiteral("c|L"), QStringLiteral("New|[n1]"), QStringLiteral("New|[n2]")});
        folder.Add(QStringLiteral("Single"), QStringLiteral("Single"), {QStringLiteral("c|L"), QStringLiteral("|[s]")});
    }

    // Workbook() gives const access, so the cast is needed to call the sheet's lookups; the tests
    // only read through it.
    TWorkbookSheet &Sheet() { return const_cast<TWorkbookSheet &>(tpl.Workbook().sheets[tpl.ActiveSheetIndex()]); }
    const TWorkbookCell *At(int row, int col) { return Sheet().CellAt(row, col); }
    int RowOf(const QString &name)
    {
        // A name that is absent, or that has no references, yields -1.
        const TSheetName *n = Sheet().Name(name);
        return n && !n->refs.isEmpty() ? n->refs.first().row : -1;
    }

    WorkbookTemplateFolder folder;
    // Members are built in the order they are declared, so folder exists before its path is given
    // to tpl.
    TExcelTemplate tpl{nullptr, folder.Path()};
};

} // namespace

TEST_F(ExcelTemplateTest, LoadTemplateTakesTheBookFromAllButTheLastPartAndTheSheetFromTheLast)
{
    // The book is named by the parts before the last, joined with '_' (EN_Module), and the last
    // part names the sheet.
    tpl.LoadTemplate({QStringLiteral("EN"), QStringLiteral("Module"), QStringLiteral("Sheet1")});
    ASSERT_EQ(tpl.Workbook().sheets.size(), 1);
    EXPECT_EQ(tpl.Workbook().sheets[0].name, QStringLiteral("Sheet1"));
    EXPECT_EQ(At(0, 0)->text, QStringLiteral("Module sheet 1")); // the column line is no row, the tag no cell
    // The marker [Ag] becomes the name var_ag, in lower case with a prefix.
    EXPECT_EQ(RowOf(QStringLiteral("var_ag")), 1);

    tpl.LoadTemplate({QStringLiteral("Single")});
    EXPECT_EQ(tpl.Workbook().sheets[1].name, QStringLiteral("Single"));
    // Book lookup ignores case, and an empty sheet part loads the book's first sheet by name; the
    // test expects that sheet's name in upper case.
    tpl.LoadTemplate({QStringLiteral("en"), QStringLiteral("MODULE"), QString()}); // first sheet by name
    EXPECT_EQ(tpl.Workbook().sheets[2].name, QStringLiteral("ANOTHER"));
    // Loading a sheet a second time adds a copy with " (2)" appended, and the newest sheet becomes
    // the active one.
    tpl.LoadTemplate({QStringLiteral("EN"), QStringLiteral("Module"), QStringLiteral("sheet1")});
    EXPECT_EQ(tpl.Workbook().sheets[3].name, QStringLiteral("Sheet1 (2)"));
    EXPECT_EQ(tpl.ActiveSheetIndex(), 3);

    try {
        tpl.LoadTemplate({QStringLiteral("EN"), QStringLiteral("Module"), QStringLiteral("Missing")});
        ADD_FAILURE() << "a missing sheet loads";
    } catch (const VelmoraError &e) {
        // The error names the book and sheet it looked for.
        EXPECT_TRUE(e.message().contains(QStringLiteral("EN_Module/Missing")));
    }
    // With no template folder, any load throws.
    EXPECT_THROW(TExcelTemplate(nullptr, QString()).LoadTemplate({QStringLiteral("EN"), QStringLiteral("Module"),
                                                                 QStringLiteral("Sheet1")}),
                 VelmoraError);
}

TEST_F(ExcelTemplateTest, ValuesAndTextsReachEveryCellOfTheirName)
{
    tpl.LoadTemplate({QStringLiteral("EN"), QStringLiteral("Module"), QStringLiteral("Sheet1")});
    // Names are matched without regard to case.
    tpl.Val(QStringLiteral("AG"), 12.3456, nullptr, 0, 2);
    EXPECT_EQ(At(1, 1)->kind, TWorkbookCell::Number);
    EXPECT_EQ(At(1, 1)->number, 12.3456); // the raw value; the format shows two decimals
    EXPECT_EQ(At(1, 1)->numberFormat, QStringLiteral("0.00"));
    // The unit cell of the row stays absent: no measure gives no unit text.
    EXPECT_EQ(At(1, 2), nullptr); // no unit without a measure, whatever the power says

    // [b] and [B:x] are both cells of the name b, so both get 7; zero decimals leave the number
    // format empty.
    tpl.Val(QStringLiteral("b"), 7, nullptr, 3, 0);
    EXPECT_EQ(At(2, 1)->number, 7.0);
    EXPECT_EQ(At(2, 2)->number, 7.0);
    EXPECT_EQ(At(2, 1)->numberFormat, QString());

    // A tag before the dot picks the row, so the two [fy] cells get different values.
    tpl.Val(QStringLiteral("Steel.fy"), 23.5, nullptr, 0, 1);
    tpl.Val(QStringLiteral("net.FY"), 35.5, nullptr, 0, 1);
    EXPECT_EQ(At(3, 1)->number, 23.5);
    EXPECT_EQ(At(4, 1)->number, 35.5);

    // Str keeps text starting with '=' as text, not as a formula.
    tpl.Str(QStringLiteral("a1"), QStringLiteral("=1+1"));
    EXPECT_EQ(At(5, 1)->kind, TWorkbookCell::Text);
    EXPECT_EQ(At(5, 1)->text, QStringLiteral("=1+1"));

    // NaN cannot be stored as a number, so it is written as the text "NAN".
    tpl.Val(QStringLiteral("a2"), std::numeric_limits<double>::quiet_NaN(), nullptr, 0, 2);
    EXPECT_EQ(At(6, 1)->kind, TWorkbookCell::Text);
    EXPECT_EQ(At(6, 1)->text, QStringLiteral("NAN"));

    // Names the sheet lacks change nothing.
    const TWorkbookSheet before = Sheet();
    tpl.Val(QStringLiteral("nothing"), 1, nullptr, 0, 0);
    tpl.Str(QStringLiteral("nothing"), QStringLiteral("x"), QStringLiteral("y"));
    tpl.Img(QStringLiteral("nothing"), QImage(2, 2, QImage::Format_RGB32));
    tpl.Del(QStringLiteral("nothing"));
    tpl.InsTemplate(QStringLiteral("nothing"), 0, {QStringLiteral("EN"), QStringLiteral("Absent"), QStringLiteral("X")});
    EXPECT_EQ(Sheet().RowCount(), before.RowCount());
    EXPECT_TRUE(Sheet().pictures.isEmpty());
}

TEST_F(ExcelTemplateTest, MeasuresConvertAndTheirUnitsAreRaisedRuns)
{
    TMeasure length;
    length.SetMeasureParams({{QStringLiteral("mm"), QStringLiteral("cm")}, {QStringLiteral("0.1#1"), QStringLiteral("1#2")}});
    length.SetMeasureListIndex(0);
    tpl.LoadTemplate({QStringLiteral("EN"), QStringLiteral("Module"), QStringLiteral("Sheet1")});

    // With mm chosen, 0.5 cm² is stored as 50 mm², formatted with the unit's one decimal because
    // the decimals passed are 0.
    tpl.Val(QStringLiteral("Ag"), 0.5, &length, 2, 0); // 0.5 cm² in mm²
    EXPECT_DOUBLE_EQ(At(1, 1)->number, 50.0);
    EXPECT_EQ(At(1, 1)->numberFormat, QStringLiteral("0.0")); // the unit's one decimal
    EXPECT_EQ(At(1, 2)->text, QStringLiteral("mm2"));
    // The unit text is split into runs so the power is set as a superscript.
    EXPECT_EQ(At(1, 2)->runs, (QList<TTextRun>{{QStringLiteral("mm"), TRunScript::Normal}, {QStringLiteral("2"), TRunScript::Super}}));

    length.SetMeasureListIndex(1);
    // Here decimals 3 give "0.000" with cm, while 0 above took the unit's one decimal.
    tpl.Val(QStringLiteral("Steel.fy"), 1234.5, &length, 4, 3);
    EXPECT_EQ(At(3, 1)->numberFormat, QStringLiteral("0.000"));
    EXPECT_EQ(At(3, 2)->text, QStringLiteral("cm4"));
    EXPECT_EQ(At(3, 2)->runs.last(), (TTextRun{QStringLiteral("4"), TRunScript::Super}));

    // A caret in a given unit is dropped from the text.
    tpl.Str(QStringLiteral("a1"), QStringLiteral("x"), QStringLiteral("kN/cm^2"));
    EXPECT_EQ(At(5, 2)->text, QStringLiteral("kN/cm2"));
}

TEST_F(ExcelTemplateTest, DelHidesRowsAndPicturesSitAtTheirPlace)
{
    tpl.LoadTemplate({QStringLiteral("EN"), QStringLiteral("Module"), QStringLiteral("Sheet1")});
    // Del hides the two rows of the Holes block instead of removing them, so the row count stays
    // at nine.
    tpl.Del(QStringLiteral("holes"));
    EXPECT_TRUE(Sheet().rows[5].hidden && Sheet().rows[6].hidden);
    EXPECT_EQ(Sheet().RowCount(), 9);
    EXPECT_FALSE(Sheet().rows[7].hidden);

    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The picture is placed at the marker's cell, row 7 column 0.
    tpl.Img(QStringLiteral("PICTURE"), picture);
    picture.fill(Qt::blue); // the template keeps its own copy
    ASSERT_EQ(Sheet().pictures.size(), 1);
    EXPECT_EQ(Sheet().pictures[0].at, (TCellRef{7, 0}));
    EXPECT_EQ(Sheet().pictures[0].image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(At(7, 0)->kind, TWorkbookCell::Empty); // the marker text is gone
}

TEST_F(ExcelTemplateTest, InsertionModesMoveTheNames)
{
    const QStringList two = {QStringLiteral("EN"), QStringLiteral("Ins"), QStringLiteral("Two")};
    // For each mode, the rows expected for the first inserted name, the first Holes row (-1 when
    // the block is gone), Tail, and the sheet's row count. Mode 0 puts the two new rows at 5 and 6
    // in place of Holes, so Tail stays at 8. Mode 1 adds them at 7 and 8, after Holes. Mode 255
    // adds them at 5 and 6 and moves Holes to 7. In the last two cases Tail moves to 10 and there
    // are eleven rows.
    const struct {
        std::uint8_t mode;
        int n1, holesFirst, tail, rows;
    } cases[] = {
        {0, 5, -1, 8, 9},   // in place of the two rows of the block
        {1, 7, 5, 10, 11},  // after its last row
        {255, 5, 7, 10, 11} // before its first row
    };
    for (const auto &c : cases) {
        // A fresh template for each case keeps the insertions of one case out of the next.
        TExcelTemplate t(nullptr, folder.Path());
        t.LoadTemplate({QStringLiteral("EN"), QStringLiteral("Module"), QStringLiteral("Sheet1")});
        t.InsTemplate(QStringLiteral("Holes"), c.mode, two);
        const TWorkbookSheet &s = t.Workbook().sheets[0];
        const auto row = [&](const QString &name) {
            const TSheetName *n = s.Name(name);
            return n ? n->refs.first().row : -1;
        };
        EXPECT_EQ(row(QStringLiteral("var_n1")), c.n1) << int(c.mode);
        EXPECT_EQ(row(QStringLiteral("var_n2")), c.n1 + 1) << int(c.mode);
        EXPECT_EQ(row(QStringLiteral("blk_holes")), c.holesFirst) << int(c.mode);
        EXPECT_EQ(row(QStringLiteral("var_tail")), c.tail) << int(c.mode);
        // The picture row sits just above Tail and moves with it.
        EXPECT_EQ(row(QStringLiteral("img_picture")), c.tail - 1) << int(c.mode);
        EXPECT_EQ(row(QStringLiteral("var_ag")), 1) << int(c.mode);
        EXPECT_EQ(s.RowCount(), c.rows) << int(c.mode);
        EXPECT_EQ(s.rows[c.n1].tag, QStringLiteral("New")) << int(c.mode);
    }
}

TEST_F(ExcelTemplateTest, EachInsertedDetailKeepsItsOwnValues)
{
    // The book EN_Task_Check_EC3 is named by the first four parts; each detail sheet has two [eN]
    // cells.
    folder.Add(QStringLiteral("EN_Task_Check_EC3"), QStringLiteral("main"),
               {QStringLiteral("c|L|R"), QStringLiteral("Title|Results"), QStringLiteral("checks|")});
    for (const QString n : {QStringLiteral("1"), QStringLiteral("2")})
        folder.Add(QStringLiteral("EN_Task_Check_EC3"), n,
                   {QStringLiteral("c|L|R"), QStringLiteral("Title|Detail ") + n, QStringLiteral("|e.N|[eN]"),
                    QStringLiteral("|e.N|[eN]")});
    tpl.LoadTemplate({QStringLiteral("EN"), QStringLiteral("Task"), QStringLiteral("Check"), QStringLiteral("EC3"),
                      QStringLiteral("main")});
    // Mode 255 inserts before the checks row, so detail 2 lands after detail 1. The Val after each
    // insertion writes only the cells of eN not yet written, so detail 1 keeps 1.5 when detail 2
    // gets 2.5.
    tpl.InsTemplate(QStringLiteral("checks"), 255, {QStringLiteral("EN"), QStringLiteral("Task"), QStringLiteral("Check"),
                                                     QStringLiteral("EC3"), QStringLiteral("1")});
    tpl.Val(QStringLiteral("eN"), 1.5, nullptr, 0, 1);
    tpl.InsTemplate(QStringLiteral("checks"), 255, {QStringLiteral("EN"), QStringLiteral("Task"), QStringLiteral("Check"),
                                                     QStringLiteral("EC3"), QStringLiteral("2")});
    tpl.Val(QStringLiteral("eN"), 2.5, nullptr, 0, 1);
    // Rows: title, detail 1 (title, two values), detail 2 (title, two values), checks.
    EXPECT_EQ(At(2, 1)->number, 1.5);
    EXPECT_EQ(At(3, 1)->number, 1.5); // two unwritten cells of one marker are both written
    EXPECT_EQ(At(5, 1)->number, 2.5);
    EXPECT_EQ(At(6, 1)->number, 2.5);
    EXPECT_EQ(Sheet().rows[7].tag, QStringLiteral("checks"));
}

TEST_F(ExcelTemplateTest, SheetNamesAndCloseApp)
{
    tpl.LoadTemplate({QStringLiteral("EN"), QStringLiteral("Module"), QStringLiteral("Sheet1")});
    // The name is cut to Excel's limit of 31 characters: the first 29 characters followed by "..".
    tpl.SheetName(QStringLiteral("Effective cross-section properties (bending) 35"));
    EXPECT_EQ(tpl.Workbook().sheets[0].name, QStringLiteral("Effective cross-section prope.."));
    tpl.LoadTemplate({QStringLiteral("EN"), QStringLiteral("Module"), QStringLiteral("Another")});
    // ':' and '/' are not allowed in Excel sheet names, so each becomes '_'.
    tpl.SheetName(QStringLiteral("Net: a/b"));
    EXPECT_EQ(tpl.Workbook().sheets[1].name, QStringLiteral("Net_ a_b"));
    // Sheets are found without regard to case; an unknown name throws.
    tpl.SelectSheet(QStringLiteral("EFFECTIVE cross-section prope.."));
    EXPECT_EQ(tpl.ActiveSheetIndex(), 0);
    EXPECT_THROW(tpl.SelectSheet(QStringLiteral("none")), VelmoraError);
    // CloseApp drops every sheet.
    tpl.CloseApp();
    EXPECT_TRUE(tpl.Workbook().sheets.isEmpty());
}

TEST_F(ExcelTemplateTest, ARefusedWriteOpensNothingAndLeavesNoFolder)
{
    QTemporaryDir cache;
    QStringList opened;
    SetDesktopOpener([&](const QString &file) { opened.append(file); });
    tpl.LoadTemplate({QStringLiteral("EN"), QStringLiteral("Module"), QStringLiteral("Sheet1")});
    tpl.Str(QStringLiteral("a1"), QStringLiteral("short"));
    // The cache folder is a file: no folder for the report can be made.
    QFile blocker(cache.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CACHE_HOME", blocker.fileName().toUtf8());
    EXPECT_THROW(tpl.Show(1), VelmoraError);
    EXPECT_TRUE(opened.isEmpty());

    // With a usable cache folder, Show returns the written file and opens exactly that file once.
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    const QString file = tpl.Show(1);
    EXPECT_EQ(opened, QStringList{file});
    // The hook and the variable are reset so later tests run with the defaults.
    SetDesktopOpener({});
    qunsetenv("XDG_CACHE_HOME");
}

// A detail page whose captions are in the notation, inserted into a summary
// sheet whose first column is plain: the captions keep their subscripts and
// lose their signs; a value place is left to its writer.
TEST_F(ExcelTemplateTest, InsertedNotationKeepsItsRunsInAPlainColumn)
{
    folder.Add(QStringLiteral("EN_Task_Check_EC3"), QStringLiteral("main"),
               {QStringLiteral("c|L|R"), QStringLiteral("Title|Results"), QStringLiteral("checks|")});
    // The detail's first column is of type LE while main's is L. The dots in "A.eff." mark the
    // subscript, and [label] is a marker inside that first column.
    folder.Add(QStringLiteral("EN_Task_Check_EC3"), QStringLiteral("1"),
               {QStringLiteral("c|LE|R"), QStringLiteral("Title|Detail 1"), QStringLiteral("|Area A.eff.|[Aeff]"),
                QStringLiteral("|[label]|[x]")});
    tpl.LoadTemplate({QStringLiteral("EN"), QStringLiteral("Task"), QStringLiteral("Check"), QStringLiteral("EC3"),
                      QStringLiteral("main")});
    tpl.InsTemplate(QStringLiteral("checks"), 255, {QStringLiteral("EN"), QStringLiteral("Task"), QStringLiteral("Check"),
                                                     QStringLiteral("EC3"), QStringLiteral("1")});
    const TWorkbookCell *caption = At(2, 0);
    ASSERT_NE(caption, nullptr);
    // The text joins the runs without the dots, and the subscript is kept as a separate run.
    EXPECT_EQ(caption->text, QStringLiteral("Area Aeff"));
    EXPECT_EQ(caption->runs, (QList<TTextRun>{{QStringLiteral("Area A"), TRunScript::Normal},
                                              {QStringLiteral("eff"), TRunScript::Sub}}));
    tpl.Str(QStringLiteral("label"), QStringLiteral("written"));
    EXPECT_EQ(At(3, 0)->text, QStringLiteral("written"));
    // Text written by Str into a marker cell is plain, with no runs.
    EXPECT_TRUE(At(3, 0)->runs.isEmpty());
}

// A desktop that cannot open the workbook: the error names the written file,
// which stays for the user.
TEST_F(ExcelTemplateTest, ADesktopThatCannotOpenTheWorkbookNamesTheFile)
{
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    QString tried;
    // The opener reports failure, so Show must throw after the file has been written.
    SetDesktopOpenerWithAnswer([&](const QString &file) {
        tried = file;
        return false;
    });
    tpl.LoadTemplate({QStringLiteral("EN"), QStringLiteral("Module"), QStringLiteral("Sheet1")});
    try {
        tpl.Show(1);
        ADD_FAILURE() << "no error";
    } catch (const VelmoraError &e) {
        EXPECT_FALSE(tried.isEmpty());
        // The message contains the path that was tried, and the file is still on disk.
        EXPECT_TRUE(e.message().contains(tried)) << e.message().toStdString();
        EXPECT_TRUE(QFile::exists(tried));
    }
    SetDesktopOpener({});
}
