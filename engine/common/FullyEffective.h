// The tests that decide whether an effective section equals the gross one:
// every ineffective width negligible and every reduced thickness full. The
// limits are extended-precision values and the comparisons are made in
// extended precision.
#pragma once

#include "Precision.h"

namespace korvane {

// An ineffective width up to this (cm) counts as none.
inline constexpr Real kNegligibleIneffectiveWidth = 1e-6L;
// A reduced thickness from this fraction of the core thickness up counts as
// full.
inline constexpr Real kFullThicknessFraction = 0.99999L;

inline bool ineffectiveWidthNegligible(double width) { return width <= kNegligibleIneffectiveWidth; }

inline bool thicknessFull(double reduced, double t) { return reduced >= kFullThicknessFraction * t; }

} // namespace korvane
