// The steps with which every procedure of the single lipped channel starts:
// the gross step, then the input checks of its variant. A later step may
// only run when these return true; after a false the procedure returns at
// once (its message has been reported).
#pragma once

#include "Korvane.h"
#include "LippedChannelGross.h"
#include "common/DesignInputs.h"

namespace korvane::lipped {

// Stress-driven procedures (uniform compression and the three bending cases):
// the gross step with the given shear-centre text, then the EC and detailed
// checks (Eurocode) or the SP checks with the family's texts.
[[nodiscard]] bool startStressDrivenCase(DesignRules rules, const TGeometryFullSectionLippedChannel &geometry,
                                         double Fy, double GammaM0, double SigmaComEd, double Tcoat,
                                         const char *shearCentreWarning, TGrossSectionPropertiesSingle &gross,
                                         TEffGeometryLippedChannel &effGeom, LippedChannelGross &work,
                                         CheckedStresses &checked);
[[nodiscard]] bool startStressDrivenCase(DesignRules rules, const TGeometryFullSectionLippedChannel &geometry,
                                         double Fy, double GammaM0, double SigmaComEd, double Tcoat,
                                         const char *shearCentreWarning, TGrossSectionPropertiesSingle &gross,
                                         TEffGeometryLippedChannelBend &effGeom, LippedChannelGross &work,
                                         CheckedStresses &checked);

// Axial force with centroid shift and given major-axis moment: the gross
// step with the one-blank shear-centre text, then the yield-strength check
// alone (its three-blank text).
[[nodiscard]] bool startForceCase(const TGeometryFullSectionLippedChannel &geometry, double Fy, double GammaM0,
                                  double Tcoat, TGrossSectionPropertiesSingle &gross,
                                  TEffGeometryLippedChannel &effGeom, LippedChannelGross &work,
                                  CheckedStresses &checked);
[[nodiscard]] bool startForceCase(const TGeometryFullSectionLippedChannel &geometry, double Fy, double GammaM0,
                                  double Tcoat, TGrossSectionPropertiesSingle &gross,
                                  TEffGeometryLippedChannelBend &effGeom, LippedChannelGross &work,
                                  CheckedStresses &checked);

} // namespace korvane::lipped
