// The pass loop of every AISI S100 effective section that iterates a neutral
// axis (the web of major-axis bending, the flanges of minor-axis bending):
// the widths depend on the neutral axis and the neutral axis on the widths,
// so passes repeat until the iterated value settles, at most a cap of
// passes. Where a rule jumps (B2.3 splits a web or flange differently on
// either side of ψ = 0.236) a fixed point may not exist and the passes
// alternate between two states; the answer must then not depend on the
// parity of the cap, so the more conservative of the last two passes stands,
// as in the outer cycles of the force cases (OuterIteration.h).
#pragma once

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

// Runs pass(value) from start while |previous − new|/|new| ≥ tolerance,
// compared in extended precision, at most maxPasses times. Each pass writes
// its widths (and whatever else it leaves for the next pass) into the
// records and returns the new value, rounded to a 64-bit real, or nothing
// when it refused the input (the loop then ends at once and nothing is
// finished). With runPasses false no pass runs (the first estimate stands).
//
// Afterwards finish(records...) writes the outputs that follow from the
// widths (effective properties, FullyEffective). When the cap was reached
// unsettled, the last two passes are each finished and the one with the
// smaller modulus(records...) — the effective section modulus at the
// compressed fibre — stands with all its records, so that widths, the
// neutral axis, properties and FullyEffective always belong to one pass.
template <class Pass, class Finish, class Modulus, class... Record>
AisiIterationResult iterateAisiPasses(bool runPasses, double start, Real tolerance, int maxPasses, Pass &&pass,
                                      Finish &&finish, Modulus &&modulus, Record &...records)
{
    AisiIterationResult result;
    double value = start;
    std::tuple<Record...> previous{records...};
    while (runPasses) {
        previous = std::tuple<Record...>{records...};
        const double before = value;
        const std::optional<double> next = pass(value);
        if (!next) {
            result.refused = true;
            return result;
        }
        value = *next;
        ++result.passes;
        result.kept = result.passes;
        result.settled = std::fabs(static_cast<Real>(before) - value) / std::fabs(static_cast<Real>(value)) < tolerance;
        if (result.settled || result.passes == maxPasses)
            break;
    }
    if (!runPasses || result.settled || result.passes < 2) {
        result.settled = result.settled || !runPasses;
        finish(records...);
        return result;
    }
    // At the cap, unsettled: the last pass and the one before it, each whole.
    finish(records...);
    const Real later = modulus(records...);
    const std::tuple<Record...> finishedLater{records...};
    std::tie(records...) = previous;
    finish(records...);
    const Real earlier = modulus(records...);
    checkArithmeticFaults();
    if (earlier < later)
        result.kept = result.passes - 1;
    else
        std::tie(records...) = finishedLater;
    return result;
}

} // namespace korvane
