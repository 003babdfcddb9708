// The stress and the plate constant that every AISI S100 effective-section
// case of a family starts from.
#pragma once

#include <optional>

#include "Precision.h"

namespace korvane {

struct AisiStress {
    Real f = 0.0L; // |F|, kN/cm², the compressive stress at which the widths are found
    Real E = 0.0L;
    Real K = 0.0L; // π²E/(12(1 − ν²))
};

// Below this |F| no effective section is computed.
inline constexpr Real kAisiZeroStressLimit = 0.001L;

// |F| and the plate constant; nothing, after the family's zero-stress
// message, when |F| is below kAisiZeroStressLimit.
std::optional<AisiStress> aisiStress(double F, double E, double Nu, const char *zeroStressMessage);

} // namespace korvane
