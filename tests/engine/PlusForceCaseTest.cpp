// The channel with double-bent lips under actions: axial force with the shift of
// the effective centroid, a given major-axis moment, an eccentric force with a
// minor-axis moment. Checked against identities between exports (the sign of a
// moment, an eccentricity folded into the moment, the record and detailed
// interfaces), against major-axis bending at the stress the moment gives, and
// against the rules for a section with nothing compressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "HandCalcPlus.h"
#include "PlusExportCalls.h"
#include "common/ArithmeticGuard.h"
#include "plus/ForceCases.h"

namespace korvane::test {
namespace {

struct ForceInputs {
    uint8_t DistFlag = 1;
    double E = 21000.0, Nu = 0.3, N = 0.0, Ecc = 0.0, M = 0.0, Fy = 35.0, GammaM0 = 1.0, Tcoat = 0.0;
};

struct ForceOutputs : PlusOutputs {
    int32_t plateFlag = kSentinelFlag;
};

bool sameBits(const ForceOutputs &a, const ForceOutputs &b)
{
    return test::sameBits(static_cast<const PlusOutputs &>(a), static_cast<const PlusOutputs &>(b))
        && a.plateFlag == b.plateFlag;
}

ForceOutputs compNc(const TGeometryFullSectionLippedChannelPLUS &g, const ForceInputs &in)
{
    ForceOutputs o;
    LippedChannelPLUSFullEffSectionCompNc(&g, in.DistFlag, &o.gross, in.E, in.Nu, in.N, in.Fy, in.GammaM0, in.Tcoat,
                                          &o.geom, &o.plateFlag, nullptr, nullptr, nullptr, nullptr,
                                          &o.fullyEffective, &o.eff);
    return o;
}

// The detailed interfaces, their separate outputs gathered into records.
#define KORVANE_TEST_GROSS_AFTER_AAG(G)                                                                         \
    &G.XXcgg, &G.YYcgg, &G.IIxg, &G.IIyg, &G.YYdown, &G.YYup, &G.XXgleft, &G.XXgright, &G.zz0g, &G.iiixg,         \
        &G.iiiyg, &G.WWxgdown, &G.WWxgup, &G.WWygleft, &G.WWygright, &G.IIxy, &G.AlfaGRADUS, &G.IImax, &G.IImin, \
        &G.iiimax, &G.iiimin, &G.IIt, &G.WWt, &G.IIw, &G.wwmax, &G.WWw, &G.IIp, &G.Xci, &G.YYci, &G.XXci, &G.lc, \
        &G.weight
#define KORVANE_TEST_EFFECTIVE(F)                                                                               \
    &F.AAeff, &F.XXceff, &F.YYceff, &F.IIxeff, &F.IIyeff, &F.YYdowneff, &F.YYupeff, &F.XXlefteff, &F.XXrighteff, \
        &F.iiixeff, &F.iiiyeff, &F.zz0eff, &F.WWxdowneff, &F.WWxupeff, &F.WWylefteff, &F.WWyrighteff, &F.eeNx,   \
        &F.eeNy

ForceOutputs comp(const TGeometryFullSectionLippedChannelPLUS &g, const ForceInputs &in, double *spare)
{
    ForceOutputs o;
    LippedChannelPLUSFullEffSectionComp(&g, in.DistFlag, &o.gross.AAg, in.E, in.Nu, in.N, in.Fy, in.GammaM0,
                                        in.Tcoat, KORVANE_TEST_GROSS_AFTER_AAG(o.gross), &o.geom, &o.plateFlag,
                                        &spare[0], &spare[1], &spare[2], &spare[3], &o.fullyEffective,
                                        KORVANE_TEST_EFFECTIVE(o.eff));
    return o;
}

ForceOutputs bendMx(const TGeometryFullSectionLippedChannelPLUS &g, const ForceInputs &in)
{
    ForceOutputs o;
    LippedChannelPLUSFullEffSectionBendMx(&g, in.DistFlag, &o.gross.AAg, in.E, in.Nu, in.M, in.Fy, in.GammaM0,
                                          in.Tcoat, KORVANE_TEST_GROSS_AFTER_AAG(o.gross), &o.geom,
                                          &o.fullyEffective, KORVANE_TEST_EFFECTIVE(o.eff));
    return o;
}

ForceOutputs emEC(const TGeometryFullSectionLippedChannelPLUS &g, const ForceInputs &in)
{
    ForceOutputs o;
    LippedChannelPLUSFullEffSectionEM_EC(&g, in.DistFlag, &o.gross, in.E, in.Nu, in.N, in.Ecc, in.M, in.Fy,
                                         in.GammaM0, in.Tcoat, &o.geom, &o.fullyEffective, &o.eff);
    return o;
}

ForceOutputs em(const TGeometryFullSectionLippedChannelPLUS &g, const ForceInputs &in)
{
    ForceOutputs o;
    LippedChannelPLUSFullEffSectionEM(&g, in.DistFlag, &o.gross.AAg, in.E, in.Nu, in.N, in.Ecc, in.M, in.Fy,
                                      in.GammaM0, in.Tcoat, KORVANE_TEST_GROSS_AFTER_AAG(o.gross), &o.geom,
                                      &o.fullyEffective, KORVANE_TEST_EFFECTIVE(o.eff));
    return o;
}

// A section with nothing compressed is its gross section: widths whole, tred = t,
// the effective properties the gross ones, fully effective.
void expectGrossSectionWhole(const ForceOutputs &o)
{
    const auto &e = o.geom;
    const auto &G = o.gross;
    const auto &F = o.eff;
    EXPECT_EQ(o.fullyEffective, 1);
    EXPECT_EQ(e.b1e1, e.bp1 / 2.0);
    EXPECT_EQ(e.b1e2, e.bp1 / 2.0);
    EXPECT_EQ(e.b2e1, e.bp2 / 2.0);
    EXPECT_EQ(e.b2e2, e.bp2 / 2.0);
    EXPECT_EQ(e.d1e, e.dp1);
    EXPECT_EQ(e.d2e, e.dp2);
    EXPECT_EQ(e.he1, e.hp / 2.0);
    EXPECT_EQ(e.he2, e.hp / 2.0);
    for (const double zero : {e.b1i, e.b2i, e.d1i, e.d2i, e.hi})
        EXPECT_EQ(zero, 0.0);
    EXPECT_EQ(e.tred1, e.t);
    EXPECT_EQ(e.tred2, e.t);
    const std::pair<double, double> same[] = {
        {F.AAeff, G.AAg},          {F.XXceff, G.XXcgg},        {F.YYceff, G.YYcgg},       {F.IIxeff, G.IIxg},
        {F.IIyeff, G.IIyg},        {F.YYdowneff, G.YYdown},    {F.YYupeff, G.YYup},       {F.XXlefteff, G.XXgleft},
        {F.XXrighteff, G.XXgright}, {F.iiixeff, G.iiixg},      {F.iiiyeff, G.iiiyg},      {F.zz0eff, G.zz0g},
        {F.WWxdowneff, G.WWxgdown}, {F.WWxupeff, G.WWxgup},    {F.WWylefteff, G.WWygleft}, {F.WWyrighteff, G.WWygright}};
    for (const auto &[effective, gross] : same)
        EXPECT_EQ(effective, gross);
    EXPECT_EQ(F.eeNx, 0.0);
    EXPECT_EQ(F.eeNy, 0.0);
}

double meanStressForce(const TGeometryFullSectionLippedChannelPLUS &g, double sigma)
{
    return sigma * callPlus(LippedChannelPLUSFullEffSectionUniformCompEC, g).gross.AAg;
}

// ---- Axial force with centroid shift ---------------------------------------------

TEST(PlusAxialForce, NoCompressionIsTheGrossSectionWhole)
{
    for (const double N : {0.0, -40.0}) {
        ForceInputs in;
        in.N = N;
        const ForceOutputs o = compNc(slenderPlus(), in);
        expectGrossSectionWhole(o);
        EXPECT_EQ(o.plateFlag, 1);
    }
}

TEST(PlusAxialForce, DetailedGivesTheRecordBitsAndLeavesTheSpareSlotsAlone)
{
    ForceInputs in;
    in.N = meanStressForce(slenderPlus(), 20.0);
    double spare[4] = {kSentinel, -1.5, 0.0, 42.0};
    const ForceOutputs detailed = comp(slenderPlus(), in, spare);
    EXPECT_TRUE(sameBits(detailed, compNc(slenderPlus(), in)));
    EXPECT_EQ(spare[0], kSentinel);
    EXPECT_EQ(spare[1], -1.5);
    EXPECT_EQ(spare[2], 0.0);
    EXPECT_EQ(spare[3], 42.0);
    // Both flanges reduced, each on its own width.
    EXPECT_LT(detailed.geom.b1e1 + detailed.geom.b1e2, detailed.geom.bp1);
    EXPECT_NEAR(detailed.geom.b2e1 + detailed.geom.b2e2 + detailed.geom.b2i, detailed.geom.bp2, 1e-12);
}

// Sides of different widths: side 2 is computed from its own flange, return and
// stiffener, so the effective area never exceeds the gross one (flange 2 taking
// flange 1's wider widths would).
TEST(PlusAxialForce, UnequalSidesNeverExceedTheGrossArea)
{
    const TGeometryFullSectionLippedChannelPLUS narrowSide2{20.0, 0.1, 8.0, 4.0, 2.0, 1.5, 1.5, 0.8, 90.0, 100.0, 0.1};
    for (const double sigma : {0.5, 2.0, 5.0, 10.0, 20.0, 35.0}) {
        for (const uint8_t dist : {uint8_t{0}, uint8_t{1}}) {
            ForceInputs in;
            in.DistFlag = dist;
            in.N = meanStressForce(narrowSide2, sigma);
            const ForceOutputs o = compNc(narrowSide2, in);
            EXPECT_LE(o.eff.AAeff, o.gross.AAg * (1.0 + 1e-12)) << sigma;
            EXPECT_NEAR(o.geom.b2e1 + o.geom.b2e2 + o.geom.b2i, o.geom.bp2, 1e-12);
            EXPECT_NEAR(o.geom.d2e + o.geom.d2i, o.geom.dp2, 1e-12);
            if (o.eff.AAeff == o.gross.AAg) {
                EXPECT_EQ(o.fullyEffective, 1);
            }
        }
    }
}

// A small force leaves the section fully effective after one cycle; a slender
// web under a larger one is reduced and PlateFlag says whether flange 1 was.
TEST(PlusAxialForce, FullyEffectiveUnderASmallForceAndPlateFlagOfFlange1)
{
    ForceInputs in;
    in.N = meanStressForce(slenderPlus(), 0.5);
    plus::AxialForceTrace trace;
    TGrossSectionPropertiesSingle gross;
    TEffGeometryLippedChannelPLUS e;
    TEffSectionPropertiesSingle eff;
    int32_t plateFlag = kSentinelFlag, full = kSentinelFlag;
    const plus::ForceCaseArguments args{slenderPlus(), 1, in.E, in.Nu, in.N, 0.0, 0.0, in.Fy, in.GammaM0, 0.0};
    runGuarded([&] { plus::axialForceCentroidShift(args, gross, e, plateFlag, full, eff, &trace); });
    EXPECT_EQ(trace.cycles, 1);
    EXPECT_EQ(full, 1);
    EXPECT_EQ(plateFlag, 1);
    EXPECT_NEAR(eff.AAeff, gross.AAg, 1e-12);
    EXPECT_NEAR(eff.eeNx, 0.0, 1e-12);

    in.N = meanStressForce(slenderPlus(), 30.0);
    const ForceOutputs heavy = compNc(slenderPlus(), in);
    EXPECT_EQ(heavy.fullyEffective, 0);
    EXPECT_EQ(heavy.plateFlag, heavy.geom.b1i > 1e-9 ? 0 : 1);
    EXPECT_EQ(heavy.plateFlag, 0);
}

// The slender channel of the hand calculation under a force that reduces every
// plate: the first cycle (uniform stress N/A) and the settled centroid shift.
TEST(PlusAxialForce, AgreesWithTheHandCalculation)
{
    const TGeometryFullSectionLippedChannelPLUS g = slenderPlus();
    for (const bool distortional : {false, true}) {
        for (const double sigma : {8.0, 25.0}) {
            const double N = meanStressForce(g, sigma);
            const handcalc_plus::AxialForce hand = handcalc_plus::axialForce(N, distortional);
            plus::AxialForceTrace trace;
            TGrossSectionPropertiesSingle gross;
            TEffGeometryLippedChannelPLUS e;
            TEffSectionPropertiesSingle eff;
            int32_t plateFlag = 0, full = 0;
            const plus::ForceCaseArguments args{g, uint8_t(distortional ? 1 : 0), 21000.0, 0.3, N, 0.0, 0.0, 35.0,
                                                1.0, 0.0};
            runGuarded([&] { plus::axialForceCentroidShift(args, gross, e, plateFlag, full, eff, &trace); });
            ASSERT_TRUE(trace.settled);
            EXPECT_NEAR(trace.AAeff[0], hand.first.A, 0.01 * hand.first.A) << sigma;
            EXPECT_NEAR(trace.eeNx[0], hand.first.eN, 0.01 * std::fabs(hand.first.eN)) << sigma;
            EXPECT_NEAR(eff.AAeff, hand.converged.A, 0.01 * hand.converged.A) << sigma;
            EXPECT_NEAR(eff.eeNx, hand.converged.eN, 0.01 * std::fabs(hand.converged.eN)) << sigma;
        }
    }
}

TEST(PlusAxialForce, NoInputIsCheckedAndAMeaninglessOneRaises)
{
    const TGeometryFullSectionLippedChannelPLUS g = slenderPlus();
    const double N = meanStressForce(g, 10.0);
    struct Row {
        const char *what;
        double Fy, GammaM0, E;
    };
    const Row rows[] = {{"Fy 0", 0.0, 1.0, 21000.0},      {"Fy negative", -35.0, 1.0, 21000.0},
                        {"GammaM0 0", 35.0, 0.0, 21000.0}, {"GammaM0 negative", 35.0, -1.0, 21000.0},
                        {"E 0", 35.0, 1.0, 0.0},           {"E negative", 35.0, 1.0, -21000.0}};
    for (const Row &r : rows) {
        MessageCapture messages;
        TGrossSectionPropertiesSingle gross;
        TEffGeometryLippedChannelPLUS e;
        TEffSectionPropertiesSingle eff;
        int32_t plateFlag = 0, full = 0;
        EXPECT_THROW(LippedChannelPLUSFullEffSectionCompNc(&g, 1, &gross, r.E, 0.3, N, r.Fy, r.GammaM0, 0.0, &e,
                                                           &plateFlag, nullptr, nullptr, nullptr, nullptr, &full,
                                                           &eff),
                     ArithmeticError)
            << r.what;
        EXPECT_THROW(LippedChannelPLUSFullEffSectionEM_EC(&g, 1, &gross, r.E, 0.3, N, 0.5, 30.0, r.Fy, r.GammaM0, 0.0,
                                                          &e, &full, &eff),
                     ArithmeticError)
            << r.what;
        EXPECT_TRUE(messages.messages().empty());
    }
}

// ---- Given major-axis moment -------------------------------------------------------

TEST(PlusMajorAxisMoment, TheSignOfTheMomentDoesNotMatter)
{
    for (const double Mx : {100.0, 1500.0}) {
        ForceInputs in;
        in.M = Mx;
        const ForceOutputs positive = bendMx(slenderPlus(), in);
        in.M = -Mx;
        EXPECT_TRUE(sameBits(bendMx(slenderPlus(), in), positive)) << Mx;
    }
}

// A section that stays fully effective is major-axis bending at the stress
// |Mx|/Wup of the gross section, in the Eurocode form at the design stress.
TEST(PlusMajorAxisMoment, FullyEffectiveIsMajorAxisBendingAtTheGrossStress)
{
    for (const double Mx : {0.0, 60.0}) {
        ForceInputs in;
        in.M = Mx;
        const ForceOutputs o = bendMx(slenderPlus(), in);
        ASSERT_EQ(o.fullyEffective, 1) << Mx;
        PlusInputs stress;
        stress.StressMode = 1;
        stress.SigmaComEd = Mx / o.gross.WWxgup;
        const PlusOutputs bend = callPlus(LippedChannelPLUSFullEffSectionBendXEC, slenderPlus(), stress);
        EXPECT_EQ(std::memcmp(&o.geom, &bend.geom, sizeof o.geom), 0) << Mx;
        EXPECT_EQ(std::memcmp(&o.eff, &bend.eff, sizeof o.eff), 0) << Mx;
        EXPECT_EQ(std::memcmp(&o.gross, &bend.gross, sizeof o.gross), 0);
    }
}

// A slender section: the standing cycle is major-axis bending at the stress the
// previous cycle's modulus gave; its modulus gives nearly that stress again. (Under
// the design stress the slenderness does not depend on fy; a high fy keeps the
// stress check of the bending export out of the way.)
TEST(PlusMajorAxisMoment, SettlesOnTheStressOfItsOwnModulus)
{
    ForceInputs in;
    in.M = 1000.0;
    in.Fy = 200.0;
    plus::MajorAxisMomentTrace trace;
    TGrossSectionPropertiesSingle gross;
    TEffGeometryLippedChannelPLUS e;
    TEffSectionPropertiesSingle eff;
    int32_t full = kSentinelFlag;
    const plus::ForceCaseArguments args{slenderPlus(), 1, in.E, in.Nu, 0.0, 0.0, in.M, in.Fy, in.GammaM0, 0.0};
    runGuarded([&] { plus::majorAxisMoment(args, gross, e, full, eff, &trace); });
    ASSERT_TRUE(trace.settled);
    ASSERT_GT(trace.cycles, 1);
    EXPECT_EQ(full, 0);
    const double sigma = trace.sigma[trace.kept];
    EXPECT_NEAR(in.M / eff.WWxupeff, sigma, 0.005 * sigma);
    PlusInputs stress;
    stress.StressMode = 1;
    stress.Fy = in.Fy;
    stress.SigmaComEd = sigma;
    const PlusOutputs bend = callPlus(LippedChannelPLUSFullEffSectionBendXEC, slenderPlus(), stress);
    EXPECT_EQ(std::memcmp(&e, &bend.geom, sizeof e), 0);
    EXPECT_EQ(eff.WWxupeff, bend.eff.WWxupeff);
}

TEST(PlusMajorAxisMoment, YieldStrengthByItsMagnitudeAndRefusedBelowOneThousandth)
{
    ForceInputs in;
    in.M = 800.0;
    const ForceOutputs reference = bendMx(slenderPlus(), in);
    in.Fy = -35.0;
    in.GammaM0 = -1.0;
    EXPECT_TRUE(sameBits(bendMx(slenderPlus(), in), reference));

    MessageCapture messages;
    in.Fy = 0.0009;
    const ForceOutputs refused = bendMx(slenderPlus(), in);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].icon, 0);
    EXPECT_EQ(messages.messages()[0].text,
              "Lipped Channel+. Yield strength is equal to zero. Update input data.   С-профиль с двойными отгибами. "
              "Вычисление характеристик эффективного сечения: Предел текучести стали равен нулю. "
              "Откорректируйте данные");
    EXPECT_EQ(refused.gross.AAg, reference.gross.AAg); // the gross section is written
    EXPECT_EQ(refused.geom.he1, kSentinel);
    EXPECT_EQ(refused.eff.AAeff, kSentinel);
    EXPECT_EQ(refused.fullyEffective, kSentinelFlag);

