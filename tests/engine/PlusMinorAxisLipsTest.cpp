// Minor-axis bending of the channel with double-bent lips with the lips compressed: the
// first-pass plates against EN 1993-1-5 written out here, and the rules the case keeps
// (stiffener 2 refined after stiffener 1, a side wholly in tension kept whole, the SP
// reduced area with Fy).
#include <gtest/gtest.h>

#include <cmath>

#include "PlusExportCalls.h"

namespace korvane::test {
namespace {

double lambdaP(double b, double t, double kSigma, double fy, double E)
{
    return 1.052 / std::sqrt(kSigma) * (b / t) * std::sqrt(fy / E); // EN 1993-1-5 4.4(2)
}

TEST(PlusMinorAxisBendingLips, FirstPassPlatesFollowTheStressGradient)
{
    // Flange 2 narrow enough for ψ below −1 (row K6), flange 1 with ψ between 0 and −1.
    TGeometryFullSectionLippedChannelPLUS g = slenderPlus();
    g.bg2 = 3.0;
    PlusInputs in;
    in.DistFlag = 0;
    const PlusOutputs out = callPlus(LippedChannelPLUSFullEffSectionBendYcomprLipEC, g, in);
    const auto &e = out.geom;
    const double X = out.gross.XXcgg, t = e.t, u4 = (g.Alfa4 - 90.0) * M_PI / 180.0;
    struct Side {
        double bm, bp, dp, dm, u, be1, be2, bi, de;
    };
    const double s24 = std::tan((M_PI - g.Alfa4 * M_PI / 180.0) / 2.0) * g.tg / 2.0;
    const Side sides[] = {{g.bg1 - g.tg, e.bp1, e.dp1, g.dg1 - g.tg / 2.0, 0.0, e.b1e1, e.b1e2, e.b1i, e.d1e},
                          {g.bg2 - g.tg, e.bp2, e.dp2, g.dg2 - s24, u4, e.b2e1, e.b2e2, e.b2i, e.d2e}};
    int k6 = 0, reduced = 0;
    for (const Side &s : sides) {
        // Linear stress from x = XXcgg, full design stress at the lip line.
        const double zL = s.bm - X, bc = zL - e.gr11, psi = (e.gr11 - X) / bc;
        // EN 1993-1-5 Table 4.1: K4 down to ψ = −1, K6 below.
        const double kSigma = psi >= -1.0 ? 7.81 - 6.29 * psi + 9.78 * psi * psi : 5.98 * (1 - psi) * (1 - psi);
        k6 += psi < -1.0;
        const double lp = lambdaP(s.bp, t, kSigma, in.Fy, in.E);
        const double rho = lp <= 0.5 + std::sqrt(0.085 - 0.055 * psi) ? 1.0
                                                                      : std::min(1.0, (lp - 0.055 * (3 + psi)) / (lp * lp));
        reduced += rho < 1.0;
        // 0.4·beff at the lip; the tension zone joins 0.6·beff at the web.
        EXPECT_NEAR(s.be2, 0.4 * rho * bc, 1e-12);
        EXPECT_NEAR(s.be1, 0.6 * rho * bc + (X - e.gr11), 1e-12);
        EXPECT_NEAR(s.bi, s.bp - s.be1 - s.be2, 1e-12);
        // EN 1993-1-5 Table 4.2: the return, more compressed at the lip.
        const double psiD = (zL - std::cos(s.u) * s.dm) / zL;
        const double kSigmaD = psiD >= 0 && psiD <= 1 ? 0.578 / (psiD + 0.34) : 0.43;
        const double lpd = lambdaP(s.dp, t, kSigmaD, in.Fy, in.E);
        const double rhoD = lpd <= 0.748 ? 1.0 : std::min(1.0, (lpd - 0.188) / (lpd * lpd));
        EXPECT_NEAR(s.de, rhoD * s.dp, 1e-12);
    }
    EXPECT_EQ(k6, 1);
    EXPECT_GE(reduced, 1);
    // The web is on the tension side.
    EXPECT_EQ(e.hi, 0.0);
    EXPECT_EQ(e.he1, e.hp / 2);
}

TEST(PlusMinorAxisBendingLips, StiffenerTwoIsRefinedAfterStiffenerOne)
{
    // A mirror-symmetric section: equal first passes; stiffener 2 is refined with the final
    // lever of stiffener 1, so its reduced thickness differs slightly from stiffener 1's.
    const TGeometryFullSectionLippedChannelPLUS g{30.0, 0.1, 7.0, 7.0, 2.0, 2.0, 1.2, 1.2, 100.0, 100.0, 0.0};
    PlusInputs off;
    off.DistFlag = 0;
    const PlusOutputs first = callPlus(LippedChannelPLUSFullEffSectionBendYcomprLipEC, g, off);
    EXPECT_EQ(first.geom.b1e2, first.geom.b2e2);
    EXPECT_EQ(first.geom.d1e, first.geom.d2e);
    const PlusOutputs out = callPlus(LippedChannelPLUSFullEffSectionBendYcomprLipEC, g);
    ASSERT_LT(out.geom.tred1, out.geom.t);
    ASSERT_NE(out.geom.b1e2, first.geom.b1e2); // the refinement moved the stiffener
    EXPECT_NE(out.geom.tred1, out.geom.tred2);
    EXPECT_NEAR(out.geom.tred2 / out.geom.tred1, 1.0, 0.01);
}

TEST(PlusMinorAxisBendingLips, SideWhollyInTensionStaysWhole)
{
    // Flange 2 so narrow that the gross centroid lies beyond its lip line.
    const TGeometryFullSectionLippedChannelPLUS g{10.0, 0.1, 12.0, 1.5, 2.0, 1.0, 1.0, 0.5, 90.0, 90.0, 0.0};
    for (auto f : {LippedChannelPLUSFullEffSectionBendYcomprLipEC, LippedChannelPLUSFullEffSectionBendYcomprLipSP}) {
        const PlusOutputs out = callPlus(f, g);
        const auto &e = out.geom;
        ASSERT_GT(out.gross.XXcgg, g.bg2 - g.tg);
        EXPECT_EQ(e.b2e1 + e.b2e2, e.bp2);
        EXPECT_EQ(e.b2i, 0.0);
        EXPECT_EQ(e.d2e, e.dp2);
        EXPECT_EQ(e.tred2, e.t);
        // Side 1 is compressed and reduced; nothing is negative and no area is gained.
        EXPECT_GT(e.b1i, 0.0);
        EXPECT_LT(e.tred1, e.t);
        for (double w : {e.b1e1, e.b1e2, e.b1i, e.d1e, e.d1i})
            EXPECT_GE(w, 0.0);
        EXPECT_LT(out.eff.AAeff, out.gross.AAg);
    }
}

TEST(PlusMinorAxisBendingLips, SpReducedAreaTakesTheDesignResistance)
{
    // Fy of the SP procedures is already the design resistance: γM0 changes nothing.
    PlusInputs a, b;
    b.GammaM0 = 1.05;
    const PlusOutputs one = callPlus(LippedChannelPLUSFullEffSectionBendYcomprLipSP, slenderPlus(), a);
    const PlusOutputs other = callPlus(LippedChannelPLUSFullEffSectionBendYcomprLipSP, slenderPlus(), b);
    ASSERT_LT(one.geom.tred1, one.geom.t);
    EXPECT_TRUE(sameBits(one, other));
}

} // namespace
} // namespace korvane::test
