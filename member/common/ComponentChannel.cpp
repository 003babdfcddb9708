/*
 * Turns the dimensions of a back-to-back lipped channel into one component channel with equal
 * flanges, lips and radii. It also derives that component's midline dimensions and the
 * eccentricity of the half force the pair puts on it.
 */
#include "common/ComponentChannel.h"

namespace {
constexpr double RightAngle = 90.0; // lips at right angles to the flanges, degrees
}

TGeometryFullSectionLippedChannel ComponentChannel(const TGeometryDoubleLippedChannel &aDouble)
{
    TGeometryFullSectionLippedChannel g{};
    g.hg = aDouble.hg;
    g.tg = aDouble.tg;
    g.bg1 = g.bg2 = aDouble.bg;
    g.cg1 = g.cg2 = aDouble.cg;
    g.Alfa1 = g.Alfa2 = RightAngle;
    g.r11 = g.r12 = g.r21 = g.r22 = aDouble.r;
    return g;
}

TComponentMidline ComponentMidline(const TGeometryDoubleLippedChannel &aDouble)
{
    // Example: hg 20, tg 0.2, bg 7, cg 2 give hw 19.8, bm 6.8 and cm 1.9.
    return {aDouble.hg - aDouble.tg, aDouble.bg - aDouble.tg, aDouble.cg - aDouble.tg / 2.0};
}

double ComponentEccentricity(double aGap, double aXXceff, double aTcoat) { return aGap / 2.0 + aXXceff + aTcoat / 2.0; }
