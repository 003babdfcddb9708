// Own second moments of a thin circular arc (a cold-formed corner) of bend
// angle φ (radians), centreline radius rm and thickness t, about its
// centroidal axes parallel and perpendicular to the tangent at its start.
#pragma once

#include <cmath>

#include "Precision.h"

namespace korvane {

// rm³·t·[(φ + sin φ·cos φ)/2 − sin²φ/φ]
inline Real arcOwnAlongStart(Real rm, Real t, Real phi)
{
    const Real s = std::sin(phi), c = std::cos(phi);
    return rm * rm * rm * t * ((phi + s * c) / 2.0L - s * s / phi);
}

// rm³·t·[(φ − sin φ·cos φ)/2 − (1 − cos φ)²/φ]
inline Real arcOwnAcrossStart(Real rm, Real t, Real phi)
{
    const Real s = std::sin(phi), c = std::cos(phi);
    return rm * rm * rm * t * ((phi - s * c) / 2.0L - (1.0L - c) * (1.0L - c) / phi);
}

} // namespace korvane
