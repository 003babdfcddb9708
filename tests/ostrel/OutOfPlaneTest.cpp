// c111Dvytavr: c of SP 16.13330 formula (111) by (112)-(114), Table 21 and
// phi_b of Annex Zh, for the back-to-back pair of lipped channels.
#include "Ostrel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A pair of lipped channels 200 x 60 x 2 with a gap of 1 cm (kN, cm).
struct Pair {
    int typeFib = 2; // welded
    double lambdaY = 60.0;
    double E = 20600.0;
    double Ry = 23.0;
    double hw = 19.8;
    double tw = 0.2;
    double bf = 6.0;
    double S = 1.0;
    double Ag = 13.0;
    double Ix = 830.0;
    double Iy = 142.0;
    double It = 0.188;
    double lefB = 500.0;
};

// Mx = 1000 kN*cm at N = 100 kN (ex = 10 cm) unless given.
double cOf(const Pair& p, double mx, double Mx = 1000.0)
{
    double c = -1.0;
    c111Dvytavr(p.typeFib, 2, 2, Mx, 100.0, mx, p.lambdaY, p.E, p.Ry, p.hw, p.tw, p.bf, p.S, p.Ag,
                p.Ix, p.Iy, p.It, p.lefB, 1, &c);
    return c;
}

TEST(C111, WeldedPairWorkedByHand)
{
    const Pair pair;
    // lambda_bar_y = 60 * sqrt(23 / 20600) = 60 * 0.0334139 = 2.004848
    // phi_y, type b (formula (9)): delta = 9.87 * (1 - 0.04 + 0.09 * 2.004848) + 2.004848^2
    //                                    = 9.87 * 1.140436 + 4.019416 = 15.275524
    //   formula (8): phi_y = 0.5 * (15.275524 - sqrt(233.341644 - 39.48 * 4.019416)) / 4.019416
    //                      = 0.5 * (15.275524 - sqrt(74.655100)) / 4.019416
    //                      = 0.5 * (15.275524 - 8.640318) / 4.019416 = 0.825394
    const double phiY = 0.825394;
    EXPECT_NEAR(FiSP16(2, 60.0 * std::sqrt(23.0 / 20600.0)), phiY, 1e-6);
    // The pair as a welded I-section (Zh.5): b = 2 * 6 + 1 = 13, t1 = 0.2, tw_I^3 = 2 * 0.2^3,
    // a = 0.5 * 19.8 = 9.9:
    //   (lef * t1 / (h * b))^2 = (500 * 0.2 / (19.8 * 13))^2 = (100 / 257.4)^2 = 0.150933
    //   a * tw_I^3 / (b * t1^3) = 9.9 * 0.016 / (13 * 0.008) = 0.1584 / 0.104 = 1.523077
    //   alpha = 8 * 0.150933 * (1 + 1.523077) = 3.046516
    // Table Zh.1, two or more restraints, alpha <= 40: psi = 2.25 + 0.07 * 3.046516 = 2.463256
    // (Zh.3): phi_1 = 2.463256 * (142 / 830) * (19.8 / 500)^2 * 20600 / 23
    //               = 2.463256 * 0.171084 * 0.00156816 * 895.652 = 0.591902
    // (Zh.1): phi_1 <= 0.85, so phi_b = 0.591902
    const double phiB = 0.591902;
    // mx = 12 >= 10, formula (113): c = 1 / (1 + 12 * 0.825394 / 0.591902) = 1 / 17.733730 = 0.056390
    EXPECT_NEAR(cOf(pair, 12.0), 1.0 / (1.0 + 12.0 * phiY / phiB), 2e-6);
    EXPECT_NEAR(cOf(pair, 12.0), 0.056390, 2e-6);
    // mx = 7, formula (114):
    //   c5 by (112): lambda_bar_y <= 3.14, beta = 1; alpha = 0.65 + 0.05 * 5 = 0.9;
    //                c5 = 1 / (1 + 0.9 * 5) = 0.181818
    //   c10 by (113): 1 / (1 + 10 * 0.825394 / 0.591902) = 1 / 14.944775 = 0.066913
    //   c = 0.181818 * (2 - 1.4) + 0.066913 * (1.4 - 1) = 0.109091 + 0.026765 = 0.135856
    EXPECT_NEAR(cOf(pair, 7.0), 0.135856, 2e-6);
    // mx = 0.8 <= 1, formula (112): alpha = 0.7, c = 1 / (1 + 0.56) = 0.641026
    EXPECT_NEAR(cOf(pair, 0.8), 1.0 / 1.56, 1e-12);
}

