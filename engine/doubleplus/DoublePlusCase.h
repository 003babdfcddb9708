// The steps that the stress-driven procedures of the back-to-back channel
// with double-bent lips share: the start (gross step, input checks, plate
// design), the flanges and returns reduced by the rules of the call with the
// family's messages, and a stiffener's plates split again in a pass of the
// distortional iteration.
#pragma once

#include <cstdint>
#include <optional>

#include "DoublePlusSection.h"
#include "Korvane.h"
#include "common/DesignInputs.h"
#include "common/PlateReduction.h"
#include "common/StressCaseInputs.h"
#include "plus/PlusStiffener.h"

namespace korvane::doubleplus {

using StressCaseArguments = StressCaseInputs<TGeometryDoubleLippedChannelPLUS>;

// The DistFlag value that asks for the distortional step.
inline constexpr uint8_t kTreatStiffeners = 1;

struct CaseStart {
    DoublePlusSection work;
    PlateDesign design;
};

// The gross step, then the checks of the EC and detailed procedures
// (Eurocode) or of the SP procedure with the family's texts, then the plate
// design of the call (the rounded Eurocode slenderness of the channels with
// double-bent lips). False after a refusal: the procedure returns.
[[nodiscard]] bool startStressCase(DesignRules rules, const StressCaseArguments &args, MajorFibre fibre,
                                   TGrossSectionPropertiesDouble &gross, TEffGeometryDoubleLippedChannelPLUS &effGeom,
                                   CaseStart &start);

// The widths of one side (flange, return, stiffener thickness) in the record.
struct SideWidths {
    double &atWeb, &atLip, &ineffective, &returnEffective, &returnIneffective, &tred;
};
SideWidths bottomSide(TEffGeometryDoubleLippedChannelPLUS &e);
SideWidths topSide(TEffGeometryDoubleLippedChannelPLUS &e);

// A flange uniformly compressed (EN 1993-1-5 Table 4.1, ψ = 1, kσ = 4) split
// into two equal parts; empty after the reduction-factor message.
std::optional<ReducedPlate> reduceFlange(const PlateDesign &design, const DoublePlusSection &s, SideWidths w);
// A return (EN 1993-1-5 Table 4.2, kσ = 0.43), effective from its corner;
// empty after the reduction-factor message of a return's first pass.
std::optional<ReducedPlate> reduceReturn(const PlateDesign &design, const DoublePlusSection &s, SideWidths w);

// EN 1993-1-3 5.5.3.2(10): the flange part at the lip and the return of a
// stiffener at the stress χd·σ, from their first-pass slenderness; the
// flange part at the web keeps its value. Returns the stiffener's widths.
plus::StiffenerWidths reduceAtChi(const PlateDesign &design, const DoublePlusSection &s, ReducedPlate flange,
                                  ReducedPlate ret, double chiD, SideWidths w);

} // namespace korvane::doubleplus
