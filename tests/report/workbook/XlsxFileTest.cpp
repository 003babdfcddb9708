// The .xlsx file read back: values, formats, raised runs, signs, no hidden
// rows, texts never formulas, one picture per picture place, refused writes.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "XlsxReadBack.h"
#include "model/Errors.h"
#include "workbook/RichText.h"
#include "workbook/TemplateSheet.h"
#include "workbook/XlsxFile.h"

namespace {

TWorkbookCell Number(double v, const QString &format = QString())
{
    TWorkbookCell c;
    c.kind = TWorkbookCell::Number;
    c.number = v;
    c.numberFormat = format;
    return c;
}

TWorkbookCell Text(const QString &t, const QList<TTextRun> &runs = {})
{
    TWorkbookCell c;
    c.kind = TWorkbookCell::Text;
    c.text = t;
    c.runs = runs;
    return c;
}

} // namespace

TEST(XlsxFile, WrittenBookReadsBackAsTheUserSeesIt)
{
    TWorkbook book;
    TWorkbookSheet sheet;
    sheet.name = QStringLiteral("General");
    sheet.columns = {TColumnStyle{}, TColumnStyle{}, TColumnStyle{}};
    sheet.columns[0].extended = true;
    sheet.columns[2].sign = true;
    sheet.rows.resize(5);
    sheet.rows[0].style = TRowStyle::Title;
    sheet.rows[0].cells = {Text(QStringLiteral("Design results"))};
    sheet.rows[1].cells = {Text(QStringLiteral("f.y")), Number(23.5, QStringLiteral("0.00")),
                           Text(QString(QChar(PassSignChar)))};
    sheet.rows[2].hidden = true;
    sheet.rows[2].cells = {Text(QStringLiteral("hidden"))};
    sheet.rows[3].cells = {Text(QStringLiteral("=1+1")), Text(QStringLiteral("cm4"), {{QStringLiteral("cm"), TRunScript::Normal}, {QStringLiteral("4"), TRunScript::Super}}),
                           Text(QString(QChar(FailSignChar)))};
    sheet.rows[4].cells = {Text(QStringLiteral("nan")), Number(std::numeric_limits<double>::quiet_NaN())};
    sheet.pictures.append({{3, 1}, QImage(20, 10, QImage::Format_RGB32)});
    sheet.pictures.append({{2, 0}, QImage(20, 10, QImage::Format_RGB32)}); // in the hidden row: left out
    book.sheets = {sheet};
    TWorkbookSheet second;
    second.name = QStringLiteral("Gross");
    second.Cell(0, 0) = Number(1.0);
    book.sheets.append(second);
    book.activeSheet = 1;

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.xlsx"));
    WriteWorkbookXlsx(book, file);

    EXPECT_EQ(XlsxSheetNames(file), (QStringList{QStringLiteral("General"), QStringLiteral("Gross")}));
    const auto cells = XlsxCells(file, 1);
    EXPECT_EQ(cells.value(QStringLiteral("A1")).value, QStringLiteral("Design results"));
    // The notation column: "f.y" is f with a lowered y.
    const ReadCell fy = cells.value(QStringLiteral("A2"));
    EXPECT_EQ(fy.value, QStringLiteral("fy"));
    ASSERT_EQ(fy.runs.size(), 2);
    EXPECT_EQ(fy.runs[1].vertAlign, QStringLiteral("subscript"));
    const ReadCell value = cells.value(QStringLiteral("B2"));
    EXPECT_EQ(value.value.toDouble(), 23.5);
    EXPECT_EQ(XlsxNumberFormat(file, value.style), QStringLiteral("0.00"));
    EXPECT_EQ(cells.value(QStringLiteral("C2")).value, QString(QChar(PassSignShown)));
    EXPECT_EQ(XlsxFontColour(file, cells.value(QStringLiteral("C2")).style), QStringLiteral("FF008000"));
    // The hidden row is gone: the row below moved up.
    EXPECT_EQ(cells.value(QStringLiteral("A3")).value, QStringLiteral("=1+1"));
    EXPECT_EQ(cells.value(QStringLiteral("A3")).type, QStringLiteral("s"));
    EXPECT_FALSE(XlsxEntry(file, QStringLiteral("xl/worksheets/sheet1.xml")).contains(QStringLiteral("<f>")));
    const ReadCell unit = cells.value(QStringLiteral("B3"));
    EXPECT_EQ(unit.value, QStringLiteral("cm4"));
    ASSERT_EQ(unit.runs.size(), 2);
    EXPECT_EQ(unit.runs[1].text, QStringLiteral("4"));
    EXPECT_EQ(unit.runs[1].vertAlign, QStringLiteral("superscript"));
    EXPECT_EQ(cells.value(QStringLiteral("C3")).value, QString(QChar(FailSignShown)));
    EXPECT_EQ(XlsxFontColour(file, cells.value(QStringLiteral("C3")).style), QStringLiteral("FFFF0000"));
    // A non-finite number is a text, never a number cell.
    EXPECT_EQ(cells.value(QStringLiteral("B4")).type, QStringLiteral("s"));
    for (const ReadCell &c : cells)
        EXPECT_NE(c.value, QStringLiteral("hidden"));

    // One picture, anchored at the cell of its row after the hidden row left.
    const QStringList entries = XlsxEntries(file);
    EXPECT_EQ(entries.filter(QStringLiteral("xl/media/")).size(), 1);
    const QString drawing = XlsxEntry(file, QStringLiteral("xl/drawings/drawing1.xml"));
    EXPECT_TRUE(drawing.contains(QStringLiteral("<xdr:col>1</xdr:col>")));
    EXPECT_TRUE(drawing.contains(QStringLiteral("<xdr:row>2</xdr:row>")));
    // The template's names stay behind; only the print area is defined.
    const QString workbookXml = XlsxEntry(file, QStringLiteral("xl/workbook.xml"));
    EXPECT_EQ(workbookXml.count(QStringLiteral("<definedName ")), 2) << workbookXml.toStdString();
    EXPECT_EQ(workbookXml.count(QStringLiteral("_xlnm.Print_Area")), 2);
    EXPECT_TRUE(XlsxEntry(file, QStringLiteral("xl/workbook.xml")).contains(QStringLiteral("activeTab=\"1\"")));
}