    // Neither γM0 nor E is checked: zero raises.
    for (const auto &[gammaM0, E] : {std::pair{0.0, 21000.0}, std::pair{1.0, 0.0}}) {
        in.Fy = 35.0;
        in.GammaM0 = gammaM0;
        in.E = E;
        EXPECT_THROW(bendMx(slenderPlus(), in), ArithmeticError);
    }
}

// ---- Eccentric force with minor-axis moment -----------------------------------------

plus::EccentricForceTrace eccentricTrace(const ForceInputs &in,
                                         const TGeometryFullSectionLippedChannelPLUS &g = slenderPlus())
{
    plus::EccentricForceTrace trace;
    TGrossSectionPropertiesSingle gross;
    TEffGeometryLippedChannelPLUS e;
    TEffSectionPropertiesSingle eff;
    int32_t full = kSentinelFlag;
    const plus::ForceCaseArguments args{g, in.DistFlag, in.E, in.Nu, in.N, in.Ecc, in.M, in.Fy, in.GammaM0, in.Tcoat};
    runGuarded([&] { plus::eccentricForceMinorMoment(args, gross, e, full, eff, &trace); });
    return trace;
}

void expectClose(const ForceOutputs &a, const ForceOutputs &b, const char *what)
{
    const auto fa = fieldsOf(a.eff), fb = fieldsOf(b.eff);
    for (std::size_t i = 0; i < fa.size(); ++i)
        EXPECT_NEAR(fa[i], fb[i], 1e-12 * std::max(1.0, std::fabs(fb[i]))) << what << " effective field " << i;
    const auto ga = fieldsOf(a.geom), gb = fieldsOf(b.geom);
    for (std::size_t i = 0; i < ga.size(); ++i)
        EXPECT_NEAR(ga[i], gb[i], 1e-12 * std::max(1.0, std::fabs(gb[i]))) << what << " geometry field " << i;
    EXPECT_EQ(a.fullyEffective, b.fullyEffective) << what;
}

