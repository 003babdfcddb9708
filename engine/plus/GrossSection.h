// Gross section of the channel with double-bent lips: the first step of
// every procedure of the family.
#pragma once

#include <array>

#include "Korvane.h"
#include "PlusSection.h"

namespace korvane::plus {

// The thirteen elements of the rounded-corner model at t, from the free edge
// of return 1 to that of return 2.
std::array<SectionElement, 13> grossElements(const PlusSection &s);

// Mass per metre (kg/m) of the channel of the given core area (cm²): zinc
// on both faces of the developed length and the steel of the core.
double channelWeight(const PlusSection &s, double area);

// Writes the section constants of the effective-geometry record (rc to dp2),
// then every field of the gross record: the rounded-corner model of thirteen
// elements for area, centroid, second moments, fibres, moduli and weight;
// the line model through the eight midline nodes for IIxy, torsion, warping
// and the shear centre. When the shear centre has no solution it reports
// shearCentreWarning (warning icon) and returns false, leaving IIw to XXci
// unwritten. A section with a flat part of zero or negative length is refused
// after the gross record is written (checkFlatLengths) and gives false. work
// receives the working values.
[[nodiscard]] bool grossSectionStep(const TGeometryFullSectionLippedChannelPLUS &geometry, double Tcoat,
                                    const char *shearCentreWarning, TGrossSectionPropertiesSingle &gross,
                                    TEffGeometryLippedChannelPLUS &effGeom, PlusSection &work);

} // namespace korvane::plus
