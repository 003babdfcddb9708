/*
 * Three-way comparison that counts values within a relative 1e-12 tolerance, floored at 1e-12, as
 * equal.
 */
#include "model/ToleranceCompare.h"

#include <algorithm>
#include <cmath>

namespace {

// Relative and absolute tolerance of the float comparison.
constexpr double CompareResolution = 1e-12;

} // namespace

int CompareWithTolerance(double a, double b)
{
    // Example: 1000 and 1000.0000000001 differ by 1e-10, within epsilon 1e-9, so the result is 0.
    const double epsilon = std::max(std::min(std::fabs(a), std::fabs(b)) * CompareResolution, CompareResolution);
    if (a > b) {
        if (a - b <= epsilon)
            return 0;
        return 1;
    }
    if (b - a <= epsilon)
        return 0;
    return -1;
}
