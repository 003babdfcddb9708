// AISI S100 effective sections of the single lipped channel against the hand
// calculation of HandCalcAISI.h, written from the code without the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "EngineTestSupport.h"
#include "HandCalcAISI.h"
#include "Korvane.h"
#include "common/AisiRules.h"

namespace {

using namespace korvane::test;
namespace hc = handcalc_aisi;

constexpr double kInch = 2.54;
constexpr double kE = 20300.0; // kN/cm²
constexpr double kNu = 0.3;
constexpr double kFy = 37.92;  // 55 ksi

// A standard lipped C, 9 in deep, 2.5 in flanges, 0.773 in lips, 0.059 in
// thick, 3/16 in inside radius, in cm.
TGeometryFullSectionLippedChannel standardC()
{
    const double r = 0.1875 * kInch;
    return {9.0 * kInch, 0.059 * kInch, 2.5 * kInch, 2.5 * kInch, 0.773 * kInch, 0.773 * kInch, 90, 90, r, r, r, r};
}

// Stocky: every flange below 0.328·S at the stress of the tests.
TGeometryFullSectionLippedChannel stockyC() { return {10.0, 0.3, 5.0, 5.0, 1.5, 1.5, 90, 90, 0.3, 0.3, 0.3, 0.3}; }

// Unequal flanges and lips off 90°.
TGeometryFullSectionLippedChannel skewC() { return {20.0, 0.2, 7.0, 6.0, 2.0, 1.8, 75, 105, 0.3, 0.25, 0.35, 0.2}; }

hc::Channel handChannel(const TGeometryFullSectionLippedChannel &g, double tcoat)
{
    return {g.hg, g.tg, g.bg1, g.bg2, g.cg1, g.cg2, g.Alfa1, g.Alfa2, g.r11, g.r12, g.r21, g.r22, tcoat};
}

const THoleDataAISI kNoHoles{0, 1.4, 4.0, 50.0, 0};

struct UniformRun {
    TGrossSectionPropertiesSingle gross = sentinelRecord<TGrossSectionPropertiesSingle>();
    TEffGeometryLippedChannel geom = sentinelRecord<TEffGeometryLippedChannel>();
    int32_t full = -5;
    TEffSectionPropertiesSingle eff = sentinelRecord<TEffSectionPropertiesSingle>();
};

UniformRun uniformAisi(const TGeometryFullSectionLippedChannel &g, double f, uint8_t holeFlag = 0,
                       const THoleDataAISI &holes = kNoHoles, double tcoat = 0.0)
{
    UniformRun r;
    LippedChannelFullEffSectionUniformCompAISI(&g, holeFlag, &holes, kE, kNu, f, tcoat, &r.gross, &r.geom, &r.full,
                                               &r.eff);
    return r;
}

void expectRel(double actual, double expected, double rel, double scale, const char *what)
{
    EXPECT_NEAR(actual, expected, rel * std::max(std::fabs(expected), scale)) << what;
}

TEST(LippedAisiGross, EqualsTheEurocodeGrossSectionBitForBit)
{
    for (const TGeometryFullSectionLippedChannel &g : {standardC(), skewC()}) {
        const UniformRun aisi = uniformAisi(g, 20.0, 0, kNoHoles, 0.004);
        TGrossSectionPropertiesSingle ec = sentinelRecord<TGrossSectionPropertiesSingle>();
        TEffGeometryLippedChannel ecGeom{};
        int32_t full = 0;
        TEffSectionPropertiesSingle ecEff{};
        LippedChannelFullEffSectionUniformCompEC(&g, 1, 0, kE, kNu, 35.0, 1.0, 35.0, 0.004, &ec, &ecGeom, &full,
                                                 &ecEff);
        EXPECT_EQ(std::memcmp(&aisi.gross, &ec, sizeof ec), 0);
        for (const double TEffGeometryLippedChannel::*field :
             {&TEffGeometryLippedChannel::gr11, &TEffGeometryLippedChannel::gr22, &TEffGeometryLippedChannel::deltaB,
              &TEffGeometryLippedChannel::deltaB12, &TEffGeometryLippedChannel::bp1, &TEffGeometryLippedChannel::hp,
              &TEffGeometryLippedChannel::cp2})
            EXPECT_EQ(aisi.geom.*field, ecGeom.*field);
    }
}

// Closed forms of the design manual's model: flat widths and arcs of the
// centre line, each 90° arc of length 1.571·r with its centroid 0.637·r from
// the centre, for the standard section in inches.
TEST(LippedAisiGross, AreaAndSecondMomentsOfAStandardSectionAgreeWithTheManualModel)
{
    const UniformRun run = uniformAisi(standardC(), 20.0);
    const double t = 0.059, R = 0.1875, r = R + t / 2, u = 1.571 * r, c = 0.637 * r;
    const double a = 9.0 - t, b = 2.5 - t, cl = 0.773 - t / 2; // mid-line dims
    const double web = a - 2 * r, fl = b - 2 * r, lip = cl - r;
    const double L = web + 2 * fl + 2 * lip + 4 * u;
    const double A = L * t;
    // Ix about mid-depth: web, flanges at a/2, lips, corners at a/2 − r + c.
    const double Ix = t * (std::pow(web, 3) / 12 + 2 * fl * std::pow(a / 2, 2) + 2 * lip * std::pow(a / 2 - r - lip / 2, 2)
                           + std::pow(lip, 3) / 6 + 4 * u * std::pow(a / 2 - r + c, 2)) + 4 * 0.149 * std::pow(r, 3) * t;
    const double in2 = kInch * kInch, in4 = in2 * in2;
    EXPECT_NEAR(run.gross.AAg / in2, A, 0.005 * A);
    EXPECT_NEAR(run.gross.IIxg / in4, Ix, 0.005 * Ix);
    // The manual's table for this section: A 0.881 in², Ix 10.3 in⁴.
    EXPECT_NEAR(run.gross.AAg / in2, 0.881, 0.005 * 0.881);
    EXPECT_NEAR(run.gross.IIxg / in4, 10.3, 0.005 * 10.3);
}

TEST(LippedAisiUniform, EqualsTheHandCalculation)
{
    struct Case {
        const char *name;
        TGeometryFullSectionLippedChannel g;
        double f;
        bool stiffenerNeeded;
    };
    const Case cases[] = {
        {"stiffener binding (RI < 1)", standardC(), kFy, true},
        {"w/t at most 0.328 S", stockyC(), 20.0, false},
        {"unequal flanges, skew lips", skewC(), 30.0, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        const UniformRun run = uniformAisi(k.g, -k.f); // only |F| counts
        const hc::UniformResult ref = hc::uniformCompression(handChannel(k.g, 0.0), kE, kNu, k.f);
        const hc::Flats fl = hc::flats(handChannel(k.g, 0.0));
        const double s = 1.28 * std::sqrt(kE / k.f);
        EXPECT_EQ(fl.w1 / fl.t > 0.328 * s, k.stiffenerNeeded);
        const TEffGeometryLippedChannel &e = run.geom;
        const double scale = fl.h;
        expectRel(e.c1e, ref.c1e, 1e-9, scale, "c1e");
        expectRel(e.c1i, ref.c1i, 1e-9, scale, "c1i");
        expectRel(e.b1e1, ref.b1e1, 1e-9, scale, "b1e1");
        expectRel(e.b1e2, ref.b1e2, 1e-9, scale, "b1e2");
        expectRel(e.b1i, ref.b1i, 1e-9, scale, "b1i");
        expectRel(e.he1, ref.he1, 1e-9, scale, "he1");
        expectRel(e.hi, ref.hi, 1e-9, scale, "hi");
        expectRel(e.he2, ref.he2, 1e-9, scale, "he2");
        expectRel(e.b2e1, ref.b2e1, 1e-9, scale, "b2e1");
        expectRel(e.b2e2, ref.b2e2, 1e-9, scale, "b2e2");
        expectRel(e.b2i, ref.b2i, 1e-9, scale, "b2i");
        expectRel(e.c2e, ref.c2e, 1e-9, scale, "c2e");
        expectRel(e.c2i, ref.c2i, 1e-9, scale, "c2i");
        expectRel(run.eff.AAeff, ref.aeff, 1e-9, 0.0, "AAeff");
        EXPECT_EQ(run.full, ref.fullyEffective ? 1 : 0);
        EXPECT_EQ(e.tred1, fl.t);
        EXPECT_EQ(e.tred2, fl.t);
    }
}

TEST(LippedAisiUniform, HolesInTheWebEqualTheHandCalculation)
{
    const TGeometryFullSectionLippedChannel g = standardC();
    const hc::Flats fl = hc::flats(handChannel(g, 0.0));
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        const THoleDataAISI holes{type, 0.4 * fl.h, 4.0, 1.5 * fl.h, 0};
        const UniformRun run = uniformAisi(g, kFy, 1, holes);
        const hc::Holes h{type, holes.DDh, holes.LLh, holes.SSh};
        const hc::UniformResult ref = hc::uniformCompression(handChannel(g, 0.0), kE, kNu, kFy, &h);
        expectRel(run.geom.he1, ref.he1, 1e-9, fl.h, "he1");
        expectRel(run.geom.hi, ref.hi, 1e-9, fl.h, "hi");
        expectRel(run.eff.AAeff, ref.aeff, 1e-9, 0.0, "AAeff");
    }
    // HoleFlag other than 1: no holes.
    const THoleDataAISI wide{0, 0.9 * fl.h, 4.0, 0.6 * fl.h, 0};
    EXPECT_EQ(uniformAisi(g, kFy, 2, wide).eff.AAeff, uniformAisi(g, kFy).eff.AAeff);
}

TEST(LippedAisiUniform, RefusalsReportTheirTextAndLeaveTheLaterOutputs)
{
    const TGeometryFullSectionLippedChannel g = standardC();
    const hc::Flats fl = hc::flats(handChannel(g, 0.0));
    {
        MessageCapture capture;
        const UniformRun run = uniformAisi(g, 0.0009);
        ASSERT_EQ(capture.messages().size(), 1u);
        EXPECT_EQ(capture.messages()[0].text,
                  "Lipped Channel. Calculation of the effective section properties:\n"
                  "The compressive stress is equal to zero. Update input data.\n"
                  " С-профиль. Вычисление характеристик эффективного сечения:\n"
                  " Напряжение сжатия равно нулю. Откорректируйте данные");
        EXPECT_EQ(capture.messages()[0].icon, KorvaneIconError);
        EXPECT_NE(run.gross.weight, kSentinel);
        EXPECT_NE(run.gross.XXci, kSentinel);
        EXPECT_NE(run.geom.gr22, kSentinel);
        EXPECT_EQ(run.geom.c1e, kSentinel);
        EXPECT_EQ(run.full, -5);
        EXPECT_EQ(run.eff.AAeff, kSentinel);
    }
    struct Refusal {
        THoleDataAISI holes;
        const char *text;
    };
    const Refusal refusals[] = {
        {{0, 0.51 * fl.h, 4.0, fl.h, 0},
         "Data about holes along the member does not meet the requirements of the AISI Specification\n"
         "Данные об отверстиях по длине элемента не отвечают требованиям AISI Specification"},
        {{5, 0.3 * fl.h, 4.0, fl.h, 0},
         "Input hole parameters or update input data\nВведите данные об отверстиях по длине элемента"},
    };
    for (const Refusal &r : refusals) {
        MessageCapture capture;
        const UniformRun run = uniformAisi(g, kFy, 1, r.holes);
        ASSERT_EQ(capture.messages().size(), 1u);
        EXPECT_EQ(capture.messages()[0].text, r.text);
        EXPECT_EQ(capture.messages()[0].icon, KorvaneIconError);
        // Widths written (the web as without holes); thicknesses and Eff not.
        const UniformRun plain = uniformAisi(g, kFy);
        EXPECT_EQ(run.geom.he1, plain.geom.he1);
        EXPECT_EQ(run.geom.b2i, plain.geom.b2i);
        EXPECT_EQ(run.geom.tred1, kSentinel);
        EXPECT_EQ(run.full, -5);
        EXPECT_EQ(run.eff.AAeff, kSentinel);
    }
    // The boundaries of the circular-hole clause are accepted.
    MessageCapture capture;
    (void)uniformAisi(g, kFy, 1, {0, 0.5 * fl.h, 4.0, 1.5 * fl.h, 0});
    (void)uniformAisi(g, kFy, 1, {0, 0.1 * fl.h, 4.0, 0.5 * fl.h, 0});
    EXPECT_TRUE(capture.messages().empty());
}

// ---------------------------------------------------------------- major axis

struct BendRun {
    TGrossSectionPropertiesSingle gross = sentinelRecord<TGrossSectionPropertiesSingle>();
    TEffGeometryLippedChannelBend geom = sentinelRecord<TEffGeometryLippedChannelBend>();
    int32_t full = -5;
    TEffSectionPropertiesSingle eff = sentinelRecord<TEffSectionPropertiesSingle>();
};

BendRun bendXAisi(const TGeometryFullSectionLippedChannel &g, double f, uint8_t holeFlag = 0,
                  const THoleDataAISI &holes = kNoHoles, int32_t mode = 1)
{
    BendRun r;
    LippedChannelFullEffSectionBendXAISI(&g, mode, holeFlag, kE, kNu, f, 0.0, &holes, &r.gross, &r.geom, &r.full,
                                         &r.eff);
    return r;
}

void expectBendEqualsHand(const BendRun &run, const hc::BendingResult &ref)
{
    const TEffGeometryLippedChannelBend &e = run.geom;
    EXPECT_NEAR(e.heff, ref.heff, 1e-6 * ref.heff);
    EXPECT_NEAR(e.he1, ref.he1, 1e-6 * ref.heff);
    EXPECT_NEAR(e.he2, ref.he2, 1e-6 * ref.heff);
    EXPECT_NEAR(e.hi, ref.hi, 1e-6 * ref.heff);
    EXPECT_NEAR(e.b2e1, ref.b2e1, 1e-6 * ref.b2e1);
    EXPECT_NEAR(e.b2e2, ref.b2e2, 1e-6 * ref.b2e1);
    EXPECT_NEAR(e.c2e, ref.c2e, 1e-6 * ref.c2e);
    EXPECT_NEAR(run.eff.IIxeff, ref.ixeff, 1e-6 * ref.ixeff);
    EXPECT_NEAR(run.eff.WWxupeff, ref.se, 1e-6 * ref.se);
}

TEST(LippedAisiMajorAxis, EqualsThePassByPassHandIteration)
{
    const TGeometryFullSectionLippedChannel slender{30.0, 0.1, 8.0, 7.0, 2.0, 1.8, 90, 95, 0.2, 0.2, 0.2, 0.2};
    const TGeometryFullSectionLippedChannel skewThin{20.0, 0.06, 7.0, 6.0, 2.0, 1.8, 75, 105, 0.3, 0.25, 0.35, 0.2};
    for (const TGeometryFullSectionLippedChannel &g : {slender, skewThin}) {
        const BendRun run = bendXAisi(g, -kFy, 0, kNoHoles, 7); // Mode unread, sign of F unread
        hc::BendingResult ref;
        ASSERT_TRUE(hc::majorAxisBending(handChannel(g, 0.0), kE, kNu, kFy, nullptr, ref));
        ASSERT_GT(ref.passes, 0);
        expectBendEqualsHand(run, ref);
        EXPECT_EQ(run.full, ref.hi <= 1e-6 && ref.b2i <= 1e-6 && ref.c2i <= 1e-6 ? 1 : 0);
        EXPECT_EQ(run.geom.tred2, hc::flats(handChannel(g, 0.0)).t);
    }
}

// A shallow web between wide flanges (40 × 200 × 20 mm, 0.4 mm, radii 10
// mm: outside the dialog's range, which the engine takes as given) puts the
// neutral axis beyond the flat web's end at the tension flange: the flat web
// is compressed at both ends and takes B2.3 in the form of both ends
// compressed (ψ = f2/f1 of its flat ends, b1 = be/(3 − ψ), b2 = be − b1), its
// parts within its flat width and no tension part. The pair's channel of the
// same dimensions has the same flat web and neutral axis.
TEST(LippedAisiMajorAxis, AWebCompressedAtBothEndsKeepsItsPartsWithinItsFlatWidth)
{
    const TGeometryFullSectionLippedChannel g{4.0, 0.04, 20.0, 20.0, 2.0, 2.0, 90, 90, 1.0, 1.0, 1.0, 1.0};
    for (const double f : {20.0, 45.0}) {
        SCOPED_TRACE(f);
        const BendRun run = bendXAisi(g, f, 0, kNoHoles, 0);
        hc::BendingResult ref;
        ASSERT_TRUE(hc::majorAxisBending(handChannel(g, 0.0), kE, kNu, f, nullptr, ref));
        ASSERT_GE(ref.last.hc, hc::flats(handChannel(g, 0.0)).h); // both ends compressed
        ASSERT_GT(ref.last.psi, 0.0);
        expectBendEqualsHand(run, ref);
        const double h = hc::flats(handChannel(g, 0.0)).h;
        EXPECT_NEAR(run.geom.he1 + run.geom.hi + run.geom.he2, h, 1e-12 * h);

        const TGeometryDoubleLippedChannel pairG{g.hg, g.tg, g.bg1, g.cg1, g.r11, 0.0};
        TEffGeometryDoubleLippedChannel pair = sentinelRecord<TEffGeometryDoubleLippedChannel>();
        TGrossSectionPropertiesDouble pairGross = sentinelRecord<TGrossSectionPropertiesDouble>();
        TEffSectionPropertiesDouble pairEff = sentinelRecord<TEffSectionPropertiesDouble>();
        int32_t full = -5;
        DoubleLippedChannelFullEffSectionBendXAISI(&pairG, 0, 0, kE, kNu, f, 0.0, &kNoHoles, &pair, &pairGross, &full,
                                                   &pairEff);
        EXPECT_NEAR(pair.he1, ref.he1, 1e-6 * ref.heff);
        EXPECT_NEAR(pair.he2, ref.he2, 1e-6 * ref.heff);
        EXPECT_NEAR(pair.hi, ref.hi, 1e-6 * ref.heff);
    }
}

// An inward lip on a wide compression flange over a shallow web with a
// narrow tension flange: the gross neutral axis lies so near flange 2 that
// the whole flat part of lip 2 lies below it, in tension. It has nothing
// compressed to buckle (B3.2) and enters B4 whole (d′s = d); B4 then
// reduces it as the stiffener of its compressed flange, ds = d·RI. Both
// sections lie within the profile window's range, each at a stress of its
// own; Mode is unread.
TEST(LippedAisiMajorAxis, ACompressionLipWhollyInTensionIsWholeBeforeTheEdgeStiffenerRule)
{
    struct Case {
        TGeometryFullSectionLippedChannel g;
        double tcoat, f;
    };
    const Case cases[] = {
        {{8, 0.33581873803259138, 3.6400477069689656, 20, 2.3021128403554756, 2.6666666666666665,
          60.273083621482158, 60, 1, 1, 1, 1},
         0.0, 33.484819},
        {{8, 0.38080559628203026, 3.8497506222632309, 19.926978573279978, 2.5689825885251949,
          2.5689825885251949, 60, 60, 1, 1, 1, 1},
         0.0011126314088245048, 45.0},
    };
    constexpr double kAisiE = 20339.5;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.f);
        const hc::Channel channel = handChannel(k.g, k.tcoat);
        const hc::Flats fl = hc::flats(channel);
        // The lip's supported end lies below the gross neutral axis.
        const hc::GrossY gy = hc::grossY(channel);
        ASSERT_LT(k.tcoat / 2 + gy.yUp - std::sin(fl.th2) * std::tan(fl.th2 / 2) * (k.g.r22 + k.g.tg), 0.0);
        hc::BendingResult ref;
        ASSERT_TRUE(hc::majorAxisBending(channel, kAisiE, kNu, k.f, nullptr, ref));
        const hc::StiffenedFlange b4 =
            hc::lipStiffenedFlange(fl.w2, fl.d2, fl.th2, k.g.cg2, fl.d2, k.f, kAisiE, kNu, fl.t);
        ASSERT_GT(b4.ia, 0.0); // the flange needs its stiffener
        for (const int32_t mode : {0, 1}) {
            BendRun run;
            MessageCapture capture;
            ASSERT_NO_THROW(LippedChannelFullEffSectionBendXAISI(&k.g, mode, 0, kAisiE, kNu, k.f, k.tcoat, &kNoHoles,
                                                                 &run.gross, &run.geom, &run.full, &run.eff));
            EXPECT_TRUE(capture.messages().empty());
            EXPECT_NEAR(run.geom.c2e, fl.d2 * b4.ri, 1e-9 * fl.d2);
            EXPECT_NEAR(run.geom.c2e + run.geom.c2i, fl.d2, 1e-12);
            expectBendEqualsHand(run, ref);
            EXPECT_GT(run.eff.AAeff, 0.0);
            EXPECT_EQ(run.full, 0);
        }
    }
}

