// mefD5: mef of SP 16.13330 Table D.5 from the end moments.
#include "CsvTable.h"
#include "Ostrel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// mef,1 = eta * M1 * A / (N * Wc): with M1 = N = A = Wc = 1 it is eta, and
// delta = M2 / M1 = M2.
double mefAt(double delta, double lambdaBar, double mef1)
{
    double mef = -1.0;
    mefD5(&mef, lambdaBar, mef1, 1.0, 1.0, delta, 1.0, 1.0);
    return mef;
}

TEST(MefD5, ReturnsEveryPrintedCellExactlyAndTheCorrectedMisprint)
{
    const CsvTable table = readOstrelTable("sp16_2017_D5_mef.csv");
    ASSERT_EQ(table.header.size(), 12u);
    ASSERT_EQ(table.rows.size(), 28u);
    for (const auto& row : table.rows) {
        const std::string& key = row[0]; // "delta|lambda_bar"
        const auto bar = key.find('|');
        ASSERT_NE(bar, std::string::npos);
        const double delta = cellNumber(key.substr(0, bar));
        const double lambdaBar = cellNumber(key.substr(bar + 1));
        for (std::size_t c = 1; c < row.size(); ++c) {
            const double mef1 = cellNumber(table.header[c]);
            double expected = cellNumber(row[c]);
            // The printed 2.55 at delta 0, lambda_bar 1, mef,1 4.0 is read as 3.55.
            if (delta == 0.0 && lambdaBar == 1.0 && mef1 == 4.0) {
                EXPECT_EQ(expected, 2.55);
                expected = 3.55;
            }
            EXPECT_EQ(mefAt(delta, lambdaBar, mef1), expected) << key << " mef1 " << table.header[c];
        }
    }
}

TEST(MefD5, InterpolatesLinearlyInDeltaSlendernessAndMef1)
{
    // mef,1 = 1.25 * 500 * 10 / (100 * 25) = 2.5; delta = -125 / 500 = -0.25; lambda_bar 2.5.
    // delta -0.5: lambda_bar 2: (1.05 + 1.88) / 2 = 1.465; lambda_bar 3: (0.80 + 1.33) / 2 = 1.065;
    //             at 2.5: (1.465 + 1.065) / 2 = 1.265
    // delta 0:    lambda_bar 2: (1.28 + 1.96) / 2 = 1.62;  lambda_bar 3: (1.15 + 1.75) / 2 = 1.45;
    //             at 2.5: (1.62 + 1.45) / 2 = 1.535
    // delta -0.25: (1.265 + 1.535) / 2 = 1.40
    double mef = 0.0;
    mefD5(&mef, 2.5, 1.25, 100.0, 500.0, -125.0, 10.0, 25.0);
    EXPECT_NEAR(mef, 1.40, 1e-12);
    // Next to the corrected cell: delta 0, lambda_bar 1, mef,1 3.5: (2.62 + 3.55) / 2.
    EXPECT_NEAR(mefAt(0.0, 1.0, 3.5), 3.085, 1e-12);
}

TEST(MefD5, Mef1StandsWhereTheTableGivesNoReduction)
{
    // delta above 0.5 (single curvature closer to uniform): mef = mef,1
    EXPECT_EQ(mefAt(0.51, 3.0, 4.0), 4.0);
    EXPECT_EQ(mefAt(1.0, 3.0, 4.0), 4.0);
    // mef,1 below the first column (every row prints 0.10 at 0.1) and above 20
    EXPECT_EQ(mefAt(-1.0, 7.0, 0.05), 0.05);
    EXPECT_EQ(mefAt(-1.0, 7.0, 25.0), 25.0);
    // lambda_bar held to the printed 1 ... 7
    EXPECT_EQ(mefAt(-1.0, 0.5, 2.0), mefAt(-1.0, 1.0, 2.0));
    EXPECT_EQ(mefAt(-1.0, 9.0, 10.0), 1.70);
    // delta below -1 (not reached with |M2| <= M1) is taken as -1
    EXPECT_EQ(mefAt(-1.5, 2.0, 10.0), 8.60);
}

} // namespace
