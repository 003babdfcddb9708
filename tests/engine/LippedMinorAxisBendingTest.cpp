// Minor-axis bending of the single lipped channel through its six exports
// and their chains: with the lips in compression (each flange under its own
// stress reversal, both edge stiffeners at the bending stress) and with the
// web in compression (the web alone reduced). Numbers against hand
// calculations of EN 1993-1-5 4.4 written out below, closed forms and
// identities; messages byte for byte; what a refusal leaves.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "HandCalcReferences.h"
#include "LippedExportCalls.h"
#include "common/DistortionalBuckling.h"
#include "common/PlateRules.h"
#include "lipped/GrossSection.h"
#include "lipped/MinorAxisBendingLips.h"
#include "lipped/MinorAxisBendingWeb.h"

namespace korvane::lipped {
namespace {

using test::CaseInputs;
using test::kSentinel;
using test::kSentinelFlag;
using test::UniformOutputs;
using test::Variant;

constexpr double kSixDigits = 2e-5;

void expectRelative(double actual, double expected, double relative, const std::string &what)
{
    EXPECT_NEAR(actual, expected, relative * std::fabs(expected)) << what;
}

StressCaseArguments arguments(const CaseInputs &in)
{
    return {in.geometry, in.DistFlag, in.StressMode, in.E, in.Nu, in.Fy, in.GammaM0, in.SigmaComEd, in.Tcoat};
}

struct LipsRun {
    UniformOutputs out;
    MinorAxisBendingLipsTrace trace;
};

LipsRun lips(DesignRules rules, const CaseInputs &in)
{
    LipsRun r;
    minorAxisBendingLips(rules, arguments(in), r.out.gross, r.out.geom, r.out.fullyEffective, r.out.eff, &r.trace);
    return r;
}

// ---------------------------------------------------------------------------
// Lips in compression. The slender channel of the hand calculations (hg 20,
// bg1 7, bg2 6, cg 2, tg 0.1, r 0, fy 35, E 21000, ν 0.3), EC rules,
// StressMode 0, no stiffener step, so that the plate rules stand alone.
//
// Gross centroid XXcgg = 1.80465 (slender_gross); every corner gr = 0.0146447;
// xP12 = 6.9, xP22 = 5.9; bp1 = 6.87071, bp2 = 5.87071.
// λp = sqrt(12(1 − ν²)fy/(π²E))·(b/t)/sqrt(kσ) = 0.0429424·(b/t)/sqrt(kσ).
//
// Flange 1: bt1 = 1.80465 − 0.0146447 = 1.79001;
//   bc1 = (6.9 − 1.80465) − 0.0146447 = 5.08071; ψ1 = −bt1/bc1 = −0.352314;
//   kσ = 7.81 − 6.29ψ + 9.78ψ² = 11.2400 (EN 1993-1-5 Table 4.1, 0 > ψ > −1);
//   λp = 0.0429424 × 68.7071 / sqrt(11.2400) = 0.880044;
//   limit 0.5 + sqrt(0.085 − 0.055ψ) = 0.823075 < λp, so
//   ρ = (λp − 0.055(3 + ψ))/λp² = 0.948280; beff = ρ·bc1 = 4.81794;
//   b1e2 = 0.4·beff = 1.92717 (at the lip), 0.6·beff = 2.89076 next to the
//   neutral axis, plus the tension part: b1e1 = 1.79001 + 2.89076 = 4.68076;
//   b1i = bc1 − beff = 0.262773.
// Flange 2: bc2 = 4.08071, ψ2 = −0.438651, kσ = 12.4509, λp = 0.714456 below
//   the limit 0.830342: ρ = 1; b2e2 = 0.4·bc2 = 1.63228,
//   b2e1 = 1.79001 + 0.6·bc2 = 4.23843, b2i = 0.
// Lips: cp/bp ≤ 0.35, kσ = 0.5 (EN 1993-1-3 5.5.3.2(5)), λp = 1.17533,
//   ρ = 0.714729, c1e = c2e = 1.38325 (slender_compression).
// ---------------------------------------------------------------------------

TEST(LippedMinorAxisBendingLips, PlatesMatchTheHandCalculation)
{
    CaseInputs in = test::slenderInputs();
    in.DistFlag = 0;
    const LipsRun r = lips(DesignRules::Eurocode, in);
    const MinorAxisBendingLipsTrace &tr = r.trace;
    expectRelative(tr.flange[0].bt, 1.79001, kSixDigits, "bt1");
    expectRelative(tr.flange[0].bc, 5.08071, kSixDigits, "bc1");
    expectRelative(tr.flange[0].psi, -0.352314, kSixDigits, "ψ1");
    expectRelative(static_cast<double>(tr.flange[0].kSigma), 11.2400, kSixDigits, "kσ1");
    expectRelative(static_cast<double>(tr.flange[0].reduced.lambdaP), 0.880044, kSixDigits, "λp1");
    expectRelative(static_cast<double>(tr.flange[0].reduced.rho), 0.948280, kSixDigits, "ρ1");
    expectRelative(tr.flange[1].psi, -0.438651, kSixDigits, "ψ2");
    expectRelative(static_cast<double>(tr.flange[1].kSigma), 12.4509, kSixDigits, "kσ2");
    EXPECT_EQ(tr.flange[1].reduced.rho, 1.0L);

    const TEffGeometryLippedChannel &e = r.out.geom;
    expectRelative(e.b1e1, 4.68076, kSixDigits, "b1e1");
    expectRelative(e.b1e2, 1.92717, kSixDigits, "b1e2");
    EXPECT_NEAR(e.b1i, 0.262773, kSixDigits * e.bp1);
    expectRelative(e.b2e1, 4.23843, kSixDigits, "b2e1");
    expectRelative(e.b2e2, 1.63228, kSixDigits, "b2e2");
    EXPECT_EQ(e.b2i, 0.0);
    expectRelative(e.c1e, 1.38325, kSixDigits, "c1e");
    expectRelative(e.c2e, 1.38325, kSixDigits, "c2e");
    // The web lies on the tension side: whole, in two halves.
    EXPECT_EQ(e.he1, e.hp / 2);
    EXPECT_EQ(e.he2, e.hp / 2);
    EXPECT_EQ(e.hi, 0.0);
    EXPECT_EQ(e.tred1, in.geometry.tg);
    EXPECT_EQ(e.tred2, in.geometry.tg);
    EXPECT_EQ(r.out.fullyEffective, 0);

    // The EC and the detailed export give these very values.
    EXPECT_TRUE(test::sameBits(test::minorAxisBendingLips(Variant::EC, in), r.out));
    EXPECT_TRUE(test::sameBits(test::minorAxisBendingLips(Variant::Detailed, in), r.out));
}

// EN 1993-1-5 Table 4.1: row K4 (7.81 − 6.29ψ + 9.78ψ²) down to ψ = −1, row
// K6 (5.98(1 − ψ)²) below. The examples: centroid at 40 % of the notional
// width, bt/bc = 2/3: ψ = −0.667, kσ = 16.35, limit 0.5 + sqrt(0.1217) =
// 0.849; centroid beyond the middle, bt/bc = 1.5: ψ = −1.5, kσ = 5.98 × 2.5²
// = 37.375.
TEST(LippedMinorAxisBendingLips, BucklingFactorRowFollowsTheStressRatio)
{
    EXPECT_NEAR(static_cast<double>(plate::kSigmaK4OrK6(-2.0L / 3.0L)), 16.35, 1e-12);
    EXPECT_NEAR(static_cast<double>(plate::lambdaLimitInternal(-2.0L / 3.0L)), 0.849, 5e-4);
    EXPECT_NEAR(static_cast<double>(plate::kSigmaK4OrK6(-1.5L)), 37.375, 1e-12);

    // A shallow channel with wide flanges and lips has its centroid past the
    // middle of the flanges: ψ < −1 takes row K6. The slender channel's
    // flanges take row K4, each with its own ψ (unequal flanges).
    struct Case {
        const char *what;
        TGeometryFullSectionLippedChannel g;
        bool beyondMinusOne;
    };
    const Case cases[] = {
        {"shallow, lips leaning out, centroid past the middle", {2.0, 0.1, 6.0, 6.0, 1.2, 1.2, 135, 135, 0, 0, 0, 0}, true},
        {"slender, unequal flanges", test::slenderChannel(), false},
    };
    for (const Case &c : cases) {
        for (DesignRules rules : {DesignRules::Eurocode, DesignRules::SP}) {
            SCOPED_TRACE(c.what);
            CaseInputs in = test::slenderInputs();
            in.geometry = c.g;
            const LipsRun r = lips(rules, in);
            for (int k = 0; k < 2; ++k) {
                // ψ from the gross centroid, the corner widths and xP = bg − tg/2 − tan(φ/2)·tg/2.
                const double bg = k == 0 ? c.g.bg1 : c.g.bg2;
                const double phi = M_PI - (k == 0 ? c.g.Alfa1 : c.g.Alfa2) * M_PI / 180;
                const double xP = bg - c.g.tg / 2 - std::tan(phi / 2) * c.g.tg / 2;
                const double grWeb = k == 0 ? r.out.geom.gr11 : r.out.geom.gr21;
                const double grLip = k == 0 ? r.out.geom.gr12 : r.out.geom.gr22;
                const double XX = r.out.gross.XXcgg;
                const double psi = -(XX - grWeb) / ((xP - XX) - grLip);
                EXPECT_NEAR(r.trace.flange[k].psi, psi, 1e-12);
                EXPECT_EQ(psi < -1.0, c.beyondMinusOne);
                const double k4 = 7.81 - 6.29 * psi + 9.78 * psi * psi;
                const double k6 = 5.98 * (1 - psi) * (1 - psi);
                EXPECT_NEAR(static_cast<double>(r.trace.flange[k].kSigma), c.beyondMinusOne ? k6 : k4, 1e-10);
            }
        }
    }
}

// After the completion every flange's parts add up to its notional width,
// none negative, and the stiffener parts of the iteration are what the
// record keeps; a section symmetric about x has equal sides.
TEST(LippedMinorAxisBendingLips, FlangePartsAddUpToTheFlangeWidth)
{
    const TGeometryFullSectionLippedChannel symmetric{20.0, 0.1, 7.0, 7.0, 2.0, 2.0, 90, 90, 0.1, 0.1, 0.1, 0.1};
    const TGeometryFullSectionLippedChannel odd{18.0, 0.15, 6.5, 7.5, 1.6, 2.2, 80.0, 100.0, 0.3, 0.2, 0.45, 0.25};
    for (const auto &g : {test::slenderChannel(), symmetric, odd, test::stockyChannel()}) {
        for (DesignRules rules : {DesignRules::Eurocode, DesignRules::SP}) {
            for (uint8_t flag : {0, 1}) {
                for (int32_t mode : {0, 1}) {
                    SCOPED_TRACE(::testing::Message() << "bg1 " << g.bg1 << " SP " << (rules == DesignRules::SP)
                                                      << " DistFlag " << int(flag) << " StressMode " << mode);
                    CaseInputs in = test::slenderInputs();
                    in.geometry = g;
                    in.DistFlag = flag;
                    in.StressMode = mode;
                    in.SigmaComEd = 28.0;
                    const LipsRun r = lips(rules, in);
                    const TEffGeometryLippedChannel &e = r.out.geom;
                    EXPECT_NEAR(e.b1e1 + e.b1e2 + e.b1i, e.bp1, 1e-12 * e.bp1);
                    EXPECT_NEAR(e.b2e1 + e.b2e2 + e.b2i, e.bp2, 1e-12 * e.bp2);
                    EXPECT_GE(e.b1i, -1e-12);
                    EXPECT_GE(e.b2i, -1e-12);
                    EXPECT_NEAR(e.c1e + e.c1i, e.cp1, 1e-12);
                    EXPECT_LE(e.tred1, g.tg - in.Tcoat);
                    EXPECT_GT(e.tred1, 0.0);
                    EXPECT_LE(r.out.eff.AAeff, r.out.gross.AAg * (1 + 1e-12));
                    if (g.bg1 == g.bg2 && g.r11 == g.r21) {
                        EXPECT_EQ(e.b1e1, e.b2e1);
                        EXPECT_EQ(e.b1i, e.b2i);
                        EXPECT_EQ(e.c1e, e.c2e);
                        EXPECT_EQ(e.tred1, e.tred2);
                    }
                    // The stiffener's last evaluation is the section of the
                    // parts that the record keeps.
                    if (flag == 1 && r.trace.stiffeners.stiffener[0].first.chiD < 1.0) {
                        EXPECT_EQ(r.trace.stiffeners.stiffener[0].iteration.last.section.Xs,
                                  lippedStiffenerSection(prepareLippedChannel(g, in.Tcoat), StiffenerSide::Flange1,
                                                         e.b1e2, e.c1e)
                                      .Xs);
                    }
                }
            }
        }
    }
}

// EN 1993-1-3 (5.17) with the bending stress at the stiffener: the stress is
// zero at the gross centroid and fy/γM0 at the outer corner of the lip tip,
// xf = (bg − tg) + t/2 − XXcgg from the centroid for a lip at 90°; at the
// stiffener's centroid it is σs = fy/γM0·(Xs − XXcgg)/xf, and
// As,red = χd·As·(fy/γM0)/σs, so tred = t·min(1, χd·xf/(Xs − XXcgg)): more
// than the t·χd of a uniformly compressed stiffener.
TEST(LippedMinorAxisBendingLips, StiffenerThicknessTakesTheBendingStressAtTheStiffener)
{
    CaseInputs in = test::slenderInputs();
    in.GammaM0 = 1.1;
    in.SigmaComEd = 30.0;
    const double t = in.geometry.tg;
    const LipsRun r = lips(DesignRules::Eurocode, in);
    const double XX = r.out.gross.XXcgg;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const StiffenerOutcome &s = r.trace.stiffeners.stiffener[k];
        ASSERT_LT(s.first.chiD, 1.0);
        const double bg = k == 0 ? in.geometry.bg1 : in.geometry.bg2;
        const double xf = bg - t + t / 2 - XX;
        const double Xs = s.iteration.last.section.Xs;
        const double chiD = s.iteration.chi.chiD;
        const double reference = in.Fy / in.GammaM0;
        EXPECT_NEAR(r.trace.stiffenerStress[k], reference * (Xs - XX) / xf, 1e-12 * reference);
        const double expected = t * std::min(1.0, chiD * xf / (Xs - XX));
        EXPECT_NEAR(k == 0 ? r.out.geom.tred1 : r.out.geom.tred2, expected, 1e-12 * t);
        EXPECT_GT(expected, t * chiD);
        EXPECT_LT(expected, t);
    }
    // StressMode 1 takes σcom,Ed as the reference stress; the ratio is the same.
    in.StressMode = 1;
    const LipsRun designStress = lips(DesignRules::Eurocode, in);
    EXPECT_NEAR(designStress.trace.stiffenerStress[0] / r.trace.stiffenerStress[0] *
                    (r.trace.stiffeners.stiffener[0].iteration.last.section.Xs - XX) /
                    (designStress.trace.stiffeners.stiffener[0].iteration.last.section.Xs - XX),
                30.0 / (35.0 / 1.1), 1e-12);

