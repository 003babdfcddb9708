// The single channel's axial force with eccentricity and a minor-axis moment
// at the edges of its distortional check: the check never adds area over
// the force and eccentricity range of a column, nor to the axial force with
// its centroid shift, a centric force is the axial force with the check too,
// and the passes keep the flange's part next to the web as its first
// evaluation gave it and renew the part next to the lip at χd times the
// flange's governing stress (EN 1993-1-5 Table 4.1 by hand).
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "LippedExportCalls.h"
#include "lipped/AxialForceCentroidShift.h"
#include "lipped/EccentricForceMinorMoment.h"

namespace korvane::lipped {
namespace {

using test::ActionInputs;
using test::Interface;
using test::UniformOutputs;

struct Section {
    const char *name;
    TGeometryFullSectionLippedChannel g;
};
// Slender flanges with short lips, whose stiffeners the check reduces at a
// centric force, and a stockier pair of flanges with long lips.
const Section kSections[] = {
    {"300x120x10x0.8", {30.0, 0.08, 12.0, 12.0, 1.0, 1.0, 90, 90, 0.2, 0.2, 0.2, 0.2}},
    {"200x80x20x1.0", {20.0, 0.1, 8.0, 8.0, 2.0, 2.0, 90, 90, 0.2, 0.2, 0.2, 0.2}},
};
constexpr double kFy = 35.0;

ActionInputs inputs(const TGeometryFullSectionLippedChannel &g, uint8_t dist, double N, double Ecc)
{
    ActionInputs in;
    in.geometry = g;
    in.DistFlag = dist;
    in.Fy = kFy;
    in.N = N;
    in.Ecc = Ecc;
    return in;
}

UniformOutputs eccentric(const TGeometryFullSectionLippedChannel &g, uint8_t dist, double N, double Ecc,
                         EccentricForceTrace *trace = nullptr)
{
    const ActionInputs in = inputs(g, dist, N, Ecc);
    UniformOutputs out;
    const ForceCaseArguments args{in.geometry, in.DistFlag, in.E, in.Nu, in.N, in.Ecc, in.M, in.Fy, in.GammaM0, in.Tcoat};
    EccentricForceTrace local;
    eccentricForceMinorMoment(args, out.gross, out.geom, out.fullyEffective, out.eff, trace ? trace : &local);
    return out;
}

double largestStress(const EccentricForceTrace &trace)
{
    const EccentricCycle &c = trace.cycle[trace.kept];
    return std::max(std::fabs(c.sigmaL), std::fabs(c.sigmaR));
}

// The outer cycles stop when the stresses and the centroid change by less
// than this between cycles.
constexpr double kSettlingTolerance = 0.005;

// N from 0.05 to 0.35·A·fy and Ecc from −3 to +3 cm, wherever both runs'
// standing fibre stresses stay within fy: the area with the distortional
// check is at most the area without it. Where the standing cycle keeps a
// stiffener reduced the check took area from it at the cycle's stresses;
// where it keeps none (χd ≥ 1, or a reduced area (5.17) no smaller than the
// stiffener had), that cycle is the one without the check, and the two runs
// stop within the settling tolerance of one fixed point. Nowhere does the
// check give more area while leaving the largest fibre stress no higher,
// beyond that tolerance.
TEST(LippedEccentricForceEdges, TheDistortionalCheckNeverAddsArea)
{
    for (const Section &s : kSections) {
        const double Afy = eccentric(s.g, 0, 0.0, 0.0).gross.AAg * kFy;
        int checked = 0, reducedPoints = 0;
        for (double share = 0.05; share <= 0.35 + 1e-9; share += 0.025) {
            for (double Ecc = -3.0; Ecc <= 3.0 + 1e-9; Ecc += 0.25) {
                EccentricForceTrace withTrace, withoutTrace;
                const UniformOutputs with = eccentric(s.g, 1, share * Afy, Ecc, &withTrace);
                const UniformOutputs without = eccentric(s.g, 0, share * Afy, Ecc, &withoutTrace);
                if (largestStress(withTrace) > kFy || largestStress(withoutTrace) > kFy)
                    continue;
                const bool reduced = with.geom.tred1 < s.g.tg || with.geom.tred2 < s.g.tg;
                const double allowance = reduced ? 1e-12 : kSettlingTolerance;
                EXPECT_LE(with.eff.AAeff, without.eff.AAeff * (1.0 + allowance))
                    << s.name << " N/(A fy) " << share << " Ecc " << Ecc;
                if (with.eff.AAeff > without.eff.AAeff) {
                    EXPECT_GT(largestStress(withTrace), largestStress(withoutTrace) * (1.0 - allowance))
                        << s.name << " N/(A fy) " << share << " Ecc " << Ecc;
                }
                ++checked;
                reducedPoints += reduced ? 1 : 0;
            }
        }
        EXPECT_GT(checked, 60) << s.name;
        EXPECT_GT(reducedPoints, 30) << s.name; // the check acted
    }
}

// A centric force (Ecc 0, M 0) is the axial force with its centroid shift,
// with and without the check: the areas agree within 2 % (the two cases
// settle by their own cycles). On the first section at N = 30.95 kN the
// stiffener is reduced and the area stays that of the axial force, below
// 0.6 cm². The second
// section's slender web moves the centroid towards the lips, so that the web
// end is the more compressed: both cases then run the flange's passes at χd
// times the web-end stress, the flange's governing stress.
TEST(LippedEccentricForceEdges, ACentricForceIsTheAxialForce)
{
    for (const Section &s : kSections) {
        const double Afy = eccentric(s.g, 0, 0.0, 0.0).gross.AAg * kFy;
        for (const uint8_t dist : {uint8_t{0}, uint8_t{1}}) {
            for (double share = 0.05; share <= 0.35 + 1e-9; share += 0.05) {
                const ActionInputs in = inputs(s.g, dist, share * Afy, 0.0);
                const UniformOutputs em = test::eccentricForce(Interface::Record, in);
                const UniformOutputs nc = test::axialForce(Interface::Record, in);
                EXPECT_NEAR(em.eff.AAeff, nc.eff.AAeff, 0.02 * nc.eff.AAeff)
                    << s.name << " DistFlag " << int(dist) << " N/(A fy) " << share;
            }
        }
    }
    const ActionInputs in = inputs(kSections[0].g, 1, 30.95, 0.0);
    const UniformOutputs em = test::eccentricForce(Interface::Record, in);
    const UniformOutputs nc = test::axialForce(Interface::Record, in);
    EXPECT_NEAR(em.eff.AAeff, nc.eff.AAeff, 0.02 * nc.eff.AAeff);
    EXPECT_LT(em.geom.tred1, kSections[0].g.tg); // the stiffener is reduced
    EXPECT_LT(em.eff.AAeff, 0.6);
}

// The axial force with its centroid shift at the edges of its check: N from
// 0.05 to 0.35·A·fy in steps of 0.0025·A·fy (fine enough to cross the loads
// at which the standing cycle gains or loses a reduced stiffener, as on the
// second section between 0.16 and 0.24·A·fy and on a 250x100x25x1.2 at fy
// 45), wherever both runs' standing fibre stresses stay within fy. With a
// stiffener reduced in the standing cycle, the area with the check is at
// most the area without it. Where none stays reduced, that cycle is the one
// without the check, and the two runs stop within the settling tolerance of
// one fixed point. (On the wide flanges of a short web the lip side is the
// more compressed.)
TEST(LippedEccentricForceEdges, TheAxialForcesCheckNeverAddsArea)
{
    const Section sections[] = {
        kSections[0],
        kSections[1],
        {"250x100x25x1.2", {25.0, 0.12, 10.0, 10.0, 2.5, 2.5, 90, 90, 0.2, 0.2, 0.2, 0.2}},
        {"50x90x20x1.2", {5.0, 0.12, 9.0, 9.0, 2.0, 2.0, 90, 90, 0.1, 0.1, 0.1, 0.1}},
    };
    const double fy[] = {kFy, kFy, 45.0, kFy};
    for (int k = 0; k < 4; ++k) {
        const Section &s = sections[k];
        const auto run = [&](uint8_t dist, double N, AxialForceTrace &trace) {
            UniformOutputs out;
            const ForceCaseArguments args{s.g, dist, 21000.0, 0.3, N, 0.0, 0.0, fy[k], 1.0, 0.0};
            axialForceCentroidShift(args, out.gross, out.geom, out.fullyEffective, out.eff, &trace);
            return out;
        };
        const auto largest = [](const AxialForceTrace &t) {
            return std::max(std::fabs(t.cycle[t.kept].sigmaL), std::fabs(t.cycle[t.kept].sigmaR));
        };
        AxialForceTrace grossTrace;
        const double Afy = run(0, 0.0, grossTrace).gross.AAg * fy[k];
        int checked = 0, reducedPoints = 0;
        for (double share = 0.05; share <= 0.35 + 1e-9; share += 0.0025) {
            AxialForceTrace withTrace, withoutTrace;
            const UniformOutputs with = run(1, share * Afy, withTrace);
            const UniformOutputs without = run(0, share * Afy, withoutTrace);
            if (largest(withTrace) > fy[k] || largest(withoutTrace) > fy[k])
                continue;
            const bool reduced = with.geom.tred1 < s.g.tg || with.geom.tred2 < s.g.tg;
            const double allowance = reduced ? 1e-12 : kSettlingTolerance;
            EXPECT_LE(with.eff.AAeff, without.eff.AAeff * (1.0 + allowance)) << s.name << " N/(A fy) " << share;
            ++checked;
            reducedPoints += reduced ? 1 : 0;
        }
        EXPECT_GT(checked, 25) << s.name;
        EXPECT_GT(reducedPoints, 25) << s.name; // the check acted
    }
}

// The lip side the more compressed, χd just below 1: (5.17) with σR/σs above
// 1 leaves the stiffener's reduced area no smaller than at first, so the
// stiffener keeps the plates of its first evaluation at σR and t. By hand,
// EN 1993-1-5 Table 4.1 (ψ =
// σL/σR, the part next to the lip 2·beff/(5 − ψ)) and Table 4.2 with EN
// 1993-1-3 5.5.3.2(5) for the lip (c/b ≤ 0.35: kσ = 0.5).
TEST(LippedEccentricForceEdges, AStiffenerWhoseReducedAreaIsNoSmallerKeepsItsFirstPlates)
{
    const TGeometryFullSectionLippedChannel g{5.0, 0.12, 9.0, 9.0, 2.0, 2.0, 90, 90, 0.1, 0.1, 0.1, 0.1};
    AxialForceTrace trace;
    UniformOutputs out;
    const ForceCaseArguments args{g, 1, 21000.0, 0.3, 26.345, 0.0, 0.0, kFy, 1.0, 0.0};
    axialForceCentroidShift(args, out.gross, out.geom, out.fullyEffective, out.eff, &trace);
    const CentroidShiftCycle &c = trace.cycle[trace.kept];
    ASSERT_TRUE(c.lipSide);
    const StiffenerOutcome &stiffener = c.side[0].stiffener;
    ASSERT_GT(stiffener.iteration.chi.passes, 0);
    ASSERT_LT(stiffener.iteration.chi.chiD, 1.0);
    EXPECT_EQ(out.geom.tred1, g.tg);
    EXPECT_EQ(out.geom.tred2, g.tg);

    const double psi = c.sigmaL / c.sigmaR, bp = out.geom.bp1, cp = out.geom.cp1, t = g.tg;
    const double slenderness = std::sqrt(12.0 * (1.0 - 0.09) * kFy / (M_PI * M_PI * 21000.0)) / t
        * std::sqrt(c.sigmaR / kFy);
    const double lambdaFlange = slenderness * bp / std::sqrt(8.2 / (1.05 + psi));
    const double limit = 0.5 + std::sqrt(0.085 - 0.055 * psi);
    const double rhoFlange = lambdaFlange <= limit
        ? 1.0
        : std::min(1.0, (lambdaFlange - 0.055 * (3.0 + psi)) / (lambdaFlange * lambdaFlange));
    ASSERT_LT(cp / bp, 0.35);
    const double lambdaLip = slenderness * cp / std::sqrt(0.5);
    const double rhoLip = lambdaLip <= 0.748 ? 1.0 : std::min(1.0, (lambdaLip - 0.188) / (lambdaLip * lambdaLip));
    EXPECT_NEAR(out.geom.b1e2, 2.0 * rhoFlange * bp / (5.0 - psi), 1e-9 * bp);
    EXPECT_NEAR(out.geom.c1e, rhoLip * cp, 1e-9 * cp);
    EXPECT_NEAR(out.geom.b1e1 + out.geom.b1e2 + out.geom.b1i, bp, 1e-12 * bp);
}

// The force with moments (…EM_EC) on a 100 × 60 × 20 mm channel, 0.6 mm,
// radii 3 mm, at N 6.8778 kN with Ecc 1.20 cm (fy 35, E 21000): the lip side
// the more compressed, χd below 1 and σR/σs above 1 in (5.17) leave both
// stiffeners' reduced areas no smaller than at first, so they keep the
// plates of their first evaluation and t, and the area with the distortional
// check is that without it: 1.29943 cm², by an independent calculation of
// EN 1993-1-3 5.5.3.2 with those plates, made apart from the engine.
TEST(LippedEccentricForceEdges, TheForceWithMomentsKeepsAStiffenerWhoseReducedAreaIsNoSmaller)
{
    ActionInputs in = inputs({10.0, 0.06, 6.0, 6.0, 2.0, 2.0, 90, 90, 0.3, 0.3, 0.3, 0.3}, 1, 6.8778, 1.20);
    EccentricForceTrace trace;
    (void)eccentric(in.geometry, 1, in.N, in.Ecc, &trace);
    const EccentricCycle &c = trace.cycle[trace.kept];
    ASSERT_LT(c.sigmaL, c.sigmaR); // the lip side the more compressed
    for (const EccentricSide &side : c.side) {
        ASSERT_GT(side.stiffener.iteration.chi.passes, 0); // the check reduced the stiffener
        ASSERT_LT(side.stiffener.iteration.chi.chiD, 1.0);
    }
    const UniformOutputs with = test::eccentricForce(Interface::Record, in);
    in.DistFlag = 0;
    const UniformOutputs without = test::eccentricForce(Interface::Record, in);
    EXPECT_EQ(with.geom.tred1, in.geometry.tg);
    EXPECT_EQ(with.geom.tred2, in.geometry.tg);
    EXPECT_NEAR(with.eff.AAeff, 1.29943, 2e-5);
    EXPECT_NEAR(without.eff.AAeff, 1.29943, 2e-5);
    EXPECT_LE(with.eff.AAeff, without.eff.AAeff * (1.0 + 1e-12));
}

// Where the web end of the axial force is the more compressed and the
// stiffener stays reduced, the part of the flange next to the lip is that of
// EN 1993-1-5 Table 4.1 at χd times the web-end stress σL: beff − 2·beff/
// (5 − ψ), beff = ρ·bp, kσ = 8.2/(1.05 + ψ) (within 1e-3: the passes stop
// when χd changes by less than 0.1 %), and the part next to the web is that
// at σL itself.
TEST(LippedEccentricForceEdges, TheAxialForcesPassesTakeTheFlangeAtItsGoverningStress)
{
    const Section &s = kSections[1];
    for (const double N : {22.0, 28.8}) {
        AxialForceTrace trace;
        UniformOutputs out;
        const ForceCaseArguments args{s.g, 1, 21000.0, 0.3, N, 0.0, 0.0, kFy, 1.0, 0.0};
        axialForceCentroidShift(args, out.gross, out.geom, out.fullyEffective, out.eff, &trace);
        const CentroidShiftCycle &c = trace.cycle[trace.kept];
        ASSERT_FALSE(c.lipSide) << N;
        ASSERT_LT(out.geom.tred1, s.g.tg) << N;
        const double chiD = c.side[0].stiffener.iteration.chi.chiD;
        const double psi = c.sigmaR / c.sigmaL, bp = out.geom.bp1, t = s.g.tg;
        const double lambdaP = std::sqrt(12.0 * (1.0 - 0.09) * kFy / (M_PI * M_PI * 21000.0 * 8.2 / (1.05 + psi)))
            * bp / t;
        const auto beff = [&](double stress) {
            const double lambda = lambdaP * std::sqrt(stress / kFy);
            const double limit = 0.5 + std::sqrt(0.085 - 0.055 * psi);
            return bp * (lambda <= limit ? 1.0 : std::min(1.0, (lambda - 0.055 * (3.0 + psi)) / (lambda * lambda)));
        };
        const double first = beff(c.sigmaL), renewed = beff(chiD * c.sigmaL);
        EXPECT_NEAR(out.geom.b1e1, 2.0 * first / (5.0 - psi), 1e-9 * bp) << N;
        EXPECT_NEAR(out.geom.b1e2, renewed - 2.0 * renewed / (5.0 - psi), 1e-3 * bp) << N;
        EXPECT_NEAR(out.geom.b1e1 + out.geom.b1e2 + out.geom.b1i, bp, 1e-12 * bp);
    }
}

// Where the web end is the more compressed (case A) and the stiffener stays
// reduced, the flange's part next to the web is that of EN 1993-1-5 Table
// 4.1 at the web-end stress, 2·beff/(5 − ψ) with beff = ρ·bp and ψ = σJ/σL,
// no shorter than deltaB; the passes leave it so, and the flange is not
// whole.
TEST(LippedEccentricForceEdges, ThePassesKeepTheFlangePartAtTheWeb)
{
    struct Row {
        const Section *s;
        double N, Ecc;
    };
    const Row rows[] = {{&kSections[0], 10.0, -0.5}, {&kSections[0], 20.0, -1.0}, {&kSections[1], 30.95, 0.0}};
    for (const Row &r : rows) {
        EccentricForceTrace trace;
        const UniformOutputs with = eccentric(r.s->g, 1, r.N, r.Ecc, &trace);
        const EccentricCycle &c = trace.cycle[trace.kept];
        ASSERT_EQ(c.side[0].flangeCase, FlangeCase::A) << r.s->name << " Ecc " << r.Ecc;
        EXPECT_LT(with.geom.tred1, r.s->g.tg) << r.s->name << " Ecc " << r.Ecc;
        EXPECT_GT(with.geom.b1i, 0.0) << r.s->name << " Ecc " << r.Ecc;
        const double sigmaL = c.sigmaL, psi = c.side[0].sigmaJ / sigmaL;
        const double bp = with.geom.bp1, t = r.s->g.tg;
        const double kSigma = psi >= 1.0 ? 4.0 : 8.2 / (1.05 + psi);
        const double lambda = std::sqrt(12.0 * (1.0 - 0.09) * kFy / (M_PI * M_PI * 21000.0 * kSigma)) * bp / t
            * std::sqrt(sigmaL / kFy);
        const double limit = 0.5 + std::sqrt(0.085 - 0.055 * psi);
        const double rho = lambda <= limit ? 1.0 : std::min(1.0, (lambda - 0.055 * (3.0 + psi)) / (lambda * lambda));
        EXPECT_NEAR(with.geom.b1e1, std::max(2.0 * rho * bp / (5.0 - psi), with.geom.deltaB), 1e-9 * bp)
            << r.s->name << " Ecc " << r.Ecc;
        EXPECT_NEAR(with.geom.b1e1 + with.geom.b1e2 + with.geom.b1i, bp, 1e-12 * bp);
    }
}

} // namespace
} // namespace korvane::lipped
