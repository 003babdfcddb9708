// The all-effective drawing geometry of a profile, computed from its full
// section alone: notional widths between the points that lie gr from the
// intersections of the plate centre lines (EN 1993-1-3 5.1(3)), the corner
// corrections gr = rm·(tan(φ/2) − sin(φ/2)) and deltaB = rm·tan(φ/2) − gr of
// each corner (rm = r + tg/2, φ the bend angle), every plate effective and
// the stiffeners at the full thickness. Lengths in cm.
#pragma once

#include "Geometry4Draw.h"

// Corner correction and tangent distance of one corner.
struct TCornerCorrection {
    double gr = 0;     // rm·(tan(φ/2) − sin(φ/2))
    double deltaB = 0; // rm·tan(φ/2) − gr
};

// r: inside radius, tg: thickness, aBend: bend angle in radians.
TCornerCorrection CornerCorrection(double r, double tg, double aBend);

// Fills Add and Eff (variants and tags) of aGeometry with the all-effective
// geometry of aProfile; the centres and holes stay. UnknownProfile: both tags
// set, nothing else.
void FillAllEffectiveGeometry(const TProfile &aProfile, TGeometry4Draw &aGeometry);
