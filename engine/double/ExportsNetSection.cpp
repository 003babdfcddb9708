// Exports of the net and effective-net section of the double lipped channel.
#include "NetSection.h"
#include "common/ArithmeticGuard.h"
#include "common/NetSectionExports.h"

extern "C" {

// The geometry and the hole arrangement are copied into locals before netSection runs. If
// checkFlatLengths refuses the section, netSection returns before writing anything, and *Net keeps
// whatever the caller put in it.
void DoubleLippedChannelNetSectionProperties(
    KORVANE_NET_SECTION_PARAMETERS_OF(TGeometryDoubleLippedChannel, TNetSectionPropertiesDouble))
{
    korvane::runGuarded([&] {
        const TGeometryDoubleLippedChannel geometry = *Geometry;
        const TSectionHoleArrangement holes = *Holes;
        korvane::doublelipped::netSection(geometry, holes, Dia0w, Dia0f, Tcoat, *Net);
    });
}

void DoubleLippedChannelEffNetSectionProperties(
    KORVANE_EFF_NET_SECTION_PARAMETERS_OF(TGeometryDoubleLippedChannel, TEffGeometryDoubleLippedChannel))
{
    korvane::runGuarded([&] {
        const TGeometryDoubleLippedChannel geometry = *Geometry;
        const TEffGeometryDoubleLippedChannel effGeom = *EffGeom;
        const TSectionHoleArrangement holes = *Holes;
        // *AeffNet is written only when effectiveNetArea returns a value. A refused section leaves
        // it untouched, so callers should preset it.
        if (const auto area = korvane::doublelipped::effectiveNetArea(geometry, effGeom, holes, Tcoat))
            *AeffNet = korvane::stored(*area);
    });
}

} // extern "C"
