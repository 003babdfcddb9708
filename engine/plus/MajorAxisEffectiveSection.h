// The effective section of the channel with double-bent lips in bending about
// x with flange 2 compressed, at the stress of a plate design: shared by
// major-axis bending at a given stress and under a given moment.
#pragma once

#include <cstdint>

#include "Korvane.h"
#include "PlusSection.h"
#include "common/DesignInputs.h"

namespace korvane::plus {

// Flange 2 (uniform, kσ 4), return 2 (kσ 0.43), edge stiffener 2 alone
// (DistFlag 1; kf = 0, flange 1 in tension), the neutral axis of the partly
// effective section and the web under its stress ratio (0.6/0.4 split; SP:
// the axis iterated), the tension side whole at t. False after the SP
// reduction-factor message.
[[nodiscard]] bool majorAxisEffectiveWidths(const PlateDesign &design, uint8_t DistFlag, const PlusSection &s,
                                            TEffGeometryLippedChannelPLUS &e);

// Every effective property from the fifteen elements of major-axis bending.
void writeMajorAxisEffectiveProperties(const PlusSection &s, const TEffGeometryLippedChannelPLUS &e,
                                       const TGrossSectionPropertiesSingle &gross, TEffSectionPropertiesSingle &eff);

} // namespace korvane::plus
