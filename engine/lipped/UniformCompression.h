// Uniform compression of the single lipped channel: the whole section under
// one compressive stress. Flanges and web are internal elements with ψ = 1
// and kσ = 4, the lips edge folds (EN 1993-1-5 4.4, EN 1993-1-3 5.5.3.2(5)),
// both edge stiffeners are treated for distortional buckling (EN 1993-1-3
// 5.5.3.2), and the effective section follows.
#pragma once

#include <cstdint>

#include "EdgeStiffenerStep.h"
#include "Korvane.h"
#include "StressCaseArguments.h"
#include "common/DesignInputs.h"
#include "common/PlateReduction.h"

namespace korvane::lipped {

// What the chain computed on its way, for inspection.
struct UniformCompressionTrace {
    ReducedPlate flange1, flange2, lip1, lip2, web;
    DistortionalStepOutcome stiffeners;
};

// The whole chain of one procedure under the given rules (Eurocode for the
// EC and detailed procedures, SP), in this order: the gross section, the
// input checks, flange 1, flange 2, lip 1, lip 2, the edge stiffeners, the
// web, the effective section properties, then FullyEffective. A refused
// input (shear centre, input checks, or a negative reduction factor of the
// SP reduced-stress form) is reported and ends the chain, leaving every
// later output as the caller had it.
void uniformCompression(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                        TEffGeometryLippedChannel &effGeom, int32_t &FullyEffective,
                        TEffSectionPropertiesSingle &eff, UniformCompressionTrace *trace = nullptr);

} // namespace korvane::lipped
