// AISI S100 minor-axis bending of the single lipped channel stops only at a
// fixed point of the neutral axis x̄. Near a switch of the plate rules (λ =
// 0.673, ψ = 0.236) the passes may run through a cycle in which two
// consecutive states lie within 0.1 %, or creep towards a limit beyond a
// switch; a run that stopped there returned a state that is not the answer,
// up to 16 % above it. The reference is the hand calculation of
// HandCalcAISIMinorAxis.h run to 1e-12 of x̄ (minorAxisFixedPoint): its fixed
// point, or, where the passes never settle, the cycle's state with the
// smallest modulus at the fibre where F acts.
//
// A flange compressed at both ends (the web compressed with the flange's lip
// end beyond the neutral axis, or the lips compressed with its web end
// beyond it) takes B2.3 in the form that comes down to uniform compression:
// ψ = f2/f1, k = 4 + 2(1 − ψ)³ + 2(1 − ψ), b1 = be/(3 − ψ), b2 = be − b1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "AisiMinorAxisRuns.h"
#include "common/AisiRules.h"

namespace {

using namespace korvane::test;
namespace hc = handcalc_aisi;

constexpr double kE = 20339.5; // kN/cm²
constexpr double kNu = 0.3;

const THoleDataAISI kNoHoles{0, 1.4, 4.0, 50.0, 0};

MinorRun run(MinorExport fn, const TGeometryFullSectionLippedChannel &g, double f)
{
    return runMinor(fn, g, kE, kNu, f, 0, kNoHoles);
}

MinorExport exportOf(hc::MinorCase which)
{
    switch (which) {
    case hc::MinorCase::LipsCompressed:
        return LippedChannelFullEffSectionBendYcomprLipAISI;
    case hc::MinorCase::WebCompressed:
        return LippedChannelFullEffSectionBendYcomprWebAISI;
    case hc::MinorCase::WebAtStress:
        break;
    }
    return LippedChannelFullEffSectionBendYcomprWebAISI_;
}

// {h, t, b1, b2, c1, c2, 90°, 90°, every radius r}.
TGeometryFullSectionLippedChannel channel(double h, double t, double b1, double b2, double c1, double c2, double r)
{
    return {h, t, b1, b2, c1, c2, 90, 90, r, r, r, r};
}

double stressedModulus(const TEffSectionPropertiesSingle &eff, hc::MinorCase which)
{
    return which == hc::MinorCase::WebAtStress ? eff.WWylefteff : eff.WWyrighteff;
}

// Sections at the switches of the plate rules (E 20339.5): three whose
// passes cycle, one whose x̄ creeps past flange 2's λ = 0.673, and two with
// flange 2 compressed at both ends. `independent` is the modulus where F
// acts by an S100 iteration to the fixed point (B2.1, B2.3) made apart from
// the engine and from HandCalcAISIMinorAxis.h, to which the hand calculation
// must come within 0.05 % (0: no independent value of that modulus). For the
// web at the given stress, whose flange 1 is compressed at its web end only,
// it is the web-compressed fixed point at the lip-side stress that puts 45 on
// the web (41.62): one stress state, one section (S100 B2.3).
TEST(LippedAisiMinorAxisFixedPoint, CyclesCreepAndBothEndsCompressedGiveTheFixedPointOrTheCyclesMostConservativeState)
{
    struct Case {
        const char *what;
        hc::MinorCase which;
        TGeometryFullSectionLippedChannel g;
        double f;
        bool cycles;
        double independent;
    };
    const Case cases[] = {
        {"lips compressed, 400x120x10x1.5, F 32.2825: a cycle of period 6", hc::MinorCase::LipsCompressed,
         channel(40, 0.15, 12, 12, 1, 1, 0.2), 32.2825, true, 12.689},
        {"lips compressed, 400x120x10x0.7, F 7.301", hc::MinorCase::LipsCompressed,
         channel(40, 0.07, 12, 12, 1, 1, 0.2), 7.301, true, 5.983},
        {"lips compressed, 300x80x20x0.7, F 19.164", hc::MinorCase::LipsCompressed, channel(30, 0.07, 8, 8, 2, 2, 0.2),
         19.164, true, 3.3775},
        {"web compressed, x̄ creeping past flange 2's λ = 0.673, F 50", hc::MinorCase::WebCompressed,
         channel(25.8, 0.083, 12, 3.6, 8.6, 0.7, 0.05), 50.0, false, 0.0},
        {"web compressed, flange 2 compressed at both ends, F 30", hc::MinorCase::WebCompressed,
         channel(40, 0.1, 17.9, 5.37, 13.333, 0.7, 0.1), 30.0, false, 0.0},
        {"web at the given stress, flange 2 compressed at both ends, F 45", hc::MinorCase::WebAtStress,
         channel(10, 0.07, 17.9, 7.16, 3.333, 0.7, 0.1), 45.0, false, 7.0811},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        const hc::MinorFixedPoint ref = hc::minorAxisFixedPoint(handChannel(k.g), k.which, kE, kNu, k.f);
        ASSERT_EQ(!ref.settled, k.cycles);
        if (k.cycles) {
            ASSERT_GE(ref.period, 5);
        }
        const double refModulus = hc::stressedFibreModulus(ref.state, k.which);
        if (k.independent > 0.0) {
            EXPECT_NEAR(refModulus, k.independent, 5e-4 * k.independent); // the hand calculation itself
        }
        MessageCapture capture;
        const MinorRun engine = run(exportOf(k.which), k.g, k.f);
        EXPECT_TRUE(capture.messages().empty());
        EXPECT_NEAR(stressedModulus(engine.eff, k.which), refModulus, 0.005 * refModulus);
        EXPECT_NEAR(engine.eff.AAeff, ref.state.aeff, 0.005 * ref.state.aeff);
        EXPECT_NEAR(engine.eff.WWylefteff, ref.state.seLeft, 0.005 * ref.state.seLeft);
        EXPECT_NEAR(engine.eff.WWyrighteff, ref.state.seRight, 0.005 * ref.state.seRight);
        EXPECT_NEAR(engine.eff.XXceff, ref.state.xc, 0.005 * ref.state.xc);
    }
}

// Where the web-compressed passes never settle, the run keeps its cycle's
// state of the smallest lip-side modulus. That state's widths belong to the
// neutral axis its pass started from, its properties to the one the pass
// ended at, so the web-side stress of its section, F·XXlefteff/XXrighteff,
// is not the stress its web was reduced at. The `_` form at that stress
// (the web once, at that stress) settles at a fixed point, which is the
// web-compressed procedure's fixed point at the lip-side stress of its own
// section, F′ = F_·XXrighteff/XXlefteff (S100 B2.3: one stress state, one
// section), and not the kept state: the two lie more than 1 % apart (the
// `_` form above it in WWyrighteff, or in AAeff and WWylefteff), so "never
// more than 1 % above" cannot hold between a cycle's kept state and the
// `_` form. Two sections of the profile window's range at F 45, the second
// with lips at 60° and 120° and a coating; the hand calculation of
// HandCalcAISIMinorAxis.h is the reference of each run.
TEST(LippedAisiMinorAxisFixedPoint, WhereTheWebCompressedPassesCycleTheWebFormAtTheirWebSideStressIsTheFixedPointOfItsOwnLipStress)
{
    struct Case {
        TGeometryFullSectionLippedChannel g;
        double tcoat;
    };
    const double r2 = 0.157453164677404;
    const Case cases[] = {
        {channel(38.652636023774733, 0.07, 5.7789458446108455, 5.7789458446108455, 1.0700943539097074,
                 12.88421200792491, 1.0),
         0.0},
        {{37.686633377611997, 0.092014892252785752, 8.2861565555044265, 8.2861565555044265, 6.2786777042778388,
          12.562211125870666, 60, 120, r2, r2, r2, r2},
         0.00043948576192623211},
    };
    constexpr double kF = 45.0;
    const auto call = [](MinorExport fn, const Case &k, double f) {
        MinorRun r;
        fn(&k.g, 0, &kNoHoles, kE, kNu, f, k.tcoat, &r.gross, &r.geom, &r.full, &r.eff);
        return r;
    };
    const auto expectSection = [](const TEffSectionPropertiesSingle &e, const hc::MinorResult &ref, double tol) {
        EXPECT_NEAR(e.AAeff, ref.aeff, tol * ref.aeff);
        EXPECT_NEAR(e.WWylefteff, ref.seLeft, tol * ref.seLeft);
        EXPECT_NEAR(e.WWyrighteff, ref.seRight, tol * ref.seRight);
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.g.hg);
        hc::Channel c = handChannel(k.g);
        c.tcoat = k.tcoat;
        MessageCapture capture;
        // The web compressed at F: a cycle, its most conservative state kept.
        const hc::MinorFixedPoint cycle = hc::minorAxisFixedPoint(c, hc::MinorCase::WebCompressed, kE, kNu, kF);
        ASSERT_FALSE(cycle.settled);
        ASSERT_GE(cycle.period, 2);
        const MinorRun web = call(LippedChannelFullEffSectionBendYcomprWebAISI, k, kF);
        expectSection(web.eff, cycle.state, 1e-4);
        // The `_` form at the web-side stress of that section: a fixed point.
        const double webStress = kF * web.eff.XXlefteff / web.eff.XXrighteff;
        const hc::MinorFixedPoint own = hc::minorAxisFixedPoint(c, hc::MinorCase::WebAtStress, kE, kNu, webStress);
        ASSERT_TRUE(own.settled);
        const MinorRun atStress = call(LippedChannelFullEffSectionBendYcomprWebAISI_, k, webStress);
        expectSection(atStress.eff, own.state, 1e-4);
        // ... the web-compressed fixed point at its own lip-side stress (the
        // lip-side fibre of the properties and the one where F acts differ a
        // little with inclined lips: 0.2 %).
        const double lipStress = webStress * atStress.eff.XXrighteff / atStress.eff.XXlefteff;
        const hc::MinorFixedPoint back = hc::minorAxisFixedPoint(c, hc::MinorCase::WebCompressed, kE, kNu, lipStress);
        ASSERT_TRUE(back.settled);
        expectSection(atStress.eff, back.state, 2e-3);
        expectSection(call(LippedChannelFullEffSectionBendYcomprWebAISI, k, lipStress).eff, back.state, 1e-4);
        // ... and not the kept state of the cycle.
        const double apart = std::max({std::fabs(atStress.eff.AAeff / web.eff.AAeff - 1.0),
                                       std::fabs(atStress.eff.WWylefteff / web.eff.WWylefteff - 1.0),
                                       std::fabs(atStress.eff.WWyrighteff / web.eff.WWyrighteff - 1.0)});
        EXPECT_GT(apart, 0.01);
        EXPECT_TRUE(capture.messages().empty());
    }
}

