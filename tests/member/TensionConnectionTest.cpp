// The connection table of the bolted back-to-back lipped channel against a
// hand calculation of its formulas for the fixture's pair.
#include <algorithm>
#include <cmath>
#include <vector>
#include <numbers>

#include "TensionFixture.h"
#include "common/DesignCodes.h"
#include "tension/TensionConnection.h"

using namespace tension_test;

namespace {

// Hand calculation of the mid-line of one channel:
//   R = tg/2 + r = 0.4; corner arc = 0.4·π/2 = 0.6283185
//   flat flange bp = 7 − 2·0.5 = 6; flat lip cp = 1.5 − 0.5 = 1; flat web hp = 20 − 2·0.5 = 19
//   Lm = 4·0.6283185 + 2·6 + 2·1 + 19 = 35.513274 (both lips counted)
//   Agm = 2·Lm·t = 2·35.513274·0.196 = 13.921203
constexpr double Arc = 0.4 * std::numbers::pi / 2;
constexpr double Lm = 35.513274;
constexpr double Agm = 13.921203;
constexpr double Tol = 1e-5;

struct Row {
    int connection;
    int nbolt;
    double Anet, rr, u, ant, anv, Agv, e2;
    bool hasE2, blockTearing;
};

// e1 = 4, p1 = 5, p2 = 6, b1 = 2.5, n = 3, d0 = 1.4, t = 0.196:
//   shear line e1 − d0/2 + (n−1)(p1 − d0) = 4 − 0.7 + 2·3.6 = 10.5; gross line (n−1)p1 + e1 = 14
//   flange path to the lip end bg − b1 − d0/2 − (r+tg) + arc + cp = 7 − 2.5 − 0.7 − 0.5 + 0.6283185 + 1 = 4.9283185
//   u of the flange lines 2·(7 − 2.5 − 0.5 + 0.6283185) = 9.256637
//   stagger s = 2.5; A1 = Agm − 2·t·d0 = 13.372403; A2 = Agm − 2·t·(2.8 − 6.25/24) = 12.925687 (A2 taken, rr = 2/6)
const Row Rows[] = {
    {1, 3, Agm - 2 * t * d0, 1.0 / 3, Lm, 0, 0, 0, 10, true, false},
    {2, 6, Agm - 4 * t * d0, 2.0 / 6, 6, (6 - 1.4) * t, 2 * 10.5 * t, 2 * 14 * t, 7, true, true},
    {3, 6, 12.925687, 2.0 / 6, 6, (std::sqrt(36 + 6.25) - 1.4) * t, (10.5 + 10.5 + 2.5) * t, (8 + 2.5 + 20) * t, 7,
     true, true},
    {5, 9, Agm - 6 * t * d0, 3.0 / 9, 6, (12 - 2.8) * t, 2 * 10.5 * t, 2 * 14 * t, 4, true, true},
    {11, 6, Ag - 4 * t * d0, 2.0 / 6, 9.256637, 2 * 4.9283185 * t, 2 * 10.5 * t, 2 * 14 * t, 0, false, true},
    {31, 9, Ag - 6 * t * d0, 3.0 / 9, 9.256637, 0, 0, 0, 10, true, false},
    {32, 12, Ag - 8 * t * d0, 4.0 / 12, 9.256637, (6 - 1.4) * t + 2 * 4.9283185 * t, 4 * 10.5 * t, 4 * 14 * t, 7,
     true, true},
};

} // namespace

TEST(TensionConnection, MidLineCountsBothLips)
{
    const TChannelMidLine m = ChannelMidLine(baseInput().Geometry);
    EXPECT_NEAR(m.arc, Arc, 1e-12);
    EXPECT_DOUBLE_EQ(m.bp, 6);
    EXPECT_DOUBLE_EQ(m.cp, 1);
    EXPECT_DOUBLE_EQ(m.hp, 19);
    EXPECT_NEAR(m.Lm, Lm, Tol);
    // Leaving the lips out would lose 2·cp per channel: 4·1·0.196 = 0.784 cm² of the pair.
    EXPECT_NEAR(2 * m.Lm * t - 2 * (m.Lm - 2 * m.cp) * t, 0.784, 1e-9);
}

