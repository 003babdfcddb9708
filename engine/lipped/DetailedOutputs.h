// The detailed-variant adapter of the engine kit, under the names the
// lipped channel's exports use.
#pragma once

#include "common/DetailedOutputs.h"

namespace korvane::lipped {

using korvane::DetailedEffective;
using korvane::DetailedGross;
using korvane::runOnDetailedOutputs;

} // namespace korvane::lipped
