// Major-axis bending of the single lipped channel (flange 2 and lip 2 in
// compression) through its three exports and its chain: a stocky section
// stays whole, a slender one against a hand calculation of EN 1993-1-3 /
// EN 1993-1-5, the neutral-axis iteration of the SP procedure, the web's
// buckling factor beyond ψ = −1, and what a refusal leaves.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "HandCalcReferences.h"
#include "LippedExportCalls.h"
#include "lipped/MajorAxisBending.h"

namespace korvane::lipped {
namespace {

using test::BendOutputs;
using test::CaseInputs;
using test::kSentinel;
using test::kSentinelFlag;
using test::Variant;

constexpr double kSixDigits = 2e-5;

void expectRelative(double actual, double expected, double relative, const std::string &what)
{
    EXPECT_NEAR(actual, expected, relative * std::fabs(expected)) << what;
}

struct Traced {
    BendOutputs out;
    MajorAxisBendingTrace trace;
};

Traced bend(DesignRules rules, const CaseInputs &in)
{
    Traced r;
    const StressCaseArguments args{in.geometry, in.DistFlag, in.StressMode, in.E,    in.Nu,
                                   in.Fy,       in.GammaM0,  in.SigmaComEd, in.Tcoat};
    majorAxisBending(rules, args, r.out.gross, r.out.geom, r.out.fullyEffective, r.out.eff, &r.trace);
    return r;
}

// ---------------------------------------------------------------------------
// Stocky sections: flange 2, lip 2 and the web below their limits, χd = 1.
// ---------------------------------------------------------------------------

TEST(LippedMajorAxisBending, StockySectionsAreTheGrossSection)
{
    namespace ref = handcalc::stocky_bending_x;
    const Traced r = bend(DesignRules::Eurocode, test::stockyInputs());
    const TEffGeometryLippedChannelBend &e = r.out.geom;
    EXPECT_EQ(r.out.fullyEffective, ref::FullyEffective);
    // Symmetric about x: the neutral axis at mid-depth, ψ = −1, and row K4
    // there (23.88, not the 23.9 of the table's own row for ψ = −1).
    expectRelative(r.trace.zcFirst, ref::zc, 1e-12, "zc");
    EXPECT_NEAR(static_cast<double>(r.trace.web.psi), ref::psi_web, 1e-12);
    EXPECT_NEAR(static_cast<double>(r.trace.web.kSigma), ref::kSigma_web, 1e-11);
    expectRelative(static_cast<double>(r.trace.web.reduced.lambdaP), ref::lambda_p_web, kSixDigits, "λp web");
    expectRelative(r.trace.stiffener.first.lambdaD, ref::lambda_d2, kSixDigits, "λd2");
    expectRelative(e.heff, ref::heff, kSixDigits, "heff");
    expectRelative(e.he1, ref::he1, kSixDigits, "he1");
    expectRelative(e.he2, ref::he2, kSixDigits, "he2");
    EXPECT_NEAR(e.hi, 0.0, 1e-14);
    EXPECT_EQ(e.b2i, 0.0);
    EXPECT_EQ(e.c2i, 0.0);
    EXPECT_EQ(e.tred2, handcalc::stocky_channel::tg);
    expectRelative(r.out.eff.WWxupeff, ref::WWxupeff, kSixDigits, "WWxupeff");
    expectRelative(r.out.eff.WWxdowneff, ref::WWxdowneff, kSixDigits, "WWxdowneff");
    test::expectEffectiveEqualsGross(r.out.eff, r.out.gross);
    EXPECT_NEAR(r.out.eff.WWxdowneff, r.out.gross.WWxgdown, 1e-12 * r.out.gross.WWxgdown);
    EXPECT_NEAR(r.out.eff.WWxupeff, r.out.gross.WWxgup, 1e-12 * r.out.gross.WWxgup);
    EXPECT_NEAR(r.out.eff.XXrighteff, r.out.gross.XXgright, 1e-12 * r.out.gross.XXgright);

    struct Case {
        const char *what;
        TGeometryFullSectionLippedChannel g;
    };
    const Case cases[] = {
        {"unequal corner radii", {10.0, 0.3, 5.0, 5.5, 1.5, 1.4, 90.0, 90.0, 0.2, 0.45, 0.6, 0.3}},
        {"wider tension flange", {12.0, 0.3, 6.0, 4.5, 1.4, 1.2, 90.0, 90.0, 0.4, 0.3, 0.4, 0.3}},
    };
    for (const Case &c : cases) {
        for (Variant v : {Variant::EC, Variant::SP, Variant::Detailed}) {
            SCOPED_TRACE(std::string(c.what) + ", " + test::variantName(v));
            CaseInputs in = test::stockyInputs();
            in.geometry = c.g;
            const BendOutputs out = test::majorAxisBending(v, in);
            EXPECT_EQ(out.fullyEffective, 1);
            EXPECT_EQ(out.geom.tred2, c.g.tg);
            test::expectEffectiveEqualsGross(out.eff, out.gross);
            EXPECT_NEAR(out.eff.WWxdowneff, out.gross.WWxgdown, 1e-12 * out.gross.WWxgdown);
            EXPECT_NEAR(out.eff.WWxupeff, out.gross.WWxgup, 1e-12 * out.gross.WWxgup);
            EXPECT_NEAR(out.eff.XXrighteff, out.gross.XXgright, 1e-12 * out.gross.XXgright);
        }
    }
}

// ---------------------------------------------------------------------------
// The slender channel of the hand calculation, bent with its narrower
// flange 2 in compression: one stiffener (kf = 0), a single neutral-axis
// estimate under the EC rules (EN 1993-1-5 4.4(3)). The references follow
// the engine in taking ψ between the flange midlines and bc = zc − gr21
// (each changes heff by about 0.02 % against ψ at the ends of the notional
// width); with sharp corners the plain EN figures lie within 0.6 %.
// ---------------------------------------------------------------------------

TEST(LippedMajorAxisBending, SlenderChannelMatchesTheHandCalculation)
{
    namespace ref = handcalc::slender_bending_x;
    const Traced r = bend(DesignRules::Eurocode, test::slenderInputs());
    const MajorAxisBendingTrace &tr = r.trace;
    // The EC export gives these very values.
    EXPECT_TRUE(test::sameBits(test::majorAxisBending(Variant::EC, test::slenderInputs()), r.out));

    expectRelative(tr.flange2.rho, ref::rho_b2, kSixDigits, "ρ flange 2");
    expectRelative(tr.lip2.rho, ref::rho_c2, kSixDigits, "ρ lip 2");
    expectRelative(tr.stiffener.first.K, ref::K2_first, kSixDigits, "K first");
    expectRelative(tr.stiffener.first.chiD, ref::chi_d2_first, kSixDigits, "χd first");
    expectRelative(tr.stiffener.iteration.chi.chiD, ref::chi_d2, kSixDigits, "χd iterated");
    expectRelative(tr.stiffener.iteration.last.section.As, ref::As2, kSixDigits, "As iterated");
    expectRelative(tr.stiffener.iteration.last.section.Is, ref::Is2, kSixDigits, "Is iterated");
    expectRelative(tr.zcFirst, ref::zc, kSixDigits, "zc");
    EXPECT_EQ(tr.neutralAxisPasses, 0);
    expectRelative(static_cast<double>(tr.web.psi), ref::psi_web, kSixDigits, "ψ");
    expectRelative(static_cast<double>(tr.web.kSigma), ref::kSigma_web, kSixDigits, "kσ");
    expectRelative(static_cast<double>(tr.web.reduced.lambdaP), ref::lambda_p_web, kSixDigits, "λp web");
    expectRelative(static_cast<double>(tr.web.reduced.rho), ref::rho_web, kSixDigits, "ρ web");

    const TEffGeometryLippedChannelBend &e = r.out.geom;
    expectRelative(e.heff, ref::heff, kSixDigits, "heff");
    expectRelative(e.he1, ref::he1, kSixDigits, "he1");
    expectRelative(e.he2, ref::he2, kSixDigits, "he2");
    EXPECT_NEAR(e.hi, ref::hi, kSixDigits * e.hp);
    expectRelative(e.b2e1, ref::b2e1, kSixDigits, "b2e1");
    expectRelative(e.b2e2, ref::b2e2, kSixDigits, "b2e2");
    EXPECT_NEAR(e.b2i, ref::b2i, kSixDigits * e.bp2);
    expectRelative(e.c2e, ref::c2e, kSixDigits, "c2e");
    EXPECT_NEAR(e.c2i, ref::c2i, kSixDigits * e.cp2);
    expectRelative(e.tred2, ref::tred2, kSixDigits, "tred2");

    const TEffSectionPropertiesSingle &p = r.out.eff;
    expectRelative(p.AAeff, ref::AAeff, kSixDigits, "AAeff");
    expectRelative(p.XXceff, ref::XXceff, kSixDigits, "XXceff");
    expectRelative(p.YYceff, ref::YYceff, kSixDigits, "YYceff");
    expectRelative(p.IIxeff, ref::IIxeff, kSixDigits, "IIxeff");
    expectRelative(p.IIyeff, ref::IIyeff, kSixDigits, "IIyeff");
    expectRelative(p.YYdowneff, ref::YYdowneff, kSixDigits, "YYdowneff");
    expectRelative(p.YYupeff, ref::YYupeff, kSixDigits, "YYupeff");
    expectRelative(p.XXlefteff, ref::XXlefteff, kSixDigits, "XXlefteff");
    expectRelative(p.XXrighteff, ref::XXrighteff, kSixDigits, "XXrighteff");
    expectRelative(p.iiixeff, ref::iiixeff, kSixDigits, "iiixeff");
    expectRelative(p.iiiyeff, ref::iiiyeff, kSixDigits, "iiiyeff");
    expectRelative(p.WWxdowneff, ref::WWxdowneff, kSixDigits, "WWxdowneff");
    expectRelative(p.WWxupeff, ref::WWxupeff, kSixDigits, "WWxupeff");
    expectRelative(p.WWylefteff, ref::WWylefteff, kSixDigits, "WWylefteff");
    expectRelative(p.WWyrighteff, ref::WWyrighteff, kSixDigits, "WWyrighteff");
    expectRelative(p.eeNx, ref::eeNx, kSixDigits, "eeNx");
    expectRelative(p.eeNy, ref::eeNy, kSixDigits, "eeNy");
    EXPECT_EQ(r.out.fullyEffective, ref::FullyEffective);
}

// ---------------------------------------------------------------------------
// The SP procedure finds the neutral axis again with the effective web.
// ---------------------------------------------------------------------------

// Each pass but the last moved zc by at least 0.1 % of its new value, the
// last by less; the web in the record is the web of the last zc.
void expectStoppedByTheRule(const Traced &r)
{
    const int n = r.trace.neutralAxisPasses;
    ASSERT_GE(n, 1);
    ASSERT_LT(n, kMaxNeutralAxisPasses);
    for (int i = 1; i <= n; ++i) {
        const double change = std::fabs(r.trace.zc[i - 1] - r.trace.zc[i]) / std::fabs(r.trace.zc[i]);
        if (i < n)
            EXPECT_GE(change, 0.001) << "pass " << i;
        else
            EXPECT_LT(change, 0.001) << "pass " << i;
    }
    const double zc = r.trace.zc[n];
    EXPECT_EQ(r.trace.web.zc, zc);
    EXPECT_NEAR(r.out.geom.heff, static_cast<double>(r.trace.web.reduced.rho) * (zc - r.out.geom.gr21), 1e-12);
}

// The hand calculation iterated the neutral axis of the slender channel with
// the reduced web to convergence as a side result: zc = 12.8862 and, against
// the single estimate, AAeff −5.79 %, IIxeff −1.47 %, WWxupeff −3.20 %.
// Under StressMode 0 the SP plate and stiffener rules are those of EC with
// γM0 = 1, so the SP procedure must land there, within its own stop tolerance
// of 0.1 % and the rounding of the quoted percentages.
TEST(LippedMajorAxisBending, SpNeutralAxisIterationStopsByItsRule)
{
    namespace ref = handcalc::slender_bending_x;
    CaseInputs in = test::slenderInputs();
    in.GammaM0 = 1.2; // the SP procedure uses it nowhere
    const Traced sp = bend(DesignRules::SP, in);
    expectStoppedByTheRule(sp);
    EXPECT_TRUE(test::sameBits(test::majorAxisBending(Variant::SP, in), sp.out));
    const double zc = sp.trace.zc[sp.trace.neutralAxisPasses];
    expectRelative(zc, 12.8862, 1e-3, "zc iterated");
    expectRelative(sp.out.eff.AAeff, ref::AAeff * (1 - 0.0579), 1e-3, "AAeff iterated");
    expectRelative(sp.out.eff.IIxeff, ref::IIxeff * (1 - 0.0147), 1e-3, "IIxeff iterated");
    expectRelative(sp.out.eff.WWxupeff, ref::WWxupeff * (1 - 0.0320), 1e-3, "WWxupeff iterated");
    // Everything before the web is the EC result with γM0 = 1.
    in.GammaM0 = 1.0;
    const Traced ec = bend(DesignRules::Eurocode, in);
    EXPECT_EQ(ec.trace.neutralAxisPasses, 0);
    expectRelative(sp.out.geom.tred2, ec.out.geom.tred2, 1e-12, "tred2");
    expectRelative(sp.out.geom.c2e, ec.out.geom.c2e, 1e-12, "c2e");
    expectRelative(sp.trace.zcFirst, ec.trace.zcFirst, 1e-12, "first zc");

    // A web without an ineffective zone is not iterated: SP equals EC.
    const CaseInputs stocky = test::stockyInputs();
    const Traced spStocky = bend(DesignRules::SP, stocky), ecStocky = bend(DesignRules::Eurocode, stocky);
    const auto a = test::fieldsOf(spStocky.out.eff), b = test::fieldsOf(ecStocky.out.eff);
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_NEAR(a[i], b[i], 1e-12 * std::fabs(b[i]) + 1e-14) << i;
}

// Under StressMode 1 the SP reduced-stress form takes the web at λp,red
// (EN 1993-1-5 Annex E): a web whose plain λp sits at 0.6, where the form's
// correction has its pole, is no longer sent back and forth by it; the
// neutral-axis iteration settles before its cap, without a message, and
// the web's effective width belongs to the last neutral axis.
TEST(LippedMajorAxisBending, SpNeutralAxisIterationSettlesNearThePole)
{
    for (const double hg : {6.0, 5.65}) {
        SCOPED_TRACE(hg);
        CaseInputs in = test::slenderInputs();
        in.geometry = {hg, 0.1, 7.0, 7.0, 2.0, 2.0, 90.0, 90.0, 0.0, 0.0, 0.0, 0.0};
        in.StressMode = 1;
        in.SigmaComEd = hg == 6.0 ? 17.5 : 10.5;
        test::MessageCapture capture;
        const Traced r = bend(DesignRules::SP, in);
        EXPECT_TRUE(capture.messages().empty());
        EXPECT_LT(r.trace.neutralAxisPasses, kMaxNeutralAxisPasses);
        const double last = r.trace.zc[r.trace.neutralAxisPasses];
        EXPECT_EQ(r.trace.web.zc, last);
        EXPECT_NEAR(r.out.geom.heff, static_cast<double>(r.trace.web.reduced.rho) * (last - r.out.geom.gr21), 1e-12);
        EXPECT_NE(r.out.fullyEffective, kSentinelFlag);
        EXPECT_NE(r.out.eff.AAeff, kSentinel);
    }
}

// ---------------------------------------------------------------------------
// The web's buckling factor below ψ = −1: EN 1993-1-5 Table 4.1 gives
// 5.98(1 − ψ)² for −1 > ψ > −3; the polynomial of 0 > ψ > −1 continued there
// would be larger (unsafe). A compression flange much wider than the
// tension flange puts the neutral axis nearer flange 2 than flange 1.
// ---------------------------------------------------------------------------

TEST(LippedMajorAxisBending, WebBeyondMinusOneTakesTheTableRowForIt)
{
    CaseInputs in = test::stockyInputs();
    in.geometry = {14.0, 0.15, 3.0, 9.0, 1.5, 1.5, 90.0, 90.0, 0.2, 0.2, 0.2, 0.2};
    for (DesignRules rules : {DesignRules::Eurocode, DesignRules::SP}) {
        const Traced r = bend(rules, in);
        const long double psi = r.trace.web.psi;
        ASSERT_LT(psi, -1.0L);
        ASSERT_GT(psi, -3.0L);
        const long double k6 = 5.98L * (1.0L - psi) * (1.0L - psi);
        const long double k4 = 7.81L - 6.29L * psi + 9.78L * psi * psi;
        EXPECT_NEAR(static_cast<double>(r.trace.web.kSigma), static_cast<double>(k6), 1e-12);
        EXPECT_LT(k6, k4);
        // EN 1993-1-5 4.4(2): λp = sqrt(12(1 − ν²)fy/(π²E kσ))·b/t.
        const double t = in.geometry.tg, hp = r.out.geom.hp;
        const double lambdaP =
            std::sqrt(12 * (1 - 0.09) * in.Fy / (M_PI * M_PI * in.E * static_cast<double>(k6))) * hp / t;
        expectRelative(static_cast<double>(r.trace.web.reduced.lambdaP), lambdaP, 1e-12, "λp web");
    }
}

// ---------------------------------------------------------------------------
// The variants against each other.
// ---------------------------------------------------------------------------

TEST(LippedMajorAxisBending, DetailedAndEcGiveTheSameBits)
{
    std::vector<std::pair<const char *, CaseInputs>> cases;
    cases.emplace_back("slender", test::slenderInputs());
    cases.emplace_back("stocky", test::stockyInputs());
    CaseInputs designStress = test::slenderInputs();
    designStress.StressMode = 1;
    designStress.GammaM0 = 1.15;
    designStress.SigmaComEd = 24.0;
    cases.emplace_back("design stress", designStress);
    CaseInputs odd = test::slenderInputs();
    odd.geometry = {18.0, 0.15, 6.5, 7.0, 1.6, 2.2, 80.0, 100.0, 0.3, 0.2, 0.45, 0.25};
    odd.Tcoat = 0.004;
    odd.DistFlag = 0;
    cases.emplace_back("inclined lips, unequal radii, coated, DistFlag 0", odd);
    for (const auto &[what, in] : cases) {
        SCOPED_TRACE(what);
        const BendOutputs detailed = test::majorAxisBending(Variant::Detailed, in);
        const BendOutputs ec = test::majorAxisBending(Variant::EC, in);
        EXPECT_TRUE(test::sameBits(detailed, ec));
        EXPECT_NE(ec.fullyEffective, kSentinelFlag);
    }
}

// DistFlag other than 1: no stiffener step, tred2 = t, and the widths of the
// plate step stand.
TEST(LippedMajorAxisBending, NoStiffenerStepWithoutDistFlagOne)
{
    CaseInputs in = test::slenderInputs();
    const Traced treated = bend(DesignRules::Eurocode, in);
    in.DistFlag = 2;
    const Traced plain = bend(DesignRules::Eurocode, in);
    EXPECT_EQ(plain.out.geom.tred2, in.geometry.tg);
    EXPECT_EQ(plain.out.geom.b2e2, plain.out.geom.b2e1);
    EXPECT_GT(treated.out.geom.b2e2, plain.out.geom.b2e2);
    EXPECT_EQ(treated.out.geom.b2e1, plain.out.geom.b2e1);
    EXPECT_LT(treated.out.geom.tred2, plain.out.geom.tred2);
    // The thinner stiffener moves the neutral axis away from flange 2.
    EXPECT_GT(treated.trace.zcFirst, plain.trace.zcFirst);
}

// ---------------------------------------------------------------------------
// What a refusal leaves.
// ---------------------------------------------------------------------------

const std::string kShearTwoBlanks = "It is impossible to calculate the coordinates of the shear center of C-section. "
                                    "Change input data.  Невозможно вычислить координаты центра изгиба для С-сечения. "
                                    "Измените данные";
const std::string kYield = "Lipped Channel. Yield strength is equal to zero. Update input data.  \n "
                           "С-профиль. Вычисление характеристик эффективного сечения: Предел текучести стали "
                           "равен нулю. Откорректируйте данные";
const std::string kStressEC = "Lipped Channel. The design compressive stress exceed the yield strength. Update input "
                              "data. \nС-профиль. Вычисление характеристик эффективного сечения: Расчётные сжимающие "
                              "напряжения превышают предел текучести стали. Откорректируйте данные";

// After a refusal the bend record holds the notional geometry only.
void expectNotionalOnly(const TEffGeometryLippedChannelBend &e)
{
    const auto fields = test::fieldsOf(e);
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i] != kSentinel, i >= 10) << test::kEffGeomBendFieldNames[i];
}

