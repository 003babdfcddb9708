// The inputs of a stress-driven procedure of the single lipped channel
// (uniform compression and the bending cases), as the caller passed them.
#pragma once

#include <cstdint>

#include "Korvane.h"

namespace korvane::lipped {

struct StressCaseArguments {
    const TGeometryFullSectionLippedChannel &geometry; // outside dimensions, cm; angles in degrees
    uint8_t DistFlag;   // 1: treat the edge stiffeners for distortional buckling
    int32_t StressMode; // 1: slenderness at the design stress; otherwise at the yield strength
    double E;           // modulus of elasticity, kN/cm²
    double Nu;          // Poisson's ratio
    double Fy;          // yield strength (SP: design resistance), kN/cm²
    double GammaM0;     // partial factor
    double SigmaComEd;  // design compressive stress, kN/cm²
    double Tcoat;       // total coating thickness, cm
};

} // namespace korvane::lipped
