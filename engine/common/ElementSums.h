// Area, centroid and second moments of a cross-section assembled from thin
// elements (flat parts and corner arcs), each given by its area, centroid and
// own second moments. Every family's effective section is summed this way.
#pragma once

#include <span>

#include "Precision.h"

namespace korvane {

// One element: area (cm²), centroid (cm) and own second moments about its
// centroidal axes parallel to x and to y (cm⁴).
struct SectionElement {
    Real A = 0.0L;
    Real x = 0.0L;
    Real y = 0.0L;
    Real ownX = 0.0L;
    Real ownY = 0.0L;
};

struct SectionSums {
    double area = 0.0; // Σ A
    double xc = 0.0;   // Σ A·x / area
    double yc = 0.0;   // Σ A·y / area
    double Ix = 0.0;   // Σ (A·y² + own about x) − yc²·area
    double Iy = 0.0;   // Σ (A·x² + own about y) − xc²·area
};

// Sums in element order. The area accumulates in a 64-bit real, as the
// effective area field does; the moment sums in extended precision. The
// centroid enters the parallel-axis correction as it is stored. An element
// with a negative length enters with its negative area, unchanged.
SectionSums sumElements(std::span<const SectionElement> elements);

// The second moment about an axis parallel to y at the distance offset on
// the side x < 0 (the axis of symmetry of a back-to-back pair, offset from
// the web midline of one member): Iy + area·(xc + offset)², from the sums.
Real secondMomentAboutParallelAxis(const SectionSums &sums, Real offset);

} // namespace korvane
