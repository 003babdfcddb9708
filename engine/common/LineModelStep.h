// The part of the gross step of an open single section that works on the
// midline polyline.
#pragma once

#include <span>

#include "Korvane.h"
#include "Precision.h"

namespace korvane {

// EN 1993-1-3 Annex C: the product moment from the line model, the principal
// axes, then torsion, warping and the shear centre. False, after the
// family's shearCentreWarning, when the shear centre has no solution.
bool writeLineModelProperties(std::span<const double> X, std::span<const double> Y, Real t,
                              const char *shearCentreWarning, TGrossSectionPropertiesSingle &gross);

} // namespace korvane
