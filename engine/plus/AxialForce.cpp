// Axial force with the shift of the effective centroid.
#include <algorithm>
#include <cmath>

#include "EffectiveSection.h"
#include "ForceCaseSteps.h"
#include "ForceCases.h"
#include "GrossSection.h"
#include "PlusMessages.h"
#include "PlusPlates.h"
#include "PlusStiffener.h"
#include "StressCaseArguments.h"
#include "common/ArithmeticGuard.h"
#include "common/GrossAsEffective.h"
#include "common/PlateReduction.h"
#include "common/PlateRules.h"
#include "common/StiffenerResplit.h"

namespace korvane::plus {
namespace {

// A fibre in tension is taken as nearly unstressed, kN/cm².
constexpr double kTensionFloor = 0.001;
constexpr Real kSigmaReturn = 0.43L;

// The stresses of one cycle.
struct CycleStresses {
    double sigmaW = 0.0; // web-side fibre, after the tension floor
    double sigmaL = 0.0; // lip-side fibre, likewise
    double psi = 0.0;    // stress ratio across the flanges, smaller over larger
    double sigmaMax = 0.0;
    forcecase::LinearStress line; // through the two fibres as computed, before the floor
};

// The fibre stresses from the previous cycle's effective section (the gross
// section's in the first): σN + eeNx·N/Wleft at the web side, σN −
// eeNx·N/Wright at the lip side. The less compressed fibre, when in tension,
// is floored; the ratio is the smaller over the larger.
CycleStresses fibreStresses(Real N, const TGrossSectionPropertiesSingle &gross, const TEffSectionPropertiesSingle &eff,
                            int k)
{
    const bool first = k == 0;
    const Real sigmaN = stored(N / (first ? gross.AAg : eff.AAeff));
    CycleStresses c;
    c.sigmaW = stored(eff.eeNx * N / eff.WWylefteff + sigmaN);
    c.sigmaL = stored(sigmaN - eff.eeNx * N / eff.WWyrighteff);
    c.line = first ? stressAcross(gross.XXcgg, gross.XXgleft, gross.XXgright, c.sigmaW, c.sigmaL)
                   : stressAcross(eff.XXceff, eff.XXlefteff, eff.XXrighteff, c.sigmaW, c.sigmaL);
    if (static_cast<Real>(c.sigmaW) >= c.sigmaL) {
        if (c.sigmaL < 0.0)
            c.sigmaL = kTensionFloor;
        c.psi = stored(static_cast<Real>(c.sigmaL) / c.sigmaW);
        c.sigmaMax = c.sigmaW;
    } else {
        if (c.sigmaW < 0.0)
            c.sigmaW = kTensionFloor;
        c.psi = stored(static_cast<Real>(c.sigmaW) / c.sigmaL);
        c.sigmaMax = c.sigmaL;
    }
    return c;
}

// EN 1993-1-5 Table 4.1, 1 ≥ ψ ≥ 0: of beff, 2·beff/(5 − ψ) next to the web.
// It goes there also when the lip side is the more compressed, as these
// sections have always been computed (the more compressed edge would take
// it).
Real partNextToWeb(Real beff, Real psi) { return 2.0L * beff / (5.0L - psi); }

// One side in one cycle: its flange (internal, kσ = 8.2/(1.05 + ψ), at the
// larger fibre stress), its return (outstand, kσ 0.43, at the lip-side
// stress) and, with DistFlag 1, its edge stiffener with both flanges taken
// as equal. Returns whether the flange came out fully effective.
bool reduceSide(const PlateDesign &base, const ForceCaseArguments &a, const PlusSection &s, Side side,
                const CycleStresses &c, TEffGeometryLippedChannelPLUS &e)
{
    const SideGeometry &g = s.side(side);
    SideRecord r = sideRecord(e, side);
    const Real psi = c.psi, bp = g.bp, dp = g.dp;
    const Real limit = plate::lambdaLimitInternal(psi);
    const PlateDesign atFlange = atActingStress(base, c.sigmaMax);
    const PlateDesign atLip = atActingStress(base, c.sigmaL);

    // EN 1993-1-5 4.4(2), Table 4.1 (the Eurocode form never refuses).
    const ReducedPlate flange = *reduceInternalElement(atFlange, bp, s.t, plate::kSigmaK2(psi), psi, limit);
    const Real beff = flange.rho * bp;
    r.atWeb = stored(partNextToWeb(beff, psi));
    r.atLip = stored(beff - r.atWeb);
    r.ineffective = stored(bp - (static_cast<Real>(r.atWeb) + r.atLip));
    // EN 1993-1-5 4.4(2), Table 4.2.
    const ReducedPlate ret = *reduceOutstandElement(atLip, dp, s.t, kSigmaReturn);
    r.returnEffective = stored(std::min(ret.rho * dp, dp));
    r.returnIneffective = stored(dp - r.returnEffective);
    checkArithmeticFaults();

    if (a.DistFlag != kTreatStiffeners) {
        r.tred = s.t;
        return flange.rho >= 1.0L;
    }
    // EN 1993-1-3 5.5.3.2: λd and the reduced area at the same stress, the
    // larger of the lip-side stress and the stiffener's own (the shared
    // force-case rule), found from each evaluation's section; the refinement
    // renews the flange part next to the lip only.
    const StiffenerStressAt stressAt = [&](Side sd, const StiffenerSection &sec) {
        return stiffenerStressOf(s, sd, sec, c.sigmaL, c.line).sigmaD;
    };
    const StiffenerSection section = plusStiffenerSection(s, side, {r.atLip, r.returnEffective});
    const StiffenerBuckling first = equalFlangesBuckling(atLip, s, side, section, stressAt);
    const StiffenerOutcome outcome = refineEqualFlanges(atLip, s, side, first, [&](double chiD) {
        const Real rho = rhoInternalAtReducedStress(atFlange, flange.lambdaP, chiD, psi, limit);
        const Real reduced = std::min(rho * bp, bp);
        r.atLip = stored(reduced - partNextToWeb(reduced, psi));
        r.ineffective = stored(bp - (static_cast<Real>(r.atWeb) + r.atLip));
        const OutstandParts d = resplitOutstand(dp, rhoOutstandAtReducedStress(atLip, ret.lambdaP, chiD));
        r.returnEffective = d.effective;
        r.returnIneffective = d.ineffective;
        return StiffenerWidths{r.atLip, r.returnEffective};
    }, stressAt);
    // EN 1993-1-3 (5.17) with the stress at the stiffener from the line.
    const StiffenerSection &last = outcome.last.section;
    r.tred = stored(forcecase::reducedThickness(s.t, outcome.last.chiD, last.As,
                                                stiffenerStressOf(s, side, last, c.sigmaL, c.line)));
    checkArithmeticFaults();
    return flange.rho >= 1.0L;
}

bool runChain(const ForceCaseArguments &a, TGrossSectionPropertiesSingle &gross, TEffGeometryLippedChannelPLUS &e,
              int32_t &PlateFlag, int32_t &FullyEffective, TEffSectionPropertiesSingle &eff, AxialForceTrace &trace)
{
    PlusSection s;
    if (!grossSectionStep(a.geometry, a.Tcoat, kShearCentreWarning, gross, e, s))
        return false;
    if (!(a.N > 0.0)) {
        // No fibre in compression: the gross section.
        writeWholeSection(s, e);
        writeGrossAsEffective(gross, eff);
        PlateFlag = 1;
        FullyEffective = fullyEffective(e);
        return true;
    }
    trace.compressed = true;
    const PlateDesign base = forceCaseDesign(a);
    eff.eeNx = 0.0;
    eff.WWylefteff = gross.WWygleft;
    eff.WWyrighteff = gross.WWygright;

    const auto cycle = [&](int k) {
        const double start = k == 0 ? gross.XXcgg : eff.XXceff;
        const CycleStresses c = fibreStresses(a.N, gross, eff, k);
        const bool flange1Whole = reduceSide(base, a, s, Side::One, c, e);
        (void)reduceSide(base, a, s, Side::Two, c, e);
        PlateFlag = flange1Whole ? 1 : 0;
        // The web, uniformly compressed at the web-side stress.
        const Real hp = s.hp;
        const ReducedPlate web = *reduceInternalElement(atActingStress(base, c.sigmaW), hp, s.t, plate::kSigmaUniform,
                                                        1.0L, plate::kLambdaLimitUniform);
        e.he1 = stored(0.5L * web.rho * hp);
        e.he2 = e.he1;
        e.hi = stored(hp - e.he1 - e.he2);
        writeEffectiveProperties(s, elementsWebInParts(s, e), e, gross, eff);
        checkArithmeticFaults();
        trace.AAeff[k] = eff.AAeff;
        trace.eeNx[k] = eff.eeNx;
        const CycleStresses next = fibreStresses(a.N, gross, eff, k + 1);
        return forceCycleSettled({c.line.sigmaLeft, next.line.sigmaLeft}, {c.line.sigmaRight, next.line.sigmaRight},
                                 {start, eff.XXceff});
    };
    iterateUnderForce(trace, cycle, e, eff, PlateFlag);
    FullyEffective = fullyEffective(e);
    return true;
}

} // namespace

void axialForceCentroidShift(const ForceCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                             TEffGeometryLippedChannelPLUS &effGeom, int32_t &PlateFlag, int32_t &FullyEffective,
                             TEffSectionPropertiesSingle &eff, AxialForceTrace *trace)
{
    AxialForceTrace local;
    (void)runChain(args, gross, effGeom, PlateFlag, FullyEffective, eff, trace ? *trace : local);
}

} // namespace korvane::plus