TEST(LippedAisiMajorAxis, CWebHolesFollowTheStripRule)
{
    const TGeometryFullSectionLippedChannel g = standardC();
    const hc::Flats fl = hc::flats(handChannel(g, 0.0));
    // Iterated web, then a web that is whole at the first estimate (low
    // stress): the strip rule holds in both.
    for (double f : {kFy, 2.0}) {
        SCOPED_TRACE(f);
        const THoleDataAISI holes{0, 0.45 * fl.h, 4.0, 60.0, 0};
        const BendRun run = bendXAisi(g, f, 1, holes);
        const hc::Holes h{0, holes.DDh, holes.LLh, holes.SSh};
        hc::BendingResult ref;
        ASSERT_TRUE(hc::majorAxisBending(handChannel(g, 0.0), kE, kNu, f, &h, ref));
        expectBendEqualsHand(run, ref);
        EXPECT_GE(run.geom.hi, holes.DDh);
    }
}

TEST(LippedAisiMajorAxis, CWebHoleLimitsInEitherUnitSystem)
{
    using korvane::aisi::cWebHoleLimitsMet;
    using korvane::aisi::HoleShape;
    struct Row {
        HoleShape shape;
        double h, t, dh, Lh, s;
        bool accepted;
    };
    const Row rows[] = {
        {HoleShape::Circular, 30.0, 0.15, 0.7 * 30.0, 0, 80.0, false},  // 21 > 15.24
        {HoleShape::Circular, 30.0, 0.15, 15.24, 0, 61.0, true},        // 6 in hole
        {HoleShape::Circular, 30.0, 0.15, 15.25, 0, 80.0, false},
        {HoleShape::Circular, 30.0, 0.15, 11.43, 0, 11.43 + 45.7, true}, // clear distance s − dh = 457 mm
        {HoleShape::Circular, 30.0, 0.15, 11.43, 0, 11.43 + 45.69, false},
        {HoleShape::Other, 22.0, 0.11, 15.4, 0, 80.0, true},            // dh/h = 0.7, h/t = 200 exactly
        {HoleShape::Other, 22.0, 0.11, 15.41, 0, 80.0, false},
        {HoleShape::Other, 22.0, 0.1099, 15.0, 0, 80.0, false},      // h/t above 200
        {HoleShape::NonCircular, 30.0, 0.15, 6.4, 11.43, 11.43 + 45.7, true}, // 4.5 in punchout, 64 mm deep
        {HoleShape::NonCircular, 30.0, 0.15, 6.41, 11.43, 80.0, false},
        {HoleShape::NonCircular, 30.0, 0.15, 6.4, 11.44, 80.0, false},
        {HoleShape::NonCircular, 30.0, 0.15, 6.0, 11.43, 11.43 + 45.6, false}, // clear s − Lh too small
        {HoleShape::Other, 30.0, 0.15, 20.0, 50.0, 1.0, true},
    };
    for (const Row &r : rows)
        EXPECT_EQ(cWebHoleLimitsMet(r.shape, r.h, r.t, r.dh, r.Lh, r.s), r.accepted)
            << static_cast<int>(r.shape) << " dh " << r.dh << " Lh " << r.Lh << " s " << r.s;
}