TEST(TensionConnection, TableOfEveryConnection)
{
    for (const Row &row : Rows) {
        SCOPED_TRACE(row.connection);
        TTensionInput in = baseInput();
        in.Connection = row.connection;
        const TConnectionAreas c = ConnectionAreas(in, baseOptions(CodeAISI), t, Ag, 51, 2.0);
        EXPECT_EQ(c.nbolt, row.nbolt);
        EXPECT_NEAR(c.Anet, row.Anet, Tol);
        EXPECT_NEAR(c.rr, row.rr, 1e-12);
        EXPECT_NEAR(c.u, row.u, Tol);
        EXPECT_EQ(c.blockTearing, row.blockTearing);
        EXPECT_EQ(c.hasE2, row.hasE2);
        if (row.hasE2) {
            EXPECT_NEAR(c.e2, row.e2, 1e-12);
        }
        if (row.blockTearing) {
            EXPECT_NEAR(c.ant, row.ant, Tol);
            EXPECT_NEAR(c.anv, row.anv, Tol);
            EXPECT_NEAR(c.Agv, row.Agv, Tol);
        }
        // Every k1 of this layout reaches the cap of EN 1993-1-8 Table 3.4.
        EXPECT_DOUBLE_EQ(c.k1, 2.5);
        EXPECT_DOUBLE_EQ(c.fbt, row.connection == 3 ? 0.5 : 1.0);
        // n = 3 > 1: αd = min(e1/3d0, p1/3d0 − 1/4) = min(0.952381, 0.940476)
        EXPECT_NEAR(c.alphaD, 5 / 4.2 - 0.25, 1e-12);
    }
}

TEST(TensionConnection, StaggeredTakesTheZigZagWhenSmaller)
{
    TTensionInput in = baseInput();
    in.Connection = 3;
    // p2 = 6, s = 2.5: A2 < A1, rr = 2/nbolt.  AISI A_stag = min(Ag − 4·t·d0 + 2·t·s²/(2·d0 + p2), Ag − 2·t·d0)
    //   = min(13.9 − 1.0976 + 0.392·6.25/8.8, 13.9 − 0.5488) = 13.080809
    TConnectionAreas c = ConnectionAreas(in, baseOptions(CodeAISI), t, Ag, 51, 2.0);
    EXPECT_NEAR(c.Astag, 13.080809, Tol);
    // p2 = 1.0, s = 2.5: s²/4p2 = 1.5625 > d0, so A2 = Agm − 2t(2.8 − 1.5625) > A1: A1 and rr = 1/nbolt.
    in.p2 = 1.0;
    c = ConnectionAreas(in, baseOptions(CodeAISI), t, Ag, 51, 2.0);
    EXPECT_NEAR(c.Anet, Agm - 2 * t * d0, Tol);
    EXPECT_NEAR(c.rr, 1.0 / 6, 1e-12);
}

TEST(TensionConnection, FlangeNetAreaLimitedForEC3Only)
{
    TTensionInput in = baseInput();
    in.Connection = 11;
    // Ag − 4·t·d0 = 12.8024; EC3 limit 2·(4·(bg + cg)·t − 2·t·d0) = 2·(6.664 − 0.5488) = 12.2304
    const TConnectionAreas ec3 = ConnectionAreas(in, baseOptions(CodeEC3), t, Ag, 51, 2.0);
    const TConnectionAreas sp = ConnectionAreas(in, baseOptions(CodeSP16), t, Ag, 51, 2.0);
    EXPECT_NEAR(ec3.Anet, 12.2304, Tol);
    EXPECT_NEAR(sp.Anet, 12.8024, Tol);
    EXPECT_NEAR(ec3.AnetQuarter, 12.8024 / 4, Tol);
    // A_out = (bp + (r+tg) − b1 − d0/2 + arc + cp)·t = (6 + 0.5 − 2.5 − 0.7 + 0.6283185 + 1)·0.196
    EXPECT_NEAR(ec3.Aout, 4.9283185 * t, Tol);
}

