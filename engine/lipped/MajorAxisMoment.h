// A given bending moment Mx about the major axis of the single lipped
// channel, compressing flange 2 and lip 2: the stress in the compressed
// flange follows from the effective section modulus and the effective
// section from the stress, so the major-axis bending chain (Eurocode rules,
// one neutral-axis estimate) is repeated, each cycle at σ = |Mx|/Weff of the
// previous cycle, until that stress and the modulus at the outer fibre of
// flange 2 settle together.
#pragma once

#include <array>
#include <cstdint>

#include "ForceCaseArguments.h"
#include "Korvane.h"
#include "MajorAxisBending.h"
#include "common/OuterIteration.h"

namespace korvane::lipped {

struct MajorAxisMomentTrace {
    int cycles = 0;
    bool settled = false; // the last cycle settled before the cap
    int kept = 0;         // the cycle whose outputs stand
    // The stress each cycle was computed at, kN/cm², and the modulus it
    // gave, cm³.
    std::array<double, kMaxOuterCycles> sigma{};
    std::array<double, kMaxOuterCycles> modulus{};
    MajorAxisBendingTrace last; // the chain of the last cycle
};

// The whole chain of the procedure: the gross section, the yield-strength
// check (|Mx|, |Fy| and |γM0| are used), the outer iteration, and
// FullyEffective by the rule of major-axis bending. args.M is Mx; N and Ecc
// are not read. A refused input is reported and ends the chain, leaving
// every later output as the caller had it.
void majorAxisMoment(const ForceCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                     TEffGeometryLippedChannelBend &effGeom, int32_t &FullyEffective, TEffSectionPropertiesSingle &eff,
                     MajorAxisMomentTrace *trace = nullptr);

} // namespace korvane::lipped