TEST(LippedAisiMajorAxis, HolesOutsideTheLimitsAreRefused)
{
    const TGeometryFullSectionLippedChannel g = standardC();
    const hc::Flats fl = hc::flats(handChannel(g, 0.0));
    MessageCapture capture;
    const BendRun run = bendXAisi(g, kFy, 1, {0, 0.71 * fl.h, 4.0, 80.0, 0});
    ASSERT_EQ(capture.messages().size(), 1u);
    EXPECT_EQ(capture.messages()[0].text,
              "Data about holes along the member does not meet the requirements of the AISI Specification\n"
              "Данные об отверстиях по длине элемента не отвечают требованиям AISI Specification");
    EXPECT_NE(run.geom.b2e1, kSentinel);
    EXPECT_NE(run.geom.heff, kSentinel);
    EXPECT_EQ(run.geom.tred2, kSentinel);
    EXPECT_EQ(run.full, -5);
    EXPECT_EQ(run.eff.AAeff, kSentinel);
}

// ---------------------------------------------------------------- minor axis

using MinorExport = void (*)(const TGeometryFullSectionLippedChannel *, uint8_t, const THoleDataAISI *, double,
                             double, double, double, TGrossSectionPropertiesSingle *, TEffGeometryLippedChannel *,
                             int32_t *, TEffSectionPropertiesSingle *);

