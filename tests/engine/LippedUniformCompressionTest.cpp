// Uniform compression of the single lipped channel through its three
// exports: a stocky section stays whole, a slender one against a hand
// calculation of EN 1993-1-3 / EN 1993-1-5, the variants against each other,
// and what the caller finds after a refused input.
#include <cfenv>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "HandCalcReferences.h"
#include "LippedExportCalls.h"
#include "lipped/UniformCompression.h"

namespace korvane::lipped {
namespace {

using test::CaseInputs;
using test::kSentinel;
using test::kSentinelFlag;
using test::UniformOutputs;
using test::Variant;

void expectRelative(double actual, double expected, double relative, const std::string &what)
{
    EXPECT_NEAR(actual, expected, relative * std::fabs(expected)) << what;
}

// The references carry six significant digits.
constexpr double kSixDigits = 2e-5;

// ---------------------------------------------------------------------------
// Stocky sections: every plate below its limit, both χd = 1.
// ---------------------------------------------------------------------------

TEST(LippedUniformCompression, StockySectionsAreTheGrossSection)
{
    struct Case {
        const char *what;
        TGeometryFullSectionLippedChannel g;
    };
    const Case cases[] = {
        {"hand-calculation section", test::stockyChannel()},
        {"unequal corner radii", {10.0, 0.3, 5.0, 5.5, 1.5, 1.4, 90.0, 90.0, 0.2, 0.45, 0.6, 0.3}},
        {"inclined lips", {10.0, 0.3, 5.0, 5.0, 1.5, 1.5, 80.0, 105.0, 0.3, 0.3, 0.3, 0.3}},
    };
    for (const Case &c : cases) {
        for (Variant v : {Variant::EC, Variant::SP}) {
            SCOPED_TRACE(std::string(c.what) + ", " + test::variantName(v));
            CaseInputs in = test::stockyInputs();
            in.geometry = c.g;
            const UniformOutputs out = test::uniformCompression(v, in);
            const TEffGeometryLippedChannel &e = out.geom;
            const TGrossSectionPropertiesSingle &g = out.gross;
            const TEffSectionPropertiesSingle &p = out.eff;
            const double t = c.g.tg;

            EXPECT_EQ(out.fullyEffective, 1);
            EXPECT_EQ(e.b1e1, e.bp1 / 2);
            EXPECT_EQ(e.b1e2, e.bp1 / 2);
            EXPECT_EQ(e.b2e1, e.bp2 / 2);
            EXPECT_EQ(e.he1, e.hp / 2);
            EXPECT_EQ(e.he2, e.hp / 2);
            EXPECT_EQ(e.c1e, e.cp1);
            EXPECT_EQ(e.c2e, e.cp2);
            for (double ineffective : {e.b1i, e.b2i, e.c1i, e.c2i, e.hi})
                EXPECT_EQ(ineffective, 0.0);
            EXPECT_EQ(e.tred1, t);
            EXPECT_EQ(e.tred2, t);

            test::expectEffectiveEqualsGross(p, g);
            constexpr double rel = 1e-12;
            EXPECT_NEAR(p.YYupeff, g.YYup, rel * g.YYup);
            EXPECT_NEAR(p.WWxdowneff, g.WWxgdown, rel * g.WWxgdown);
            EXPECT_NEAR(p.WWxupeff, g.WWxgup, rel * g.WWxgup);
            EXPECT_NEAR(p.WWylefteff, g.WWygleft, rel * g.WWygleft);
        }
    }

    // The hand calculation of the same section (rounded-corner gross values).
    namespace ref = handcalc::stocky_compression;
    const UniformOutputs out = test::uniformCompression(Variant::EC, test::stockyInputs());
    expectRelative(out.geom.b1e1, ref::b1e1, kSixDigits, "b1e1");
    expectRelative(out.geom.c1e, ref::c1e, kSixDigits, "c1e");
    expectRelative(out.geom.he1, ref::he1, kSixDigits, "he1");
    expectRelative(out.eff.AAeff, ref::AAeff, kSixDigits, "AAeff");
    expectRelative(out.eff.XXceff, ref::XXceff, kSixDigits, "XXceff");
    expectRelative(out.eff.YYceff, ref::YYceff, kSixDigits, "YYceff");
    expectRelative(out.eff.IIxeff, ref::IIxeff, kSixDigits, "IIxeff");
    expectRelative(out.eff.IIyeff, ref::IIyeff, kSixDigits, "IIyeff");
    EXPECT_EQ(out.fullyEffective, ref::FullyEffective);
}

// ---------------------------------------------------------------------------
// The slender channel with flanges of different widths against the hand
// calculation of EN 1993-1-3 5.5.3 and EN 1993-1-5 4.4 (HandCalcReferences.h).
// With r = 0 the corners still have rm = t/2, so the notional widths are a
// little shorter than the centre-line widths; the references follow the
// engine's notional widths and hold the other stiffener's lever and area
// ratio at their first evaluation during each χd iteration, as the engine
// does.
// ---------------------------------------------------------------------------

TEST(LippedUniformCompression, SlenderChannelMatchesTheHandCalculation)
{
    namespace ref = handcalc::slender_compression;
    const CaseInputs in = test::slenderInputs();
    const StressCaseArguments args{in.geometry, in.DistFlag, in.StressMode, in.E, in.Nu,
                                   in.Fy,       in.GammaM0,  in.SigmaComEd, in.Tcoat};
    UniformOutputs out;
    UniformCompressionTrace trace;
    uniformCompression(DesignRules::Eurocode, args, out.gross, out.geom, out.fullyEffective, out.eff, &trace);
    // The EC export gives these very values.
    EXPECT_TRUE(test::sameBits(test::uniformCompression(Variant::EC, in), out));

    // Plates, distortional buckling (first evaluation and iterated), web.
    expectRelative(trace.flange1.rho, ref::rho_b1, kSixDigits, "ρ flange 1");
    expectRelative(trace.flange2.rho, ref::rho_b2, kSixDigits, "ρ flange 2");
    expectRelative(trace.lip1.rho, ref::rho_c1, kSixDigits, "ρ lip 1");
    expectRelative(trace.lip2.rho, ref::rho_c2, kSixDigits, "ρ lip 2");
    const StiffenerOutcome &s1 = trace.stiffeners.stiffener[0], &s2 = trace.stiffeners.stiffener[1];
    expectRelative(s1.first.chiD, ref::chi_d1_first, kSixDigits, "χd1 first");
    expectRelative(s2.first.chiD, ref::chi_d2_first, kSixDigits, "χd2 first");
    expectRelative(s1.iteration.chi.chiD, ref::chi_d1, kSixDigits, "χd1 iterated");
    expectRelative(s2.iteration.chi.chiD, ref::chi_d2, kSixDigits, "χd2 iterated");
    expectRelative(trace.web.rho, ref::rho_h, kSixDigits, "ρ web");

    // The effective-geometry record.
    const TEffGeometryLippedChannel &e = out.geom;
    expectRelative(e.tred1, ref::tred1, kSixDigits, "tred1");
    expectRelative(e.tred2, ref::tred2, kSixDigits, "tred2");
    expectRelative(e.b1e1, ref::b1e1, kSixDigits, "b1e1");
    expectRelative(e.b1e2, ref::b1e2, kSixDigits, "b1e2");
    expectRelative(e.b2e2, ref::b2e2, kSixDigits, "b2e2");
    expectRelative(e.c1e, ref::c1e, kSixDigits, "c1e");
    expectRelative(e.c2e, ref::c2e, kSixDigits, "c2e");
    expectRelative(e.he1, ref::he1, kSixDigits, "he1");
    expectRelative(e.he2, ref::he2, kSixDigits, "he2");
    // Ineffective widths are differences of large numbers: against the width.
    EXPECT_NEAR(e.b1i, ref::b1i, kSixDigits * e.bp1);
    EXPECT_NEAR(e.b2i, ref::b2i, kSixDigits * e.bp2);
    EXPECT_NEAR(e.c1i, ref::c1i, kSixDigits * e.cp1);
    EXPECT_NEAR(e.c2i, ref::c2i, kSixDigits * e.cp2);
    EXPECT_NEAR(e.hi, ref::hi, kSixDigits * e.hp);

    // The effective section.
    const TEffSectionPropertiesSingle &p = out.eff;
    expectRelative(p.AAeff, ref::AAeff, kSixDigits, "AAeff");
    expectRelative(p.XXceff, ref::XXceff, kSixDigits, "XXceff");
    expectRelative(p.YYceff, ref::YYceff, kSixDigits, "YYceff");
    expectRelative(p.IIxeff, ref::IIxeff, kSixDigits, "IIxeff");
    expectRelative(p.IIyeff, ref::IIyeff, kSixDigits, "IIyeff");
    expectRelative(p.YYdowneff, ref::YYdowneff, kSixDigits, "YYdowneff");
    expectRelative(p.YYupeff, ref::YYupeff, kSixDigits, "YYupeff");
    expectRelative(p.XXlefteff, ref::XXlefteff, kSixDigits, "XXlefteff");
    expectRelative(p.XXrighteff, ref::XXrighteff, kSixDigits, "XXrighteff");
    expectRelative(p.zz0eff, ref::zz0eff, kSixDigits, "zz0eff");
    expectRelative(p.iiixeff, ref::iiixeff, kSixDigits, "iiixeff");
    expectRelative(p.iiiyeff, ref::iiiyeff, kSixDigits, "iiiyeff");
    expectRelative(p.WWxdowneff, ref::WWxdowneff, kSixDigits, "WWxdowneff");
    expectRelative(p.WWxupeff, ref::WWxupeff, kSixDigits, "WWxupeff");
    expectRelative(p.WWylefteff, ref::WWylefteff, kSixDigits, "WWylefteff");
    expectRelative(p.WWyrighteff, ref::WWyrighteff, kSixDigits, "WWyrighteff");
    expectRelative(p.eeNx, ref::eeNx, kSixDigits, "eeNx");
    expectRelative(p.eeNy, ref::eeNy, kSixDigits, "eeNy");
    EXPECT_EQ(out.fullyEffective, ref::FullyEffective);

    // The plain EN procedure (sharp corners with centre-line widths, both
    // stiffeners iterated together) agrees within 1 % on the section and on
    // χd. The centroid shifts are small differences of large first moments:
    // the 0.03 cm that each rm = t/2 corner takes off a notional width moves
    // them by up to 2.8 %, so they are held to 3 %.
    namespace plain = ref::plain_en;
    constexpr double onePercent = 0.01;
    expectRelative(s1.iteration.chi.chiD, plain::chi_d1, onePercent, "plain EN χd1");
    expectRelative(s2.iteration.chi.chiD, plain::chi_d2, onePercent, "plain EN χd2");
    expectRelative(p.AAeff, plain::AAeff, onePercent, "plain EN AAeff");
    expectRelative(p.XXceff, plain::XXceff, onePercent, "plain EN XXceff");
    expectRelative(p.YYceff, plain::YYceff, onePercent, "plain EN YYceff");
    expectRelative(p.IIxeff, plain::IIxeff, onePercent, "plain EN IIxeff");
    expectRelative(p.IIyeff, plain::IIyeff, onePercent, "plain EN IIyeff");
    expectRelative(p.eeNx, plain::eeNx, 0.03, "plain EN eeNx");
    expectRelative(p.eeNy, plain::eeNy, 0.03, "plain EN eeNy");
}

// ---------------------------------------------------------------------------
// The variants against each other.
// ---------------------------------------------------------------------------

std::vector<std::pair<const char *, CaseInputs>> variantCases()
{
    std::vector<std::pair<const char *, CaseInputs>> cases;
    cases.emplace_back("slender", test::slenderInputs());
    cases.emplace_back("stocky", test::stockyInputs());
    CaseInputs designStress = test::slenderInputs();
    designStress.StressMode = 1;
    designStress.SigmaComEd = 18.0;
    designStress.GammaM0 = 1.1;
    cases.emplace_back("design stress", designStress);
    CaseInputs noStiffeners = test::slenderInputs();
    noStiffeners.DistFlag = 0;
    cases.emplace_back("DistFlag 0", noStiffeners);
    CaseInputs odd = test::slenderInputs();
    odd.geometry = {18.0, 0.15, 6.5, 7.0, 1.6, 2.2, 80.0, 100.0, 0.3, 0.2, 0.45, 0.25};
    odd.Tcoat = 0.004;
    cases.emplace_back("inclined lips, unequal radii, coated", odd);
    return cases;
}

TEST(LippedUniformCompression, DetailedAndEcGiveTheSameBits)
{
    for (const auto &[what, in] : variantCases()) {
        SCOPED_TRACE(what);
        const UniformOutputs detailed = test::uniformCompression(Variant::Detailed, in);
        const UniformOutputs ec = test::uniformCompression(Variant::EC, in);
        EXPECT_TRUE(test::sameBits(detailed, ec));
        EXPECT_NE(ec.fullyEffective, kSentinelFlag);
    }
}

// Under StressMode 0 the SP procedure takes the plate slenderness through σcr
// and λd at fy: the EC rules with γM0 = 1, whatever γM0 the SP call carries.
TEST(LippedUniformCompression, SpAtTheYieldStrengthIsEcWithUnitPartialFactor)
{
    for (const auto &[what, base] : variantCases()) {
        if (base.StressMode != 0)
            continue;
        SCOPED_TRACE(what);
        CaseInputs sp = base, ec = base;
        sp.GammaM0 = 1.3;
        ec.GammaM0 = 1.0;
        const UniformOutputs a = test::uniformCompression(Variant::SP, sp);
        const UniformOutputs b = test::uniformCompression(Variant::EC, ec);
        EXPECT_EQ(std::memcmp(&a.gross, &b.gross, sizeof a.gross), 0);
        EXPECT_EQ(a.fullyEffective, b.fullyEffective);
        const auto ga = test::fieldsOf(a.geom), gb = test::fieldsOf(b.geom);
        for (std::size_t i = 0; i < ga.size(); ++i)
            EXPECT_NEAR(ga[i], gb[i], 1e-12 * std::fabs(gb[i]) + 1e-14) << test::kEffGeomFieldNames[i];
        const auto pa = test::fieldsOf(a.eff), pb = test::fieldsOf(b.eff);
        for (std::size_t i = 0; i < pa.size(); ++i)
            EXPECT_NEAR(pa[i], pb[i], 1e-12 * std::fabs(pb[i]) + 1e-14) << i;
    }
}

// The design stress acts only under StressMode 1; at SigmaComEd = Fy/γM0 it
// changes nothing; StressMode 2 acts as 0.
TEST(LippedUniformCompression, DesignStressOnlyUnderStressModeOne)
{
    CaseInputs base = test::slenderInputs();
    base.GammaM0 = 1.25;
    base.Fy = 25.0;
    base.SigmaComEd = 20.0; // exactly Fy/γM0
    const UniformOutputs reference = test::uniformCompression(Variant::EC, base);

    CaseInputs lowStress = base;
    lowStress.SigmaComEd = 5.0;
    EXPECT_TRUE(test::sameBits(test::uniformCompression(Variant::EC, lowStress), reference));
    CaseInputs modeTwo = lowStress;
    modeTwo.StressMode = 2;
    EXPECT_TRUE(test::sameBits(test::uniformCompression(Variant::EC, modeTwo), reference));
    CaseInputs atDesignStrength = base;
    atDesignStrength.StressMode = 1;
    EXPECT_TRUE(test::sameBits(test::uniformCompression(Variant::EC, atDesignStrength), reference));

    // A lower design stress makes every plate stockier.
    CaseInputs designStress = lowStress;
    designStress.StressMode = 1;
    const UniformOutputs lower = test::uniformCompression(Variant::EC, designStress);
    EXPECT_GT(lower.eff.AAeff, reference.eff.AAeff);
    EXPECT_GT(lower.geom.tred1, reference.geom.tred1);
    EXPECT_GT(lower.geom.he1, reference.geom.he1);
}

TEST(LippedUniformCompression, DistortionalStepOnlyWithDistFlagOne)
{
    const CaseInputs treated = test::slenderInputs();
    const UniformOutputs withStiffeners = test::uniformCompression(Variant::EC, treated);
    const TEffGeometryLippedChannel &d = withStiffeners.geom;
    for (uint8_t flag : {uint8_t{0}, uint8_t{2}}) {
        SCOPED_TRACE(int(flag));
        CaseInputs in = treated;
        in.DistFlag = flag;
        const UniformOutputs out = test::uniformCompression(Variant::EC, in);
        const TEffGeometryLippedChannel &e = out.geom;
        const double t = in.geometry.tg;
        EXPECT_EQ(e.tred1, t);
        EXPECT_EQ(e.tred2, t);
        // The plate step's widths stand: half the reduced flange either side.
        EXPECT_EQ(e.b1e2, e.b1e1);
        EXPECT_EQ(e.b2e2, e.b2e1);
        EXPECT_EQ(out.fullyEffective, 0);
        // The stiffeners' iteration only widens their parts and thins them.
        EXPECT_GE(d.b1e2, e.b1e2);
        EXPECT_GE(d.b2e2, e.b2e2);
        EXPECT_GE(d.c1e, e.c1e);
        EXPECT_GE(d.c2e, e.c2e);
        EXPECT_LT(d.tred1, t);
        EXPECT_LT(d.tred2, t);
        EXPECT_EQ(d.b1e1, e.b1e1);
        EXPECT_EQ(d.he1, e.he1);
        EXPECT_LT(withStiffeners.eff.AAeff, out.eff.AAeff);
    }
}

TEST(LippedUniformCompression, SymmetricSectionHasEqualSides)
{
    CaseInputs in = test::slenderInputs();
    in.geometry = {20.0, 0.12, 7.0, 7.0, 2.0, 2.0, 95.0, 95.0, 0.25, 0.2, 0.25, 0.2};
    const UniformOutputs out = test::uniformCompression(Variant::EC, in);
    const TEffGeometryLippedChannel &e = out.geom;
    EXPECT_EQ(e.b1e1, e.b2e1);
    EXPECT_EQ(e.b1e2, e.b2e2);
    EXPECT_EQ(e.c1e, e.c2e);
    EXPECT_EQ(e.tred1, e.tred2);
    EXPECT_LT(e.tred1, in.geometry.tg);
    EXPECT_NEAR(out.eff.YYceff, out.gross.YYcgg, 1e-12 * out.gross.YYcgg);
}

// ---------------------------------------------------------------------------
// The stress check at its boundary, with exactly representable quotients,
// and what a refusal leaves.
// ---------------------------------------------------------------------------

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
const std::string kShear = "It is impossible to calculate the coordinates of the shear center of C-section. Change "
                           "input data. Невозможно вычислить координаты центра изгиба для С-сечения. Измените данные";

TEST(LippedUniformCompression, EqualityPassesTheStressCheck)
{
    struct Case {
        Variant variant;
        double Fy, GammaM0;
        const std::string &message;
    };
    // 25/1.25 = 20 exactly; the SP check compares with Fy itself. A stress
    // in the last place above passes (the check's tolerance is a relative
    // 1e-12); a relative 1e-11 above is refused.
    const Case cases[] = {{Variant::EC, 25.0, 1.25, kStressEC},
                          {Variant::Detailed, 25.0, 1.25, kStressEC},
                          {Variant::SP, 20.0, 1.25, kStressSP}};
    for (const Case &c : cases) {
        SCOPED_TRACE(test::variantName(c.variant));
        CaseInputs in = test::slenderInputs();
        in.Fy = c.Fy;
        in.GammaM0 = c.GammaM0;
        for (double stress : {20.0, -20.0, std::nextafter(20.0, 21.0)}) {
            test::MessageCapture capture;
            in.SigmaComEd = stress;
            const UniformOutputs out = test::uniformCompression(c.variant, in);
            EXPECT_TRUE(capture.messages().empty());
            EXPECT_EQ(out.fullyEffective, 0);
        }
        test::MessageCapture capture;
        in.SigmaComEd = 20.0 * (1.0 + 1e-11);
        const UniformOutputs out = test::uniformCompression(c.variant, in);
        ASSERT_EQ(capture.messages().size(), 1u);
        EXPECT_EQ(capture.messages()[0].text, c.message);
        EXPECT_EQ(capture.messages()[0].icon, KorvaneIconError);
        EXPECT_EQ(out.fullyEffective, kSentinelFlag);
    }
}

// Fields of the effective-geometry record that an early return leaves
// written: the notional geometry only.
void expectNotionalOnly(const TEffGeometryLippedChannel &e)
{
    const auto fields = test::fieldsOf(e);
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i] != kSentinel, i >= 15) << test::kEffGeomFieldNames[i];
}

