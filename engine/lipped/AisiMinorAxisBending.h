// AISI S100 effective sections of the single lipped channel bent about its
// minor axis: lips compressed, web compressed, and web compressed at the
// given stress.
#pragma once

#include <cstdint>

#include "Korvane.h"

namespace korvane::lipped {

enum class MinorAxisCase {
    LipsCompressed, // F at the outer face of the lips; web in tension
    WebCompressed,  // F at the lips (tension side); the web stress derived from it in every pass
    WebAtStress,    // F is the web's stress, computed once
};

// The chains of LippedChannelFullEffSectionBendYcomprLipAISI,
// …BendYcomprWebAISI and …BendYcomprWebAISI_: the gross step, the stress
// test, lips and web before the iteration, then the flanges under a stress
// gradient (B2.3) with the neutral axis of the effective section iterated
// to a fixed point (x̄ moving by less than 1e-6 of itself; at most 50
// passes, the cap's ring rule of AisiIteration.h after that), the effective
// section, and FullyEffective from the two flanges.
void aisiMinorAxisBending(MinorAxisCase which, const TGeometryFullSectionLippedChannel &geometry, uint8_t HoleFlag,
                          const THoleDataAISI &holes, double E, double Nu, double F, double Tcoat,
                          TGrossSectionPropertiesSingle &gross, TEffGeometryLippedChannel &effGeom,
                          int32_t &FullyEffective, TEffSectionPropertiesSingle &eff);

} // namespace korvane::lipped