TEST(XlsxFile, ARefusedWriteRaisesAndLeavesNoFile)
{
    QTemporaryDir dir;
    TWorkbook book;
    book.sheets.resize(1);
    book.sheets[0].name = QStringLiteral("Sheet1");
    book.sheets[0].Cell(0, 0) = Text(QStringLiteral("x"));
    const QString nowhere = dir.filePath(QStringLiteral("missing/folder/book.xlsx"));
    try {
        WriteWorkbookXlsx(book, nowhere);
        ADD_FAILURE() << "no error";
    } catch (const VelmoraError &e) {
        EXPECT_TRUE(e.message().contains(nowhere));
    }
}

namespace {

// A written sheet's XML as the reader gets it; the file must be well-formed.
QString SheetXml(const QString &aFile, int aSheet)
{
    return XlsxEntry(aFile, QStringLiteral("xl/worksheets/sheet%1.xml").arg(aSheet));
}

QString Repeat(QChar aChar, qsizetype aCount) { return QString(aCount, aChar); }

} // namespace

// Texts XML 1.0 cannot carry become U+FFFD (never cut, never raw), in plain
// and rich-text cells alike; a text longer than a cell holds is cut with "…".
TEST(XlsxFile, EveryCellTextIsWellFormedAndFitsItsCell)
{
    const QChar fffd(0xFFFD), ellipsis(0x2026);
    struct Case {
        const char *what;
        QString text;
        QString expected;
    };
    std::vector<Case> cases;
    for (char16_t c = 0; c < 0x20; ++c) {
        const QString text = QStringLiteral("a") + QChar(c) + QStringLiteral("b");
        const bool kept = c == 0x9 || c == 0xA || c == 0xD;
        cases.push_back({"C0 control", text, kept ? text : QStringLiteral("a") + fffd + QStringLiteral("b")});
    }
    cases.push_back({"U+FFFE", QStringLiteral("x") + QChar(0xFFFE), QStringLiteral("x") + fffd});
    cases.push_back({"U+FFFF", QStringLiteral("x") + QChar(0xFFFF) + QStringLiteral("y"), QStringLiteral("x") + fffd + QStringLiteral("y")});
    cases.push_back({"NUL inside", QStringLiteral("before") + QChar(0) + QStringLiteral("after"),
                     QStringLiteral("before") + fffd + QStringLiteral("after")});
    cases.push_back({"lone high surrogate", QStringLiteral("p") + QChar(0xD800) + QStringLiteral("q"),
                     QStringLiteral("p") + fffd + QStringLiteral("q")});
    cases.push_back({"lone low surrogate", QStringLiteral("p") + QChar(0xDC00), QStringLiteral("p") + fffd});
    cases.push_back({"pair kept", QString::fromUtf8("\xF0\x9D\x90\x80"), QString::fromUtf8("\xF0\x9D\x90\x80")});
    cases.push_back({"Cyrillic", QStringLiteral("Прим. 1.5 м"), QStringLiteral("Прим. 1.5 м")});
    cases.push_back({"32767 characters", Repeat(QLatin1Char('y'), 32767), Repeat(QLatin1Char('y'), 32767)});
    cases.push_back({"32768 characters", Repeat(QLatin1Char('y'), 32768), Repeat(QLatin1Char('y'), 32766) + ellipsis});
    cases.push_back({"40000 characters", Repeat(QLatin1Char('z'), 40000), Repeat(QLatin1Char('z'), 32766) + ellipsis});

    QTemporaryDir dir;
    TWorkbook book;
    book.sheets.resize(1);
    book.sheets[0].name = QStringLiteral("Texts");
    for (int i = 0; i < int(cases.size()); ++i) {
        // Column A plain, column B the same text as rich text between two raised runs.
        book.sheets[0].Cell(i, 0) = Text(cases[i].text);
        const QList<TTextRun> runs{{QStringLiteral("^"), TRunScript::Super},
                                   {cases[i].text, TRunScript::Normal},
                                   {QStringLiteral("_"), TRunScript::Sub}};
        book.sheets[0].Cell(i, 1) = Text(RunsText(runs), runs);
    }
    const QString file = dir.filePath(QStringLiteral("texts.xlsx"));
    WriteWorkbookXlsx(book, file);
    EXPECT_TRUE(XlsxEntryWellFormed(file, QStringLiteral("xl/sharedStrings.xml")));
    EXPECT_TRUE(XlsxEntryWellFormed(file, QStringLiteral("xl/worksheets/sheet1.xml")));
    const QMap<QString, ReadCell> cells = XlsxCells(file, 1);
    for (int i = 0; i < int(cases.size()); ++i) {
        const Case &c = cases[i];
        const ReadCell plain = cells.value(QStringLiteral("A%1").arg(i + 1));
        EXPECT_EQ(plain.value, c.expected) << c.what;
        const ReadCell rich = cells.value(QStringLiteral("B%1").arg(i + 1));
        QString runs;
        for (const ReadRun &run : rich.runs)
            runs += run.text;
        if (c.text.size() < 30000) {
            // A carriage return inside a run reads as a line feed (XML line ends).
            QString inRun = c.expected;
            inRun.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            EXPECT_EQ(runs, QStringLiteral("^") + inRun + QStringLiteral("_")) << c.what;
            ASSERT_FALSE(rich.runs.isEmpty()) << c.what;
            EXPECT_EQ(rich.runs.first().vertAlign, QStringLiteral("superscript")) << c.what;
        } else {
            // A rich text that long goes in plain, cut like any text.
            const QString whole = QStringLiteral("^") + c.text + QStringLiteral("_");
            EXPECT_EQ(rich.value, whole.size() > 32767 ? whole.left(32766) + ellipsis : whole) << c.what;
        }
    }
}

