// The page parser and its row operations, without a window.
#include <gtest/gtest.h>

#include "ReportTestSupport.h"
#include "model/Errors.h"
#include "model/ProgramFile.h"

namespace {

// Ten rows; block "Mid" on rows 5..7; a value place on row 8.
QString TenRowPage()
{
    // The first line sets the column styles: its first field stands for the tag column, then one
    // letter field per column, so this page has two columns, L and R.
    QString text = QStringLiteral("\tL\tR\n");
    for (int r = 0; r < 10; ++r) {
        // Rows tagged "Mid" make one block spanning rows 5 to 7; a blank tag leaves a row outside
        // any block.
        const QString tag = (r >= 5 && r <= 7) ? QStringLiteral("Mid") : QStringLiteral(" ");
        // The bracketed text names a value place, so row 8 holds "after" and the other rows hold
        // v0 to v9, letting tests follow a row by name after rows move.
        const QString value = r == 8 ? QStringLiteral("[after]") : QStringLiteral("[v%1]").arg(r);
        text += tag + QStringLiteral("\trow %1\t").arg(r) + value + QLatin1Char('\n');
    }
    return text;
}

} // namespace

TEST(TemplatePageTest, StylesTagsAndCells)
{
    // Each letter of a style field sets one column bit: "lc" gives Left and Center, "RE" gives
    // Right and ExtentedDraw, "As" gives Expandable and SpecSign.
    const TTemplatePage page = PageOf(QStringLiteral("x\tlc\tRE\tAs\n"
                                                     "Title\tGross section properties\tignored\n"
                                                     "HEADER\tName\tValue\n"
                                                     "\tno tag\t\"quoted\ttab\"\n"
                                                     "Steel\tYield\t[fy]\tunit\n"));
    ASSERT_EQ(page.ColCount(), 3);
    ASSERT_EQ(page.RowCount(), 4);
    EXPECT_EQ(page.StyleCols[0], StyleBit(gsLeft) | StyleBit(gsCenter));
    EXPECT_EQ(page.StyleCols[1], StyleBit(gsRight) | StyleBit(gsExtentedDraw));
    EXPECT_EQ(page.StyleCols[2], StyleBit(gsExpandable) | StyleBit(gsSpecSign));
    // The tags "Title" and "HEADER" set row styles rather than opening blocks, and a row with no
    // tag has style 0.
    EXPECT_EQ(page.StyleRows[0], StyleBit(gsTitle));
    EXPECT_EQ(page.StyleRows[1], StyleBit(gsHeader));
    EXPECT_EQ(page.StyleRows[2], 0);
    EXPECT_EQ(page.Cell(0, 0).Text, QStringLiteral("Gross section properties"));
    // A line beginning with TAB has no tag; quotes keep a TAB inside a field and vanish from the text.
    EXPECT_EQ(page.Cell(1, 2).Text, QStringLiteral("quoted\ttab"));
    // "Steel" is not a style word, so it opens the only block of the page, on row 3.
    ASSERT_EQ(page.Blks.size(), 1u);
    EXPECT_EQ(page.Blks[0].Name, QStringLiteral("Steel"));
    // Block lookup ignores case: "steel" finds the block tagged "Steel".
    EXPECT_EQ(page.GetRow(QStringLiteral("steel")), 3);
    // A place keeps its bracketed text until written, and can be found by its name in any case or
    // qualified by its block as "Steel.fy".
    EXPECT_EQ(VarText(page, QStringLiteral("FY")), QStringLiteral("[fy]"));
    EXPECT_EQ(VarText(page, QStringLiteral("Steel.fy")), QStringLiteral("[fy]"));
}

