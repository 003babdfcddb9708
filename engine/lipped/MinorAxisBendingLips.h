// Bending of the single lipped channel about its minor axis (y, parallel to
// the web) in the sense that compresses the lips: the stress varies linearly
// with x and is zero at the gross centroid. The web lies on the tension side
// and stays whole; each flange is an internal element with its own stress
// reversal (EN 1993-1-5 4.4, Table 4.1), the lips are edge folds in uniform
// compression (EN 1993-1-3 5.5.3.2(5)), both edge stiffeners are treated for
// distortional buckling with the stress that the bending gives at each
// stiffener (EN 1993-1-3 5.5.3.2).
#pragma once

#include <cstdint>

#include "EdgeStiffenerStep.h"
#include "Korvane.h"
#include "StressCaseArguments.h"
#include "common/DesignInputs.h"
#include "common/PlateReduction.h"

namespace korvane::lipped {

// A flange under the minor-axis stress reversal.
struct MinorAxisFlange {
    double bt = 0.0;   // part of the notional width in tension: from the web corner to the gross centroid, cm
    double bc = 0.0;   // part in compression: from the gross centroid to the lip corner, cm
    bool whole = false; // bc ≤ 0: the flange lies wholly in tension, its lip and stiffener are whole
    double psi = 0.0;  // −bt/bc, the stress at the web end over that at the lip end (0 where whole)
    Real kSigma = 0.0L;
    ReducedPlate reduced{}; // of the whole notional width at this ψ
};

// What the chain computed on its way, for inspection.
struct MinorAxisBendingLipsTrace {
    MinorAxisFlange flange[2];
    ReducedPlate lip[2]{};
    DistortionalStepOutcome stiffeners;
    // The compressive stress at each stiffener's centroid that its reduced
    // thickness was taken at; 0 where none was computed.
    double stiffenerStress[2] = {0.0, 0.0};
    // SP rules: the abscissa of the centroid of the reduced section.
    double reducedCentroid = 0.0;
};

// The whole chain of one procedure under the given rules (Eurocode for the
// EC and detailed procedures, SP), in this order: the gross section, the
// input checks, flange 1, flange 2, lip 1, lip 2, the edge stiffeners with
// their reduced thicknesses, the completion of the flanges with their
// tension parts and the whole web, the effective section and FullyEffective.
// A flange whose compressed length is zero or less (the centroid at or
// beyond its lip corner) is whole with its lip; its stiffener keeps t, and
// the other flange's stiffener is then the only compressed one (kf = 0).
// A refused input is reported and ends the chain, leaving every later output
// as the caller had it.
void minorAxisBendingLips(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                          TEffGeometryLippedChannel &effGeom, int32_t &FullyEffective,
                          TEffSectionPropertiesSingle &eff, MinorAxisBendingLipsTrace *trace = nullptr);

} // namespace korvane::lipped