UniformRun minorAisi(MinorExport fn, const TGeometryFullSectionLippedChannel &g, double f, uint8_t holeFlag = 0,
                     const THoleDataAISI &holes = kNoHoles)
{
    UniformRun r;
    fn(&g, holeFlag, &holes, kE, kNu, f, 0.0, &r.gross, &r.geom, &r.full, &r.eff);
    return r;
}

TEST(LippedAisiMinorAxis, TheThreeProceduresDifferAsTheirCasesDo)
{
    const TGeometryFullSectionLippedChannel g = standardC();
    const hc::Flats fl = hc::flats(handChannel(g, 0.0));
    const THoleDataAISI holes{3, 0.3 * fl.h, 4.0, 60.0, 0};
    // Lips compressed: the web in tension, the hole taken out (hole data
    // that uniform compression accepts); the lips reduced as unstiffened
    // elements.
    {
        MessageCapture capture;
        const UniformRun run =
            minorAisi(LippedChannelFullEffSectionBendYcomprLipAISI, g, kFy, 1, {1, holes.DDh, 4.0, 60.0, 0});
        EXPECT_TRUE(capture.messages().empty());
        EXPECT_DOUBLE_EQ(run.geom.he1, fl.h / 2 - holes.DDh / 2);
        EXPECT_EQ(run.geom.hi, holes.DDh);
        double c1e = 0, c1i = 0;
        const double lambda = std::sqrt(kFy / hc::fcr(0.43, kE, kNu, fl.t, fl.d1));
        c1e = lambda <= 0.673 ? fl.d1 : fl.d1 * std::min(1.0, (1 - 0.22 / lambda) / lambda);
        c1i = fl.d1 - c1e;
        EXPECT_NEAR(run.geom.c1e, c1e, 1e-9);
        EXPECT_NEAR(run.geom.c1i, c1i, 1e-9);
        EXPECT_EQ(run.full, run.geom.b1i <= 1e-6 && run.geom.b2i <= 1e-6 ? 1 : 0);
    }
    // Web compressed: lips whole; an unknown hole type is refused after the web.
    for (MinorExport fn : {LippedChannelFullEffSectionBendYcomprWebAISI, LippedChannelFullEffSectionBendYcomprWebAISI_}) {
        MessageCapture capture;
        const UniformRun run = minorAisi(fn, g, kFy, 1, holes);
        ASSERT_EQ(capture.messages().size(), 1u);
        EXPECT_EQ(capture.messages()[0].text,
                  "Input hole parameters or update input data\nВведите данные об отверстиях по длине элемента");
        EXPECT_NEAR(run.geom.c1e, fl.d1, 1e-12);
        EXPECT_EQ(run.geom.c2i, 0.0);
        EXPECT_NE(run.geom.he1, kSentinel);
        EXPECT_EQ(run.geom.b1e1, kSentinel);
        EXPECT_EQ(run.eff.AAeff, kSentinel);
        const UniformRun bad = minorAisi(fn, g, kFy, 1, {0, 0.6 * fl.h, 4.0, 60.0, 0});
        ASSERT_EQ(capture.messages().size(), 2u);
        EXPECT_EQ(capture.messages()[1].text,
                  "Incorrect data about the holes along the member\n"
                  "Данные об отверстиях по длине элемента не отвечают требованиям AISI Specification");
        (void)bad;
    }
}

