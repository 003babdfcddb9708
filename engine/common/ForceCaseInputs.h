// The inputs of a force or moment procedure (axial force with centroid
// shift, given major-axis moment, axial force with eccentricity and a
// moment), as the caller passed them, for a family with the given geometry
// record. These procedures have no StressMode and no design stress: the
// stresses follow from the actions. The signs of Ecc and M are the family's
// own (see its procedures).
#pragma once

#include <cstdint>

namespace korvane {

template <class Geometry>
struct ForceCaseInputs {
    const Geometry &geometry; // outside dimensions, cm; angles in degrees
    uint8_t DistFlag; // 1: treat the edge stiffeners for distortional buckling
    double E;         // modulus of elasticity, kN/cm²
    double Nu;        // Poisson's ratio
    double N;         // axial force, kN
    double Ecc;       // eccentricity of N from the gross centroid, cm
    double M;         // moment, kN·cm
    double Fy;        // yield strength, kN/cm²
    double GammaM0;   // partial factor
    double Tcoat;     // total coating thickness, cm
};

} // namespace korvane
