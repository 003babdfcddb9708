#include "LoadCases.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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

// EN 1993-1-5 Table 4.1, ψ < 0 layout used for every ψ of a flange here: 0.4
// of beff at the lip (the most compressed edge), 0.6 towards the web.
constexpr Real kShareAtLip = 0.4L;
constexpr Real kShareTowardsWeb = 0.6L;
// EN 1993-1-5 Table 4.2, outstand with its supported edge the more
// compressed: kσ = 0.578/(ψ + 0.34) for 1 ≥ ψ ≥ 0, otherwise 0.43.
constexpr Real kReturnFactor = 0.578L;
constexpr Real kReturnOffset = 0.34L;
constexpr Real kSigmaReturnUniform = 0.43L;

Real kSigmaReturn(Real psi)
{
    if (psi >= 0.0L && psi <= 1.0L)
        return kReturnFactor / (psi + kReturnOffset);
    return kSigmaReturnUniform;
}

struct SideFields {
    double &atWeb, &atLip, &ineffective, &returnEffective, &returnIneffective, &tred;
};

SideFields sideFields(TEffGeometryLippedChannelPLUS &e, Side side)
{
    if (side == Side::One)
        return {e.b1e1, e.b1e2, e.b1i, e.d1e, e.d1i, e.tred1};
    return {e.b2e1, e.b2e2, e.b2i, e.d2e, e.d2i, e.tred2};
}

// One side under the linear stress about the gross centroid, the design
// stress at its own lip line.
struct SideStress {
    Real zL = 0.0L;  // neutral axis to the lip line
    Real bc = 0.0L;  // compressed width of the flange's notional width
    Real psi = 0.0L; // stress ratio of the flange, web end over lip end
    bool compressed = false;
    ReducedPlate flange{};
    ReducedPlate ret{};
};

SideStress sideStress(const PlusSection &s, Side side, double XXcgg)
{
    SideStress st;
    st.zL = static_cast<Real>(s.side(side).bm) - XXcgg;
    st.bc = st.zL - s.gr11;
    // A flange whose notional width lies wholly in tension has nothing to
    // reduce and no stiffener in compression.
    st.compressed = st.bc > 0.0L;
    if (st.compressed)
        st.psi = (static_cast<Real>(s.gr11) - XXcgg) / st.bc;
    return st;
}

// EN 1993-1-5 4.4(2), Table 4.1 with the ψ of the side; kσ by row K4 down to
// ψ = −1, row K6 below. The parts are written now; the tension zone joins the
// part at the web at the end.
bool reduceFlange(const PlateDesign &design, const PlusSection &s, Side side, SideStress &st, SideFields f)
{
    const auto plate = reduceInternal(design, s.side(side).bp, s.t, plate::kSigmaK4OrK6(st.psi), st.psi,
                                      plate::lambdaLimitInternal(st.psi), kReductionFactorNegativeFlange);
    if (!plate)
        return false;
    st.flange = *plate;
    const Real beff = plate->rho * st.bc;
    f.atLip = stored(kShareAtLip * beff);
    f.atWeb = stored(kShareTowardsWeb * beff);
    f.ineffective = stored(st.bc - f.atWeb - f.atLip);
    return true;
}

// The return: an outstand whose supported edge at the lip is the more
// compressed; ψ from the x-projection of its midline length.
bool reduceReturn(const PlateDesign &design, const PlusSection &s, Side side, SideStress &st, SideFields f)
{
    const SideGeometry &g = s.side(side);
    const Real psi = (st.zL - std::cos(static_cast<Real>(g.u)) * g.dm) / st.zL;
    const auto plate = reduceOutstand(design, g.dp, s.t, kSigmaReturn(psi), kReductionFactorNegative);
    if (!plate)
        return false;
    st.ret = *plate;
    f.returnEffective = stored(plate->rho * g.dp);
    f.returnIneffective = stored(static_cast<Real>(g.dp) - f.returnEffective);
    return true;
}

// EN 1993-1-3 5.5.3.2(10): the flange part at the lip (0.4 of beff, no
// further bound) and the return again at χd·σ.
ReducedStiffenerPass reducedStressPass(const PlateDesign &design, const PlusSection &s, Side side,
                                       const SideStress &st, SideFields f)
{
    return [=, &s](double chiD) {
        const SideGeometry &g = s.side(side);
        const Real rhoFlange = rhoInternalAtReducedStress(design, st.flange.lambdaP, chiD, st.psi,
                                                          plate::lambdaLimitInternal(st.psi));
        f.atLip = stored(kShareAtLip * rhoFlange * st.bc);
        f.ineffective = stored(st.bc - f.atWeb - f.atLip);
        const OutstandParts d = resplitOutstand(g.dp, rhoOutstandAtReducedStress(design, st.ret.lambdaP, chiD));
        f.returnEffective = d.effective;
        f.returnIneffective = d.ineffective;
        return StiffenerWidths{f.atLip, f.returnEffective};
    };
}