TEST(TemplatePageTest, SharedNamesNeedTheBlockAndStayFindableAfterDelAndInsert)
{
    TTemplatePage page = PageOf(QStringLiteral("\tL\tR\n"
                                               "Steel\tf.y\t[fy]\n"
                                               "Net\tf.y net\t[fy]\n"
                                               "Holes\tHoles\t[n]\n"));
    // Two places share the short name "fy", so the short name matches neither and nothing is
    // written.
    page.SetVar(QStringLiteral("fy"), QStringLiteral("short"), std::nullopt);
    EXPECT_EQ(VarText(page, QStringLiteral("Steel.fy")), QStringLiteral("[fy]")); // ambiguous: nothing written
    page.SetVar(QStringLiteral("Steel.fy"), QStringLiteral("23.5"), std::nullopt);
    page.SetVar(QStringLiteral("Net.fy"), QStringLiteral("20"), std::nullopt);
    // The block-qualified names reach each row: column 1 of row 0 gets 23.5 and column 1 of row 1
    // gets 20.
    EXPECT_EQ(page.Cell(1, 0).Text, QStringLiteral("23.5"));
    EXPECT_EQ(page.Cell(1, 1).Text, QStringLiteral("20"));

    // Once the Steel block is gone, only one "fy" is left, so the short name finds it again.
    page.DeleteBlock(QStringLiteral("Steel"));
    // The remaining place is found by its short name and still by its full one.
    EXPECT_EQ(VarText(page, QStringLiteral("fy")), QStringLiteral("20"));
    EXPECT_EQ(VarText(page, QStringLiteral("Net.fy")), QStringLiteral("20"));

    // A block inserted later that shares the name: both need their block again.
    page.InsertTemplate(QStringLiteral("Holes"), 1, {QStringLiteral("\tL\tR"), QStringLiteral("Bolt\tf.y bolt\t[fy]")});
    EXPECT_EQ(VarText(page, QStringLiteral("Net.fy")), QStringLiteral("20"));
    EXPECT_EQ(VarText(page, QStringLiteral("Bolt.fy")), QStringLiteral("[fy]"));
    // The inserted Bolt block brings back a second "fy", so the short name again finds no place.
    EXPECT_EQ(page.FindVar(QStringLiteral("fy")), nullptr);
}

TEST(TemplatePageTest, SpannedPictureMarksEveryCoveredCell)
{
    // The picture spans columns 1 to 3 and rows 1 to 3, from {Pic:beg} to {Pic:end}, covering nine
    // cells.
    TTemplatePage page = PageOf(QStringLiteral("\tL\tL\tL\tL\n"
                                               " \ta\tb\tc\td\n"
                                               " \t\t{Pic:beg}\t\t\n"
                                               " \t\t\t\t\n"
                                               " \t\t\t\t{Pic:end}\n"));
    QImage picture(30, 40, QImage::Format_RGB32);
    // "pic" finds the place written "Pic", so picture names also ignore case.
    page.PlaceImage(QStringLiteral("pic"), picture);
    int first = 0, covered = 0;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            const TPageCell &cell = page.Cell(c, r);
            if (cell.Text == BitmapFirstText && cell.Picture)
                ++first;
            if (cell.Text == BitmapCoveredText && cell.Link)
                ++covered;
        }
    EXPECT_EQ(first, 1);
    // Of the nine cells, the corner holds the picture and the other eight carry a link back to it.
    EXPECT_EQ(covered, 8);
    EXPECT_TRUE(page.Cell(1, 1).Picture);
    // A link stores distances from its own cell: cell (3,2) is 1 row and 2 columns below the
    // corner at (1,1), and 1 row and 0 columns above the end cell at (3,3).
    const TLinkBitmap link = *page.Cell(3, 2).Link;
    EXPECT_EQ(link.rowBeg, 1);
    EXPECT_EQ(link.rowEnd, 1);
    EXPECT_EQ(link.colBeg, 2);
    EXPECT_EQ(link.colEnd, 0);
    EXPECT_EQ(page.Cell(0, 1).Text, QStringLiteral(" ")); // outside the rectangle: an empty field is a blank
    // A picture that spans several rows leaves the row height at 0, while a picture in a single
    // cell sets its row to the picture height, 40 here.
    EXPECT_EQ(page.RowHeights[1], 0);            // a spanned picture leaves the row height

    TTemplatePage single = PageOf(QStringLiteral("\tL\n \t{Draft}\n"));
    single.PlaceImage(QStringLiteral("DRAFT"), picture);
    EXPECT_EQ(single.Cell(0, 0).Text, BitmapText);
    EXPECT_EQ(single.RowHeights[0], 40); // the row as high as the picture
}

TEST(TemplatePageTest, DeletingABlockMovesTheRowsBelow)
{
    TTemplatePage page = PageOf(TenRowPage());
    ASSERT_EQ(page.GetRow(QStringLiteral("Mid")), 5);
    // The lowercase "mid" still finds the block; removing its 3 rows leaves 7, and row 8 moves up
    // to row 5.
    page.DeleteBlock(QStringLiteral("mid"));
    EXPECT_EQ(page.RowCount(), 7);
    const TPlace *after = page.FindVar(QStringLiteral("after"));
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Row, 5);
    EXPECT_EQ(page.Cell(0, 5).Text, QStringLiteral("row 8"));
    // The value places inside the removed block go with it, and the block itself can no longer be
    // found.
    EXPECT_EQ(page.FindVar(QStringLiteral("v6")), nullptr);
    EXPECT_EQ(page.GetRow(QStringLiteral("Mid")), -1);
}

