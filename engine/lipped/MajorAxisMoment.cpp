/*
 * Solves major-axis bending under a given moment, where stress and effective section depend on
 * each other. Each cycle runs the Eurocode effective-width chain at the current stress and
 * rebuilds the section properties. settleMomentCycle then derives the next stress from the new
 * modulus. iterateUnderMoment drives the cycles, and FullyEffective comes from the geometry they
 * leave.
 */
#include "MajorAxisMoment.h"

#include <cmath>

#include "MajorAxisEffectiveSection.h"
#include "StressCaseStart.h"
#include "common/ArithmeticGuard.h"

namespace korvane::lipped {
namespace {

bool runChain(const ForceCaseArguments &a, TGrossSectionPropertiesSingle &gross, TEffGeometryLippedChannelBend &e,
              int32_t &FullyEffective, TEffSectionPropertiesSingle &eff, MajorAxisMomentTrace &trace)
{
    LippedChannelGross work;
    CheckedStresses checked;
    if (!startForceCase(a.geometry, a.Fy, a.GammaM0, a.Tcoat, gross, e, work, checked))
        return false;
    // Only the magnitude of M enters, so either sign compresses flange 2.
    const Real Mx = std::fabs(a.M);
    // The base design has an acting stress of zero; each cycle substitutes its own stress through
    // atActingStress.
    const PlateDesign base = actingStressDesign(a.E, a.Nu, checked.Fy, checked.GammaM0, 0.0L);

    // The stress at the outer fibre of flange 2, first from the gross modulus.
    MomentCycleStress stress = firstMomentStress(Mx, gross.WWxgup);
    const auto cycle = [&](int k) {
        trace.sigma[k] = stress.sigma;
        (void)majorAxisEffectiveWidths(DesignRules::Eurocode, atActingStress(base, stress.sigma), a.DistFlag, work, e,
                                       trace.last);
        majorAxisEffectiveSectionProperties(work, e, gross, eff);
        trace.modulus[k] = eff.WWxupeff;
        // The cycle's modulus feeds settleMomentCycle, which updates stress for the next cycle.
        return settleMomentCycle(Mx, eff.WWxupeff, stress);
    };
    iterateUnderMoment(trace, cycle, e, eff);
    FullyEffective = fullyEffectiveMajorAxis(e, work.t);
    return true;
}

} // namespace

void majorAxisMoment(const ForceCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                     TEffGeometryLippedChannelBend &effGeom, int32_t &FullyEffective, TEffSectionPropertiesSingle &eff,
                     MajorAxisMomentTrace *trace)
{
    MajorAxisMomentTrace local;
    (void)runChain(args, gross, effGeom, FullyEffective, eff, trace ? *trace : local);
}

} // namespace korvane::lipped
