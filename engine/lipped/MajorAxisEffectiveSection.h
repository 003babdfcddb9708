// The effective section of the single lipped channel bent about its major
// axis with flange 2 in compression: flange 1, lip 1 and the tension part of
// the web whole; the web's effective zone, flange 2 and lip 2 reduced, the
// stiffener of flange 2 at its reduced thickness.
#pragma once

#include <cstdint>

#include "Korvane.h"
#include "LippedChannelGross.h"

namespace korvane::lipped {

// Eleven elements, in the order of every sum: lip 1, corner 12, flange 1,
// corner 11 (gross); the web from corner 11 up to its ineffective zone
// (hp − he2 − hi − deltaB: the tension part and he1); he2 at flange 2;
// corner 21; flange 2 at the web; then at tred2 flange 2 at the lip, corner
// 22 and the effective flat part of lip 2. The lip-side fibre is the farther
// end of lip 1 (whole) and of lip 2's effective part, plus (t + tred2)/4.
void majorAxisEffectiveSectionProperties(const LippedChannelGross &work, const TEffGeometryLippedChannelBend &eff,
                                         const TGrossSectionPropertiesSingle &gross,
                                         TEffSectionPropertiesSingle &out);

// 1 when b2i, c2i and hi are at most 1e-6 and tred2 is at least 0.99999·t.
int32_t fullyEffectiveMajorAxis(const TEffGeometryLippedChannelBend &eff, double t);

} // namespace korvane::lipped
