// The loop shared by the engine's iterations (the χd refinement of an edge
// stiffener, the neutral axis of a partly effective web): repeat a pass
// until the value it returns changes by less than a tolerance relative to
// the new value, or until a number of passes has run.
#pragma once

#include <cmath>
#include <optional>

#include "Precision.h"

namespace korvane {

struct RelativeIteration {
    double value = 0.0;   // the value of the last pass (the start when no pass ran)
    int passes = 0;       // passes run
    bool refused = false; // a pass refused the input (its message is out)
};

// Runs passes from start while |previous − new|/|new| ≥ tolerance, compared
// in extended precision. At the maxPasses-th pass the previous value is set
// to the new one, so that pass's values stand. Each pass receives the
// current value and returns the new one, rounded to a 64-bit real, or
// nothing when it refused the input; the loop then ends at once.
template <class Pass>
RelativeIteration iterateUntilSettled(double start, Real tolerance, int maxPasses, Pass &&pass)
{
    RelativeIteration result;
    result.value = start;
    double previous = start;
    do {
        previous = result.value;
        const std::optional<double> next = pass(result.value);
        if (!next) {
            result.refused = true;
            return result;
        }
        result.value = *next;
        ++result.passes;
        if (result.passes == maxPasses)
            previous = result.value;
    } while (std::fabs(static_cast<Real>(previous) - result.value) / std::fabs(static_cast<Real>(result.value))
             >= tolerance);
    return result;
}

} // namespace korvane
