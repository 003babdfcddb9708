// The inputs of a stress-driven procedure of the channel with double-bent
// lips (uniform compression and the bending cases), as the caller passed them.
#pragma once

#include <cstdint>

#include "Korvane.h"

namespace korvane::plus {

// DistFlag that treats the edge stiffeners for distortional buckling.
inline constexpr uint8_t kTreatStiffeners = 1;

struct StressCaseArguments {
    const TGeometryFullSectionLippedChannelPLUS &geometry; // outside dimensions, cm; angles in degrees
    uint8_t DistFlag;   // 1: treat the edge stiffeners for distortional buckling
    int32_t StressMode; // 1: slenderness at the design stress; otherwise at the yield strength
    double E;           // modulus of elasticity, kN/cm²
    double Nu;          // Poisson's ratio
    double Fy;          // yield strength (SP: design resistance), kN/cm²
    double GammaM0;     // partial factor
    double SigmaComEd;  // design compressive stress, kN/cm²
    double Tcoat;       // total coating thickness, cm
};

} // namespace korvane::plus