TEST(TemplatePageTest, InsertModes)
{
    const QStringList twoRows = {QStringLiteral("\tL\tL\tL"), QStringLiteral("New\tfirst\t[x]"),
                                 QStringLiteral("New\tsecond")};
    // Mode 0: a 3-row block replaced by a 2-row template leaves the page one row shorter.
    TTemplatePage page = PageOf(TenRowPage());
    // Mode 0 replaces the block: rows 5 to 7 become the two rows of "New" on rows 5 and 6, so the
    // page has 9 rows and "after" moves from row 8 to row 7.
    ASSERT_TRUE(page.InsertTemplate(QStringLiteral("Mid"), 0, twoRows));
    EXPECT_EQ(page.RowCount(), 9);
    // The inserted template declares three columns, but the page keeps its own two.
    EXPECT_EQ(page.ColCount(), 2); // the page keeps its columns
    EXPECT_EQ(page.GetRow(QStringLiteral("New")), 5);
    EXPECT_EQ(page.FindBlock(QStringLiteral("New"))->Last, 6);
    EXPECT_EQ(page.FindVar(QStringLiteral("after"))->Row, 7);
    EXPECT_EQ(page.FindVar(QStringLiteral("x"))->Row, 5);
    // Inserted rows start empty where their line has no field.
    EXPECT_EQ(page.Cell(1, 6).Text, QString());

    // Mode 1: after the block's last row.
    TTemplatePage after = PageOf(TenRowPage());
    // Mode 1 inserts after the block's last row, row 7, so "New" starts on row 8 and Mid keeps its
    // extent.
    after.InsertTemplate(QStringLiteral("Mid"), 1, twoRows);
    EXPECT_EQ(after.GetRow(QStringLiteral("New")), 8);
    EXPECT_EQ(after.FindBlock(QStringLiteral("Mid"))->Last, 7);

    // Mode 255 before a block on row 0: every inserted line is a row.
    TTemplatePage top = PageOf(QStringLiteral("\tL\nFirst\tone\nFirst\ttwo\n \tthree\n"));
    // Mode 255 inserts before the block: the titled line becomes row 0, "plain" becomes row 1, and
    // "First" moves down from row 0 to row 2.
    top.InsertTemplate(QStringLiteral("First"), 255,
                       {QStringLiteral("\tL\tL\tL\tL"), QStringLiteral("Title\tInserted"), QStringLiteral(" \tplain")});
    EXPECT_EQ(top.RowCount(), 5);
    EXPECT_EQ(top.ColCount(), 1);
    EXPECT_TRUE(HasStyle(top.StyleRows[0], gsTitle));
    EXPECT_EQ(top.Cell(0, 1).Text, QStringLiteral("plain"));
    EXPECT_EQ(top.GetRow(QStringLiteral("First")), 2);

    // A block the page lacks: nothing inserted.
    EXPECT_FALSE(top.InsertTemplate(QStringLiteral("Absent"), 0, twoRows));
    EXPECT_EQ(top.RowCount(), 5);
}

TEST(TemplatePageTest, EnclosingBlockFollowsRowsRemovedAndInsertedInside)
{
    // The tags "Outer" on rows 0 and 3 make one block that encloses the a1 and a2 blocks between
    // them.
    TTemplatePage page = PageOf(QStringLiteral("\tL\n"
                                               "Outer\tnet\n"
                                               "a1\ta.1\n"
                                               "a2\ta.2\n"
                                               "Outer\tend\n"
                                               " \tbelow\n"));
    // Removing a1 shortens Outer by one row, to Last 2, and inserting a3 after a2 lengthens it
    // again, to Last 3.
    page.DeleteBlock(QStringLiteral("a1"));
    EXPECT_EQ(page.FindBlock(QStringLiteral("Outer"))->Last, 2);
    page.InsertTemplate(QStringLiteral("a2"), 1, {QStringLiteral("\tL"), QStringLiteral("a3\ta.3")});
    EXPECT_EQ(page.FindBlock(QStringLiteral("Outer"))->Last, 3);
    // Deleting Outer takes every row between its ends, nested blocks included, so only "below"
    // remains.
    page.DeleteBlock(QStringLiteral("Outer"));
    ASSERT_EQ(page.RowCount(), 1);
    EXPECT_EQ(page.Cell(0, 0).Text, QStringLiteral("below"));
}

