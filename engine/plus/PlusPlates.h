// The plates of the channel with double-bent lips reduced by the engine kit
// (EN 1993-1-5 4.4; SP form with the Annex E constants): the plate design of
// the family and the family's refusal message.
#pragma once

#include <optional>

#include "common/DesignInputs.h"
#include "common/InputChecks.h"
#include "common/PlateReduction.h"

namespace korvane::plus {

// The plate design of a call: the kit's, with the Eurocode slenderness in
// the rounded form (1.052/√kσ)·(b/t)·√(fy/E).
PlateDesign plusPlateDesign(DesignRules rules, int32_t stressMode, double E, double Nu, const CheckedStresses &checked);

// The first pass of an internal element (kσ, ψ, the limit of λp) or of an
// outstand element (a return, kσ). Empty after the refusal text has been
// reported (SP under StressMode 1 with ρ below zero).
std::optional<ReducedPlate> reduceInternal(const PlateDesign &design, Real b, Real t, Real kSigma, Real psi,
                                           Real lambdaLimit, const char *refusal);
std::optional<ReducedPlate> reduceOutstand(const PlateDesign &design, Real b, Real t, Real kSigma,
                                           const char *refusal);

// The checks of the design inputs with the family's texts, for the EC and
// detailed variants or the SP variant.
[[nodiscard]] bool checkStressInputs(DesignRules rules, double Fy, double GammaM0, double SigmaComEd,
                                     CheckedStresses &checked);

} // namespace korvane::plus
