/*
 * Sums the element areas, then the first moments, then the second moments, and converts them to
 * centroidal values. The shift helper reuses those sums to move Iy to an axis offset from the web.
 */
#include "ElementSums.h"

namespace korvane {

// Parallel-axis theorem over the elements, in element order.
SectionSums sumElements(std::span<const SectionElement> elements)
{
    SectionSums s;
    // The area is rounded after each addition, so element order can change its last bits.
    for (const SectionElement &e : elements)
        s.area = stored(s.area + e.A);

    Real firstX = 0.0L, firstY = 0.0L;
    for (const SectionElement &e : elements) {
        firstX += e.A * e.x;
        firstY += e.A * e.y;
    }
    // The total area must be nonzero.
    s.xc = stored(firstX / s.area);
    s.yc = stored(firstY / s.area);

    Real aboutX = 0.0L, aboutY = 0.0L;
    for (const SectionElement &e : elements) {
        aboutX += e.A * e.y * e.y + e.ownX;
        aboutY += e.A * e.x * e.x + e.ownY;
    }
    s.Ix = stored(aboutX - static_cast<Real>(s.yc) * s.yc * s.area);
    s.Iy = stored(aboutY - static_cast<Real>(s.xc) * s.xc * s.area);
    return s;
}

// Parallel-axis theorem from the centroid to the shifted axis.
Real secondMomentAboutParallelAxis(const SectionSums &sums, Real offset)
{
    // For example, xc = 3 and offset = 1 give arm = 4, so the result is Iy + 16·area.
    const Real arm = static_cast<Real>(sums.xc) + offset;
    return static_cast<Real>(sums.Iy) + sums.area * arm * arm;
}

} // namespace korvane