// A wide thin flange with the web compressed: the effective part next to the
// web is be/(3 + ψ), the ineffective zone lies within the compressed length,
// and the tension length towards the lip is effective.
TEST(LippedAisiMinorAxis, WebCompressedSplitsTheFlangeFromTheWeb)
{
    const TGeometryFullSectionLippedChannel g{10.0, 0.06, 12.0, 12.0, 1.5, 1.5, 90, 90, 0.1, 0.1, 0.1, 0.1};
    const UniformRun run = minorAisi(LippedChannelFullEffSectionBendYcomprWebAISI, g, 30.0);
    const hc::Flats fl = hc::flats(handChannel(g, 0.0));
    const TEffGeometryLippedChannel &e = run.geom;
    ASSERT_GT(e.b1i, 0.0);
    const double xBar = run.eff.XXceff;
    const double lw = fl.t / 2 + xBar - (g.r11 + g.tg); // compressed flat length at the web
    EXPECT_LE(e.b1e1 + e.b1i, lw * 1.01); // x̄ of the last pass, within the iteration's 0.1 %
    EXPECT_GE(e.b1e2, (fl.w1 - lw) * 0.99);
    EXPECT_NEAR(e.b1e1 + e.b1i + e.b1e2, fl.w1, 1e-9);
    EXPECT_EQ(run.full, 0);
}

} // namespace

