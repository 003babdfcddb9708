/*
 * Finds the interval of an ascending axis that holds x, and x's fraction within it, clamping x to
 * the axis ends.
 */
#include "Interpolation.h"

namespace ostrel {

AxisPosition locate(std::span<const double> axis, double x)
{
    const int last = static_cast<int>(axis.size()) - 1;
    // The negated test also sends NaN here, giving index 0 and fraction 0.
    if (!(x > axis.front()))
        return {0, 0.0};
    if (!(x < axis.back()))
        return {last - 1, 1.0};
    int i = 0;
    while (axis[i + 1] <= x)
        ++i;
    if (x == axis[i])
        return {i, 0.0};
    return {i, (x - axis[i]) / (axis[i + 1] - axis[i])};
}

} // namespace ostrel