// (N, Ecc, M) with the case of the first cycle: the web side the more compressed
// (Z), the lip side in tension by more (Y), the lip side the more compressed (X).
TEST(PlusEccentricForce, TheCasesAndTheEccentricityFoldedIntoTheMoment)
{
    struct Row {
        double N, Ecc, M;
        plus::EccentricCase first;
    };
    const Row rows[] = {
        {40.0, 0.0, 0.0, plus::EccentricCase::Z},   {40.0, -1.0, -20.0, plus::EccentricCase::Z},
        {10.0, -2.0, -150.0, plus::EccentricCase::Y}, {0.0, 0.0, -200.0, plus::EccentricCase::Y},
        {30.0, 1.5, 20.0, plus::EccentricCase::X},  {5.0, 2.0, 250.0, plus::EccentricCase::X},
        {0.0, 0.0, 300.0, plus::EccentricCase::X},
    };
    for (const Row &r : rows) {
        ForceInputs in;
        in.N = r.N;
        in.Ecc = r.Ecc;
        in.M = r.M;
        EXPECT_EQ(eccentricTrace(in).cases[0], r.first) << r.N << " " << r.Ecc << " " << r.M;
        const ForceOutputs eccentric = emEC(slenderPlus(), in);
        EXPECT_LE(eccentric.eff.AAeff, eccentric.gross.AAg * (1.0 + 1e-12));
        // EN 1993-1-1 6.2.9: N at Ecc is N at the centroid with the moment N·Ecc.
        ForceInputs folded = in;
        folded.Ecc = 0.0;
        folded.M = r.M + r.N * r.Ecc;
        expectClose(eccentric, emEC(slenderPlus(), folded), "folded");
        EXPECT_TRUE(sameBits(em(slenderPlus(), in), eccentric));
    }
}

