// The effective-property record of a single (open, singly symmetric or
// unsymmetric) channel from the sums of its effective elements. Shared by
// the single-section families; each passes its own extreme fibre on the lip
// side.
#pragma once

#include "ElementSums.h"
#include "Korvane.h"
#include "Precision.h"

namespace korvane {

// The fibre on the lip side: the farthest lip line from the web midline (cm)
// and the half thickness added to it (the mean reduced thickness of the two
// stiffeners, halved, as these sections have always been measured).
struct LipSideFibreLine {
    Real lipLine = 0.0L;
    Real halfThickness = 0.0L;
};

// EN 1993-1-5 4.3: properties of the effective cross-section. Area,
// centroid and second moments from the sums; extreme-fibre distances from
// the outer faces of flange 1 and of the web (half the core thickness t
// beyond the midlines) and to flange 2 over the core depth hg − Tcoat;
// radii of gyration, elastic moduli and the shift eN of the effective
// centroid from the gross one. Every field written, in record order.
void writeSingleEffectiveProperties(const SectionSums &sums, double t, double hg, double Tcoat,
                                    const LipSideFibreLine &lipFibre, const TGrossSectionPropertiesSingle &gross,
                                    TEffSectionPropertiesSingle &out);

} // namespace korvane
