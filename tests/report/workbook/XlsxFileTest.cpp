// The .xlsx file read back: values, formats, raised runs, signs, no hidden
// rows, texts never formulas, one picture per picture place, refused writes.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "XlsxReadBack.h"
#include "model/Errors.h"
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
    EXPECT_FALSE(XlsxEntry(file, QStringLiteral("xl/workbook.xml")).contains(QStringLiteral("definedName")));
    EXPECT_TRUE(XlsxEntry(file, QStringLiteral("xl/workbook.xml")).contains(QStringLiteral("activeTab=\"1\"")));
}

TEST(XlsxFile, ARefusedWriteRaisesAndLeavesNoFile)
{
    QTemporaryDir dir;
    TWorkbook book;
    book.sheets.resize(1);
    book.sheets[0].name = QStringLiteral("Sheet1");
    book.sheets[0].Cell(0, 0) = Text(QString(40000, QLatin1Char('x'))); // beyond a cell's 32767 characters
    const QString file = dir.filePath(QStringLiteral("long.xlsx"));
    EXPECT_THROW(WriteWorkbookXlsx(book, file), VelmoraError);
    EXPECT_FALSE(QFile::exists(file));

    book.sheets[0].Cell(0, 0) = Text(QStringLiteral("x"));
    const QString nowhere = dir.filePath(QStringLiteral("missing/folder/book.xlsx"));
    try {
        WriteWorkbookXlsx(book, nowhere);
        ADD_FAILURE() << "no error";
    } catch (const VelmoraError &e) {
        EXPECT_TRUE(e.message().contains(nowhere));
    }
}
