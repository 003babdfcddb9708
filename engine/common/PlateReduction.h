// One plane element reduced by the rules of the call: the slenderness in the
// Eurocode or the SP form, the design-stress factor of the Eurocode variants,
// and the reduced-stress form of the SP variants, which may refuse the input.
#pragma once

#include <optional>

#include "DesignInputs.h"

namespace korvane {

struct ReducedPlate {
    Real lambdaP; // plain slenderness at fy, without the design-stress factor
    Real rho;     // reduction factor, at most 1
};

// Internal element of width b with buckling factor kσ and stress ratio ψ;
// lambdaLimit is plate::kLambdaLimitUniform or plate::lambdaLimitInternal(ψ).
// Empty only in the SP variants under StressMode 1, when the reduced-stress
// factor is below zero or has no value: the caller reports its family's
// message and ends the call.
std::optional<ReducedPlate> reduceInternalElement(const PlateDesign &design, Real b, Real t, Real kSigma,
                                                  Real psi, Real lambdaLimit);

// Outstand element (a lip) of width b with buckling factor kσ, in uniform
// compression.
std::optional<ReducedPlate> reduceOutstandElement(const PlateDesign &design, Real b, Real t, Real kSigma);

} // namespace korvane
