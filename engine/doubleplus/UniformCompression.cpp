/*
 * Computes the pair's effective section under uniform compression. The four flanges, returns and
 * stiffeners are alike, so only the bottom side is reduced. copyBottomToTop mirrors its widths
 * onto the top after each step that changes them, including every pass of the stiffener iteration.
 * The stiffener buckles with equal areas and its own lever, and tred1 and tred2 end equal. The web
 * is reduced alone at ψ = 1. Then the web-in-parts properties are summed with gross fibre
 * distances, and FullyEffective is written last.
 */
#include "LoadCases.h"

#include "DoublePlusMessages.h"
#include "common/ArithmeticGuard.h"
#include "common/DistortionalBuckling.h"
#include "common/PlateRules.h"
#include "plus/EffectiveSection.h"
#include "plus/PlusPlates.h"

namespace korvane::doubleplus {
namespace {

// The four flanges, returns and stiffeners of the pair are alike: the top
// takes the bottom's widths.
void copyBottomToTop(TEffGeometryDoubleLippedChannelPLUS &e)
{
    e.b2e1 = e.b1e1;
    e.b2e2 = e.b1e2;
    e.b2i = e.b1i;
    e.d2e = e.d1e;
    e.d2i = e.d1i;
}

// EN 1993-1-3 (5.10b) with both stiffeners equal: kf = 1 and this
// stiffener's own lever b1 = bm − Xs in every term, in the first evaluation
// and in every pass.
plus::StiffenerBuckling equalStiffeners(const PlateDesign &design, const DoublePlusSection &s,
                                        const StiffenerSection &section)
{
    // Equal stiffener areas make kf = 1.
    constexpr double kEqualAreas = 1.0;
    // For example, bm = 5 and Xs = 1.2 give a lever of 3.8 cm.
    const double lever = stored(static_cast<Real>(s.side().bm) - section.Xs);
    return plus::stiffenerBuckling(design, s.channel, Side::One, section, lever, kEqualAreas);
}

// EN 1993-1-3 5.5.3.2: the bottom stiffener, its iteration with every pass
// copied to the top, and tred1 = tred2.
void distortionalStep(const PlateDesign &design, const DoublePlusSection &s, ReducedPlate flange, ReducedPlate ret,
                      TEffGeometryDoubleLippedChannelPLUS &e)
{
    const SideWidths bottom = bottomSide(e);
    const StiffenerSection section = plus::plusStiffenerSection(s.channel, Side::One, {e.b1e2, e.d1e});
    plus::StiffenerOutcome outcome;
    outcome.first = equalStiffeners(design, s, section);
    // last starts as the first evaluation, so a stiffener with χd ≥ 1, which is not iterated,
    // reports that evaluation with the default pass count.
    outcome.last = outcome.first;
    if (outcome.first.chiD < 1.0) {
        const distortional::ChiIteration chi =
            distortional::iterateChi(outcome.first.chiD, [&](double chiD) -> std::optional<double> {
                const plus::StiffenerWidths widths = reduceAtChi(design, s, flange, ret, chiD, bottom);
                // reduceAtChi has just written the bottom widths at this χd. Copying them at once
                // keeps top and bottom matched whenever the iteration stops.
                copyBottomToTop(e);
                // The next χd comes from the stiffener section re-formed from the reduced widths
                // of this pass.
                outcome.last = equalStiffeners(design, s, plus::plusStiffenerSection(s.channel, Side::One, widths));
                return outcome.last.chiD;
            });
        outcome.passes = chi.passes;
    }
    // EN 1993-1-3 (5.17)
    e.tred1 = plus::uniformReducedThickness(s.channel, outcome);
    // Both stiffeners are equal, so the top thickness follows the bottom one.
    e.tred2 = e.tred1;
}

bool runChain(DesignRules rules, const StressCaseArguments &a, TGrossSectionPropertiesDouble &gross,
              TEffGeometryDoubleLippedChannelPLUS &e, int32_t &FullyEffective, TEffSectionPropertiesDouble &eff)
{
    CaseStart start;
    if (!startStressCase(rules, a, MajorFibre::HalfCoreHeight, gross, e, start))
        return false;
    const DoublePlusSection &s = start.work;
    const PlateDesign &design = start.design;
    const Real t = s.channel.t;

    const auto flange = reduceFlange(design, s, bottomSide(e));
    if (!flange)
        return false;
    // Copied before the return is reduced, so the top already matches the bottom if reduceReturn
    // refuses.
    copyBottomToTop(e);
    const auto ret = reduceReturn(design, s, bottomSide(e));
    if (!ret)
        return false;
    copyBottomToTop(e);
    checkArithmeticFaults();

    if (a.DistFlag == kTreatStiffeners) {
        distortionalStep(design, s, *flange, *ret, e);
    } else {
        // Without the stiffener treatment both stiffeners keep t.
        e.tred1 = s.channel.t;
        e.tred2 = s.channel.t;
    }
    checkArithmeticFaults();

    // The web at the given stress; χd does not enter.
    const Real hp = s.channel.hp;
    // The flat web length hp is taken at ψ = 1 with the uniform buckling factor and slenderness
    // limit.
    const auto web = plus::reduceInternal(design, hp, t, plate::kSigmaUniform, 1.0L, plate::kLambdaLimitUniform,
                                          kReductionFactorNegative);
    if (!web)
        return false;
    const plate::EffectiveParts parts = plate::splitUniform(hp, web->rho);
    e.he1 = stored(parts.be1);
    e.he2 = stored(parts.be2);
    // hi is taken from the stored he1 and he2, so the three parts add up to hp in stored
    // precision.
    e.hi = stored(hp - e.he1 - e.he2);
    checkArithmeticFaults();

    writeEffectiveSums(s, plus::elementsWebInParts(s.channel, channelRecord(e)), eff);
    // The fibre distances stay those of the gross section.
    writeMajorAxisFibres(s, EffectiveFibres::Gross, gross, eff);
    checkArithmeticFaults();
    FullyEffective = fullyEffective(e);
    return true;
}

} // namespace

void uniformCompression(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesDouble &gross,
                        TEffGeometryDoubleLippedChannelPLUS &effGeom, int32_t &FullyEffective,
                        TEffSectionPropertiesDouble &eff)
{
    (void)runChain(rules, args, gross, effGeom, FullyEffective, eff);
}

} // namespace korvane::doubleplus
