// The grid template on screen: what the grid holds after loading and writing,
// and how its cells paint (sampled pixels of an offscreen grab).
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>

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
