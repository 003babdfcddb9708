// Net and effective-net section of the back-to-back channel with double-bent
// lips: the single channel's net model and effective-net area serve one
// channel of the pair, both channels carry the same holes, and the pair is
// summed about its own axes. Lengths in cm.
#pragma once

#include <optional>

#include "Korvane.h"
#include "common/Precision.h"

namespace korvane::doubleplus {

// DoubleLippedChannelPLUSNetSectionProperties: every field of net, web holes
// of diameter dia0w, flange holes of diameter dia0f (the record's diameters
// are not read). NumberHolesWeb outside 0..4 ends the chain as an invalid
// operation before anything is written. A section with a flat part of zero or
// negative length is refused (checkFlatLengths) with nothing written.
void netSection(const TGeometryDoubleLippedChannelPLUS &geometry, const TSectionHoleArrangement &holes, Real dia0w,
                Real dia0f, double Tcoat, TNetSectionPropertiesDouble &net);

// DoubleLippedChannelPLUSEffNetSectionProperties: twice the effective-net
// area of one channel, from the widths and t of a uniform-compression record
// and the holes with the record's own diameters; the corner radius formed
// afresh from the geometry, r + tg/2. None after the refusal of a section
// with a flat part of zero or negative length.
std::optional<Real> effectiveNetArea(const TGeometryDoubleLippedChannelPLUS &geometry, const TEffGeometryDoubleLippedChannelPLUS &effGeom,
                      const TSectionHoleArrangement &holes);

} // namespace korvane::doubleplus
