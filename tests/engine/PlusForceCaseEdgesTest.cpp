// The force cases of the channel with double-bent lips at their edges: the
// distortional check never adds area to the eccentric force, whichever side
// is the more compressed; a centric eccentric force is the axial force; and
// the axial force never gains area by the check either and checks its
// stiffeners by the shared force-case rule, against a hand calculation of
// EN 1993-1-3 5.5.3.2 with that rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EngineTestSupport.h"
#include "HandCalcPlus.h"
#include "Korvane.h"
#include "common/ArithmeticGuard.h"
#include "plus/ForceCases.h"

namespace korvane::test {
namespace {

struct Section {
    const char *name;
    TGeometryFullSectionLippedChannelPLUS g;
    double Fy;
};
// The two sections on which the check once added area (+21 % and +35 %):
// the web side the more compressed, the flange first reduced at the web-side
// stress, then whole in the passes at χd times the lip-side stress.
const Section kSections[] = {
    {"300x80x20x10x1.0", {30.0, 0.1, 8.0, 8.0, 2.0, 2.0, 1.0, 1.0, 90, 90, 0.2}, 35.0},
    {"250x100x25x20x1.2", {25.0, 0.12, 10.0, 10.0, 2.5, 2.5, 2.0, 2.0, 90, 90, 0.2}, 45.0},
};

struct Result {
    TGrossSectionPropertiesSingle gross{};
    TEffGeometryLippedChannelPLUS geom{};
    TEffSectionPropertiesSingle eff{};
    int32_t full = 0, plateFlag = 0;
};

Result eccentric(const Section &s, uint8_t dist, double N, double Ecc, plus::EccentricForceTrace *trace = nullptr)
{
    Result r;
    const plus::ForceCaseArguments args{s.g, dist, 21000.0, 0.3, N, Ecc, 0.0, s.Fy, 1.0, 0.0};
    runGuarded([&] { plus::eccentricForceMinorMoment(args, r.gross, r.geom, r.full, r.eff, trace); });
    return r;
}

Result axial(const TGeometryFullSectionLippedChannelPLUS &g, double Fy, uint8_t dist, double N)
{
    Result r;
    LippedChannelPLUSFullEffSectionCompNc(&g, dist, &r.gross, 21000.0, 0.3, N, Fy, 1.0, 0.0, &r.geom, &r.plateFlag,
                                          nullptr, nullptr, nullptr, nullptr, &r.full, &r.eff);
    return r;
}

// The outer iteration stops when the stresses and the centroid change by less
// than this between cycles.
constexpr double kSettlingTolerance = 0.005;

double grossArea(const Section &s) { return axial(s.g, s.Fy, 0, 0.0).gross.AAg; }

// N from 0.05 to 0.35·A·fy and Ecc from −3 to +3 cm: wherever the standing
// cycle's fibre stresses stay within fy, the area with the distortional check
// is at most the area without it. Case Z (the web side the more compressed)
// covers the centric force and the negative eccentricities, case X the
// positive ones.
TEST(PlusEccentricForceEdges, TheDistortionalCheckNeverAddsArea)
{
    for (const Section &s : kSections) {
        const double Afy = grossArea(s) * s.Fy;
        int checked = 0, stiffenersReduced = 0;
        for (double share = 0.05; share <= 0.35 + 1e-9; share += 0.025) {
            for (double Ecc = -3.0; Ecc <= 3.0 + 1e-9; Ecc += 0.25) {
                plus::EccentricForceTrace trace;
                const Result with = eccentric(s, 1, share * Afy, Ecc, &trace);
                const double w = trace.sigmaW[trace.kept], l = trace.sigmaL[trace.kept];
                if (std::max(std::fabs(w), std::fabs(l)) > s.Fy)
                    continue;
                plus::EccentricForceTrace withoutTrace;
                const Result without = eccentric(s, 0, share * Afy, Ecc, &withoutTrace);
                // Where the standing cycle reduced a stiffener, the check took
                // area; where it reduced none (χd ≥ 1 there, after earlier
                // cycles with χd < 1), the two runs reach the same fixed point
                // by different paths and stop within the settling tolerance.
                const bool reduced = with.geom.tred1 < with.geom.t || with.geom.tred2 < with.geom.t;
                const double allowance = reduced ? 1e-12 : kSettlingTolerance;
                EXPECT_LE(with.eff.AAeff, without.eff.AAeff * (1.0 + allowance))
                    << s.name << " N/(A fy) " << share << " Ecc " << Ecc;
                // Nor does it give more area while leaving the largest fibre
                // stress no higher.
                if (with.eff.AAeff > without.eff.AAeff) {
                    const double plainLargest = std::max(std::fabs(withoutTrace.sigmaW[withoutTrace.kept]),
                                                         std::fabs(withoutTrace.sigmaL[withoutTrace.kept]));
                    EXPECT_GT(std::max(std::fabs(w), std::fabs(l)), plainLargest * (1.0 - allowance))
                        << s.name << " N/(A fy) " << share << " Ecc " << Ecc;
                }
                ++checked;
                stiffenersReduced += reduced ? 1 : 0;
            }
        }
        EXPECT_GT(checked, 150) << s.name;
        EXPECT_GT(stiffenersReduced, 40) << s.name; // the check acted
    }
}

// The points of the report: the area the check left is below the area
// without it, and the flange's part next to the web keeps the value of its
// first evaluation.
TEST(PlusEccentricForceEdges, TheWebSideMoreCompressedKeepsTheFlangePartAtTheWeb)
{
    struct Row {
        const Section *s;
        double N, Ecc;
    };
    const Row rows[] = {{&kSections[0], 0.24 * grossArea(kSections[0]) * 35.0, 0.0},
                        {&kSections[1], 79.5, -0.75}};
    for (const Row &r : rows) {
        plus::EccentricForceTrace trace;
        const Result with = eccentric(*r.s, 1, r.N, r.Ecc, &trace);
        const Result without = eccentric(*r.s, 0, r.N, r.Ecc);
        ASSERT_EQ(trace.cases[trace.kept], plus::EccentricCase::Z) << r.s->name;
        EXPECT_LT(with.geom.tred1, with.geom.t) << r.s->name;
        EXPECT_LT(with.eff.AAeff, without.eff.AAeff) << r.s->name;
        EXPECT_GT(with.geom.b1i, 0.0) << r.s->name;
        // The part next to the web of EN 1993-1-5 Table 4.1 at the web-side
        // stress: 2·beff/(5 − ψ) with beff = ρ·bp, ψ = σl/σw.
        const double w = trace.sigmaW[trace.kept], l = trace.sigmaL[trace.kept];
        const double psi = l / w, bp = with.geom.bp1, t = with.geom.t;
        const double kSigma = psi >= 1.0 ? 4.0 : 8.2 / (1.05 + psi);
        const double lambda = std::sqrt(12.0 * (1.0 - 0.09) * r.s->Fy / (M_PI * M_PI * 21000.0 * kSigma)) * bp / t
            * std::sqrt(w / r.s->Fy);
        const double limit = 0.5 + std::sqrt(0.085 - 0.055 * psi);
        const double rho = lambda <= limit ? 1.0 : std::min(1.0, (lambda - 0.055 * (3.0 + psi)) / (lambda * lambda));
        EXPECT_NEAR(with.geom.b1e1, 2.0 * rho * bp / (5.0 - psi), 1e-9 * bp) << r.s->name;
    }
}

// The lip side the more compressed (case X), where the passes at χd·σl
// widen the stiffener's plates but the reduced area (5.17), χd·As·σl/σs with
// σl/σs ≥ 1/χd, is no smaller than the stiffener had at first: no thickness
// is taken, and the stiffener keeps the plates of its first evaluation. The
// check once gave 4.91667 cm² here against 4.88186 cm² without it (+0.71 %),
// from the part next to the lip and the return widened at t.
TEST(PlusEccentricForceEdges, AWholeReducedAreaKeepsTheFirstPlates)
{
    const Section &s = kSections[1];
    plus::EccentricForceTrace trace;
    const Result with = eccentric(s, 1, 31.251, 1.90, &trace);
    const Result without = eccentric(s, 0, 31.251, 1.90);
    ASSERT_EQ(trace.cases[trace.kept], plus::EccentricCase::X);
    EXPECT_EQ(with.geom.tred1, with.geom.t);
    EXPECT_EQ(with.geom.tred2, with.geom.t);
    EXPECT_LE(with.eff.AAeff, without.eff.AAeff * (1.0 + 1e-12));
    for (const auto &[a, b] : {std::pair{with.geom.b1e2, without.geom.b1e2}, std::pair{with.geom.d1e, without.geom.d1e},
                               std::pair{with.geom.b2e2, without.geom.b2e2}, std::pair{with.geom.d2e, without.geom.d2e}})
        EXPECT_NEAR(a, b, 1e-12 * with.geom.bp1);
}

// A centric eccentric force (Ecc 0, M 0) is the axial force: the effective
// areas agree within 0.5 %, with and without the distortional check.
TEST(PlusEccentricForceEdges, ACentricForceIsTheAxialForce)
{
    for (const Section &s : kSections) {
        const double Afy = grossArea(s) * s.Fy;
        for (const uint8_t dist : {uint8_t{0}, uint8_t{1}}) {
            for (double share = 0.05; share <= 0.35 + 1e-9; share += 0.05) {
                const Result em = eccentric(s, dist, share * Afy, 0.0);
                const Result nc = axial(s.g, s.Fy, dist, share * Afy);
                EXPECT_NEAR(em.eff.AAeff, nc.eff.AAeff, 0.005 * nc.eff.AAeff)
                    << s.name << " DistFlag " << int(dist) << " N/(A fy) " << share;
            }
        }
    }
}

// The axial force from 0.05 to 0.35·A·fy in fine steps: the distortional
// check never adds area where a stiffener stays reduced; where none does, the
// two runs stop within the settling tolerance of one fixed point (elsewhere
// such points differ by 2e-7 at most). On both sections the check acts.
TEST(PlusAxialForceEdges, TheDistortionalCheckNeverAddsArea)
{
    for (const Section &s : kSections) {
        const double Afy = grossArea(s) * s.Fy;
        int reducedPoints = 0;
        for (double share = 0.05; share <= 0.35 + 1e-9; share += 0.0025) {
            const Result with = axial(s.g, s.Fy, 1, share * Afy);
            const Result without = axial(s.g, s.Fy, 0, share * Afy);
            const bool reduced = with.geom.tred1 < with.geom.t || with.geom.tred2 < with.geom.t;
            const double allowance = reduced ? 1e-12 : kSettlingTolerance;
            EXPECT_LE(with.eff.AAeff, without.eff.AAeff * (1.0 + allowance)) << s.name << " N/(A fy) " << share;
            reducedPoints += reduced ? 1 : 0;
        }
        EXPECT_GT(reducedPoints, 20) << s.name;
    }
}

// The axial force at N = 0.25·A·fy on the first section against the hand
// calculation of EN 1993-1-3 5.5.3.2 with the shared rule (the stiffener
// checked at the larger of the lip-side stress and its own, in λd and in its
// reduced area).
TEST(PlusAxialForceEdges, TheSharedStiffenerRuleByHand)
{
    const Section &s = kSections[0];
    const auto &g = s.g;
    const handcalc_plus::Input in{g.hg, g.tg, g.bg1, g.bg2, g.cg1, g.cg2, g.dg1, g.dg2, g.Alfa3, g.Alfa4, g.r, 0.0, s.Fy};
    const double N = 0.25 * grossArea(s) * s.Fy;
    for (const bool distortional : {false, true}) {
        const handcalc_plus::AxialForce hand = handcalc_plus::axialForce(N, distortional, in);
        const Result r = axial(s.g, s.Fy, distortional ? 1 : 0, N);
        EXPECT_NEAR(r.eff.AAeff, hand.converged.A, 0.005 * hand.converged.A) << distortional;
        EXPECT_NEAR(r.eff.eeNx, hand.converged.eN, 0.02 * std::fabs(hand.converged.eN) + 1e-4) << distortional;
        if (distortional) {
            // The rule acted: the stiffeners are reduced.
            EXPECT_LT(r.geom.tred1, r.geom.t);
        }
    }
}

} // namespace
} // namespace korvane::test
