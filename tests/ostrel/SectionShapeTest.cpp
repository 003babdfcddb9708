// etaDvytavrStr5 and etaChannel: eta of SP 16.13330 Table D.2.
#include "Ostrel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

constexpr double kTolerance = 1e-12;

std::optional<double> doubleSection(double lambdaBar, double m, double flangeToWeb)
{
    double eta = -1.0;
    uint8_t ok = 7;
    etaDvytavrStr5(&eta, &ok, lambdaBar, m, flangeToWeb);
    EXPECT_TRUE(ok == 0 || ok == 1);
    if (!ok) {
        EXPECT_TRUE(std::isnan(eta));
        return std::nullopt;
    }
    return eta;
}

std::optional<double> channel(double lambdaBar, double m, double webToFlanges, double eccentricity)
{
    double eta = -1.0;
    uint8_t ok = 7;
    etaChannel(&eta, &ok, lambdaBar, m, webToFlanges, eccentricity);
    EXPECT_TRUE(ok == 0 || ok == 1);
    if (!ok) {
        EXPECT_TRUE(std::isnan(eta));
        return std::nullopt;
    }
    return eta;
}

struct Case {
    double lambdaBar, m, ratio, expected;
};

TEST(EtaDoubleSection, Type5FormulasAtChosenPoints)
{
    const Case cases[] = {
        // Af/Aw = 0.25, lambda_bar <= 5, m <= 5: (1.45 - 0.05 * 3) - 0.01 * (5 - 3) * 2 = 1.30 - 0.04
        {2.0, 3.0, 0.25, 1.26},
        // Af/Aw = 0.5: (1.75 - 0.1 * 3) - 0.02 * (5 - 3) * 2 = 1.45 - 0.08
        {2.0, 3.0, 0.5, 1.37},
        // Af/Aw >= 1.0: (1.90 - 0.1 * 3) - 0.02 * (6 - 3) * 2 = 1.60 - 0.12
        {2.0, 3.0, 1.0, 1.48},
        {2.0, 3.0, 3.0, 1.48},
        // Between 0.5 and 1.0, linear: (1.37 + 1.48) / 2
        {2.0, 3.0, 0.75, 1.425},
        // Between 0.25 and 0.5 at a quarter: 1.26 + 0.25 * (1.37 - 1.26)
        {2.0, 3.0, 0.3125, 1.2875},
        // Below 0.25: the 0.25 row (the conservative side: eta grows with Af/Aw)
        {2.0, 3.0, 0.1, 1.26},
        // 5 < m <= 20, lambda_bar <= 5: 1.2, 1.25, 1.4 - 0.02 * 2
        {2.0, 10.0, 0.25, 1.2},
        {2.0, 10.0, 0.5, 1.25},
        {2.0, 10.0, 1.0, 1.36},
        // lambda_bar > 5: 1.2, 1.25, 1.3 in both ranges of m
        {6.0, 3.0, 0.25, 1.2},
        {6.0, 3.0, 0.5, 1.25},
        {6.0, 12.0, 1.0, 1.3},
        // The column limits belong to the lower columns: m = 5, lambda_bar = 5
        // (1.90 - 0.5) - 0.02 * 1 * 5 = 1.3
        {5.0, 5.0, 1.0, 1.3},
        // m = 0.1 and m = 20 are printed limits: (1.45 - 0.005) - 0.01 * 4.9 * 0 = 1.445
        {0.0, 0.1, 0.25, 1.445},
        {3.0, 20.0, 0.5, 1.25},
    };
    for (const Case& x : cases) {
        const auto eta = doubleSection(x.lambdaBar, x.m, x.ratio);
        ASSERT_TRUE(eta.has_value()) << x.lambdaBar << " " << x.m << " " << x.ratio;
        EXPECT_NEAR(*eta, x.expected, kTolerance) << x.lambdaBar << " " << x.m << " " << x.ratio;
    }
}

TEST(EtaDoubleSection, NoValueOnlyOutsideTheColumnsOfTheTable)
{
    EXPECT_FALSE(doubleSection(2.0, 0.0, 0.5));   // pure compression, m = 0
    EXPECT_FALSE(doubleSection(2.0, 0.099, 0.5));
    EXPECT_FALSE(doubleSection(2.0, 20.01, 0.5));
    EXPECT_FALSE(doubleSection(-0.1, 3.0, 0.5));
    EXPECT_FALSE(doubleSection(std::nan(""), 3.0, 0.5));
    EXPECT_FALSE(doubleSection(2.0, 3.0, std::nan("")));
    EXPECT_TRUE(doubleSection(25.0, 3.0, 0.5));
    EXPECT_TRUE(doubleSection(2.0, 3.0, 0.0));
}