TEST(PlusEccentricForce, NothingCompressedIsTheGrossSectionWhole)
{
    struct Row {
        double N, Ecc, M;
    };
    for (const Row &r : {Row{0.0, 0.0, 0.0}, Row{-30.0, 0.0, 0.0}, Row{-30.0, 0.5, 10.0}}) {
        ForceInputs in;
        in.N = r.N;
        in.Ecc = r.Ecc;
        in.M = r.M;
        expectGrossSectionWhole(emEC(slenderPlus(), in));
        expectGrossSectionWhole(em(slenderPlus(), in));
    }
}

// Case Y: the flanges keep their part in tension whole at the lips, the returns are
// whole and no stiffener is reduced.
TEST(PlusEccentricForce, LipsInTensionKeepTheirSideWhole)
{
    ForceInputs in;
    in.N = 10.0;
    in.Ecc = -2.0;
    in.M = -150.0;
    const ForceOutputs o = emEC(slenderPlus(), in);
    for (const double d : {o.geom.d1i, o.geom.d2i})
        EXPECT_EQ(d, 0.0);
    EXPECT_EQ(o.geom.tred1, o.geom.t);
    EXPECT_EQ(o.geom.tred2, o.geom.t);
    // 0.6·beff + bt next to the lip, 0.4·beff next to the web.
    EXPECT_GT(o.geom.b1e2, o.geom.b1e1);
    EXPECT_GT(o.eff.eeNx, 0.0); // the centroid moves towards the lips
}

