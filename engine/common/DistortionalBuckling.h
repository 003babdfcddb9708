// Distortional buckling of an edge stiffener (EN 1993-1-3 5.5.3.1, 5.5.3.2):
// spring stiffness, elastic critical stress, slenderness, reduction factor χd,
// the optional iteration of 5.5.3.2(10) and the reduced thickness. Pure
// functions; each family drives them with its own stiffeners and widths.
#pragma once

#include <optional>

#include "DesignInputs.h"
#include "RelativeIteration.h"

namespace korvane::distortional {

// Spring stiffness per unit length of the frame formed by the web and the
// flanges, EN 1993-1-3 (5.10b): K1 = E t³/(4(1 − ν²)) /
// (b1²·hw + b1³ + 0.5·b1·b2·hw·kf). b1 the lever of this stiffener, b2 that of
// the other one, hw the web depth, kf As2/As1 (0 with one compressed flange).
Real springStiffness(Real E, Real nu, Real t, Real b1, Real b2, Real hw, Real kf);

// Elastic critical stress of the stiffener, EN 1993-1-3 (5.15):
// σcr,s = 2·sqrt(K·E·Is)/As.
Real criticalStress(Real K, Real E, Real Is, Real As);

// Relative slenderness sqrt(stress/σcr,s), EN 1993-1-3 (5.12d).
Real slenderness(Real stress, Real sigmaCr);

// χd, EN 1993-1-3 (5.12a–c): 1 when λd ≤ 0.65; 1.47 − 0.723λd when
// 0.65 < λd < 1.38 (not capped: just above 0.65 it is slightly above 1);
// 0.66/λd when λd ≥ 1.38.
Real reductionFactor(Real lambdaD);

// K, σcr,s, λd and χd of one stiffener, each the 64-bit rounding of its value
// and the next one computed from that rounding. Every family's record of a
// stiffener's buckling carries them.
struct StiffenerBucklingValues {
    double K = 0.0;       // spring stiffness per unit length, kN/cm²
    double sigmaCr = 0.0; // elastic critical stress, kN/cm²
    double lambdaD = 0.0;
    double chiD = 1.0;
};

// EN 1993-1-3 5.5.3.1(5), 5.5.3.2(7), 5.5.3.1(7): the chain above for a
// stiffener of area As and second moment Is at the lever b1, with the other
// stiffener's lever b2, the web depth hw and kf, at the stress in λd.
StiffenerBucklingValues stiffenerBuckling(Real E, Real nu, Real t, Real b1, Real b2, Real hw, Real kf, Real Is,
                                          Real As, Real stress);

// The stress in λd: σcom,Ed under StressMode 1; otherwise fy/γM0 (Eurocode)
// or fy (SP). Every StressMode other than 1 acts as 0.
Real referenceStress(const PlateDesign &design);

// The ratio r of the reduced plate slenderness λp·sqrt(χd·r) in the
// iteration: 1, or under StressMode 1 σcom,Ed/(fy/γM0) (Eurocode) or
// σcom,Ed/fy (SP).
Real iterationStressRatio(const PlateDesign &design);

// EN 1993-1-3 (5.17): As,red = χd·As, at most As; tred = t·As,red/As.
Real reducedThickness(Real t, Real chiD, Real As);

// EN 1993-1-3 (5.17) where the stress varies across the section: As,red =
// χd·As·σd/σs, at most As, with σd the design stress of the section's most
// compressed fibre (fyb/γM0, or σcom,Ed) and σs the compressive stress at the
// stiffener's centroid; tred = t·As,red/As. A stiffener whose centroid is not
// compressed (σs ≤ 0) has no distortional mode to reduce: tred = t.
Real reducedThicknessAtStress(Real t, Real chiD, Real As, Real designStress, Real stiffenerStress);

// The iteration of EN 1993-1-3 5.5.3.2(10) stops when the change of χd over
// the new value is below this, or after this many passes.
inline constexpr Real kChiTolerance = 0.001L;
inline constexpr int kMaxChiPasses = 50;

struct ChiIteration {
    double chiD = 1.0;     // the value of the last pass
    int passes = 0;        // passes run
    bool refused = false;  // a pass refused the input (its message is out)
};

// Runs passes from the first χd until |χprev − χd|/χd < 0.001; at the 50th
// pass χprev := χd, so the 50th pass's values stand. Each pass recomputes the
// stiffener's plates and section for the current χd and returns the new χd,
// rounded to a 64-bit real, or nothing when the input is refused.
template <class Pass>
ChiIteration iterateChi(double chiFirst, Pass &&pass)
{
    const RelativeIteration loop = iterateUntilSettled(chiFirst, kChiTolerance, kMaxChiPasses, pass);
    return ChiIteration{loop.value, loop.passes, loop.refused};
}

} // namespace korvane::distortional
