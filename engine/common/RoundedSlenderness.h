// The Eurocode plate slenderness in its rounded form and the choice between
// the two forms that a plate design makes.
#pragma once

#include "DesignInputs.h"

namespace korvane {

// EN 1993-1-5 4.4(2) with sqrt(12(1 − ν²)/π²) rounded to 1.052 (ν = 0.3):
// λp = (1.052/√kσ)·(b/t)·√(fy/E). fy as passed (not divided by γM0).
Real slendernessEurocode1052(Real b, Real kSigma, Real t, Real E, Real fy);

// The plain slenderness at fy of a plate of width b in the form the design
// names.
Real eurocodeSlenderness(const PlateDesign &design, Real b, Real kSigma, Real t);

} // namespace korvane
