// Gross section of the single lipped channel: the first step of every
// procedure of the family.
#pragma once

#include "Korvane.h"
#include "LippedChannelGross.h"

namespace korvane::lipped {

// Derives the working quantities from the outside dimensions and the coating
// (no output is written). A core thickness tg − Tcoat of zero or less has no
// section and ends the chain as an invalid operation.
LippedChannelGross prepareLippedChannel(const TGeometryFullSectionLippedChannel &geometry, double Tcoat);

// Refuses a section with a flat part (web, flange, lip) of zero or negative
// length, then one whose inward lip reaches the web: reports the message
// naming the part or the lip and gives false.
[[nodiscard]] bool checkSectionShape(const TGeometryFullSectionLippedChannel &geometry, const LippedChannelGross &work);

// The gross step: writes the twelve notional-geometry fields of the
// effective-geometry record, then every field of the gross record in the
// order of the chain. When the shear-centre equations have a zero
// determinant it reports shearCentreWarning (warning icon) and returns false,
// leaving IIw, IIt, WWt, wwmax, WWw, IIp, Xci, YYci and XXci unwritten. A
// section with a flat part of zero or negative length, or with an inward lip
// that reaches the web, is refused after the gross record is written
// (checkSectionShape) and gives false.
// work receives the working quantities for the later steps.
[[nodiscard]] bool grossSectionStep(const TGeometryFullSectionLippedChannel &geometry, double Tcoat,
                                    const char *shearCentreWarning, TGrossSectionPropertiesSingle &gross,
                                    TEffGeometryLippedChannel &effGeom, LippedChannelGross &work);
[[nodiscard]] bool grossSectionStep(const TGeometryFullSectionLippedChannel &geometry, double Tcoat,
                                    const char *shearCentreWarning, TGrossSectionPropertiesSingle &gross,
                                    TEffGeometryLippedChannelBend &effGeom, LippedChannelGross &work);

} // namespace korvane::lipped