namespace {

// FullyEffective of minor-axis bending looks at the flanges only; the web of
// the `_` procedure is the uniformly compressed web at F itself, as in
// uniform compression.
TEST(LippedAisiMinorAxis, FlangesDecideFullyEffectiveAndTheGivenStressWebIsUniform)
{
    const TGeometryFullSectionLippedChannel longLips{10.0, 0.1, 3.0, 3.0, 2.5, 2.5, 90, 90, 0.1, 0.1, 0.1, 0.1};
    const UniformRun lips = minorAisi(LippedChannelFullEffSectionBendYcomprLipAISI, longLips, 35.0);
    EXPECT_GT(lips.geom.c1i, 0.0);
    EXPECT_EQ(lips.geom.b1i, 0.0);
    EXPECT_EQ(lips.geom.b2i, 0.0);
    EXPECT_EQ(lips.full, 1);

    const TGeometryFullSectionLippedChannel deepWeb{30.0, 0.1, 6.0, 6.0, 1.5, 1.5, 90, 90, 0.1, 0.1, 0.1, 0.1};
    const UniformRun web = minorAisi(LippedChannelFullEffSectionBendYcomprWebAISI_, deepWeb, 35.0);
    const UniformRun uniform = uniformAisi(deepWeb, 35.0);
    EXPECT_GT(web.geom.hi, 0.0);
    EXPECT_EQ(web.geom.he1, uniform.geom.he1);
    EXPECT_EQ(web.geom.hi, uniform.geom.hi);
    EXPECT_EQ(web.full, web.geom.b1i <= 1e-6 && web.geom.b2i <= 1e-6 ? 1 : 0);
}

} // namespace

