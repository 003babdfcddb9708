/*
 * Handles major-axis bending with flange 2 compressed. runChain starts the stress case, getting
 * the plate design and working section. majorAxisEffectiveWidths then reduces flange 2, return 2,
 * optionally stiffener 2, and the web, after which the effective properties and FullyEffective are
 * written. Flange 2, return 2 and tred2 come before the web because the web's neutral axis reads
 * them; side 1 is written last. Any refusal returns false, leaving the later outputs as they
 * stood.
 */
#include "LoadCases.h"
#include "MajorAxisEffectiveSection.h"

#include <algorithm>

#include "EffectiveSection.h"
#include "MajorAxisWeb.h"
#include "PlusMessages.h"
#include "PlusPlates.h"
#include "PlusStiffener.h"
#include "StressCaseStart.h"
#include "common/ArithmeticGuard.h"
#include "common/PlateRules.h"

namespace korvane::plus {
namespace {

constexpr Real kSigmaReturn = 0.43L;
// One compressed flange: the other stiffener has no weight in the spring.
constexpr double kOneFlangeCompressed = 0.0;

// EN 1993-1-3 5.5.3.2(10) on stiffener 2 alone.
ReducedStiffenerPass flange2Pass(const PlateDesign &design, const PlusSection &s, TEffGeometryLippedChannelPLUS &e,
                                 ReducedPlate flange, ReducedPlate ret)
{
    // For each chiD the refinement tries, this recomputes flange 2's lip-side width and return 2
    // at the reduced stress. design and the plates are captured by value, s and e by reference, so
    // e is written directly.
    return [=, &s, &e](double chiD) {
        const Real bp = s.side2.bp, dp = s.side2.dp;
        const Real rhoFlange = rhoInternalAtReducedStress(design, flange.lambdaP, chiD, 1.0L, plate::kLambdaLimitUniform);
        Real atLip = 0.5L * std::min(rhoFlange * bp, bp);
        // b2e1 stays fixed, so the lip-side part is capped to keep both within bp. For example, bp
        // 10 and b2e1 5.2 turn atLip 5.0 into 4.8.
        if (static_cast<Real>(e.b2e1) + atLip > bp)
            atLip = bp - e.b2e1;
        e.b2e2 = stored(atLip);
        e.b2i = stored(bp - e.b2e1 - e.b2e2);
        const Real rhoReturn = rhoOutstandAtReducedStress(design, ret.lambdaP, chiD);
        e.d2e = stored(std::min(rhoReturn * dp, dp));
        e.d2i = stored(dp - e.d2e);
        return StiffenerWidths{e.b2e2, e.d2e};
    };
}

bool runChain(DesignRules rules, const StressCaseArguments &a, TGrossSectionPropertiesSingle &gross,
              TEffGeometryLippedChannelPLUS &e, int32_t &FullyEffective, TEffSectionPropertiesSingle &eff)
{
    StressCaseStart start;
    // Eurocode rules pass the major-axis shear-centre message; other rules pass the common one.
    const char *shearCentre = rules == DesignRules::Eurocode ? kShearCentreWarningMajorAxis : kShearCentreWarning;
    if (!startStressCase(rules, a, shearCentre, gross, e, start))
        return false;
    if (!majorAxisEffectiveWidths(start.design, a.DistFlag, start.work, e))
        return false;
    writeMajorAxisEffectiveProperties(start.work, e, gross, eff);
    FullyEffective = fullyEffective(e);
    return true;
}

} // namespace

bool majorAxisEffectiveWidths(const PlateDesign &design, uint8_t DistFlag, const PlusSection &s,
                              TEffGeometryLippedChannelPLUS &e)
{
    // Flange 2, uniformly compressed, and return 2.
    const Real bp2 = s.side2.bp, dp2 = s.side2.dp;
    // Flange 2 is an internal plate at ψ 1, kσ 4; a refusal ends the chain with false.
    const auto flange = reduceInternal(design, bp2, s.t, plate::kSigmaUniform, 1.0L, plate::kLambdaLimitUniform,
                                       kReductionFactorNegative);
    if (!flange)
        return false;
    const plate::EffectiveParts parts = plate::splitUniform(bp2, flange->rho);
    e.b2e1 = stored(parts.be1);
    e.b2e2 = stored(parts.be2);
    e.b2i = stored(bp2 - e.b2e1 - e.b2e2);
    const auto ret = reduceOutstand(design, dp2, s.t, kSigmaReturn, kReductionFactorNegative);
    if (!ret)
        return false;
    e.d2e = stored(ret->rho * dp2);
    e.d2i = stored(dp2 - e.d2e);
    checkArithmeticFaults();

    if (DistFlag == kTreatStiffeners) {
        const StiffenerSection section = plusStiffenerSection(s, Side::Two, {e.b2e2, e.d2e});
        // The last argument is zero because flange 1 is in tension, so only stiffener 2 enters the
        // spring.
        const StiffenerBuckling first = stiffenerBuckling(design, s, Side::Two, section, 0.0, kOneFlangeCompressed);
        const StiffenerOutcome outcome = refineStiffener(design, s, Side::Two, first, 0.0, kOneFlangeCompressed,
                                                         flange2Pass(design, s, e, *flange, *ret));
        e.tred2 = uniformReducedThickness(s, outcome);
        // The refinement may have changed b2e2, so flange 2's ineffective middle is recomputed
        // from it.
        e.b2i = stored(bp2 - e.b2e1 - e.b2e2);
    } else {
        e.tred1 = s.t;
        e.tred2 = s.t;
    }
    checkArithmeticFaults();

    // The web at the neutral axis of the partly effective section.
    if (!reduceWebAtNeutralAxis(design, s, e, kReductionFactorNegative))
        return false;
    checkArithmeticFaults();

    // The tension side stays whole at t.
    e.d1e = s.side1.dp;
    e.d1i = 0.0;
    e.b1e1 = stored(static_cast<Real>(s.side1.bp) / 2.0L);
    e.b1e2 = e.b1e1;
    e.b1i = 0.0;
    e.tred1 = s.t;

    return true;
}

void writeMajorAxisEffectiveProperties(const PlusSection &s, const TEffGeometryLippedChannelPLUS &e,
                                       const TGrossSectionPropertiesSingle &gross, TEffSectionPropertiesSingle &eff)
{
    writeEffectiveProperties(s, elementsMajorAxis(s, e), e, gross, eff);
    checkArithmeticFaults();
}

// The result of runChain is dropped, because a refusal has already ended the chain after its
// message.
void majorAxisBending(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                      TEffGeometryLippedChannelPLUS &effGeom, int32_t &FullyEffective,
                      TEffSectionPropertiesSingle &eff)
{
    (void)runChain(rules, args, gross, effGeom, FullyEffective, eff);
}

} // namespace korvane::plus