// A sweep of F from 1 to 60 kN/cm² in steps of ×1.002 over twelve channels
// with equal flanges and lips of 1–2 cm (h 20–40, t 0.07–0.15): every
// procedure's modulus at the fibre where F acts never exceeds the
// reference's by more than 0.5 %, and where the reference settles the
// engine returns its fixed point (1e-4: the engine stops at 1e-6 of x̄).
TEST(LippedAisiMinorAxisFixedPoint, AStressSweepNeverExceedsTheReference)
{
    struct Section {
        double h, t, b, c, r;
    };
    const Section sections[] = {
        {40, 0.15, 12, 1.0, 0.2},  {40, 0.07, 12, 1.0, 0.2},  {30, 0.07, 8, 2.0, 0.2},  {20, 0.07, 6, 1.5, 0.1},
        {20, 0.10, 10, 2.0, 0.3},  {25, 0.08, 7, 1.2, 0.15},  {25, 0.12, 12, 1.8, 0.2}, {30, 0.10, 9, 1.5, 0.1},
        {35, 0.09, 11, 1.0, 0.25}, {35, 0.15, 8, 2.0, 0.3},   {40, 0.10, 10, 1.6, 0.15}, {40, 0.12, 14, 2.0, 0.2},
    };
    for (const hc::MinorCase which :
         {hc::MinorCase::LipsCompressed, hc::MinorCase::WebCompressed, hc::MinorCase::WebAtStress}) {
        SCOPED_TRACE(static_cast<int>(which));
        int calls = 0, cycling = 0, above = 0, apart = 0;
        double worst = 0.0;
        std::string worstAt;
        for (const Section &s : sections) {
            const TGeometryFullSectionLippedChannel g = channel(s.h, s.t, s.b, s.b, s.c, s.c, s.r);
            const hc::Channel c = handChannel(g);
            for (double f = 1.0; f <= 60.0; f *= 1.002) {
                const MinorRun engine = run(exportOf(which), g, f);
                const hc::MinorFixedPoint ref = hc::minorAxisFixedPoint(c, which, kE, kNu, f);
                const double excess =
                    stressedModulus(engine.eff, which) / hc::stressedFibreModulus(ref.state, which) - 1.0;
                ++calls;
                cycling += ref.settled ? 0 : 1;
                above += excess > 0.005 ? 1 : 0;
                apart += ref.settled && std::fabs(excess) > 1e-4 ? 1 : 0;
                if (excess > worst) {
                    worst = excess;
                    worstAt = "h " + std::to_string(s.h) + " t " + std::to_string(s.t) + " F " + std::to_string(f);
                }
            }
        }
        EXPECT_EQ(above, 0) << "largest excess " << worst << " at " << worstAt;
        EXPECT_EQ(apart, 0);
        EXPECT_GT(calls, 24000);
        if (which == hc::MinorCase::LipsCompressed) {
            EXPECT_GT(cycling, 100); // the sweep crosses cycles
        }
    }
}