namespace {

// ---------------------------------------------------------------- shear centre

// The shear-centre equations of the open mid-line (five segments through the
// web corners and the lip tips) are singular, Ix·Iy − Ixy² = 0, only when all
// six nodes lie on one straight line. With a real thickness tg that needs a
// section whose flanges and lips shrink to their own bends: flange mid-line
// bg − tg/2 − tan(θ/2)·tg/2 = 0 and lip mid-line cg − tan(θ/2)·tg/2 = 0, θ the
// lip's turn. Every node then lies on the web's line x = 0, Iy = Ixy = 0 and
// the determinant is exactly Ix·0 − 0 = 0: a flat bar keyed in as a channel
// with stubs as wide as the sheet is thick. The product tan(θ/2)·tg/2 has to
// be a number the dimension can hold exactly; this finds a thickness
// (0.040..0.400 cm, 1/1000 steps) and a whole lip angle near 90° for which it
// is, in the extended precision the section arithmetic runs in.
TGeometryFullSectionLippedChannel flatBarAsChannel()
{
    const long double pi = 3.141592653589793238462643383279502884L;
    for (int step = 0; step < 180; ++step) {
        const double alfa = 90 + (step % 2 ? 1 : -1) * ((step + 1) / 2);
        const double turn = static_cast<double>(pi - static_cast<double>(alfa * pi / 180.0L));
        const long double tanHalf = std::tan(static_cast<long double>(static_cast<double>(turn / 2.0L)));
        for (int j = 40; j <= 400; ++j) {
            const double tg = j / 1000.0;
            const long double lip = tanHalf * tg / 2.0L;
            const long double flange = tg / 2.0L + lip;
            if (static_cast<double>(lip) == lip && static_cast<double>(flange) == flange &&
                static_cast<double>(flange) - tg / 2.0L - lip == 0.0L)
                return {20.0, tg, static_cast<double>(flange), static_cast<double>(flange), static_cast<double>(lip),
                        static_cast<double>(lip), alfa, alfa, 0.0, 0.0, 0.0, 0.0};
        }
    }
    return {};
}

const char kAisiShearCentreText[] =
    "It is impossible to calculate the coordinates of the shear center of C-section. Change input data. \n"
    "Невозможно вычислить координаты центра изгиба для С-сечения. Измените данные";

// Every gross field up to the principal axes written; the torsion, warping
// and shear-centre fields left as the caller had them.
void expectGrossUpToThePrincipalAxes(const TGrossSectionPropertiesSingle &gross)
{
    const auto fields = fieldsOf(gross);
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i] != kSentinel, !isShearCentreField(kGrossFieldNames[i])) << kGrossFieldNames[i];
}