TEST(LippedUniformCompression, ARefusalLeavesTheLaterOutputsAlone)
{
    struct Case {
        const char *what;
        Variant variant;
        CaseInputs in;
        const std::string &message;
    };
    CaseInputs yield = test::slenderInputs();
    yield.Fy = 0.0009;
    CaseInputs stress = test::slenderInputs();
    stress.Fy = 35.0;
    stress.GammaM0 = 1.1;
    stress.SigmaComEd = 31.82;
    const Case cases[] = {
        {"EC yield", Variant::EC, yield, kYield},
        {"detailed yield", Variant::Detailed, yield, kYield},
        {"SP yield", Variant::SP, yield, kYield},
        {"EC stress", Variant::EC, stress, kStressEC},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test::MessageCapture capture;
        const UniformOutputs out = test::uniformCompression(c.variant, c.in);
        ASSERT_EQ(capture.messages().size(), 1u);
        EXPECT_EQ(capture.messages()[0].text, c.message);
        EXPECT_EQ(capture.messages()[0].icon, KorvaneIconError);
        for (double field : test::fieldsOf(out.gross))
            EXPECT_NE(field, kSentinel);
        expectNotionalOnly(out.geom);
        EXPECT_EQ(out.fullyEffective, kSentinelFlag);
        for (double field : test::fieldsOf(out.eff))
            EXPECT_EQ(field, kSentinel);
    }
}

