// Rules shared by the force and moment cases of every family, where the
// normal stress follows from the actions and varies linearly across the
// section: the stress anywhere from the two fibre stresses, the stress at
// which an edge stiffener is checked for distortional buckling and its
// reduced area (EN 1993-1-3 5.5.3.2(3), (5.17)), and a flange that lies
// wholly in tension.
#pragma once

#include "Precision.h"

namespace korvane::forcecase {

// The normal stress of a section under a force and a moment about one axis:
// linear in the coordinate x, through the stress at the left fibre and the
// stress at the right fibre (compression positive, kN/cm²). Both fibre
// stresses are those of the same section, so the line is the whole
// distribution; in particular it does not assume zero stress at a centroid.
struct LinearStress {
    Real xLeft = 0.0L;      // abscissa of the left fibre, cm
    Real sigmaLeft = 0.0L;  // its stress
    Real xRight = 0.0L;     // abscissa of the right fibre, cm
    Real sigmaRight = 0.0L; // its stress

    Real at(Real x) const { return sigmaLeft + (sigmaRight - sigmaLeft) * (x - xLeft) / (xRight - xLeft); }
};

// The stresses of an edge stiffener in a force case: sigmaD the stress in
// its slenderness λd = sqrt(σ/σcr,s) and the numerator of its reduced area,
// the larger of the stress at the section's most compressed fibre on the
// stiffener's side (the lip-side fibre) and the stress at the stiffener's
// own centroid; sigmaS the latter.
struct StiffenerStress {
    Real sigmaD = 0.0L;
    Real sigmaS = 0.0L;
};

// EN 1993-1-3 5.5.3.2(3): the stiffener is checked at the larger of the
// lip-side fibre stress and its own centroid's stress. Where the web side
// is the more compressed, the centroid stress exceeds the lip-side one; the
// reduced area then equals χd·As and stays continuous through χd = 1. A
// stiffener with both in tension is not compressed and does not buckle:
// sigmaD is 0, so λd = 0 and χd = 1 (and its t stands, reducedThickness).
StiffenerStress stiffenerStress(Real lipSideFibreStress, Real centroidStress);

// EN 1993-1-3 (5.17) with the stress at the stiffener: As,red =
// χd·As·σd/σs, at most As; tred = t·As,red/As. A stiffener whose centroid is
// not compressed (σs ≤ 0) keeps t.
Real reducedThickness(Real t, Real chiD, Real As, const StiffenerStress &stress);

// A flange under a stress gradient whose compressed length bc is zero or
// less lies wholly in tension: it is whole (its parts sum to its notional
// width), its lip is whole, it has no stiffener step and its stiffener
// keeps t. Its stress ratio −bt/bc (above 1, or without value) never
// reaches a plate rule.
inline bool flangeWhollyInTension(Real compressedLength) { return !(compressedLength > 0.0L); }

} // namespace korvane::forcecase
