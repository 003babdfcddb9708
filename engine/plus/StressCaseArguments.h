// The inputs of a stress-driven procedure of the channel with double-bent
// lips (uniform compression and the bending cases), as the caller passed them.
#pragma once

#include <cstdint>

#include "Korvane.h"
#include "common/StressCaseInputs.h"

namespace korvane::plus {

// DistFlag that treats the edge stiffeners for distortional buckling.
inline constexpr uint8_t kTreatStiffeners = 1;

using StressCaseArguments = StressCaseInputs<TGeometryFullSectionLippedChannelPLUS>;

} // namespace korvane::plus
