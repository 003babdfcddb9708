// AISI S100 effective section of the single lipped channel in uniform
// compression at the stress |F|, with holes along the member in the web.
#pragma once

#include <cstdint>

#include "Korvane.h"

namespace korvane::lipped {

// The chain of LippedChannelFullEffSectionUniformCompAISI: the gross step,
// the stress test, lips (B3.1), flanges with their lip stiffeners (B4), web
// (B2.1, B2.2 or the strips beside non-circular holes), tred1 = tred2 = t,
// the effective section and FullyEffective. A refusal reports its message
// and ends the chain with the later outputs unwritten.
void aisiUniformCompression(const TGeometryFullSectionLippedChannel &geometry, uint8_t HoleFlag,
                            const THoleDataAISI &holes, double E, double Nu, double F, double Tcoat,
                            TGrossSectionPropertiesSingle &gross, TEffGeometryLippedChannel &effGeom,
                            int32_t &FullyEffective, TEffSectionPropertiesSingle &eff);

} // namespace korvane::lipped
