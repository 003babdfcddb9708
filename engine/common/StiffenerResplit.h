// The plates of an edge stiffener split again in a pass of the distortional
// iteration (EN 1993-1-3 5.5.3.2(10)), from the reduction factor ρ they get
// at the reduced stress χd·σ.
#pragma once

#include "Precision.h"

namespace korvane {

// The flange: beff = ρ·bp, at most bp. Only its part next to the lip
// changes, to beff/2, cut to bp less the part next to the web when both
// would exceed bp; the ineffective part is bp less both.
struct FlangeAtLip {
    double atLip = 0.0;
    double ineffective = 0.0;
};
FlangeAtLip resplitFlangeAtLip(Real bp, double atWeb, Real rho);

// An outstand part of the stiffener (a return): effective ρ·b from its
// corner, at most b; the rest ineffective.
struct OutstandParts {
    double effective = 0.0;
    double ineffective = 0.0;
};
OutstandParts resplitOutstand(Real b, Real rho);

} // namespace korvane
