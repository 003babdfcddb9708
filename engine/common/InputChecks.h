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

// EC and detailed variants: σ := |σ| (0 → 0.001); Fy := |Fy|; γM0 := |γM0|;
// Fy < 0.001 refused; Fy/γM0 < σ refused (equality passes). A zero γM0 is
// divided by as it stands and raises the guard's division by zero. Returns
// false after the refusal has been reported.
[[nodiscard]] bool checkStressInputsEurocode(double Fy, double GammaM0, double SigmaComEd,
                                             const StressCheckTexts &texts, CheckedStresses &out);

// SP variants: γM0 := |γM0|; Fy := |Fy|; Fy < 0.001 refused; σ := |σ|
// (0 → 0.001); σ > Fy refused (equality passes; γM0 takes no part).
[[nodiscard]] bool checkStressInputsSP(double Fy, double GammaM0, double SigmaComEd,
                                       const StressCheckTexts &texts, CheckedStresses &out);

// The force and moment cases: Fy := |Fy|; γM0 := |γM0|; Fy < 0.001 refused.
// SigmaComEd is left 0.
[[nodiscard]] bool checkYieldStrength(double Fy, double GammaM0, const char *yieldStrengthZero,
                                      CheckedStresses &out);

} // namespace korvane
