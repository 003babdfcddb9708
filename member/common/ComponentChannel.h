// One channel of a back-to-back lipped channel as a single lipped channel:
// (hg, tg, bg, bg, cg, cg, 90°, 90°, r, r, r, r), cm and degrees, with the
// values the separate-part checks take from it.
#pragma once

#include "Korvane.h"

TGeometryFullSectionLippedChannel ComponentChannel(const TGeometryDoubleLippedChannel &aDouble);

// Midline dimensions of the component channel (cm): web hw = hg − tg, flange
// bm = bg − tg, lip cm = cg − tg/2.
struct TComponentMidline {
    double hw = 0, bm = 0, cm = 0;
};
TComponentMidline ComponentMidline(const TGeometryDoubleLippedChannel &aDouble);

// Eccentricity of the half force of the pair on one component (cm): from
// the pair's axis of symmetry (half the gap S) to the component's effective
// centroid XXceff (from its web midline), plus half the coating:
// e1 = S/2 + XXceff + Tcoat/2.
double ComponentEccentricity(double aGap, double aXXceff, double aTcoat);
