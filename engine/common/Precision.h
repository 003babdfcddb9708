// Extended precision of the engine's arithmetic.
//
// Every intermediate value is computed in long double (80-bit on x86-64) and
// rounded to a 64-bit double when it is stored as a named quantity or an
// output field. Branch decisions compare long double values.
#pragma once

namespace korvane {

using Real = long double;

// π to the full extended precision.
inline constexpr Real kPi = 3.141592653589793238462643383279502884L;
inline constexpr Real kHalfPi = kPi / 2.0L;
inline constexpr Real kDegreesPerHalfTurn = 180.0L;

// Degrees of the input records to radians.
inline Real radians(Real degrees) { return degrees * kPi / kDegreesPerHalfTurn; }

// Rounds an intermediate value to the 64-bit real in which it is stored.
inline double stored(Real value) { return static_cast<double>(value); }

} // namespace korvane
