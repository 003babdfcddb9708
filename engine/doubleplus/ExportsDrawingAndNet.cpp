// Exports of the drawing records, the net and the effective-net section of
// the back-to-back channel with double-bent lips.
#include "DrawingRecords.h"
#include "NetSection.h"
#include "common/ArithmeticGuard.h"

extern "C" {
void DoubleLippedChannelPLUStransform(const TEffGeometryDoubleLippedChannelPLUS *EffGeom,
                                      TGeometryEffSectionDoubleLippedChannelPLUSuni *Uni,
                                      TGeometrySectionDoubleLippedChannelPLUSAdd *Add)
{
    korvane::doubleplus::drawingRecords(*EffGeom, *Uni, *Add);
}

void DoubleLippedChannelPLUSNetSectionProperties(const TGeometryDoubleLippedChannelPLUS *Geometry,
                                                 const TSectionHoleArrangement *Holes,
                                                 TNetSectionPropertiesDouble *Net, double Dia0w, double Dia0f,
                                                 double Tcoat)
{
    korvane::runGuarded([&] { korvane::doubleplus::netSection(*Geometry, *Holes, Dia0w, Dia0f, Tcoat, *Net); });
}

void DoubleLippedChannelPLUSEffNetSectionProperties(const TGeometryDoubleLippedChannelPLUS *Geometry,
                                                    const TEffGeometryDoubleLippedChannelPLUS *EffGeom,
                                                    const TSectionHoleArrangement *Holes, double Tcoat,
                                                    double *AeffNet)
{
    // The effective widths and t come from EffGeom: the coating is not read.
    (void)Tcoat;
    korvane::runGuarded(
        [&] { *AeffNet = korvane::stored(korvane::doubleplus::effectiveNetArea(*Geometry, *EffGeom, *Holes)); });
}
} // extern "C"
