// The inputs of a force or moment procedure of the single lipped channel
// (axial force with centroid shift, given major-axis moment, axial force with
// eccentricity and minor-axis moment), as the caller passed them. These
// procedures have no StressMode and no design stress: the stresses follow
// from the actions.
#pragma once

#include <cstdint>

#include "Korvane.h"

namespace korvane::lipped {

struct ForceCaseArguments {
    const TGeometryFullSectionLippedChannel &geometry; // outside dimensions, cm; angles in degrees
    uint8_t DistFlag; // 1: treat the edge stiffeners for distortional buckling
    double E;         // modulus of elasticity, kN/cm²
    double Nu;        // Poisson's ratio
    double N;         // axial force, kN, compression positive
    double Ecc;       // eccentricity of N from the gross centroid, cm, positive towards the lips
    double M;         // moment, kN·cm: about the minor axis, positive when it compresses the lips; or Mx
    double Fy;        // yield strength, kN/cm²
    double GammaM0;   // partial factor
    double Tcoat;     // total coating thickness, cm
};

} // namespace korvane::lipped
