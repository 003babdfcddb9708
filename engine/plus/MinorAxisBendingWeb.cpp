/*
 * Computes the effective section of the channel in minor-axis bending with the web compressed. The
 * stress case is started first, and a refusal there ends the chain. The web is then reduced as an
 * internal plate in uniform compression, while the flanges, lips and returns are kept whole at t.
 * The effective properties and the fully-effective flag are then read from the finished record.
 */
#include "LoadCases.h"

#include "EffectiveSection.h"
#include "PlusMessages.h"
#include "PlusPlates.h"
#include "StressCaseStart.h"
#include "common/ArithmeticGuard.h"
#include "common/PlateRules.h"

namespace korvane::plus {
namespace {

bool runChain(DesignRules rules, const StressCaseArguments &a, TGrossSectionPropertiesSingle &gross,
              TEffGeometryLippedChannelPLUS &e, int32_t &FullyEffective, TEffSectionPropertiesSingle &eff)
{
    StressCaseStart start;
    // startStressCase fills gross, e and start; when it refuses, nothing below runs and e keeps
    // what the start wrote.
    if (!startStressCase(rules, a, kShearCentreWarning, gross, e, start))
        return false;
    const PlusSection &s = start.work;

    // EN 1993-1-5 4.4(2): the web, an internal plate in uniform compression.
    const auto web = reduceInternal(start.design, s.hp, s.t, plate::kSigmaUniform, 1.0L, plate::kLambdaLimitUniform,
                                    kReductionFactorNegative);
    if (!web)
        return false;
    // splitUniform divides ρ·hp into the two edge parts, and hi takes the remainder, so he1 + he2
    // + hi = hp. For example, hp = 10 with ρ = 0.8 gives parts summing to 8 and hi = 2.
    const plate::EffectiveParts parts = plate::splitUniform(s.hp, web->rho);
    e.he1 = stored(parts.be1);
    e.he2 = stored(parts.be2);
    e.hi = stored(static_cast<Real>(s.hp) - e.he1 - e.he2);

    // Flanges, lips and returns stay whole at t, in tension or compression.
    e.d1e = s.side1.dp;
    e.d2e = s.side2.dp;
    e.d1i = 0.0;
    e.d2i = 0.0;
    // Each flange is written as two halves with nothing ineffective, the same layout as a side
    // wholly in tension.
    e.b1e1 = stored(static_cast<Real>(s.side1.bp) / 2.0L);
    e.b1e2 = e.b1e1;
    e.b2e1 = stored(static_cast<Real>(s.side2.bp) / 2.0L);
    e.b2e2 = e.b2e1;
    e.b1i = 0.0;
    e.b2i = 0.0;
    // tred at t means no stiffener reduction applies in this case.
    e.tred1 = s.t;
    e.tred2 = s.t;
    checkArithmeticFaults();

    // elementsWebCompressed reads every width written above, so this call must follow them.
    writeEffectiveProperties(s, elementsWebCompressed(s, e), e, gross, eff);
    checkArithmeticFaults();
    FullyEffective = fullyEffective(e);
    return true;
}

} // namespace

// The result is discarded: each refusal has already been reported inside the chain.
void minorAxisBendingWeb(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                         TEffGeometryLippedChannelPLUS &effGeom, int32_t &FullyEffective,
                         TEffSectionPropertiesSingle &eff)
{
    (void)runChain(rules, args, gross, effGeom, FullyEffective, eff);
}

} // namespace korvane::plus
