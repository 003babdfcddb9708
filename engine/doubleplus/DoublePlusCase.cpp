/*
 * Starts a stress-driven procedure and reduces the plates of one side of one channel.
 * startStressCase must run first: it fills the gross record and effGeom constants, checks the
 * stresses, then builds the PlateDesign used by the reducers. reduceFlange and reduceReturn write
 * their widths into the record through the references in SideWidths. They return the ReducedPlate
 * whose lambdaP reduceAtChi later needs to split the same plates again at χd·σ.
 */
#include "DoublePlusCase.h"

#include "DoublePlusMessages.h"
#include "common/ArithmeticGuard.h"
#include "common/InputChecks.h"
#include "common/PlateRules.h"
#include "common/StiffenerResplit.h"
#include "plus/PlusPlates.h"

namespace korvane::doubleplus {
namespace {

// Each pair is the zero-yield text, then the over-yield text; only the second differs between the
// Eurocode and SP variants.
const StressCheckTexts kEurocodeTexts{kYieldStrengthZero, kStressExceedsYieldEurocode};
const StressCheckTexts kSPTexts{kYieldStrengthZero, kStressExceedsYieldSP};

// EN 1993-1-5 Table 4.2, outstand element in uniform compression.
constexpr Real kSigmaReturn = 0.43L;

} // namespace

bool startStressCase(DesignRules rules, const StressCaseArguments &a, MajorFibre fibre,
                     TGrossSectionPropertiesDouble &gross, TEffGeometryDoubleLippedChannelPLUS &effGeom,
                     CaseStart &start)
{
    // The gross record and effGeom's constants are written before any stress check, so a stress
    // refusal still leaves them filled.
    if (!grossSectionStep(a.geometry, a.Tcoat, fibre, gross, effGeom, start.work))
        return false;
    CheckedStresses checked;
    const bool accepted = rules == DesignRules::Eurocode
        ? checkStressInputsEurocode(a.Fy, a.GammaM0, a.SigmaComEd, kEurocodeTexts, checked)
        : checkStressInputsSP(a.Fy, a.GammaM0, a.SigmaComEd, kSPTexts, checked);
    // A zero γM0 has divided the yield strength: that fault ends the chain here.
    checkArithmeticFaults();
    // On refusal, start.design stays as the caller left it; only start.work has been set.
    if (!accepted)
        return false;
    // Built from the checked values, not from the raw Fy and γM0 in a.
    start.design = plus::plusPlateDesign(rules, a.StressMode, a.E, a.Nu, checked);
    return true;
}

// The fields are references into e, so writing through the result writes the record; it must not
// outlive e.
SideWidths bottomSide(TEffGeometryDoubleLippedChannelPLUS &e)
{
    return {e.b1e1, e.b1e2, e.b1i, e.d1e, e.d1i, e.tred1};
}

SideWidths topSide(TEffGeometryDoubleLippedChannelPLUS &e)
{
    return {e.b2e1, e.b2e2, e.b2i, e.d2e, e.d2i, e.tred2};
}

// EN 1993-1-5 4.4(2), Table 4.1
std::optional<ReducedPlate> reduceFlange(const PlateDesign &design, const DoublePlusSection &s, SideWidths w)
{
    // Both sides read side1's geometry, because the two sides of the pair's channel are equal.
    const Real bp = s.side().bp;
    const auto plate = plus::reduceInternal(design, bp, s.channel.t, plate::kSigmaUniform, 1.0L,
                                            plate::kLambdaLimitUniform, kReductionFactorNegative);
    // With no plate, the three flange widths keep whatever the record held.
    if (plate) {
        const plate::EffectiveParts parts = plate::splitUniform(bp, plate->rho);
        w.atWeb = stored(parts.be1);
        w.atLip = stored(parts.be2);
        // Taken from the two stored halves, so the three stored parts add back to bp.
        w.ineffective = stored(bp - w.atWeb - w.atLip);
    }
    return plate;
}

// EN 1993-1-5 4.4(2), Table 4.2
std::optional<ReducedPlate> reduceReturn(const PlateDesign &design, const DoublePlusSection &s, SideWidths w)
{
    const Real dp = s.side().dp;
    const auto plate = plus::reduceOutstand(design, dp, s.channel.t, kSigmaReturn, kReductionFactorNegativeReturn);
    if (plate) {
        // Effective from the corner: for example, ρ = 0.8 and dp = 20 give 16 effective and 4
        // ineffective.
        w.returnEffective = stored(plate->rho * dp);
        w.returnIneffective = stored(dp - w.returnEffective);
    }
    return plate;
}

// EN 1993-1-3 5.5.3.2(10)
plus::StiffenerWidths reduceAtChi(const PlateDesign &design, const DoublePlusSection &s, ReducedPlate flange,
                                  ReducedPlate ret, double chiD, SideWidths w)
{
    const plus::SideGeometry &g = s.side();
    const FlangeAtLip f = resplitFlangeAtLip(
        g.bp, w.atWeb, rhoInternalAtReducedStress(design, flange.lambdaP, chiD, 1.0L, plate::kLambdaLimitUniform));
    w.atLip = f.atLip;
    w.ineffective = f.ineffective;
    const OutstandParts d = resplitOutstand(g.dp, rhoOutstandAtReducedStress(design, ret.lambdaP, chiD));
    w.returnEffective = d.effective;
    w.returnIneffective = d.ineffective;
    // These updated widths feed the next stiffener-section evaluation in the iteration.
    return {w.atLip, w.returnEffective};
}

} // namespace korvane::doubleplus
