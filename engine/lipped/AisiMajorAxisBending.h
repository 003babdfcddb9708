// AISI S100 effective section of the single lipped channel bent about its
// major axis, flange 2 and lip 2 in compression, with C-web holes.
#pragma once

#include <cstdint>

#include "Korvane.h"

namespace korvane::lipped {

// The chain of LippedChannelFullEffSectionBendXAISI (Mode is not read): the
// gross step, the stress test, the compression lip under a stress gradient
// (B3.2), the compression flange with its lip stiffener (B4), the web under
// a stress gradient (B2.3) with its neutral axis iterated from the partly
// effective section, the C-web hole strip (B2.4) from dh/h = 0.38 on, also
// when the web is fully effective at the first estimate, and the effective
// section with the tension flange and lip whole.
void aisiMajorAxisBending(const TGeometryFullSectionLippedChannel &geometry, uint8_t HoleFlag, double E, double Nu,
                          double F, double Tcoat, const THoleDataAISI &holes, TGrossSectionPropertiesSingle &gross,
                          TEffGeometryLippedChannelBend &effGeom, int32_t &FullyEffective,
                          TEffSectionPropertiesSingle &eff);

} // namespace korvane::lipped
