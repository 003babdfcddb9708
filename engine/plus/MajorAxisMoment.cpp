// Given major-axis moment.
#include <cmath>

#include "ForceCases.h"
#include "GrossSection.h"
#include "MajorAxisEffectiveSection.h"
#include "EffectiveSection.h"
#include "PlusMessages.h"
#include "PlusPlates.h"
#include "common/ArithmeticGuard.h"
#include "common/InputChecks.h"

namespace korvane::plus {
namespace {

bool runChain(const ForceCaseArguments &a, TGrossSectionPropertiesSingle &gross, TEffGeometryLippedChannelPLUS &e,
              int32_t &FullyEffective, TEffSectionPropertiesSingle &eff, MajorAxisMomentTrace &trace)
{
    PlusSection s;
    if (!grossSectionStep(a.geometry, a.Tcoat, kShearCentreWarning, gross, e, s))
        return false;
    CheckedStresses checked;
    if (!checkYieldStrength(a.Fy, a.GammaM0, kYieldStrengthZeroMoment, checked))
        return false;
    // Flange 2 is the compressed flange whatever the sign; a stress above
    // fy/γM0 is not refused.
    const Real Mx = std::fabs(a.M);
    trace.compressed = true;

    // The stress at the outer fibre of flange 2, first from the gross modulus;
    // the effective section of major-axis bending at that stress, in the
    // Eurocode form at the design stress (EN 1993-1-5 4.4(4)).
    double sigma = stored(Mx / gross.WWxgup);
    double modulus = gross.WWxgup;
    const auto cycle = [&](int k) {
        trace.sigma[k] = sigma;
        const CheckedStresses atSigma{checked.Fy, checked.GammaM0, sigma};
        const PlateDesign design = plusPlateDesign(DesignRules::Eurocode, kStressModeDesignStress, a.E, a.Nu, atSigma);
        (void)majorAxisEffectiveWidths(design, a.DistFlag, s, e); // the Eurocode form never refuses
        writeMajorAxisEffectiveProperties(s, e, gross, eff);
        const double next = stored(Mx / eff.WWxupeff);
        checkArithmeticFaults();
        // Settled when the stress of the next cycle and the modulus have each
        // changed by less than the tolerance.
        const bool settled = cycleSettled(
            {{sigma, next, kSettlingStressFloor}, {modulus, eff.WWxupeff, kSettlingLengthFloor}});
        sigma = next;
        modulus = eff.WWxupeff;
        return settled;
    };
    // Under a moment the smaller effective modulus is the more conservative.
    const OuterIterationResult loop = iterateOuterCycles(
        cycle, [](const TEffGeometryLippedChannelPLUS &, const TEffSectionPropertiesSingle &p) { return p.WWxupeff; },
        e, eff);
    trace.cycles = loop.cycles;
    trace.settled = loop.settled;
    trace.kept = loop.kept;
    FullyEffective = fullyEffective(e);
    return true;
}

} // namespace

void majorAxisMoment(const ForceCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                     TEffGeometryLippedChannelPLUS &effGeom, int32_t &FullyEffective, TEffSectionPropertiesSingle &eff,
                     MajorAxisMomentTrace *trace)
{
    MajorAxisMomentTrace local;
    (void)runChain(args, gross, effGeom, FullyEffective, eff, trace ? *trace : local);
}

} // namespace korvane::plus