TEST(C111, BetaAboveTheTable21SlendernessLimit)
{
    Pair pair;
    pair.lambdaY = 110.0;
    // lambda_bar_y = 110 * 0.0334139 = 3.675556 > 3.14
    // phi_y (type b): delta = 9.87 * (1 - 0.04 + 0.09 * 3.675556) + 13.509709 = 26.249905,
    //   phi_y = 0.5 * (26.249905 - sqrt(689.05751 - 39.48 * 13.509709)) / 13.509709
    //         = 0.5 * (26.249905 - 12.477749) / 13.509709 = 0.509713
    // phi_c = phi_y at 3.14: delta = 9.87 * 1.2426 + 9.8596 = 22.124062,
    //   phi_c = 0.5 * (22.124062 - sqrt(489.47412 - 389.25701)) / 9.8596
    //         = 0.5 * (22.124062 - 10.010850) / 9.8596 = 0.614285
    // beta = sqrt(0.614285 / 0.509713) = 1.097797
    // mx = 3: alpha = 0.65 + 0.15 = 0.8; c = 1.097797 / (1 + 2.4) = 0.322881
    // cmax of 9.2.5 (below) is 0.687691 at ex = 10 and 0.470895 at ex = 20:
    // neither limits c here.
    EXPECT_NEAR(cOf(pair, 3.0), 0.322881, 2e-6);
    EXPECT_NEAR(cOf(pair, 3.0, 2000.0), 0.322881, 2e-6);
}

// SP 16.13330 9.2.5: above lambda_bar_y = 3.14 c is not more than cmax, for
// the pair as the I-section with two axes of symmetry (a = 0) and the ideal
// I-section's 8 * omega = 2; at or below 3.14 c is not limited.
TEST(C111, UpperLimitAboveTheTable21SlendernessLimit)
{
    Pair pair;
    pair.lambdaY = 110.0; // lambda_bar_y = 3.675556 > 3.14, beta = 1.097797 (above)
    // hw^2 = 392.04, Ag * hw^2 = 5096.52
    // mu = 2 + 0.156 * 0.188 * 110^2 / 5096.52 = 2 + 354.8688 / 5096.52 = 2.069630
    // rho = (830 + 142) / 5096.52 = 0.190718; delta = 4 * 0.190718 / 2.069630 = 0.368604
    // ex = 1000 / 100 = 10: 16 / mu * (10 / 19.8)^2 = 7.730852 * 0.255076 = 1.971955
    //   cmax = 2 / (1 + 0.368604 + sqrt(0.398661 + 1.971955)) = 2 / (1.368604 + 1.539680) = 0.687691
    // mx = 0: (112) gives min(beta, 1) = 1, held to cmax.
    EXPECT_NEAR(cOf(pair, 0.0), 0.687691, 2e-6);
    // ex = 20: 16 / mu * (20 / 19.8)^2 = 7.887819, sqrt(0.398661 + 7.887819) = 2.878625,
    //   cmax = 2 / (1.368604 + 2.878625) = 0.470895
    // mx = 0.8: (112) c = 1.097797 / (1 + 0.7 * 0.8) = 0.703716, held to 0.470895.
    EXPECT_NEAR(cOf(pair, 0.8, 2000.0), 0.470895, 2e-6);
    // The sign of the moment does not matter (ex = |Mx / N|).
    EXPECT_EQ(cOf(pair, 0.8, -2000.0), cOf(pair, 0.8, 2000.0));

    // lambda_bar_y = 2.004848 <= 3.14 (lambda_y 60): no limit, though cmax is
    // smaller than c there: mu = 2 + 0.156 * 0.188 * 3600 / 5096.52 = 2.020716,
    // delta = 0.377526, 16 / mu * (20 / 19.8)^2 = 8.078752,
    // cmax = 2 / (1.377526 + sqrt(0.387474 + 8.078752)) = 2 / (1.377526 + 2.909678) = 0.466504,
    // while (112) at mx = 0.8 gives 1 / 1.56 = 0.641026.
    pair.lambdaY = 60.0;
    EXPECT_NEAR(cOf(pair, 0.8, 2000.0), 1.0 / 1.56, 1e-12);
    // Just above 3.14 the limit holds, just below it does not.
    const double atLimit = 3.14 / std::sqrt(pair.Ry / pair.E);
    pair.lambdaY = atLimit * (1.0 + 1e-9);
    EXPECT_LT(cOf(pair, 0.8, 2000.0), 0.5);
    pair.lambdaY = atLimit * (1.0 - 1e-9);
    EXPECT_NEAR(cOf(pair, 0.8, 2000.0), 1.0 / 1.56, 1e-12);
}

