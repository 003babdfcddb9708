// The pass loop of every AISI S100 effective section that iterates a neutral
// axis (the web of major-axis bending, the flanges of minor-axis bending):
// the widths depend on the neutral axis and the neutral axis on the widths,
// so passes repeat until the iterated value settles, at most a cap of
// passes. Where a rule jumps (B2.3 splits a web or flange differently on
// either side of ψ = 0.236) a fixed point may not exist and the passes
// cycle — between two states, or three, four or five near the jump; the
// answer must then not depend on where in the cycle the cap falls, so the
// most conservative of the last passes stands, as in the outer cycles of
// the force cases (OuterIteration.h). Near such a jump two consecutive
// states of a cycle, or of a creep towards a limit beyond the jump, can lie
// within 0.1 % of each other: a caller whose passes must end at the answer
// gives a tolerance only a fixed point passes (the minor-axis passes, 1e-6),
// so that every other run goes on to the cap.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

#include "ArithmeticGuard.h"
#include "Precision.h"

namespace korvane {

struct AisiIterationResult {
    int passes = 0;       // passes run
    bool settled = false; // the last pass changed the value by less than the tolerance
    bool refused = false; // a pass refused the input (its message is out); nothing was finished
    int kept = 0;         // the pass whose outputs stand (1-based; 0: no pass ran)
};

// The passes finished and compared at the cap: enough to hold a whole cycle
// of the lengths the rules produce.
inline constexpr int kAisiCapRing = 8;

// Runs pass(value) from start while |previous − new|/|new| ≥ tolerance,
// compared in extended precision, at most maxPasses times. Each pass writes
// its widths (and whatever else it leaves for the next pass) into the
// records and returns the new value, rounded to a 64-bit real, or nothing
// when it refused the input (the loop then ends at once and nothing is
// finished). With runPasses false no pass runs (the first estimate stands).
//
// Afterwards finish(records...) writes the outputs that follow from the
// widths (effective properties, FullyEffective). When the cap was reached
// unsettled, each of the last kAisiCapRing passes is finished whole and the
// one with the smallest modulus(records...) — the effective section modulus
// at the fibre where the stress acts — stands with all its records, the
// latest of equal ones, so that widths, the neutral axis, properties and
// FullyEffective always belong to one pass. A cycle of up to kAisiCapRing
// passes thus ends in its most conservative state.
template <class Pass, class Finish, class Modulus, class... Record>
AisiIterationResult iterateAisiPasses(bool runPasses, double start, Real tolerance, int maxPasses, Pass &&pass,
                                      Finish &&finish, Modulus &&modulus, Record &...records)
{
    using State = std::tuple<Record...>;
    AisiIterationResult result;
    double value = start;
    // The records after each of the last passes, pass n at (n − 1) % ring.
    std::array<std::optional<State>, kAisiCapRing> ring;
    while (runPasses) {
        const double before = value;
        const std::optional<double> next = pass(value);
        if (!next) {
            result.refused = true;
            return result;
        }
        value = *next;
        ++result.passes;
        result.kept = result.passes;
        ring[(result.passes - 1) % kAisiCapRing].emplace(records...);
        result.settled = std::fabs(static_cast<Real>(before) - value) / std::fabs(static_cast<Real>(value)) < tolerance;
        if (result.settled || result.passes == maxPasses)
            break;
    }
    if (!runPasses || result.settled || result.passes < 2) {
        result.settled = result.settled || !runPasses;
        finish(records...);
        return result;
    }
    // At the cap, unsettled: each of the last passes whole, from the oldest;
    // a later pass replaces the kept one unless its modulus is larger.
    const int first = std::max(1, result.passes - kAisiCapRing + 1);
    std::optional<State> kept;
    Real keptModulus = 0.0L;
    for (int n = first; n <= result.passes; ++n) {
        std::tie(records...) = *ring[(n - 1) % kAisiCapRing];
        finish(records...);
        const Real m = modulus(records...);
        checkArithmeticFaults();
        if (!kept || !(keptModulus < m)) {
            kept.emplace(records...);
            keptModulus = m;
            result.kept = n;
        }
    }
    std::tie(records...) = *kept;
    return result;
}

} // namespace korvane
