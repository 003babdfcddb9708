// Bending of the double lipped channel about its major axis with flange 2
// and lip 2 compressed at the design stress: flange 2 and lip 2 reduced as
// in uniform compression, the edge stiffener of flange 2 treated for
// distortional buckling with one compressed flange (kf = 0), the web under
// the stress gradient of a simplified effective section (EN 1993-1-5 4.4,
// Table 4.1), flange 1 and lip 1 whole.
#pragma once

#include <cstdint>

#include "DoubleCase.h"
#include "Korvane.h"
#include "common/RelativeIteration.h"

namespace korvane::doublelipped {

// The neutral-axis iteration of the SP rules stops when yc changes by less
// than this relative to its new value, or after this many passes.
inline constexpr Real kNeutralAxisTolerance = 0.001L;
inline constexpr int kMaxNeutralAxisPasses = 50;

// What the chain computed on its way, for inspection.
struct MajorAxisBendingTrace {
    ReducedPlate flange2{}, lip2{};
    StiffenerOutcome stiffener;
    double ycFirst = 0.0;   // first neutral axis, from the midline of flange 2
    Real psi = 0.0L;        // of the last web reduction
    Real kSigma = 0.0L;
    ReducedPlate web{};
    int neutralAxisPasses = 0;
};

// The chain under the given rules: gross step (quarter-annulus corners),
// input checks, flange 2, lip 2, the stiffener of flange 2, the neutral axis
// and the web (EC: once, he1 holding the tension zone; SP: iterated with the
// effective web while it has an ineffective part), the tension side whole,
// the effective section with all thirteen fields and FullyEffective (EC: the
// seven conditions; SP: the compressed side).
void majorAxisBending(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesDouble &gross,
                      TEffGeometryDoubleLippedChannel &effGeom, int32_t &FullyEffective,
                      TEffSectionPropertiesDouble &eff, MajorAxisBendingTrace *trace = nullptr);

} // namespace korvane::doublelipped