TEST(TemplatePageTest, EmptyLineFailsAndUnknownNamesChangeNothing)
{
    TTemplatePage bad;
    // An empty line in the template makes the parse throw, and the rows parsed before it stay on
    // the page.
    EXPECT_THROW(bad.ParsePage(TemplateLines("\tL\n \tone\n\n \tthree\n")), VelmoraError);
    EXPECT_EQ(bad.Cell(0, 0).Text, QStringLiteral("one")); // the rows before stay

    TTemplatePage page = PageOf(TenRowPage());
    // A copy of the page taken first lets the test check, cell by cell, that calls with unknown
    // names changed nothing.
    const TTemplatePage before = page;
    page.SetVar(QStringLiteral("nothing"), QStringLiteral("x"), QStringLiteral("y"));
    page.PlaceImage(QStringLiteral("nothing"), QImage(2, 2, QImage::Format_RGB32));
    page.DeleteBlock(QStringLiteral("nothing"));
    ASSERT_EQ(page.RowCount(), before.RowCount());
    for (int r = 0; r < page.RowCount(); ++r)
        for (int c = 0; c < page.ColCount(); ++c)
            EXPECT_EQ(page.Cell(c, r).Text, before.Cell(c, r).Text);
}

TEST(TemplatePageTest, TemplateTextEncodingAndLineEnds)
{
    // UTF-8 without mark, CR LF, a final line end adds no row.
    EXPECT_EQ(TemplateLines("a\r\nб\r\n"), (QStringList{QStringLiteral("a"), QStringLiteral("б")}));
    // A UTF-8 byte-order mark is dropped, and a UTF-16 little-endian mark makes the bytes decode
    // as UTF-16.
    EXPECT_EQ(TemplateLines("\xEF\xBB\xBF" "a\nb"), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // The explicit length of 8 keeps the embedded zero bytes, which would otherwise end the
    // literal early.
    const QByteArray utf16("\xFF\xFE" "a\0\n\0b\0", 8);
    EXPECT_EQ(TemplateLines(utf16), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(TemplatePageTest, MissingTemplateNamesIt)
{
    TemplateFolder folder;
    try {
        // The error message has to contain the requested name so that a user can tell which
        // template is missing.
        ReadTemplateText(folder.handle(), QStringLiteral("GRIDTEMPLATE"), QStringLiteral("EN_Nothing_EC3"), QString());
        FAIL() << "no error";
    } catch (const VelmoraError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("EN_Nothing_EC3")));
    }
    // An empty handle with no file extension finds no template and throws.
    EXPECT_THROW(ReadTemplateText(QString(), QStringLiteral("GRIDTEMPLATE"), QStringLiteral("X"), QString()),
                 VelmoraError);
    // add stores the file as MIXED_CASE, so reading "mixed_CASE" shows that the file name lookup
    // does not depend on case.
    folder.add(QStringLiteral("Mixed_Case"), QStringLiteral("\tL\n"));
    EXPECT_EQ(ReadTemplateText(folder.handle(), QStringLiteral("GRIDTEMPLATE"), QStringLiteral("mixed_CASE"), QString()),
              QStringList{QStringLiteral("\tL")});
}

TEST(TemplatePageTest, ExtensionReadsResourceMainBesideTheProgramFolder)
{
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("bin"));
    QDir(root.path()).mkpath(QStringLiteral("ResourceMain"));
    QFile file(root.path() + QStringLiteral("/ResourceMain/EN_Own_EC3.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\tL\n \t[own]\n");
    file.close();
    // The program is placed in root/bin, so with an empty handle and the ".txt" extension,
    // templates are read from root/ResourceMain beside that folder.
    SetExeFileForTest(root.path() + QStringLiteral("/bin/Velmora"));
    const QStringList lines = ReadTemplateText(QString(), QStringLiteral("GRIDTEMPLATE"),
                                               ComposeTemplateName({"EN", "Own", "EC3"}, ".txt"), ".txt");
    EXPECT_THROW(ReadTemplateText(QString(), QStringLiteral("GRIDTEMPLATE"), QStringLiteral("Missing.txt"), ".txt"),
                 VelmoraError);
    // The program path is reset before the check so that a failed comparison does not leave the
    // temporary path in place for later tests.
    SetExeFileForTest(QString());
    EXPECT_EQ(lines, (QStringList{QStringLiteral("\tL"), QStringLiteral(" \t[own]")}));
}
