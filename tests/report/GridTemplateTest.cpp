// The grid template on screen: what the grid holds after loading and writing,
// and how its cells paint (sampled pixels of an offscreen grab).
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>

#include "CellNotation.h"
#include "GridTemplate.h"
#include "ReportData.h"
#include "ReportTestSupport.h"

namespace {

const char *const SamplePage = "\tLE\tR\tLE\tCS\tA\n"
                               "Title\tGross section properties\n"
                               "Header\tName\tValue\tUnit\tCheck\n"
                               "Area\tA.g.\t[Ag]\t\t[ok]\t{Pic:beg}\n"
                               "Area\tW.y,eff.\t[W]\t\t[bad]\t\n"
                               " \tI\t[I]\t\t[none]\t{Pic:end}\n";

bool HasColour(const QImage &image, const QRect &rect, bool (*test)(QColor))
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (test(image.pixelColor(x, y)))
                return true;
    return false;
}

bool IsGreen(QColor c) { return c.green() > 100 && c.red() < 60 && c.blue() < 60; }
bool IsRed(QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
bool IsBlue(QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }

} // namespace

TEST(GridTemplateTest, GridShowsThePageAndPaintsSignsTitlesAndSpannedPictures)
{
    ScopedDataModule dm;
    TemplateFolder folder;
    folder.add(QStringLiteral("Sample"), QString::fromUtf8(SamplePage));
    QTableWidget grid;
    grid.resize(600, 260);
    TGridTemplate t(nullptr, &grid, folder.handle());
    t.LoadTemplate({QStringLiteral("Sample")});
    t.Val(QStringLiteral("Ag"), 12.5, DM->mSectionProperties, 2, 0);
    t.Str(QStringLiteral("ok"), CheckSignText(true));
    t.Str(QStringLiteral("bad"), CheckSignText(false));
    QImage picture(60, 200, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    t.Img(QStringLiteral("Pic"), picture);

    ASSERT_EQ(grid.rowCount(), 5);
    ASSERT_EQ(grid.columnCount(), 5);
    EXPECT_EQ(grid.item(2, 1)->text(), QStringLiteral("12.50"));
    EXPECT_EQ(grid.item(2, 2)->text(), QStringLiteral("cm^2"));
    EXPECT_EQ(grid.columnSpan(0, 0), 5); // the title runs across the row
    EXPECT_EQ(grid.rowSpan(2, 4), 3);    // the picture over its three rows
    EXPECT_EQ(grid.item(2, 4)->text(), BitmapFirstText);

    grid.show();
    t.RecalcSize();
    int total = 0;
    for (int c = 0; c < grid.columnCount(); ++c)
        total += grid.columnWidth(c);
    EXPECT_GE(total, grid.viewport()->width() - 1); // the expandable column takes the slack
    EXPECT_GE(grid.columnWidth(1), grid.fontMetrics().horizontalAdvance(QStringLiteral("12.50")) + 4);

    const QImage shot = grid.grab().toImage();
    if (!ShotDir().isEmpty())
        shot.save(ShotDir() + QStringLiteral("/grid_template.png"));
    const auto cellRect = [&](int r, int c) {
        return QRect(grid.columnViewportPosition(c), grid.rowViewportPosition(r), grid.columnWidth(c),
                     grid.rowHeight(r))
            .translated(grid.viewport()->pos())
            .adjusted(1, 1, -1, -1);
    };
    EXPECT_TRUE(HasColour(shot, cellRect(2, 3), IsGreen));
    EXPECT_FALSE(HasColour(shot, cellRect(2, 3), IsRed));
    EXPECT_TRUE(HasColour(shot, cellRect(3, 3), IsRed));
    EXPECT_FALSE(HasColour(shot, cellRect(4, 3), IsRed)); // an empty sign cell stays empty
    EXPECT_TRUE(HasColour(shot, cellRect(4, 4), IsBlue)); // the picture reaches the third row
    const QColor title = shot.pixelColor(cellRect(0, 4).topRight() + QPoint(-2, 2));
    EXPECT_EQ(title, grid.palette().color(QPalette::ToolTipBase));
}

// A summary grid that wraps words: a check name wider than its column breaks
// at its spaces, never inside a subscript run, into lines that each fit, in a
// row as high as the lines; the value and the sign stay whole beside it.
// Without wrapping the same name is cut with "…".
TEST(GridTemplateTest, ANarrowLabelBreaksIntoLinesInAGridThatWrapsWords)
{
    ScopedDataModule dm;
    TemplateFolder folder;
    folder.add(QStringLiteral("Summary"), QStringLiteral("\tL\tLE\tR\tCS\n"
                                                         "Header\tNo\tCheck\tRatio\tResult\n"
                                                         "1\t1\tStability out of the plane of the moment λ.x y. (SP 16 (111))\t[r1]\t[ok1]\n"
                                                         "2\t2\tStrength\t[r2]\t[ok2]\n"));
    const QString name = QStringLiteral("Stability out of the plane of the moment λ.x y. (SP 16 (111))");
    for (const bool wrap : {false, true}) {
        SCOPED_TRACE(wrap ? "wraps" : "one line");
        QTableWidget grid;
        grid.resize(300, 200);
        TGridTemplate t(nullptr, &grid, folder.handle());
        grid.setWordWrap(wrap);
        t.LoadTemplate({QStringLiteral("Summary")});
        t.Str(QStringLiteral("r1"), QStringLiteral("1.490 > 1"));
        t.Str(QStringLiteral("ok1"), CheckSignText(false));
        t.Str(QStringLiteral("r2"), QStringLiteral("0.615 < 1"));
        t.Str(QStringLiteral("ok2"), CheckSignText(true));
        grid.show();
        t.RecalcSize();
        const QFontMetrics fm = grid.fontMetrics();
        const int room = grid.columnWidth(1) - 4;
        ASSERT_LT(room, MeasureSignText(grid.font(), name, ReportCellNotation()).x());
        EXPECT_GE(grid.columnWidth(2) - 4, fm.horizontalAdvance(QStringLiteral("1.490 > 1")));
        const QStringList lines = t.ShownLines(1, 1);
        if (!wrap) {
            ASSERT_EQ(lines.size(), 1);
            EXPECT_TRUE(lines[0].endsWith(QChar(0x2026))) << lines[0].toStdString();
            EXPECT_EQ(grid.rowHeight(1), grid.rowHeight(2));
            continue;
        }
        ASSERT_GE(lines.size(), 3);
        // At every width the lines hold the name and fit, whichever of its
        // spaces the breaks fall on.
        for (int width = 240; width <= 420; width += 4) {
            grid.resize(width, 200);
            t.RecalcSize();
            const QStringList at = t.ShownLines(1, 1);
            EXPECT_EQ(at.join(QLatin1Char(' ')), name) << width;
            for (const QString &line : at) {
                EXPECT_LE(MeasureSignText(grid.font(), line, ReportCellNotation()).x(), grid.columnWidth(1) - 4)
                    << width << " " << line.toStdString();
                EXPECT_EQ(line.count(QLatin1Char('.')) % 2, 0) << width << " a subscript run split: " << line.toStdString();
            }
            EXPECT_GE(grid.rowHeight(1), int(at.size()) * fm.height()) << width;
        }
        grid.resize(300, 200);
        t.RecalcSize();
        EXPECT_EQ(grid.rowHeight(2), grid.verticalHeader()->defaultSectionSize()); // a name that fits keeps one line
        EXPECT_EQ(t.ShownLines(1, 2), QStringList{QStringLiteral("Strength")});
        // Drawn on its lines: ink near the top and near the bottom of the cell.
        const QImage shot = grid.grab().toImage();
        if (!ShotDir().isEmpty())
            shot.save(ShotDir() + QStringLiteral("/grid_template_wrapped.png"));
        const QRect cell = QRect(grid.columnViewportPosition(1), grid.rowViewportPosition(1), grid.columnWidth(1),
                                 grid.rowHeight(1))
                               .translated(grid.viewport()->pos());
        const auto dark = [](QColor c) { return c.lightness() < 100; };
        const int quarter = cell.height() / 4;
        EXPECT_TRUE(HasColour(shot, QRect(cell.left() + 2, cell.top() + 2, cell.width() - 4, quarter), dark));
        EXPECT_TRUE(HasColour(shot, QRect(cell.left() + 2, cell.bottom() - quarter, cell.width() - 4, quarter - 2), dark));
    }
}
