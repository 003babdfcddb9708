/*
 * Computes the stress at which an edge stiffener is checked in a force case, and the stiffener's
 * thickness reduced with that stress.
 */
#include "ForceCaseRules.h"

#include <algorithm>

namespace korvane::forcecase {

// EN 1993-1-3 5.5.3.2(3)
StiffenerStress stiffenerStress(Real lipSideFibreStress, Real centroidStress)
{
    const Real larger = std::max(lipSideFibreStress, centroidStress);
    return {larger > 0.0L ? larger : 0.0L, centroidStress};
}

// EN 1993-1-3 5.5.3.2(12), eq. (5.17), with the stress at the stiffener
Real reducedThickness(Real t, Real chiD, Real As, const StiffenerStress &stress)
{
    // A centroid stress that is not positive, or NaN, returns t before it is used as a divisor.
    if (!(stress.sigmaS > 0.0L))
        return t;
    Real reducedArea = chiD * As * stress.sigmaD / stress.sigmaS;
    // With σd above σs, χd·As·σd/σs could exceed As, so it is capped.
    if (reducedArea > As)
        reducedArea = As;
    return t * reducedArea / As;
}

} // namespace korvane::forcecase
