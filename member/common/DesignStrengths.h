// Design strengths of a member run from the steel grade and the design code.
// Stresses in kN/cm².
#pragma once

#include <cstdint>

struct TDesignStrengths {
    double fy = 0.0;  // yield strength of the grade
    double fu = 0.0;  // tensile strength of the grade
    double Ryn = 0.0; // normative yield strength (SP 16 / SP 260 Ryn = fy)
    double Run = 0.0; // normative tensile strength (Run = fu)
    double Ry = 0.0;  // design yield strength, SP codes only (0 otherwise)
    double Ru = 0.0;  // design tensile strength, SP codes only (0 otherwise)
    double GammaMspMember = 0.0; // SP 260 material factor of members (0 otherwise)
};

// SP 260 member material factor: 1.05 for Ryn ≥ 35 kN/cm², else 1.025.
double SP260MaterialFactor(double aRyn);

// The strengths of code aNorms (1 EC3, 2 AISI, 3 SP16, 4 SP260): Ryn = fy,
// Run = fu; SP 16: Ry = Ryn/γm, Ru = Run/γm with aGammaM; SP 260: the same
// with the member factor of SP260MaterialFactor.
TDesignStrengths DesignStrengths(std::uint8_t aNorms, double aFy, double aFu, double aGammaM);