TEST(C111, ContinuousAtMxFiveAndTenAndNeverAboveOne)
{
    for (int type = 1; type <= 2; ++type)
        for (double lambdaY : {30.0, 60.0, 110.0, 160.0})
            for (double lefB : {50.0, 200.0, 500.0, 1500.0}) {
                Pair pair;
                pair.typeFib = type;
                pair.lambdaY = lambdaY;
                pair.lefB = lefB;
                for (double mx : {5.0, 10.0}) {
                    const double below = cOf(pair, mx - 1e-9);
                    const double at = cOf(pair, mx);
                    const double above = cOf(pair, mx + 1e-9);
                    EXPECT_NEAR(below, at, 1e-8) << type << " " << lambdaY << " " << lefB << " " << mx;
                    EXPECT_NEAR(above, at, 1e-8) << type << " " << lambdaY << " " << lefB << " " << mx;
                }
                for (double mx = 0.0; mx <= 25.0; mx += 0.25) {
                    const double c = cOf(pair, mx);
                    ASSERT_GT(c, 0.0) << mx;
                    ASSERT_LE(c, 1.0) << mx;
                }
            }
}

TEST(C111, RolledPairTakesAlphaFromTheTorsionConstant)
{
    Pair pair;
    pair.typeFib = 1;
    // (Zh.4): alpha = 1.54 * (0.188 / 142) * (500 / 19.8)^2 = 1.54 * 0.00132394 * 637.690 = 1.300169
    // psi = 2.25 + 0.07 * 1.300169 = 2.341012
    // phi_1 = 2.341012 * 0.171084 * 0.00156816 * 895.652 = 0.562527 = phi_b
    // mx = 10: c = 1 / (1 + 10 * 0.825394 / 0.562527) = 1 / 15.672980 = 0.063804
    EXPECT_NEAR(cOf(pair, 10.0), 0.063804, 2e-6);
    // phi_b capped at 1 for a short length between restraints: lef 100 gives
    // phi_1 well above 0.85 and 0.68 + 0.21 * phi_1 > 1, so c = 1 / (1 + 10 * 0.825394).
    pair.lefB = 100.0;
    EXPECT_NEAR(cOf(pair, 10.0), 1.0 / (1.0 + 10.0 * 0.825394), 2e-6);
}

// At lambda_bar_y <= 3.14 (no cmax), neither the fixed integers nor Mx, N
// and Ag change c.
TEST(C111, FixedIntegersAndNegativeEccentricityDoNotChangeTheResult)
{
    const Pair p;
    double reference = 0.0;
    c111Dvytavr(2, 2, 2, 1000.0, 100.0, 7.0, p.lambdaY, p.E, p.Ry, p.hw, p.tw, p.bf, p.S, p.Ag, p.Ix,
                p.Iy, p.It, p.lefB, 1, &reference);
    double other = 0.0;
    c111Dvytavr(2, 3, 1, -5.0, 1.0, -7.0, p.lambdaY, p.E, p.Ry, p.hw, p.tw, p.bf, p.S, 0.0, p.Ix, p.Iy,
                p.It, p.lefB, 4, &other);
    EXPECT_EQ(reference, other);
}

} // namespace
