// The inputs of a stress-driven procedure (uniform compression and the
// bending cases given a design stress), as the caller passed them, for a
// family with the given geometry record.
#pragma once

#include <cstdint>

namespace korvane {

template <class Geometry>
struct StressCaseInputs {
    const Geometry &geometry; // outside dimensions, cm; angles in degrees
    uint8_t DistFlag;   // 1: treat the edge stiffeners for distortional buckling
    int32_t StressMode; // 1: slenderness at the design stress; otherwise at the yield strength
    double E;           // modulus of elasticity, kN/cm²
    double Nu;          // Poisson's ratio
    double Fy;          // yield strength (SP: design resistance), kN/cm²
    double GammaM0;     // partial factor
    double SigmaComEd;  // design compressive stress, kN/cm²
    double Tcoat;       // total coating thickness, cm
};

} // namespace korvane
