// The steel strengths a calculation accepts, whatever task it is and
// wherever the steel comes from (typed, chosen from a steel library or
// stored as the favourite): fy 14–60 kN/cm², fu 27–80 kN/cm², fy below fu.
// The bounds keep a strength typed in N/mm² (355, 510) into a kN/cm² field
// from reaching a check.
#pragma once

#include <QString>

#include "model/InputRange.h"
#include "model/UnitsDataModule.h"

namespace SteelStrengthRange {
inline constexpr TInputRange Fy{"steel.fy", "f.y", "kN/cm²", 14, 60, true, true, nullptr, nullptr, "Yield strength",
                                "Предел текучести", &TDM::mStresses};
inline constexpr TInputRange Fu{"steel.fu", "f.u", "kN/cm²", 27, 80, true, true, nullptr, nullptr,
                                "Tensile strength (above the yield strength)",
                                "Временное сопротивление (больше предела текучести)", &TDM::mStresses};
} // namespace SteelStrengthRange

// Both ranges, fy's first, as a calculation checks them.
inline constexpr const TInputRange *SteelStrengthRanges[] = {&SteelStrengthRange::Fy, &SteelStrengthRange::Fu};

// What is wrong with a pair of strengths, in the order they are checked.
enum class TSteelStrengthFault {
    None,
    YieldRange,      // fy outside its range (or not a number)
    TensileRange,    // fu outside its range (or not a number)
    YieldNotBelowTensile // fy ≥ fu
};

// The first fault of the pair fy, fu (kN/cm²); None when both are accepted.
TSteelStrengthFault SteelStrengthFault(double aFy, double aFu);

// The range of the field a fault is shown at: fy's for YieldRange and
// YieldNotBelowTensile, fu's for TensileRange; nullptr for None.
const TInputRange *SteelStrengthFaultRange(TSteelStrengthFault aFault);

// The message of a fault, translated, with the range's bounds in the unit
// the steel fields show ("… from 140 to 600" in N/mm²); empty for None.
QString SteelStrengthRefusal(TSteelStrengthFault aFault);
