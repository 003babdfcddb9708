// The double lipped channel in uniform compression and major-axis bending
// (EC, SP, detailed): the gross section by closed forms, the identities with
// the single lipped channel that is one channel of the pair, an independent
// EN 1993-1-3 hand calculation, the variants against each other and what a
// refused input leaves.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DoubleExportCalls.h"
#include "EngineTestSupport.h"
#include "double/MajorAxisBending.h"
#include "double/UniformCompression.h"

namespace korvane::doublelipped {
namespace {

using test::DoubleInputs;
using test::DoubleOutputs;
using test::kSentinel;
using test::kSentinelFlag;
using test::Variant;

constexpr double kPi = 3.14159265358979323846;

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void expectRelative(double actual, double expected, double relative, const std::string &what)
{
    EXPECT_NEAR(actual, expected, relative * std::fabs(expected)) << what;
}

// Sections of the tests: slender (flanges, lips and web reduced, χd < 1),
// with rounded corners and a gap, and stocky.
const TGeometryDoubleLippedChannel kSlender{20.0, 0.1, 7.0, 2.0, 0.0, 1.0};
const TGeometryDoubleLippedChannel kRounded{25.0, 0.15, 8.0, 2.5, 0.3, 0.6};
const TGeometryDoubleLippedChannel kStocky{10.0, 0.3, 5.0, 1.5, 0.3, 0.0};

DoubleInputs inputs(const TGeometryDoubleLippedChannel &g, uint8_t distFlag = 1)
{
    DoubleInputs in;
    in.geometry = g;
    in.DistFlag = distFlag;
    return in;
}

// ---------------------------------------------------------------------------
// Gross section
// ---------------------------------------------------------------------------

// Closed forms of the nine-element model: the area from the developed flat
// and arc lengths, the centroid at mid-depth by symmetry, the second moment
// about the axis of symmetry moving with the gap by the parallel-axis rule.
TEST(DoubleLippedGross, ClosedFormsAndTheComponentChannel)
{
    for (const TGeometryDoubleLippedChannel &g : {kSlender, kRounded, kStocky}) {
        SCOPED_TRACE(g.hg);
        DoubleInputs in = inputs(g);
        in.Tcoat = 0.004;
        const DoubleOutputs out = test::doubleUniformCompression(Variant::EC, in);
        const TGrossSectionPropertiesDouble &p = out.gross;
        const double t = g.tg - in.Tcoat, rt = g.r + g.tg, rm = g.r + g.tg / 2.0;
        const double arc = kPi / 2.0 * rm;
        const double Ld = 2.0 * (g.bg - 2.0 * rt) + (g.hg - 2.0 * rt) + 2.0 * (g.cg - rt) + 4.0 * arc;
        expectRelative(p.AAg, 2.0 * t * Ld, 1e-12, "AAg");
        EXPECT_NEAR(p.YYcgg, (g.hg - g.tg) / 2.0, 1e-12);
        EXPECT_DOUBLE_EQ(p.YYdown, (g.hg - in.Tcoat) / 2.0);
        EXPECT_DOUBLE_EQ(p.YYup, p.YYdown);
        expectRelative(p.weight, 2.0 * (p.AAg / 2.0 * 100.0 * 0.00785 + 2.0 * Ld * 100.0 * 0.0000275), 1e-12, "weight");
        expectRelative(p.IIt, 2.0 / 3.0 * t * t * t * Ld * (1.0 - 0.63 * t / Ld), 1e-12, "IIt");
        expectRelative(p.WWyg, p.IIyg / (g.S / 2.0 + g.bg - in.Tcoat / 2.0), 1e-12, "WWyg");

        // Widening the gap by 2Δ moves each channel by Δ.
        DoubleInputs wider = in;
        wider.geometry.S += 2.0;
        const DoubleOutputs moved = test::doubleUniformCompression(Variant::EC, wider);
        expectRelative(moved.gross.IIyg, p.IIyg + p.AAg * (2.0 * (p.XXcggSingl + g.S / 2.0 + g.tg / 2.0) + 1.0), 1e-12,
                       "IIyg with the gap");
        EXPECT_EQ(moved.gross.IIxg, p.IIxg);

        // One channel of the pair: the same area, the same second moment
        // about x apart from the corners' own terms.
        const test::UniformOutputs single = test::uniformCompression(Variant::EC, test::componentInputs(in));
        expectRelative(p.AAg, 2.0 * single.gross.AAg, 1e-12, "AAg = 2 × the single");
        expectRelative(p.IIxg, 2.0 * single.gross.IIxg, 1e-3, "IIxg ≈ 2 × the single");
        EXPECT_NEAR(p.XXcggSingl, single.gross.XXcgg, 1e-3 * g.bg);
    }
}

// ---------------------------------------------------------------------------
// Uniform compression
// ---------------------------------------------------------------------------

// Without the distortional step the pair is twice the single channel, width
// by width, in both rules and both stress modes.
TEST(DoubleLippedUniform, WithoutDistortionTwiceTheSingleChannel)
{
    for (const TGeometryDoubleLippedChannel &g : {kSlender, kRounded, kStocky}) {
        for (Variant v : {Variant::EC, Variant::SP}) {
            for (int32_t mode : {0, 1}) {
                SCOPED_TRACE(std::string(test::variantName(v)) + " mode " + std::to_string(mode) + " hg "
                             + std::to_string(g.hg));
                DoubleInputs in = inputs(g, 0);
                in.StressMode = mode;
                in.SigmaComEd = 24.0;
                const DoubleOutputs d = test::doubleUniformCompression(v, in);
                const test::UniformOutputs s = test::uniformCompression(v, test::componentInputs(in));
                ASSERT_NE(d.fullyEffective, kSentinelFlag);
                expectRelative(d.eff.AAeff, 2.0 * s.eff.AAeff, 1e-12, "AAeff");
                EXPECT_NEAR(d.geom.b1e1, s.geom.b1e1, 1e-12);
                EXPECT_NEAR(d.geom.c2e, s.geom.c2e, 1e-12);
                EXPECT_NEAR(d.geom.hi, s.geom.hi, 1e-12);
                EXPECT_EQ(d.fullyEffective, s.fullyEffective);
            }
        }
    }
}

// EN 1993-1-3 5.5.3.2 for a symmetric lipped channel with sharp corners
// (notional widths = centre-line widths), plates in the ε form of
// EN 1993-1-5 4.4(2), both stiffeners equal (kf = 1), the χd iteration of
// 5.5.3.2(10) run to convergence. Written out independently of the engine.
struct HandCalc {
    double AAeff = 0.0;
    double chiD = 0.0;
};

HandCalc handCalculation(const TGeometryDoubleLippedChannel &g, double fy, double E, double nu)
{
    const double t = g.tg, hw = g.hg - g.tg, bp = g.bg - g.tg, cp = g.cg - g.tg / 2.0;
    const double eps = std::sqrt(23.5 / fy); // fy in kN/cm²
    const auto lambda = [&](double b, double k) { return (b / t) / (28.4 * eps * std::sqrt(k)); };
    const auto rhoInternal = [](double l) { return l <= 0.673 ? 1.0 : std::min(1.0, (l - 0.22) / (l * l)); };
    const auto rhoOutstand = [](double l) { return l <= 0.748 ? 1.0 : std::min(1.0, (l - 0.188) / (l * l)); };
    const double ratio = cp / bp;
    const double kLip = ratio <= 0.35 ? 0.5 : 0.5 + 0.83 * std::pow(ratio - 0.35, 2.0 / 3.0);
    const double lf = lambda(bp, 4.0), lc = lambda(cp, kLip), lw = lambda(hw, 4.0);
    const double be1 = rhoInternal(lf) * bp / 2.0;

    const auto chiOf = [&](double be2, double ce) {
        const double As = t * (be2 + ce);
        const double b1 = (be2 * (bp - be2 / 2.0) + ce * bp) / (be2 + ce);
        const double ys = ce * ce / 2.0 / (be2 + ce);
        const double Is = be2 * t * t * t / 12.0 + t * ce * ce * ce / 12.0 + be2 * t * ys * ys
            + ce * t * (ce / 2.0 - ys) * (ce / 2.0 - ys);
        const double K = E * t * t * t / (4.0 * (1.0 - nu * nu)) / (b1 * b1 * hw + b1 * b1 * b1 + 0.5 * b1 * b1 * hw);
        const double sigmaCr = 2.0 * std::sqrt(K * E * Is) / As;
        const double ld = std::sqrt(fy / sigmaCr);
        return ld <= 0.65 ? 1.0 : ld < 1.38 ? 1.47 - 0.723 * ld : 0.66 / ld;
    };
    double be2 = be1, ce = rhoOutstand(lc) * cp;
    double chi = chiOf(be2, ce);
    for (int pass = 0; pass < 200 && chi < 1.0; ++pass) {
        be2 = std::min(rhoInternal(lf * std::sqrt(chi)) * bp / 2.0, bp - be1);
        ce = rhoOutstand(lc * std::sqrt(chi)) * cp;
        const double next = chiOf(be2, ce);
        const bool settled = std::fabs(next - chi) < 1e-9;
        chi = next;
        if (settled)
            break;
    }
    const double perChannel = t * (rhoInternal(lw) * hw + 2.0 * be1 + 2.0 * std::min(chi, 1.0) * (be2 + ce));
    return {2.0 * perChannel, chi};
}

TEST(DoubleLippedUniform, EurocodeAgainstAnIndependentHandCalculation)
{
    const TGeometryDoubleLippedChannel cases[] = {kSlender, {20.0, 0.1, 7.0, 2.8, 0.0, 0.0}};
    for (const TGeometryDoubleLippedChannel &g : cases) {
        SCOPED_TRACE(g.cg);
        const DoubleInputs in = inputs(g);
        UniformCompressionTrace trace;
        DoubleOutputs out;
        uniformCompression(DesignRules::Eurocode, {in.geometry, in.DistFlag, in.StressMode, in.E, in.Nu, in.Fy,
                                                   in.GammaM0, in.SigmaComEd, in.Tcoat},
                           out.gross, out.geom, out.fullyEffective, out.eff, &trace);
        const HandCalc hand = handCalculation(g, in.Fy, in.E, in.Nu);
        ASSERT_LT(hand.chiD, 1.0);
        expectRelative(out.eff.AAeff, hand.AAeff, 0.01, "AAeff");
        expectRelative(trace.stiffener.chi.chiD, hand.chiD, 0.01, "chi_d");
        expectRelative(out.geom.tred1, hand.chiD * g.tg, 0.01, "tred1");
        EXPECT_EQ(out.geom.tred1, out.geom.tred2);
        EXPECT_EQ(out.fullyEffective, 0);
    }
}

// A stocky section is its gross section, in both load cases and all variants.
TEST(DoubleLippedUniform, StockySectionIsFullyEffective)
{
    for (Variant v : {Variant::Detailed, Variant::EC, Variant::SP}) {
        SCOPED_TRACE(test::variantName(v));
        DoubleInputs in = inputs(kStocky);
        in.Fy = 23.5;
        in.SigmaComEd = 23.5;
        const DoubleOutputs u = test::doubleUniformCompression(v, in);
        EXPECT_EQ(u.fullyEffective, 1);
        expectRelative(u.eff.AAeff, u.gross.AAg, 1e-12, "AAeff = AAg");
        EXPECT_NEAR(u.eff.IIxeff, u.gross.IIxg, 1e-3 * u.gross.IIxg); // SP: corner moments differ
        for (double w : {u.geom.b1i, u.geom.b2i, u.geom.c1i, u.geom.c2i, u.geom.hi})
            EXPECT_LE(w, 1e-6);
        EXPECT_EQ(u.geom.tred1, kStocky.tg);
        EXPECT_EQ(u.geom.tred2, kStocky.tg);

        const DoubleOutputs b = test::doubleMajorAxisBending(v, in);
        EXPECT_EQ(b.fullyEffective, 1);
        expectRelative(b.eff.AAeff, b.gross.AAg, 1e-12, "bending AAeff = AAg");
    }
}

// The detailed procedure gives the EC procedure's bits through its separate
// outputs; the record fields it has no output for are not compared.
TEST(DoubleLippedVariants, DetailedGivesTheBitsOfEurocode)
{
    for (int32_t mode : {0, 1}) {
        DoubleInputs in = inputs(kRounded);
        in.StressMode = mode;
        in.SigmaComEd = 20.0;
        for (bool bending : {false, true}) {
            SCOPED_TRACE(std::string(bending ? "bending" : "uniform") + " mode " + std::to_string(mode));
            const DoubleOutputs ec = bending ? test::doubleMajorAxisBending(Variant::EC, in)
                                             : test::doubleUniformCompression(Variant::EC, in);
            const DoubleOutputs detailed = bending ? test::doubleMajorAxisBending(Variant::Detailed, in)
                                                   : test::doubleUniformCompression(Variant::Detailed, in);
            EXPECT_EQ(0, std::memcmp(&ec.gross, &detailed.gross, sizeof ec.gross));
            EXPECT_EQ(0, std::memcmp(&ec.geom, &detailed.geom, sizeof ec.geom));
            EXPECT_EQ(ec.fullyEffective, detailed.fullyEffective);
            const auto a = test::fieldsOf(ec.eff), b = test::fieldsOf(detailed.eff);
            for (std::size_t i = 0; i < a.size(); ++i) {
                const bool withoutOutput = !bending && (i == 10 || i == 12); // WWxupeff, eeNy
                if (withoutOutput)
                    EXPECT_EQ(b[i], kSentinel) << i;
                else
                    EXPECT_TRUE(sameBits(a[i], b[i])) << i;
            }
        }
    }
}

// SP with γM0 = 1 at StressMode 0 is the EC section: exactly without the
// distortional step, within the corner moment's effect with it. Every
// record procedure writes eeNy.
TEST(DoubleLippedVariants, SPAtStressModeZeroIsTheEurocodeSection)
{
    for (uint8_t flag : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(int(flag));
        const DoubleInputs in = inputs(kSlender, flag);
        const DoubleOutputs ec = test::doubleUniformCompression(Variant::EC, in);
        const DoubleOutputs sp = test::doubleUniformCompression(Variant::SP, in);
        expectRelative(sp.eff.AAeff, ec.eff.AAeff, flag == 0 ? 1e-12 : 1e-4, "AAeff");
        for (const DoubleOutputs *o : {&ec, &sp})
            EXPECT_DOUBLE_EQ(o->eff.eeNy, o->eff.YYceff - o->gross.YYcgg);
    }
}

// StressMode 1 at σ = fy/γM0 is StressMode 0; below it the first pass of the
// χd iteration takes the plain slenderness × sqrt(χd·σ/fyd), the stress ratio
// once.
TEST(DoubleLippedUniform, StressModeOneAndTheFirstIterationPass)
{
    DoubleInputs in = inputs(kSlender);
    in.GammaM0 = 1.1;
    in.SigmaComEd = in.Fy / in.GammaM0;
    const DoubleOutputs mode0 = test::doubleUniformCompression(Variant::EC, in);
    in.StressMode = 1;
    const DoubleOutputs mode1 = test::doubleUniformCompression(Variant::EC, in);
    expectRelative(mode1.eff.AAeff, mode0.eff.AAeff, 1e-12, "σ = fyd");

    in.SigmaComEd = 28.0;
    UniformCompressionTrace trace;
    DoubleOutputs out;
    uniformCompression(DesignRules::Eurocode, {in.geometry, in.DistFlag, in.StressMode, in.E, in.Nu, in.Fy, in.GammaM0,
                                               in.SigmaComEd, in.Tcoat},
                       out.gross, out.geom, out.fullyEffective, out.eff, &trace);
    ASSERT_LT(trace.stiffener.first.chiD, 1.0);
    ASSERT_GE(trace.stiffener.chi.passes, 1);
    const double t = in.geometry.tg, bp = out.geom.bp, cp = out.geom.cp;
    const double plain = std::sqrt(12.0 * (1.0 - 0.09) * in.Fy / (kPi * kPi * in.E * 4.0)) * bp / t;
    const double plainLip = std::sqrt(12.0 * (1.0 - 0.09) * in.Fy / (kPi * kPi * in.E * 0.5)) * cp / t;
    ASSERT_LE(cp / bp, 0.35);
    const double fyd = in.Fy / in.GammaM0;
    const auto rhoI = [](double l) { return l <= 0.673 ? 1.0 : std::min(1.0, (l - 0.22) / (l * l)); };
    const auto rhoO = [](double l) { return l <= 0.748 ? 1.0 : std::min(1.0, (l - 0.188) / (l * l)); };
    // The plate step at σ, then the first pass at χd·σ.
    EXPECT_NEAR(out.geom.b1e1, rhoI(plain * std::sqrt(in.SigmaComEd / fyd)) * bp / 2.0, 1e-12);
    const double factor = std::sqrt(trace.stiffener.first.chiD * in.SigmaComEd / fyd);
    EXPECT_NEAR(trace.firstPassFlangeAtLip, std::min(rhoI(plain * factor) * bp / 2.0, bp - out.geom.b1e1), 1e-12);
    EXPECT_NEAR(trace.firstPassLip, rhoO(plainLip * factor) * cp, 1e-12);
}

// The input checks of each rule with their texts, and what the caller finds
// after a refusal: the gross record and the five notional fields written,
// everything else as the caller left it.
TEST(DoubleLippedRefusal, MessagesAndWhatTheyLeave)
{
    const std::string yieldZero =
        "Double Lipped Channel. Yield strength is equal to zero. Update input data.  \n Спаренный С-профиль. "
        "Вычисление характеристик эффективного сечения: Предел текучести стали равен нулю. Откорректируйте данные";
    const std::string exceedEC =
        "Double Lipped Channel. The design compressive stress exceed the yield strength. Update input data. \n"
        "Спаренный С-профиль. Вычисление характеристик эффективного сечения: Расчётные сжимающие напряжения "
        "превышают предел текучести стали. Откорректируйте данные";
    const std::string exceedSP =
        "Double Lipped Channel. The design compressive stress exceeds the yield strength. Update input data. \n"
        "Спаренный С-профиль. Вычисление характеристик эффективного сечения: Расчётные сжимающие напряжения "
        "превышают расчётное сопротивление стали по пределу текучести. Откорректируйте данные";
    struct Case {
        Variant variant;
        bool bending;
        double Fy, GammaM0, SigmaComEd;
        const std::string *text; // nullptr: accepted
    };
    const Case cases[] = {
        {Variant::EC, false, 0.0005, 1.0, 10.0, &yieldZero},
        {Variant::SP, true, -0.0005, 1.0, 10.0, &yieldZero},
        {Variant::Detailed, false, 35.0, 1.1, 31.9, &exceedEC},
        {Variant::EC, true, 35.0, 1.1, 31.8, nullptr},
        {Variant::SP, false, 35.0, 1.5, 35.0, nullptr}, // γM0 takes no part in SP
        {Variant::SP, true, 35.0, 1.0, -35.01, &exceedSP},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(test::variantName(c.variant)) + (c.bending ? " bending " : " uniform ")
                     + std::to_string(c.SigmaComEd));
        test::MessageCapture capture;
        DoubleInputs in = inputs(kSlender);
        in.Fy = c.Fy;
        in.GammaM0 = c.GammaM0;
        in.SigmaComEd = c.SigmaComEd;
        const DoubleOutputs out = c.bending ? test::doubleMajorAxisBending(c.variant, in)
                                            : test::doubleUniformCompression(c.variant, in);
        for (double f : test::fieldsOf(out.gross))
            EXPECT_NE(f, kSentinel);
        EXPECT_NE(out.geom.bp, kSentinel);
        EXPECT_NE(out.geom.gr, kSentinel);
        if (!c.text) {
            EXPECT_TRUE(capture.messages().empty());
            EXPECT_NE(out.fullyEffective, kSentinelFlag);
            continue;
        }
        ASSERT_EQ(capture.messages().size(), 1u);
        EXPECT_EQ(capture.messages()[0].text, *c.text);
        EXPECT_EQ(capture.messages()[0].icon, KorvaneIconError);
        EXPECT_EQ(out.fullyEffective, kSentinelFlag);
        EXPECT_EQ(out.geom.b1e1, kSentinel);
        EXPECT_EQ(out.geom.tred1, kSentinel);
        EXPECT_EQ(out.eff.AAeff, kSentinel);
    }
}

// ---------------------------------------------------------------------------
// Major-axis bending
// ---------------------------------------------------------------------------

// The tension side is whole; the EC web holds the tension zone in he1 and
// fills the notional web; the EC web follows the neutral axis of the
// simplified section (recomputed here from the compressed side's widths)
// with kσ and the limit of its ψ.
TEST(DoubleLippedBending, TensionSideWholeAndTheEurocodeWeb)
{
    DoubleInputs in = inputs(kRounded);
    MajorAxisBendingTrace trace;
    DoubleOutputs out;
    majorAxisBending(DesignRules::Eurocode, {in.geometry, in.DistFlag, in.StressMode, in.E, in.Nu, in.Fy, in.GammaM0,
                                             in.SigmaComEd, in.Tcoat},
                     out.gross, out.geom, out.fullyEffective, out.eff, &trace);
    const TEffGeometryDoubleLippedChannel &e = out.geom;
    const TGeometryDoubleLippedChannel &g = in.geometry;
    const double t = g.tg;
    EXPECT_EQ(e.b1e1, e.bp / 2.0);
    EXPECT_EQ(e.b1e2, e.bp / 2.0);
    EXPECT_EQ(e.b1i, 0.0);
    EXPECT_EQ(e.c1e, e.cp);
    EXPECT_EQ(e.tred1, t);
    EXPECT_NEAR(e.he1 + e.he2 + e.hi, e.hp, 1e-12);
    EXPECT_GT(e.hi, 0.0);
    EXPECT_LT(e.tred2, t);

    // The simplified section, distances from the flange-2 midline.
    const double hw = g.hg - g.tg, bw = g.bg - g.tg, cw = g.cg - g.tg / 2.0, gr = e.gr;
    const double parts[][3] = {{cw, t, hw - cw / 2.0},         {bw, t, hw},          {hw, t, hw / 2.0},
                               {e.b2e1 + gr, t, 0.0},          {e.b2e2 + gr, e.tred2, 0.0},
                               {e.c2e + gr, e.tred2, (e.c2e + gr) / 2.0}};
    double area = 0.0, moment = 0.0;
    for (const auto &p : parts) {
        area += p[0] * p[1];
        moment += p[0] * p[1] * p[2];
    }
    const double yc = moment / area;
    EXPECT_NEAR(trace.ycFirst, yc, 1e-12);
    const double psi = (yc - hw) / yc;
    EXPECT_NEAR(static_cast<double>(trace.kSigma), 7.81 - 6.29 * psi + 9.78 * psi * psi, 1e-9);
    const double lambda = std::sqrt(12.0 * 0.91 * in.Fy / (kPi * kPi * in.E * static_cast<double>(trace.kSigma)))
        * e.hp / t;
    ASSERT_GT(lambda, 0.5 + std::sqrt(0.085 - 0.055 * psi));
    const double rho = (lambda - 0.055 * (3.0 + psi)) / (lambda * lambda);
    EXPECT_NEAR(e.he2, 0.4 * rho * (yc - gr), 1e-9);
    EXPECT_NEAR(e.he1, 0.6 * rho * (yc - gr) + (hw - yc) - gr, 1e-9);
    EXPECT_DOUBLE_EQ(out.eff.eeNy, out.eff.YYceff - out.gross.YYcgg);
    EXPECT_GT(out.eff.WWxdowneff, out.eff.WWxupeff); // the centroid moves towards the tension side
}

// SP: the web parts measure the compressed depth only, the neutral axis is
// iterated while the web has an ineffective part, and FullyEffective looks
// at the compressed side. Without the distortional step tred2 = t.
TEST(DoubleLippedBending, SPWebAndDistFlag)
{
    DoubleInputs in = inputs(kRounded);
    MajorAxisBendingTrace trace;
    DoubleOutputs out;
    majorAxisBending(DesignRules::SP, {in.geometry, in.DistFlag, in.StressMode, in.E, in.Nu, in.Fy, in.GammaM0,
                                       in.SigmaComEd, in.Tcoat},
                     out.gross, out.geom, out.fullyEffective, out.eff, &trace);
    const TEffGeometryDoubleLippedChannel &e = out.geom;
    EXPECT_GT(trace.neutralAxisPasses, 0);
    EXPECT_LE(trace.neutralAxisPasses, kMaxNeutralAxisPasses);
    EXPECT_LT(e.he1 + e.he2 + e.hi, e.hp); // the compressed depth only
    EXPECT_NEAR(e.he1 / e.he2, 1.5, 1e-12);
    EXPECT_EQ(out.fullyEffective, 0);

    in.DistFlag = 0;
    for (Variant v : {Variant::EC, Variant::SP}) {
        const DoubleOutputs noDist = test::doubleMajorAxisBending(v, in);
        EXPECT_EQ(noDist.geom.tred2, in.geometry.tg);
        EXPECT_EQ(noDist.geom.tred1, in.geometry.tg);
        EXPECT_GT(noDist.eff.AAeff, v == Variant::EC ? test::doubleMajorAxisBending(Variant::EC, inputs(kRounded)).eff.AAeff
                                                      : out.eff.AAeff);
    }
}

} // namespace
} // namespace korvane::doublelipped