// SP at a design stress of half the resistance, on a flange or a web whose
// λp lies just under 0.6: the reduced-stress form of EN 1993-1-5 Annex E
// takes the plate at λp,red = λp/√2, within its limit, so the plate is
// whole and nothing is refused.
TEST(LippedUniformCompression, SpStockyPlatesAtTheDesignStressAreWhole)
{
    CaseInputs stockyFlange1 = test::slenderInputs();
    stockyFlange1.geometry.bg1 = 2.86;
    stockyFlange1.StressMode = 1;
    stockyFlange1.SigmaComEd = 17.5;
    CaseInputs stockyWeb = stockyFlange1;
    stockyWeb.geometry.bg1 = 7.0;
    stockyWeb.geometry.hg = 2.86;
    for (const CaseInputs &in : {stockyFlange1, stockyWeb}) {
        test::MessageCapture capture;
        const UniformOutputs out = test::uniformCompression(Variant::SP, in);
        EXPECT_TRUE(capture.messages().empty());
        EXPECT_NE(out.fullyEffective, kSentinelFlag);
        if (in.geometry.bg1 == 2.86)
            EXPECT_EQ(out.geom.b1i, 0.0);
        else
            EXPECT_EQ(out.geom.hi, 0.0);
    }
}

// A section whose sharp-corner midline is a straight strip (no web, no lips,
// a core of 0.2 from a negative coating) has no shear centre.
TEST(LippedUniformCompression, ShearCentreWarningStopsAfterTheFirstGrossFields)
{
    for (Variant v : {Variant::Detailed, Variant::EC, Variant::SP}) {
        SCOPED_TRACE(test::variantName(v));
        CaseInputs in = test::slenderInputs();
        in.geometry = {0.0, 0.0, 7.0, 6.0, 0.0, 0.0, 90.0, 90.0, 0.0, 0.0, 0.0, 0.0};
        in.Tcoat = -0.2;
        test::MessageCapture capture;
        const UniformOutputs out = test::uniformCompression(v, in);
        ASSERT_EQ(capture.messages().size(), 1u);
        EXPECT_EQ(capture.messages()[0].text, kShear);
        EXPECT_EQ(capture.messages()[0].icon, KorvaneIconWarning);
        EXPECT_NE(out.gross.IIxy, kSentinel);
        EXPECT_EQ(out.gross.IIw, kSentinel);
        EXPECT_EQ(out.gross.XXci, kSentinel);
        expectNotionalOnly(out.geom);
        EXPECT_EQ(out.fullyEffective, kSentinelFlag);
    }
}