    // A stiffener centred half way to the lip tip with χd = 0.6: As,red =
    // 0.6·As·2 = 1.2·As, so tred stays t.
    EXPECT_NEAR(static_cast<double>(distortional::reducedThicknessAtStress(0.1L, 0.6L, 0.4L, 35.0L, 17.5L)), 0.1, 1e-17);
    EXPECT_EQ(distortional::reducedThicknessAtStress(0.1L, 0.6L, 0.4L, 35.0L, 0.0L), 0.1L);
}

// SP rules, StressMode 0: the reduced area is χd·As·Fy/σs, with σs =
// Fy·(Xs − x̄)/(xP − x̄) from the centroid x̄ of the section with each
// stiffener at χd·t. Fy is the design resistance already, so γM0 enters
// nowhere: γM0 1 and 1.05 give the same outputs. By hand (sharp corners,
// lips at 90°, thin-walled parts on their midlines): x̄ = Σ A·x / Σ A over
// the web (hg − tg at x = 0), each flange's part next to the web (b·e1 at its
// half, t), its part next to the lip (b·e2 ending at the flange-lip point
// xP = bg − tg/2 − tan(φ/2)·tg/2 = bg − tg for a lip at 90°, χd·t) and
// its effective lip (c·e at xP, χd·t); tred = t·min(1, χd·(xP − x̄)/(Xs − x̄)).
TEST(LippedMinorAxisBendingLips, SpStiffenerThicknessTakesFyWithoutTheMaterialFactor)
{
    CaseInputs in = test::slenderInputs();
    const LipsRun one = lips(DesignRules::SP, in);
    in.GammaM0 = 1.05;
    const LipsRun factored = lips(DesignRules::SP, in);
    EXPECT_TRUE(test::sameBits(one.out, factored.out));
    EXPECT_TRUE(test::sameBits(test::minorAxisBendingLips(Variant::SP, in), one.out));

    const TGeometryFullSectionLippedChannel &g = in.geometry;
    const TEffGeometryLippedChannel &e = one.out.geom;
    const double t = g.tg;
    double area = (g.hg - t) * t, moment = 0.0;
    double chi[2], xP[2];
    for (int k = 0; k < 2; ++k) {
        chi[k] = one.trace.stiffeners.stiffener[k].iteration.chi.chiD;
        ASSERT_LT(chi[k], 1.0);
        constexpr double kTanHalfBend = 1.0; // lips at 90°: tan(φ/2) = tan 45°
        xP[k] = (k == 0 ? g.bg1 : g.bg2) - t / 2 - kTanHalfBend * t / 2;
        const double atWeb = k == 0 ? e.b1e1 : e.b2e1, atLip = k == 0 ? e.b1e2 : e.b2e2;
        const double lip = k == 0 ? e.c1e : e.c2e;
        const double parts[3][3] = {{atWeb * t, atWeb / 2, 0}, {atLip * chi[k] * t, xP[k] - atLip / 2, 0},
                                    {lip * chi[k] * t, xP[k], 0}};
        for (const auto &p : parts) {
            area += p[0];
            moment += p[0] * p[1];
        }
    }
    const double xBar = moment / area;
    EXPECT_NEAR(one.trace.reducedCentroid, xBar, 0.01 * xBar);
    for (int k = 0; k < 2; ++k) {
        const double Xs = one.trace.stiffeners.stiffener[k].iteration.last.section.Xs;
        const double tred = t * std::min(1.0, chi[k] * (xP[k] - xBar) / (Xs - xBar));
        EXPECT_NEAR(k == 0 ? e.tred1 : e.tred2, tred, 0.01 * tred) << k;
    }

    const LipsRun stocky = lips(DesignRules::SP, test::stockyInputs());
    EXPECT_EQ(stocky.out.geom.tred1, test::stockyChannel().tg);
    EXPECT_EQ(stocky.out.geom.tred2, test::stockyChannel().tg);
    EXPECT_EQ(stocky.out.fullyEffective, 1);
    test::expectEffectiveEqualsGross(stocky.out.eff, stocky.out.gross);
}

// Strongly unequal flanges, C100 with bg1 17.95 and bg2 5: the gross
// centroid lies beyond the lip line of the narrow flange, whose compressed
// length bc2 is negative (its stress ratio −bt/bc far above 1 would have no
// plate limit). Flange 2 and lip 2 are whole in all three variants, tred2 =
// t, no width is negative, and the wide flange's stiffener is the only
// compressed one.
TEST(LippedMinorAxisBendingLips, FlangeWhollyInTensionIsWhole)
{
    for (const double cg : {1.5, 0.5}) {
        CaseInputs in = test::slenderInputs();
        in.geometry = {10.0, 0.1, 17.95, 5.0, cg, cg, 90, 90, 0, 0, 0, 0};
        in.Fy = 35.0;
        in.GammaM0 = 1.05;
        in.SigmaComEd = 30.0;
        for (const Variant v : {Variant::Detailed, Variant::EC, Variant::SP}) {
            SCOPED_TRACE(::testing::Message() << "cg " << cg << " " << test::variantName(v));
            test::MessageCapture capture;
            const UniformOutputs out = test::minorAxisBendingLips(v, in);
            EXPECT_TRUE(capture.messages().empty());
            const TEffGeometryLippedChannel &e = out.geom;
            ASSERT_LT(e.gr21 + e.bp2, out.gross.XXcgg); // bc2 = bp2 − (XXcgg − gr21) < 0
            for (std::size_t i = 0; i < 15; ++i)
                EXPECT_GE(test::fieldsOf(e)[i], 0.0) << test::kEffGeomFieldNames[i];
            EXPECT_EQ(e.b2e1, e.bp2);
            EXPECT_EQ(e.b2e2 + e.b2i, 0.0);
            EXPECT_EQ(e.c2e, e.cp2);
            EXPECT_EQ(e.c2i, 0.0);
            EXPECT_EQ(e.tred2, in.geometry.tg);
            EXPECT_LT(e.tred1, in.geometry.tg);
            EXPECT_NEAR(e.b1e1 + e.b1e2 + e.b1i, e.bp1, 1e-12 * e.bp1);
            EXPECT_LE(out.eff.AAeff, out.gross.AAg);
            EXPECT_EQ(out.fullyEffective, 0);
        }
    }
    const StressCaseArguments args{{10.0, 0.1, 17.95, 5.0, 1.5, 1.5, 90, 90, 0, 0, 0, 0}, 1, 0, 21000.0, 0.3, 35.0,
                                   1.0, 30.0, 0.0};
    LipsRun r;
    minorAxisBendingLips(DesignRules::Eurocode, args, r.out.gross, r.out.geom, r.out.fullyEffective, r.out.eff,
                         &r.trace);
    EXPECT_TRUE(r.trace.flange[1].whole);
    EXPECT_FALSE(r.trace.flange[0].whole);
    EXPECT_EQ(r.trace.stiffeners.stiffener[1].first.chiD, 1.0);
    EXPECT_EQ(r.trace.stiffeners.stiffener[1].iteration.chi.passes, 0);
    EXPECT_GT(r.trace.stiffeners.stiffener[0].iteration.chi.passes, 0);
}

// DistFlag other than 1: no stiffener step, tred = t, the plate widths
// stand; with the step the stiffener parts grow and the thickness drops.
TEST(LippedMinorAxisBendingLips, NoStiffenerStepWithoutDistFlagOne)
{
    CaseInputs in = test::slenderInputs();
    const LipsRun treated = lips(DesignRules::Eurocode, in);
    in.DistFlag = 2;
    const LipsRun plain = lips(DesignRules::Eurocode, in);
    EXPECT_EQ(plain.out.geom.tred1, in.geometry.tg);
    EXPECT_EQ(plain.out.geom.tred2, in.geometry.tg);
    EXPECT_FALSE(plain.trace.stiffeners.ran);
    EXPECT_LT(treated.out.geom.tred1, plain.out.geom.tred1);
    EXPECT_GE(treated.out.geom.b1e2, plain.out.geom.b1e2);
    EXPECT_GE(treated.out.geom.c1e, plain.out.geom.c1e);
    EXPECT_LT(treated.out.eff.AAeff, plain.out.eff.AAeff);
}

// ---------------------------------------------------------------------------
// Web in compression. The slender channel's web under uniform compression
// (slender_compression): λp = 4.26648, ρ = 0.222299, so he1 = he2 =
// 0.5·ρ·hp = 2.20862 and hi = hp(1 − ρ) = 15.4535. Flanges and lips are
// whole, so the effective area is the gross one less hi·t.
// ---------------------------------------------------------------------------

TEST(LippedMinorAxisBendingWeb, OnlyTheWebIsReduced)
{
    namespace ref = handcalc::slender_compression;
    const CaseInputs in = test::slenderInputs();
    const UniformOutputs out = test::minorAxisBendingWeb(Variant::EC, in);
    const TEffGeometryLippedChannel &e = out.geom;
    expectRelative(e.he1, 0.5 * ref::rho_h * e.hp, kSixDigits, "he1");
    expectRelative(e.he2, 2.20862, kSixDigits, "he2");
    expectRelative(e.hi, 15.4535, kSixDigits, "hi");
    EXPECT_EQ(e.c1e, e.cp1);
    EXPECT_EQ(e.c2e, e.cp2);
    EXPECT_EQ(e.b1e1, e.bp1 / 2);
    EXPECT_EQ(e.b2e2, e.bp2 / 2);
    EXPECT_EQ(e.b1i + e.b2i + e.c1i + e.c2i, 0.0);
    EXPECT_EQ(e.tred1, in.geometry.tg);
    EXPECT_EQ(e.tred2, in.geometry.tg);
    EXPECT_EQ(out.fullyEffective, 0);
    EXPECT_NEAR(out.eff.AAeff, out.gross.AAg - e.hi * in.geometry.tg, 1e-12 * out.gross.AAg);
    // The web's loss moves the centroid towards the lips.
    EXPECT_GT(out.eff.eeNx, 0.0);

    // DistFlag is read nowhere: 0, 1 and 2 give the same bits, in every
    // variant; the detailed export gives the EC bits.
    for (Variant v : {Variant::EC, Variant::SP, Variant::Detailed}) {
        CaseInputs flagged = in;
        std::vector<UniformOutputs> runs;
        for (uint8_t flag : {0, 1, 2}) {
            flagged.DistFlag = flag;
            runs.push_back(test::minorAxisBendingWeb(v, flagged));
        }
        EXPECT_TRUE(test::sameBits(runs[0], runs[1])) << test::variantName(v);
        EXPECT_TRUE(test::sameBits(runs[0], runs[2])) << test::variantName(v);
    }
    EXPECT_TRUE(test::sameBits(test::minorAxisBendingWeb(Variant::Detailed, in), out));

    // A stocky web stays whole: the gross section, fully effective.
    const UniformOutputs stocky = test::minorAxisBendingWeb(Variant::EC, test::stockyInputs());
    EXPECT_EQ(stocky.geom.hi, 0.0);
    EXPECT_EQ(stocky.fullyEffective, 1);
    test::expectEffectiveEqualsGross(stocky.eff, stocky.gross);
}

// SP, StressMode 1: the reduced-stress form of EN 1993-1-5 Annex E takes
// each plate at λp,red = sqrt(σcom,Ed/σcr). A stocky channel, 100×50×15×3,
// has every λp,red within its limit at every stress up to Fy: it is whole
// under each of the four stress cases and never refused (the form with λp
// in its first term reduced it at almost no stress and refused it from
// 0.05 to 11.5 kN/cm²). At σcom,Ed = Fy the form is the plain factor, so a
// slender web then gets the width of StressMode 0.
TEST(LippedSpReducedStressForm, StockyChannelIsWholeAndSlenderWebMatchesAtYield)
{
    CaseInputs stocky = test::stockyInputs();
    stocky.geometry = {10.0, 0.3, 5.0, 5.0, 1.5, 1.5, 90.0, 90.0, 0.0, 0.0, 0.0, 0.0};
    stocky.Fy = 23.5;
    stocky.StressMode = 1;
    test::MessageCapture capture;
    for (int i = 0; i <= 100; ++i) {
        stocky.SigmaComEd = 0.05 + (stocky.Fy - 0.05) * i / 100;
        SCOPED_TRACE(stocky.SigmaComEd);
        for (const UniformOutputs &out :
             {test::uniformCompression(Variant::SP, stocky), test::minorAxisBendingLips(Variant::SP, stocky),
              test::minorAxisBendingWeb(Variant::SP, stocky)}) {
            EXPECT_NEAR(out.geom.b1i + out.geom.b2i + out.geom.c1i + out.geom.c2i + out.geom.hi, 0.0, 1e-12);
            EXPECT_NE(out.fullyEffective, kSentinelFlag);
        }
        const test::BendOutputs bend = test::majorAxisBending(Variant::SP, stocky);
        EXPECT_NEAR(bend.geom.hi + bend.geom.b2i + bend.geom.c2i, 0.0, 1e-12);
    }
    EXPECT_TRUE(capture.messages().empty());

    CaseInputs slender = test::slenderInputs();
    slender.SigmaComEd = slender.Fy;
    CaseInputs atYield = slender;
    atYield.StressMode = 1;
    const UniformOutputs plain = test::minorAxisBendingWeb(Variant::SP, slender);
    const UniformOutputs designStress = test::minorAxisBendingWeb(Variant::SP, atYield);
    ASSERT_GT(plain.geom.hi, 0.0);
    EXPECT_NEAR(designStress.geom.he1, plain.geom.he1, 1e-12 * plain.geom.hp);
    EXPECT_NEAR(designStress.geom.hi, plain.geom.hi, 1e-12 * plain.geom.hp);
    EXPECT_NEAR(designStress.eff.AAeff, plain.eff.AAeff, 1e-12 * plain.eff.AAeff);
}

// ---------------------------------------------------------------------------
// Messages and what a refusal leaves.
// ---------------------------------------------------------------------------

const std::string kShearOneBlank = "It is impossible to calculate the coordinates of the shear center of C-section. "
                                   "Change input data. Невозможно вычислить координаты центра изгиба для С-сечения. "
                                   "Измените данные";
const std::string kShearTwoBlanks = "It is impossible to calculate the coordinates of the shear center of C-section. "
                                    "Change input data.  Невозможно вычислить координаты центра изгиба для С-сечения. "
                                    "Измените данные";
const std::string kYield = "Lipped Channel. Yield strength is equal to zero. Update input data.  \n "
                           "С-профиль. Вычисление характеристик эффективного сечения: Предел текучести стали "
                           "равен нулю. Откорректируйте данные";
const std::string kStressEC = "Lipped Channel. The design compressive stress exceed the yield strength. Update input "
                              "data. \nС-профиль. Вычисление характеристик эффективного сечения: Расчётные сжимающие "
                              "напряжения превышают предел текучести стали. Откорректируйте данные";
const std::string kStressSP = "Lipped Channel. The design compressive stress exceeds the yield strength. Update input "
                              "data. \nС-профиль. Вычисление характеристик эффективного сечения: Расчётные сжимающие "
                              "напряжения превышают расчётное сопротивление стали по пределу текучести. "
                              "Откорректируйте данные";

enum class Load { Lips, Web };

TEST(LippedMinorAxisBending, ARefusalReportsItsTextAndLeavesTheLaterOutputsAlone)
{
    CaseInputs strip = test::slenderInputs();
    strip.geometry = {0.0, 0.0, 7.0, 6.0, 0.0, 0.0, 90.0, 90.0, 0.0, 0.0, 0.0, 0.0};
    strip.Tcoat = -0.2;
    CaseInputs yield = test::slenderInputs();
    yield.Fy = 0.0009;
    CaseInputs stress = test::slenderInputs();
    stress.Fy = 35.0;
    stress.GammaM0 = 1.1;
    stress.SigmaComEd = -31.82; // |σ| above 35/1.1 = 31.818
    CaseInputs stressSP = test::slenderInputs();
    stressSP.Fy = 24.0;
    stressSP.SigmaComEd = 24.01;

    struct Case {
        const char *what;
        Load load;
        Variant variant;
        CaseInputs in;
        const std::string &message;
        int32_t icon;
    };
    const Case cases[] = {
        {"lips EC shear centre", Load::Lips, Variant::EC, strip, kShearTwoBlanks, KorvaneIconWarning},
        {"lips detailed shear centre", Load::Lips, Variant::Detailed, strip, kShearTwoBlanks, KorvaneIconWarning},
        {"lips SP shear centre", Load::Lips, Variant::SP, strip, kShearOneBlank, KorvaneIconWarning},
        {"web EC shear centre", Load::Web, Variant::EC, strip, kShearOneBlank, KorvaneIconWarning},
        {"web SP shear centre", Load::Web, Variant::SP, strip, kShearOneBlank, KorvaneIconWarning},
        {"web detailed shear centre", Load::Web, Variant::Detailed, strip, kShearOneBlank, KorvaneIconWarning},
        {"lips SP yield", Load::Lips, Variant::SP, yield, kYield, KorvaneIconError},
        {"web detailed yield", Load::Web, Variant::Detailed, yield, kYield, KorvaneIconError},
        {"lips EC stress", Load::Lips, Variant::EC, stress, kStressEC, KorvaneIconError},
        {"web detailed stress", Load::Web, Variant::Detailed, stress, kStressEC, KorvaneIconError},
        {"lips SP stress", Load::Lips, Variant::SP, stressSP, kStressSP, KorvaneIconError},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test::MessageCapture capture;
        const UniformOutputs out = c.load == Load::Lips ? test::minorAxisBendingLips(c.variant, c.in)
                                                        : test::minorAxisBendingWeb(c.variant, c.in);
        ASSERT_EQ(capture.messages().size(), 1u);
        EXPECT_EQ(capture.messages()[0].text, c.message);
        EXPECT_EQ(capture.messages()[0].icon, c.icon);
        EXPECT_EQ(out.gross.IIw != kSentinel, c.icon == KorvaneIconError);
        EXPECT_NE(out.gross.IImin, kSentinel);
        // The notional geometry is written, no width or thickness is.
        const auto fields = test::fieldsOf(out.geom);
        for (std::size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(fields[i] != kSentinel, i >= 15) << test::kEffGeomFieldNames[i];
        EXPECT_EQ(out.fullyEffective, kSentinelFlag);
        for (double field : test::fieldsOf(out.eff))
            EXPECT_EQ(field, kSentinel);
    }
}

} // namespace
} // namespace korvane::lipped