TEST(TensionConnection, K1BelowTheCap)
{
    TTensionInput in = baseInput();
    // Connection 5, p2 = 2.8: k1 = 1.4·2.8/1.4 − 1.7 = 1.1 (inner lines)
    in.Connection = 5;
    in.p2 = 2.8;
    TConnectionAreas c = ConnectionAreas(in, baseOptions(CodeEC3), t, Ag, 51, 2.0);
    EXPECT_NEAR(c.k1, 1.1, 1e-12);
    EXPECT_EQ(c.k1Spacing, TK1Spacing::P2);
    // Connections 2 and 3 (web lines), EN 1993-1-8 Table 3.4 with the web's
    // own edge distance e2 = (hg − p2)/2 to the flange; the stored flange
    // line b1 plays no part. p2 = 17: e2 = 1.5, k1 = min(2.8·1.5/1.4 − 1.7,
    // 1.4·17/1.4 − 1.7) = 1.3 (edge); p2 = 2.8: min(12.3, 1.1) = 1.1 (between lines).
    struct WebCase {
        int connection;
        double p2, k1;
        TK1Spacing spacing;
    };
    for (const WebCase w : {WebCase{2, 17, 1.3, TK1Spacing::E2}, WebCase{3, 17, 1.3, TK1Spacing::E2},
                            WebCase{2, 2.8, 1.1, TK1Spacing::P2}, WebCase{3, 2.8, 1.1, TK1Spacing::P2}})
        for (const double b1 : {1.0, 6.5, 8.0}) {
            SCOPED_TRACE(testing::Message() << w.connection << " p2 " << w.p2 << " b1 " << b1);
            in.Connection = w.connection;
            in.p2 = w.p2;
            in.b1 = b1;
            c = ConnectionAreas(in, baseOptions(CodeEC3), t, Ag, 51, 2.0);
            EXPECT_NEAR(c.k1, w.k1, 1e-12);
            EXPECT_EQ(c.k1Spacing, w.spacing);
        }
    // Connection 32, b1 = 6, p2 = 2.8: min(2.8·1/1.4 − 1.7, 1.4·2 − 1.7) = min(0.3, 1.1) = 0.3 (flange line)
    in.Connection = 32;
    in.b1 = 6;
    in.p2 = 2.8;
    c = ConnectionAreas(in, baseOptions(CodeEC3), t, Ag, 51, 2.0);
    EXPECT_NEAR(c.k1, 0.3, 1e-12);
    EXPECT_EQ(c.k1Spacing, TK1Spacing::B1);
}

// The bolt lines of one channel and the k1 of each (EN 1993-1-8 Table 3.4,
// d0 = 1.4): an outer web line is an edge line at its own e2 to the flange,
// min(2.8·e2/d0 − 1.7, 1.4·p2/d0 − 1.7 where a line lies p2 beside it, 2.5);
// an inner web line min(1.4·p2/d0 − 1.7, 2.5); a flange line
// 2.8·e2f/d0 − 1.7 (connections 11, 31; e2f = 4.9283185 + d0/2 = 5.6283185
// → 9.56) or 2.8·(bg − b1)/d0 − 1.7 (32; b1 6: 0.3), capped at 2.5.
TEST(TensionConnection, BoltLinesOfEveryConnection)
{
    struct Case {
        int connection;
        double hg, p2, b1;
        std::vector<double> k1;
        std::vector<TK1Spacing> spacing;
    };
    using S = TK1Spacing;
    const Case cases[] = {
        // hg 4: e2 = 2, 2.8·2/1.4 − 1.7 = 2.3.
        {1, 4, 6, 2.5, {2.3}, {S::E2}},
        {1, 20, 6, 2.5, {2.5}, {S::E2}},
        // e2 = (20 − 18)/2 = 1: min(0.3, 16.3).
        {2, 20, 18, 2.5, {0.3, 0.3}, {S::E2, S::E2}},
        {3, 20, 18, 2.5, {0.3, 0.3}, {S::E2, S::E2}},
        // p2 9: outer e2 = 1, min(0.3, 7.3) = 0.3; inner min(7.3, 2.5).
        {5, 20, 9, 2.5, {0.3, 2.5, 0.3}, {S::E2, S::P2, S::E2}},
        // p2 2.8: outer e2 = 7.2, min(12.7, 1.1) = 1.1; inner 1.1.
        {5, 20, 2.8, 2.5, {1.1, 1.1, 1.1}, {S::P2, S::P2, S::P2}},
        {11, 20, 6, 2.5, {2.5, 2.5}, {S::B1, S::B1}},
        // The web line on the axis of a 4 cm web: e2 = 2, 2.3; the flange lines 2.5.
        {31, 4, 6, 2.5, {2.5, 2.3, 2.5}, {S::B1, S::E2, S::B1}},
        // p2 16.5: e2 = 1.75, min(1.8, 14.8) = 1.8; flange lines bg − b1 = 4.5: 7.3 → 2.5.
        {32, 20, 16.5, 2.5, {2.5, 1.8, 1.8, 2.5}, {S::B1, S::E2, S::E2, S::B1}},
        {32, 20, 2.8, 6, {0.3, 1.1, 1.1, 0.3}, {S::B1, S::P2, S::P2, S::B1}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.connection << " hg " << k.hg << " p2 " << k.p2);
        TTensionInput in = baseInput();
        in.Connection = k.connection;
        in.Geometry.hg = k.hg;
        in.p2 = k.p2;
        in.b1 = k.b1;
        const TConnectionAreas c = ConnectionAreas(in, baseOptions(CodeEC3), t, Ag, 51, 2.0);
        ASSERT_EQ(c.lines.size(), k.k1.size());
        int bolts = 0;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_NEAR(c.lines[i].k1, k.k1[i], 1e-12) << i;
            EXPECT_EQ(c.lines[i].k1Spacing, k.spacing[i]) << i;
            bolts += c.lines[i].bolts;
        }
        EXPECT_EQ(bolts, c.nbolt);
        EXPECT_NEAR(c.k1, *std::min_element(k.k1.begin(), k.k1.end()), 1e-12);
    }
}

