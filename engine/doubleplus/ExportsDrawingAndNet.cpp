// Exports of the drawing records, the net and the effective-net section of
// the back-to-back channel with double-bent lips.
#include "DrawingRecords.h"
#include "NetSection.h"
#include "common/ArithmeticGuard.h"
#include "common/NetSectionExports.h"

extern "C" {
void DoubleLippedChannelPLUStransform(const TEffGeometryDoubleLippedChannelPLUS *EffGeom,
                                      TGeometryEffSectionDoubleLippedChannelPLUSuni *Uni,
                                      TGeometrySectionDoubleLippedChannelPLUSAdd *Add)
{
    korvane::doubleplus::drawingRecords(*EffGeom, *Uni, *Add);
}

void DoubleLippedChannelPLUSNetSectionProperties(
    KORVANE_NET_SECTION_PARAMETERS_OF(TGeometryDoubleLippedChannelPLUS, TNetSectionPropertiesDouble))
{
    korvane::runGuarded([&] { korvane::doubleplus::netSection(*Geometry, *Holes, Dia0w, Dia0f, Tcoat, *Net); });
}

void DoubleLippedChannelPLUSEffNetSectionProperties(
    KORVANE_EFF_NET_SECTION_PARAMETERS_OF(TGeometryDoubleLippedChannelPLUS, TEffGeometryDoubleLippedChannelPLUS))
{
    // The effective widths and t come from EffGeom: the coating is not read.
    (void)Tcoat;
    korvane::runGuarded([&] {
        if (const auto area = korvane::doubleplus::effectiveNetArea(*Geometry, *EffGeom, *Holes))
            *AeffNet = korvane::stored(*area);
    });
}
} // extern "C"
