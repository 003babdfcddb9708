// Uniform compression of the double lipped channel: flanges and web internal
// elements with ψ = 1 and kσ = 4, lips edge folds (EN 1993-1-5 4.4,
// EN 1993-1-3 5.5.3.2(5)), the two equal edge stiffeners treated for
// distortional buckling (EN 1993-1-3 5.5.3.2, kf = 1), then the effective
// section of the pair.
#pragma once

#include <cstdint>

#include "DoubleCase.h"
#include "Korvane.h"

namespace korvane::doublelipped {

// What the chain computed on its way, for inspection.
struct UniformCompressionTrace {
    ReducedPlate flange{}, lip{}, web{};
    StiffenerOutcome stiffener; // stiffener 1; stiffener 2 is its copy
    double firstPassFlangeAtLip = 0.0, firstPassLip = 0.0; // widths after the first χd pass
};

// The chain of one procedure under the given rules (Eurocode for the EC and
// detailed procedures, SP): gross step (SP: approximate corner moment),
// input checks, flanges, lips, edge stiffeners, web, effective section,
// FullyEffective. A refusal ends the chain, later outputs as the caller left
// them.
void uniformCompression(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesDouble &gross,
                        TEffGeometryDoubleLippedChannel &effGeom, int32_t &FullyEffective,
                        TEffSectionPropertiesDouble &eff, UniformCompressionTrace *trace = nullptr);

} // namespace korvane::doublelipped
