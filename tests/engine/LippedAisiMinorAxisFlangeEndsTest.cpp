// AISI S100 B2.3 on the flanges of a single lipped channel bent about its
// minor axis: where the flat flange ends, and which of its ends is the more
// compressed.
//
// The flat flange runs between the tangent points of its two bends; its
// lip-side end lies tan(β/2)·(r + tg/2) short of the flange–lip mid-line
// intersection, β the turn of the lip bend. Measured to the bend's projected
// outer corner instead, a lip off 90° would move that end by tg/2·(1 −
// tan(β/2)) (−0.37·t at 60°), and on a flat flange of a few hundredths of a
// centimetre ψ = f2/f1 of an element compressed at both ends would rise past
// 2 and k = 4 + 2(1 − ψ)³ + 2(1 − ψ) turn negative.
//
// With the web compressed at the given stress F and the neutral axis inside
// the flat flange, the flange is compressed at its web end and in tension at
// its lip end: f1 = F·lw/(t/2 + x̄) at the web end, ψ = la/lw, the split from
// the web end, as the web-compressed procedure computes the same flange.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "AisiMinorAxisRuns.h"

namespace {

using namespace korvane::test;
namespace hc = handcalc_aisi;

constexpr double kE = 20339.5; // kN/cm²
constexpr double kNu = 0.3;
constexpr double kPi = 3.14159265358979323846;

const THoleDataAISI kNoHoles{0, 1.4, 4.0, 50.0, 0};

MinorRun run(MinorExport fn, const TGeometryFullSectionLippedChannel &g, double f)
{
    return runMinor(fn, g, kE, kNu, f, 0, kNoHoles);
}

TGeometryFullSectionLippedChannel channel(double h, double t, double b1, double b2, double c, double alfa, double r)
{
    return {h, t, b1, b2, c, c, alfa, alfa, r, r, r, r};
}

// S100 B2.1: Fcr = k·π²E/(12(1 − ν²))·(t/w)², λ = sqrt(f/Fcr).
double slenderness(double k, double w, double t, double f)
{
    const double fcr = k * kPi * kPi * kE / (12.0 * (1.0 - kNu * kNu)) * (t / w) * (t / w);
    return std::sqrt(f / fcr);
}

// S100 B2.1: ρ = (1 − 0.22/λ)/λ above λ = 0.673.
double effectiveWidth(double w, double lambda)
{
    return lambda <= 0.673 ? w : w * (1.0 - 0.22 / lambda) / lambda;
}

// Narrow flanges with lips off 90° and radii near 1 cm, a flat flange
// compressed at both ends: each run finishes without an arithmetic error or
// a message. The bound is the section that the tension-gradient form of
// B2.3, k = 4 + 2(1 + ψ)³ + 2(1 + ψ), gives when it is taken on such a
// flange (more than a flange compressed at both ends keeps); the reference
// is the hand calculation of HandCalcAISIMinorAxis.h run to its fixed point.
TEST(LippedAisiMinorAxisFlangeEnds, NarrowFlangesWithInclinedLipsReturnAValueNotAboveTheTensionGradientForm)
{
    struct Case {
        const char *what;
        MinorExport fn;
        hc::MinorCase which;
        TGeometryFullSectionLippedChannel g;
        double f;
        double tensionFormA, tensionFormLeft, tensionFormRight;
    };
    const Case cases[] = {
        {"web compressed, 60° lips, flange 2 flat 0.0215 cm", LippedChannelFullEffSectionBendYcomprWebAISI,
         hc::MinorCase::WebCompressed, {20, 0.2, 6, 3.3, 2.5, 2.5, 60, 60, 1.0, 1.0, 1.0, 1.0}, 50.0, 4.8373,
         10.2565, 3.3453},
        {"web compressed, 65° lips", LippedChannelFullEffSectionBendYcomprWebAISI, hc::MinorCase::WebCompressed,
         {20, 0.2, 6, 3.1, 2.5, 2.5, 65, 65, 1.0, 1.0, 1.0, 1.0}, 50.0, 4.8361, 10.6022, 3.5883},
        {"web at the given stress, 65° lips", LippedChannelFullEffSectionBendYcomprWebAISI_,
         hc::MinorCase::WebAtStress, {20, 0.25, 6, 3.0, 2.0, 2.0, 65, 65, 0.9, 0.9, 0.9, 0.9}, 20.0, 5.7752, 12.5413,
         3.6287},
        {"lips compressed, 65° lips", LippedChannelFullEffSectionBendYcomprLipAISI, hc::MinorCase::LipsCompressed,
         {20, 0.25, 6, 3.0, 3.0, 3.0, 65, 65, 0.9, 0.9, 0.9, 0.9}, 20.0, 7.6241, 17.3953, 5.3680},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        MessageCapture capture;
        MinorRun engine;
        ASSERT_NO_THROW(engine = run(k.fn, k.g, k.f));
        EXPECT_TRUE(capture.messages().empty());
        EXPECT_LE(engine.eff.AAeff, 1.005 * k.tensionFormA);
        EXPECT_LE(engine.eff.WWylefteff, 1.005 * k.tensionFormLeft);
        EXPECT_LE(engine.eff.WWyrighteff, 1.005 * k.tensionFormRight);
        const hc::MinorFixedPoint ref = hc::minorAxisFixedPoint(handChannel(k.g), k.which, kE, kNu, k.f);
        ASSERT_TRUE(ref.settled);
        EXPECT_NEAR(engine.eff.AAeff, ref.state.aeff, 1e-4 * ref.state.aeff);
        EXPECT_NEAR(engine.eff.XXceff, ref.state.xc, 1e-4 * ref.state.xc);
        EXPECT_NEAR(engine.eff.WWylefteff, ref.state.seLeft, 1e-4 * ref.state.seLeft);
        EXPECT_NEAR(engine.eff.WWyrighteff, ref.state.seRight, 1e-4 * ref.state.seRight);
    }
}

// The lips compressed, 200 × 30 × 30 mm, 2.5 mm, 65° lips, r 9 mm, F 20:
// flange 2's flat part is 0.45 mm and the neutral axis lies inside its web
// bend, so both of its ends are compressed. By hand at the engine's x̄:
// la = (r + tg/2 + w) − x̄ to the flat part's lip end, lw = tg/2 + x̄ − (r +
// tg) < 0, ψ = f2/f1 = |lw|/la ≈ 0.4 (with the lip end at the bend's
// projected corner ψ ≈ 6 and k < 0), k = 4 + 2(1 − ψ)³ + 2(1 − ψ), λ ≤
// 0.673 so be = w; be/(3 − ψ) at the lip end, the rest at the web end.
TEST(LippedAisiMinorAxisFlangeEnds, AFlatFlangeOfHalfAMillimetreIsMeasuredBetweenItsTangentPoints)
{
    const TGeometryFullSectionLippedChannel g{20, 0.25, 6, 3.0, 3.0, 3.0, 65, 65, 0.9, 0.9, 0.9, 0.9};
    const double f = 20.0, t = g.tg;
    const MinorRun engine = run(LippedChannelFullEffSectionBendYcomprLipAISI, g, f);
    const double xBar = engine.eff.XXceff;
    const double turn = (180.0 - g.Alfa2) * kPi / 180.0;
    const double w2 = g.bg2 - (g.r21 + t) - std::tan(turn / 2.0) * (g.r22 + t);
    ASSERT_GT(w2, 0.04);
    ASSERT_LT(w2, 0.05);
    const double la = (g.r21 + t / 2.0 + w2) - xBar;
    const double lw = t / 2.0 + xBar - (g.r21 + t);
    ASSERT_LT(lw, 0.0);
    ASSERT_GT(la, 0.0);
    const double psi = -lw / la;
    EXPECT_GT(psi, 0.3);
    EXPECT_LT(psi, 0.5);
    const double cornerLa = la + t / 2.0 * (1.0 - std::tan(turn / 2.0)); // to the bend's projected outer corner
    EXPECT_GT(-lw / cornerLa, 2.0);
    const double k = 4.0 + 2.0 * std::pow(1.0 - psi, 3) + 2.0 * (1.0 - psi);
    // F at the outer face of the lip bend, which runs parallel to the web
    // past a quarter turn: the bend's centre above the flat part's lip end,
    // r + t from it.
    const double face = g.r21 + t / 2.0 + w2 + g.r22 + t;
    const double lambda = slenderness(k, w2, t, f * la / (face - xBar));
    ASSERT_LE(lambda, 0.673);
    const double be = effectiveWidth(w2, lambda);
    EXPECT_NEAR(engine.geom.b2e2, be / (3.0 - psi), 1e-5 * w2);
    EXPECT_NEAR(engine.geom.b2e1, be - be / (3.0 - psi), 1e-5 * w2);
    EXPECT_EQ(engine.geom.b2i, 0.0);
}

// A flat flange narrower than the coating: 0.05 mm between bends of r 5 mm,
// tg 1 mm, coating 0.2 mm. Each end's distance from the neutral axis is
// taken less half the coating, so on such a flange la + lw = w − coating <
// 0, and with the flange wholly on the compressed side the ratio of its end
// stresses comes out above 1: |lw|/la ≈ 1.3 with the lips compressed,
// |la|/lw ≈ 4.5 with the web at the given stress. B2.3 takes an element
// compressed at both ends with ψ = f2/f1 of at most 1, and at ψ = 1 it is
// uniform compression of the flat width: k = 4 + 2(1 − ψ)³ + 2(1 − ψ) = 4
// and b1 = be/(3 − ψ) = be/2. By hand, B2.1 with k = 4 at the stress of the
// more compressed end: λ far below 0.673, so be = w, in two halves.
TEST(LippedAisiMinorAxisFlangeEnds, AFlatFlangeNarrowerThanTheCoatingIsInUniformCompression)
{
    const TGeometryFullSectionLippedChannel g = channel(4, 0.1, 1.205, 1.205, 2.0, 90, 0.5);
    const double tcoat = 0.02, f = 35.0, t = g.tg - tcoat;
    const double w = g.bg1 - 2.0 * (g.r11 + g.tg);
    ASSERT_NEAR(w, 0.005, 1e-12);
    const struct {
        const char *what;
        MinorExport fn;
        bool lipsCompressed;
    } cases[] = {{"lips compressed", LippedChannelFullEffSectionBendYcomprLipAISI, true},
                 {"web at the given stress", LippedChannelFullEffSectionBendYcomprWebAISI_, false}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        MessageCapture capture;
        MinorRun engine;
        ASSERT_NO_THROW(k.fn(&g, 0, &kNoHoles, kE, kNu, f, tcoat, &engine.gross, &engine.geom, &engine.full,
                             &engine.eff));
        EXPECT_TRUE(capture.messages().empty());
        const double xBar = engine.eff.XXceff;
        // From the neutral axis to the flat flange's lip end (the flange–lip
        // mid-line intersection bg − tg less r + tg) and to its web end.
        const double la = t / 2.0 + (g.bg1 - g.tg) - (g.r12 + g.tg) - xBar;
        const double lw = t / 2.0 + xBar - (g.r11 + g.tg);
        const double nearEnd = k.lipsCompressed ? la : lw, farEnd = k.lipsCompressed ? lw : la;
        ASSERT_GT(nearEnd, 0.0);
        ASSERT_LE(farEnd, 0.0); // beyond the axis: compressed too
        ASSERT_GT(-farEnd / nearEnd, 1.2);
        // F at the lips' face, t/2 + bg − tg, or at the web's, t/2 + x̄.
        const double stress = k.lipsCompressed ? f * la / (t / 2.0 + g.bg1 - g.tg - xBar) : f * lw / (t / 2.0 + xBar);
        const double lambda = slenderness(4.0, w, t, stress);
        ASSERT_LE(lambda, 0.673);
        const double be = effectiveWidth(w, lambda);
        for (const double part : {engine.geom.b1e1, engine.geom.b1e2, engine.geom.b2e1, engine.geom.b2e2})
            EXPECT_NEAR(part, be / 2.0, 1e-12);
        EXPECT_EQ(engine.geom.b1i, 0.0);
        EXPECT_EQ(engine.geom.b2i, 0.0);
    }
}

// The web at the given stress, 100 × 160/200 × 25 mm, 0.7 mm, r 1 mm, F
// 41.251 (the web-side stress of a web-compressed run at 30 with F at the
// lips): the neutral axis lies inside flange 1's flat part. By hand at the
// engine's x̄: f1 = F·lw/(t/2 + x̄) at the web end, ψ = la/lw ≈ 0.37, k = 4 +
// 2(1 + ψ)³ + 2(1 + ψ) ≈ 12, be by B2.1, be/(3 + ψ) at the web, be/2 (ψ >
// 0.236) and the tension length la at the lip, the rest ineffective. The
// lip-end form would take ψ = lw/la ≈ 2.7 and k ≈ 110 and keep the flange
// nearly whole.
TEST(LippedAisiMinorAxisFlangeEnds, TheWebAtTheGivenStressTakesItsFlangeAtTheWebEnd)
{
    const TGeometryFullSectionLippedChannel g = channel(10, 0.07, 16, 20, 2.5, 90, 0.1);
    const double f = 41.251, t = g.tg;
    const MinorRun engine = run(LippedChannelFullEffSectionBendYcomprWebAISI_, g, f);
    const double xBar = engine.eff.XXceff;
    const double w1 = g.bg1 - 2.0 * (g.r11 + t);
    const double la = (g.r11 + t / 2.0 + w1) - xBar;
    const double lw = t / 2.0 + xBar - (g.r11 + t);
    ASSERT_GT(la, 0.0);
    ASSERT_GT(lw, la);
    const double psi = la / lw;
    EXPECT_GT(psi, 0.236);
    const double k = 4.0 + 2.0 * std::pow(1.0 + psi, 3) + 2.0 * (1.0 + psi);
    const double lambda = slenderness(k, w1, t, f * lw / (t / 2.0 + xBar));
    ASSERT_GT(lambda, 0.673);
    const double be = effectiveWidth(w1, lambda);
    const double tol = 1e-5 * w1;
    EXPECT_NEAR(engine.geom.b1e1, be / (3.0 + psi), tol);
    EXPECT_NEAR(engine.geom.b1e2, be / 2.0 + la, tol);
    EXPECT_NEAR(engine.geom.b1i, w1 - be / (3.0 + psi) - be / 2.0 - la, tol);
    EXPECT_GT(engine.geom.b1i, 0.4 * w1);
}

// The moment resistance Sc·Fc of a short column (F2.1, Fc = Fy = 34.5) of
// an 80 × 200/170 × 20 mm channel, 0.7 mm, r 1 mm, bent with its web
// compressed: Sc the smaller modulus of the section with the web at Fc,
// 7.907 cm³ by the S100 iteration of HandCalcAISIMinorAxis.h, so Sc·Fc =
// 272.8 kN·cm (its flanges taken from their lip end: 9.098 cm³, 313.9).
TEST(LippedAisiMinorAxisFlangeEnds, AShallowWideChannelAtTheYieldStressKeepsTheWebEndModulus)
{
    const TGeometryFullSectionLippedChannel g{8, 0.07, 20, 17, 2, 2, 90, 90, 0.1, 0.1, 0.1, 0.1};
    const double fc = 34.5;
    const hc::MinorResult ref = hc::minorAxisBending(handChannel(g), hc::MinorCase::WebAtStress, kE, kNu, fc);
    const double scRef = std::min(ref.seLeft, ref.seRight);
    EXPECT_NEAR(scRef * fc, 272.8, 0.005 * 272.8);
    MessageCapture capture;
    const MinorRun engine = run(LippedChannelFullEffSectionBendYcomprWebAISI_, g, fc);
    EXPECT_TRUE(capture.messages().empty());
    EXPECT_NEAR(std::min(engine.eff.WWylefteff, engine.eff.WWyrighteff), scRef, 1e-4 * scRef);
}

// One stress state, two procedures: the web-compressed run at F (at the
// lips) and the given-stress run at its web-side stress F·XXlefteff/XXrighteff
// describe the same section. Over shallow webs between wide flanges (h 8–15
// cm, t 0.7–1 mm, flanges 12–20 cm, F 10–50) they agree within 1 % where
// the web-compressed passes settle at a fixed point (the hand calculation's
// passes to 1e-12 tell), and the given-stress run never lies more than 1 %
// above where they keep a cycle's state. Taking these flanges from their
// lip end (the lip-side form) instead gives up to 30 % above.
TEST(LippedAisiMinorAxisFlangeEnds, TheGivenStressRunAtTheWebSideStressReturnsTheWebCompressedSection)
{
    int pairs = 0, settled = 0, apart = 0, above = 0;
    double worst = 0.0;
    std::string worstAt;
    for (const double h : {8.0, 10.0, 12.0, 15.0})
        for (const double t : {0.07, 0.085, 0.1})
            for (const double b1 : {12.0, 16.0, 20.0})
                for (const double b2 : {12.0, 16.0, 20.0})
                    for (const double c : {1.5, 2.5})
                        for (const double f : {10.0, 20.0, 30.0, 40.0, 50.0}) {
                            const TGeometryFullSectionLippedChannel g{h, t, b1, b2, c, c, 90, 90, 0.1, 0.1, 0.1, 0.1};
                            const MinorRun web = run(LippedChannelFullEffSectionBendYcomprWebAISI, g, f);
                            const double webStress = f * web.eff.XXlefteff / web.eff.XXrighteff;
                            const MinorRun given = run(LippedChannelFullEffSectionBendYcomprWebAISI_, g, webStress);
                            const bool fixedPoint =
                                hc::minorAxisFixedPoint(handChannel(g), hc::MinorCase::WebCompressed, kE, kNu, f)
                                    .settled;
                            const double d[] = {given.eff.AAeff / web.eff.AAeff - 1.0,
                                                given.eff.WWylefteff / web.eff.WWylefteff - 1.0,
                                                given.eff.WWyrighteff / web.eff.WWyrighteff - 1.0};
                            ++pairs;
                            settled += fixedPoint ? 1 : 0;
                            for (const double x : d) {
                                apart += fixedPoint && std::fabs(x) > 0.01 ? 1 : 0;
                                above += x > 0.01 ? 1 : 0;
                                if (x > worst) {
                                    worst = x;
                                    worstAt = "h " + std::to_string(h) + " t " + std::to_string(t) + " b " +
                                              std::to_string(b1) + "/" + std::to_string(b2) + " F " +
                                              std::to_string(f);
                                }
                            }
                        }
    EXPECT_EQ(apart, 0) << "largest excess " << worst << " at " << worstAt;
    EXPECT_EQ(above, 0) << "largest excess " << worst << " at " << worstAt;
    EXPECT_EQ(pairs, 1080);
    EXPECT_GT(settled, 1000);

    // The example of a 100 × 160/200 × 25 mm channel, 0.7 mm, F 30 at the
    // lips, 41.25 kN/cm² at the web's face: the hand calculation's
    // web-compressed section (the lip-end form would give AAeff and
    // WWylefteff 20 % above it).
    const TGeometryFullSectionLippedChannel g = channel(10, 0.07, 16, 20, 2.5, 90, 0.1);
    const hc::MinorFixedPoint ref = hc::minorAxisFixedPoint(handChannel(g), hc::MinorCase::WebCompressed, kE, kNu, 30.0);
    ASSERT_TRUE(ref.settled);
    const MinorRun web = run(LippedChannelFullEffSectionBendYcomprWebAISI, g, 30.0);
    const double webStress = 30.0 * web.eff.XXlefteff / web.eff.XXrighteff;
    EXPECT_NEAR(webStress, 30.0 * ref.state.xLeft / ref.state.xRight, 1e-4 * webStress);
    const MinorRun given = run(LippedChannelFullEffSectionBendYcomprWebAISI_, g, webStress);
    EXPECT_NEAR(given.eff.AAeff, ref.state.aeff, 1e-4 * ref.state.aeff);
    EXPECT_NEAR(given.eff.WWylefteff, ref.state.seLeft, 1e-4 * ref.state.seLeft);
    EXPECT_NEAR(given.eff.WWyrighteff, ref.state.seRight, 1e-4 * ref.state.seRight);
}

} // namespace