// The web compressed, flange 2 (17.9/5.37 cm flanges, F 30) wholly on the
// compressed side: at the engine's x̄ its flat ends lie la ≤ 0 and lw from
// the neutral axis, F at the lip face of flange 1. By hand, B2.3 with both
// ends compressed: f1 = F·lw/(x_F − x̄), ψ = |la|/lw ≈ 0.56, k = 4 + 2(1 −
// ψ)³ + 2(1 − ψ) ≈ 5.1 (not the form of an end in tension, 14.3, which
// keeps the flange whole), be by B2.1, be/(3 − ψ) next to the web and the
// rest of be next to the lip. AAeff 3.3046 cm² and WWylefteff 14.564 cm³:
// the independent S100 iteration with this form.
TEST(LippedAisiMinorAxisFixedPoint, AFlangeCompressedAtBothEndsTakesTheFormOfUniformCompression)
{
    const TGeometryFullSectionLippedChannel g = channel(40, 0.1, 17.9, 5.37, 13.333, 0.7, 0.1);
    const MinorRun engine = run(LippedChannelFullEffSectionBendYcomprWebAISI, g, 30.0);
    const double t = g.tg, xBar = engine.eff.XXceff;
    const double w2 = g.bg2 - 2.0 * (g.r21 + t);            // flat flange 2
    const double la = t / 2.0 + (g.bg2 - t) - xBar - (g.r22 + t); // lip end, bm = bg − t at 90°
    const double lw = t / 2.0 + xBar - (g.r21 + t);
    const double lipFace = g.bg1 - t + t / 2.0;
    ASSERT_LT(la, 0.0);
    const double f1 = 30.0 * lw / (lipFace - xBar);
    const double psi = -la / lw;
    EXPECT_GT(psi, 0.5);
    EXPECT_LT(psi, 0.6);
    const double k = 4.0 + 2.0 * std::pow(1.0 - psi, 3) + 2.0 * (1.0 - psi);
    const double fcr = k * M_PI * M_PI * kE / (12.0 * (1.0 - kNu * kNu)) * std::pow(t / w2, 2);
    const double lambda = std::sqrt(f1 / fcr);
    ASSERT_GT(lambda, 0.673);
    const double be = w2 * (1.0 - 0.22 / lambda) / lambda;
    // The widths come from the pass before the last x̄ (1e-6 apart).
    EXPECT_NEAR(engine.geom.b2e1, be / (3.0 - psi), 1e-4 * w2);
    EXPECT_NEAR(engine.geom.b2e2, be - be / (3.0 - psi), 1e-4 * w2);
    EXPECT_NEAR(engine.geom.b2i, w2 - be, 1e-4 * w2);
    EXPECT_EQ(engine.full, 0);
    EXPECT_NEAR(engine.eff.AAeff, 3.3046, 0.005 * 3.3046);
    EXPECT_NEAR(engine.eff.WWylefteff, 14.564, 0.005 * 14.564);
}

