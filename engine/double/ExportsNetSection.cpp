// Exports of the net and effective-net section of the double lipped channel.
#include "NetSection.h"
#include "common/ArithmeticGuard.h"

extern "C" {

void DoubleLippedChannelNetSectionProperties(const TGeometryDoubleLippedChannel *Geometry,
                                             const TSectionHoleArrangement *Holes, TNetSectionPropertiesDouble *Net,
                                             double Dia0w, double Dia0f, double Tcoat)
{
    korvane::runGuarded([&] {
        const TGeometryDoubleLippedChannel geometry = *Geometry;
        const TSectionHoleArrangement holes = *Holes;
        korvane::doublelipped::netSection(geometry, holes, Dia0w, Dia0f, Tcoat, *Net);
    });
}

void DoubleLippedChannelEffNetSectionProperties(const TGeometryDoubleLippedChannel *Geometry,
                                                const TEffGeometryDoubleLippedChannel *EffGeom,
                                                const TSectionHoleArrangement *Holes, double Tcoat, double *AeffNet)
{
    korvane::runGuarded([&] {
        const TGeometryDoubleLippedChannel geometry = *Geometry;
        const TEffGeometryDoubleLippedChannel effGeom = *EffGeom;
        const TSectionHoleArrangement holes = *Holes;
        *AeffNet = korvane::stored(korvane::doublelipped::effectiveNetArea(geometry, effGeom, holes, Tcoat));
    });
}

} // extern "C"
