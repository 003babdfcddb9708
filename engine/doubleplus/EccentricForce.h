// An axial force N at the eccentricity Ecc in the plane of the webs of the
// back-to-back channel with double-bent lips, with a moment M about its major
// axis: the normal stress varies linearly over the height. The whole height
// compressed (case C), both flanges, returns and edge stiffeners are reduced
// at their own stresses; the bottom in tension (case T), the bottom half
// stays whole and only the top stiffener is treated. The web is reduced
// under the stress ratio of its fibres (EN 1993-1-5 Table 4.1). The section
// being doubly symmetric, a bottom more compressed than the top is computed
// as its mirror image and mirrored back. The effective section is found by
// the outer iteration on the fibre stresses and the effective centroid,
// whose shift changes the lever arm of N.
#pragma once

#include <array>
#include <cstdint>

#include "Korvane.h"
#include "common/OuterIteration.h"

namespace korvane::doubleplus {

struct ForceCaseArguments {
    const TGeometryDoubleLippedChannelPLUS &geometry; // outside dimensions, cm; Alfa3 in degrees
    uint8_t DistFlag;  // 1: treat the edge stiffeners for distortional buckling
    double E, Nu;      // kN/cm²; Poisson's ratio
    double N;          // axial force, kN; only |N| is used
    double Ecc;        // its eccentricity, cm; positive towards the top flange
    double M;          // major-axis moment, kN·cm; positive compressing the top flange
    double Fy, GammaM0;
    double Tcoat;      // cm
};

// One cycle of the outer iteration, for inspection.
struct EccentricCycle {
    double sigmaTop = 0.0, sigmaBottom = 0.0; // fibre stresses the cycle worked with, kN/cm²
    bool mirrored = false;   // the bottom the more compressed: computed as the mirror image
    bool bottomInTension = false; // case T (in the computed orientation)
    double psi = 0.0;        // the web's stress ratio, less over more compressed fibre
    double kSigma = 0.0;     // its buckling factor
    double ht = 0.0;         // the web's flat length in tension (ψ < 0)
    TEffGeometryDoubleLippedChannelPLUS geometry{}; // the record as the cycle left it
    TEffSectionPropertiesDouble eff{};              // the properties it computed
};

struct EccentricForceTrace {
    bool compressed = false; // some fibre compressed: the outer iteration ran
    int cycles = 0;
    bool settled = false;
    int kept = 0;            // the cycle whose outputs stand
    std::array<EccentricCycle, kMaxOuterCycles> cycle{};
};

// The chain of both procedures: the gross section, the check of Fy (|Fy|
// below 0.001 refused with the one-line message), then the outer iteration
// and FullyEffective. N = 0 and M = 0 give the gross section, whole and
// fully effective, with every output written.
void eccentricForce(const ForceCaseArguments &args, TGrossSectionPropertiesDouble &gross,
                    TEffGeometryDoubleLippedChannelPLUS &effGeom, int32_t &FullyEffective,
                    TEffSectionPropertiesDouble &eff, EccentricForceTrace *trace = nullptr);

} // namespace korvane::doubleplus