// Case X, the lips the more compressed, with the stiffeners refined: each
// flange's part next to the web keeps its first evaluation, the split of EN
// 1993-1-5 Table 4.1 at the lip-side stress (2·beff/(5 − ψ) next to the lip
// when the web side is compressed, else 0.4·beff next to the lip and 0.6·beff
// plus the part in tension next to the web); the refinement at χd·σl only
// lengthens the part next to the lip.
TEST(PlusEccentricForce, TheLipSideCompressedKeepsItsPartAtTheWebThroughTheRefinement)
{
    for (const double M : {60.0, 100.0}) {
        ForceInputs in;
        in.N = 30.0;
        in.M = M;
        const plus::EccentricForceTrace trace = eccentricTrace(in);
        ASSERT_EQ(trace.cases[trace.kept], plus::EccentricCase::X);
        const double w = trace.sigmaW[trace.kept], l = trace.sigmaL[trace.kept];
        const ForceOutputs o = emEC(slenderPlus(), in);
        const auto &e = o.geom;
        EXPECT_LT(e.tred1, e.t);
        EXPECT_LT(e.tred2, e.t);
        const std::pair<double, double> flanges[] = {{e.b1e1, e.b1e2}, {e.b2e1, e.b2e2}};
        const double bps[] = {e.bp1, e.bp2};
        // EN 1993-1-5 Table 4.1 and 4.4(2), 4.4(4) at σl.
        const double psi = w / l;
        const double kSigma = psi > 0.0 ? 8.2 / (1.05 + psi)
            : psi == 0.0               ? 7.81
            : psi > -1.0               ? 7.81 - 6.29 * psi + 9.78 * psi * psi
                                       : 5.98 * (1.0 - psi) * (1.0 - psi);
        const double limit = 0.5 + std::sqrt(0.085 - 0.055 * psi);
        for (int i = 0; i < 2; ++i) {
            const auto [atWeb, atLip] = flanges[i];
            const double bp = bps[i];
            const double lambda =
                std::sqrt(12.0 * 0.91 * 35.0 / (M_PI * M_PI * 21000.0 * kSigma)) * bp / e.t * std::sqrt(l / 35.0);
            const double rho = lambda <= limit ? 1.0 : std::min(1.0, (lambda - 0.055 * (3.0 + psi)) / (lambda * lambda));
            if (w >= 0.0) {
                const double beff = rho * bp;
                EXPECT_NEAR(atWeb, beff - 2.0 * beff / (5.0 - psi), 1e-9 * bp) << M;
                EXPECT_GE(atLip, 2.0 * beff / (5.0 - psi) - 1e-9 * bp) << M;
            } else {
                const double bc = l * bp / (std::fabs(w) + l), bt = bp - bc;
                EXPECT_NEAR(atWeb, 0.6 * rho * bc + bt, 1e-9 * bp) << M;
                EXPECT_GE(atLip, 0.4 * rho * bc - 1e-9 * bp) << M;
            }
            EXPECT_LE(atWeb + atLip, bp * (1.0 + 1e-12)) << M;
        }
    }
}

} // namespace
} // namespace korvane::test
