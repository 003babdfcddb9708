// Plane elements of the single lipped channel reduced by the rules of the
// call (EN 1993-1-5 4.4, EN 1993-1-3 5.5.3.2(5)); a refusal of the SP
// reduced-stress form is reported with the family's message.
#pragma once

#include <optional>

#include "common/PlateReduction.h"

namespace korvane::lipped {

// Buckling factor of a lip: the edge fold of EN 1993-1-3 5.5.3.2(5) with the
// ratio cp·sin(π − α)/bp of the lip's and the flange's notional widths and
// the lip angle α (radians). A lip is always an outstand element in uniform
// compression, whatever its angle.
Real lipBucklingFactor(Real cp, Real bp, Real alpha);

// An internal element (web, flange) of width b. Empty after the
// reduction-factor message of the SP form.
std::optional<ReducedPlate> reduceInternalOrRefuse(const PlateDesign &design, Real b, Real t, Real kSigma, Real psi,
                                                   Real lambdaLimit);

// A lip of notional width cp on a flange of notional width bp, angle α.
// Empty after the reduction-factor message of the SP form.
std::optional<ReducedPlate> reduceLipOrRefuse(const PlateDesign &design, Real cp, Real bp, Real alpha, Real t);

// An internal element treated as uniformly compressed by construction: ψ = 1,
// kσ = 4 with the constant limit 0.673 (EN 1993-1-5 Table 4.1, 4.4(2)),
// split into two equal effective parts and the ineffective part between
// them, written in the order be1, be2, ineffective once ρ is final. Empty
// after the reduction-factor message of the SP form (nothing written).
std::optional<ReducedPlate> reduceUniformInternal(const PlateDesign &design, double b, double t, double &be1,
                                                  double &ineffective, double &be2);

// A lip as an edge fold in uniform compression (EN 1993-1-3 5.5.3.2(5),
// EN 1993-1-5 Table 4.2): its effective part from the corner, the rest at
// the free edge. Empty after the reduction-factor message (nothing written).
std::optional<ReducedPlate> reduceLip(const PlateDesign &design, double cp, double bp, double alpha, double t,
                                      double &effective, double &ineffective);

} // namespace korvane::lipped
