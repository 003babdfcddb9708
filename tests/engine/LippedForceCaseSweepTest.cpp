// The force cases answer steadily: sweeps of the axial force and of the
// eccentric force over four channels whose stiffeners, flanges and webs pass
// through their limits at different loads. Between neighbouring loads no
// output may jump: the rules are continuous but for the code's own step of
// χd at λd = 1.38 (EN 1993-1-3 (5.12b, c): 1.27 %), and every point settles
// before the cycle cap.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "LippedExportCalls.h"
#include "common/OuterIteration.h"
#include "lipped/AxialForceCentroidShift.h"
#include "lipped/EccentricForceMinorMoment.h"

namespace korvane::lipped {
namespace {

using test::ActionInputs;
using test::UniformOutputs;

struct Channel {
    const char *name;
    TGeometryFullSectionLippedChannel g;
    double Fy;
};
// Sharp corners (r = 0); E 21000, ν 0.3, γM0 1.
const Channel kChannels[] = {
    {"300x60x15x1.0", {30.0, 0.10, 6.0, 6.0, 1.5, 1.5, 90, 90, 0, 0, 0, 0}, 45.0},
    {"200x74/66x20.8x2", {20.0, 0.20, 7.4, 6.6, 2.08, 2.08, 90, 90, 0, 0, 0, 0}, 35.0},
    {"150x50x15x1.5", {15.0, 0.15, 5.0, 5.0, 1.5, 1.5, 90, 90, 0, 0, 0, 0}, 35.0},
    {"150x65x20x1.2", {15.0, 0.12, 6.5, 6.5, 2.0, 2.0, 90, 90, 0, 0, 0, 0}, 35.0},
};

ActionInputs inputs(const Channel &c, double N, double Ecc = 0.0)
{
    ActionInputs in;
    in.geometry = c.g;
    in.Fy = c.Fy;
    in.N = N;
    in.Ecc = Ecc;
    return in;
}

double relativeStep(double a, double b) { return std::fabs(b - a) / std::max(std::fabs(a), std::fabs(b)); }

// The outputs whose steps are watched.
struct Watched {
    double Aeff, Iy, tred1, tred2;
};
Watched watched(const UniformOutputs &o) { return {o.eff.AAeff, o.eff.IIyeff, o.geom.tred1, o.geom.tred2}; }

double largestStep(const Watched &a, const Watched &b)
{
    return std::max({relativeStep(a.Aeff, b.Aeff), relativeStep(a.Iy, b.Iy), relativeStep(a.tred1, b.tred1),
                     relativeStep(a.tred2, b.tred2)});
}

constexpr double kLargestStep = 0.02;

// The slenderness at which χd steps, EN 1993-1-3 (5.12b, c).
constexpr double kChiStepSlenderness = 1.38;

// λd of the stiffeners in the kept cycle of an axial-force run.
double keptLambdaD(const AxialForceTrace &trace, int side)
{
    return trace.cycle[trace.kept].side[side].stiffener.iteration.last.lambdaD;
}

// Whether the last cycles of a run that reached the cap alternate across
// the step of χd: no fixed point exists there, the cycles circle it.
bool circlesTheChiStep(const AxialForceTrace &trace)
{
    bool below = false, above = false;
    for (int k = trace.cycles - 6; k < trace.cycles; ++k) {
        const double lambdaD = trace.cycle[k].side[0].stiffener.iteration.last.lambdaD;
        below = below || lambdaD < kChiStepSlenderness;
        above = above || lambdaD >= kChiStepSlenderness;
    }
    return below && above;
}

struct AxialPoint {
    UniformOutputs out;
    Watched w{};
    double lambdaD[2] = {0.0, 0.0};
};

AxialPoint axialPoint(const Channel &c, double N, AxialForceTrace &trace)
{
    const ActionInputs in = inputs(c, N);
    const ForceCaseArguments args{in.geometry, in.DistFlag, in.E,  in.Nu,      in.N,
                                  in.Ecc,      in.M,        in.Fy, in.GammaM0, in.Tcoat};
    AxialPoint p;
    axialForceCentroidShift(args, p.out.gross, p.out.geom, p.out.fullyEffective, p.out.eff, &trace);
    p.w = watched(p.out);
    p.lambdaD[0] = keptLambdaD(trace, 0);
    p.lambdaD[1] = keptLambdaD(trace, 1);
    return p;
}

// Two neighbours of which a stiffener crosses the step of χd, or lies
// within the approach to it where the outer cycles feed themselves.
constexpr double kAxialChiStepApproach = 0.05;
bool atTheChiStep(const AxialPoint &a, const AxialPoint &b)
{
    const auto near = [](double lambdaD) { return std::fabs(lambdaD - kChiStepSlenderness) < kAxialChiStepApproach; };
    bool at = false;
    for (int side = 0; side < 2; ++side)
        at = at || (a.lambdaD[side] < kChiStepSlenderness) != (b.lambdaD[side] < kChiStepSlenderness)
            || near(a.lambdaD[side]) || near(b.lambdaD[side]);
    return at;
}

// The neighbours N0 and N1 refined into 32 steps: the largest step that is
// not at the step of χd, and whether a step above 2 % is at it. Close below
// that step the outer cycles feed themselves (a reduced stiffener moves the
// centroid, which lowers χd again; the cycles then take twenty and more),
// and the fixed point they settle on moves fast with N: 300×60×15×1.0 at
// 0.258 A·fy steps by 3.2 % in tred between neighbours of the sweep, by
// 0.35 % at most once refined. Within 0.05 of λd = 1.38 the settled points
// step with it (150×65×20×1.2 at 0.589 A·fy: λd 1.319 to 1.346, tred
// −3.8 %) and points either side of 1.38 alternate.
struct RefinedSteps {
    double largest = 0.0;
    bool jumpAtTheChiStep = false;
};
RefinedSteps refinedSteps(const Channel &c, double N0, double N1)
{
    constexpr int kRefined = 32;
    AxialForceTrace trace;
    AxialPoint before = axialPoint(c, N0, trace);
    RefinedSteps r;
    for (int i = 1; i <= kRefined; ++i) {
        const AxialPoint now = axialPoint(c, N0 + (N1 - N0) * i / kRefined, trace);
        const double step = largestStep(before.w, now.w);
        if (atTheChiStep(before, now))
            r.jumpAtTheChiStep = r.jumpAtTheChiStep || step > kLargestStep;
        else
            r.largest = std::max(r.largest, step);
        before = now;
    }
    return r;
}

// Axial force at the gross centroid from 0.1 % to 100 % of A·fy in 2,000
// steps: a step of Aeff, Iy or tred above 2 % between neighbours is refined,
// and once refined no step exceeds 2 % but at the step of χd at λd = 1.38
// (across it, or in its approach), in at most two places. There the
// step of χd (1.27 %) also ends the slow creep of the iteration near the
// section's capacity at another cycle, which multiplies it (150×65×20×1.2
// at 0.589 A·fy: tred −4 %). A load that runs to the cap does so only by
// circling that step.
TEST(LippedForceCaseSweep, AxialForceHasNoJumpUpToYield)
{
    for (const Channel &c : kChannels) {
        SCOPED_TRACE(c.name);
        const double Afy = test::axialForce(test::Interface::Record, inputs(c, 1.0)).gross.AAg * c.Fy;
        constexpr int kSteps = 2000;
        AxialPoint before;
        double NBefore = 0.0;
        int exempt = 0;
        for (int i = 0; i < kSteps; ++i) {
            const double N = Afy * (0.001 + (1.0 - 0.001) * i / (kSteps - 1));
            AxialForceTrace trace;
            const AxialPoint now = axialPoint(c, N, trace);
            if (!trace.settled) {
                EXPECT_TRUE(circlesTheChiStep(trace)) << "N " << N;
            }
            if (i > 0 && largestStep(before.w, now.w) > kLargestStep) {
                const RefinedSteps refined = refinedSteps(c, NBefore, N);
                EXPECT_LE(refined.largest, kLargestStep)
                    << "N " << N << " (" << N / Afy << " A·fy): step " << largestStep(before.w, now.w);
                exempt += refined.jumpAtTheChiStep ? 1 : 0;
            }
            EXPECT_LE(now.out.eff.AAeff, now.out.gross.AAg * (1 + 1e-12));
            before = now;
            NBefore = N;
        }
        EXPECT_LE(exempt, 2);
    }
}

// ---------------------------------------------------------------------------
// Eccentric force: lines of constant Ecc over N and of constant N over Ecc,
// every point whose acting fibre stresses (those of the cycle that stands)
// stay within fy. A step above 2 % between neighbours is refined; one that
// stays a step when refined is a jump, and a jump is allowed only
//  - where the flange case changes between B and A: case B keeps the lip
//    whole and runs no stiffener step although the flange part next to the
//    lip is still compressed, case A treats the stiffener from a junction
//    stress just above zero, at its centroid's stress (300×60×15×1.0,
//    N 31.05 kN, Ecc −0.11 cm: Iy −4.7 %, tred −4.7 %);
//  - where λd crosses the step of χd at 1.38 (EN 1993-1-3 (5.12b, c)).
// A point that reaches the cap does so only by circling that step of χd.
// ---------------------------------------------------------------------------

struct EccentricPoint {
    Watched w{};
    FlangeCase side0 = FlangeCase::WholeInTension, side1 = FlangeCase::WholeInTension;
    bool webReduced = false;
    bool settled = false;
    double lambdaD = 0.0;
    double largestStress = 0.0; // the larger fibre stress of the cycle that stands
};

EccentricPoint eccentricPoint(const Channel &c, double N, double Ecc, EccentricForceTrace &trace)
{
    const ActionInputs in = inputs(c, N, Ecc);
    const ForceCaseArguments args{in.geometry, in.DistFlag, in.E,  in.Nu,      in.N,
                                  in.Ecc,      in.M,        in.Fy, in.GammaM0, in.Tcoat};
    UniformOutputs out;
    eccentricForceMinorMoment(args, out.gross, out.geom, out.fullyEffective, out.eff, &trace);
    const EccentricCycle &kept = trace.cycle[trace.kept];
    EccentricPoint p;
    p.w = watched(out);
    p.side0 = kept.side[0].flangeCase;
    p.side1 = kept.side[1].flangeCase;
    p.webReduced = kept.webReduced;
    p.settled = trace.settled;
    p.lambdaD = kept.side[0].stiffener.iteration.last.lambdaD;
    p.largestStress = std::max(kept.sigmaL, kept.sigmaR);
    return p;
}

bool sameCase(const EccentricPoint &a, const EccentricPoint &b)
{
    return a.side0 == b.side0 && a.side1 == b.side1 && a.webReduced == b.webReduced;
}

bool namedCaseChange(FlangeCase a, FlangeCase b)
{
    const auto pair = [&](FlangeCase x, FlangeCase y) { return (a == x && b == y) || (a == y && b == x); };
    return pair(FlangeCase::B, FlangeCase::A);
}

bool acrossTheChiStep(const EccentricPoint &a, const EccentricPoint &b)
{
    return (a.lambdaD < kChiStepSlenderness) != (b.lambdaD < kChiStepSlenderness);
}

// Close below the χd step the outer cycles feed themselves: a reduced
// stiffener moves the centroid away from the lips, which raises the lip-side
// stress and lowers χd again. The cycles then settle slowly (twenty and more),
// their count steps by several between neighbouring actions, and where they
// stop, within the settling tolerance of a point that moves fast, steps with
// it (2.1 % on 300x60x15x1.0 at N 22.63 kN, Ecc 1.6 cm, λd 1.34 to 1.35).
constexpr double kChiStepApproach = 0.05;
bool atTheChiStep(const EccentricPoint &a, const EccentricPoint &b)
{
    const auto near = [](double lambdaD) { return std::fabs(lambdaD - kChiStepSlenderness) < kChiStepApproach; };
    return acrossTheChiStep(a, b) || near(a.lambdaD) || near(b.lambdaD);
}

bool circlesTheChiStep(const EccentricForceTrace &trace)
{
    bool below = false, above = false;
    for (int k = trace.cycles - 6; k < trace.cycles; ++k) {
        const double lambdaD = trace.cycle[k].side[0].stiffener.iteration.last.lambdaD;
        below = below || lambdaD < kChiStepSlenderness;
        above = above || lambdaD >= kChiStepSlenderness;
    }
    return below && above;
}

struct SweepTally {
    int points = 0;
    int unsettled = 0;
    double largestCaseChangeStep = 0.0;
};

// The neighbours (N0, Ecc0) and (N1, Ecc1) refined into 32 steps: the
// largest refined step must be at most 2 %, or be one of the named jumps.
void expectNoUnnamedJump(const Channel &c, double N0, double Ecc0, double N1, double Ecc1, SweepTally &tally)
{
    constexpr int kRefined = 32;
    EccentricForceTrace trace;
    EccentricPoint before = eccentricPoint(c, N0, Ecc0, trace);
    for (int i = 1; i <= kRefined; ++i) {
        const double N = N0 + (N1 - N0) * i / kRefined, Ecc = Ecc0 + (Ecc1 - Ecc0) * i / kRefined;
        const EccentricPoint now = eccentricPoint(c, N, Ecc, trace);
        const double step = largestStep(before.w, now.w);
        if (step > kLargestStep) {
            if (sameCase(before, now)) {
                EXPECT_TRUE(atTheChiStep(before, now) || !before.settled || !now.settled)
                    << "N " << N << " Ecc " << Ecc << ": step " << step << " within one case";
            } else {
                EXPECT_TRUE((before.side0 != now.side0 && namedCaseChange(before.side0, now.side0))
                            || acrossTheChiStep(before, now))
                    << "N " << N << " Ecc " << Ecc << ": step " << step << " where the case changes";
                tally.largestCaseChangeStep = std::max(tally.largestCaseChangeStep, step);
            }
        }
        before = now;
    }
}

TEST(LippedForceCaseSweep, EccentricForceSettlesAndJumpsOnlyWhereNamed)
{
    constexpr int kLines = 11, kSteps = 400;
    for (const Channel &c : kChannels) {
        SCOPED_TRACE(c.name);
        SweepTally tally;
        EccentricForceTrace trace;
        const double Afy = test::axialForce(test::Interface::Record, inputs(c, 1.0)).gross.AAg * c.Fy;
        const auto walk = [&](auto at) {
            bool have = false;
            EccentricPoint before;
            double N0 = 0.0, Ecc0 = 0.0;
            for (int i = 0; i < kSteps; ++i) {
                const auto [N, Ecc] = at(i);
                const EccentricPoint p = eccentricPoint(c, N, Ecc, trace);
                if (p.largestStress > c.Fy) {
                    have = false;
                    continue;
                }
                ++tally.points;
                if (!p.settled) {
                    ++tally.unsettled;
                    EXPECT_TRUE(circlesTheChiStep(trace)) << "N " << N << " Ecc " << Ecc;
                }
                if (have && largestStep(before.w, p.w) > kLargestStep)
                    expectNoUnnamedJump(c, N0, Ecc0, N, Ecc, tally);
                have = true;
                before = p;
                N0 = N;
                Ecc0 = Ecc;
            }
        };
        for (int line = 0; line < kLines; ++line) {
            const double Ecc = -2.0 + 6.0 * line / (kLines - 1);
            walk([&](int i) { return std::pair{Afy * (0.002 + 0.998 * i / (kSteps - 1)), Ecc}; });
            const double N = Afy * (0.02 + 0.9 * line / (kLines - 1));
            walk([&](int i) { return std::pair{N, -4.0 + 12.0 * i / (kSteps - 1)}; });
        }
        EXPECT_GT(tally.points, 1000);
        EXPECT_LT(tally.unsettled, tally.points / 100) << "unsettled " << tally.unsettled;
        EXPECT_LT(tally.largestCaseChangeStep, 0.1);
    }
}

} // namespace
} // namespace korvane::lipped
