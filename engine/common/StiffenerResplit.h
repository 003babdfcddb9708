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

// The flange of a stiffener in a pass where the part next to the web keeps
// its first evaluation: that part lies outside the stiffener, so the pass,
// at a stress lower than the one it was reduced at, must not widen it at
// the full thickness. Only the part next to the lip takes its renewed width
// (the share of the pass's effective width that the load case's split puts
// there), cut to bp less the kept part; the ineffective part is bp less both.
FlangeAtLip keepFlangePartAtWeb(Real bp, double atWeb, Real renewedAtLip);

// The widths of a stiffener's plates that a pass renews: the flange's part
// next to the lip and its ineffective part, the outstand's (lip's or
// return's) effective and ineffective parts.
struct StiffenerPlateWidths {
    double atLip = 0.0;
    double ineffective = 0.0;
    double outstandEffective = 0.0;
    double outstandIneffective = 0.0;

    // Writes the widths back into a load case's record.
    void writeTo(double &flangeAtLip, double &flangeIneffective, double &outstand, double &outstandIneffectivePart) const
    {
        flangeAtLip = atLip;
        flangeIneffective = ineffective;
        outstand = outstandEffective;
        outstandIneffectivePart = outstandIneffective;
    }
};

// EN 1993-1-3 5.5.3.2(10), (5.17) in a force case: the passes reduce the
// stiffener's plates at the reduced stress χd·σ, which widens them, because
// its thickness is to be reduced by As,red = χd·As·σd/σs. Where the lip side
// is the more compressed, σd/σs exceeds 1, and As,red (at most As, the last
// pass's area) can be no smaller than firstAs, the stiffener's area in its
// first evaluation at the full stress and t: the widened plates would then
// add area. There the stiffener keeps its first evaluation, plates and t.
// True when the passes' widths and their reduced thickness tred stand.
inline bool passWidthsStand(int passes, Real t, Real tred, Real lastAs, Real firstAs)
{
    return passes == 0 || tred * lastAs < t * firstAs;
}

// An outstand part of the stiffener (a return): effective ρ·b from its
// corner, at most b; the rest ineffective.
struct OutstandParts {
    double effective = 0.0;
    double ineffective = 0.0;
};
OutstandParts resplitOutstand(Real b, Real rho);

} // namespace korvane
