// The workbook model without a file: notation runs, sheet names, template
// sheets and their names as rows move.
#include <gtest/gtest.h>

#include "model/Errors.h"
#include "workbook/RichText.h"
#include "workbook/SheetNames.h"
#include "workbook/TemplateSheet.h"
#include "workbook/Workbook.h"

namespace {

using S = TRunScript;

// Builds a sheet from template lines under the name "test".
TWorkbookSheet Sheet(const QStringList &lines)
{
    return SheetFromTemplateLines(lines, QStringLiteral("test"));
}

// Returns the cells a sheet name refers to, or an empty list when the name does not exist, so a
// missing name and an empty one compare alike.
QList<TCellRef> Refs(const TWorkbookSheet &sheet, const QString &name)
{
    const TSheetName *n = sheet.Name(name);
    return n ? n->refs : QList<TCellRef>{};
}

} // namespace

// "." lowers the following run and "^" raises it. A second "." or "^" returns to normal, as
// "h.1.-2·d" gives h, a lowered 1, then "-2·d". Per these cases, "J3.3.1" stays plain text, and an
// escaped "\." becomes a literal dot.
TEST(WorkbookRichText, NotationBecomesRuns)
{
    const struct {
        QString text;
        QList<TTextRun> runs;
    } cases[] = {
        {QStringLiteral("cm^4"), {{QStringLiteral("cm"), S::Normal}, {QStringLiteral("4"), S::Super}}},
        {QStringLiteral("kN/cm^2^"), {{QStringLiteral("kN/cm"), S::Normal}, {QStringLiteral("2"), S::Super}}},
        {QStringLiteral("b.f1"), {{QStringLiteral("b"), S::Normal}, {QStringLiteral("f1"), S::Sub}}},
        {QStringLiteral("h.1.-2·d"),
         {{QStringLiteral("h"), S::Normal}, {QStringLiteral("1"), S::Sub}, {QStringLiteral("-2·d"), S::Normal}}},
        {QStringLiteral("γ.M0"), {{QStringLiteral("γ"), S::Normal}, {QStringLiteral("M0"), S::Sub}}},
        {QStringLiteral("kN"), {{QStringLiteral("kN"), S::Normal}}},
        {QStringLiteral("^2"), {{QStringLiteral("2"), S::Super}}},
        // As on the grid and in the HTML: clause points and escaped signs are text.
        {QStringLiteral("AISI S100 J3.3.1"), {{QStringLiteral("AISI S100 J3.3.1"), S::Normal}}},
        {QStringLiteral("φ.e. (Table Д\\.3)"),
         {{QStringLiteral("φ"), S::Normal}, {QStringLiteral("e"), S::Sub}, {QStringLiteral(" (Table Д.3)"), S::Normal}}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(NotationRuns(c.text), c.runs) << c.text.toStdString();
    }
}

TEST(WorkbookSheetNames, CaptionsOfSectionPagesAreShortenedAtTheLastWord)
{
    // Captions longer than 31 characters are cut to 30, keeping the last word whole after "..".
    // Here that is 19 + 2 + 9 ("(bending)") = 30.
    EXPECT_EQ(ShortenSheetCaption(QStringLiteral("Effective cross-section properties (bending)")),
              QStringLiteral("Effective cross-sec..(bending)"));
    EXPECT_EQ(ShortenSheetCaption(QStringLiteral("Effective cross-section properties")),
              QStringLiteral("Effective cross-se..properties"));
    const QString thirtyOne = QStringLiteral("Gross cross-section properties!"); // 31
    ASSERT_EQ(thirtyOne.size(), 31);
    EXPECT_EQ(ShortenSheetCaption(thirtyOne), thirtyOne);
    const QString thirtyTwo = QStringLiteral("Gross cross-section properties!!"); // 32
    EXPECT_EQ(ShortenSheetCaption(thirtyTwo), QStringLiteral("Gross cross-sect..properties!!"));
    EXPECT_EQ(ShortenSheetCaption(thirtyTwo).size(), 30); // last word "properties!!" (12): 16 + 2 + 12
}

TEST(WorkbookSheetNames, RenamingCutsAndMakesNamesTheFormatAccepts)
{
    // Names longer than 31 characters become the first 29 plus "..", giving 31. A name of exactly
    // 31 is kept.
    const QString long35 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789");
    ASSERT_EQ(long35.size(), 35);
    EXPECT_EQ(CutSheetName(long35), long35.left(29) + QStringLiteral(".."));
    EXPECT_EQ(CutSheetName(long35.left(31)), long35.left(31));
    EXPECT_EQ(CutSheetName(long35.left(32)), long35.left(29) + QStringLiteral(".."));

    EXPECT_EQ(SafeSheetName(QStringLiteral("Net [a/b]: *?\\"), {}), QStringLiteral("Net _a_b__ ___"));
    EXPECT_EQ(SafeSheetName(QStringLiteral("'quoted'"), {}), QStringLiteral("_quoted_"));
    EXPECT_EQ(SafeSheetName(QString(), {}), QStringLiteral("Sheet"));
    // Names already taken are compared ignoring case, and the first free suffix from " (2)" up is
    // added.
    EXPECT_EQ(SafeSheetName(QStringLiteral("Results"), {QStringLiteral("results")}), QStringLiteral("Results (2)"));
    EXPECT_EQ(SafeSheetName(QStringLiteral("Results"), {QStringLiteral("Results"), QStringLiteral("Results (2)")}),
              QStringLiteral("Results (3)"));
    // The taken name is the cut form of long35, so the suffix is added after cutting to 27
    // characters: 27 + 4 = 31.
    const QString dup = SafeSheetName(long35, {long35.left(29) + QStringLiteral("..")});
    EXPECT_EQ(dup, long35.left(27) + QStringLiteral(" (2)"));
    EXPECT_LE(dup.size(), MaxSheetNameLength);
}

TEST(WorkbookTemplateSheet, ColumnLineIsNoRowAndTagsAreNoCells)
{
    // The first line holds the column styles and is not a row: L is left, CE centre and extended,
    // RS right and sign. On every other line the first field is the row tag, with Title and Header
    // also setting the row style. Cells start after the tag.
    const TWorkbookSheet sheet = Sheet({
        QStringLiteral("cols\tL\tCE\tRS"),
        QStringLiteral("Title\tGross section"),
        QStringLiteral("Header\tName\tValue"),
        QStringLiteral("Steel\tf.y\t[fy]\t\"a\tb\""),
        QStringLiteral("\tplain"),
    });
    ASSERT_EQ(sheet.columns.size(), 3);
    EXPECT_TRUE(sheet.columns[0].left);
    EXPECT_TRUE(sheet.columns[1].center && sheet.columns[1].extended);
    EXPECT_TRUE(sheet.columns[2].right && sheet.columns[2].sign);
    ASSERT_EQ(sheet.RowCount(), 4);
    EXPECT_EQ(sheet.rows[0].style, TRowStyle::Title);
    EXPECT_EQ(sheet.rows[0].cells[0].text, QStringLiteral("Gross section"));
    EXPECT_EQ(sheet.rows[1].style, TRowStyle::Header);
    EXPECT_EQ(sheet.rows[2].tag, QStringLiteral("Steel"));
    EXPECT_EQ(sheet.rows[2].cells[0].text, QStringLiteral("f.y"));
    EXPECT_EQ(sheet.rows[2].cells[2].text, QStringLiteral("a\tb")); // quoted TAB kept, quotes removed
    EXPECT_EQ(sheet.rows[3].tag, QString());
    EXPECT_EQ(sheet.rows[3].cells[0].text, QStringLiteral("plain"));
}

TEST(WorkbookTemplateSheet, AnEmptyLineOrTemplateFailsNamingIt)
{
    // An empty line inside the template throws, and so does a template with no lines.
    EXPECT_THROW(Sheet({QStringLiteral("c\tL"), QString(), QStringLiteral("A\tx")}), VelmoraError);
    EXPECT_THROW(SheetFromTemplateLines({}, QStringLiteral("t")), VelmoraError);
}

TEST(WorkbookNames, MarkingNamesValuesBlocksAndPictures)
{
    // Refs are {row, column}, counting rows after the column line and columns after the tag. A
    // marker names a place both alone and qualified by its row tag, looked up ignoring case. A
    // ":q" suffix is not part of the name. Rows with the same tag form a block with column -1.
    // Title rows and the "." tag get no block. A picture refers to its beg and END cells.
    TWorkbookSheet sheet = Sheet({
        QStringLiteral("c\tL\tL\tL"),
        QStringLiteral("Title\tPage"),
        QStringLiteral("Steel\tfy\t[FY]\tMPa"),
        QStringLiteral("Net\tfy\t[fy:q]"),
        QStringLiteral("Net\t[b]\t[B]"),
        QStringLiteral("\t{Picture:beg}\t\t{picture:END}"),
        QStringLiteral(".\t{Sketch}"),
    });
    sheet.MarkTemplateSheet();
    EXPECT_EQ(Refs(sheet, QStringLiteral("var_fy")), (QList<TCellRef>{{1, 1}, {2, 1}}));
    EXPECT_EQ(Refs(sheet, QStringLiteral("VAR_Steel.FY")), (QList<TCellRef>{{1, 1}}));
    EXPECT_EQ(Refs(sheet, QStringLiteral("var_net.fy")), (QList<TCellRef>{{2, 1}}));
    EXPECT_EQ(Refs(sheet, QStringLiteral("var_b")), (QList<TCellRef>{{3, 0}, {3, 1}}));
    EXPECT_EQ(Refs(sheet, QStringLiteral("blk_net")), (QList<TCellRef>{{2, -1}, {3, -1}}));
    EXPECT_EQ(sheet.BlockRows(QStringLiteral("STEEL")), QList<int>{1});
    EXPECT_EQ(sheet.Name(QStringLiteral("blk_title")), nullptr);
    EXPECT_EQ(sheet.Name(QStringLiteral("blk_.")), nullptr);
    EXPECT_EQ(Refs(sheet, QStringLiteral("img_picture")), (QList<TCellRef>{{4, 0}, {4, 2}}));
    EXPECT_EQ(Refs(sheet, QStringLiteral("img_sketch")), (QList<TCellRef>{{5, 0}}));
    EXPECT_EQ(sheet.rows[4].cells[0].kind, TWorkbookCell::Empty); // picture markers are cleared
    EXPECT_EQ(sheet.rows[2].cells[1].text, QStringLiteral("[fy:q]")); // value markers stay
}

TEST(WorkbookNames, RemarkingKeepsOnlyCellsThatStillShowTheirMarker)
{
    TWorkbookSheet sheet = Sheet({QStringLiteral("c\tL\tL"), QStringLiteral("A\teN\t[eN]"), QStringLiteral("B\t[b]\t[b]")});
    sheet.MarkTemplateSheet();
    // Writing a number into the [eN] cell removes its marker.
    TWorkbookCell &written = sheet.Cell(0, 1);
    written.kind = TWorkbookCell::Number;
    written.number = 1.5;
    // A copy of row 0 is inserted as row 1, with tag A2 and a fresh "[en]" marker.
    sheet.InsertRows(1, {sheet.rows[0]});
    sheet.rows[1].tag = QStringLiteral("A2");
    sheet.rows[1].cells[1] = {TWorkbookCell::Text, 0, {}, QStringLiteral("[en]"), {}};
    // Re-marking keeps only cells that still show their marker. var_en now refers to the copy
    // alone. Tag A no longer has a marked cell, and [b] has moved down to row 2.
    sheet.MarkTemplateSheet();
    EXPECT_EQ(Refs(sheet, QStringLiteral("var_en")), (QList<TCellRef>{{1, 1}}));
    EXPECT_EQ(Refs(sheet, QStringLiteral("var_b")), (QList<TCellRef>{{2, 0}, {2, 1}}));
    EXPECT_EQ(Refs(sheet, QStringLiteral("var_a.en")), QList<TCellRef>{});
}

TEST(WorkbookNames, NamesAndPicturesMoveWithInsertedAndDeletedRows)
{
    TWorkbookSheet sheet = Sheet({
        QStringLiteral("c\tL"),
        QStringLiteral("Top\t[t]"),
        QStringLiteral("Mid\t[m]"),
        QStringLiteral("Mid\t{p:beg}"),
        QStringLiteral("Low\t[l]"),
    });
    sheet.MarkTemplateSheet();
    sheet.pictures.append({{2, 0}, QImage(2, 2, QImage::Format_RGB32)});

    // Two rows are inserted at 1, so every ref and picture at row 1 or below moves down by two.
    // For example, Low moves from row 3 to row 5 and the picture from row 2 to row 4. Top stays at
    // row 0.
    sheet.InsertRows(1, {TWorkbookRow{}, TWorkbookRow{}});
    EXPECT_EQ(Refs(sheet, QStringLiteral("var_t")), (QList<TCellRef>{{0, 0}}));
    EXPECT_EQ(sheet.BlockRows(QStringLiteral("mid")), (QList<int>{3, 4}));
    EXPECT_EQ(Refs(sheet, QStringLiteral("img_p")), (QList<TCellRef>{{4, 0}}));
    EXPECT_EQ(Refs(sheet, QStringLiteral("var_l")), (QList<TCellRef>{{5, 0}}));
    EXPECT_EQ(sheet.pictures[0].at, (TCellRef{4, 0}));

    // Rows 3 through 4, both included, are deleted, so 6 rows become 4. Names whose cells all lay
    // in those rows disappear, pictures anchored there are dropped, and Low moves up from 5 to 3.
    sheet.DeleteRows(3, 4);
    EXPECT_EQ(sheet.RowCount(), 4);
    EXPECT_EQ(sheet.Name(QStringLiteral("blk_mid")), nullptr);
    EXPECT_EQ(sheet.Name(QStringLiteral("var_m")), nullptr);
    EXPECT_EQ(sheet.Name(QStringLiteral("img_p")), nullptr);
    EXPECT_TRUE(sheet.pictures.isEmpty());
    EXPECT_EQ(Refs(sheet, QStringLiteral("var_l")), (QList<TCellRef>{{3, 0}}));
    EXPECT_EQ(sheet.rows[3].tag, QStringLiteral("Low"));
}

TEST(WorkbookNames, CopiedSheetsGetUniqueValidNames)
{
    TWorkbook book;
    TWorkbookSheet sheet;
    // AddSheetCopy returns the new sheet's index. Names clash ignoring case, so "ec3" becomes "ec3
    // (2)". Renaming to a taken name gets a suffix, but a sheet keeps its own name when renamed to
    // it.
    EXPECT_EQ(book.AddSheetCopy(sheet, QStringLiteral("EC3")), 0);
    EXPECT_EQ(book.AddSheetCopy(sheet, QStringLiteral("ec3")), 1);
    EXPECT_EQ(book.sheets[1].name, QStringLiteral("ec3 (2)"));
    book.RenameSheet(1, QStringLiteral("EC3"));
    EXPECT_EQ(book.sheets[1].name, QStringLiteral("EC3 (2)"));
    book.RenameSheet(0, QStringLiteral("EC3"));
    EXPECT_EQ(book.sheets[0].name, QStringLiteral("EC3")); // its own name is not taken
}
