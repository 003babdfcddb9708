// Exports of the net and effective-net section of the single lipped channel.
#include "GrossSection.h"
#include "NetSection.h"
#include "common/ArithmeticGuard.h"

extern "C" {

void LippedChannelNetSectionProperties(const TGeometryFullSectionLippedChannel *Geometry,
                                       const TSectionHoleArrangement *Holes, TNetSectionPropertiesSingle *Net,
                                       double Dia0w, double Dia0f, double Tcoat)
{
    korvane::runGuarded([&] {
        const TGeometryFullSectionLippedChannel geometry = *Geometry;
        const TSectionHoleArrangement holes = *Holes;
        const korvane::lipped::LippedChannelGross work = korvane::lipped::prepareLippedChannel(geometry, Tcoat);
        const auto elements = korvane::lipped::netSectionElements(work, geometry, holes, Dia0w, Dia0f,
                                                                  korvane::lipped::rightCornerOwnSingle);
        korvane::lipped::writeNetProperties(work, korvane::sumElements(elements), *Net);
    });
}

void LippedChannelEffNetSectionProperties(const TGeometryFullSectionLippedChannel *Geometry,
                                          const TEffGeometryLippedChannel *EffGeom,
                                          const TSectionHoleArrangement *Holes, double Tcoat, double *AeffNet)
{
    korvane::runGuarded([&] {
        const TGeometryFullSectionLippedChannel geometry = *Geometry;
        const TEffGeometryLippedChannel effGeom = *EffGeom;
        const TSectionHoleArrangement holes = *Holes;
        const korvane::lipped::LippedChannelGross work = korvane::lipped::prepareLippedChannel(geometry, Tcoat);
        *AeffNet = korvane::stored(korvane::lipped::effectiveNetArea(work, geometry, effGeom, holes));
    });
}

} // extern "C"
