// An axial compressive force N at the gross centroid of the single lipped
// channel, with the shift of the effective centroid (EN 1993-1-3 6.1.3(3),
// EN 1993-1-5 4.3(3)): relative to the effective section N also bends the
// section about its minor axis, so the web and the lips carry different
// stresses. Effective widths and centroid are found together by the outer
// iteration: each cycle takes the fibre stresses from the previous cycle's
// effective section, reduces the flanges (stress gradient, EN 1993-1-5
// Table 4.1), the lips (edge folds at the lip-side stress), the edge
// stiffeners (EN 1993-1-3 5.5.3.2; their passes renew only the stiffener's
// plates, each at χd times the stress it was first reduced at, the flange's
// part next to the web keeps its first evaluation, and a stiffener whose
// reduced area is no smaller than at first keeps its first plates and t)
// and the web (at the web-side stress), and
// recomputes the effective section, until the fibre stresses and the
// effective centroid settle together.
#pragma once

#include <array>
#include <cstdint>

#include "EdgeStiffenerStep.h"
#include "ForceCaseArguments.h"
#include "Korvane.h"
#include "common/ForceCaseRules.h"
#include "common/OuterIteration.h"
#include "common/PlateReduction.h"

namespace korvane::lipped {

// One flange with its lip and edge stiffener in one cycle.
struct CentroidShiftSide {
    ReducedPlate flange{};
    ReducedPlate lip{};
    StiffenerOutcome stiffener; // first.chiD stays 1 and no pass runs when DistFlag is not 1
    double stiffenerStress = 0.0; // σs at the stiffener's centroid; 0 where none was taken
};

struct CentroidShiftCycle {
    double startValue = 0.0; // the effective centroid at the start of the cycle (the gross one in the first)
    double sigmaL = 0.0;     // stress at the outer face of the web, after a tension floor, kN/cm²
    double sigmaR = 0.0;     // stress at the lip-side fibre, likewise
    forcecase::LinearStress line; // the stress across the section, through the fibre stresses before any floor
    double psi = 0.0;        // stress ratio across the flanges
    bool lipSide = false;    // the lip side the more compressed
    CentroidShiftSide side[2];
    ReducedPlate web{};
    TEffGeometryLippedChannel geometry{}; // the record as the cycle left it
    double XXceff = 0.0;     // the effective centroid the cycle computed (before a reset at the cap)
};

// compressed: N > 0, the outer iteration ran.
struct AxialForceTrace : OuterTrace {
    std::array<CentroidShiftCycle, kMaxOuterCycles> cycle{};
};

// The whole chain of one procedure: the gross section, the yield-strength
// check, then for N > 0 the outer iteration and FullyEffective. A section
// under no compression (N = 0, or a tensile N) is its gross section: its
// widths are written whole, its effective properties are the gross ones, and
// it is fully effective. A refused input is reported and ends the chain,
// leaving every later output as the caller had it.
void axialForceCentroidShift(const ForceCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                             TEffGeometryLippedChannel &effGeom, int32_t &FullyEffective,
                             TEffSectionPropertiesSingle &eff, AxialForceTrace *trace = nullptr);

} // namespace korvane::lipped
