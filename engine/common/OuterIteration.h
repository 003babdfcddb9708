// The outer iteration of the force and moment cases: the effective section
// depends on the stresses and the stresses on the effective section, so the
// whole effective-width chain is repeated, each cycle with the stresses of
// the previous cycle's effective section, until the stresses and one
// tracked output (the effective centroid, or the effective modulus) have
// settled together.
#pragma once

#include <cmath>
#include <initializer_list>
#include <tuple>

#include "ArithmeticGuard.h"
#include "Precision.h"

namespace korvane {

// A cycle is settled when each of its measures has changed by less than
// this, relative to its value at the start of the cycle; at most this many
// cycles run.
inline constexpr Real kOuterTolerance = 0.005L;
inline constexpr int kMaxOuterCycles = 50;

// Floors under the scale against which a change is measured, so that a value
// near zero is not asked to settle to a fraction of itself.
inline constexpr double kSettlingStressFloor = 0.01;  // kN/cm²
inline constexpr double kSettlingLengthFloor = 0.001; // cm, cm³ and the like

// One measure of a cycle: its value when the cycle started and the value
// the cycle left for the next one.
struct SettlingMeasure {
    Real before = 0.0L;
    Real after = 0.0L;
    Real floor = 0.0L;
};

// |after − before| < tolerance·max(|before|, floor) for every measure,
// compared in extended precision.
inline bool cycleSettled(std::initializer_list<SettlingMeasure> measures)
{
    for (const SettlingMeasure &m : measures) {
        const Real scale = std::fmax(std::fabs(m.before), m.floor);
        if (!(std::fabs(m.after - m.before) < kOuterTolerance * scale))
            return false;
    }
    return true;
}

struct OuterIterationResult {
    int cycles = 0;       // cycles run
    bool settled = false; // the last cycle settled
    int kept = 0;         // the cycle whose outputs stand (0-based)
};

// Runs cycle(k) for k = 0, 1, ... until it returns true (it settled: the
// fibre stresses it leaves for the next cycle and its tracked output each
// changed by less than the tolerance, cycleSettled). Each cycle reads the
// previous cycle's outputs from the records and rewrites them. When the cap
// is reached unsettled, the outputs of the last two whole cycles are
// compared by conservative(records...), a value of which the smaller is the
// more conservative (the effective area under a force, the effective modulus
// under a moment); the smaller one's records stand whole, so widths,
// properties and shifts always belong to one cycle.
template <class Cycle, class Conservative, class... Record>
OuterIterationResult iterateOuterCycles(Cycle &&cycle, Conservative &&conservative, Record &...records)
{
    OuterIterationResult result;
    std::tuple<Record...> previous{records...};
    for (int k = 0; k < kMaxOuterCycles; ++k) {
        if (k > 0)
            previous = std::tuple<Record...>{records...};
        result.cycles = k + 1;
        result.kept = k;
        if (cycle(k)) {
            result.settled = true;
            return result;
        }
    }
    const Real earlier = std::apply([&](const Record &...r) { return static_cast<Real>(conservative(r...)); }, previous);
    const Real later = conservative(records...);
    if (earlier < later) {
        std::tie(records...) = previous;
        result.kept = result.cycles - 2;
    }
    return result;
}

// What a force or moment case tells of its outer cycles, for inspection.
struct OuterTrace {
    bool compressed = false; // some fibre compressed: the outer iteration ran
    int cycles = 0;
    bool settled = false; // the last cycle settled before the cap
    int kept = 0;         // the cycle whose outputs stand
};

// The cycle's records of a trace: how many cycles ran, whether the last one
// settled and which cycle's outputs stand.
template <class Trace>
void noteOuterCycles(const OuterIterationResult &loop, Trace &trace)
{
    trace.cycles = loop.cycles;
    trace.settled = loop.settled;
    trace.kept = loop.kept;
}

// The outer cycles of a case under an axial force (with or without an
// eccentricity and a moment): under a force the smaller effective area is
// the more conservative. Extra records of the cycle are kept or restored
// with the geometry and the properties.
template <class Trace, class Cycle, class Geometry, class Properties, class... Extra>
OuterIterationResult iterateUnderForce(Trace &trace, Cycle &&cycle, Geometry &geometry, Properties &properties,
                                       Extra &...extra)
{
    const OuterIterationResult loop = iterateOuterCycles(
        cycle, [](const Geometry &, const Properties &p, const Extra &...) { return p.AAeff; }, geometry, properties,
        extra...);
    noteOuterCycles(loop, trace);
    return loop;
}

// The outer cycles of a case under a given major-axis moment: under a
// moment the smaller effective modulus of the compressed flange is the more
// conservative.
template <class Trace, class Cycle, class Geometry, class Properties>
OuterIterationResult iterateUnderMoment(Trace &trace, Cycle &&cycle, Geometry &geometry, Properties &properties)
{
    const OuterIterationResult loop = iterateOuterCycles(
        cycle, [](const Geometry &, const Properties &p) { return p.WWxupeff; }, geometry, properties);
    noteOuterCycles(loop, trace);
    return loop;
}

// A value at the start of a cycle and the value the cycle left for the next.
struct SettlingPair {
    Real before = 0.0L;
    Real after = 0.0L;
};

// A force cycle has settled when the stresses of both extreme fibres that it
// leaves for the next cycle and the effective centroid have each changed by
// less than the tolerance.
inline bool forceCycleSettled(SettlingPair fibre1, SettlingPair fibre2, SettlingPair centroid)
{
    return cycleSettled({{fibre1.before, fibre1.after, kSettlingStressFloor},
                         {fibre2.before, fibre2.after, kSettlingStressFloor},
                         {centroid.before, centroid.after, kSettlingLengthFloor}});
}

// The compressed-flange stress of a given moment, sigma = M/W, and the
// modulus W it came from: first the gross modulus, then each cycle's
// effective one.
struct MomentCycleStress {
    double sigma = 0.0;
    double modulus = 0.0;
};

inline MomentCycleStress firstMomentStress(Real M, double grossModulus)
{
    return {stored(M / grossModulus), grossModulus};
}

// Moves the moment cycle on to the stress M/W of the cycle's effective
// modulus; settled when that stress and the modulus have each changed by
// less than the tolerance.
inline bool settleMomentCycle(Real M, double effectiveModulus, MomentCycleStress &stress)
{
    const double next = stored(M / effectiveModulus);
    checkArithmeticFaults();
    const bool settled = cycleSettled(
        {{stress.sigma, next, kSettlingStressFloor}, {stress.modulus, effectiveModulus, kSettlingLengthFloor}});
    stress.sigma = next;
    stress.modulus = effectiveModulus;
    return settled;
}

} // namespace korvane