// EN 1993-1-3 (5.17) with the stress at the stiffener's centroid: As,red =
// χd·As·σ/σs, σs = σ·(zL − Xs)/zL, σ the reference stress of the design
// (fy/γM0 or fy, or σcom,Ed) at the lip line.
double reducedThickness(const PlateDesign &design, const PlusSection &s, const SideStress &st,
                        const StiffenerOutcome &outcome)
{
    if (outcome.first.chiD >= 1.0)
        return s.t;
    const Real sigma = distortional::referenceStress(design);
    const Real atStiffener = (st.zL - outcome.last.section.Xs) / st.zL * sigma;
    return stored(distortional::reducedThicknessAtStress(s.t, outcome.last.chiD, outcome.last.section.As, sigma,
                                                         atStiffener));
}

// A side wholly in tension: flange in two halves, return whole, t.
void writeWholeSide(const PlusSection &s, Side side, SideFields f)
{
    const SideGeometry &g = s.side(side);
    f.atWeb = stored(static_cast<Real>(g.bp) / 2.0L);
    f.atLip = f.atWeb;
    f.ineffective = 0.0;
    f.returnEffective = g.dp;
    f.returnIneffective = 0.0;
    f.tred = s.t;
}

// The tension zone of a compressed flange joins its part at the web; the
// parts never exceed the notional width.
void completeFlange(const PlusSection &s, Side side, double XXcgg, SideFields f)
{
    const Real bp = s.side(side).bp;
    Real atWeb = static_cast<Real>(f.atWeb) + (static_cast<Real>(XXcgg) - s.gr11);
    if (atWeb + f.atLip > bp)
        atWeb = bp - f.atLip;
    f.atWeb = stored(atWeb);
    f.ineffective = stored(bp - f.atWeb - f.atLip);
}

bool runChain(DesignRules rules, const StressCaseArguments &a, TGrossSectionPropertiesSingle &gross,
              TEffGeometryLippedChannelPLUS &e, int32_t &FullyEffective, TEffSectionPropertiesSingle &eff)
{
    StressCaseStart start;
    if (!startStressCase(rules, a, kShearCentreWarning, gross, e, start))
        return false;
    const PlusSection &s = start.work;
    const PlateDesign &design = start.design;
    const double XXcgg = gross.XXcgg;
    const SideFields one = sideFields(e, Side::One), two = sideFields(e, Side::Two);
    SideStress st1 = sideStress(s, Side::One, XXcgg), st2 = sideStress(s, Side::Two, XXcgg);

    for (auto [side, st, f] : {std::tuple{Side::One, &st1, one}, std::tuple{Side::Two, &st2, two}}) {
        if (st->compressed && !reduceFlange(design, s, side, *st, f))
            return false;
    }
    for (auto [side, st, f] : {std::tuple{Side::One, &st1, one}, std::tuple{Side::Two, &st2, two}}) {
        if (st->compressed && !reduceReturn(design, s, side, *st, f))
            return false;
    }
    checkArithmeticFaults();

    e.tred1 = s.t;
    e.tred2 = s.t;
    if (a.DistFlag == kTreatStiffeners && st1.compressed && st2.compressed) {
        const TwoStiffeners both = refineBothStiffeners(
            design, s, {e.b1e2, e.d1e}, {e.b2e2, e.d2e}, reducedStressPass(design, s, Side::One, st1, one),
            reducedStressPass(design, s, Side::Two, st2, two), SecondStiffenerLever::AfterFirstRefined);
        e.tred1 = reducedThickness(design, s, st1, both.one);
        e.tred2 = reducedThickness(design, s, st2, both.two);
    } else if (a.DistFlag == kTreatStiffeners && (st1.compressed || st2.compressed)) {
        // One compressed stiffener: kf = 0, the other lever has no weight.
        const Side side = st1.compressed ? Side::One : Side::Two;
        const SideStress &st = st1.compressed ? st1 : st2;
        const SideFields f = st1.compressed ? one : two;
        const StiffenerSection section = plusStiffenerSection(s, side, {f.atLip, f.returnEffective});
        const StiffenerBuckling first = stiffenerBuckling(design, s, side, section, 0.0, 0.0);
        const StiffenerOutcome outcome =
            refineStiffener(design, s, side, first, 0.0, 0.0, reducedStressPass(design, s, side, st, f));
        f.tred = reducedThickness(design, s, st, outcome);
    }
    checkArithmeticFaults();

    for (auto [side, st, f] : {std::tuple{Side::One, &st1, one}, std::tuple{Side::Two, &st2, two}}) {
        if (st->compressed)
            completeFlange(s, side, XXcgg, f);
        else
            writeWholeSide(s, side, f);
    }
    // The web lies on the tension side and stays whole.
    e.he1 = stored(static_cast<Real>(s.hp) / 2.0L);
    e.he2 = e.he1;
    e.hi = 0.0;
    checkArithmeticFaults();

    writeEffectiveProperties(s, elementsWebWhole(s, e), e, gross, eff);
    checkArithmeticFaults();
    FullyEffective = fullyEffective(e);
    return true;
}

} // namespace

void minorAxisBendingLips(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                          TEffGeometryLippedChannelPLUS &effGeom, int32_t &FullyEffective,
                          TEffSectionPropertiesSingle &eff)
{
    (void)runChain(rules, args, gross, effGeom, FullyEffective, eff);
}

} // namespace korvane::plus
