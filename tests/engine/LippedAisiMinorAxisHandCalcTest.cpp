// AISI S100 minor-axis bending of the single lipped channel against the hand
// calculation of HandCalcAISIMinorAxis.h, written from the code without the
// engine. Widths, AAeff, XXceff, IIyeff and both moduli agree to 1e-6
// relative: the two carry the same clauses in different precisions (the
// engine in extended precision), and each iteration settles to the same
// pass, so only rounding separates them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AisiMinorAxisRuns.h"

namespace {

using namespace korvane::test;
namespace hc = handcalc_aisi;

constexpr double kE = 20300.0; // kN/cm²
constexpr double kNu = 0.3;

MinorRun run(MinorExport fn, const TGeometryFullSectionLippedChannel &g, double f, uint8_t holeFlag,
             const THoleDataAISI &holes, double E = kE)
{
    return runMinor(fn, g, E, kNu, f, holeFlag, holes);
}

// Widths to 1e-6 of the web's flat width (several are 0), properties to 1e-6
// of themselves.
void expectEqualsHand(const MinorRun &run, const hc::MinorResult &ref, double h)
{
    const TEffGeometryLippedChannel &e = run.geom;
    const double widthTol = 1e-6 * h;
    EXPECT_NEAR(e.c1e, ref.c1e, widthTol);
    EXPECT_NEAR(e.c1i, ref.c1i, widthTol);
    EXPECT_NEAR(e.b1e1, ref.b1e1, widthTol);
    EXPECT_NEAR(e.b1e2, ref.b1e2, widthTol);
    EXPECT_NEAR(e.b1i, ref.b1i, widthTol);
    EXPECT_NEAR(e.he1, ref.he1, widthTol);
    EXPECT_NEAR(e.hi, ref.hi, widthTol);
    EXPECT_NEAR(e.he2, ref.he2, widthTol);
    EXPECT_NEAR(e.b2e1, ref.b2e1, widthTol);
    EXPECT_NEAR(e.b2e2, ref.b2e2, widthTol);
    EXPECT_NEAR(e.b2i, ref.b2i, widthTol);
    EXPECT_NEAR(e.c2e, ref.c2e, widthTol);
    EXPECT_NEAR(e.c2i, ref.c2i, widthTol);
    EXPECT_NEAR(run.eff.AAeff, ref.aeff, 1e-6 * ref.aeff);
    EXPECT_NEAR(run.eff.XXceff, ref.xc, 1e-6 * ref.xc);
    EXPECT_NEAR(run.eff.IIyeff, ref.iy, 1e-6 * ref.iy);
    EXPECT_NEAR(run.eff.WWylefteff, ref.seLeft, 1e-6 * ref.seLeft);
    EXPECT_NEAR(run.eff.WWyrighteff, ref.seRight, 1e-6 * ref.seRight);
    EXPECT_EQ(run.full, ref.fullyEffective ? 1 : 0);
}

const TGeometryFullSectionLippedChannel kUnequal{20.0, 0.1, 8.0, 7.0, 2.0, 1.8, 90, 95, 0.2, 0.2, 0.2, 0.2};
const TGeometryFullSectionLippedChannel kWideThin{10.0, 0.06, 12.0, 12.0, 1.5, 1.5, 90, 90, 0.1, 0.1, 0.1, 0.1};
const TGeometryFullSectionLippedChannel kSkewLips{30.0, 0.08, 9.0, 8.0, 2.5, 2.0, 85, 100, 0.2, 0.15, 0.25, 0.2};
const THoleDataAISI kNoHoles{0, 1.4, 4.0, 50.0, 0};

struct Case {
    const char *what;
    MinorExport fn;
    hc::MinorCase which;
    TGeometryFullSectionLippedChannel g;
    double f;
    uint8_t holeFlag;
    THoleDataAISI holes;
    // What the case is there to reach, from the hand calculation.
    bool flangeReduced, lipReduced, webReduced;
    int minPasses;
};

TEST(LippedAisiMinorAxisHandCalc, EachProcedureEqualsTheHandCalculation)
{
    const Case cases[] = {
        {"lips compressed", LippedChannelFullEffSectionBendYcomprLipAISI, hc::MinorCase::LipsCompressed, kUnequal,
         35.0, 0, kNoHoles, true, true, false, 3},
        {"lips compressed, lips off 90°", LippedChannelFullEffSectionBendYcomprLipAISI,
         hc::MinorCase::LipsCompressed, kSkewLips, 35.0, 0, kNoHoles, true, true, false, 3},
        {"lips compressed, web holes taken out", LippedChannelFullEffSectionBendYcomprLipAISI,
         hc::MinorCase::LipsCompressed, kUnequal, -35.0, 1, {1, 6.0, 10.0, 60.0, 0}, true, true, false, 3},
        {"web compressed", LippedChannelFullEffSectionBendYcomprWebAISI, hc::MinorCase::WebCompressed, kWideThin,
         35.0, 0, kNoHoles, true, false, true, 5},
        {"web compressed, lips off 90°", LippedChannelFullEffSectionBendYcomprWebAISI,
         hc::MinorCase::WebCompressed, kSkewLips, 35.0, 0, kNoHoles, false, false, true, 3},
        {"web compressed, circular holes", LippedChannelFullEffSectionBendYcomprWebAISI,
         hc::MinorCase::WebCompressed, kWideThin, 35.0, 1, {0, 3.0, 4.0, 12.0, 0}, true, false, true, 3},
        {"web at the given stress", LippedChannelFullEffSectionBendYcomprWebAISI_, hc::MinorCase::WebAtStress,
         kWideThin, 35.0, 0, kNoHoles, true, false, true, 3},
        {"web at the given stress, lips off 90°", LippedChannelFullEffSectionBendYcomprWebAISI_,
         hc::MinorCase::WebAtStress, kSkewLips, 35.0, 0, kNoHoles, false, false, true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MessageCapture capture;
        const MinorRun engine = run(c.fn, c.g, c.f, c.holeFlag, c.holes);
        EXPECT_TRUE(capture.messages().empty());
        const hc::Holes holes{c.holes.TypeHole, c.holes.DDh, c.holes.LLh, c.holes.SSh};
        const hc::MinorResult ref =
            hc::minorAxisBending(handChannel(c.g), c.which, kE, kNu, c.f, c.holeFlag == 1 ? &holes : nullptr);
        // The case reaches what it is meant to reach, and settles before the cap.
        EXPECT_EQ(ref.b1i > 0.0, c.flangeReduced);
        EXPECT_EQ(ref.c1i > 0.0, c.lipReduced);
        EXPECT_EQ(ref.hi > (c.holeFlag == 1 ? c.holes.DDh : 0.0) + 1e-9, c.webReduced);
        EXPECT_GE(ref.passes, c.minPasses);
        EXPECT_LT(ref.passes, 50);
        const hc::Flats fl = hc::flats(handChannel(c.g));
        expectEqualsHand(engine, ref, fl.h);
        EXPECT_EQ(engine.geom.tred1, fl.t);
        EXPECT_EQ(engine.geom.tred2, fl.t);
    }
}

// With the web compressed the flange is compressed at its web end: the part
// next to the web is be/(3 + ψ) and the whole tension length la joins the
// part next to the lip. The procedure at the web's given stress takes the
// flange's stress and ψ at the lip face, by its own rule, but splits from the web
// end too (the mirrored split), never putting the ineffective zone in the
// tension part; with the lips compressed the split starts at the lip.
TEST(LippedAisiMinorAxisHandCalc, WithTheWebCompressedTheFlangeIsSplitFromTheWebEnd)
{
    const MinorRun web = run(LippedChannelFullEffSectionBendYcomprWebAISI, kWideThin, 35.0, 0, kNoHoles);
    const MinorRun given = run(LippedChannelFullEffSectionBendYcomprWebAISI_, kWideThin, 35.0, 0, kNoHoles);
    const MinorRun lips = run(LippedChannelFullEffSectionBendYcomprLipAISI, kWideThin, 35.0, 0, kNoHoles);
    ASSERT_GT(web.geom.b1i, 0.0);
    ASSERT_GT(given.geom.b1i, 0.0);
    ASSERT_GT(lips.geom.b1i, 0.0);
    EXPECT_LT(web.geom.b1e1, web.geom.b1e2);     // short part at the compressed web end
    EXPECT_LT(given.geom.b1e1, given.geom.b1e2); // likewise at the given stress
    EXPECT_LT(lips.geom.b1e2, lips.geom.b1e1);   // short part at the compressed lip end
}

// The hand calculation's states at the cap: its passes run to each of the
// caps 43..50 give the last eight states; the smallest lip-side modulus among
// them (the fibre where F acts with the lips compressed, and with the web
// compressed), the largest, and the period of the cycle (the fewest passes
// after which x̄ of pass 50 comes back, 0 when none within eight).
struct CapStates {
    hc::MinorResult smallest;
    double largest = 0.0;
    int period = 0;
};

CapStates capStates(const hc::Channel &c, double E, double f, hc::MinorCase which = hc::MinorCase::LipsCompressed)
{
    CapStates s;
    hc::MinorResult at[51];
    for (int n = 43; n <= 50; ++n) {
        at[n] = hc::minorAxisBending(c, which, E, kNu, f, nullptr, n);
        if (n == 43 || at[n].seRight < s.smallest.seRight)
            s.smallest = at[n];
        s.largest = std::max(s.largest, at[n].seRight);
    }
    for (int p = 1; p <= 7 && s.period == 0; ++p)
        if (std::fabs(at[50 - p].xc - at[50].xc) <= 1e-9 * at[50].xc)
            s.period = p;
    return s;
}

// The lips-compressed iteration of a deep channel (400 x 120 x 15 mm lips,
// 1.5 mm) never settles near the flange's ψ = 0.236, where the part next to
// the neutral axis jumps from be − b1 to be/2 (B2.3): x̄ cycles between two
// states (F 28.59, 35 kN/cm²), three (F 28.58, 39.2) or five (F 42.6; the
// 350 × 100 × 10 mm channel at F 45), up to 16 % apart. The answer must not
// be where in the cycle the cap falls: the state of the last eight passes
// with the smallest modulus at the compressed (lip) fibre stands, whole — its
// widths, x̄, properties and FullyEffective.
TEST(LippedAisiMinorAxisHandCalc, AnUnsettledIterationKeepsTheMostConservativeStateOfItsCycle)
{
    struct Cycling {
        const char *what;
        double hg, bg, cg, r, E, f;
        int period;
    };
    const Cycling cases[] = {
        {"r 0.1, E 20300, F 28.58", 40.0, 12.0, 1.5, 0.1, 20300.0, 28.58, 3},
        {"r 0.1, E 20300, F 28.59", 40.0, 12.0, 1.5, 0.1, 20300.0, 28.59, 2},
        {"r 0.15, E 20339.5, F 35", 40.0, 12.0, 1.5, 0.15, 20339.5, 35.0, 2},
        {"r 0.15, E 20339.5, F 39.2", 40.0, 12.0, 1.5, 0.15, 20339.5, 39.2, 3},
        {"r 0.15, E 20339.5, F 42.6", 40.0, 12.0, 1.5, 0.15, 20339.5, 42.6, 5},
        {"35 x 10 x 1, r 0.15, E 20339.5, F 45", 35.0, 10.0, 1.0, 0.15, 20339.5, 45.0, 5},
    };
    bool fiftiethLarger = false, fiftiethSmallest = false;
    for (const Cycling &k : cases) {
        SCOPED_TRACE(k.what);
        const TGeometryFullSectionLippedChannel g{k.hg, 0.15, k.bg, k.bg, k.cg, k.cg, 90, 90, k.r, k.r, k.r, k.r};
        const hc::Channel c = handChannel(g);
        const hc::MinorResult at50 = hc::minorAxisBending(c, hc::MinorCase::LipsCompressed, k.E, kNu, k.f);
        ASSERT_EQ(at50.passes, 50);
        ASSERT_GE(at50.lastChange, 0.001); // unsettled at the cap
        const CapStates states = capStates(c, k.E, k.f);
        ASSERT_EQ(states.period, k.period);
        ASSERT_GT(states.largest, 1.05 * states.smallest.seRight);
        fiftiethLarger = fiftiethLarger || at50.seRight > states.smallest.seRight;
        fiftiethSmallest = fiftiethSmallest || at50.seRight == states.smallest.seRight;

        MessageCapture capture;
        const MinorRun engine = run(LippedChannelFullEffSectionBendYcomprLipAISI, g, k.f, 0, kNoHoles, k.E);
        EXPECT_TRUE(capture.messages().empty());
        EXPECT_NEAR(engine.eff.WWyrighteff, states.smallest.seRight, 0.005 * states.smallest.seRight);
        expectEqualsHand(engine, states.smallest, hc::flats(c).h);
    }
    EXPECT_TRUE(fiftiethLarger);
    EXPECT_TRUE(fiftiethSmallest);
}

// With the web compressed F acts at the lips' face: of a cycle the state
// with the smallest modulus there stands (two states; six, where the
// smallest is neither of the last two passes).
TEST(LippedAisiMinorAxisHandCalc, AnUnsettledWebCompressedIterationKeepsTheSmallestLipFaceModulus)
{
    struct Cycling {
        const char *what;
        TGeometryFullSectionLippedChannel g;
        double f;
        int period;
    };
    const Cycling cases[] = {
        {"200 x 120/192 x 12/10.8, 0.7 mm, F 60", {20.0, 0.07, 12.0, 19.2, 1.2, 1.08, 90, 90, 0.3, 0.3, 0.3, 0.3}, 60.0,
         2},
        {"400 x 75/120, lips at 105°, F 60.25",
         {40.0, 0.07, 7.5, 12.0, 2.475, 2.2275, 105, 105, 0.05, 0.05, 0.05, 0.05}, 60.25, 6},
    };
    for (const Cycling &k : cases) {
        SCOPED_TRACE(k.what);
        const hc::Channel c = handChannel(k.g);
        const CapStates states = capStates(c, kE, k.f, hc::MinorCase::WebCompressed);
        ASSERT_EQ(hc::minorAxisBending(c, hc::MinorCase::WebCompressed, kE, kNu, k.f).passes, 50);
        ASSERT_EQ(states.period, k.period);
        const hc::MinorResult last = hc::minorAxisBending(c, hc::MinorCase::WebCompressed, kE, kNu, k.f);
        const hc::MinorResult beforeLast = hc::minorAxisBending(c, hc::MinorCase::WebCompressed, kE, kNu, k.f, nullptr, 49);
        if (k.period > 2) {
            EXPECT_LT(states.smallest.seRight, std::min(last.seRight, beforeLast.seRight));
        }
        MessageCapture capture;
        const MinorRun engine = run(LippedChannelFullEffSectionBendYcomprWebAISI, k.g, k.f, 0, kNoHoles);
        EXPECT_TRUE(capture.messages().empty());
        expectEqualsHand(engine, states.smallest, hc::flats(c).h);
    }
}

// Over a sweep of the lip stress the answer is the hand calculation's where
// the passes settle, and never above the smallest state of the cycle where
// they do not, whatever its period.
TEST(LippedAisiMinorAxisHandCalc, AStressSweepNeverReturnsMoreThanTheSmallestStateOfTheCycle)
{
    const TGeometryFullSectionLippedChannel g{40.0, 0.15, 12.0, 12.0, 1.5, 1.5, 90, 90, 0.15, 0.15, 0.15, 0.15};
    constexpr double E = 20339.5;
    const hc::Channel c = handChannel(g);
    int cycling = 0, longer = 0;
    for (int step = 0; step <= 400; ++step) {
        const double f = 20.0 + 0.1 * step;
        SCOPED_TRACE(f);
        const hc::MinorResult at50 = hc::minorAxisBending(c, hc::MinorCase::LipsCompressed, E, kNu, f);
        const MinorRun engine = run(LippedChannelFullEffSectionBendYcomprLipAISI, g, f, 0, kNoHoles, E);
        if (at50.passes < 50) {
            EXPECT_NEAR(engine.eff.WWyrighteff, at50.seRight, 0.005 * at50.seRight);
            continue;
        }
        const CapStates states = capStates(c, E, f);
        if (states.largest > 1.01 * states.smallest.seRight) {
            ++cycling;
            longer += states.period > 2 ? 1 : 0;
        }
        EXPECT_LE(engine.eff.WWyrighteff, states.smallest.seRight * 1.005);
    }
    // The sweep crosses cycles, some longer than two passes.
    EXPECT_GT(cycling, 5);
    EXPECT_GT(longer, 0);
}

} // namespace

namespace {

// A flange wholly on the compressed side of the neutral axis: B2.3 with both
// ends compressed, b1 + b2 within the flat width and no tension length
// joining them. With the web compressed, the narrow flange of a 258 × 179/59
// mm channel (lips 86 and 7 mm, 0.83 mm, E 20000, F 24) lies beyond the axis;
// with the lips compressed, both flanges of an 80 × 30 mm channel with 60°
// lips and 10 mm radii (F 10), whose axis lies within the web bends. The
// parts are ≥ 0 and add up to the flat widths, and the engine equals the hand
// calculation.
TEST(LippedAisiMinorAxisHandCalc, AFlangeWhollyCompressedHasNoTensionPart)
{
    const TGeometryFullSectionLippedChannel unequal{25.8, 0.083, 17.9, 5.907, 8.6, 0.7, 90, 90, 0.05, 0.05, 0.05, 0.05};
    const TGeometryFullSectionLippedChannel bent{8.0, 0.07, 3.0, 3.0, 1.863294, 1.863294, 60, 60, 1.0, 1.0, 1.0, 1.0};
    struct Case {
        const char *what;
        MinorExport fn;
        hc::MinorCase which;
        TGeometryFullSectionLippedChannel g;
        double E, f;
        int side; // the flange wholly compressed
    };
    const Case cases[] = {
        {"web compressed", LippedChannelFullEffSectionBendYcomprWebAISI, hc::MinorCase::WebCompressed, unequal, 20000.0,
         24.0, 2},
        {"web at the given stress", LippedChannelFullEffSectionBendYcomprWebAISI_, hc::MinorCase::WebAtStress, unequal,
         20000.0, 24.0, 2},
        {"lips compressed", LippedChannelFullEffSectionBendYcomprLipAISI, hc::MinorCase::LipsCompressed, bent, kE, 10.0,
         1},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        const hc::Channel c = handChannel(k.g);
        const hc::Flats fl = hc::flats(c);
        const hc::MinorResult ref = hc::minorAxisBending(c, k.which, k.E, kNu, k.f);
        ASSERT_LT(ref.passes, 50);
        // The flange's far end lies beyond the axis: the lip end with the web
        // compressed, the web end with the lips.
        const double bg = k.side == 1 ? k.g.bg1 : k.g.bg2, th = k.side == 1 ? fl.th1 : fl.th2;
        const double rLip = k.side == 1 ? k.g.r12 : k.g.r22, rWeb = k.side == 1 ? k.g.r11 : k.g.r21;
        const double la = fl.t / 2.0 + hc::flangeTip(c, bg, th) - ref.xc - std::tan(th / 2.0) * (rLip + k.g.tg);
        const double lw = fl.t / 2.0 + ref.xc - (rWeb + k.g.tg);
        EXPECT_LT(k.which == hc::MinorCase::LipsCompressed ? lw : la, 0.0);
        MessageCapture capture;
        const MinorRun engine = run(k.fn, k.g, k.f, 0, kNoHoles, k.E);
        EXPECT_TRUE(capture.messages().empty());
        const TEffGeometryLippedChannel &e = engine.geom;
        for (double part : {e.b1e1, e.b1e2, e.b1i, e.b2e1, e.b2e2, e.b2i})
            EXPECT_GE(part, 0.0);
        EXPECT_NEAR(e.b1e1 + e.b1e2 + e.b1i, fl.w1, 1e-9 * fl.w1);
        EXPECT_NEAR(e.b2e1 + e.b2e2 + e.b2i, fl.w2, 1e-9 * fl.w2);
        expectEqualsHand(engine, ref, fl.h);
    }
}

} // namespace