// Every sheet prints portrait, one page wide, its used range and the whole of
// its pictures; a picture over the texts of the rows below makes its row tall
// enough to hold it, one beside empty cells leaves the rows as they are.
TEST(XlsxFile, PageSetUpFitsOnePageWideAndPicturesKeepTheirRows)
{
    QTemporaryDir dir;
    TWorkbook book;
    book.sheets.resize(2);
    TWorkbookSheet &a = book.sheets[0];
    a.name = QStringLiteral("Connection");
    a.Cell(0, 0) = Text(QStringLiteral("End connection"));
    a.Cell(1, 0) = Text(QStringLiteral("picture row"));
    for (int r = 2; r < 8; ++r) {
        a.Cell(r, 0) = Text(QStringLiteral("label %1").arg(r));
        a.Cell(r, 1) = Number(r);
    }
    QImage picture(114, 54, QImage::Format_RGB32);
    picture.fill(Qt::white);
    a.pictures.append({{1, 0}, picture}); // over the labels of rows 3.. below
    TWorkbookSheet &b = book.sheets[1];
    b.name = QStringLiteral("Section");
    for (int r = 0; r < 3; ++r) {
        b.Cell(r, 0) = Text(QStringLiteral("label"));
        b.Cell(r, 1) = Number(r);
    }
    QImage tall(340, 490, QImage::Format_RGB32);
    tall.fill(Qt::white);
    b.pictures.append({{0, 3}, tall}); // right of everything
    const QString file = dir.filePath(QStringLiteral("setup.xlsx"));
    WriteWorkbookXlsx(book, file);

    for (int s = 1; s <= 2; ++s) {
        const QString xml = SheetXml(file, s);
        EXPECT_TRUE(xml.contains(QStringLiteral("<pageSetup fitToHeight=\"0\" orientation=\"portrait\"/>"))) << xml.toStdString();
        EXPECT_TRUE(xml.contains(QStringLiteral("<pageSetUpPr fitToPage=\"1\"/>"))) << xml.toStdString();
    }
    const QString workbookXml = XlsxEntry(file, QStringLiteral("xl/workbook.xml"));
    // 114 px at 1 px offset fits in column A when A is wider than 115 px; the
    // sheet's texts make it narrower, so the area reaches into B at least.
    EXPECT_TRUE(workbookXml.contains(QStringLiteral(">Connection!$A$1:$B$8<")) ||
                workbookXml.contains(QStringLiteral(">Connection!$A$1:$C$8<")))
        << workbookXml.toStdString();
    // 340 px from column D: D..? columns of 8.43 characters (64 px) reach I;
    // 490 px from row 1 need 25 rows of 20 px.
    EXPECT_TRUE(workbookXml.contains(QStringLiteral(">Section!$A$1:$I$25<"))) << workbookXml.toStdString();

    // Row 2 of the first sheet holds the picture: (54 + 1) px * 0.75 = 41.25 pt, and one more.
    const QString xml = SheetXml(file, 1);
    EXPECT_TRUE(xml.contains(QStringLiteral("<row r=\"2\" spans=\"1:2\" ht=\"42.25\" customHeight=\"1\">"))) << xml.toStdString();
    EXPECT_FALSE(SheetXml(file, 2).contains(QStringLiteral("customHeight")));
}

