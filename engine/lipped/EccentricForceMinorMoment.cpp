#include "EccentricForceMinorMoment.h"

#include <algorithm>
#include <cmath>

#include "ChannelSide.h"
#include "EffectiveProperties.h"
#include "GrossSection.h"
#include "LippedChannelMessages.h"
#include "LippedPlates.h"
#include "common/ArithmeticGuard.h"
#include "common/ForceCaseRules.h"
#include "common/PlateRules.h"
#include "common/StiffenerResplit.h"

namespace korvane::lipped {
namespace {

bool compressedSomewhere(Real sigmaL, Real sigmaR) { return sigmaL > 0.0L || sigmaR > 0.0L; }

FlangeCase flangeCase(Real sigmaL, Real sigmaJ)
{
    if (sigmaL >= sigmaJ) {
        if (std::fabs(sigmaL) >= std::fabs(sigmaJ))
            return sigmaJ >= 0.0L ? FlangeCase::A : FlangeCase::B;
        return FlangeCase::C;
    }
    if (!(sigmaJ > 0.0L))
        return FlangeCase::FlangeInTension;
    return sigmaL >= 0.0L ? FlangeCase::D : FlangeCase::E;
}

bool partlyInTension(FlangeCase c) { return c == FlangeCase::B || c == FlangeCase::E; }
bool lipReduced(FlangeCase c) { return c == FlangeCase::A || c == FlangeCase::D || c == FlangeCase::E; }

// The parts of a flange lifted to their minimum widths (the parts of the
// notional width in the web corner and in the lip corner) and fitted into
// the notional width, then the ineffective part.
void writeFlangeParts(ChannelSide &s, Real atWeb, Real atLip)
{
    const Real liftedWeb = std::max(atWeb, static_cast<Real>(s.deltaWeb));
    const Real liftedLip = std::max(atLip, static_cast<Real>(s.deltaLip));
    const plate::PartPair fitted =
        plate::fitPartsIntoWidth(liftedWeb, atWeb < s.deltaWeb, liftedLip, atLip < s.deltaLip, s.bp);
    s.atWeb = stored(fitted.part1);
    s.atLip = stored(fitted.part2);
    // The fitted parts never exceed the width; what is left is not negative
    // (a last-bit difference of the rounded parts is none).
    s.ineffective = stored(std::max(static_cast<Real>(s.bp) - s.atWeb - s.atLip, 0.0L));
}

// The flange parts of a case from the effective width of the reduced width
// (the notional width, or its compressed part in cases B and E), before
// they are lifted to their minimum widths: in cases A and D the part at the
// more compressed edge is 2·beff/(5 − ψ) and the other part the rest of
// beff, that edge's part lifted first; in cases B and E 0.4·beff lies at the
// compressed edge and 0.6·beff next to the neutral axis, joined by the part
// in tension (EN 1993-1-5 Table 4.1).
plate::PartPair caseParts(const ChannelSide &s, const EccentricSide &c, Real beff)
{
    const Real share = 2.0L * beff / (5.0L - c.psi);
    switch (c.flangeCase) {
    case FlangeCase::A:
        return {share, beff - std::max(share, static_cast<Real>(s.deltaWeb))};
    case FlangeCase::B:
        return {0.4L * beff, 0.6L * beff + c.bt};
    case FlangeCase::D:
        return {beff - std::max(share, static_cast<Real>(s.deltaLip)), share};
    case FlangeCase::E:
        return {0.6L * beff + c.bt, 0.4L * beff};
    default:
        return {static_cast<Real>(s.bp) / 2.0L, static_cast<Real>(s.bp) / 2.0L};
    }
}

void writeCaseParts(ChannelSide &s, const EccentricSide &c, Real beff)
{
    switch (c.flangeCase) {
    case FlangeCase::A:
    case FlangeCase::B:
    case FlangeCase::D:
    case FlangeCase::E: {
        const plate::PartPair parts = caseParts(s, c, beff);
        writeFlangeParts(s, parts.part1, parts.part2);
        break;
    }
    default:
        s.atWeb = stored(static_cast<Real>(s.bp) / 2.0L);
        s.atLip = s.atWeb;
        s.ineffective = 0.0;
    }
}

// A lip's effective part from its corner, no shorter than the part of its
// notional width in the lip corner, no longer than the lip.
void writeLipEffective(ChannelSide &s, Real effectivePart)
{
    const Real effective = std::max(effectivePart, static_cast<Real>(s.deltaLip));
    s.lipEffective = stored(std::min(effective, static_cast<Real>(s.cp)));
    s.lipIneffective = stored(static_cast<Real>(s.cp) - s.lipEffective);
}

void writeLipParts(ChannelSide &s, Real rho) { writeLipEffective(s, rho * s.cp); }

// The lip of a flange wholly in tension stiffens no compressed edge: no edge
// fold and no distortional step. It is whole unless its free end lies in
// the compressed zone (a lip leaning outwards); then it is an outstand with
// its free edge the more compressed, ψ = σJ/σ(free end) ≤ 0, reduced at the
// stress of its free end, its ineffective part at the free edge (EN 1993-1-5
// 4.4(2), Table 4.2).
void writeLipOnFlangeInTension(const PlateDesign &base, const EccentricCycle &cycle, EccentricSide &c,
                               ChannelSide &s, Real t)
{
    const Real freeEnd = cycle.line.at(s.lipTipX);
    if (!(freeEnd > 0.0L)) {
        writeLipParts(s, 1.0L);
        return;
    }
    const Real psi = stored(c.sigmaJ / freeEnd);
    c.lip = *reduceOutstandElement(atActingStress(base, freeEnd), s.cp, t, plate::kSigmaOutstandFreeEdge(psi));
    writeLipEffective(s, plate::splitOutstandFreeEdge(s.cp, c.lip.rho, psi).effective);
}

// EN 1993-1-3 5.5.3.2(10): the flange at λp·sqrt(χd·σ1/(fy/γM0)) and the lip
// at λp·sqrt(χd·σR/(fy/γM0)). The flange's part next to the web keeps its
// first evaluation: it is no part of the stiffener, and renewing it at the
// reduced stress would widen it at the full thickness, so that the check
// added area (at a centric force up to twice the area of the axial force).
// The part next to the lip takes the share of the pass's effective width
// that the case's split puts there, no shorter than its minimum width, and
// the lip is renewed.
auto passReduction(const PlateDesign &base, const EccentricCycle &cycle, const EccentricSide &c, ChannelSide &s)
{
    const Real flangeRatio = distortional::iterationStressRatio(atActingStress(base, c.sigma1));
    const Real lipRatio =
        distortional::iterationStressRatio(atActingStress(base, std::max(static_cast<Real>(cycle.sigmaR), 0.0L)));
    const Real reducedWidth = partlyInTension(c.flangeCase) ? static_cast<Real>(c.bc) : static_cast<Real>(s.bp);
    return [=, &s](double chiD) {
        const Real rho = plate::rhoInternal(c.flange.lambdaP * std::sqrt(chiD * flangeRatio), c.psi,
                                            plate::lambdaLimitInternal(c.psi));
        const Real renewed = caseParts(s, c, std::min(rho * reducedWidth, reducedWidth)).part2;
        const FlangeAtLip flange =
            keepFlangePartAtWeb(s.bp, s.atWeb, std::max(renewed, static_cast<Real>(s.deltaLip)));
        s.atLip = flange.atLip;
        s.ineffective = flange.ineffective;
        writeLipParts(s, plate::rhoOutstand(c.lip.lambdaP * std::sqrt(chiD * lipRatio)));
        return StiffenerParts{s.atLip, s.lipEffective};
    };
}

// One flange with its lip and edge stiffener in one cycle.
void treatSide(const PlateDesign &base, uint8_t DistFlag, const LippedChannelGross &work, EccentricCycle &cycle,
               int k, ChannelSide &s)
{
    EccentricSide &c = cycle.side[k];
    const Real sigmaL = cycle.sigmaL, sigmaR = cycle.sigmaR;
    const Real t = work.t;
    if (!compressedSomewhere(sigmaL, sigmaR)) {
        c.flangeCase = FlangeCase::WholeInTension;
        writeCaseParts(s, c, 0.0L);
        writeLipParts(s, 1.0L);
        s.tred = work.t;
        return;
    }
    // The junction stress from the section's linear stress distribution.
    c.sigmaJ = stored(cycle.line.at(s.xP));
    c.flangeCase = flangeCase(sigmaL, c.sigmaJ);
    if (c.flangeCase == FlangeCase::C) {
        writeCaseParts(s, c, 0.0L);
        writeLipParts(s, 1.0L);
        s.tred = work.t;
        return;
    }
    if (c.flangeCase == FlangeCase::FlangeInTension) {
        writeCaseParts(s, c, 0.0L);
        writeLipOnFlangeInTension(base, cycle, c, s, t);
        s.tred = work.t;
        return;
    }

    const bool webEndGoverns = c.flangeCase == FlangeCase::A || c.flangeCase == FlangeCase::B;
    const Real governing = webEndGoverns ? sigmaL : static_cast<Real>(c.sigmaJ);
    const Real other = webEndGoverns ? static_cast<Real>(c.sigmaJ) : sigmaL;
    c.sigma1 = stored(governing);
    c.psi = stored(other / governing);
    Real reducedWidth = s.bp;
    if (partlyInTension(c.flangeCase)) {
        c.bc = stored(governing * s.bp / (std::fabs(other) + governing));
        c.bt = stored(static_cast<Real>(s.bp) - c.bc);
        reducedWidth = c.bc;
    }
    // EN 1993-1-5 Table 4.1 with its ranges of ψ; the whole notional width
    // gives the slenderness also where only its compressed part is reduced.
    const Real kSigma = plate::kSigmaInternalByRange(c.psi);
    c.flange = *reduceInternalElement(atActingStress(base, c.sigma1), s.bp, t, kSigma, c.psi,
                                      plate::lambdaLimitInternal(c.psi));
    writeCaseParts(s, c, c.flange.rho * reducedWidth);

    if (!lipReduced(c.flangeCase)) {
        writeLipParts(s, 1.0L);
        s.tred = work.t;
        return;
    }
    // The lip at the lip-side stress; a lip whose tip is in tension (the
    // junction still compressed) is taken at zero stress, so whole.
    c.lip = *reduceOutstandElement(atActingStress(base, std::max(sigmaR, 0.0L)), s.cp, t,
                                   lipBucklingFactor(s.cp, s.bp, s.theta));
    writeLipParts(s, c.lip.rho);

    if (DistFlag != kTreatStiffeners) {
        s.tred = work.t;
        return;
    }
    // EN 1993-1-3 5.5.3.2: λd and the reduced area (5.17) at the larger of
    // the lip-side stress and the stress at the stiffener's centroid.
    const auto stressAt = [&](const StiffenerSection &section) {
        return forcecase::stiffenerStress(sigmaR, cycle.line.at(section.Xs)).sigmaD;
    };
    const StiffenerPlateWidths first{s.atLip, s.ineffective, s.lipEffective, s.lipIneffective};
    c.stiffener = treatStiffenerAlone(base.E, base.Nu, stressAt, work, s.side, s.atLip, s.lipEffective,
                                      passReduction(base, cycle, c, s));
    const StiffenerIteration &it = c.stiffener.iteration;
    const forcecase::StiffenerStress stress = forcecase::stiffenerStress(sigmaR, cycle.line.at(it.last.section.Xs));
    c.stiffenerStress = stored(stress.sigmaS);
    c.stiffener.tred = stored(forcecase::reducedThickness(t, it.chi.chiD, it.last.section.As, stress));
    s.tred = c.stiffener.tred;
    if (!passWidthsStand(it.chi.passes, t, s.tred, it.last.section.As, c.stiffener.first.section.As)) {
        s.tred = work.t;
        c.stiffener.tred = s.tred;
        first.writeTo(s.atLip, s.ineffective, s.lipEffective, s.lipIneffective);
    }
}

// The web under the uniform stress σL: ψ = 1, kσ = 4 with the limit 0.673;
// each effective part no shorter than the part of the notional width in a
// corner (deltaB next to flange 1, deltaB12 next to flange 2), both fitted
// into the web's width. A web in tension stays whole.
void treatWeb(const PlateDesign &base, const LippedChannelGross &work, EccentricCycle &cycle,
              TEffGeometryLippedChannel &e)
{
    const Real hp = work.hp;
    if (!(static_cast<Real>(cycle.sigmaL) > 0.0L)) {
        e.he1 = stored(hp / 2.0L);
        e.he2 = e.he1;
        e.hi = 0.0;
        return;
    }
    cycle.webReduced = true;
    cycle.web = *reduceInternalElement(atActingStress(base, cycle.sigmaL), hp, work.t, plate::kSigmaUniform, 1.0L,
                                       plate::kLambdaLimitUniform);
    const Real half = stored(0.5L * cycle.web.rho * hp);
    const plate::PartPair fitted = plate::fitPartsIntoWidth(
        std::max(half, static_cast<Real>(work.deltaB)), half < work.deltaB,
        std::max(half, static_cast<Real>(work.deltaB12)), half < work.deltaB12, hp);
    e.he1 = stored(fitted.part1);
    e.he2 = stored(fitted.part2);
    e.hi = stored(hp - e.he1 - e.he2);
}

// The fibre stresses of the gross section (k = 0), or of the previous cycle's
// effective section: the moment about the effective centroid is
// N·(Ecc − eN) + M; and the line of the stress across the section through
// the two fibres of that section.
void fibreStresses(const ForceCaseArguments &a, const TGrossSectionPropertiesSingle &gross,
                   const TEffSectionPropertiesSingle &eff, int k, EccentricCycle &c)
{
    const bool g = k == 0;
    const Real area = g ? gross.AAg : eff.AAeff;
    const Real left = g ? gross.WWygleft : eff.WWylefteff;
    const Real right = g ? gross.WWygright : eff.WWyrighteff;
    const Real shift = g ? 0.0L : static_cast<Real>(eff.eeNx);
    const Real N = a.N, Ecc = a.Ecc, M = a.M;
    const Real sigma0 = stored(N / area);
    c.sigmaL = stored(sigma0 - N * Ecc / left - M / left + shift * N / left);
    c.sigmaR = stored(sigma0 + N * Ecc / right + M / right - shift * N / right);
    c.xc = g ? gross.XXcgg : eff.XXceff;
    c.line = {c.xc - (g ? gross.XXgleft : eff.XXlefteff), c.sigmaL, c.xc + (g ? gross.XXgright : eff.XXrighteff),
              c.sigmaR};
}

bool runChain(const ForceCaseArguments &a, TGrossSectionPropertiesSingle &gross, TEffGeometryLippedChannel &e,
              int32_t &FullyEffective, TEffSectionPropertiesSingle &eff, EccentricForceTrace &trace)
{
    LippedChannelGross work;
    if (!grossSectionStep(a.geometry, a.Tcoat, kShearCentreWarning, gross, e, work))
        return false;
    // No input is checked: Fy and γM0 enter as passed.
    const PlateDesign base = actingStressDesign(a.E, a.Nu, a.Fy, a.GammaM0, 0.0L);

    EccentricCycle first;
    fibreStresses(a, gross, eff, 0, first);
    checkArithmeticFaults();
    if (!compressedSomewhere(first.sigmaL, first.sigmaR)) {
        writeWholeSection(work, e);
        writeGrossAsEffective(gross, eff);
        FullyEffective = fullyEffective(e, work.t);
        return true;
    }
    trace.compressed = true;
    ChannelSide sides[2] = {channelSide(work, e, StiffenerSide::Flange1),
                            channelSide(work, e, StiffenerSide::Flange2)};

    const auto cycle = [&](int k) {
        EccentricCycle &c = trace.cycle[k];
        fibreStresses(a, gross, eff, k, c);
        c.startValue = c.xc;
        for (int side = 0; side < 2; ++side)
            treatSide(base, a.DistFlag, work, c, side, sides[side]);
        checkArithmeticFaults();
        treatWeb(base, work, c, e);
        c.geometry = e;
        effectiveSectionProperties(work, e, gross, eff);
        c.XXceff = eff.XXceff;
        checkArithmeticFaults();
        EccentricCycle next;
        fibreStresses(a, gross, eff, k + 1, next);
        return forceCycleSettled({c.sigmaL, next.sigmaL}, {c.sigmaR, next.sigmaR}, {c.startValue, eff.XXceff});
    };
    iterateUnderForce(trace, cycle, e, eff);
    FullyEffective = fullyEffective(e, work.t);
    return true;
}

} // namespace

void eccentricForceMinorMoment(const ForceCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                               TEffGeometryLippedChannel &effGeom, int32_t &FullyEffective,
                               TEffSectionPropertiesSingle &eff, EccentricForceTrace *trace)
{
    EccentricForceTrace local;
    (void)runChain(args, gross, effGeom, FullyEffective, eff, trace ? *trace : local);
}

} // namespace korvane::lipped
