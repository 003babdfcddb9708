/*
 * Locates each side's farthest outline point from the web, which the gross step measures from the
 * centroid. A lip leaning inwards gives the outer face of its flange–lip corner, through
 * lipCornerFarthest with offset t/2. Any other lip gives its outer tip corner.
 */
#include "LipSideOutline.h"

#include <cmath>

namespace korvane::lipped {

bool lipLeansInwards(const LippedChannelGross &w, Side side)
{
    return side == Side::One ? w.lip1Inwards : w.lip2Inwards;
}

Real lipCornerFarthest(const LippedChannelGross &w, Side side, Real offset)
{
    if (side == Side::One)
        return static_cast<Real>(w.rm11) + w.F1 + w.rm12 + offset;
    return static_cast<Real>(w.rm21) + w.F2 + w.rm22 + offset;
}

Real lipSideOutline(const LippedChannelGross &w, Side side)
{
    const Real t = w.t;
    if (lipLeansInwards(w, side))
        return lipCornerFarthest(w, side, t / 2.0L);
    const bool one = side == Side::One;
    const Real xP = one ? w.xP12 : w.xP22;
    const Real phi = one ? w.phi12 : w.phi22;
    const Real lip = one ? w.L1p : w.L2p;
    return xP + std::cos(phi) * lip + std::sin(phi) * t / 2.0L;
}

} // namespace korvane::lipped
