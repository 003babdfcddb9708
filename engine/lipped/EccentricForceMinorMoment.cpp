#include "EccentricForceMinorMoment.h"

#include <algorithm>
#include <cmath>

#include "ChannelSide.h"
#include "EffectiveProperties.h"
#include "GrossSection.h"
#include "LippedChannelMessages.h"
#include "LippedPlates.h"
#include "common/ArithmeticGuard.h"
#include "common/PlateRules.h"

namespace korvane::lipped {
namespace {

bool compressedSomewhere(Real sigmaL, Real sigmaR) { return sigmaL > 0.0L || sigmaR > 0.0L; }

// The junction stress σJ of a side, the stress varying linearly with x:
// between σL at the web (x = 0) and σR at the far end xe of the lip when
// neither fibre is in tension; zero at the centroid xc when the web side is
// in tension; σR itself when the lip side is in tension.
double junctionStress(Real sigmaL, Real sigmaR, Real xP, Real xe, Real xc)
{
    if (sigmaL >= 0.0L && sigmaR >= 0.0L)
        return stored(sigmaL + (sigmaR - sigmaL) * xP / xe);
    if (sigmaL < 0.0L)
        return stored(sigmaR * (xP - xc) / (xe - xc));
    return stored(sigmaR);
}

FlangeCase flangeCase(Real sigmaL, Real sigmaJ)
{
    if (sigmaL >= sigmaJ) {
        if (std::fabs(sigmaL) >= std::fabs(sigmaJ))
            return sigmaJ >= 0.0L ? FlangeCase::A : FlangeCase::B;
        return FlangeCase::C;
    }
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
// (the notional width, or its compressed part in cases B and E). In cases A
// and D the part at the more compressed edge is 2·beff/(5 − ψ) and the other
// part the rest of beff, lifted first; in cases B and E 0.4·beff lies at the
// compressed edge and 0.6·beff next to the neutral axis, joined by the part
// in tension (EN 1993-1-5 Table 4.1).
void writeCaseParts(ChannelSide &s, const EccentricSide &c, Real beff)
{
    const Real share = 2.0L * beff / (5.0L - c.psi);
    switch (c.flangeCase) {
    case FlangeCase::A: {
        const Real atWeb = std::max(share, static_cast<Real>(s.deltaWeb));
        writeFlangeParts(s, share, beff - atWeb);
        break;
    }
    case FlangeCase::B:
        writeFlangeParts(s, 0.4L * beff, 0.6L * beff + c.bt);
        break;
    case FlangeCase::D: {
        const Real atLip = std::max(share, static_cast<Real>(s.deltaLip));
        writeFlangeParts(s, beff - atLip, share);
        break;
    }
    case FlangeCase::E:
        writeFlangeParts(s, 0.6L * beff + c.bt, 0.4L * beff);
        break;
    default:
        s.atWeb = stored(static_cast<Real>(s.bp) / 2.0L);
        s.atLip = s.atWeb;
        s.ineffective = 0.0;
    }
}

// A lip's effective part, no shorter than the part of its notional width in
// the lip corner, no longer than the lip.
void writeLipParts(ChannelSide &s, Real rho)
{
    const Real effective = std::max(rho * s.cp, static_cast<Real>(s.deltaLip));
    s.lipEffective = stored(std::min(effective, static_cast<Real>(s.cp)));
    s.lipIneffective = stored(static_cast<Real>(s.cp) - s.lipEffective);
}

// EN 1993-1-3 5.5.3.2(10): the flange at λp·sqrt(χd·σ1/(fy/γM0)) and the lip
// at λp·sqrt(χd·σR/(fy/γM0)). Cases A and D renew the flange part next to the
// lip and keep the part next to the web (case D takes the whole rest of the
// width when ρ is 1); case E renews both.
auto passReduction(const PlateDesign &base, const EccentricCycle &cycle, const EccentricSide &c, ChannelSide &s)
{
    const Real flangeRatio = distortional::iterationStressRatio(atActingStress(base, c.sigma1));
    const Real lipRatio = distortional::iterationStressRatio(atActingStress(base, cycle.sigmaR));
    return [=, &s](double chiD) {
        const Real rho = plate::rhoInternal(c.flange.lambdaP * std::sqrt(chiD * flangeRatio), c.psi,
                                            plate::lambdaLimitInternal(c.psi));
        const Real bp = s.bp;
        const Real share = 2.0L * std::min(rho * bp, bp) / (5.0L - c.psi);
        // The part next to the web stays; the renewed part next to the lip
        // gives way when the two exceed the width.
        constexpr bool kWebPartKept = true, kLipPartRenewed = false;
        Real atLip = 0.0L;
        switch (c.flangeCase) {
        case FlangeCase::A:
            atLip = std::max(std::min(rho * bp, bp) - s.atWeb, static_cast<Real>(s.deltaLip));
            break;
        case FlangeCase::D:
            atLip = rho == 1.0L ? bp - s.atWeb : std::max(share, static_cast<Real>(s.deltaLip));
            break;
        default: // E
            writeCaseParts(s, c, rho * c.bc);
            break;
        }
        if (c.flangeCase != FlangeCase::E) {
            const plate::PartPair fitted = plate::fitPartsIntoWidth(s.atWeb, kWebPartKept, atLip, kLipPartRenewed, bp);
            s.atLip = stored(fitted.part2);
            s.ineffective = stored(std::max(bp - s.atWeb - s.atLip, 0.0L));
        }
        writeLipParts(s, plate::rhoOutstand(c.lip.lambdaP * std::sqrt(chiD * lipRatio)));
        return StiffenerParts{s.atLip, s.lipEffective};
    };
}

// The stress at the stiffener's centroid, linear along the flange: in case A
// between σL at the web and σJ at the junction; in case D between σL at the
// web and σR at the far end of the lip; in case E from zero at the centroid
// xc over the compressed width bc to σJ.
double stiffenerStress(const EccentricCycle &cycle, const EccentricSide &c, const ChannelSide &s, Real xe, Real Xs)
{
    switch (c.flangeCase) {
    case FlangeCase::A:
        return stored(c.sigmaJ + (static_cast<Real>(cycle.sigmaL) - c.sigmaJ) * (s.xP - Xs) / s.xP);
    case FlangeCase::D:
        return stored(cycle.sigmaL + (static_cast<Real>(cycle.sigmaR) - cycle.sigmaL) * Xs / xe);
    default: // E
        return stored(c.sigmaJ * (Xs - cycle.xc) / c.bc);
    }
}

// One flange with its lip and edge stiffener in one cycle.
void treatSide(const PlateDesign &base, uint8_t DistFlag, const LippedChannelGross &work, EccentricCycle &cycle,
               int k, ChannelSide &s)
{
    EccentricSide &c = cycle.side[k];
    const Real sigmaL = cycle.sigmaL, sigmaR = cycle.sigmaR, xe = cycle.xe[k];
    const Real t = work.t;
    if (!compressedSomewhere(sigmaL, sigmaR)) {
        c.flangeCase = FlangeCase::WholeInTension;
        writeCaseParts(s, c, 0.0L);
        writeLipParts(s, 1.0L);
        s.tred = work.t;
        return;
    }
    c.sigmaJ = junctionStress(sigmaL, sigmaR, s.xP, xe, cycle.xc);
    c.flangeCase = flangeCase(sigmaL, c.sigmaJ);
    if (c.flangeCase == FlangeCase::C) {
        writeCaseParts(s, c, 0.0L);
        writeLipParts(s, 1.0L);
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
    c.lip = *reduceOutstandElement(atActingStress(base, sigmaR), s.cp, t, lipBucklingFactor(s.cp, s.bp, s.theta));
    writeLipParts(s, c.lip.rho);

    if (DistFlag != kTreatStiffeners) {
        s.tred = work.t;
        return;
    }
    c.stiffener = treatStiffenerAlone(base.E, base.Nu, c.sigmaJ, work, s.side, s.atLip, s.lipEffective,
                                      passReduction(base, cycle, c, s));
    if (c.stiffener.first.chiD >= 1.0) {
        c.stiffener.tred = work.t;
    } else {
        const StiffenerIteration &it = c.stiffener.iteration;
        c.stiffenerStress = stiffenerStress(cycle, c, s, xe, it.last.section.Xs);
        c.stiffener.tred = stored(
            distortional::reducedThicknessAtStress(t, it.chi.chiD, it.last.section.As, sigmaR, c.stiffenerStress));
    }
    s.tred = c.stiffener.tred;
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

// The fibre stresses of the gross section, or of the previous cycle's
// effective section: the moment about the effective centroid is
// N·(Ecc − eN) + M.
void fibreStresses(const ForceCaseArguments &a, Real area, Real left, Real right, Real shift, EccentricCycle &c)
{
    const Real N = a.N, Ecc = a.Ecc, M = a.M;
    const Real sigma0 = stored(N / area);
    c.sigmaL = stored(sigma0 - N * Ecc / left - M / left + shift * N / left);
    c.sigmaR = stored(sigma0 + N * Ecc / right + M / right - shift * N / right);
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
    fibreStresses(a, gross.AAg, gross.WWygleft, gross.WWygright, 0.0L, first);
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
    double xe[2] = {sides[0].lipTipX, sides[1].lipTipX};

    trace.cycles = iterateOuterCycles(gross.XXcgg, eff.XXceff, [&](int k) {
        EccentricCycle &c = trace.cycle[k];
        if (k == 0) {
            c = first;
            c.xc = gross.XXcgg;
        } else {
            fibreStresses(a, eff.AAeff, eff.WWylefteff, eff.WWyrighteff, eff.eeNx, c);
            c.xc = eff.XXceff;
        }
        c.startValue = c.xc;
        c.xe[0] = xe[0];
        c.xe[1] = xe[1];
        for (int side = 0; side < 2; ++side)
            treatSide(base, a.DistFlag, work, c, side, sides[side]);
        checkArithmeticFaults();
        treatWeb(base, work, c, e);
        c.geometry = e;
        const LipSideFibre ends = effectiveSectionProperties(work, e, gross, eff);
        xe[0] = stored(ends.lipEnd1);
        xe[1] = stored(ends.lipEnd2);
        c.XXceff = eff.XXceff;
        checkArithmeticFaults();
    });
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
