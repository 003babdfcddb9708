// Checks of the design inputs, run after the gross section and before the
// first effective width. Each family passes the texts of its own messages.
#pragma once

#include "DesignInputs.h"

namespace korvane {

struct StressCheckTexts {
    const char *yieldStrengthZero;  // Fy below 0.001
    const char *stressAboveYield;   // the design stress above the yield strength
};

// A yield strength below this is taken as zero, kN/cm².
inline constexpr Real kMinimumYieldStrength = 0.001L;
// A design stress of exactly zero is replaced by this, kN/cm².
inline constexpr double kZeroStressReplacement = 0.001;
// The design stress may exceed the design strength by this fraction at most:
// a few units in the last place of decimal inputs, so that a stress typed as
// the quotient fy/γM0 passes whatever its rounding.
inline constexpr Real kStressCheckTolerance = 1e-12L;

// Whether a design stress is refused against a design strength (fy/γM0, or
// the SP resistance): above it by more than the tolerance. Equality and the
// last-place differences of a rounded quotient pass. Every family's stress
// check uses this comparison.
[[nodiscard]] bool stressExceedsStrength(Real sigma, Real strength);

// EC and detailed variants: σ := |σ| (0 → 0.001); Fy := |Fy|; γM0 := |γM0|;
// Fy < 0.001 refused; σ above Fy/γM0 refused (stressExceedsStrength). A zero γM0 is
// divided by as it stands and raises the guard's division by zero. Returns
// false after the refusal has been reported.
[[nodiscard]] bool checkStressInputsEurocode(double Fy, double GammaM0, double SigmaComEd,
                                             const StressCheckTexts &texts, CheckedStresses &out);

// SP variants: γM0 := |γM0|; Fy := |Fy|; Fy < 0.001 refused; σ := |σ|
// (0 → 0.001); σ above Fy refused (stressExceedsStrength; γM0 takes no
// part).
[[nodiscard]] bool checkStressInputsSP(double Fy, double GammaM0, double SigmaComEd,
                                       const StressCheckTexts &texts, CheckedStresses &out);

// The force and moment cases: Fy := |Fy|; γM0 := |γM0|; Fy < 0.001 refused.
// SigmaComEd is left 0.
[[nodiscard]] bool checkYieldStrength(double Fy, double GammaM0, const char *yieldStrengthZero,
                                      CheckedStresses &out);

} // namespace korvane