// Every export runs under the guard: a zero γM0 divides by zero, no core
// thickness is an invalid operation; the caller's flags survive.
TEST(LippedUniformCompression, ArithmeticFaultsReachTheCallerAsErrors)
{
    struct Case {
        const char *what;
        double GammaM0, Tcoat;
        const char *text;
    };
    const Case cases[] = {{"zero γM0", 0.0, 0.0, "Floating point division by zero"},
                          {"no core", 1.0, 0.1, "Invalid floating point operation"}};
    for (const Case &c : cases) {
        for (Variant v : {Variant::Detailed, Variant::EC}) {
            SCOPED_TRACE(std::string(c.what) + ", " + test::variantName(v));
            CaseInputs in = test::slenderInputs();
            in.GammaM0 = c.GammaM0;
            in.Tcoat = c.Tcoat;
            test::MessageCapture capture;
            std::feclearexcept(FE_ALL_EXCEPT);
            std::feraiseexcept(FE_INEXACT);
            std::string text;
            try {
                (void)test::uniformCompression(v, in);
            } catch (const ArithmeticError &error) {
                text = error.what();
            }
            EXPECT_EQ(text, c.text);
            EXPECT_TRUE(capture.messages().empty());
            EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_INEXACT);
        }
    }
}

} // namespace
} // namespace korvane::lipped
