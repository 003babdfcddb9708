// Axial force at the gross centroid of the single lipped channel, with the
// shift of the effective centroid, through its two exports and its chain:
// the first cycle against uniform compression at the mean stress, the outer
// iteration on a web-side and a lip-side case, the gross section where
// nothing is reduced, unequal flanges each with their own widths, a section
// under no force, and what a refusal leaves. The outer iteration's frame is
// tested on its own.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "LippedExportCalls.h"
#include "common/OuterIteration.h"
#include "lipped/AxialForceCentroidShift.h"
#include "lipped/UniformCompression.h"

namespace korvane::lipped {
namespace {

using test::ActionInputs;
using test::Interface;
using test::kSentinel;
using test::kSentinelFlag;
using test::UniformOutputs;

struct ForceRun {
    UniformOutputs out;
    AxialForceTrace trace;
};

ForceRun axialForce(const ActionInputs &in)
{
    ForceRun r;
    const ForceCaseArguments args{in.geometry, in.DistFlag, in.E,  in.Nu,      in.N,
                                  in.Ecc,      in.M,        in.Fy, in.GammaM0, in.Tcoat};
    axialForceCentroidShift(args, r.out.gross, r.out.geom, r.out.fullyEffective, r.out.eff, &r.trace);
    return r;
}

ActionInputs inputs(const TGeometryFullSectionLippedChannel &g, double N, uint8_t DistFlag = 1)
{
    ActionInputs in;
    in.geometry = g;
    in.N = N;
    in.DistFlag = DistFlag;
    return in;
}

// A section symmetric about x, slender enough that every plate and both
// stiffeners lose some of their effectiveness at 20 kN.
const TGeometryFullSectionLippedChannel kSymmetric{20.0, 0.1, 7.0, 7.0, 2.0, 2.0, 90, 90, 0.1, 0.1, 0.1, 0.1};
// Wide flanges on a short, stocky web: the flanges and stiffeners lose width
// on the lip side and the effective centroid moves towards the web.
const TGeometryFullSectionLippedChannel kWideFlanges{5.0, 0.12, 9.0, 9.0, 2.0, 2.0, 90, 90, 0.1, 0.1, 0.1, 0.1};
// A stocky channel with unequal flanges and lips.
const TGeometryFullSectionLippedChannel kStockyUnequal{10.0, 0.3, 5.0, 4.0, 1.5, 1.2, 90, 90, 0.2, 0.2, 0.2, 0.2};

void expectGross(const TEffSectionPropertiesSingle &p, const TGrossSectionPropertiesSingle &g, double rel = 1e-12)
{
    test::expectEffectiveEqualsGross(p, g, rel);
    EXPECT_NEAR(p.WWylefteff, g.WWygleft, rel * g.WWygleft);
}

// ---------------------------------------------------------------------------
// The first cycle carries the mean stress N/AAg on both fibres: ψ = 1 and
// every plate is reduced as in uniform compression at that stress (Eurocode,
// StressMode 1, σcom,Ed = N/AAg). The flange limit 0.5 + sqrt(0.03) =
// 0.67321 differs from 0.673 only for a slenderness between the two, which
// these sections do not have.
// ---------------------------------------------------------------------------

TEST(LippedAxialForce, FirstCycleIsUniformCompressionAtTheMeanStress)
{
    for (uint8_t flag : {0, 1}) {
        SCOPED_TRACE(int(flag));
        const ForceRun r = axialForce(inputs(kSymmetric, 60.0, flag));
        ASSERT_GE(r.trace.cycles, 2);
        const CentroidShiftCycle &first = r.trace.cycle[0];
        const double sigma = 60.0 / r.out.gross.AAg;
        EXPECT_EQ(first.sigmaL, sigma);
        EXPECT_EQ(first.sigmaR, sigma);
        EXPECT_EQ(first.psi, 1.0);

        test::CaseInputs uniform;
        uniform.geometry = kSymmetric;
        uniform.DistFlag = flag;
        uniform.StressMode = 1;
        uniform.SigmaComEd = sigma;
        UniformOutputs u;
        UniformCompressionTrace ut;
        const StressCaseArguments args{uniform.geometry, uniform.DistFlag, uniform.StressMode, uniform.E,
                                       uniform.Nu,       uniform.Fy,       uniform.GammaM0,    uniform.SigmaComEd,
                                       uniform.Tcoat};
        uniformCompression(DesignRules::Eurocode, args, u.gross, u.geom, u.fullyEffective, u.eff, &ut);
        ASSERT_NE(static_cast<double>(ut.flange1.rho), 1.0);

        const auto a = test::fieldsOf(first.geometry), b = test::fieldsOf(u.geom);
        for (std::size_t i = 0; i < a.size(); ++i) {
            // The stiffener's passes take the other stiffener's lever as
            // their own current one, uniform compression as its first; the
            // two differ by a few parts in ten thousand.
            const bool iterated = flag == 1 && (i == 1 || i == 0 || i == 3 || i == 4 || (i >= 9 && i <= 14));
            EXPECT_NEAR(a[i], b[i], (iterated ? 2e-3 : 1e-12) * std::fabs(b[i]) + 1e-13)
                << test::kEffGeomFieldNames[i];
        }
        if (flag == 1) {
            // The first evaluation of the stiffener is the same.
            const StiffenerOutcome &s = first.side[0].stiffener;
            EXPECT_NEAR(s.first.lambdaD, ut.stiffeners.stiffener[0].first.lambdaD, 1e-12);
            EXPECT_NEAR(s.first.chiD, ut.stiffeners.stiffener[0].first.chiD, 1e-12);
            ASSERT_LT(s.first.chiD, 1.0);
        }
    }
}

// ---------------------------------------------------------------------------
// The outer iteration. Each cycle but the last moves the effective centroid
// by 0.5 % or more of its value at the start of the cycle, the last by less.
// A slender web loses more than the flanges: the centroid moves towards the
// lips (eN > 0), the web is the more compressed fibre and the flange parts
// next to the web are the larger. Wide flanges on a stocky web lose width on
// the lip side: eN < 0, the lips are the more compressed, and the larger
// flange parts lie next to the lips.
// ---------------------------------------------------------------------------

// A cycle's measures: the fibre stresses it worked with (before the tension
// floor) and the centroid it started from; the next cycle's are what it
// left. Every cycle but the last left one of them changed by 0.5 % or more.
bool measuresSettled(const CentroidShiftCycle &c, const CentroidShiftCycle &next)
{
    const auto settled = [](double before, double after, double floor) {
        return std::fabs(after - before) < 0.005 * std::max(std::fabs(before), floor);
    };
    return settled(c.line.sigmaLeft, next.line.sigmaLeft, 0.01)
        && settled(c.line.sigmaRight, next.line.sigmaRight, 0.01) && settled(c.startValue, c.XXceff, 0.001);
}

void expectStoppedByTheRule(const AxialForceTrace &trace)
{
    const int n = trace.cycles;
    ASSERT_GE(n, 2);
    ASSERT_LT(n, kMaxOuterCycles);
    EXPECT_TRUE(trace.settled);
    EXPECT_EQ(trace.kept, n - 1);
    for (int k = 0; k + 1 < n; ++k) {
        EXPECT_FALSE(measuresSettled(trace.cycle[k], trace.cycle[k + 1])) << "cycle " << k;
        EXPECT_EQ(trace.cycle[k + 1].startValue, trace.cycle[k].XXceff);
    }
    const CentroidShiftCycle &last = trace.cycle[n - 1];
    EXPECT_LT(std::fabs(last.XXceff - last.startValue), 0.005 * last.startValue);
}

TEST(LippedAxialForce, CentroidShiftConvergesOnTheWebSideAndOnTheLipSide)
{
    struct Case {
        const char *what;
        TGeometryFullSectionLippedChannel g;
        double N;
        bool lipSide;
    };
    const Case cases[] = {
        {"slender web", test::slenderChannel(), 20.0, false},
        {"slender web, symmetric", kSymmetric, 20.0, false},
        {"wide flanges", kWideFlanges, 30.0, true},
        {"wide flanges, heavier force", kWideFlanges, 55.0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ForceRun r = axialForce(inputs(c.g, c.N));
        expectStoppedByTheRule(r.trace);
        const int n = r.trace.cycles;
        for (int k = 1; k < n; ++k) {
            const CentroidShiftCycle &cycle = r.trace.cycle[k];
            EXPECT_EQ(cycle.lipSide, c.lipSide) << k;
            EXPECT_GT(cycle.psi, 0.0);
            EXPECT_LT(cycle.psi, 1.0);
            EXPECT_GT(c.lipSide ? cycle.sigmaR : cycle.sigmaL, c.lipSide ? cycle.sigmaL : cycle.sigmaR);
        }
        const TEffGeometryLippedChannel &e = r.out.geom;
        const TEffSectionPropertiesSingle &p = r.out.eff;
        EXPECT_EQ(p.eeNx < 0.0, c.lipSide);
        EXPECT_EQ(p.eeNx, p.XXceff - r.out.gross.XXcgg);
        // EN 1993-1-5 Table 4.1, 1 > ψ ≥ 0: of beff = ρ·bp, 2·beff/(5 − ψ) lies
        // at the more compressed edge; the part next to the web is the plate
        // step's in either case (the stiffener's passes renew only the other).
        const CentroidShiftCycle &last = r.trace.cycle[n - 1];
        for (int k = 0; k < 2; ++k) {
            const double bp = k == 0 ? e.bp1 : e.bp2;
            const double beff = static_cast<double>(last.side[k].flange.rho) * bp;
            const double share = 2 * beff / (5 - last.psi);
            EXPECT_NEAR(k == 0 ? e.b1e1 : e.b2e1, c.lipSide ? beff - share : share, 1e-12 * bp) << k;
        }
        EXPECT_EQ(r.out.fullyEffective, 0);
        EXPECT_LT(p.AAeff, r.out.gross.AAg);
        // The record is the last cycle's.
        EXPECT_TRUE(test::fieldsOf(r.trace.cycle[n - 1].geometry) == test::fieldsOf(e));
        // The exports give these very values.
        EXPECT_TRUE(test::sameBits(test::axialForce(Interface::Record, inputs(c.g, c.N)), r.out));
        EXPECT_TRUE(test::sameBits(test::axialForce(Interface::Detailed, inputs(c.g, c.N)), r.out));
    }
}

// The frame of the outer iteration: a cycle that settles ends the loop; one
// that never settles runs 50 cycles, and then the more conservative of the
// last two whole cycles stands (the smaller measure), whatever the parity
// of the count.
TEST(OuterIteration, StopsWhenSettledOrKeepsTheMoreConservativeOfTheLastTwo)
{
    struct Outputs {
        double area = 0.0;
        double centroid = 0.0;
    };
    const auto byArea = [](const Outputs &o) { return o.area; };

    Outputs out;
    const double settling[] = {10.0, 10.4, 10.5, 10.51, 99.0};
    double start = 9.0;
    OuterIterationResult r = iterateOuterCycles(
        [&](int k) {
            const double before = start;
            out = {settling[k], settling[k]};
            start = out.centroid;
            return cycleSettled({{before, out.centroid, kSettlingLengthFloor}});
        },
        byArea, out);
    EXPECT_EQ(r.cycles, 4); // 10.5 → 10.51 is the first change below 0.5 %
    EXPECT_TRUE(r.settled);
    EXPECT_EQ(r.kept, 3);
    EXPECT_EQ(out.centroid, 10.51);

    // Every measure must settle: a stress still moving keeps the loop going.
    const double stress[] = {20.0, 24.0, 24.5, 24.6, 24.6};
    r = iterateOuterCycles(
        [&](int k) {
            return cycleSettled({{stress[k], stress[k + 1], kSettlingStressFloor}, {5.0, 5.0, kSettlingLengthFloor}});
        },
        byArea, out);
    EXPECT_EQ(r.cycles, 3); // 24.5 → 24.6 is the first stress change below 0.5 %

    // A limit cycle of two states: the smaller area stands, its centroid
    // with it, for an even and for an odd alternation.
    for (int phase : {0, 1}) {
        SCOPED_TRACE(phase);
        int runs = 0;
        r = iterateOuterCycles(
            [&](int k) {
                ++runs;
                out = (k + phase) % 2 == 0 ? Outputs{7.0, 3.0} : Outputs{7.3, 3.2};
                return false;
            },
            byArea, out);
        EXPECT_EQ(runs, kMaxOuterCycles);
        EXPECT_EQ(r.cycles, kMaxOuterCycles);
        EXPECT_FALSE(r.settled);
        EXPECT_EQ(out.area, 7.0);
        EXPECT_EQ(out.centroid, 3.0);
        EXPECT_EQ(r.kept, phase == 0 ? kMaxOuterCycles - 2 : kMaxOuterCycles - 1);
    }
    // A measure near zero is judged against the floor, not against itself.
    EXPECT_TRUE(cycleSettled({{1e-6, 2e-6, kSettlingStressFloor}}));
    EXPECT_FALSE(cycleSettled({{1e-6, 2e-6, 0.0}}));
}

// ---------------------------------------------------------------------------
// Nothing reduced: the gross section.
// ---------------------------------------------------------------------------

TEST(LippedAxialForce, FullyEffectiveSectionIsTheGrossSection)
{
    for (const auto &g : {test::stockyChannel(), kStockyUnequal}) {
        for (Interface v : {Interface::Record, Interface::Detailed}) {
            SCOPED_TRACE(g.bg2);
            const UniformOutputs out = test::axialForce(v, inputs(g, 20.0));
            EXPECT_EQ(out.fullyEffective, 1);
            expectGross(out.eff, out.gross);
            EXPECT_EQ(out.geom.tred1, g.tg);
            EXPECT_EQ(out.geom.tred2, g.tg);
        }
    }
    const ForceRun r = axialForce(inputs(test::stockyChannel(), 20.0));
    EXPECT_EQ(r.trace.cycles, 1);
}

// Unequal flanges: each side is reduced from its own flange and lip. Were
// side 2 given side 1's widths, the narrower flange 2 would carry the wider
// flange 1's effective parts, an effective area above the gross one, and a
// fully effective section would be shifted.
TEST(LippedAxialForce, UnequalFlangesTakeTheirOwnWidths)
{
    for (const auto &g : {kStockyUnequal, test::slenderChannel()}) {
        for (double N : {5.0, 20.0}) {
            SCOPED_TRACE(::testing::Message() << g.bg1 << "/" << g.bg2 << " N " << N);
            const ForceRun r = axialForce(inputs(g, N));
            const TEffGeometryLippedChannel &e = r.out.geom;
            EXPECT_NEAR(e.b1e1 + e.b1e2 + e.b1i, e.bp1, 1e-12 * e.bp1);
            EXPECT_NEAR(e.b2e1 + e.b2e2 + e.b2i, e.bp2, 1e-12 * e.bp2);
            EXPECT_NEAR(e.c2e + e.c2i, e.cp2, 1e-12 * e.cp2);
            EXPECT_NEAR(e.c1e + e.c1i, e.cp1, 1e-12 * e.cp1);
            EXPECT_LE(e.b2e1 + e.b2e2, e.bp2 * (1 + 1e-12));
            EXPECT_LE(r.out.eff.AAeff, r.out.gross.AAg * (1 + 1e-12));
            if (g.tg == kStockyUnequal.tg) {
                EXPECT_EQ(r.out.fullyEffective, 1);
                expectGross(r.out.eff, r.out.gross);
            }
        }
    }
}

// N = 0 (and a tensile N, which nothing compresses): the gross section,
// whole widths, fully effective, every output written.
TEST(LippedAxialForce, NoCompressionWritesTheGrossSectionWhole)
{
    for (double N : {0.0, -15.0}) {
        for (Interface v : {Interface::Record, Interface::Detailed}) {
            SCOPED_TRACE(N);
            const UniformOutputs out = test::axialForce(v, inputs(test::slenderChannel(), N));
            test::expectWholeGrossSection(out, 0.1);
        }
    }
}

// DistFlag other than 1: no stiffener in any cycle.
TEST(LippedAxialForce, NoStiffenerStepWithoutDistFlagOne)
{
    const ForceRun r = axialForce(inputs(kWideFlanges, 30.0, 0));
    for (int k = 0; k < r.trace.cycles; ++k) {
        EXPECT_EQ(r.trace.cycle[k].geometry.tred1, kWideFlanges.tg);
        EXPECT_EQ(r.trace.cycle[k].geometry.tred2, kWideFlanges.tg);
    }
    const ForceRun treated = axialForce(inputs(kWideFlanges, 30.0, 1));
    EXPECT_LT(treated.out.geom.tred1, kWideFlanges.tg);
}

// Fy and γM0 enter as absolute values.
TEST(LippedAxialForce, YieldStrengthAndFactorTakenAsAbsoluteValues)
{
    ActionInputs in = inputs(kWideFlanges, 30.0);
    in.GammaM0 = 1.1;
    const UniformOutputs plain = test::axialForce(Interface::Record, in);
    in.Fy = -35.0;
    in.GammaM0 = -1.1;
    EXPECT_TRUE(test::sameBits(test::axialForce(Interface::Record, in), plain));
}

// ---------------------------------------------------------------------------
// Refusals: the shear-centre warning with one blank, the yield-strength
// error with three blanks and no line break.
// ---------------------------------------------------------------------------

const std::string kShearOneBlank = "It is impossible to calculate the coordinates of the shear center of C-section. "
                                   "Change input data. Невозможно вычислить координаты центра изгиба для С-сечения. "
                                   "Измените данные";
const std::string kYieldThreeBlanks = "Lipped Channel. Yield strength is equal to zero. Update input data.   "
                                      "С-профиль. Вычисление характеристик эффективного сечения: Предел текучести "
                                      "стали равен нулю. Откорректируйте данные";

TEST(LippedAxialForce, ARefusalReportsItsTextAndLeavesTheLaterOutputsAlone)
{
    ActionInputs strip = inputs({0.0, 0.0, 7.0, 6.0, 0.0, 0.0, 90.0, 90.0, 0.0, 0.0, 0.0, 0.0}, 20.0);
    strip.Tcoat = -0.2;
    ActionInputs yield = inputs(test::slenderChannel(), 20.0);
    yield.Fy = -0.0005;
    ActionInputs passes = yield;
    passes.Fy = 0.001;
    for (Interface v : {Interface::Record, Interface::Detailed}) {
        for (const ActionInputs *in : {&strip, &yield}) {
            const bool shear = in == &strip;
            SCOPED_TRACE(shear ? "shear centre" : "yield");
            test::MessageCapture capture;
            const UniformOutputs out = test::axialForce(v, *in);
            ASSERT_EQ(capture.messages().size(), 1u);
            EXPECT_EQ(capture.messages()[0].text, shear ? kShearOneBlank : kYieldThreeBlanks);
            EXPECT_EQ(capture.messages()[0].icon, shear ? KorvaneIconWarning : KorvaneIconError);
            EXPECT_EQ(out.gross.IIw != kSentinel, !shear);
            EXPECT_NE(out.gross.weight, kSentinel);
            const auto fields = test::fieldsOf(out.geom);
            for (std::size_t i = 0; i < fields.size(); ++i)
                EXPECT_EQ(fields[i] != kSentinel, i >= 15) << test::kEffGeomFieldNames[i];
            EXPECT_EQ(out.fullyEffective, kSentinelFlag);
            for (double field : test::fieldsOf(out.eff))
                EXPECT_EQ(field, kSentinel);
        }
        test::MessageCapture capture;
        const UniformOutputs out = test::axialForce(v, passes);
        EXPECT_TRUE(capture.messages().empty());
        EXPECT_NE(out.fullyEffective, kSentinelFlag);
    }
}

} // namespace
} // namespace korvane::lipped
