// The drawing records of an effective geometry of the back-to-back channel
// with double-bent lips: each field takes the engine record's field of the
// same name; rc and t have no field there.
#pragma once

#include "Korvane.h"

namespace korvane::doubleplus {

void drawingRecords(const TEffGeometryDoubleLippedChannelPLUS &e, TGeometryEffSectionDoubleLippedChannelPLUSuni &uni,
                    TGeometrySectionDoubleLippedChannelPLUSAdd &add);

} // namespace korvane::doubleplus
