#include "EccentricForce.h"

#include <algorithm>
#include <cmath>

#include "DoubleMessages.h"
#include "common/ArithmeticGuard.h"
#include "common/ForceCaseRules.h"
#include "common/InputChecks.h"
#include "common/PlateRules.h"

namespace korvane::doublelipped {
namespace {

// The widths of the cycle's frame: A the more compressed flange, B the
// other, each with its lip, stiffener thickness and web part.
struct Frame {
    FlangeWithLip A, B;
    double &tredA, &tredB;
    double &webAtA, &webAtB;
};

Frame frameOf(TEffGeometryDoubleLippedChannel &e, bool mirrored)
{
    if (mirrored)
        return {flange1(e), flange2(e), e.tred1, e.tred2, e.he1, e.he2};
    return {flange2(e), flange1(e), e.tred2, e.tred1, e.he2, e.he1};
}

void wholeFlange(const DoubleChannel &dc, FlangeWithLip w, double &tred)
{
    w.atWeb = stored(static_cast<Real>(dc.bp) / 2.0L);
    w.atLip = w.atWeb;
    w.ineffective = 0.0;
    w.lipEffective = dc.cp;
    w.lipIneffective = 0.0;
    tred = dc.t;
}

// The plates of one flange at their acting stresses: the flange (ψ = 1,
// kσ = 4, 0.673) at the flange's fibre stress, the lip (edge fold) at
// lipStress. A stress of zero or less leaves the plate whole.
struct FlangePlates {
    ReducedPlate flange{}, lip{};
    Real flangeStress = 0.0L, lipStress = 0.0L;
};
FlangePlates reducePlates(const PlateDesign &base, const DoubleChannel &dc, Real flangeStress, Real lipStress,
                          FlangeWithLip w)
{
    FlangePlates p;
    p.flangeStress = std::max(flangeStress, 0.0L);
    p.lipStress = std::max(lipStress, 0.0L);
    p.flange = *reduceInternalElement(atActingStress(base, p.flangeStress), dc.bp, dc.t, plate::kSigmaUniform, 1.0L,
                                      plate::kLambdaLimitUniform);
    const plate::EffectiveParts parts = plate::splitUniform(dc.bp, p.flange.rho);
    w.atWeb = stored(parts.be1);
    w.atLip = stored(parts.be2);
    w.ineffective = stored(static_cast<Real>(dc.bp) - w.atWeb - w.atLip);
    p.lip = *reduceOutstandElement(atActingStress(base, p.lipStress), dc.cp, dc.t, lipBucklingFactor(dc));
    w.lipEffective = stored(plate::splitOutstand(dc.cp, p.lip.rho).effective);
    w.lipIneffective = stored(static_cast<Real>(dc.cp) - w.lipEffective);
    return p;
}

// EN 1993-1-3 5.5.3.2(10): each plate at its own first slenderness, already
// at its acting stress, times sqrt(χd).
auto passReduction(const PlateDesign &base, const DoubleChannel &dc, const FlangePlates &p, FlangeWithLip w)
{
    const Real flangeLambda = p.flange.lambdaP * std::sqrt(distortional::iterationStressRatio(atActingStress(base, p.flangeStress)));
    const Real lipLambda = p.lip.lambdaP * std::sqrt(distortional::iterationStressRatio(atActingStress(base, p.lipStress)));
    return [&dc, w, flangeLambda, lipLambda](double chiD) {
        const Real factor = std::sqrt(static_cast<Real>(chiD));
        resplitStiffenerPlates(dc, plate::rhoInternal(flangeLambda * factor, 1.0L, plate::kLambdaLimitUniform),
                               plate::rhoOutstand(lipLambda * factor), w);
    };
}

struct Cycle {
    Real sigmaA = 0.0L, sigmaB = 0.0L;
    forcecase::LinearStress line; // across the depth, from flange B's midline towards A's
};

// The stress at a stiffener's centroid: Ys from its own flange's midline.
Real centroidStressA(const DoubleChannel &dc, const Cycle &c, const StiffenerSection &s)
{
    return c.line.at(static_cast<Real>(dc.hw) - s.Ys);
}
Real centroidStressB(const Cycle &c, const StiffenerSection &s) { return c.line.at(s.Ys); }

// The stiffener of one flange, EN 1993-1-3 5.5.3.2: λd and the reduced area
// (5.17) at the larger of its flange's fibre stress and its centroid's
// stress (the shared force-case rule), against the other stiffener's lever
// and kf as given.
template <class CentroidStress>
StiffenerOutcome treatForceStiffener(const PlateDesign &base, const DoubleChannel &dc, Real fibreStress,
                                     CentroidStress &&centroidStress, double otherLever, double kf,
                                     const FlangePlates &plates, FlangeWithLip w, double &tred, double &stiffenerStress)
{
    const auto evaluate = [&](const StiffenerSection &section) {
        const Real stress = forcecase::stiffenerStress(fibreStress, centroidStress(section)).sigmaD;
        return stiffenerBuckling(base.E, base.Nu, stress, dc, section, otherLever, kf);
    };
    // The first evaluation fixes the other lever when the caller asks for its own.
    StiffenerOutcome outcome = treatStiffener(dc, w, evaluate, passReduction(base, dc, plates, w));
    const forcecase::StiffenerStress stress =
        forcecase::stiffenerStress(fibreStress, centroidStress(outcome.last.section));
    stiffenerStress = stored(stress.sigmaS);
    tred = stored(forcecase::reducedThickness(dc.t, outcome.chi.chiD, outcome.last.section.As, stress));
    return outcome;
}

// Both flanges compressed: both stiffeners evaluated with the plate step's
// widths; kfA = AsB/AsA, kfB = AsA/AsB and the levers of this first
// evaluation stand for the other stiffener throughout (EN 1993-1-3 (5.10b)).
void bothCompressed(const PlateDesign &base, uint8_t DistFlag, const DoubleChannel &dc, const Cycle &c, Frame f,
                    EccentricCycle &trace)
{
    const FlangePlates pB = reducePlates(base, dc, c.sigmaB, c.sigmaB, f.B);
    const FlangePlates pA = reducePlates(base, dc, c.sigmaA, c.sigmaA, f.A);
    checkArithmeticFaults();
    if (DistFlag != kTreatStiffeners) {
        f.tredA = dc.t;
        f.tredB = dc.t;
        return;
    }
    const StiffenerSection sB = stiffenerSection(dc, f.B.atLip, f.B.lipEffective);
    const StiffenerSection sA = stiffenerSection(dc, f.A.atLip, f.A.lipEffective);
    const double kfB = stored(static_cast<Real>(sA.As) / sB.As), kfA = stored(static_cast<Real>(sB.As) / sA.As);
    const double leverB = sB.Xs, leverA = sA.Xs;
    trace.stiffenerB = treatForceStiffener(
        base, dc, c.sigmaB, [&](const StiffenerSection &s) { return centroidStressB(c, s); }, leverA, kfB, pB, f.B,
        f.tredB, trace.stiffenerStressB);
    trace.stiffenerA = treatForceStiffener(
        base, dc, c.sigmaA, [&](const StiffenerSection &s) { return centroidStressA(dc, c, s); }, leverB, kfA, pA,
        f.A, f.tredA, trace.stiffenerStressA);
}

// Flange B in tension: B whole; A at its stress, its lip at the stress of
// the gross stiffener's centroid; the stiffener of A with one compressed
// flange (kf = 0).
void otherInTension(const PlateDesign &base, uint8_t DistFlag, const DoubleChannel &dc, const Cycle &c, Frame f,
                    EccentricCycle &trace)
{
    wholeFlange(dc, f.B, f.tredB);
    const StiffenerSection gross = stiffenerSection(dc, static_cast<Real>(dc.bp) / 2.0L, dc.cp);
    const FlangePlates pA = reducePlates(base, dc, c.sigmaA, centroidStressA(dc, c, gross), f.A);
    checkArithmeticFaults();
    if (DistFlag != kTreatStiffeners) {
        f.tredA = dc.t;
        return;
    }
    constexpr double kOneFlangeCompressed = 0.0;
    trace.stiffenerA = treatForceStiffener(
        base, dc, c.sigmaA, [&](const StiffenerSection &s) { return centroidStressA(dc, c, s); }, 0.0,
        kOneFlangeCompressed, pA, f.A, f.tredA, trace.stiffenerStressA);
}

// EN 1993-1-5 Table 4.1 for ψ = σB/σA: kσ 4 (ψ ≥ 1), K2, K4 and K6; the
// limit 0.5 + sqrt(0.085 − 0.055ψ); the slenderness of hp at σA.
Real webBucklingFactor(Real psi)
{
    if (psi >= 1.0L)
        return plate::kSigmaUniform;
    return psi >= 0.0L ? plate::kSigmaK2(psi) : plate::kSigmaK4OrK6(psi);
}

void treatWeb(const PlateDesign &base, const DoubleChannel &dc, const Cycle &c, Frame f, EccentricCycle &trace)
{
    const Real psi = c.sigmaB / c.sigmaA;
    trace.psiWeb = psi;
    const Real hp = dc.hp;
    const ReducedPlate web = *reduceInternalElement(atActingStress(base, c.sigmaA), hp, dc.t, webBucklingFactor(psi),
                                                    psi, plate::lambdaLimitInternal(std::min(psi, 1.0L)));
    if (psi >= 0.0L) {
        const Real heff = web.rho * hp;
        f.webAtA = stored(2.0L * heff / (5.0L - std::min(psi, 1.0L)));
        f.webAtB = stored(heff - f.webAtA);
    } else {
        // The tension and compression depths over hg, less gr + tg/2 each.
        const Real ht = static_cast<Real>(dc.hg) / (std::fabs(c.sigmaA) / std::fabs(c.sigmaB) + 1.0L);
        const Real edge = static_cast<Real>(dc.gr) + static_cast<Real>(dc.tg) / 2.0L;
        const Real htn = ht - edge, hcn = (dc.hg - ht) - edge;
        // A neutral axis within that edge of flange B gives a negative
        // tension depth htn, which may exceed the compressed zone's 0.6·beff
        // next to it: the web part at B is then none, never negative.
        const Real beff = web.rho * hcn;
        f.webAtA = stored(0.4L * beff);
        f.webAtB = web.rho >= 1.0L ? stored(hp - f.webAtA) : stored(std::max(0.6L * beff + htn, 0.0L));
    }
    // hi of the record, whichever flange is A.
    checkArithmeticFaults();
}

// The fibre stresses from the previous cycle's effective section (the gross
// one in the first cycle): σ2 at flange 2, σ1 at flange 1.
void fibreStresses(const ForceCaseArguments &a, Real N, const TEffSectionPropertiesDouble &eff, double &sigma1,
                   double &sigma2)
{
    const Real area = eff.AAeff, up = eff.WWxupeff, down = eff.WWxdowneff, shift = eff.eeNy;
    const Real Ecc = a.Ecc, M = a.M;
    sigma2 = stored(N / area + M / up + Ecc * N / up - shift * N / up);
    sigma1 = stored(N / area - M / down - Ecc * N / down + shift * N / down);
}

void writeGrossAsEffective(const DoubleChannel &dc, const TGrossSectionPropertiesDouble &g,
                           TEffGeometryDoubleLippedChannel &e, TEffSectionPropertiesDouble &eff)
{
    wholeFlange(dc, flange1(e), e.tred1);
    wholeFlange(dc, flange2(e), e.tred2);
    e.he1 = stored(static_cast<Real>(dc.hp) / 2.0L);
    e.he2 = e.he1;
    e.hi = 0.0;
    eff.AAeff = g.AAg;
    eff.XXceffSingl = g.XXcggSingl;
    eff.YYceff = g.YYcgg;
    eff.IIxeff = g.IIxg;
    eff.IIyeff = g.IIyg;
    eff.YYdowneff = g.YYdown;
    eff.YYupeff = g.YYup;
    eff.iiixeff = g.iiixg;
    eff.iiiyeff = g.iiiyg;
    eff.WWxdowneff = g.WWxg;
    eff.WWxupeff = stored(static_cast<Real>(g.IIxg) / g.YYup);
    eff.WWyeff = g.WWyg;
    eff.eeNy = 0.0;
}

bool runChain(const ForceCaseArguments &a, TGrossSectionPropertiesDouble &gross, TEffGeometryDoubleLippedChannel &e,
              int32_t &FullyEffective, TEffSectionPropertiesDouble &eff, EccentricForceTrace &trace)
{
    const DoubleChannel dc = prepareDoubleChannel(a.geometry, a.Tcoat, CornerModel::QuarterAnnulus);
    if (!grossSectionStep(dc, e, gross))
        return false;
    CheckedStresses checked;
    if (!checkYieldStrength(a.Fy, a.GammaM0, kYieldStrengthZeroForceCase, checked))
        return false;
    const Real N = std::fabs(a.N);
    const PlateDesign base = actingStressDesign(a.E, a.Nu, checked.Fy, checked.GammaM0, 0.0L);

    // The start: the gross section with no shift.
    TEffSectionPropertiesDouble start{};
    start.AAeff = gross.AAg;
    start.WWxdowneff = stored(static_cast<Real>(gross.IIxg) / gross.YYdown);
    start.WWxupeff = stored(static_cast<Real>(gross.IIxg) / gross.YYup);
    start.eeNy = 0.0;
    double sigma1 = 0.0, sigma2 = 0.0;
    fibreStresses(a, N, start, sigma1, sigma2);
    checkArithmeticFaults();
    if (!(std::max(sigma1, sigma2) > 0.0)) {
        writeGrossAsEffective(dc, gross, e, eff);
        FullyEffective = fullyEffective(e, dc.t);
        return true;
    }
    trace.compressed = true;
    eff.AAeff = start.AAeff;
    eff.WWxdowneff = start.WWxdowneff;
    eff.WWxupeff = start.WWxupeff;
    eff.eeNy = 0.0;
    eff.YYceff = gross.YYcgg;

    const auto cycle = [&](int k) {
        EccentricCycle &t = trace.cycle[k];
        t = EccentricCycle{};
        const double startCentroid = k == 0 ? gross.YYcgg : eff.YYceff;
        fibreStresses(a, N, eff, t.sigma1, t.sigma2);
        // The mirror when flange 1 is the more compressed: never ψ = 1 there.
        t.mirrored = t.sigma1 > t.sigma2;
        Cycle c;
        c.sigmaA = t.mirrored ? t.sigma1 : t.sigma2;
        c.sigmaB = t.mirrored ? t.sigma2 : t.sigma1;
        const Real halfT = static_cast<Real>(dc.t) / 2.0L;
        c.line = {-halfT, c.sigmaB, static_cast<Real>(dc.hw) + halfT, c.sigmaA};
        Frame f = frameOf(e, t.mirrored);
        t.otherInTension = c.sigmaB < 0.0L;
        if (t.otherInTension)
            otherInTension(base, a.DistFlag, dc, c, f, t);
        else
            bothCompressed(base, a.DistFlag, dc, c, f, t);
        checkArithmeticFaults();
        treatWeb(base, dc, c, f, t);
        e.hi = stored(static_cast<Real>(dc.hp) - e.he1 - e.he2);
        writeEffectiveProperties(dc, effectiveElements(dc, notionalFlats(dc, e, e.he1, e.he2)), gross, eff);
        t.YYceff = eff.YYceff;
        double next1 = 0.0, next2 = 0.0;
        fibreStresses(a, N, eff, next1, next2);
        checkArithmeticFaults();
        return forceCycleSettled({t.sigma1, next1}, {t.sigma2, next2}, {startCentroid, eff.YYceff});
    };
    iterateUnderForce(trace, cycle, e, eff);
    FullyEffective = fullyEffective(e, dc.t);
    return true;
}

} // namespace

void eccentricForce(const ForceCaseArguments &args, TGrossSectionPropertiesDouble &gross,
                    TEffGeometryDoubleLippedChannel &effGeom, int32_t &FullyEffective, TEffSectionPropertiesDouble &eff,
                    EccentricForceTrace *trace)
{
    EccentricForceTrace local;
    (void)runChain(args, gross, effGeom, FullyEffective, eff, trace ? *trace : local);
}

} // namespace korvane::doublelipped
