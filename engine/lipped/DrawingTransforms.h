// Transforms of the engine's effective-geometry records into the drawing
// records of the section drawing. The plain transforms copy the notional
// widths of the EC and SP procedures; the AISI ones add to each effective
// flat width the part of the notional width that lies in its corner (deltaB,
// deltaB12, deltaB22). Each reads its input whole before it writes, so an
// output may share storage with the input.
#pragma once

#include "Korvane.h"

namespace korvane::lipped {

enum class WidthKind { Notional, AisiFlat };

void transformChannel(WidthKind kind, const TEffGeometryLippedChannel &effGeom,
                      TGeometryEffSectionLippedChannelUni &uni, TGeometrySectionLippedChannelAdd &add);

// Major-axis bending: flange 1 and lip 1 whole (flange in two halves, lip at
// its notional width cp1), tred1 = tg of the geometry.
void transformChannelBend(WidthKind kind, const TGeometryFullSectionLippedChannel &geometry,
                          const TEffGeometryLippedChannelBend &effGeom, TGeometryEffSectionLippedChannelUni &uni,
                          TGeometrySectionLippedChannelAdd &add);

void transformDoubleChannel(WidthKind kind, const TEffGeometryDoubleLippedChannel &effGeom,
                            TGeometryEffDoubleLippedChannelUni &uni, TGeometryEffDoubleLippedChannelAdd &add);

} // namespace korvane::lipped
