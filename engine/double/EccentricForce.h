// The double lipped channel under an axial force N at the eccentricity Ecc
// with a major-axis moment M (positive M and Ecc compress flange 2). The
// stresses at the two flanges follow from the effective section itself, so
// the whole effective-width chain runs in outer cycles, each with the
// stresses of the previous cycle's effective section, until the stresses
// and the effective centroid settle (the shared force-case rules).
//
// Within a cycle the more compressed flange is "A" and the other "B": the
// pair is symmetric top to bottom, so a cycle whose flange 1 is the more
// compressed is the mirror of one whose flange 2 is, and its widths are
// written to the mirrored fields.
#pragma once

#include <array>
#include <cstdint>

#include "DoubleCase.h"
#include "Korvane.h"
#include "common/ForceCaseInputs.h"
#include "common/OuterIteration.h"

namespace korvane::doublelipped {

// |N| is taken.
using ForceCaseArguments = ForceCaseInputs<TGeometryDoubleLippedChannel>;

// One outer cycle, for inspection.
struct EccentricCycle {
    double sigma1 = 0.0, sigma2 = 0.0; // fibre stresses of flange 1 and flange 2
    bool mirrored = false;             // flange 1 the more compressed
    bool otherInTension = false;       // the less compressed flange in tension
    StiffenerOutcome stiffenerA, stiffenerB;
    double stiffenerStressA = 0.0, stiffenerStressB = 0.0; // at the centroids
    Real psiWeb = 0.0L;
    double YYceff = 0.0;
};

struct EccentricForceTrace : OuterTrace {
    std::array<EccentricCycle, kMaxOuterCycles> cycle{};
};

// The chain of DoubleLippedChannelFullEffSectionEM: gross step (quarter
// annulus), the yield-strength check, then the outer cycles. With no
// compressed fibre (N = M = 0) the effective section is the gross one,
// fully effective, every output written.
void eccentricForce(const ForceCaseArguments &args, TGrossSectionPropertiesDouble &gross,
                    TEffGeometryDoubleLippedChannel &effGeom, int32_t &FullyEffective, TEffSectionPropertiesDouble &eff,
                    EccentricForceTrace *trace = nullptr);

} // namespace korvane::doublelipped
