// The steps with which every stress-driven procedure of the channel with
// double-bent lips starts: the gross step, then the input checks of its
// variant, then the plate design of the call.
#pragma once

#include "PlusSection.h"
#include "StressCaseArguments.h"
#include "common/DesignInputs.h"

namespace korvane::plus {

struct StressCaseStart {
    PlusSection work;
    PlateDesign design;
};

// False after a message (the shear-centre warning or a refused input): the
// procedure then returns at once.
[[nodiscard]] bool startStressCase(DesignRules rules, const StressCaseArguments &args, const char *shearCentreWarning,
                                   TGrossSectionPropertiesSingle &gross, TEffGeometryLippedChannelPLUS &effGeom,
                                   StressCaseStart &start);

} // namespace korvane::plus
