// The design inputs of one call, as every step after the input checks sees
// them, and the rules (Eurocode or SP) that the call follows.
#pragma once

#include <cstdint>

#include "Precision.h"

namespace korvane {

enum class DesignRules {
    Eurocode, // EN 1993-1-3 with EN 1993-1-5 (the EC and the detailed variants)
    SP,       // SP 16.13330 and SP 260 (one procedure serves both)
};

// StressMode 1 takes the slenderness from the design stress; every other value
// takes it from the yield strength.
inline constexpr int32_t kStressModeDesignStress = 1;

// Fy, GammaM0 and SigmaComEd after the input checks: absolute values, and
// 0.001 in place of a zero design stress.
struct CheckedStresses {
    double Fy = 0.0;         // kN/cm²; the SP variants take the design resistance Ry
    double GammaM0 = 0.0;    // partial factor γM0
    double SigmaComEd = 0.0; // design compressive stress, kN/cm²
};

// Everything a plate or a stiffener of one call needs from the call.
struct PlateDesign {
    DesignRules rules = DesignRules::Eurocode;
    int32_t stressMode = 0;
    Real E = 0.0L;  // modulus of elasticity, kN/cm²
    Real Nu = 0.0L; // Poisson's ratio
    Real Fy = 0.0L;
    Real GammaM0 = 0.0L;
    Real SigmaComEd = 0.0L;

    bool usesDesignStress() const { return stressMode == kStressModeDesignStress; }
};

inline PlateDesign plateDesign(DesignRules rules, int32_t stressMode, double E, double Nu,
                               const CheckedStresses &stresses)
{
    return PlateDesign{rules, stressMode, E, Nu, stresses.Fy, stresses.GammaM0, stresses.SigmaComEd};
}

} // namespace korvane