TEST(LippedMajorAxisBending, ARefusalLeavesTheLaterOutputsAlone)
{
    struct Case {
        const char *what;
        Variant variant;
        CaseInputs in;
        const std::string &message;
        int32_t icon;
    };
    CaseInputs strip = test::slenderInputs();
    strip.geometry = {0.0, 0.0, 7.0, 6.0, 0.0, 0.0, 90.0, 90.0, 0.0, 0.0, 0.0, 0.0};
    strip.Tcoat = -0.2;
    CaseInputs yield = test::slenderInputs();
    yield.Fy = -0.0005;
    CaseInputs stress = test::slenderInputs();
    stress.Fy = 25.0;
    stress.GammaM0 = 1.25;
    stress.SigmaComEd = 20.0 * (1.0 + 1e-11);
    const Case cases[] = {
        {"EC shear centre", Variant::EC, strip, kShearTwoBlanks, KorvaneIconWarning},
        {"SP shear centre", Variant::SP, strip, kShearTwoBlanks, KorvaneIconWarning},
        {"detailed shear centre", Variant::Detailed, strip, kShearTwoBlanks, KorvaneIconWarning},
        {"SP yield", Variant::SP, yield, kYield, KorvaneIconError},
        {"detailed stress", Variant::Detailed, stress, kStressEC, KorvaneIconError},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test::MessageCapture capture;
        const BendOutputs out = test::majorAxisBending(c.variant, c.in);
        ASSERT_EQ(capture.messages().size(), 1u);
        EXPECT_EQ(capture.messages()[0].text, c.message);
        EXPECT_EQ(capture.messages()[0].icon, c.icon);
        EXPECT_EQ(out.gross.IIw != kSentinel, c.icon == KorvaneIconError);
        EXPECT_NE(out.gross.IImin, kSentinel);
        expectNotionalOnly(out.geom);
        EXPECT_EQ(out.fullyEffective, kSentinelFlag);
        for (double field : test::fieldsOf(out.eff))
            EXPECT_EQ(field, kSentinel);
    }
}

} // namespace
} // namespace korvane::lipped