template <class Record>
void expectNothingWritten(const Record &record)
{
    for (double field : fieldsOf(record))
        EXPECT_EQ(field, kSentinel);
}

TEST(LippedAisiShearCentre, AFlatBarKeyedInAsAChannelIsRefusedWithTheWarningInEveryProcedure)
{
    const TGeometryFullSectionLippedChannel g = flatBarAsChannel();
    ASSERT_GT(g.tg, 0.0) << "no thickness found whose stub widths are exact";
    ASSERT_GT(g.cg1, 0.0);
    const auto expectWarning = [](const MessageCapture &capture) {
        ASSERT_EQ(capture.messages().size(), 1u);
        EXPECT_EQ(capture.messages()[0].text, kAisiShearCentreText);
        EXPECT_EQ(capture.messages()[0].icon, KorvaneIconWarning);
    };
    // Uniform compression and the three minor-axis procedures: the twelve
    // corner and notional fields of EffGeom written, the widths and
    // thicknesses not.
    const MinorExport uniform = [](const TGeometryFullSectionLippedChannel *geometry, uint8_t holeFlag,
                                   const THoleDataAISI *holes, double e, double nu, double f, double tcoat,
                                   TGrossSectionPropertiesSingle *gross, TEffGeometryLippedChannel *geom,
                                   int32_t *full, TEffSectionPropertiesSingle *eff) {
        LippedChannelFullEffSectionUniformCompAISI(geometry, holeFlag, holes, e, nu, f, tcoat, gross, geom, full, eff);
    };
    for (MinorExport fn : {uniform, &LippedChannelFullEffSectionBendYcomprLipAISI,
                           &LippedChannelFullEffSectionBendYcomprWebAISI, &LippedChannelFullEffSectionBendYcomprWebAISI_}) {
        MessageCapture capture;
        const UniformRun run = minorAisi(fn, g, kFy, 1, {7, 0.9 * g.hg, 4.0, 1.0, 0});
        expectWarning(capture);
        expectGrossUpToThePrincipalAxes(run.gross);
        const auto geom = fieldsOf(run.geom);
        for (std::size_t i = 0; i < geom.size(); ++i)
            EXPECT_EQ(geom[i] != kSentinel, i >= 15) << kEffGeomFieldNames[i];
        EXPECT_EQ(run.full, -5);
        expectNothingWritten(run.eff);
    }
    // Major-axis bending: the same, in its own record.
    MessageCapture capture;
    const BendRun run = bendXAisi(g, kFy, 1, {7, 0.9 * g.hg, 4.0, 1.0, 0});
    expectWarning(capture);
    expectGrossUpToThePrincipalAxes(run.gross);
    const auto geom = fieldsOf(run.geom);
    for (std::size_t i = 0; i < geom.size(); ++i)
        EXPECT_EQ(geom[i] != kSentinel, i >= 10) << kEffGeomBendFieldNames[i];
    EXPECT_EQ(run.full, -5);
    expectNothingWritten(run.eff);
    // The gross section up to the principal axes is that of the section: the
    // area of the flat bar less the stubs' negative flats, all finite.
    EXPECT_TRUE(std::isfinite(run.gross.AAg));
    EXPECT_GT(run.gross.AAg, 0.0);
}

} // namespace
