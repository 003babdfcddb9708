// Bending of the single lipped channel about its minor axis (y, parallel to
// the web) in the sense that compresses the web: only the web is reduced, as
// an internal element in uniform compression (ψ = 1, kσ = 4, EN 1993-1-5
// 4.4); the flanges and lips lie on the tension side and stay whole at the
// core thickness. No edge stiffener is treated, whatever DistFlag is.
#pragma once

#include <cstdint>

#include "Korvane.h"
#include "StressCaseArguments.h"
#include "common/DesignInputs.h"
#include "common/PlateReduction.h"

namespace korvane::lipped {

struct MinorAxisBendingWebTrace {
    ReducedPlate web{};
};

// The whole chain of one procedure under the given rules (Eurocode for the
// EC and detailed procedures, SP): the gross section, the input checks, the
// web, the whole flanges and lips, the effective section and FullyEffective.
// A refused input is reported and ends the chain, leaving every later output
// as the caller had it.
void minorAxisBendingWeb(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                         TEffGeometryLippedChannel &effGeom, int32_t &FullyEffective,
                         TEffSectionPropertiesSingle &eff, MinorAxisBendingWebTrace *trace = nullptr);

} // namespace korvane::lipped
