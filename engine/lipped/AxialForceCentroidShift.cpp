#include "AxialForceCentroidShift.h"

#include <algorithm>
#include <cmath>

#include "ChannelSide.h"
#include "EffectiveProperties.h"
#include "LippedPlates.h"
#include "StressCaseStart.h"
#include "common/ArithmeticGuard.h"
#include "common/ForceCaseRules.h"
#include "common/PlateRules.h"
#include "common/StiffenerResplit.h"

namespace korvane::lipped {
namespace {

// A fibre in tension is taken as nearly unstressed, kN/cm².
constexpr double kTensionFloor = 0.001;

// EN 1993-1-5 Table 4.1, 1 ≥ ψ ≥ 0: of beff, 2·beff/(5 − ψ) at the more
// compressed edge (the web end when the web side is the more compressed,
// else the lip end), the rest at the other edge.
void writeGradientParts(ChannelSide &s, Real beff, Real psi, bool lipSide)
{
    const Real atCompressedEdge = 2.0L * beff / (5.0L - psi);
    if (lipSide) {
        s.atLip = stored(atCompressedEdge);
        s.atWeb = stored(beff - s.atLip);
    } else {
        s.atWeb = stored(atCompressedEdge);
        s.atLip = stored(beff - s.atWeb);
    }
}

// The flange and the lip of one side at the cycle's stresses: the flange an
// internal element with kσ = 8.2/(1.05 + ψ) (EN 1993-1-5 Table 4.1) at the
// larger fibre stress, the lip an edge fold (EN 1993-1-3 5.5.3.2(5)) at the
// lip-side stress.
void reduceFlangeAndLip(const PlateDesign &base, const LippedChannelGross &work, const CentroidShiftCycle &c,
                        ChannelSide &s, CentroidShiftSide &out)
{
    const Real psi = c.psi;
    const Real flangeStress = c.lipSide ? c.sigmaR : c.sigmaL;
    const auto flange = reduceInternalElement(atActingStress(base, flangeStress), s.bp, work.t, plate::kSigmaK2(psi),
                                              psi, plate::lambdaLimitInternal(psi));
    out.flange = *flange; // the Eurocode form never refuses
    writeGradientParts(s, flange->rho * s.bp, psi, c.lipSide);
    s.ineffective = stored(static_cast<Real>(s.bp) - s.atWeb - s.atLip);

    const auto lip = reduceOutstandElement(atActingStress(base, c.sigmaR), s.cp, work.t,
                                           lipBucklingFactor(s.cp, s.bp, s.theta));
    out.lip = *lip;
    s.lipEffective = stored(plate::splitOutstand(s.cp, lip->rho).effective);
    s.lipIneffective = stored(static_cast<Real>(s.cp) - s.lipEffective);
}

// EN 1993-1-3 5.5.3.2(10): each plate of the stiffener again at χd times
// the stress it was first reduced at, the flange (its ψ) at
// λp·sqrt(χd·σf/(fy/γM0)) with σf the larger fibre stress (the web-end
// stress where the web side is the more compressed), the lip at the
// lip-side stress σR. The part of the flange next to the lip is renewed by
// the split of the cycle's case, cut to bp less the part next to the web,
// which keeps its first evaluation. (Taking the flange at χd·σR where the
// web end governs would widen it by the fall from σL to σR, not by χd: the
// stiffener's area at tred would stay below its first, yet its centroid
// would move towards the web, lower σL and widen the web and the flanges,
// so that the check added area; the eccentric force's passes reduce the
// flange at its own governing stress likewise.)
auto passReduction(const PlateDesign &base, const CentroidShiftCycle &c, const CentroidShiftSide &plates,
                   ChannelSide &s)
{
    const Real ratio = distortional::iterationStressRatio(atActingStress(base, c.sigmaR));
    const Real flangeRatio =
        distortional::iterationStressRatio(atActingStress(base, c.lipSide ? c.sigmaR : c.sigmaL));
    const Real psi = c.psi;
    const bool lipSide = c.lipSide;
    return [=, &s](double chiD) {
        const Real factor = std::sqrt(chiD * ratio);
        const Real rho = plate::rhoInternal(plates.flange.lambdaP * std::sqrt(chiD * flangeRatio), psi,
                                            plate::lambdaLimitInternal(psi));
        const Real bp = s.bp;
        const Real beff = std::min(rho * bp, bp);
        const Real atCompressedEdge = 2.0L * beff / (5.0L - psi);
        const FlangeAtLip flange =
            keepFlangePartAtWeb(bp, s.atWeb, lipSide ? atCompressedEdge : beff - atCompressedEdge);
        s.atLip = flange.atLip;
        s.ineffective = flange.ineffective;
        const plate::LipParts lip = plate::splitOutstand(s.cp, plate::rhoOutstand(plates.lip.lambdaP * factor));
        s.lipEffective = stored(lip.effective);
        s.lipIneffective = stored(static_cast<Real>(s.cp) - s.lipEffective);
        return StiffenerParts{s.atLip, s.lipEffective};
    };
}

// The edge stiffener of one side (EN 1993-1-3 5.5.3.2): λd and its reduced
// area (5.17) at the larger of the lip-side stress σR and the stress σs at
// its centroid, taken from the cycle's linear stress distribution for the
// stiffener's section of each pass. Where the lip side is the more
// compressed, σR/σs exceeds 1 in (5.17); a stiffener whose reduced area is
// then no smaller than its first area keeps its first plates and t, so that
// the passes' wider plates never add area.
void treatStiffener(const PlateDesign &base, const LippedChannelGross &work, const CentroidShiftCycle &c,
                    ChannelSide &s, CentroidShiftSide &out)
{
    const auto stressAt = [&](const StiffenerSection &section) {
        return forcecase::stiffenerStress(c.sigmaR, c.line.at(section.Xs)).sigmaD;
    };
    const StiffenerPlateWidths first{s.atLip, s.ineffective, s.lipEffective, s.lipIneffective};
    out.stiffener = treatStiffenerAlone(base.E, base.Nu, stressAt, work, s.side, s.atLip, s.lipEffective,
                                        passReduction(base, c, out, s));
    const StiffenerIteration &it = out.stiffener.iteration;
    const forcecase::StiffenerStress stress =
        forcecase::stiffenerStress(c.sigmaR, c.line.at(it.last.section.Xs));
    out.stiffenerStress = stored(stress.sigmaS);
    out.stiffener.tred =
        stored(forcecase::reducedThickness(work.t, it.chi.chiD, it.last.section.As, stress));
    s.tred = out.stiffener.tred;
    if (!passWidthsStand(it.chi.passes, work.t, s.tred, it.last.section.As, out.stiffener.first.section.As)) {
        s.tred = work.t;
        out.stiffener.tred = s.tred;
        first.writeTo(s.atLip, s.ineffective, s.lipEffective, s.lipIneffective);
    }
}

// The fibre stresses of a cycle from the previous cycle's effective section
// (the gross section's in the first), with the line through them; then the
// case and the stress ratio.
void fibreStresses(Real N, const TGrossSectionPropertiesSingle &gross, const TEffSectionPropertiesSingle &eff, int k,
                   CentroidShiftCycle &c)
{
    const Real sigma0 = stored(N / (k == 0 ? gross.AAg : eff.AAeff));
    c.sigmaL = stored(sigma0 + eff.eeNx * N / eff.WWylefteff);
    c.sigmaR = stored(sigma0 - eff.eeNx * N / eff.WWyrighteff);
    const bool gr = k == 0;
    const Real xc = gr ? gross.XXcgg : eff.XXceff;
    c.line = {xc - (gr ? gross.XXgleft : eff.XXlefteff), c.sigmaL, xc + (gr ? gross.XXgright : eff.XXrighteff),
              c.sigmaR};
    c.lipSide = !(static_cast<Real>(c.sigmaL) >= c.sigmaR);
    double &smaller = c.lipSide ? c.sigmaL : c.sigmaR;
    const double larger = c.lipSide ? c.sigmaR : c.sigmaL;
    if (smaller < 0.0)
        smaller = kTensionFloor;
    // A floored fibre above a barely compressed one: both are as good as
    // unstressed, and the ratio is held at uniform compression.
    c.psi = stored(std::min(static_cast<Real>(smaller) / larger, 1.0L));
}

bool runChain(const ForceCaseArguments &a, TGrossSectionPropertiesSingle &gross, TEffGeometryLippedChannel &e,
              int32_t &FullyEffective, TEffSectionPropertiesSingle &eff, AxialForceTrace &trace)
{
    LippedChannelGross work;
    CheckedStresses checked;
    if (!startForceCase(a.geometry, a.Fy, a.GammaM0, a.Tcoat, gross, e, work, checked))
        return false;
    const PlateDesign base = actingStressDesign(a.E, a.Nu, checked.Fy, checked.GammaM0, 0.0L);

    if (!(a.N > 0.0)) {
        writeWholeSection(work, e);
        writeGrossAsEffective(gross, eff);
        FullyEffective = fullyEffective(e, work.t);
        return true;
    }
    trace.compressed = true;
    ChannelSide sides[2] = {channelSide(work, e, StiffenerSide::Flange1),
                            channelSide(work, e, StiffenerSide::Flange2)};

    eff.WWylefteff = gross.WWygleft;
    eff.WWyrighteff = gross.WWygright;
    eff.eeNx = 0.0;
    const auto cycle = [&](int k) {
        CentroidShiftCycle &c = trace.cycle[k];
        c.startValue = k == 0 ? gross.XXcgg : eff.XXceff;
        fibreStresses(a.N, gross, eff, k, c);
        for (int side = 0; side < 2; ++side)
            reduceFlangeAndLip(base, work, c, sides[side], c.side[side]);
        checkArithmeticFaults();
        for (int side = 0; side < 2; ++side) {
            if (a.DistFlag == kTreatStiffeners)
                treatStiffener(base, work, c, sides[side], c.side[side]);
            else
                sides[side].tred = work.t;
        }
        checkArithmeticFaults();
        c.web = *reduceUniformInternal(atActingStress(base, c.sigmaL), work.hp, work.t, e.he1, e.hi, e.he2);
        c.geometry = e;
        effectiveSectionProperties(work, e, gross, eff);
        c.XXceff = eff.XXceff;
        checkArithmeticFaults();
        CentroidShiftCycle next;
        fibreStresses(a.N, gross, eff, k + 1, next);
        return forceCycleSettled({c.line.sigmaLeft, next.line.sigmaLeft}, {c.line.sigmaRight, next.line.sigmaRight},
                                 {c.startValue, eff.XXceff});
    };
    iterateUnderForce(trace, cycle, e, eff);
    FullyEffective = fullyEffective(e, work.t);
    return true;
}

} // namespace

void axialForceCentroidShift(const ForceCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                             TEffGeometryLippedChannel &effGeom, int32_t &FullyEffective,
                             TEffSectionPropertiesSingle &eff, AxialForceTrace *trace)
{
    AxialForceTrace local;
    (void)runChain(args, gross, effGeom, FullyEffective, eff, trace ? *trace : local);
}

} // namespace korvane::lipped
