// Exports of the drawing transforms.
#include "DrawingTransforms.h"
#include "common/ArithmeticGuard.h"

using korvane::lipped::WidthKind;

extern "C" {

// Fills the drawing records Uni and Add from the single channel's effective geometry with
// WidthKind::Notional widths. The CAISI form below differs only in WidthKind::AisiFlat.
void LippedChannelTransformC(const TEffGeometryLippedChannel *EffGeom, TGeometryEffSectionLippedChannelUni *Uni,
                             TGeometrySectionLippedChannelAdd *Add)
{
    // Every export dereferences the caller's pointers inside runGuarded, so none of them may be
    // null.
    korvane::runGuarded([&] { korvane::lipped::transformChannel(WidthKind::Notional, *EffGeom, *Uni, *Add); });
}

void LippedChannelTransformCAISI(const TEffGeometryLippedChannel *EffGeom, TGeometryEffSectionLippedChannelUni *Uni,
                                 TGeometrySectionLippedChannelAdd *Add)
{
    korvane::runGuarded([&] { korvane::lipped::transformChannel(WidthKind::AisiFlat, *EffGeom, *Uni, *Add); });
}

// The bending forms also need the full geometry, because their effective record is the bend
// variant. They call transformChannelBend, and the AISI form again changes only the width kind.
void LippedChannelTransform(const TGeometryFullSectionLippedChannel *Geometry,
                            const TEffGeometryLippedChannelBend *EffGeom, TGeometryEffSectionLippedChannelUni *Uni,
                            TGeometrySectionLippedChannelAdd *Add)
{
    korvane::runGuarded(
        [&] { korvane::lipped::transformChannelBend(WidthKind::Notional, *Geometry, *EffGeom, *Uni, *Add); });
}

void LippedChannelTransformAISI(const TGeometryFullSectionLippedChannel *Geometry,
                                const TEffGeometryLippedChannelBend *EffGeom,
                                TGeometryEffSectionLippedChannelUni *Uni, TGeometrySectionLippedChannelAdd *Add)
{
    korvane::runGuarded(
        [&] { korvane::lipped::transformChannelBend(WidthKind::AisiFlat, *Geometry, *EffGeom, *Uni, *Add); });
}

// The double-channel pair reads only the double channel's effective geometry and writes its own
// Uni and Add record types. Its AISI form below again changes only WidthKind.
void DoubleLippedChannelTransform(const TEffGeometryDoubleLippedChannel *EffGeom,
                                  TGeometryEffDoubleLippedChannelUni *Uni, TGeometryEffDoubleLippedChannelAdd *Add)
{
    korvane::runGuarded([&] { korvane::lipped::transformDoubleChannel(WidthKind::Notional, *EffGeom, *Uni, *Add); });
}

void DoubleLippedChannelTransformAISI(const TEffGeometryDoubleLippedChannel *EffGeom,
                                      TGeometryEffDoubleLippedChannelUni *Uni,
                                      TGeometryEffDoubleLippedChannelAdd *Add)
{
    korvane::runGuarded([&] { korvane::lipped::transformDoubleChannel(WidthKind::AisiFlat, *EffGeom, *Uni, *Add); });
}

} // extern "C"
