// fie: phi_e of SP 16.13330 Table D.3.
#include "CsvTable.h"
#include "Ostrel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Fie, ReturnsEveryPrintedCellOfTheAmendedTableExactly)
{
    const CsvTable table = readOstrelTable("sp16_2017_D3_phi_e.csv");
    ASSERT_EQ(table.header.size(), 27u);
    ASSERT_EQ(table.rows.size(), 16u);
    int printed = 0;
    for (const auto& row : table.rows)
        for (std::size_t c = 1; c < row.size(); ++c) {
            if (row[c].empty())
                continue;
            ++printed;
            EXPECT_EQ(fie(cellNumber(row[0]), cellNumber(table.header[c])), cellNumber(row[c]) / 1000.0)
                << "lambda_bar " << row[0] << ", mef " << table.header[c];
        }
    EXPECT_EQ(printed, 16 * 26 - 4 * 8 - 17);
}

TEST(Fie, Takes2011RowsSixToFourteenForMefSevenToTwentyWhereTheAmendedGridIsEmpty)
{
    const CsvTable table = readOstrelTable("sp16_2011_D3_phi_e.csv");
    ASSERT_EQ(table.rows.size(), 21u);
    int completed = 0;
    for (const auto& row : table.rows) {
        const double lambdaBar = cellNumber(row[0]);
        for (std::size_t c = 1; c < row.size(); ++c) {
            const double mef = cellNumber(table.header[c]);
            if (row[c].empty() || lambdaBar < 6.0 || mef < 7.0)
                continue;
            ++completed;
            EXPECT_EQ(fie(lambdaBar, mef), cellNumber(row[c]) / 1000.0) << row[0] << " " << table.header[c];
        }
    }
    EXPECT_EQ(completed, 10 * 8);
}

TEST(Fie, InterpolatesBilinearlyBetweenGridPoints)
{
    // lambda_bar 1.25, mef 0.375: the middle of the cell with corners
    // (1.0, 0.25) 854, (1.0, 0.5) 778, (1.5, 0.25) 804, (1.5, 0.5) 716:
    // (854 + 778 + 804 + 716) / 4 = 788.
    EXPECT_NEAR(fie(1.25, 0.375), 0.788, 1e-12);
    // Along a row only: lambda_bar 2.0, mef 1.1 between 1 (536) and 1.25 (496):
    // 536 + 0.4 * (496 - 536) = 520.
    EXPECT_NEAR(fie(2.0, 1.1), 0.520, 1e-12);
    // Along a column only: mef 12, lambda_bar 10.5 between 10 (46) and 11 (40): 43.
    EXPECT_NEAR(fie(10.5, 12.0), 0.043, 1e-12);
}

TEST(Fie, WhereNoEditionPrintsAValueTakesTheSameRowAtMefSeven)
{
    struct Case {
        double lambdaBar, mef, expected;
    };
    const Case cases[] = {
        {9.0, 4.0, 0.064},   // row 9.0 at mef 7
        {11.0, 3.0, 0.050},  // row 11.0 at mef 7
        {14.0, 0.1, 0.038},  // row 14.0 at mef 7
        {10.0, 6.75, 0.057}, // between the filled 6.5 and the printed 7: both 57
        // Row 8.0 printed (91 at mef 4), row 9.0 filled with 64: 91 - 0.5 * 27 = 77.5.
        {8.5, 4.0, 0.0775},
        // Row 9.0 between its printed 93 (mef 2) and the filled 64 (mef 2.5): 78.5.
        {9.0, 2.25, 0.0785},
        // Between row 9.0 (103 at mef 1) and row 10.0 (filled with 57): 80.
        {9.5, 1.0, 0.080},
    };
    for (const Case& x : cases)
        EXPECT_NEAR(fie(x.lambdaBar, x.mef), x.expected, 1e-12) << x.lambdaBar << " " << x.mef;
}

TEST(Fie, OutsideTheGridTakesTheNearestPrintedRowOrColumn)
{
    EXPECT_EQ(fie(0.2, 1.0), fie(0.5, 1.0)); // 722: smaller than any value below 0.5
    EXPECT_EQ(fie(0.0, 0.0), 0.967);
    EXPECT_EQ(fie(1.0, 0.05), fie(1.0, 0.1));
    EXPECT_EQ(fie(15.0, 10.0), fie(14.0, 10.0));
    EXPECT_EQ(fie(1.0, 25.0), fie(1.0, 20.0));
    EXPECT_TRUE(std::isnan(fie(std::nan(""), 1.0)));
}

TEST(Fie, NeverRisesWithSlendernessOrEccentricity)
{
    // The conservative reading of the empty cells relies on phi_e falling in
    // both directions; checked on a fine mesh over the whole grid.
    for (double lambdaBar = 0.5; lambdaBar <= 14.0; lambdaBar += 0.05)
        for (double mef = 0.1; mef <= 20.0; mef += 0.05) {
            const double here = fie(lambdaBar, mef);
            ASSERT_LE(fie(lambdaBar + 0.05, mef), here + 1e-15) << lambdaBar << " " << mef;
            ASSERT_LE(fie(lambdaBar, mef + 0.05), here + 1e-15) << lambdaBar << " " << mef;
        }
}

} // namespace
