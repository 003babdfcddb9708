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

// EN 1993-1-3 5.5.3.2(10): ρ of a stiffener's plate again in a pass of the
// distortional iteration, at the reduced stress χd·σ, by the form of the
// plate's first pass. lambdaP is its plain slenderness (ReducedPlate::
// lambdaP), scaled to λp·sqrt(χd·r) with r the design's iteration stress
// ratio (distortional::iterationStressRatio): the plain rule of EN 1993-1-5
// 4.4(2) at that slenderness (Eurocode; SP under StressMode 0), or, in the
// SP variants under StressMode 1, the reduced-stress form of Annex E with
// λp,red = λp·sqrt(χd·σcom,Ed/fy), which at χd = 1 is the first pass's
// factor. lambdaLimit as in reduceInternalElement.
Real rhoInternalAtReducedStress(const PlateDesign &design, Real lambdaP, double chiD, Real psi, Real lambdaLimit);
Real rhoOutstandAtReducedStress(const PlateDesign &design, Real lambdaP, double chiD);

} // namespace korvane
