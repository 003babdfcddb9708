// The outer iteration of the force and moment cases: the effective section
// depends on the stresses and the stresses on the effective section, so the
// whole effective-width chain is repeated, each cycle with the stresses of
// the previous cycle's effective section, until one tracked output (the
// effective centroid, or the effective modulus) settles.
#pragma once

#include <cmath>

#include "Precision.h"

namespace korvane {

// A cycle ends the iteration when the tracked output has changed by less
// than this, relative to its value at the start of the cycle; at most this
// many cycles run.
inline constexpr Real kOuterTolerance = 0.005L;
inline constexpr int kMaxOuterCycles = 50;

// Runs cycle(k) for k = 0, 1, ... . Before the first cycle the value at the
// start of the cycle is start; before every later one it is the tracked
// output as the previous cycle left it. After a cycle the count is raised;
// when it reaches the cap, the tracked output is set back to its value at
// the start of that cycle, which ends the loop with every other output of
// the last cycle standing. The loop repeats while |tracked − start of cycle|
// / |start of cycle| ≥ the tolerance, compared in extended precision.
// Returns the number of cycles run.
template <class Cycle>
int iterateOuterCycles(double start, double &tracked, Cycle &&cycle)
{
    double atStart = start;
    int k = 0;
    do {
        if (k > 0)
            atStart = tracked;
        cycle(k);
        ++k;
        if (k >= kMaxOuterCycles)
            tracked = atStart;
    } while (std::fabs(static_cast<Real>(tracked) - atStart) / std::fabs(static_cast<Real>(atStart)) >= kOuterTolerance);
    return k;
}

} // namespace korvane
