// Effective sections of the channel with double-bent lips: uniform compression and
// major-axis bending against the independent hand calculation (EN 1993-1-3 / 1-5),
// minor-axis bending with the web compressed against its closed form, a stocky section
// fully effective in every export, and the rules that the load cases keep.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>

#include "HandCalcPlus.h"
#include "PlusExportCalls.h"
#include "common/ArithmeticGuard.h"
#include "plus/PlusPlates.h"
#include "plus/PlusStiffener.h"

namespace korvane::test {
namespace {

namespace hc = handcalc_plus;

void expectWithin(double actual, double expected, double relative, const char *what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * relative) << what;
}

// The first χd of a stiffener as the engine evaluates it from the first-pass widths
// (the uniform-compression widths with the distortional check off).
struct FirstChi {
    double chi1, chi2;
};

FirstChi firstChiUniform(const TGeometryFullSectionLippedChannelPLUS &g)
{
    PlusInputs in;
    in.DistFlag = 0;
    const PlusOutputs first = callPlus(LippedChannelPLUSFullEffSectionUniformCompEC, g, in);
    const plus::PlusSection s = plus::preparePlusSection(g, 0.0);
    CheckedStresses checked{in.Fy, in.GammaM0, in.SigmaComEd};
    const PlateDesign design = plus::plusPlateDesign(DesignRules::Eurocode, 0, in.E, in.Nu, checked);
    const StiffenerSection s1 = plus::plusStiffenerSection(s, plus::Side::One, {first.geom.b1e2, first.geom.d1e});
    const StiffenerSection s2 = plus::plusStiffenerSection(s, plus::Side::Two, {first.geom.b2e2, first.geom.d2e});
    const double b1 = s.side1.bm - s1.Xs, b2 = s.side2.bm - s2.Xs;
    return {plus::stiffenerBuckling(design, s, plus::Side::One, s1, b2, s2.As / s1.As).chiD,
            plus::stiffenerBuckling(design, s, plus::Side::Two, s2, b1, s1.As / s2.As).chiD};
}

TEST(PlusUniformCompression, AgreesWithTheHandCalculation)
{
    const hc::UniformCompression hand = hc::uniformCompression();
    const PlusOutputs out = callPlus(LippedChannelPLUSFullEffSectionUniformCompEC, slenderPlus());
    const auto &e = out.geom;
    // EN 1993-1-5 4.4: first-pass plates; the web is not part of a stiffener.
    expectWithin(e.b1e1, hand.b1e, 0.01, "b1e1");
    expectWithin(e.b2e1, hand.b2e, 0.01, "b2e1");
    expectWithin(e.he1, hand.he, 0.01, "he1");
    expectWithin(e.he2, hand.he, 0.01, "he2");
    // EN 1993-1-3 5.5.3.2: the stiffeners, first and refined.
    const FirstChi first = firstChiUniform(slenderPlus());
    expectWithin(first.chi1, hand.st1.first.chi, 0.01, "first chi 1");
    expectWithin(first.chi2, hand.st2.first.chi, 0.01, "first chi 2");
    expectWithin(e.tred1 / e.t, hand.st1.last.chi, 0.01, "refined chi 1");
    expectWithin(e.tred2 / e.t, hand.st2.last.chi, 0.01, "refined chi 2");
    expectWithin(e.tred1, hand.tred1, 0.01, "tred1");
    expectWithin(e.tred2, hand.tred2, 0.01, "tred2");
    expectWithin(e.b1e2, hand.st1.atLip, 0.01, "b1e2");
    expectWithin(e.b2e2, hand.st2.atLip, 0.01, "b2e2");
    expectWithin(e.d1e, hand.st1.ret, 0.01, "d1e");
    expectWithin(e.d2e, hand.st2.ret, 0.01, "d2e");
    EXPECT_NEAR(e.b1i, e.bp1 - hand.b1e - hand.st1.atLip, 0.01 * e.bp1);
    EXPECT_NEAR(e.hi, e.hp - 2 * hand.he, 0.01 * e.hp);
    // Stiffener 2 is refined with the final lever of stiffener 1; refined together with
    // the first lever (plain EN 5.5.3.2(10) leaves the order open) its χd is 0.3 % lower.
    EXPECT_NEAR(hand.st2.last.chi / hand.plainEnChi2 - 1.0, 0.0034, 0.0005);
    // The effective section.
    const auto &f = out.eff;
    expectWithin(f.AAeff, hand.eff.A, 0.01, "AAeff");
    expectWithin(f.IIxeff, hand.eff.Ix, 0.01, "IIxeff");
    expectWithin(f.IIyeff, hand.eff.Iy, 0.01, "IIyeff");
    EXPECT_NEAR(f.eeNx, hand.eff.xc - hand.gross.xc, 0.01 * std::fabs(hand.eff.xc - hand.gross.xc));
    EXPECT_NEAR(f.eeNy, hand.eff.yc - hand.gross.yc, 0.01 * std::fabs(hand.eff.yc - hand.gross.yc));
    // The lip-side fibre as these sections have always been measured: the farther lip
    // line plus a quarter of tred1 + tred2 (half the mean reduced thickness).
    EXPECT_NEAR(f.XXrighteff, 6.9 - f.XXceff + (e.tred1 + e.tred2) / 4, 1e-12);
    EXPECT_EQ(out.fullyEffective, 0);
}

TEST(PlusEdgeStiffener, SectionAgreesWithTheStiffenerBuiltFromItsPieces)
{
    // The five-part stiffener in its own axes against the same parts placed in the section
    // and summed there (arcs integrated), for a return parallel to its flange (side 1) and
    // one leaning 20° (side 2), at effective widths shorter than the flats.
    const hc::Input in;
    const hc::Geometry g = hc::geometry(in);
    const plus::PlusSection s = plus::preparePlusSection(slenderPlus(), 0.0);
    for (auto [side, sg] : {std::pair{plus::Side::One, g.s1}, std::pair{plus::Side::Two, g.s2}}) {
        const double atLip = 0.4 * sg.bp, ret = 0.8 * sg.dp;
        const StiffenerSection engine = plus::plusStiffenerSection(s, side, {atLip, ret});
        const hc::Sums hand = hc::sum(hc::stiffenerPieces(g, sg, atLip, ret, g.t, false));
        EXPECT_NEAR(engine.As, hand.A, 1e-6 * hand.A);
        EXPECT_NEAR(sg.bm - engine.Xs, hand.xc, 1e-6);
        EXPECT_NEAR(engine.Ys, hand.yc, 1e-6);
        // The return's own term: the system takes the cube of its projected height,
        // t·(l·sin u)³/12, where the strip has t·l³·sin²u/12 + l·t³·cos²u/12 (0.02 % of Is
        // for the parallel return, 0.1 % for the leaning one); otherwise the two agree.
        const double l = ret - sg.deltaB, su = std::sin(sg.u), cu = std::cos(sg.u);
        const double strip = g.t * l * l * l * su * su / 12 + l * g.t * g.t * g.t * cu * cu / 12;
        const double projected = g.t * std::pow(l * su, 3) / 12;
        EXPECT_NEAR(engine.Is, hand.Ix - strip + projected, 1e-5 * hand.Ix);
    }
}

TEST(PlusMajorAxisBending, AgreesWithTheHandCalculation)
{
    const hc::MajorAxisBending hand = hc::majorAxisBending();
    const PlusOutputs out = callPlus(LippedChannelPLUSFullEffSectionBendXEC, slenderPlus());
    const auto &e = out.geom;
    expectWithin(e.b2e1, hand.b2e, 0.01, "b2e1");
    expectWithin(e.tred2 / e.t, hand.st2.last.chi, 0.01, "refined chi 2");
    expectWithin(e.tred2, hand.tred2, 0.01, "tred2");
    expectWithin(e.b2e2, hand.st2.atLip, 0.01, "b2e2");
    expectWithin(e.d2e, hand.st2.ret, 0.01, "d2e");
    // The compressed zone bc = yc − gr11 of the web. The system places the neutral axis
    // from midline lengths with whole return lengths as lever arms; the centroid of the
    // effective pieces puts it 0.05 % nearer flange 2.
    const double yc = e.he1 + e.he2 + e.hi + e.gr11;
    expectWithin(yc, hand.yc, 0.001, "neutral axis");
    EXPECT_GT(yc, hand.yc);
    expectWithin(e.he1, hand.he1, 0.01, "he1");
    expectWithin(e.he2, hand.he2, 0.01, "he2");
    EXPECT_NEAR(e.hi, hand.hi, 0.01 * e.hp);
    // The tension side stays whole at t.
    EXPECT_EQ(e.d1e, e.dp1);
    EXPECT_EQ(e.d1i, 0.0);
    EXPECT_EQ(e.b1i, 0.0);
    EXPECT_EQ(e.tred1, e.t);
    expectWithin(out.eff.IIxeff, hand.eff.Ix, 0.01, "IIxeff");
    expectWithin(out.eff.WWxupeff, hand.Wup, 0.01, "WWxupeff");
    expectWithin(out.eff.WWxdowneff, hand.Wdown, 0.01, "WWxdowneff");
    EXPECT_LT(out.eff.eeNy, 0.0);
    EXPECT_EQ(out.fullyEffective, 0);
}

TEST(PlusMajorAxisBending, SpNeutralAxisSettlesWithTheWebInItsZones)
{
    // SP: the neutral axis is placed again with the web split at its zones until it moves
    // by less than 0.1 %. At the last place, the first moment about flange 2 of the zones
    // (tension zone ht, he1 below the axis, he2 + gr11 below flange 2) and of the fixed
    // parts (side 1 whole, flange 2, lip 2 and return 2 at tred2) puts it back there.
    const TGeometryFullSectionLippedChannelPLUS geometry = slenderPlus();
    const PlusOutputs ec = callPlus(LippedChannelPLUSFullEffSectionBendXEC, geometry);
    const PlusOutputs sp = callPlus(LippedChannelPLUSFullEffSectionBendXSP, geometry);
    const auto &e = sp.geom;
    ASSERT_GT(e.hi, 0.0);
    const hc::Geometry g = hc::geometry(hc::Input{});
    const double t = e.t, tr = e.tred2, hm = g.hm, gr = e.gr11;
    const hc::SideGeometry &a = g.s1, &b = g.s2;
    const double yc = e.he1 + e.he2 + e.hi + gr, ht = hm - yc, ret = e.d2e + e.gr24;
    const double area = (a.dm + a.cm + a.bm + ht + e.he1 + e.he2 + gr + e.b2e1 + gr) * t
        + (e.b2e2 + gr + b.cm + ret) * tr;
    const double moment = (hm - a.cm - std::sin(a.u) * a.dm) * a.dm * t + (hm - a.cm / 2) * a.cm * t + a.bm * hm * t
        + (hm - ht / 2) * ht * t + (yc - (e.he1 + gr) / 2) * e.he1 * t + (e.he2 + gr) * (e.he2 + gr) / 2 * t
        + b.cm * b.cm / 2 * tr + (b.cm + std::sin(b.u) * ret) * ret * tr;
    EXPECT_NEAR(moment / area, yc, 0.002 * yc);
    // Taking the ineffective zone out moves the axis towards flange 1.
    EXPECT_GT(yc, ec.geom.he1 + ec.geom.he2 + ec.geom.hi + gr);
}

TEST(PlusMinorAxisBendingWeb, MeetsItsClosedForm)
{
    for (int32_t stressMode : {0, 1}) {
        PlusInputs in;
        in.StressMode = stressMode;
        in.SigmaComEd = 20.0;
        const PlusOutputs out = callPlus(LippedChannelPLUSFullEffSectionBendYcomprWebEC, slenderPlus(), in);
        const auto &e = out.geom;
        // EN 1993-1-5 4.4(2), ψ = 1, kσ = 4; at the design stress 4.4(4).
        double lambda = 1.052 / 2.0 * (e.hp / e.t) * std::sqrt(in.Fy / in.E);
        if (stressMode == 1)
            lambda *= std::sqrt(in.SigmaComEd / (in.Fy / in.GammaM0));
        const double rho = (lambda - 0.22) / (lambda * lambda);
        ASSERT_LT(rho, 1.0);
        EXPECT_NEAR(e.he1, 0.5 * rho * e.hp, 1e-12);
        EXPECT_NEAR(e.hi, (1 - rho) * e.hp, 1e-12);
        // Only the web loses area, at x = 0: the centroid moves out by AAg/AAeff.
        const double AAeff = out.gross.AAg - (1 - rho) * e.hp * e.t;
        EXPECT_NEAR(out.eff.AAeff, AAeff, 1e-12 * AAeff);
        EXPECT_NEAR(out.eff.XXceff, out.gross.XXcgg * out.gross.AAg / AAeff, 1e-12);
        EXPECT_EQ(e.b1i + e.b2i + e.d1i + e.d2i, 0.0);
        EXPECT_EQ(e.tred1, e.t);
        EXPECT_EQ(out.fullyEffective, 0);

        // Neither the distortional switch nor Poisson's ratio enters this case.
        PlusInputs other = in;
        other.DistFlag = 0;
        other.Nu = 0.25;
        const PlusOutputs again = callPlus(LippedChannelPLUSFullEffSectionBendYcomprWebEC, slenderPlus(), other);
        EXPECT_TRUE(sameBits(again, out));
    }
}

// hg 10, tg 0.3, bg 5, cg 1.5, dg 0.8, r 0.2: every plate below its limit, every
// stiffener with χd = 1.
const TGeometryFullSectionLippedChannelPLUS kStocky{10.0, 0.3, 5.0, 5.0, 1.5, 1.5, 0.8, 0.8, 90.0, 90.0, 0.2};

TEST(PlusEffectiveSection, StockySectionIsFullyEffectiveInEveryExport)
{
    PlusInputs in;
    in.Fy = 23.5;
    in.SigmaComEd = 23.5;
    for (const PlusCase &c : kPlusCases) {
        const PlusOutputs ec = callPlus(c.ec, kStocky, in);
        const PlusOutputs sp = callPlus(c.sp, kStocky, in);
        const PlusOutputs detailed = callPlusDetailed(c.detailed, kStocky, in);
        for (const PlusOutputs *out : {&ec, &sp, &detailed}) {
            SCOPED_TRACE(c.name);
            const auto &g = out->gross;
            const auto &f = out->eff;
            EXPECT_EQ(out->fullyEffective, 1);
            EXPECT_NEAR(f.AAeff, g.AAg, 1e-12 * g.AAg);
            EXPECT_NEAR(f.XXceff, g.XXcgg, 1e-12);
            EXPECT_NEAR(f.YYceff, g.YYcgg, 1e-12);
            EXPECT_NEAR(f.IIxeff, g.IIxg, 1e-12 * g.IIxg);
            EXPECT_NEAR(f.IIyeff, g.IIyg, 1e-12 * g.IIyg);
            EXPECT_NEAR(f.XXrighteff, g.XXgright, 1e-12);
            EXPECT_NEAR(f.WWxupeff, g.WWxgup, 1e-12 * g.WWxgup);
            EXPECT_NEAR(f.WWyrighteff, g.WWygright, 1e-12 * g.WWygright);
            EXPECT_NEAR(f.eeNx, 0.0, 1e-12);
            EXPECT_NEAR(f.eeNy, 0.0, 1e-12);
            EXPECT_EQ(out->geom.tred1, out->geom.t);
            EXPECT_EQ(out->geom.tred2, out->geom.t);
        }
    }
}

TEST(PlusEffectiveSection, DetailedEqualsEcBitForBitAndSpSharesTheGross)
{
    PlusInputs slender;
    slender.SigmaComEd = 30.0;
    for (const PlusCase &c : kPlusCases) {
        for (int32_t stressMode : {0, 1}) {
            SCOPED_TRACE(c.name);
            PlusInputs in = slender;
            in.StressMode = stressMode;
            const PlusOutputs ec = callPlus(c.ec, slenderPlus(), in);
            const PlusOutputs detailed = callPlusDetailed(c.detailed, slenderPlus(), in);
            EXPECT_TRUE(sameBits(ec, detailed));
            // The detailed parameter list puts zz0g tenth, before iiixg.
            EXPECT_EQ(detailed.gross.zz0g, ec.gross.zz0g);
            const PlusOutputs sp = callPlus(c.sp, slenderPlus(), in);
            EXPECT_EQ(std::memcmp(&sp.gross, &ec.gross, sizeof ec.gross), 0);
            EXPECT_EQ(std::memcmp(&sp.geom.rc, &ec.geom.rc, 15 * sizeof(double)), 0);
        }
    }
}

TEST(PlusEffectiveSection, StressModeOtherThanOneActsAsZeroAndDistFlagZeroKeepsTheThickness)
{
    for (const PlusCase &c : kPlusCases) {
        SCOPED_TRACE(c.name);
        PlusInputs zero, two;
        two.StressMode = 2;
        zero.SigmaComEd = two.SigmaComEd = 12.0;
        const PlusOutputs a = callPlus(c.ec, slenderPlus(), zero);
        const PlusOutputs b = callPlus(c.ec, slenderPlus(), two);
        EXPECT_TRUE(sameBits(a, b));
        PlusInputs off;
        off.DistFlag = 0;
        const PlusOutputs noCheck = callPlus(c.sp, slenderPlus(), off);
        EXPECT_EQ(noCheck.geom.tred1, noCheck.geom.t);
        EXPECT_EQ(noCheck.geom.tred2, noCheck.geom.t);
    }
}

TEST(PlusEffectiveSection, ZeroGammaM0IsTheGuardsDivisionByZero)
{
    PlusInputs in;
    in.GammaM0 = 0.0;
    try {
        (void)callPlus(LippedChannelPLUSFullEffSectionUniformCompEC, slenderPlus(), in);
        FAIL() << "no error";
    } catch (const korvane::ArithmeticError &error) {
        EXPECT_STREQ(error.what(), korvane::kDivisionByZeroText);
    }
}

} // namespace
} // namespace korvane::test
