// Axial force with eccentricity and a moment about the minor axis.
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
#include "common/RoundedSlenderness.h"
#include "common/StiffenerResplit.h"

namespace korvane::plus {
namespace {

// EN 1993-1-5 Table 4.1, ψ < 0: of the compressed part's beff, 0.4 at its
// compressed edge, 0.6 towards the zero-stress point.
constexpr Real kShareAtCompressedEdge = 0.4L;
constexpr Real kShareAtZeroStress = 0.6L;

// The fibre stresses of one cycle and the line through them.
struct CycleStresses {
    double sigmaW = 0.0; // web-side fibre, kN/cm²
    double sigmaL = 0.0; // lip-side fibre
    forcecase::LinearStress line;
};

// Pass 0 from the gross section: σN ∓ (Ecc·N + M)/W at the web and lip
// sides; afterwards from the previous cycle's effective section, with the
// centroid's shift eeNx adding to the lever arm of N.
CycleStresses fibreStresses(const ForceCaseArguments &a, const TGrossSectionPropertiesSingle &gross,
                            const TEffSectionPropertiesSingle &eff, int k)
{
    const Real N = a.N, Ecc = a.Ecc, M = a.M;
    CycleStresses c;
    if (k == 0) {
        const Real sigmaN = stored(N / gross.AAg);
        c.sigmaW = stored(sigmaN - Ecc * N / gross.WWygleft - M / gross.WWygleft);
        c.sigmaL = stored(Ecc * N / gross.WWygright + sigmaN + M / gross.WWygright);
        c.line = stressAcross(gross.XXcgg, gross.XXgleft, gross.XXgright, c.sigmaW, c.sigmaL);
        return c;
    }
    const Real sigmaN = stored(N / eff.AAeff);
    const Real left = eff.WWylefteff, right = eff.WWyrighteff, shift = eff.eeNx;
    c.sigmaW = stored(sigmaN - Ecc * N / left - M / left + shift * N / left);
    c.sigmaL = stored(Ecc * N / right + sigmaN + M / right - shift * N / right);
    c.line = stressAcross(eff.XXceff, eff.XXlefteff, eff.XXrighteff, c.sigmaW, c.sigmaL);
    return c;
}

EccentricCase caseOf(const CycleStresses &c)
{
    const Real w = c.sigmaW, l = c.sigmaL;
    if (!(w > 0.0L) && !(l > 0.0L))
        return EccentricCase::NoCompression;
    if (w >= l)
        return std::fabs(w) >= std::fabs(l) ? EccentricCase::Z : EccentricCase::Y;
    return EccentricCase::X;
}

// How a flange's effective width is split, fixed by the first evaluation of
// the cycle and kept in the stiffener's refinement.
enum class Split {
    GradientAtWeb, // 1 ≥ ψ ≥ 0, the web end the more compressed: 2·beff/(5 − ψ) there
    GradientAtLip, // the lip end the more compressed, likewise
    TensionAtLip,  // ψ < 0, the part at the lip in tension: 0.4·beff at the web, 0.6·beff + bt at the lip
    TensionAtWeb,  // ψ < 0, the part at the web in tension, mirrored
};

struct FlangeSplit {
    Split split = Split::GradientAtWeb;
    Real psi = 0.0L;
    Real bt = 0.0L; // part in tension
};

// EN 1993-1-5 Table 4.1.
void writeSplit(const FlangeSplit &f, Real bp, Real rho, SideRecord &r)
{
    switch (f.split) {
    case Split::GradientAtWeb:
    case Split::GradientAtLip: {
        const Real beff = rho * bp;
        const Real atEdge = 2.0L * beff / (5.0L - f.psi);
        double &edge = f.split == Split::GradientAtWeb ? r.atWeb : r.atLip;
        double &other = f.split == Split::GradientAtWeb ? r.atLip : r.atWeb;
        edge = stored(atEdge);
        other = stored(beff - edge);
        break;
    }
    case Split::TensionAtLip:
    case Split::TensionAtWeb: {
        const Real beff = rho * (bp - f.bt);
        double &edge = f.split == Split::TensionAtLip ? r.atWeb : r.atLip;
        double &other = f.split == Split::TensionAtLip ? r.atLip : r.atWeb;
        edge = stored(kShareAtCompressedEdge * beff);
        other = stored(kShareAtZeroStress * beff + f.bt);
        break;
    }
    }
    r.ineffective = stored(bp - (static_cast<Real>(r.atWeb) + r.atLip));
}

// The split of a flange of width bp by the cycle's case.
FlangeSplit flangeSplit(EccentricCase kase, Real psi, Real sigmaW, Real sigmaL, Real bp)
{
    if (kase == EccentricCase::X) {
        if (sigmaW >= 0.0L)
            return {Split::GradientAtLip, psi, 0.0L};
        const Real bc = sigmaL * bp / (std::fabs(sigmaW) + sigmaL);
        return {Split::TensionAtWeb, psi, bp - bc};
    }
    if (sigmaL >= 0.0L)
        return {Split::GradientAtWeb, psi, 0.0L};
    return {Split::TensionAtLip, psi, std::fabs(sigmaL) * bp / (std::fabs(sigmaL) + sigmaW)};
}

// EN 1993-1-5 Table 4.2, the supported edge the more compressed: kσ =
// 0.578/(ψ + 0.34) for 0 ≤ ψ ≤ 1; any other ratio takes 0.43.
constexpr Real kSigmaOutstandUniform = 0.43L;
Real returnBucklingFactor(Real psi)
{
    if (psi >= 0.0L && psi <= 1.0L)
        return 0.578L / (psi + 0.34L);
    return kSigmaOutstandUniform;
}

// The stress ratio of a return: the stress at its free end is taken from the
// flange's linear stress, dp·cos u nearer the web than the lip. Case Z: the
// lip-side stress over that one; case X: that one over the lip-side stress,
// so that the ratio is at most 1 where the corner is the more compressed.
Real returnStressRatio(EccentricCase kase, const SideGeometry &g, Real sigmaW, Real sigmaL)
{
    const Real atFreeEnd = sigmaL + (sigmaW - sigmaL) * g.dp * std::cos(static_cast<Real>(g.u)) / g.bp;
    const Real larger = kase == EccentricCase::X ? sigmaL : atFreeEnd;
    const Real smaller = kase == EccentricCase::X ? atFreeEnd : sigmaL;
    if (!(larger > 0.0L))
        return -1.0L; // no ratio: the uniform factor
    return smaller / larger;
}

struct SidePlates {
    FlangeSplit split;
    Real kSigma = 0.0L;       // of the flange
    ReducedPlate flange{};    // flange, at the larger fibre stress
    ReducedPlate ret{};       // return, at the lip-side stress
};

// EN 1993-1-3 5.5.3.2(10) where the web side is the more compressed (case Z,
// σl ≥ 0): the flange's part next to the web keeps its first evaluation; the
// part next to the lip is renewed from beff = ρ·bp (at most bp) at χd times
// the stress of that evaluation, the web-side fibre stress, as the axial
// force renews it. A pass never makes the flange whole where its first
// evaluation, at the larger stress, reduced it.
void renewPartAtLip(const PlateDesign &atFirstStress, const SidePlates &p, Real bp, double chiD, Real limit,
                    SideRecord &r)
{
    const Real psi = p.split.psi;
    const Real rho = rhoInternalAtReducedStress(atFirstStress, p.flange.lambdaP, chiD, psi, limit);
    const Real beff = std::min(rho * bp, bp);
    const FlangeAtLip f = keepFlangePartAtWeb(bp, r.atWeb, beff - 2.0L * beff / (5.0L - psi));
    r.atLip = f.atLip;
    r.ineffective = f.ineffective;
}

bool runChain(const ForceCaseArguments &a, TGrossSectionPropertiesSingle &gross, TEffGeometryLippedChannelPLUS &e,
              int32_t &FullyEffective, TEffSectionPropertiesSingle &eff, EccentricForceTrace &trace)
{
    PlusSection s;
    if (!grossSectionStep(a.geometry, a.Tcoat, kShearCentreWarning, gross, e, s))
        return false;
    const CycleStresses first = fibreStresses(a, gross, eff, 0);
    if (caseOf(first) == EccentricCase::NoCompression) {
        writeWholeSection(s, e);
        writeGrossAsEffective(gross, eff);
        FullyEffective = fullyEffective(e);
        return true;
    }
    trace.compressed = true;
    const PlateDesign base = forceCaseDesign(a);
    // The flanges' first evaluation takes the slenderness through
    // 12(1 − ν²)/π²; every other plate the rounded 1.052.
    PlateDesign basePlain = base;
    basePlain.eurocodeSlenderness = EurocodeSlenderness::ThroughPoisson;
    eff.eeNx = 0.0;
    eff.WWylefteff = gross.WWygleft;
    eff.WWyrighteff = gross.WWygright;

    const auto cycle = [&](int k) {
        const double start = k == 0 ? gross.XXcgg : eff.XXceff;
        const CycleStresses c = fibreStresses(a, gross, eff, k);
        const EccentricCase kase = caseOf(c);
        trace.cases[k] = kase;
        trace.sigmaW[k] = c.sigmaW;
        trace.sigmaL[k] = c.sigmaL;
        const Real w = c.sigmaW, l = c.sigmaL;
        if (kase == EccentricCase::NoCompression) {
            writeWholeSection(s, e);
        } else {
            const bool lipSide = kase == EccentricCase::X;
            const Real psi = lipSide ? w / l : l / w;
            const Real sigmaMax = lipSide ? l : w;
            const Real kSigma = plate::kSigmaInternalByRange(psi);
            const Real limit = plate::lambdaLimitInternal(psi);
            const PlateDesign atLip = atActingStress(base, l);
            // The returns and stiffeners are reduced where the lip side is
            // compressed: case Z with σl ≥ 0, and case X.
            const bool stiffened = lipSide || (kase == EccentricCase::Z && l >= 0.0L);
            SidePlates plates[2];
            for (const Side side : {Side::One, Side::Two}) {
                const SideGeometry &g = s.side(side);
                SideRecord r = sideRecord(e, side);
                SidePlates &p = plates[side == Side::One ? 0 : 1];
                p.kSigma = kSigma;
                p.split = flangeSplit(kase, psi, w, l, g.bp);
                // EN 1993-1-5 4.4(2), (4): the slenderness at the larger fibre stress.
                p.flange = *reduceInternalElement(atActingStress(basePlain, sigmaMax), g.bp, s.t, kSigma, psi, limit);
                writeSplit(p.split, g.bp, p.flange.rho, r);
                if (stiffened) {
                    const Real dp = g.dp;
                    const Real kReturn = returnBucklingFactor(returnStressRatio(kase, g, w, l));
                    p.ret = *reduceOutstandElement(atLip, dp, s.t, kReturn);
                    r.returnEffective = stored(std::min(p.ret.rho * dp, dp));
                    r.returnIneffective = stored(dp - r.returnEffective);
                } else {
                    r.returnEffective = g.dp;
                    r.returnIneffective = 0.0;
                }
                r.tred = s.t;
            }
            checkArithmeticFaults();

            if (stiffened && a.DistFlag == kTreatStiffeners) {
                // EN 1993-1-3 5.5.3.2: both stiffeners, λd and the reduced area
                // at the larger of the lip-side stress and the stiffener's own.
                const auto passOf = [&](Side side) -> ReducedStiffenerPass {
                    return [&, side](double chiD) {
                        const SideGeometry &g = s.side(side);
                        SideRecord r = sideRecord(e, side);
                        const SidePlates &p = plates[side == Side::One ? 0 : 1];
                        if (p.split.split == Split::GradientAtWeb) {
                            renewPartAtLip(atActingStress(basePlain, sigmaMax), p, g.bp, chiD, limit, r);
                        } else {
                            // Case X: the lip side is the more compressed; the
                            // flange is split again at χd·σl by its split of
                            // EN 1993-1-5 Table 4.1, of which only the part
                            // next to the lip (at most bp less the other) is
                            // taken: the part next to the web, no part of the
                            // stiffener, keeps its first evaluation, so that a
                            // pass never adds area at the full thickness there.
                            const Real lambdaP = eurocodeSlenderness(atLip, g.bp, p.kSigma, s.t);
                            const double keptAtWeb = r.atWeb;
                            writeSplit(p.split, g.bp, rhoInternalAtReducedStress(atLip, lambdaP, chiD, psi, limit),
                                       r);
                            r.atWeb = keptAtWeb;
                            const FlangeAtLip f = keepFlangePartAtWeb(g.bp, keptAtWeb, r.atLip);
                            r.atLip = f.atLip;
                            r.ineffective = f.ineffective;
                        }
                        const OutstandParts d =
                            resplitOutstand(g.dp, rhoOutstandAtReducedStress(atLip, p.ret.lambdaP, chiD));
                        r.returnEffective = d.effective;
                        r.returnIneffective = d.ineffective;
                        return StiffenerWidths{r.atLip, r.returnEffective};
                    };
                };
                const StiffenerStressAt stressAt = [&](Side side, const StiffenerSection &section) {
                    return stiffenerStressOf(s, side, section, l, c.line).sigmaD;
                };
                StiffenerPlateWidths first[2];
                for (const Side side : {Side::One, Side::Two}) {
                    const SideRecord r = sideRecord(e, side);
                    first[side == Side::One ? 0 : 1] = {r.atLip, r.ineffective, r.returnEffective,
                                                        r.returnIneffective};
                }
                const TwoStiffeners both = refineBothStiffeners(
                    atLip, s, {e.b1e2, e.d1e}, {e.b2e2, e.d2e}, passOf(Side::One), passOf(Side::Two),
                    SecondStiffenerLever::AfterFirstRefined, stressAt);
                for (const Side side : {Side::One, Side::Two}) {
                    const StiffenerOutcome &o = side == Side::One ? both.one : both.two;
                    SideRecord r = sideRecord(e, side);
                    r.tred = stored(forcecase::reducedThickness(s.t, o.last.chiD, o.last.section.As,
                                                                stiffenerStressOf(s, side, o.last.section, l, c.line)));
                    if (!passWidthsStand(o.passes, s.t, r.tred, o.last.section.As, o.first.section.As)) {
                        r.tred = s.t;
                        first[side == Side::One ? 0 : 1].writeTo(r.atLip, r.ineffective, r.returnEffective,
                                                                 r.returnIneffective);
                    }
                }
                checkArithmeticFaults();
            }

            // The web, uniformly compressed at the web-side stress, or whole.
            const Real hp = s.hp;
            if (w > 0.0L) {
                const ReducedPlate web = *reduceInternalElement(atActingStress(base, w), hp, s.t,
                                                                plate::kSigmaUniform, 1.0L,
                                                                plate::kLambdaLimitUniform);
                e.he1 = stored(0.5L * web.rho * hp);
            } else {
                e.he1 = stored(0.5L * hp);
            }
            e.he2 = e.he1;
            e.hi = stored(hp - e.he1 - e.he2);
        }
        writeEffectiveProperties(s, elementsWebInParts(s, e), e, gross, eff);
        checkArithmeticFaults();
        const CycleStresses next = fibreStresses(a, gross, eff, k + 1);
        return forceCycleSettled({c.line.sigmaLeft, next.line.sigmaLeft}, {c.line.sigmaRight, next.line.sigmaRight},
                                 {start, eff.XXceff});
    };
    iterateUnderForce(trace, cycle, e, eff);
    FullyEffective = fullyEffective(e);
    return true;
}

} // namespace

void eccentricForceMinorMoment(const ForceCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                               TEffGeometryLippedChannelPLUS &effGeom, int32_t &FullyEffective,
                               TEffSectionPropertiesSingle &eff, EccentricForceTrace *trace)
{
    EccentricForceTrace local;
    (void)runChain(args, gross, effGeom, FullyEffective, eff, trace ? *trace : local);
}

} // namespace korvane::plus