TEST(EtaChannel, ForceTowardsTheFlangeTipsIsType9)
{
    const Case cases[] = {
        // Af/Aw = 0.5: (1.25 - 0.05 * 2) - 0.01 * (5 - 2) * 1 = 1.15 - 0.03
        {1.0, 2.0, 0.5, 1.12},
        // Af/Aw >= 1.0: (1.5 - 0.1 * 2) - 0.02 * (5 - 2) * 1 = 1.30 - 0.06
        {1.0, 2.0, 1.0, 1.24},
        {1.0, 2.0, 1.7, 1.24},
        {1.0, 2.0, 0.75, 1.18},
        // Below 0.5: the 0.5 row, not above the 1.0 row (equal at lambda_bar = 5)
        {1.0, 2.0, 0.3, 1.12},
        {5.0, 2.0, 0.2, 1.0},
        // Every other column: 1.0
        {1.0, 8.0, 0.5, 1.0},
        {7.0, 2.0, 1.5, 1.0},
    };
    for (const Case& x : cases) {
        const auto eta = channel(x.lambdaBar, x.m, x.ratio, +0.3);
        ASSERT_TRUE(eta.has_value()) << x.lambdaBar << " " << x.m << " " << x.ratio;
        EXPECT_NEAR(*eta, x.expected, kTolerance) << x.lambdaBar << " " << x.m << " " << x.ratio;
    }
}

TEST(EtaChannel, ForceTowardsTheWebIsType11)
{
    const Case cases[] = {
        {1.0, 2.0, 0.5, 1.53},   // 1.45 + 0.04 * 2
        {1.0, 2.0, 1.0, 2.04},   // 1.8 + 0.12 * 2
        {1.0, 2.0, 1.5, 2.6},    // 2.0 + 0.25 * 2 + 0.1 * 1
        {1.0, 2.0, 2.0, 3.6},    // 3.0 + 0.25 * 2 + 0.1 * 1
        {1.0, 2.0, 1.25, 2.32},  // (2.04 + 2.6) / 2
        {1.0, 2.0, 1.75, 3.1},   // (2.6 + 3.6) / 2
        {1.0, 2.0, 0.2, 1.53},   // below 0.5: the 0.5 row (smaller than the 1.0 row)
        {1.0, 8.0, 0.5, 1.65},   // m > 5
        {1.0, 8.0, 1.0, 2.4},
        {7.0, 3.0, 1.0, 2.16},   // lambda_bar > 5, m <= 5: 1.8 + 0.12 * 3
        {7.0, 3.0, 0.75, 1.865}, // (1.57 + 2.16) / 2
    };
    for (const Case& x : cases) {
        const auto eta = channel(x.lambdaBar, x.m, x.ratio, -0.3);
        ASSERT_TRUE(eta.has_value()) << x.lambdaBar << " " << x.m << " " << x.ratio;
        EXPECT_NEAR(*eta, x.expected, kTolerance) << x.lambdaBar << " " << x.m << " " << x.ratio;
    }
}

TEST(EtaChannel, NoValueWhereType11PrintsADashOrNothing)
{
    EXPECT_FALSE(channel(1.0, 6.0, 1.5, -0.3)); // dash: m > 5
    EXPECT_FALSE(channel(6.0, 2.0, 2.0, -0.3)); // dash: lambda_bar > 5
    EXPECT_FALSE(channel(1.0, 6.0, 1.2, -0.3)); // between 2.4 and a dash
    EXPECT_FALSE(channel(1.0, 2.0, 2.01, -0.3)); // above the last row, 2.0
    EXPECT_TRUE(channel(1.0, 6.0, 1.0, -0.3));  // on the printed 1.0 row
    EXPECT_TRUE(channel(1.0, 2.0, 2.0, -0.3));
    EXPECT_FALSE(channel(1.0, 0.05, 1.0, -0.3)); // m below 0.1
    EXPECT_FALSE(channel(1.0, 21.0, 1.0, +0.3)); // m above 20
    EXPECT_FALSE(channel(1.0, 2.0, 1.0, std::nan("")));
}

TEST(EtaTable, BelowTheFirstAreaRatioEveryCellTakesTheFirstRow)
{
    // The first row is the conservative side in every cell of types 5, 9 and
    // 11 (eta does not fall as the area ratio grows), so a ratio below it is
    // never refused, also where two rows meet (type 9 at lambda_bar = 5).
    for (int i = 0; i <= 100; ++i)
        for (int j = 1; j <= 200; ++j) {
            const double lambdaBar = i * 0.1;
            const double m = j * 0.1;
            const auto type5 = doubleSection(lambdaBar, m, 0.1);
            ASSERT_TRUE(type5.has_value()) << lambdaBar << " " << m;
            EXPECT_EQ(*type5, *doubleSection(lambdaBar, m, 0.25));
            EXPECT_LE(*type5, *doubleSection(lambdaBar, m, 0.5));
            for (double eccentricity : {+0.3, -0.3}) {
                const auto below = channel(lambdaBar, m, 0.2, eccentricity);
                ASSERT_TRUE(below.has_value()) << lambdaBar << " " << m << " " << eccentricity;
                EXPECT_EQ(*below, *channel(lambdaBar, m, 0.5, eccentricity));
                EXPECT_LE(*below, *channel(lambdaBar, m, 1.0, eccentricity) + 1e-9);
            }
        }
}

TEST(EtaChannel, ForceOnTheCentroidTakesTheLargerOfBothTypes)
{
    const auto eta = channel(1.0, 2.0, 1.0, 0.0);
    ASSERT_TRUE(eta.has_value());
    EXPECT_NEAR(*eta, 2.04, kTolerance);
    EXPECT_FALSE(channel(1.0, 6.0, 1.5, 0.0)); // type 11 prints a dash there
}

} // namespace
