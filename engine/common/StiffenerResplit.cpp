/*
 * Renews a stiffener's plate widths from a pass's ρ: the flange parts go through
 * keepFlangePartAtWeb, the outstand parts are split directly.
 */
#include "StiffenerResplit.h"

#include <algorithm>

namespace korvane {

// EN 1993-1-3 5.5.3.2(10), EN 1993-1-5 4.4(2) Table 4.1 (ψ = 1)
FlangeAtLip resplitFlangeAtLip(Real bp, double atWeb, Real rho)
{
    // ρb is capped at bp before it is halved.
    return keepFlangePartAtWeb(bp, atWeb, 0.5L * std::min(rho * bp, bp));
}

// EN 1993-1-3 5.5.3.2(10)
FlangeAtLip keepFlangePartAtWeb(Real bp, double atWeb, Real renewedAtLip)
{
    Real atLip = renewedAtLip;
    // With bp = 10, atWeb = 4 and a renewed width of 7, atLip becomes 6 and the ineffective part
    // 0.
    if (static_cast<Real>(atWeb) + atLip > bp)
        atLip = bp - atWeb;
    FlangeAtLip f;
    f.atLip = stored(atLip);
    f.ineffective = stored(bp - atWeb - f.atLip);
    return f;
}

// EN 1993-1-3 5.5.3.2(10), EN 1993-1-5 4.4(2) Table 4.2
OutstandParts resplitOutstand(Real b, Real rho)
{
    OutstandParts p;
    p.effective = stored(std::min(rho * b, b));
    p.ineffective = stored(b - p.effective);
    return p;
}

} // namespace korvane
