#include "EccentricForce.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "DoublePlusCase.h"
#include "DoublePlusMessages.h"
#include "common/ArithmeticGuard.h"
#include "common/ForceCaseRules.h"
#include "common/InputChecks.h"
#include "common/PlateRules.h"
#include "common/RoundedSlenderness.h"
#include "plus/EffectiveSection.h"
#include "plus/PlusPlates.h"

namespace korvane::doubleplus {
namespace {

// EN 1993-1-5 Table 4.2, outstand element in uniform compression.
constexpr Real kSigmaReturn = 0.43L;
// One compressed flange: the other stiffener has no weight in the spring.
constexpr double kOneFlangeCompressed = 0.0;

// The fibre stresses in the orientation the cycle computes: top the more
// compressed (or equal).
struct Working {
    Real top = 0.0L;
    Real bottom = 0.0L;
    Real at(Real heightAboveBottom, Real hm) const { return bottom + (top - bottom) * heightAboveBottom / hm; }
};

// The heights of the centres of the returns that give their stresses: y1 of
// the bottom return above the bottom flange, y2 of the top return below the
// top flange, in the computed orientation.
struct ReturnCentres {
    double y1 = 0.0, y2 = 0.0;
};

double returnCentre(const DoublePlusSection &s, Real alongFromCorner)
{
    const plus::SideGeometry &g = s.side();
    return stored(static_cast<Real>(g.cm) + std::sin(static_cast<Real>(g.u)) * (static_cast<Real>(g.gr) + g.deltaB
                                                                                 + alongFromCorner));
}

// The gross return's centre (the first cycle), or from the widths the
// previous cycle left on each physical side: y1 from the centre of the
// return's flat part, y2 from half its notional effective width.
ReturnCentres returnCentres(const DoublePlusSection &s, const TEffGeometryDoubleLippedChannelPLUS &e, int k,
                            bool mirrored)
{
    if (k == 0) {
        const double y = returnCentre(s, static_cast<Real>(s.side().df) / 2.0L);
        return {y, y};
    }
    const double lower = mirrored ? e.d2e : e.d1e, upper = mirrored ? e.d1e : e.d2e;
    return {returnCentre(s, (static_cast<Real>(lower) - s.side().deltaB) / 2.0L),
            returnCentre(s, static_cast<Real>(upper) / 2.0L)};
}

// EN 1993-1-5 Table 4.1 as this case takes it: kσ = 4.0 for ψ ≥ 1, 8.2/(1.05
// + ψ) for 1 > ψ ≥ 0 (7.81 at ψ = 0 by that row), 7.81 − 6.29ψ + 9.78ψ²
// for 0 > ψ ≥ −1 (23.88 at ψ = −1), 5.98(1 − ψ)² below, held at its value at
// ψ = −3 where the table ends.
Real webBucklingFactor(Real psi)
{
    if (psi >= 1.0L)
        return plate::kSigmaUniform;
    if (psi >= 0.0L)
        return plate::kSigmaK2(psi);
    if (psi >= -1.0L)
        return plate::kSigmaK4(psi);
    constexpr Real kLowestPsi = -3.0L;
    return plate::kSigmaK6(std::max(psi, kLowestPsi));
}

// A side with nothing reduced: flange halves, the whole return, t.
void wholeSide(const DoublePlusSection &s, SideWidths w)
{
    w.atWeb = stored(static_cast<Real>(s.side().bp) / 2.0L);
    w.atLip = w.atWeb;
    w.ineffective = 0.0;
    w.returnEffective = s.side().dp;
    w.returnIneffective = 0.0;
    w.tred = s.channel.t;
}

// EN 1993-1-5 4.4(2), (4): a flange uniformly compressed at σ, split in two
// equal parts.
ReducedPlate flangeAt(const PlateDesign &design, const DoublePlusSection &s, Real sigma, SideWidths w)
{
    const Real bp = s.side().bp;
    const ReducedPlate plate = *reduceInternalElement(atActingStress(design, sigma), bp, s.channel.t,
                                                      plate::kSigmaUniform, 1.0L, plate::kLambdaLimitUniform);
    const plate::EffectiveParts parts = plate::splitUniform(bp, plate.rho);
    w.atWeb = stored(parts.be1);
    w.atLip = stored(parts.be2);
    w.ineffective = stored(bp - w.atWeb - w.atLip);
    return plate;
}

// EN 1993-1-5 4.4(2), (4), Table 4.2: a return at the stress of its centre.
ReducedPlate returnAt(const PlateDesign &design, const DoublePlusSection &s, Real sigma, SideWidths w)
{
    const Real dp = s.side().dp;
    const ReducedPlate plate =
        *reduceOutstandElement(atActingStress(design, sigma), dp, s.channel.t, kSigmaReturn);
    w.returnEffective = stored(plate.rho * dp);
    w.returnIneffective = stored(dp - w.returnEffective);
    return plate;
}

// One compressed edge stiffener with the plates that form it.
struct Stiffener {
    Side side;
    SideWidths widths;
    ReducedPlate flange, ret;
    StiffenerSection section;
    forcecase::StiffenerStress stress;
    double lever = 0.0;
};

// EN 1993-1-3 5.5.3.2(3): the stiffener's section and its stresses, the
// centroid's from the linear distribution, checked at the larger of that and
// the fibre stress on its side.
Stiffener stiffenerOf(const DoublePlusSection &s, const Working &w, Side side, SideWidths widths, ReducedPlate flange,
                      ReducedPlate ret)
{
    Stiffener st{side, widths, flange, ret, {}, {}, 0.0};
    st.section = plus::plusStiffenerSection(s.channel, side, {widths.atLip, widths.returnEffective});
    const Real hm = s.channel.hm;
    const Real height = side == Side::One ? static_cast<Real>(st.section.Ys) : hm - st.section.Ys;
    const Real fibre = side == Side::One ? w.bottom : w.top;
    st.stress = forcecase::stiffenerStress(fibre, w.at(height, hm));
    st.lever = stored(static_cast<Real>(s.side().bm) - st.section.Xs);
    return st;
}

// EN 1993-1-3 5.5.3.2: the spring with the other stiffener's lever and kf of
// the first evaluation, λd at the stiffener's check stress, the refinement
// with the plates at χd times that stress, and the reduced thickness (5.17)
// at the stiffener's stresses.
void treatStiffener(const PlateDesign &design, const DoublePlusSection &s, Stiffener &st, double otherLever, double kf)
{
    const PlateDesign at = atActingStress(design, st.stress.sigmaD);
    const plus::StiffenerBuckling first = plus::stiffenerBuckling(at, s.channel, st.side, st.section, otherLever, kf);
    checkArithmeticFaults();
    const plus::StiffenerOutcome outcome = plus::refineStiffener(
        at, s.channel, st.side, first, otherLever, kf,
        [&](double chiD) { return reduceAtChi(at, s, st.flange, st.ret, chiD, st.widths); });
    st.widths.tred = stored(forcecase::reducedThickness(s.channel.t, outcome.last.chiD, outcome.last.section.As,
                                                        st.stress));
    checkArithmeticFaults();
}

// The web under its stress ratio ψ = σbottom/σtop at the slenderness of its
// whole notional width and the top's stress (EN 1993-1-5 4.4(2), (4), in
// the form through ν); its parts next to the bottom and the top flange, or
// with a stress reversal next to the zero-stress line and the top flange.
void treatWeb(const PlateDesign &design, const DoublePlusSection &s, const TGeometryDoubleLippedChannelPLUS &g,
              const Working &w, TEffGeometryDoubleLippedChannelPLUS &e, EccentricCycle &c)
{
    const Real hp = s.channel.hp, t = s.channel.t;
    const Real psi = w.bottom / w.top;
    c.psi = stored(psi);
    c.kSigma = stored(webBucklingFactor(psi));
    const Real lambdaP = plate::slendernessEurocode(hp, c.kSigma, t, design.E, design.Nu, design.Fy)
        * plate::designStressFactor(w.top, design.Fy, design.GammaM0);
    const Real rho = plate::rhoInternal(lambdaP, psi, plate::lambdaLimitInternal(psi));
    if (psi >= 0.0L) {
        const plate::EffectiveParts parts = plate::splitGradient(hp, rho, psi);
        e.he2 = stored(parts.be1);
        e.he1 = stored(parts.be2);
        e.hi = stored(hp - e.he1 - e.he2);
        c.ht = 0.0;
        return;
    }
    // The zero-stress line divides the outer height in the ratio of the
    // fibre stresses.
    const Real hg = g.hg, tg = g.tg, gr = s.channel.gr11;
    const Real belowZero = hg / (std::fabs(w.top) / std::fabs(w.bottom) + 1.0L);
    c.ht = stored(belowZero - gr - tg / 2.0L);
    const Real hc = (hg - belowZero) - gr - tg / 2.0L;
    // beff = ρ·hc: 0.4 of it next to the top flange, 0.6 next to the
    // zero-stress line.
    const plate::EffectiveParts parts = plate::splitStressReversal(hc, rho);
    e.he1 = stored(parts.be2);
    e.he2 = stored(parts.be1);
    e.hi = stored((hp - c.ht) - e.he1 - e.he2);
}

// The widths of one cycle in the computed orientation (top the more
// compressed): case C both sides reduced, case T the bottom whole.
void treatSides(const PlateDesign &design, uint8_t DistFlag, const DoublePlusSection &s, const Working &w,
                const ReturnCentres &centres, TEffGeometryDoubleLippedChannelPLUS &e, EccentricCycle &c)
{
    const Real hm = s.channel.hm;
    const SideWidths bottom = bottomSide(e), top = topSide(e);
    const Real sigmaReturnTop = w.at(hm - centres.y2, hm);
    c.bottomInTension = w.bottom < 0.0L;
    if (c.bottomInTension) {
        wholeSide(s, bottom);
        const ReducedPlate flange = flangeAt(design, s, w.top, top);
        const ReducedPlate ret = returnAt(design, s, sigmaReturnTop, top);
        top.tred = s.channel.t;
        if (DistFlag != kTreatStiffeners)
            return;
        Stiffener st = stiffenerOf(s, w, Side::Two, top, flange, ret);
        treatStiffener(design, s, st, 0.0, kOneFlangeCompressed);
        return;
    }
    const ReducedPlate flange1 = flangeAt(design, s, w.bottom, bottom);
    const ReducedPlate flange2 = flangeAt(design, s, w.top, top);
    const ReducedPlate ret1 = returnAt(design, s, w.at(centres.y1, hm), bottom);
    const ReducedPlate ret2 = returnAt(design, s, sigmaReturnTop, top);
    bottom.tred = s.channel.t;
    top.tred = s.channel.t;
    checkArithmeticFaults();
    if (DistFlag != kTreatStiffeners)
        return;
    // Both evaluated first; each refined against the other's first lever,
    // with kf = As,other/As.
    Stiffener one = stiffenerOf(s, w, Side::One, bottom, flange1, ret1);
    Stiffener two = stiffenerOf(s, w, Side::Two, top, flange2, ret2);
    const double kf1 = stored(static_cast<Real>(two.section.As) / one.section.As);
    const double kf2 = stored(static_cast<Real>(one.section.As) / two.section.As);
    treatStiffener(design, s, one, two.lever, kf1);
    treatStiffener(design, s, two, one.lever, kf2);
}

void swapSides(TEffGeometryDoubleLippedChannelPLUS &e)
{
    std::swap(e.b1e1, e.b2e1);
    std::swap(e.b1e2, e.b2e2);
    std::swap(e.b1i, e.b2i);
    std::swap(e.he1, e.he2);
    std::swap(e.d1e, e.d2e);
    std::swap(e.d1i, e.d2i);
    std::swap(e.tred1, e.tred2);
}

// The fibre stresses of the gross section (k = 0) or of the previous cycle's
// effective section: N/A with the moment M + N·Ecc − N·eeNy about the
// effective centroid over the modulus of each fibre.
void fibreStresses(const ForceCaseArguments &a, Real N, const TGrossSectionPropertiesDouble &gross,
                   const TEffSectionPropertiesDouble &eff, int k, EccentricCycle &c)
{
    const bool g = k == 0;
    const Real area = g ? gross.AAg : eff.AAeff;
    const Real up = g ? stored(static_cast<Real>(gross.IIxg) / gross.YYup) : eff.WWxupeff;
    const Real down = g ? stored(static_cast<Real>(gross.IIxg) / gross.YYdown) : eff.WWxdowneff;
    const Real shift = g ? 0.0L : static_cast<Real>(eff.eeNy);
    const Real M = a.M, Ecc = a.Ecc;
    const Real sigmaN = stored(N / area);
    c.sigmaTop = stored(sigmaN + M / up + Ecc * N / up - shift * N / up);
    c.sigmaBottom = stored(sigmaN - M / down - Ecc * N / down + shift * N / down);
}

// The effective elements of one channel in the computed orientation, the
// web's lower part taking the tension zone with it; mirrored back in y.
void writeCycleProperties(const DoublePlusSection &s, const TEffGeometryDoubleLippedChannelPLUS &computed,
                          const EccentricCycle &c, const TGrossSectionPropertiesDouble &gross,
                          TEffSectionPropertiesDouble &eff)
{
    TEffGeometryLippedChannelPLUS channel = channelRecord(computed);
    channel.he1 = stored(static_cast<Real>(channel.he1) + c.ht);
    auto elements = plus::elementsWebInParts(s.channel, channel);
    if (c.mirrored)
        for (SectionElement &element : elements)
            element.y = static_cast<Real>(s.channel.hm) - element.y;
    writeEffectiveSums(s, elements, eff);
    writeMajorAxisFibres(s, EffectiveFibres::FromCentroid, gross, eff);
}

bool runChain(const ForceCaseArguments &a, TGrossSectionPropertiesDouble &gross, TEffGeometryDoubleLippedChannelPLUS &e,
              int32_t &FullyEffective, TEffSectionPropertiesDouble &eff, EccentricForceTrace &trace)
{
    DoublePlusSection s;
    if (!grossSectionStep(a.geometry, a.Tcoat, MajorFibre::HalfCoreHeight, gross, e, s))
        return false;
    const Real N = std::fabs(a.N);
    CheckedStresses checked;
    if (!checkYieldStrength(a.Fy, a.GammaM0, kYieldStrengthZeroForceCase, checked))
        return false;
    PlateDesign design = actingStressDesign(a.E, a.Nu, checked.Fy, checked.GammaM0, 0.0L);
    design.eurocodeSlenderness = EurocodeSlenderness::Rounded1052;

    EccentricCycle first;
    fibreStresses(a, N, gross, eff, 0, first);
    checkArithmeticFaults();
    if (!(std::max(first.sigmaTop, first.sigmaBottom) > 0.0)) {
        // No compressed fibre: the gross section, whole.
        wholeSide(s, bottomSide(e));
        wholeSide(s, topSide(e));
        e.he1 = stored(static_cast<Real>(s.channel.hp) / 2.0L);
        e.he2 = e.he1;
        e.hi = 0.0;
        writeCycleProperties(s, e, first, gross, eff);
        checkArithmeticFaults();
        FullyEffective = fullyEffective(e);
        return true;
    }
    trace.compressed = true;

    const auto cycle = [&](int k) {
        EccentricCycle &c = trace.cycle[k];
        fibreStresses(a, N, gross, eff, k, c);
        const double startCentroid = k == 0 ? gross.YYcgg : eff.YYceff;
        c.mirrored = c.sigmaBottom > c.sigmaTop;
        const Working w = c.mirrored ? Working{c.sigmaBottom, c.sigmaTop} : Working{c.sigmaTop, c.sigmaBottom};
        const ReturnCentres centres = returnCentres(s, e, k, c.mirrored);
        TEffGeometryDoubleLippedChannelPLUS computed = e;
        treatSides(design, a.DistFlag, s, w, centres, computed, c);
        treatWeb(design, s, a.geometry, w, computed, c);
        checkArithmeticFaults();
        writeCycleProperties(s, computed, c, gross, eff);
        if (c.mirrored)
            swapSides(computed);
        e = computed;
        c.geometry = e;
        c.eff = eff;
        checkArithmeticFaults();
        EccentricCycle next;
        fibreStresses(a, N, gross, eff, k + 1, next);
        return forceCycleSettled({c.sigmaTop, next.sigmaTop}, {c.sigmaBottom, next.sigmaBottom},
                                 {startCentroid, eff.YYceff});
    };
    iterateUnderForce(trace, cycle, e, eff);
    FullyEffective = fullyEffective(e);
    return true;
}

} // namespace

void eccentricForce(const ForceCaseArguments &args, TGrossSectionPropertiesDouble &gross,
                    TEffGeometryDoubleLippedChannelPLUS &effGeom, int32_t &FullyEffective,
                    TEffSectionPropertiesDouble &eff, EccentricForceTrace *trace)
{
    EccentricForceTrace local;
    (void)runChain(args, gross, effGeom, FullyEffective, eff, trace ? *trace : local);
}

} // namespace korvane::doubleplus
