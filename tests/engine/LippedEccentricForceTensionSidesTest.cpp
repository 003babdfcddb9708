// The single channel's axial force with eccentricity and a minor-axis moment
// where a side of the channel lies in tension while the section is
// compressed elsewhere: an edge stiffener whose centroid and lip-side fibre
// are in tension is not checked for distortional buckling (EN 1993-1-3
// 5.5.3.2: only a compressed stiffener buckles), and a flange narrower than
// the other whose web end and junction are both in tension is whole, with
// its lip whole or, where a lip leaning outwards reaches the compressed
// zone, reduced as an outstand whose free edge is the more compressed
// (EN 1993-1-5 Table 4.2, by hand).
#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "LippedExportCalls.h"
#include "common/ArithmeticGuard.h"
#include "common/PlateRules.h"
#include "lipped/EccentricForceMinorMoment.h"
#include "lipped/GrossSection.h"
#include "lipped/LippedChannelMessages.h"

namespace korvane::lipped {
namespace {

using test::ActionInputs;
using test::Interface;
using test::UniformOutputs;

struct EccentricRun {
    UniformOutputs out;
    std::unique_ptr<EccentricForceTrace> trace = std::make_unique<EccentricForceTrace>();
};

// The record export's chain under the arithmetic guard, with its trace.
EccentricRun eccentric(const ActionInputs &in)
{
    EccentricRun r;
    const ForceCaseArguments args{in.geometry, in.DistFlag, in.E,  in.Nu,      in.N,
                                  in.Ecc,      in.M,        in.Fy, in.GammaM0, in.Tcoat};
    runGuarded([&] { eccentricForceMinorMoment(args, r.out.gross, r.out.geom, r.out.fullyEffective, r.out.eff,
                                               r.trace.get()); });
    return r;
}

void expectFinitePositive(const TEffSectionPropertiesSingle &e)
{
    for (const double v : {e.AAeff, e.IIxeff, e.IIyeff, e.WWxdowneff, e.WWxupeff, e.WWylefteff, e.WWyrighteff}) {
        EXPECT_TRUE(std::isfinite(v)) << v;
        EXPECT_GT(v, 0.0);
    }
}

// Unequal flanges, lips leaning outwards at 111.437°: under a force towards
// the web with a moment that loads the web, the junction of the narrow
// flange 2 lies near the neutral axis, and in the second cycle its
// stiffener's centroid lies beyond it, in tension, as the lip-side fibre.
const TGeometryFullSectionLippedChannel kUnequal{33.3245, 0.216606, 9.41199, 6.4323, 4.94308, 6.84227,
                                                 111.437, 111.437, 0.52614, 0.52614, 0.52614, 0.52614};
constexpr double kUnequalFy = 31.39;

ActionInputs unequalInputs(uint8_t dist, double N, double Ecc, double M)
{
    return {kUnequal, dist, 21000.0, 0.3, N, Ecc, M, kUnequalFy, 1.0, 0.0};
}

// Some cycle met an edge stiffener with its centroid and the lip-side fibre
// in tension.
bool metAStiffenerInTension(const EccentricForceTrace &trace)
{
    for (int k = 0; k < trace.cycles; ++k) {
        const EccentricCycle &c = trace.cycle[k];
        for (const EccentricSide &s : c.side)
            if (s.stiffener.first.section.As > 0.0 && s.stiffenerStress < 0.0 && c.sigmaR < 0.0)
                return true;
    }
    return false;
}

// Every stiffener met in every cycle has χd = 1 (λd ≤ 0.65): then the check
// takes nothing, and the section is the one without it.
bool noStiffenerBuckles(const EccentricForceTrace &trace)
{
    for (int k = 0; k < trace.cycles; ++k)
        for (const EccentricSide &s : trace.cycle[k].side)
            if (s.stiffener.first.chiD < 1.0 || s.stiffener.iteration.chi.chiD < 1.0)
                return false;
    return true;
}

// N 32.348 kN at −2.094 cm with M −62.839 kN·cm. In the second cycle
// flange 2's stiffener is in tension, where a slenderness from its tensile
// stress would be an invalid operation: λd = 0, χd = 1, tred = t. The
// iteration settles where that stiffener is barely compressed (χd = 1), so
// the section equals the one computed without the distortional check, which
// never reaches the stiffener step.
TEST(LippedEccentricForceTensionSides, AStiffenerInTensionIsNotCheckedForDistortion)
{
    const ActionInputs with = unequalInputs(1, 32.348, -2.094, -62.839);
    EccentricRun r;
    ASSERT_NO_THROW(r = eccentric(with));
    const EccentricForceTrace &trace = *r.trace;
    ASSERT_TRUE(metAStiffenerInTension(trace));
    const EccentricSide &inTension = trace.cycle[1].side[1];
    EXPECT_LT(inTension.stiffenerStress, 0.0);
    EXPECT_LT(trace.cycle[1].sigmaR, 0.0);
    EXPECT_EQ(inTension.stiffener.first.lambdaD, 0.0);
    EXPECT_EQ(inTension.stiffener.first.chiD, 1.0);
    EXPECT_EQ(inTension.stiffener.tred, kUnequal.tg);
    EXPECT_TRUE(trace.settled);
    ASSERT_TRUE(noStiffenerBuckles(trace));

    const UniformOutputs exported = test::eccentricForce(Interface::Record, with);
    expectFinitePositive(exported.eff);
    EXPECT_TRUE(test::sameBits(exported, r.out));
    const UniformOutputs without = test::eccentricForce(Interface::Record, unequalInputs(0, 32.348, -2.094, -62.839));
    EXPECT_TRUE(test::sameBits(exported, without));
}

// The grid of N 0.02 to 0.6·A·fy, M ±0.3·Wy·fy (Wy the smaller gross minor-
// axis modulus) and Ecc −1 to −3 cm on the same section, 2,900 calls: each
// gives a section with finite, positive areas and moduli, no larger than
// the gross area. Where a cycle met a stiffener in tension (the calls that
// once ended in an invalid operation) and no stiffener buckled, the section
// is the one without the distortional check.
TEST(LippedEccentricForceTensionSides, TheGridOnTheUnequalSectionGivesSections)
{
    TGrossSectionPropertiesSingle gross{};
    {
        const EccentricRun zero = eccentric(unequalInputs(1, 0.0, 0.0, 0.0));
        gross = zero.out.gross;
    }
    const double A = gross.AAg, W = std::min(gross.WWygleft, gross.WWygright);
    int inTension = 0;
    for (int a = 0; a < 29; ++a)
        for (int b = 0; b < 20; ++b)
            for (int c = 0; c < 5; ++c) {
                const double N = (0.02 + 0.58 * a / 28.0) * A * kUnequalFy;
                const double M = 0.3 * W * kUnequalFy * (-1.0 + 2.0 * b / 19.0);
                const double Ecc = -1.0 - 2.0 * c / 4.0;
                SCOPED_TRACE(::testing::Message() << "N " << N << " Ecc " << Ecc << " M " << M);
                EccentricRun r;
                ASSERT_NO_THROW(r = eccentric(unequalInputs(1, N, Ecc, M)));
                expectFinitePositive(r.out.eff);
                EXPECT_LE(r.out.eff.AAeff, A * (1.0 + 1e-12));
                if (!metAStiffenerInTension(*r.trace) || !noStiffenerBuckles(*r.trace))
                    continue;
                ++inTension;
                const EccentricRun without = eccentric(unequalInputs(0, N, Ecc, M));
                EXPECT_TRUE(test::sameBits(r.out, without.out));
            }
    EXPECT_GE(inTension, 50);
}

// EN 1993-1-5 Table 4.2, the free edge the more compressed: kσ = 0.57 −
// 0.21ψ + 0.07ψ² (0.43 at ψ = 1, 0.57 at 0, 0.85 at −1, 1.83 at −3), held at
// its value at −3 below, where the table ends.
TEST(LippedEccentricForceTensionSides, TheOutstandFactorWithTheFreeEdgeMoreCompressed)
{
    const struct {
        double psi, k;
    } rows[] = {{1.0, 0.43}, {0.0, 0.57}, {-1.0, 0.85}, {-3.0, 1.83}, {-5.0, 1.83}, {-0.5, 0.6925}};
    for (const auto &r : rows)
        EXPECT_NEAR(static_cast<double>(plate::kSigmaOutstandFreeEdge(r.psi)), r.k, 1e-15) << r.psi;
    // ψ < 0: of b = 6, bc = b/(1 − ψ) = 4 at the free edge; ρ = 0.75 leaves
    // 1 of it ineffective there.
    const plate::LipParts parts = plate::splitOutstandFreeEdge(6.0L, 0.75L, -0.5L);
    EXPECT_NEAR(static_cast<double>(parts.ineffective), 1.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(parts.effective), 5.0, 1e-15);
}

// A narrow flange 1 (3 cm) with a long lip leaning outwards at 120° beside a
// wide flange 2 (18 cm), under a moment that loads the lips with a small
// force: the neutral axis lies beyond flange 1's junction, so flange 1 is in
// tension at both ends (its stress ratio σL/σJ lies above 1.5, where the
// root of the slenderness limit would take a negative number). Flange 1 is
// whole at t, with no stiffener step; its lip is whole
// where its free end is in tension, otherwise an outstand with its free
// edge the more compressed: by hand, ψ = σJ/σ(free end), kσ of Table 4.2,
// λp at the free end's stress, ρ = (λp − 0.188)/λp², the compressed length
// cp/(1 − ψ) at the free edge losing (1 − ρ) of itself.
TEST(LippedEccentricForceTensionSides, AFlangeInTensionIsWholeAndItsLipAnOutstand)
{
    const double t = 0.1, fy = 35.0, E = 21000.0, nu = 0.3;
    // The lip at 90° ends at the junction, in tension: whole.
    const struct {
        double alpha, N, M;
    } rows[] = {{120, 1.5625, 84.5}, {120, 1.25, 84.5}, {120, 1.0, 84.5}, {90, 1.0, 84.5}, {90, 0.0, 84.5}};
    int reduced = 0, whole = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(::testing::Message() << "alpha " << row.alpha << " N " << row.N << " M " << row.M);
        const TGeometryFullSectionLippedChannel g{20, t, 3, 18, 6.6, 4, row.alpha, 90, 0.2, 0.2, 0.2, 0.2};
        TGrossSectionPropertiesSingle gross{};
        TEffGeometryLippedChannel geometry{};
        LippedChannelGross work;
        ASSERT_TRUE(grossSectionStep(g, 0.0, kShearCentreWarning, gross, geometry, work));
        const double lipTip = work.xP12 + std::cos(M_PI - row.alpha * M_PI / 180.0) * work.L1p;
        ActionInputs in;
        in.geometry = g;
        in.N = row.N;
        in.M = row.M;
        EccentricRun r;
        ASSERT_NO_THROW(r = eccentric(in));
        const EccentricCycle &c = r.trace->cycle[r.trace->kept];
        const EccentricSide &s = c.side[0];
        ASSERT_EQ(s.flangeCase, FlangeCase::FlangeInTension);
        const auto at = [&](double x) {
            return c.sigmaL + (c.sigmaR - c.sigmaL) * (x - c.line.xLeft) / (c.line.xRight - c.line.xLeft);
        };
        const double sigmaJ = at(work.xP12), freeEnd = at(lipTip);
        EXPECT_LT(c.sigmaL, sigmaJ);
        EXPECT_LE(sigmaJ, 0.0);
        const TEffGeometryLippedChannel &e = r.out.geom;
        EXPECT_EQ(e.b1i, 0.0);
        EXPECT_NEAR(e.b1e1 + e.b1e2, e.bp1, 1e-12);
        EXPECT_EQ(e.tred1, t);
        EXPECT_NEAR(e.c1e + e.c1i, e.cp1, 1e-12);
        expectFinitePositive(r.out.eff);
        EXPECT_TRUE(test::sameBits(test::eccentricForce(Interface::Record, in), r.out));
        if (!(freeEnd > 1e-9)) {
            ++whole;
            EXPECT_EQ(e.c1e, e.cp1);
            continue;
        }
        const double psi = sigmaJ / freeEnd, cp = e.cp1;
        const double k = 0.57 - 0.21 * psi + 0.07 * psi * psi;
        const double lambda =
            cp / t * std::sqrt(12.0 * (1.0 - nu * nu) * fy / (M_PI * M_PI * E * k)) * std::sqrt(freeEnd / fy);
        const double rho = lambda <= 0.748 ? 1.0 : std::min(1.0, (lambda - 0.188) / (lambda * lambda));
        reduced += rho < 1.0;
        EXPECT_NEAR(e.c1e, cp - (1.0 - rho) * cp / (1.0 - psi), 1e-9) << "rho " << rho;
    }
    EXPECT_EQ(reduced, 2);
    EXPECT_EQ(whole, 2);
}

} // namespace
} // namespace korvane::lipped
