/*
 * Finds the effective section of the channel under uniform compression. Both flanges are reduced
 * as internal plates and both returns as outstands, and their parts are written to the
 * effective-geometry record through SideFields references. When DistFlag asks for it, both edge
 * stiffeners are refined, each pass rewriting the lip-side widths, and each side's reduced
 * thickness is set; otherwise each side keeps t. The web is reduced last, then the effective
 * properties and FullyEffective are written. A reduction that yields no plate ends the chain with
 * the record partly written.
 */
#include "LoadCases.h"

#include <algorithm>

#include "EffectiveSection.h"
#include "PlusMessages.h"
#include "PlusPlates.h"
#include "PlusStiffener.h"
#include "StressCaseStart.h"
#include "common/ArithmeticGuard.h"
#include "common/PlateRules.h"
#include "common/StiffenerResplit.h"

namespace korvane::plus {
namespace {

// EN 1993-1-5 Table 4.1 (ψ = 1) and Table 4.2 (outstand, ψ = 1).
constexpr Real kSigmaReturn = 0.43L;

// The members are references into the record, so copies of a SideFields, including those captured
// by a pass, still write the same record fields.
struct SideFields {
    double &atWeb, &atLip, &ineffective, &returnEffective, &returnIneffective, &tred;
};

// Side one maps to the fields numbered 1, side two to those numbered 2.
SideFields sideFields(TEffGeometryLippedChannelPLUS &e, Side side)
{
    if (side == Side::One)
        return {e.b1e1, e.b1e2, e.b1i, e.d1e, e.d1i, e.tred1};
    return {e.b2e1, e.b2e2, e.b2i, e.d2e, e.d2i, e.tred2};
}

// EN 1993-1-5 4.4(2), Table 4.1: a flange uniformly compressed.
std::optional<ReducedPlate> reduceFlange(const PlateDesign &design, const PlusSection &s, Side side, SideFields f)
{
    const Real bp = s.side(side).bp;
    const auto plate = reduceInternal(design, bp, s.t, plate::kSigmaUniform, 1.0L, plate::kLambdaLimitUniform,
                                      kReductionFactorNegative);
    if (plate) {
        // be1 lies at the web and be2 at the lip; the ineffective part is the remainder, e.g. bp =
        // 10 with be1 + be2 = 8 leaves 2.
        const plate::EffectiveParts parts = plate::splitUniform(bp, plate->rho);
        f.atWeb = stored(parts.be1);
        f.atLip = stored(parts.be2);
        f.ineffective = stored(bp - f.atWeb - f.atLip);
    }
    return plate;
}

// EN 1993-1-5 4.4(2), Table 4.2: a return, the effective part at its corner.
std::optional<ReducedPlate> reduceReturn(const PlateDesign &design, const PlusSection &s, Side side, SideFields f)
{
    const Real dp = s.side(side).dp;
    const auto plate = reduceOutstand(design, dp, s.t, kSigmaReturn, kReductionFactorNegative);
    if (plate) {
        // The effective part of the return is rho·dp measured from its corner, e.g. dp = 2 and rho
        // = 0.9 give 1.8 effective and 0.2 ineffective.
        f.returnEffective = stored(plate->rho * dp);
        f.returnIneffective = stored(dp - f.returnEffective);
    }
    return plate;
}

// EN 1993-1-3 5.5.3.2(10): the flange part at the lip and the return at χd·σ;
// the flange part at the web keeps its value.
ReducedStiffenerPass reducedStressPass(const PlateDesign &design, const PlusSection &s, Side side, SideFields f,
                                       ReducedPlate flange, ReducedPlate ret)
{
    // s is captured by reference and must outlive the pass. The other values are copied, but f's
    // members still refer to the record, so each pass overwrites the record's lip-side widths.
    return [=, &s](double chiD) {
        const SideGeometry &g = s.side(side);
        const Real bp = g.bp, dp = g.dp;
        // The lip-side part is resplit from rho at the reduced stress, using the λp of the
        // flange's first reduction, while the web-side part f.atWeb stays fixed.
        const FlangeAtLip atLip = resplitFlangeAtLip(
            bp, f.atWeb, rhoInternalAtReducedStress(design, flange.lambdaP, chiD, 1.0L, plate::kLambdaLimitUniform));
        f.atLip = atLip.atLip;
        f.ineffective = atLip.ineffective;
        const OutstandParts d = resplitOutstand(dp, rhoOutstandAtReducedStress(design, ret.lambdaP, chiD));
        f.returnEffective = d.effective;
        f.returnIneffective = d.ineffective;
        // These two widths are what plusStiffenerSection takes to rebuild the stiffener.
        return StiffenerWidths{f.atLip, f.returnEffective};
    };
}

bool runChain(DesignRules rules, const StressCaseArguments &a, TGrossSectionPropertiesSingle &gross,
              TEffGeometryLippedChannelPLUS &e, int32_t &FullyEffective, TEffSectionPropertiesSingle &eff)
{
    StressCaseStart start;
    if (!startStressCase(rules, a, kShearCentreWarning, gross, e, start))
        return false;
    const PlusSection &s = start.work;
    const PlateDesign &design = start.design;
    const SideFields one = sideFields(e, Side::One), two = sideFields(e, Side::Two);

    // The order is both flanges, then both returns; the first that yields no plate stops the chain
    // before any stiffener work.
    const auto flange1 = reduceFlange(design, s, Side::One, one);
    if (!flange1)
        return false;
    const auto flange2 = reduceFlange(design, s, Side::Two, two);
    if (!flange2)
        return false;
    const auto return1 = reduceReturn(design, s, Side::One, one);
    if (!return1)
        return false;
    const auto return2 = reduceReturn(design, s, Side::Two, two);
    if (!return2)
        return false;
    checkArithmeticFaults();

    if (a.DistFlag == kTreatStiffeners) {
        // The starting widths are the record values that reduceFlange and reduceReturn have just
        // written.
        const TwoStiffeners both = refineBothStiffeners(
            design, s, {e.b1e2, e.d1e}, {e.b2e2, e.d2e},
            reducedStressPass(design, s, Side::One, one, *flange1, *return1),
            reducedStressPass(design, s, Side::Two, two, *flange2, *return2), SecondStiffenerLever::AfterFirstRefined);
        e.tred1 = uniformReducedThickness(s, both.one);
        e.tred2 = uniformReducedThickness(s, both.two);
    } else {
        // Without the stiffener treatment, both sides keep the full core thickness.
        e.tred1 = s.t;
        e.tred2 = s.t;
    }
    checkArithmeticFaults();

    // The web takes no part in the stiffeners and is reduced after them.
    const auto web = reduceInternal(design, s.hp, s.t, plate::kSigmaUniform, 1.0L, plate::kLambdaLimitUniform,
                                    kReductionFactorNegative);
    if (!web)
        return false;
    // The web is split as a uniformly compressed internal plate, with the ineffective part as the
    // rest of hp.
    const plate::EffectiveParts webParts = plate::splitUniform(s.hp, web->rho);
    e.he1 = stored(webParts.be1);
    e.he2 = stored(webParts.be2);
    e.hi = stored(static_cast<Real>(s.hp) - e.he1 - e.he2);
    checkArithmeticFaults();

    writeEffectiveProperties(s, elementsWebInParts(s, e), e, gross, eff);
    checkArithmeticFaults();
    // Set only when the whole chain has run.
    FullyEffective = fullyEffective(e);
    return true;
}

} // namespace

// The result is dropped; after an early stop the outputs keep whatever had been written up to that
// point.
void uniformCompression(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                        TEffGeometryLippedChannelPLUS &effGeom, int32_t &FullyEffective,
                        TEffSectionPropertiesSingle &eff)
{
    (void)runChain(rules, args, gross, effGeom, FullyEffective, eff);
}

} // namespace korvane::plus