TEST(TensionConnection, NetResistanceWithBoltRatioAndShearLag)
{
    TTensionInput in = baseInput();
    in.Connection = 31;
    TTensionOptions o = baseOptions(CodeEC3);
    // FnRd = (1 + 3·rr·(d0/u − 0.3))·Anet·fu/γM2 with rr = 1/3, u = 9.256637:
    //   1 + (1.4/9.256637 − 0.3) = 0.851243 → 0.851243·12.2536·51/1.25
    const TConnectionAreas c = ConnectionAreas(in, o, t, Ag, 51, 2.0);
    EXPECT_NEAR(c.FnRd, (1 + (1.4 / 9.256637 - 0.3)) * 12.2536 * 51 / 1.25, 1e-3);
    // Ratio above 1 would exceed Anet·fu/γM2: u small → capped.
    in.Connection = 1;
    in.n = 1;
    const TConnectionAreas one = ConnectionAreas(in, o, t, Ag, 51, 2.0);
    EXPECT_LE(one.FnRd, one.Anet * 51 / 1.25 + 1e-9);
    EXPECT_FALSE(one.hasUU);
    // n = 1: αd = min(e1/3d0, 1.0) = min(0.952381, 1)
    EXPECT_NEAR(one.alphaD, 4 / 4.2, 1e-12);

    // AISI U of the web lines, Lc = 2·5 = 10, x̄ = 2.0: 1/(1.1 + 7/34 + 0.2) = 0.663929
    in = baseInput();
    const TConnectionAreas web = ConnectionAreas(in, o, t, Ag, 51, 2.0);
    EXPECT_NEAR(web.UU, 1 / (1.1 + 7.0 / 34 + 0.2), 1e-12);
    // of the flange lines: 1/(1.1 + 10/27 + 10/10) = 0.404494
    in.Connection = 11;
    const TConnectionAreas flange = ConnectionAreas(in, o, t, Ag, 51, 2.0);
    EXPECT_NEAR(flange.UU, 1 / (1.1 + 10.0 / 27 + 1.0), 1e-12);
}

TEST(TensionConnection, AverageYieldStrengths)
{
    // EC3: fya = fy + (fu − fy)·k·n·t²/Ag1 = 35 + 16·7·4·0.038416/6.95 = 37.476, within (fu + fy)/2 = 43
    EXPECT_NEAR(AverageYieldEC3(35, 51, 7, t, Ag), 35 + 16 * 28 * 0.038416 / 6.95, 1e-9);
    // A thick sheet on a small area reaches the cap (fu + fy)/2.
    EXPECT_DOUBLE_EQ(AverageYieldEC3(35, 51, 7, 0.6, 4.0), 43);
    // AISI: fu/fy = 51/35 = 1.457143, r/t = 1.530612:
    //   Bc = 3.69·1.457143 − 0.819·1.457143² − 1.79 = 1.847903
    //   m = 0.192·1.457143 − 0.068 = 0.211771
    //   Fyc = Bc·fy/(r/t)^m = 64.67660/1.094332 = 59.10143
    //   C = 4·(0.4·π/2)·0.196/6.95 = 0.070878; fya = C·Fyc + (1 − C)·fy = 36.70826 (below fu)
    const double ratio = 51.0 / 35;
    const double Bc = 3.69 * ratio - 0.819 * ratio * ratio - 1.79;
    const double m = 0.192 * ratio - 0.068;
    const double Fyc = Bc * 35 / std::pow(0.3 / t, m);
    const double C = 4 * Arc * t / 6.95;
    EXPECT_NEAR(AverageYieldAISI(35, 51, tg, r, t, Ag), C * Fyc + (1 - C) * 35, 1e-9);
    EXPECT_NEAR(Fyc, 59.10143, 1e-4);
    EXPECT_NEAR(C * Fyc + (1 - C) * 35, 36.70826, 1e-4);
    // fu/fy < 1.2, or r/t > 7: the corners keep fy.
    EXPECT_DOUBLE_EQ(AverageYieldAISI(35, 41, tg, r, t, Ag), 35);
    EXPECT_DOUBLE_EQ(AverageYieldAISI(35, 51, tg, 1.5, t, Ag), 35);
}
