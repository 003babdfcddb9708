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

// The form of the Eurocode plate slenderness: through 12(1 − ν²)/π² (the
// single and double lipped channels), or with that factor taken as 1.052²
// for ν = 0.3 (the channels with double-bent lips), which Nu then never
// enters.
enum class EurocodeSlenderness { ThroughPoisson, Rounded1052 };

// Everything a plate or a stiffener of one call needs from the call.
struct PlateDesign {
    DesignRules rules = DesignRules::Eurocode;
    int32_t stressMode = 0;
    Real E = 0.0L;  // modulus of elasticity, kN/cm²
    Real Nu = 0.0L; // Poisson's ratio
    Real Fy = 0.0L;
    Real GammaM0 = 0.0L;
    Real SigmaComEd = 0.0L;
    EurocodeSlenderness eurocodeSlenderness = EurocodeSlenderness::ThroughPoisson;

    bool usesDesignStress() const { return stressMode == kStressModeDesignStress; }
};

inline PlateDesign plateDesign(DesignRules rules, int32_t stressMode, double E, double Nu,
                               const CheckedStresses &stresses)
{
    return PlateDesign{rules, stressMode, E, Nu, stresses.Fy, stresses.GammaM0, stresses.SigmaComEd};
}

// The force and moment cases have no StressMode: every plate and stiffener
// takes its slenderness at the stress that acts on it, in the Eurocode form
// (EN 1993-1-5 4.4(4): λp·sqrt(σ/(fy/γM0)); EN 1993-1-3 5.5.3.2(10):
// λd = sqrt(σ/σcr,s)). That is the plate design of a Eurocode call under
// StressMode 1 with the acting stress (kN/cm²) in place of σcom,Ed.
inline PlateDesign actingStressDesign(Real E, Real Nu, Real Fy, Real GammaM0, Real sigma)
{
    return PlateDesign{DesignRules::Eurocode, kStressModeDesignStress, E, Nu, Fy, GammaM0, sigma};
}

// The same design at another acting stress.
inline PlateDesign atActingStress(PlateDesign design, Real sigma)
{
    design.SigmaComEd = sigma;
    return design;
}

} // namespace korvane
