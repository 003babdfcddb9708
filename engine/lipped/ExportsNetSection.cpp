// Exports of the net and effective-net section of the single lipped channel.
#include "GrossSection.h"
#include "NetSection.h"
#include "common/ArithmeticGuard.h"
#include "common/NetSectionExports.h"

extern "C" {

void LippedChannelNetSectionProperties(
    KORVANE_NET_SECTION_PARAMETERS_OF(TGeometryFullSectionLippedChannel, TNetSectionPropertiesSingle))
{
    // runGuarded wraps the whole computation. A core thickness tg − Tcoat of zero or less raises
    // an invalid operation inside prepareLippedChannel, which ends the chain before any output is
    // written.
    korvane::runGuarded([&] {
        const TGeometryFullSectionLippedChannel geometry = *Geometry;
        const TSectionHoleArrangement holes = *Holes;
        const korvane::lipped::LippedChannelGross work = korvane::lipped::prepareLippedChannel(geometry, Tcoat);
        // checkSectionShape has already reported its message for a refused shape, so this return
        // leaves *Net unwritten.
        if (!korvane::lipped::checkSectionShape(geometry, work))
            return;
        // The net elements come from the gross working quantities with the hole diameters Dia0w
        // and Dia0f and rightCornerOwnSingle. Their sum is then turned into the Net record.
        const auto elements = korvane::lipped::netSectionElements(work, geometry, holes, Dia0w, Dia0f,
                                                                  korvane::lipped::rightCornerOwnSingle);
        korvane::lipped::writeNetProperties(work, korvane::sumElements(elements), *Net);
    });
}

// The effective-net form prepares and checks the section as the net form does. It reads the
// effective geometry given by an earlier effective-section procedure and writes only AeffNet.
void LippedChannelEffNetSectionProperties(
    KORVANE_EFF_NET_SECTION_PARAMETERS_OF(TGeometryFullSectionLippedChannel, TEffGeometryLippedChannel))
{
    korvane::runGuarded([&] {
        const TGeometryFullSectionLippedChannel geometry = *Geometry;
        const TEffGeometryLippedChannel effGeom = *EffGeom;
        const TSectionHoleArrangement holes = *Holes;
        const korvane::lipped::LippedChannelGross work = korvane::lipped::prepareLippedChannel(geometry, Tcoat);
        if (!korvane::lipped::checkSectionShape(geometry, work))
            return;
        *AeffNet = korvane::stored(korvane::lipped::effectiveNetArea(work, geometry, effGeom, holes));
    });
}

} // extern "C"
