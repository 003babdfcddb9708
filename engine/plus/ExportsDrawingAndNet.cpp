// Exports of the channel with double-bent lips that need no load case: the
// drawing records of an effective geometry, and the net and effective-net
// sections.
#include "NetSection.h"
#include "PlusMessages.h"
#include "common/ArithmeticGuard.h"
#include "common/NetSectionExports.h"

extern "C" {

void LippedChannelPLUStransform(const TEffGeometryLippedChannelPLUS *EffGeom,
                                TGeometryEffSectionLippedChannelPLUSuni *Uni, TGeometrySectionLippedChannelPLUSAdd *Add)
{
    // Read whole first, so that an output may share the input's storage.
    const TEffGeometryLippedChannelPLUS e = *EffGeom;
    *Uni = {e.d1e, e.d1i, e.b1e1, e.b1i, e.b1e2, e.he1, e.hi, e.he2, e.b2e1, e.b2i, e.b2e2, e.d2e, e.d2i,
            e.tred1, e.tred2};
    *Add = {e.dp1, e.cp1, e.bp1, e.hp, e.bp2, e.cp2, e.dp2, e.rc, e.t, e.gr11, e.gr13, e.gr24,
            e.deltaB11, e.deltaB13, e.deltaB24};
}

void LippedChannelPLUSNetSectionProperties(
    KORVANE_NET_SECTION_PARAMETERS_OF(TGeometryFullSectionLippedChannelPLUS, TNetSectionPropertiesSingle))
{
    korvane::runGuarded([&] {
        const TGeometryFullSectionLippedChannelPLUS geometry = *Geometry;
        const TSectionHoleArrangement holes = *Holes;
        const korvane::plus::PlusSection s = korvane::plus::preparePlusSection(geometry, Tcoat);
        if (!korvane::plus::checkFlatLengths(s, korvane::plus::kFamilyName, korvane::plus::SideNaming::Numbered))
            return;
        const auto elements = korvane::plus::netSectionElements(s, geometry, holes, Dia0w, Dia0f);
        korvane::checkArithmeticFaults();
        korvane::plus::writeNetProperties(s, korvane::sumElements(elements), *Net);
    });
}

void LippedChannelPLUSEffNetSectionProperties(
    KORVANE_EFF_NET_SECTION_PARAMETERS_OF(TGeometryFullSectionLippedChannelPLUS, TEffGeometryLippedChannelPLUS))
{
    (void)Tcoat; // the coating is not read
    korvane::runGuarded([&] {
        const TGeometryFullSectionLippedChannelPLUS geometry = *Geometry;
        const TEffGeometryLippedChannelPLUS effGeom = *EffGeom;
        const TSectionHoleArrangement holes = *Holes;
        // The lengths as effectiveNetArea takes them, from the outside dimensions.
        if (!korvane::plus::checkFlatLengths(korvane::plus::preparePlusSection(geometry, 0.0),
                                             korvane::plus::kFamilyName, korvane::plus::SideNaming::Numbered))
            return;
        *AeffNet = korvane::stored(korvane::plus::effectiveNetArea(geometry, effGeom, holes));
    });
}

} // extern "C"