// A sheet that runs onto further printed pages repeats its page header: the
// written rows tagged PageHeader at its top (a hidden one left out), and
// nothing on a sheet without one.
TEST(XlsxFile, EveryPrintedPageRepeatsThePageHeader)
{
    QTemporaryDir dir;
    TWorkbook book;
    book.sheets.resize(2);
    TWorkbookSheet &a = book.sheets[0];
    a.name = QStringLiteral("Checks");
    for (int r = 0; r < 90; ++r) {
        a.Cell(r, 0) = Text(QStringLiteral("label %1").arg(r));
        a.Cell(r, 1) = Number(r);
        if (r < 4)
            a.rows[r].tag = QStringLiteral("pageheader");
    }
    a.rows[2].hidden = true;
    a.rows[10].tag = QStringLiteral("PageHeader"); // not at the top: an ordinary row
    TWorkbookSheet &b = book.sheets[1];
    b.name = QStringLiteral("Plain");
    b.Cell(0, 0) = Text(QStringLiteral("no header"));
    const QString file = dir.filePath(QStringLiteral("titles.xlsx"));
    WriteWorkbookXlsx(book, file);
    const QString workbookXml = XlsxEntry(file, QStringLiteral("xl/workbook.xml"));
    EXPECT_EQ(workbookXml.count(QStringLiteral("_xlnm.Print_Titles")), 1) << workbookXml.toStdString();
    EXPECT_TRUE(workbookXml.contains(QStringLiteral(">Checks!$1:$3<"))) << workbookXml.toStdString();
}

