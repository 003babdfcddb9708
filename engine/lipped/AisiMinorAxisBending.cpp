#include "AisiMinorAxisBending.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "AisiMessages.h"
#include "AisiSteps.h"
#include "EffectiveProperties.h"
#include "LipSideOutline.h"
#include "common/ArithmeticGuard.h"
#include "common/FullyEffective.h"
#include "common/AisiIteration.h"

namespace korvane::lipped {
namespace {

// The passes stop at a fixed point of the neutral axis: near a switch of a
// plate rule (λ = 0.673, ψ = 0.236) they may cycle through states a few
// tenths of a per cent apart, or creep towards a limit beyond the switch, so
// a looser test would stop on a state that is not the answer. A run that
// does not reach it goes on to the cap (AisiIteration.h).
constexpr Real kCentroidTolerance = 1e-6L;
constexpr int kMaxPasses = 50;
constexpr uint8_t kHoleFlagHoles = 1;
constexpr double kRightAngle = 90.0; // degrees between flange and lip

// One flange of the channel as the flange rule sees it.
struct FlangeSide {
    Side side;
    Real w;       // flat width
    Real bm;      // x of the flange-lip mid-line intersection
    Real rWeb;    // inside radius at the web
    Real rLip;    // inside radius at the lip
    Real beta;    // bend angle of the lip corner
    double &atWeb, &atLip, &ineffective;
};

// The lip-side extreme fibre of one side as F of the web-compressed case
// takes it: the given face of the lip (its angle 90°); the outer fibre of
// the lip's tip where that lies beyond it, the lip leaning outwards (an
// angle above 90° to its flange); the outer face of the flange–lip corner
// where the lip leans inwards, its tip lying inside that face
// (LipSideOutline.h).
Real sideFibre(const AisiCase &c, const TGeometryFullSectionLippedChannel &g, Side side, Real lipFace)
{
    if (lipLeansInwards(c.work, side))
        return lipSideOutline(c.work, side);
    if (!((side == Side::One ? g.Alfa1 : g.Alfa2) > kRightAngle))
        return lipFace;
    return std::max(lipFace, lipSideOutline(c.work, side));
}

// F of the lips-compressed case at a flange's own lip face, bm + t/2, or at
// the outer face of its flange–lip corner where its lip leans inwards.
Real flangeLipFace(const AisiCase &c, Side side, Real bm)
{
    return lipLeansInwards(c.work, side) ? lipSideOutline(c.work, side) : c.t / 2.0L + bm;
}

// How far the lip-side end of a flat flange lies inside t/2 + bm −
// tan(β/2)·(r + tg), bm the flange–lip mid-line intersection: tg/2·(1 −
// tan(β/2)) (the end itself lies at bm − tan(β/2)·(r + tg/2) on the
// mid-line); none with the lip at 90°.
Real lipEndInset(const TGeometryFullSectionLippedChannel &g, Side side, Real beta)
{
    if ((side == Side::One ? g.Alfa1 : g.Alfa2) == kRightAngle)
        return 0.0L;
    return static_cast<Real>(g.tg) / 2.0L * (1.0L - std::tan(beta / 2.0L));
}

// B2.3 on a flange under the stress gradient of minor-axis bending, the
// neutral axis at xBar from the web mid-line.
void flangeRule(const AisiCase &c, MinorAxisCase which, const TGeometryFullSectionLippedChannel &g, Real xBar,
                const FlangeSide &s)
{
    const Real halfT = c.t / 2.0L;
    // The lip-side fibre of the web-compressed case, where F acts.
    const Real lipFibre = std::max(sideFibre(c, g, Side::One, halfT + static_cast<Real>(c.work.xP12)),
                                   sideFibre(c, g, Side::Two, halfT + static_cast<Real>(c.work.xP22)));
    const Real tg = g.tg;
    // From the neutral axis to the two ends of the flat flange, both less the
    // coating's half.
    const Real la = halfT + (s.bm - xBar) - std::tan(s.beta / 2.0L) * (s.rLip + tg) - lipEndInset(g, s.side, s.beta);
    const Real lw = halfT + xBar - (s.rWeb + tg);
    // The flange's more compressed end: the lip end with the lips
    // compressed, the web end otherwise. A flange whose flat part lies
    // wholly on the tension side of the neutral axis is whole; no plate rule
    // applies to it.
    const Real compressedEnd = which == MinorAxisCase::LipsCompressed ? la : lw;
    if (compressedEnd <= 0.0L) {
        s.atWeb = stored(s.w / 2.0L);
        s.atLip = s.atWeb;
        s.ineffective = 0.0;
        return;
    }
    const bool webSide = which == MinorAxisCase::WebCompressed;
    // The flange's other end on the compressed side of the neutral axis too:
    // the whole flat flange is compressed, its lip (held by the flange and
    // compressed as well) taken as the edge support of a stiffened element.
    const bool bothCompressed = which == MinorAxisCase::LipsCompressed ? lw <= 0.0L : la <= 0.0L;
    Real stress, psi;
    // From the neutral axis to the fibre where F acts: with the web
    // compressed, the lip-side extreme fibre (the lips in tension); with the
    // web at the given stress, the web's outer face.
    const Real toStressedFibre = webSide ? lipFibre - xBar : halfT + xBar;
    if (which != MinorAxisCase::LipsCompressed && la <= 0.0L) {
        // The whole flat flange on the web's (compressed) side of the neutral
        // axis: B2.3 with both ends compressed, at the stress of the web end,
        // ψ = f2/f1 = |la|/lw, at most 1 (a coating may leave la + lw short
        // of 0 on a vanishing flat flange).
        stress = c.f * lw / toStressedFibre;
        psi = std::min(1.0L, std::fabs(la / lw));
    } else if (which != MinorAxisCase::LipsCompressed) {
        // The web end compressed, the lip end in tension: f1 at the web end,
        // ψ = |f2/f1| = la/lw.
        const Real fa = c.f * la / toStressedFibre;
        const Real fb = fa * lw / la;
        stress = fb;
        psi = std::fabs(fa / fb);
    } else {
        // The stress of the lip end; with the lips compressed and lw ≤ 0 the
        // web end is compressed too, ψ = f2/f1 = |lw|/la, at most 1.
        const Real fa = c.f * la / (flangeLipFace(c, s.side, s.bm) - xBar);
        stress = fa;
        psi = bothCompressed ? std::min(1.0L, std::fabs(lw / la)) : std::fabs(lw / la);
    }
    const aisi::FarEnd far = bothCompressed ? aisi::FarEnd::Compression : aisi::FarEnd::Tension;
    const aisi::AisiPlate plate = aisi::plateRule(s.w, aisi::stiffenedGradientK(psi, far), c.t, stress, c.K);
    if (webSide && plate.lambda <= aisi::kLambdaLimit) {
        s.atWeb = stored(s.w / 2.0L);
        s.atLip = s.atWeb;
        s.ineffective = 0.0;
        return;
    }
    const Real be = plate.b;
    // The split of B2.3 from the more compressed end: at the lip when the
    // lips are compressed; mirrored, from the web, when the web is. The
    // flange's tension length joins the part next to the neutral axis; a
    // flange wholly on the compressed side (its other end beyond the axis:
    // la ≤ 0 with the web compressed, lw ≤ 0 with the lips) has none, and
    // its parts, be/(3 − ψ) and the rest of be, stay within the flat width.
    const bool fromLip = which == MinorAxisCase::LipsCompressed;
    const Real tension = std::max(0.0L, fromLip ? lw : la);
    Real nearMax, nearNeutral;
    if (bothCompressed) {
        const aisi::GradientWebSplit split = aisi::compressedGradientSplit(be, psi);
        nearMax = split.b1;
        nearNeutral = split.b2;
    } else {
        nearMax = be / (3.0L + psi);
        nearNeutral = psi <= aisi::kPsiSplitLimit ? be - nearMax : be / 2.0L;
    }
    nearNeutral += tension;
    Real ineffective = s.w - nearMax - nearNeutral;
    if (ineffective < 0.0L) {
        ineffective = 0.0L;
        nearNeutral = s.w - nearMax;
    }
    s.atLip = stored(fromLip ? nearMax : nearNeutral);
    s.atWeb = stored(fromLip ? nearNeutral : nearMax);
    s.ineffective = stored(ineffective);
}

// The web in tension: whole, or less the hole with HoleFlag 1.
void tensionWeb(const AisiCase &c, uint8_t HoleFlag, const THoleDataAISI &holes, TEffGeometryLippedChannel &e)
{
    if (HoleFlag == kHoleFlagHoles) {
        e.he1 = stored(c.h / 2.0L - static_cast<Real>(holes.DDh) / 2.0L);
        e.he2 = e.he1;
        e.hi = holes.DDh;
    } else {
        e.he1 = stored(c.h / 2.0L);
        e.he2 = e.he1;
        e.hi = 0.0;
    }
}

// AAeff, XXceff, YYceff of the current widths.
void centroid(const AisiCase &c, const TEffGeometryLippedChannel &e, TEffSectionPropertiesSingle &eff)
{
    const SectionSums sums = sumElements(aisiEffectiveElements(c.work, e));
    eff.AAeff = sums.area;
    eff.XXceff = sums.xc;
    eff.YYceff = sums.yc;
}

} // namespace

void aisiMinorAxisBending(MinorAxisCase which, const TGeometryFullSectionLippedChannel &geometry, uint8_t HoleFlag,
                          const THoleDataAISI &holes, double E, double Nu, double F, double Tcoat,
                          TGrossSectionPropertiesSingle &gross, TEffGeometryLippedChannel &e, int32_t &FullyEffective,
                          TEffSectionPropertiesSingle &eff)
{
    AisiCase c;
    if (!startAisiCase(geometry, E, Nu, F, Tcoat, gross, e, c, StiffenedFlanges::None))
        return;
    const LippedChannelGross &w = c.work;
    const Real halfT = c.t / 2.0L;

    // Lips and web before the iteration.
    if (which == MinorAxisCase::LipsCompressed) {
        e.tred1 = w.t;
        e.tred2 = w.t;
        unstiffenedLip(c, c.d1, c.f, e.c1e, e.c1i);
        unstiffenedLip(c, c.d2, c.f, e.c2e, e.c2i);
        // The web in tension loses the hole; its data are checked as those
        // of a uniformly compressed web.
        if (!webHolesAccepted(c, HoleFlag, holes, kAisiHolesOutsideLimits))
            return;
    } else {
        e.c1e = w.L1;
        e.c1i = 0.0;
        e.c2e = w.L2;
        e.c2i = 0.0;
        e.tred1 = w.t;
        e.tred2 = w.t;
        // The web's stress: the given one, or scaled from the lips to the
        // web face by the gross section.
        Real fw = c.f;
        if (which == MinorAxisCase::WebCompressed && gross.XXgright > gross.zz0g)
            fw = c.f * gross.zz0g / gross.XXgright;
        if (!uniformWeb(c, fw, HoleFlag, holes, kAisiHolesIncorrect, e))
            return;
    }
    checkArithmeticFaults();

    // First estimate: both flanges whole, in two halves.
    TEffGeometryLippedChannel whole = e;
    whole.b1e1 = whole.b1e2 = stored(c.w1 / 2.0L);
    whole.b2e1 = whole.b2e2 = stored(c.w2 / 2.0L);
    whole.b1i = whole.b2i = 0.0;
    if (which == MinorAxisCase::LipsCompressed)
        tensionWeb(c, HoleFlag, holes, whole);
    const double start = sumElements(aisiEffectiveElements(w, whole)).xc;
    checkArithmeticFaults();

    // F of the web-compressed case acts at the lip-side extreme fibre: the
    // outer face of the lips of the wider flange, the tip of a lip leaning
    // outwards beyond it, or the outer face of the flange–lip corner of a lip
    // leaning inwards.
    const Real lipFace = std::max(sideFibre(c, geometry, Side::One, static_cast<Real>(geometry.bg1) - halfT),
                                  sideFibre(c, geometry, Side::Two, static_cast<Real>(geometry.bg2) - halfT));
    const FlangeSide flange1{Side::One, c.w1, w.xP12, geometry.r11, geometry.r12, w.phi12, e.b1e1, e.b1e2, e.b1i};
    const FlangeSide flange2{Side::Two, c.w2, w.xP22, geometry.r21, geometry.r22, w.phi22, e.b2e1, e.b2e2, e.b2i};
    const auto pass = [&](double xBar) -> std::optional<double> {
        flangeRule(c, which, geometry, xBar, flange1);
        flangeRule(c, which, geometry, xBar, flange2);
        if (which == MinorAxisCase::LipsCompressed) {
            tensionWeb(c, HoleFlag, holes, e);
        } else if (which == MinorAxisCase::WebCompressed) {
            const Real fw = c.f * (halfT + xBar) / (lipFace - xBar);
            if (!uniformWeb(c, fw, HoleFlag, holes, kAisiHolesIncorrect, e))
                return std::nullopt;
        }
        centroid(c, e, eff);
        checkArithmeticFaults();
        return eff.XXceff;
    };
    const auto finish = [&](const TEffGeometryLippedChannel &widths, TEffSectionPropertiesSingle &properties,
                            int32_t &full) {
        aisiEffectiveProperties(w, widths, gross, properties);
        checkArithmeticFaults();
        full = ineffectiveWidthNegligible(widths.b1i) && ineffectiveWidthNegligible(widths.b2i) ? 1 : 0;
    };
    // The modulus at the fibre where F acts: the lip side (lips compressed;
    // web compressed, F at the lips' face) or the web (F the web's stress).
    const auto stressedFibreModulus = [&](const TEffGeometryLippedChannel &, const TEffSectionPropertiesSingle &p,
                                          int32_t) -> Real {
        return which == MinorAxisCase::WebAtStress ? p.WWylefteff : p.WWyrighteff;
    };
    (void)iterateAisiPasses(true, start, kCentroidTolerance, kMaxPasses, pass, finish, stressedFibreModulus, e, eff,
                            FullyEffective);
}

} // namespace korvane::lipped
