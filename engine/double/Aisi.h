// AISI S100 effective sections of the double lipped channel: uniform
// compression and major-axis bending (flange 2 and lip 2 compressed), with
// holes along the member in the web. Widths are AISI flat widths of one
// channel; the gross section and the corner and notional fields are those
// of the EC procedures (quarter-annulus corners).
#pragma once

#include <cstdint>

#include "Korvane.h"

namespace korvane::doublelipped {

// The chain of DoubleLippedChannelFullEffSectionUniformCompAISI: gross step,
// stress test, lips (B3.1), flanges with their lip stiffeners (B4), web
// (B2.1, B2.2 or the strips beside non-circular holes), tred1 = tred2 = t,
// the effective section (eeNy included), FullyEffective.
void aisiUniformCompression(const TGeometryDoubleLippedChannel &geometry, uint8_t HoleFlag, const THoleDataAISI &holes,
                            double E, double Nu, double F, double Tcoat, TEffGeometryDoubleLippedChannel &effGeom,
                            TGrossSectionPropertiesDouble &gross, int32_t &FullyEffective,
                            TEffSectionPropertiesDouble &eff);

// The chain of DoubleLippedChannelFullEffSectionBendXAISI: gross step,
// stress test, lip 2 under its stress gradient (B3.2), flange 2 with lip 2
// (B4), the web under the stress gradient (B2.3) with the neutral-axis
// iteration, the tension side whole, the C-web holes (B2.4, once, after the
// iteration; the web part next to flange 1 stops at the hole), the
// effective section and FullyEffective.
void aisiMajorAxisBending(const TGeometryDoubleLippedChannel &geometry, uint8_t HoleFlag, double E, double Nu,
                          double F, double Tcoat, const THoleDataAISI &holes, TEffGeometryDoubleLippedChannel &effGeom,
                          TGrossSectionPropertiesDouble &gross, int32_t &FullyEffective,
                          TEffSectionPropertiesDouble &eff);

} // namespace korvane::doublelipped
