// Bending of the single lipped channel about its major axis (x, parallel to
// the flanges) in the sense that compresses flange 2 and lip 2. Flange 1 and
// lip 1 are in tension and stay whole; flange 2 and lip 2 are reduced as in
// uniform compression at the design stress, the stiffener of flange 2 is
// treated for distortional buckling with one compressed flange (EN 1993-1-3
// 5.5.3.1, 5.5.3.2), and the web is reduced under the stress gradient that
// the neutral axis of the partly effective section gives (EN 1993-1-5 4.4).
#pragma once

#include <array>
#include <cstdint>

#include "BendingWeb.h"
#include "EdgeStiffenerStep.h"
#include "LippedChannelGross.h"
#include "Korvane.h"
#include "StressCaseArguments.h"
#include "common/DesignInputs.h"
#include "common/PlateReduction.h"

namespace korvane::lipped {

// What the chain computed on its way, for inspection.
struct MajorAxisBendingTrace {
    ReducedPlate flange2{}, lip2{};
    StiffenerOutcome stiffener;
    double zcFirst = 0.0;    // the first estimate of the neutral axis
    WebInBending web;        // the web as it was last reduced
    int neutralAxisPasses = 0; // passes of the SP neutral-axis iteration
    // zc after each pass of that iteration (index 0 the first estimate).
    std::array<double, kMaxNeutralAxisPasses + 1> zc{};
};

// The effective widths of the chain, after its input checks: flange 2,
// lip 2, the edge stiffener of flange 2, the first neutral-axis estimate and
// the web, and under the SP rules the neutral-axis iteration. The record's
// width fields and tred2 are written as they are computed. Returns false
// after a refusal (its message is out). The trace is reset first.
bool majorAxisEffectiveWidths(DesignRules rules, const PlateDesign &design, uint8_t DistFlag,
                              const LippedChannelGross &work, TEffGeometryLippedChannelBend &effGeom,
                              MajorAxisBendingTrace &trace);

// The whole chain of one procedure under the given rules (Eurocode for the
// EC and detailed procedures, SP): the gross section, the input checks,
// flange 2, lip 2, the edge stiffener of flange 2, the first neutral-axis
// estimate and the web; under the SP rules, when the web has an ineffective
// zone, the neutral axis is found again with the effective web and the web
// reduced anew until zc changes by less than 0.1 % (at most 50 passes); then
// the effective section and FullyEffective. A refused input is reported and
// ends the chain, leaving every later output as the caller had it.
void majorAxisBending(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                      TEffGeometryLippedChannelBend &effGeom, int32_t &FullyEffective,
                      TEffSectionPropertiesSingle &eff, MajorAxisBendingTrace *trace = nullptr);

} // namespace korvane::lipped
