// The inputs of a force or moment procedure of the single lipped channel
// (axial force with centroid shift, given major-axis moment, axial force with
// eccentricity and minor-axis moment), as the caller passed them. These
// procedures have no StressMode and no design stress: the stresses follow
// from the actions.
#pragma once

#include "Korvane.h"
#include "common/ForceCaseInputs.h"

namespace korvane::lipped {

// N compression positive; Ecc positive towards the lips; M about the minor
// axis, positive when it compresses the lips, or Mx.
using ForceCaseArguments = ForceCaseInputs<TGeometryFullSectionLippedChannel>;

} // namespace korvane::lipped
