// FiSP16: phi of SP 16.13330 clause 7.1.3 against the amended Table D.1.
#include "CsvTable.h"
#include "Ostrel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kTableTolerance = 0.001;

TEST(FiSP16, ReproducesEveryCellOfTheAmendedTableD1)
{
    // Table D.1 prints phi x 1000 for section types a, b, c (1, 2, 3). The one
    // cell that does not round from formula (8) is b at 4.4 (392, formula
    // 392.54) and it is still within the tolerance.
    const CsvTable table = readOstrelTable("sp16_2017am6_D1_phi.csv");
    ASSERT_EQ(table.header.size(), 4u);
    ASSERT_EQ(table.rows.size(), 43u);
    for (const auto& row : table.rows) {
        const double lambdaBar = cellNumber(row[0]);
        for (int type = 1; type <= 3; ++type) {
            const double printed = cellNumber(row[type]) / 1000.0;
            EXPECT_NEAR(FiSP16(type, lambdaBar), printed, kTableTolerance)
                << "lambda_bar " << row[0] << ", type " << table.header[type];
        }
    }
}

TEST(FiSP16, IsOneAtZeroSlendernessAndNeverAboveOne)
{
    for (int type = 1; type <= 3; ++type) {
        EXPECT_EQ(FiSP16(type, 0.0), 1.0) << type;
        // Formula (8) alone gives 1 / (1 - alpha) > 1 as lambda_bar -> 0.
        for (int i = 0; i <= 2000; ++i) {
            const double lambdaBar = i * 0.01;
            const double phi = FiSP16(type, lambdaBar);
            ASSERT_TRUE(std::isfinite(phi)) << type << " " << lambdaBar;
            ASSERT_LE(phi, 1.0) << type << " " << lambdaBar;
            ASSERT_GT(phi, 0.0) << type << " " << lambdaBar;
        }
    }
}

TEST(FiSP16, PlateauOfTypesAAndBAndTheUpperLimitAtItsBoundary)
{
    // Amended 7.1.3: phi = 1 for types a and b below 0.6; formula (8) holds at 0.6.
    EXPECT_EQ(FiSP16(1, 0.599), 1.0);
    EXPECT_EQ(FiSP16(2, 0.599), 1.0);
    EXPECT_NEAR(FiSP16(1, 0.6), 0.994, kTableTolerance);
    EXPECT_NEAR(FiSP16(2, 0.6), 0.986, kTableTolerance);
    // Type c has no plateau: at 0.4, formula (8) by hand:
    // delta = 9.87 * (1 - 0.04 + 0.14 * 0.4) + 0.16 = 9.87 * 1.016 + 0.16 = 10.18792
    // phi = 0.5 * (10.18792 - sqrt(103.79371 - 39.48 * 0.16)) / 0.16
    //     = 0.5 * (10.18792 - sqrt(97.47691)) / 0.16
    //     = 0.5 * (10.18792 - 9.87304) / 0.16 = 0.98400
    EXPECT_NEAR(FiSP16(3, 0.4), 0.98400, 1e-4);
    // The limit 7.6 / lambda_bar^2 applies at 3.8 itself for type a:
    // 7.6 / 14.44 = 0.526316 (formula (8) alone: 0.5306).
    EXPECT_NEAR(FiSP16(1, 3.8), 0.526316, 1e-6);
    // Above 10.0 (the last row printed) the limit goes on: 7.6 / 144 at 12.
    EXPECT_NEAR(FiSP16(2, 12.0), 7.6 / 144.0, 1e-12);
}

TEST(FiSP16, UnknownSectionTypeIsTheLowestCurveAndNegativeSlendernessIsZero)
{
    EXPECT_EQ(FiSP16(0, 2.0), FiSP16(3, 2.0));
    EXPECT_EQ(FiSP16(7, 2.0), FiSP16(3, 2.0));
    EXPECT_EQ(FiSP16(2, -1.0), 1.0);
    EXPECT_TRUE(std::isnan(FiSP16(2, std::nan(""))));
}

} // namespace
