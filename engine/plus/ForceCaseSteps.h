// Steps that the force cases of the channel with double-bent lips share.
#pragma once

#include <cstdint>

#include "ForceCases.h"
#include "Korvane.h"
#include "PlusSection.h"
#include "common/DesignInputs.h"
#include "common/EdgeStiffener.h"
#include "common/ForceCaseRules.h"

namespace korvane::plus {

// The effective widths of one side in the record.
struct SideRecord {
    double &atWeb, &atLip, &ineffective; // flange: next to the web, next to the lip, ineffective
    double &returnEffective, &returnIneffective;
    double &tred;
};
SideRecord sideRecord(TEffGeometryLippedChannelPLUS &e, Side side);

// Nothing reduced: each flange and the web in two halves, the returns whole,
// tred1 = tred2 = t.
void writeWholeSection(const PlusSection &s, TEffGeometryLippedChannelPLUS &e);

// The plate design of the force cases: the Eurocode form at the acting
// stress (set per plate), the slenderness (1.052/√kσ)(b/t)√(fy/E). Fy, GammaM0
// as passed.
PlateDesign forceCaseDesign(const ForceCaseArguments &args);

// The stress across the section through its web-side fibre (x = xc − left)
// and its lip-side fibre (x = xc + right), x from the web midline.
forcecase::LinearStress stressAcross(double xc, double left, double right, double sigmaWeb, double sigmaLip);

// The stiffener's stresses of EN 1993-1-3 5.5.3.2(3) in a force case: the
// lip-side fibre stress and the stress of the line at the stiffener's
// centroid, bm − Xs from the web midline.
forcecase::StiffenerStress stiffenerStressOf(const PlusSection &s, Side side, const StiffenerSection &section,
                                             Real lipSideFibre, const forcecase::LinearStress &line);

} // namespace korvane::plus
