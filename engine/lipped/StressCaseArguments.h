// The inputs of a stress-driven procedure of the single lipped channel
// (uniform compression and the bending cases), as the caller passed them.
#pragma once

#include "Korvane.h"
#include "common/StressCaseInputs.h"

namespace korvane::lipped {

using StressCaseArguments = StressCaseInputs<TGeometryFullSectionLippedChannel>;

} // namespace korvane::lipped