// Header and title rows are shown as they stand on screen, so the workbook
// writes them so too, notation column or not; a plain row of that column
// keeps its notation.
TEST(XlsxFile, HeaderAndTitleRowsAreNotReadAsNotation)
{
    TWorkbook book;
    book.sheets.resize(1);
    TWorkbookSheet &s = book.sheets[0];
    s.name = QStringLiteral("Checks");
    s.columns = {TColumnStyle{}};
    s.columns[0].extended = true;
    s.rows.resize(3);
    s.rows[0].style = TRowStyle::Title;
    s.rows[0].cells = {Text(QStringLiteral("Стр. 1.2"))};
    s.rows[1].style = TRowStyle::Header;
    s.rows[1].cells = {Text(QStringLiteral("Ед. изм."))};
    s.rows[2].cells = {Text(QStringLiteral("f.y."))};
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("headers.xlsx"));
    WriteWorkbookXlsx(book, file);
    const auto cells = XlsxCells(file, 1);
    EXPECT_EQ(cells.value(QStringLiteral("A1")).value, QStringLiteral("Стр. 1.2"));
    EXPECT_EQ(cells.value(QStringLiteral("A2")).value, QStringLiteral("Ед. изм."));
    EXPECT_TRUE(cells.value(QStringLiteral("A2")).runs.isEmpty());
    ASSERT_EQ(cells.value(QStringLiteral("A3")).runs.size(), 2);
    EXPECT_EQ(cells.value(QStringLiteral("A3")).runs[1].text, QStringLiteral("y"));
    EXPECT_EQ(cells.value(QStringLiteral("A3")).runs[1].vertAlign, QStringLiteral("subscript"));
}

// A summary sheet: formula pictures wider than their column with the ratio
// and the sign right of them, two of them in neighbouring rows, and taller
// than a row. The picture's column takes the picture's width, its row the
// picture's height: no value and no other picture lies under a picture; the
// widest text column gives the width back and its texts wrap.
TEST(XlsxFile, APictureNeverLiesOverAValueOrAnotherPicture)
{
    QTemporaryDir dir;
    TWorkbook book;
    book.sheets.resize(1);
    TWorkbookSheet &s = book.sheets[0];
    s.name = QStringLiteral("Design results");
    s.columns = {{}, {}, TColumnStyle{false, true}, TColumnStyle{false, false, true}, TColumnStyle{false, true}};
    QImage wide(292, 40, QImage::Format_RGB32), narrow(145, 20, QImage::Format_RGB32);
    wide.fill(Qt::white);
    narrow.fill(Qt::white);
    for (int r = 0; r < 3; ++r) {
        s.Cell(r, 0) = Number(r + 1);
        s.Cell(r, 1) = Text(QStringLiteral("Interaction (EN 1993-1-1 6.3.3)"));
        s.Cell(r, 3) = Text(QStringLiteral("1.012 > 1"));
        s.Cell(r, 4) = Text(QString(QChar(FailSignChar)));
    }
    s.pictures.append({{0, 2}, wide});
    s.pictures.append({{1, 2}, narrow});
    s.pictures.append({{2, 2}, narrow});
    const QString file = dir.filePath(QStringLiteral("summary.xlsx"));
    WriteWorkbookXlsx(book, file);

    const QList<ReadPictureRect> rects = XlsxPictureRects(file, 1);
    ASSERT_EQ(rects.size(), 3);
    for (const ReadPictureRect &r : rects) {
        EXPECT_EQ(r.firstCol, 2);
        EXPECT_EQ(r.lastCol, 2); // the ratio in D stays clear
    }
    EXPECT_EQ(rects[0].lastRow, 0); // the next row's picture stays clear
    EXPECT_EQ(XlsxValuesUnderPictures(file, 1), QStringList());
    // Column C as wide as the widest picture: (292 + 2) px = 7·w + 5 at
    // least, w = 41.29 characters, which the file keeps in whole pixels.
    const QRegularExpressionMatch c =
        QRegularExpression(QStringLiteral("<col min=\"3\" max=\"3\" width=\"([0-9.]+)\"")).match(SheetXml(file, 1));
    ASSERT_TRUE(c.hasMatch());
    EXPECT_GE(c.captured(1).toDouble(), 41.29);
    EXPECT_LE(c.captured(1).toDouble(), 42.0);
    // Column B gives that width back down to 24 characters; its 31 characters
    // then take two lines, and row 3 (no taller picture) is two lines tall.
    const QRegularExpressionMatch b =
        QRegularExpression(QStringLiteral("<col min=\"2\" max=\"2\" width=\"([0-9.]+)\"")).match(SheetXml(file, 1));
    ASSERT_TRUE(b.hasMatch());
    EXPECT_GE(b.captured(1).toDouble(), 24.0);
    EXPECT_LT(b.captured(1).toDouble(), 25.0);
    EXPECT_TRUE(SheetXml(file, 1).contains(QStringLiteral("<row r=\"3\" spans=\"1:5\" ht=\"30\" customHeight=\"1\">")))
        << SheetXml(file, 1).toStdString();
}
