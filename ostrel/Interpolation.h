// Linear interpolation on the printed axes of the design-code tables.
#pragma once

#include <span>

namespace ostrel {

// Where x lies on an ascending axis: x = (1 - fraction) * axis[index] +
// fraction * axis[index + 1], with x held to the axis ends. At a printed key
// the fraction is exactly 0 (or exactly 1 at the last key), so that the
// printed value comes back bit for bit.
struct AxisPosition {
    int index = 0;
    double fraction = 0.0;
};

AxisPosition locate(std::span<const double> axis, double x);

// (1 - t) * a + t * b: gives a at t = 0 and b at t = 1 exactly.
constexpr double lerp(double a, double b, double t)
{
    return (1.0 - t) * a + t * b;
}

} // namespace ostrel
