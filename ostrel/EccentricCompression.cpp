// phi_e of solid-web members in eccentric compression in the plane of the
// moment, SP 16.13330 clause 9.2.2, Table D.3.
#include "Interpolation.h"
#include "Ostrel.h"
#include "OstrelTables.h"

#include <array>
#include <cmath>

namespace ostrel {
namespace {

namespace t = tables;

// Table D.3 prints phi_e x 1000.
constexpr double kPrintedScale = 1000.0;

// The 2011 edition completes the amended grid only in its rows 6.0-14.0 for
// mef 7-20, where the amended grid is empty.
constexpr double k2011RowsFrom = 6.0;
constexpr double k2011ColumnsFrom = 7.0;

// The grid used: the 2011 rows (a superset of the amended rows) and the
// common columns.
constexpr int kRows = t::kPhiE2011Rows;
constexpr int kColumns = t::kPhiE2011Columns;
using Grid = std::array<std::array<double, kColumns>, kRows>;

constexpr bool isPrinted(double cell)
{
    return cell != t::kNoValue;
}

constexpr int amendedRowOf(double lambdaBar)
{
    for (int r = 0; r < t::kPhiEAmendedRows; ++r)
        if (t::kPhiEAmendedRowKey[r] == lambdaBar)
            return r;
    return -1;
}

constexpr bool tablesShareTheirAxes()
{
    if (t::kPhiEAmendedColumns != t::kPhiE2011Columns)
        return false;
    for (int c = 0; c < kColumns; ++c)
        if (t::kPhiEAmendedColumnKey[c] != t::kPhiE2011ColumnKey[c])
            return false;
    for (int r = 0; r < t::kPhiEAmendedRows; ++r)
        if (t::kPhiEAmendedRowKey[r] != t::kPhiE2011RowKey[r])
            return false;
    return true;
}
static_assert(tablesShareTheirAxes(),
              "Table D.3: the amended rows must be the first 2011 rows and the columns the same");

// The amended cell where it is printed, else the 2011 cell in the rows and
// columns where the 2011 edition completes it, else no value.
constexpr double printedCell(int row, int column)
{
    const int amended = amendedRowOf(t::kPhiE2011RowKey[row]);
    if (amended >= 0 && isPrinted(t::kPhiEAmendedCell[amended][column]))
        return t::kPhiEAmendedCell[amended][column];
    if (t::kPhiE2011RowKey[row] >= k2011RowsFrom && t::kPhiE2011ColumnKey[column] >= k2011ColumnsFrom)
        return t::kPhiE2011Cell[row][column];
    return t::kNoValue;
}

// Cells that no edition prints take the next printed value of the same row
// towards larger mef: phi_e falls as mef grows, so this is the nearest
// printed value on the side of the smaller phi_e.
constexpr Grid buildGrid()
{
    Grid grid{};
    for (int r = 0; r < kRows; ++r) {
        double next = t::kNoValue;
        for (int c = kColumns - 1; c >= 0; --c) {
            const double cell = printedCell(r, c);
            if (isPrinted(cell))
                next = cell;
            grid[r][c] = next;
        }
    }
    return grid;
}

constexpr Grid kGrid = buildGrid();

constexpr bool everyCellFilled()
{
    for (const auto& row : kGrid)
        for (double cell : row)
            if (!isPrinted(cell))
                return false;
    return true;
}
static_assert(everyCellFilled(), "Table D.3: every row must end in a printed value");

// SP 16.13330 Table D.3, bilinear interpolation between the grid points;
// outside the grid the nearest printed row and column.
double phiE(double lambdaBar, double mef)
{
    if (std::isnan(lambdaBar) || std::isnan(mef))
        return std::nan("");
    const AxisPosition row = locate(t::kPhiE2011RowKey, lambdaBar);
    const AxisPosition column = locate(t::kPhiE2011ColumnKey, mef);
    const auto& lower = kGrid[row.index];
    const auto& upper = kGrid[row.index + 1];
    const double atLower = lerp(lower[column.index], lower[column.index + 1], column.fraction);
    const double atUpper = lerp(upper[column.index], upper[column.index + 1], column.fraction);
    return lerp(atLower, atUpper, row.fraction) / kPrintedScale;
}

} // namespace
} // namespace ostrel

extern "C" OSTREL_API double fie(double lambdaBar, double mef)
{
    return ostrel::phiE(lambdaBar, mef);
}
