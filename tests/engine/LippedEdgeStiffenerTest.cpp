// The distortional step of the single lipped channel with two compressed
// edge stiffeners (EN 1993-1-3 5.5.3.1, 5.5.3.2).
#include <cmath>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "HandCalcReferences.h"
#include "common/PlateRules.h"
#include "lipped/EdgeStiffenerStep.h"
#include "lipped/GrossSection.h"
#include "lipped/LippedChannelMessages.h"

namespace korvane::lipped {
namespace {

constexpr double kPiRef = 3.14159265358979323846;

const PlateDesign kEurocode{DesignRules::Eurocode, 0, 21000.0L, 0.3L, 35.0L, 1.0L, 20.0L};

struct Prepared {
    TGrossSectionPropertiesSingle gross{};
    TEffGeometryLippedChannel eff{};
    LippedChannelGross work;
    StiffenerPlateSlenderness flange1, flange2;
};

// The gross step, then the widths of a uniformly compressed flange and lip
// as the plate step leaves them (ψ = 1, kσ = 4; the lip as an edge fold).
Prepared prepare(const TGeometryFullSectionLippedChannel &g, const PlateDesign &design)
{
    Prepared p;
    EXPECT_TRUE(grossSectionStep(g, 0.0, kShearCentreWarning, p.gross, p.eff, p.work));
    const Real t = p.work.t;
    auto side = [&](double bp, double cp, double alpha, double &be1, double &be2, double &bi, double &ce,
                    double &ci) {
        StiffenerPlateSlenderness s;
        s.flange = plate::slendernessEurocode(bp, plate::kSigmaUniform, t, design.E, design.Nu, design.Fy);
        const Real kLip = plate::kSigmaEdgeFold(plate::edgeFoldRatio(cp, bp, alpha));
        s.lip = plate::slendernessEurocode(cp, kLip, t, design.E, design.Nu, design.Fy);
        const auto flange = plate::splitUniform(bp, plate::rhoInternal(s.flange, 1.0L, plate::kLambdaLimitUniform));
        be1 = stored(flange.be1);
        be2 = stored(flange.be2);
        bi = stored(flange.ineffective);
        const auto lip = plate::splitOutstand(cp, plate::rhoOutstand(s.lip));
        ce = stored(lip.effective);
        ci = stored(lip.ineffective);
        return s;
    };
    TEffGeometryLippedChannel &e = p.eff;
    p.flange1 = side(e.bp1, e.cp1, p.work.theta1, e.b1e1, e.b1e2, e.b1i, e.c1e, e.c1i);
    p.flange2 = side(e.bp2, e.cp2, p.work.theta2, e.b2e1, e.b2e2, e.b2i, e.c2e, e.c2i);
    e.tred1 = e.tred2 = test::kSentinel;
    return p;
}

const TGeometryFullSectionLippedChannel kSymmetric{20.0, 0.15, 7.0, 7.0, 2.0, 2.0, 90.0, 90.0, 0.3, 0.3, 0.3, 0.3};
const TGeometryFullSectionLippedChannel kUnequal{20.0, 0.15, 8.0, 6.0, 2.2, 1.6, 90.0, 90.0, 0.3, 0.3, 0.3, 0.3};

TEST(LippedEdgeStiffener, OtherDistFlagsLeaveTheCoreThickness)
{
    for (uint8_t flag : {uint8_t{0}, uint8_t{2}, uint8_t{255}}) {
        Prepared p = prepare(kSymmetric, kEurocode);
        const TEffGeometryLippedChannel before = p.eff;
        const auto outcome = distortionalStepUniform(kEurocode, flag, p.work, p.flange1, p.flange2, p.eff);
        EXPECT_FALSE(outcome.ran);
        EXPECT_EQ(p.eff.tred1, p.work.t);
        EXPECT_EQ(p.eff.tred2, p.work.t);
        const auto after = test::fieldsOf(p.eff), original = test::fieldsOf(before);
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(after[i], original[i]) << test::kEffGeomFieldNames[i];
    }
}

// Hand calculation of the first evaluation of stiffener 1 (EN 1993-1-3
// 5.5.3.2, Figure 5.8) for a symmetric section with right-angled lips, from
// the widths of the plate step: the flange part and the lip part are their
// notional widths less rm·sin 45° of the corner, the corner is a quarter arc
// whose centroid lies 2rm/π from its tangent lines; both stiffeners are
// equal, so kf = 1 and b1 = b2.
TEST(LippedEdgeStiffener, FirstEvaluationMatchesTheHandCalculation)
{
    Prepared p = prepare(kSymmetric, kEurocode);
    const TEffGeometryLippedChannel widths = p.eff;
    const auto outcome = distortionalStepUniform(kEurocode, 1, p.work, p.flange1, p.flange2, p.eff);
    ASSERT_TRUE(outcome.ran);

    const double tg = kSymmetric.tg, t = tg, rm = kSymmetric.r12 + tg / 2;
    const double xP = kSymmetric.bg1 - tg, hw = kSymmetric.hg - tg;
    const double delta = rm * std::sqrt(0.5);
    const double bf = widths.b1e2 - delta, cf = widths.c1e - delta;
    const double aF = bf * t, xF = xP - rm - bf / 2;
    const double aC = kPiRef / 2 * rm * t, xC = xP - rm + 2 * rm / kPiRef, yC = rm - 2 * rm / kPiRef;
    const double iC = rm * rm * rm * t * (kPiRef / 4 - 2 / kPiRef);
    const double aL = cf * t, yL = rm + cf / 2;
    const double As = aF + aC + aL;
    const double Xs = (aF * xF + aC * xC + aL * xP) / As;
    const double Ys = (aC * yC + aL * yL) / As;
    const double Is = t * t * t * bf / 12 + iC + aC * yC * yC + t * cf * cf * cf / 12 + aL * yL * yL - Ys * Ys * As;
    const double E = 21000, nu = 0.3, fy = 35;
    const double K = E * t * t * t / (4 * (1 - nu * nu)) / (Xs * Xs * hw + Xs * Xs * Xs + 0.5 * Xs * Xs * hw * 1.0);
    const double sigmaCr = 2 * std::sqrt(K * E * Is) / As;
    const double lambdaD = std::sqrt(fy / sigmaCr);
    const double chi = lambdaD <= 0.65 ? 1.0 : lambdaD < 1.38 ? 1.47 - 0.723 * lambdaD : 0.66 / lambdaD;

    const StiffenerBuckling &first = outcome.stiffener[0].first;
    EXPECT_NEAR(first.section.As, As, 1e-12 * As);
    EXPECT_NEAR(first.section.Xs, Xs, 1e-12 * Xs);
    EXPECT_NEAR(first.section.Ys, Ys, 1e-12 * Ys);
    EXPECT_NEAR(first.section.Is, Is, 1e-11 * Is);
    EXPECT_NEAR(first.K, K, 1e-11 * K);
    EXPECT_NEAR(first.sigmaCr, sigmaCr, 1e-11 * sigmaCr);
    EXPECT_NEAR(first.lambdaD, lambdaD, 1e-11 * lambdaD);
    EXPECT_NEAR(first.chiD, chi, 1e-11);
    EXPECT_LT(chi, 1.0) << "the section should need the iteration";
}

TEST(LippedEdgeStiffener, IterationReducesTheThicknessAndWidensTheParts)
{
    Prepared p = prepare(kSymmetric, kEurocode);
    const TEffGeometryLippedChannel plateStep = p.eff;
    const auto outcome = distortionalStepUniform(kEurocode, 1, p.work, p.flange1, p.flange2, p.eff);
    const StiffenerOutcome &s1 = outcome.stiffener[0];
    EXPECT_GE(s1.iteration.chi.passes, 1);
    EXPECT_LT(s1.iteration.chi.passes, 50);
    EXPECT_LT(s1.iteration.chi.chiD, 1.0);
    // tred = t·As,red/As with As,red = χd·As.
    EXPECT_NEAR(p.eff.tred1, p.work.t * s1.iteration.chi.chiD, 1e-15);
    EXPECT_LT(p.eff.tred1, p.work.t);
    // A symmetric section gets equal stiffeners.
    EXPECT_EQ(p.eff.tred1, p.eff.tred2);
    EXPECT_EQ(p.eff.b1e2, p.eff.b2e2);
    EXPECT_EQ(p.eff.c1e, p.eff.c2e);
    // The parts next to the web keep the plate step's value; the others are
    // at least as wide as the plate step made them and still fill the
    // notional widths.
    EXPECT_EQ(p.eff.b1e1, plateStep.b1e1);
    EXPECT_GE(p.eff.b1e2, plateStep.b1e2);
    EXPECT_GE(p.eff.c1e, plateStep.c1e);
    EXPECT_NEAR(p.eff.b1e1 + p.eff.b1e2 + p.eff.b1i, p.eff.bp1, 1e-14);
    EXPECT_NEAR(p.eff.c1e + p.eff.c1i, p.eff.cp1, 1e-14);
    EXPECT_GE(p.eff.b1i, 0.0);
    // The record holds the widths of the last pass.
    const StiffenerSection last = lippedStiffenerSection(p.work, StiffenerSide::Flange1, p.eff.b1e2, p.eff.c1e);
    EXPECT_EQ(last.As, s1.iteration.last.section.As);
    EXPECT_EQ(last.Xs, s1.iteration.last.section.Xs);
}

// Stiffener 2 iterates against stiffener 1 as it was first evaluated, not
// against stiffener 1's iterated state. What only stiffener 1's iteration
// sees (the slenderness of flange 1 and lip 1) changes stiffener 1's result
// but not one bit of stiffener 2's.
TEST(LippedEdgeStiffener, SecondStiffenerIteratesAgainstTheFirstOnesFirstEvaluation)
{
    Prepared a = prepare(kUnequal, kEurocode);
    Prepared b = a;
    b.flange1.flange *= 1.6L;
    b.flange1.lip *= 1.6L;
    const auto outA = distortionalStepUniform(kEurocode, 1, a.work, a.flange1, a.flange2, a.eff);
    const auto outB = distortionalStepUniform(kEurocode, 1, b.work, b.flange1, b.flange2, b.eff);
    ASSERT_GE(outA.stiffener[0].iteration.chi.passes, 1);
    ASSERT_GE(outA.stiffener[1].iteration.chi.passes, 1);
    EXPECT_NE(a.eff.tred1, b.eff.tred1);
    EXPECT_NE(outA.stiffener[0].iteration.last.section.Xs, outB.stiffener[0].iteration.last.section.Xs);
    EXPECT_EQ(a.eff.tred2, b.eff.tred2);
    EXPECT_EQ(a.eff.b2e2, b.eff.b2e2);
    EXPECT_EQ(a.eff.c2e, b.eff.c2e);
    EXPECT_EQ(outA.stiffener[1].iteration.chi.passes, outB.stiffener[1].iteration.chi.passes);
}

// The distortional slenderness takes fy/γM0 in the Eurocode variants and fy
// in the SP variants (the plate slenderness takes fy in both); at the design
// stress it takes σcom,Ed, and a design stress of fy/γM0 gives the result of
// StressMode 0. StressMode 2 acts as 0.
TEST(LippedEdgeStiffener, DistortionalSlendernessByVariantAndStressMode)
{
    PlateDesign ec = kEurocode;
    ec.GammaM0 = 1.25L;
    PlateDesign sp = ec;
    sp.rules = DesignRules::SP;
    PlateDesign ecAtDesignStress = ec;
    ecAtDesignStress.stressMode = 1;
    ecAtDesignStress.SigmaComEd = 35.0L / 1.25L;
    PlateDesign ecModeTwo = ec;
    ecModeTwo.stressMode = 2;

    auto run = [](const PlateDesign &design, TEffGeometryLippedChannel &eff) {
        Prepared p = prepare(kUnequal, kEurocode);
        const auto outcome = distortionalStepUniform(design, 1, p.work, p.flange1, p.flange2, p.eff);
        eff = p.eff;
        return outcome;
    };
    TEffGeometryLippedChannel effEC, effSP, effStress, effTwo;
    const auto outEC = run(ec, effEC);
    const auto outSP = run(sp, effSP);
    const auto outStress = run(ecAtDesignStress, effStress);
    const auto outTwo = run(ecModeTwo, effTwo);

    const double ratio = outSP.stiffener[0].first.lambdaD / outEC.stiffener[0].first.lambdaD;
    EXPECT_NEAR(ratio * ratio, 1.25, 1e-14);
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(outStress.stiffener[k].iteration.chi.chiD, outEC.stiffener[k].iteration.chi.chiD, 1e-15);
        EXPECT_EQ(outTwo.stiffener[k].iteration.chi.chiD, outEC.stiffener[k].iteration.chi.chiD);
    }
    EXPECT_NEAR(effStress.tred1, effEC.tred1, 1e-15);
    EXPECT_NEAR(effStress.b2e2, effEC.b2e2, 1e-14);
    EXPECT_EQ(effTwo.tred2, effEC.tred2);
}

// The slender channel of the hand-calculation references in uniform
// compression: the plate step's widths, the first evaluation of both
// stiffeners and the iterated result, each stiffener against the other's
// first evaluation. The references carry six significant digits; the
// ineffective widths, small differences of large numbers, are compared
// with an absolute tolerance.
TEST(LippedEdgeStiffener, UniformCompressionMatchesTheHandCalculationReferences)
{
    namespace in = handcalc::slender_channel;
    namespace ref = handcalc::slender_compression;
    const TGeometryFullSectionLippedChannel section{in::hg, in::tg, in::bg1, in::bg2, in::cg1, in::cg2,
                                                    in::Alfa1, in::Alfa2, in::r11, in::r12, in::r21, in::r22};
    const PlateDesign design{DesignRules::Eurocode, in::StressMode, in::E, in::Nu, in::Fy, in::GammaM0,
                             in::SigmaComEd};
    Prepared p = prepare(section, design);
    constexpr double sixDigits = 2e-5;
    auto near = [](double actual, double expected, double relative, const char *what) {
        EXPECT_NEAR(actual, expected, relative * std::fabs(expected)) << what;
    };
    near(static_cast<double>(p.flange1.flange), ref::lambda_p_b1, sixDigits, "flange 1 λp");
    near(static_cast<double>(p.flange2.flange), ref::lambda_p_b2, sixDigits, "flange 2 λp");
    near(static_cast<double>(p.flange1.lip), ref::lambda_p_c1, sixDigits, "lip λp");
    near(p.eff.b1e2, ref::b1e2_plate, sixDigits, "b1e2 of the plate step");
    near(p.eff.b2e2, ref::b2e2_plate, sixDigits, "b2e2 of the plate step");
    near(p.eff.c1e, ref::c1e_plate, sixDigits, "c1e of the plate step");

    const auto outcome = distortionalStepUniform(design, in::DistFlag, p.work, p.flange1, p.flange2, p.eff);
    const StiffenerBuckling &first1 = outcome.stiffener[0].first, &first2 = outcome.stiffener[1].first;
    near(first1.section.As, ref::As1_first, sixDigits, "As1");
    near(first1.section.Is, ref::Is1_first, sixDigits, "Is1");
    near(first1.section.Xs, ref::Xs1_first, sixDigits, "Xs1");
    near(first1.section.Ys, ref::Ys1_first, sixDigits, "Ys1");
    near(first2.section.As, ref::As2_first, sixDigits, "As2");
    near(first2.section.Is, ref::Is2_first, sixDigits, "Is2");
    near(first2.section.Xs, ref::Xs2_first, sixDigits, "Xs2");
    near(first1.K, ref::K1_first, sixDigits, "K1");
    near(first2.K, ref::K2_first, sixDigits, "K2");
    near(first1.sigmaCr, ref::sigma_cr_s1_first, sixDigits, "σcr,s1");
    near(first2.sigmaCr, ref::sigma_cr_s2_first, sixDigits, "σcr,s2");
    near(first1.lambdaD, ref::lambda_d1_first, sixDigits, "λd1");
    near(first2.lambdaD, ref::lambda_d2_first, sixDigits, "λd2");
    near(first1.chiD, ref::chi_d1_first, sixDigits, "χd1");
    near(first2.chiD, ref::chi_d2_first, sixDigits, "χd2");

    const StiffenerIteration &it1 = outcome.stiffener[0].iteration, &it2 = outcome.stiffener[1].iteration;
    near(it1.chi.chiD, ref::chi_d1, sixDigits, "χd1 iterated");
    near(it2.chi.chiD, ref::chi_d2, sixDigits, "χd2 iterated");
    near(it1.last.section.As, ref::As1, sixDigits, "As1 iterated");
    near(it1.last.section.Xs, ref::Xs1, sixDigits, "Xs1 iterated");
    near(it1.last.K, ref::K1, sixDigits, "K1 iterated");
    near(it2.last.section.As, ref::As2, sixDigits, "As2 iterated");
    near(it2.last.section.Is, ref::Is2, sixDigits, "Is2 iterated");
    near(it2.last.sigmaCr, ref::sigma_cr_s2, sixDigits, "σcr,s2 iterated");

    const TEffGeometryLippedChannel &e = p.eff;
    near(e.tred1, ref::tred1, sixDigits, "tred1");
    near(e.tred2, ref::tred2, sixDigits, "tred2");
    near(e.b1e1, ref::b1e1, sixDigits, "b1e1");
    near(e.b1e2, ref::b1e2, sixDigits, "b1e2");
    near(e.b2e1, ref::b2e1, sixDigits, "b2e1");
    near(e.b2e2, ref::b2e2, sixDigits, "b2e2");
    near(e.c1e, ref::c1e, sixDigits, "c1e");
    near(e.c2e, ref::c2e, sixDigits, "c2e");
    EXPECT_NEAR(e.b1i, ref::b1i, sixDigits * e.bp1) << "b1i";
    EXPECT_NEAR(e.b2i, ref::b2i, sixDigits * e.bp2) << "b2i";
    EXPECT_NEAR(e.c1i, ref::c1i, sixDigits * e.cp1) << "c1i";
    EXPECT_NEAR(e.c2i, ref::c2i, sixDigits * e.cp2) << "c2i";
}

// A stocky stiffener (χd = 1 at the first evaluation) is not iterated.
TEST(LippedEdgeStiffener, StockyStiffenerKeepsTheCoreThicknessWithoutIteration)
{
    const TGeometryFullSectionLippedChannel stocky{10.0, 0.4, 5.0, 5.0, 1.5, 1.5, 90.0, 90.0, 0.4, 0.4, 0.4, 0.4};
    PlateDesign design = kEurocode;
    design.Fy = 23.5L;
    Prepared p = prepare(stocky, design);
    const TEffGeometryLippedChannel before = p.eff;
    const auto outcome = distortionalStepUniform(design, 1, p.work, p.flange1, p.flange2, p.eff);
    for (int k = 0; k < 2; ++k) {
        EXPECT_GE(outcome.stiffener[k].first.chiD, 1.0);
        EXPECT_EQ(outcome.stiffener[k].iteration.chi.passes, 0);
    }
    EXPECT_EQ(p.eff.tred1, p.work.t);
    EXPECT_EQ(p.eff.tred2, p.work.t);
    EXPECT_EQ(p.eff.b1e2, before.b1e2);
    EXPECT_EQ(p.eff.c2e, before.c2e);
}

} // namespace
} // namespace korvane::lipped
