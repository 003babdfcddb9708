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
// With noFlatPart (a plate of the section has no flat length, so the
// section is refused after this step) the arithmetic faults of the polyline
// are discarded rather than ending the chain: the refusal says why.
bool writeLineModelProperties(std::span<const double> X, std::span<const double> Y, Real t,
                              const char *shearCentreWarning, TGrossSectionPropertiesSingle &gross,
                              bool noFlatPart = false);

} // namespace korvane
