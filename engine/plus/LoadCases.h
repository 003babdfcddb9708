// The stress-driven load cases of the channel with double-bent lips: the
// chains that the EC, SP and detailed exports run. Each writes the section
// constants of effGeom and the gross record, checks its inputs, then the
// effective widths, the effective record and FullyEffective last; a message
// ends the chain with the later outputs as the caller left them.
#pragma once

#include <cstdint>

#include "Korvane.h"
#include "StressCaseArguments.h"
#include "common/DesignInputs.h"

namespace korvane::plus {

// Every plate compressed with the same stress (ψ = 1), both edge stiffeners
// treated.
void uniformCompression(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                        TEffGeometryLippedChannelPLUS &effGeom, int32_t &FullyEffective,
                        TEffSectionPropertiesSingle &eff);

// Bending about x with flange 2 compressed: flange 2, return 2, edge
// stiffener 2 and the compressed zone of the web reduced.
void majorAxisBending(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                      TEffGeometryLippedChannelPLUS &effGeom, int32_t &FullyEffective,
                      TEffSectionPropertiesSingle &eff);

// Bending about y with the lips and returns compressed, the neutral axis
// through the gross centroid: the flanges under a stress gradient, the
// returns and both edge stiffeners reduced; the web whole.
void minorAxisBendingLips(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                          TEffGeometryLippedChannelPLUS &effGeom, int32_t &FullyEffective,
                          TEffSectionPropertiesSingle &eff);

// Bending about y with the web compressed: only the web is reduced, as a
// uniformly compressed internal plate.
void minorAxisBendingWeb(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                         TEffGeometryLippedChannelPLUS &effGeom, int32_t &FullyEffective,
                         TEffSectionPropertiesSingle &eff);

} // namespace korvane::plus
