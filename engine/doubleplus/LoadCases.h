// The load cases of the back-to-back channel with double-bent lips: the
// chains that the EC, SP and detailed exports run. Each writes the section
// constants of effGeom and the gross record, checks its inputs, then the
// effective widths, the effective record and FullyEffective last; a message
// ends the chain with the later outputs as the caller left them.
#pragma once

#include <cstdint>

#include "DoublePlusCase.h"
#include "Korvane.h"

namespace korvane::doubleplus {

// Every plate of both channels compressed with the same stress (ψ = 1): the
// bottom flange, return and stiffener found once and copied to the top.
void uniformCompression(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesDouble &gross,
                        TEffGeometryDoubleLippedChannelPLUS &effGeom, int32_t &FullyEffective,
                        TEffSectionPropertiesDouble &eff);

// Bending about x with the top flanges compressed: the top flange, return,
// stiffener and the compressed zone of the web reduced, the bottom half
// whole. upperModulus, when given, receives the gross modulus as soon as the
// gross step has written it (the detailed procedure's second copy).
void majorAxisBending(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesDouble &gross,
                      TEffGeometryDoubleLippedChannelPLUS &effGeom, int32_t &FullyEffective,
                      TEffSectionPropertiesDouble &eff, double *upperModulus = nullptr);

} // namespace korvane::doubleplus