// The coefficient and split of an element compressed at both ends come down
// to uniform compression (B2.1: k = 4, be/2 at each end) as ψ = f2/f1 → 1,
// and rise continuously to those of a zero-stress end (k = 8, b1 = be/3) as
// ψ → 0, where they meet the tension form; where f2 is tension the
// coefficient is 4 + 2(1 + ψ)³ + 2(1 + ψ) as before.
TEST(LippedAisiMinorAxisFixedPoint, TheBothEndsCompressedRuleMeetsUniformCompressionAndTheTensionForm)
{
    using namespace korvane::aisi;
    EXPECT_EQ(stiffenedGradientK(1.0L, FarEnd::Compression), 4.0L);
    const GradientWebSplit uniform = compressedGradientSplit(3.0L, 1.0L);
    EXPECT_EQ(uniform.b1, 1.5L);
    EXPECT_EQ(uniform.b2, 1.5L);
    // An element of flat width 9 cm, 0.7 mm, at 20 kN/cm²: at ψ → 1 its
    // effective width is that of the web in uniform compression.
    const korvane::Real K = plateConstant(kE, kNu);
    const korvane::Real uniformWidth = 2.0L * uniformWebParts(9.0L, 0.07L, 20.0L, K).he1;
    ASSERT_LT(uniformWidth, 8.0L);
    for (const korvane::Real psi : {0.9L, 0.99L, 0.999999L}) {
        const korvane::Real be = plateRule(9.0L, stiffenedGradientK(psi, FarEnd::Compression), 0.07L, 20.0L, K).b;
        EXPECT_NEAR(static_cast<double>(be), static_cast<double>(uniformWidth),
                    2.0 * (1.0 - static_cast<double>(psi)) * 9.0);
        EXPECT_GT(be, uniformWidth);
    }
    EXPECT_EQ(plateRule(9.0L, stiffenedGradientK(1.0L, FarEnd::Compression), 0.07L, 20.0L, K).b, uniformWidth);
    // ψ = 0 from either side: k = 8, b1 = be/3, b2 = be − b1.
    EXPECT_EQ(stiffenedGradientK(0.0L, FarEnd::Compression), 8.0L);
    EXPECT_EQ(stiffenedGradientK(0.0L, FarEnd::Tension), 8.0L);
    EXPECT_EQ(compressedGradientSplit(3.0L, 0.0L).b1, gradientWebSplit(3.0L, 0.0L, 1.0L).b1);
    EXPECT_EQ(compressedGradientSplit(3.0L, 0.0L).b2, gradientWebSplit(3.0L, 0.0L, 1.0L).b2);
    // Tension at the far end: the web form of B2.3.
    for (const korvane::Real psi : {0.1L, 0.236L, 0.5L, 1.0L, 2.0L}) {
        EXPECT_EQ(stiffenedGradientK(psi, FarEnd::Tension),
                  4.0L + 2.0L * (1.0L + psi) * (1.0L + psi) * (1.0L + psi) + 2.0L * (1.0L + psi));
    }
}

} // namespace
