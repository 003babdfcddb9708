// Net and effective-net section of the double lipped channel: the element
// model and the web-area rule of the single lipped channel applied to one
// channel of the pair, with the same holes in each channel, and doubled.
#pragma once

#include <optional>

#include "Korvane.h"
#include "common/Precision.h"

namespace korvane::doublelipped {

// DoubleLippedChannelNetSectionProperties: every field of net, web holes of
// diameter dia0w, flange holes of diameter dia0f. The corners take the
// double's quarter-annulus second moment and sit at 0.363·rm from both
// midlines.
// A section with a flat part of zero or negative length is refused
// (checkFlatLengths) with nothing written; so is it by effectiveNetArea,
// which then gives none.
void netSection(const TGeometryDoubleLippedChannel &geometry, const TSectionHoleArrangement &holes, Real dia0w,
                Real dia0f, double Tcoat, TNetSectionPropertiesDouble &net);

// DoubleLippedChannelEffNetSectionProperties: the effective area of the
// pair, from the notional widths of effGeom less the record's deltaB at
// every corner, less the holes with the record's diameters.
std::optional<Real> effectiveNetArea(const TGeometryDoubleLippedChannel &geometry, const TEffGeometryDoubleLippedChannel &effGeom,
                      const TSectionHoleArrangement &holes, double Tcoat);

} // namespace korvane::doublelipped
