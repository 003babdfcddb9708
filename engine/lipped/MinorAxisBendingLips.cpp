#include "MinorAxisBendingLips.h"

#include <cmath>

#include "ChannelSide.h"
#include "EffectiveProperties.h"
#include "LippedChannelMessages.h"
#include "LipSideOutline.h"
#include "LippedPlates.h"
#include "StressCaseStart.h"
#include "common/ArithmeticGuard.h"
#include "common/ForceCaseRules.h"
#include "common/PlateRules.h"

namespace korvane::lipped {
namespace {

// EN 1993-1-5 Table 4.1, ψ < 0: of beff = ρ·bc, 0.4·beff at the compressed
// lip end and 0.6·beff next to the neutral axis; the ineffective part
// between them. The tension part is added at the completion.
void writeCompressedParts(ChannelSide &s, Real bc, Real rho)
{
    const plate::EffectiveParts parts = plate::splitStressReversal(bc, rho);
    s.atWeb = stored(parts.be2);
    s.atLip = stored(parts.be1);
    s.ineffective = stored(bc - s.atWeb - s.atLip);
}

// EN 1993-1-5 4.4(2), Table 4.1: the flange with its neutral axis at the
// gross centroid; kσ by row K4 down to ψ = −1 (also for a small positive ψ),
// below it row K6; λp of the whole notional width.
std::optional<MinorAxisFlange> reduceFlange(const PlateDesign &design, const LippedChannelGross &work,
                                            const TGrossSectionPropertiesSingle &gross, ChannelSide &s)
{
    MinorAxisFlange f;
    f.bt = stored(static_cast<Real>(gross.XXcgg) - s.grWeb);
    f.bc = stored((static_cast<Real>(s.xP) - gross.XXcgg) - s.grLip);
    if (forcecase::flangeWhollyInTension(f.bc)) {
        // Nothing of the flange is compressed: whole, completed to its
        // width with the tension part; no stress ratio is formed.
        f.whole = true;
        f.reduced = ReducedPlate{0.0L, 1.0L};
        s.atWeb = 0.0;
        s.atLip = 0.0;
        s.ineffective = 0.0;
        return f;
    }
    f.psi = stored(-static_cast<Real>(f.bt) / f.bc);
    f.kSigma = plate::kSigmaK4OrK6(f.psi);
    const auto reduced =
        reduceInternalOrRefuse(design, s.bp, work.t, f.kSigma, f.psi, plate::lambdaLimitInternal(f.psi));
    if (!reduced)
        return std::nullopt;
    f.reduced = *reduced;
    writeCompressedParts(s, f.bc, reduced->rho);
    return f;
}

// EN 1993-1-3 5.5.3.2(10): in a pass of the χd iteration the flange and the
// lip are reduced again at χd·σ by the form of their first pass; the SP
// rules keep a negative ineffective flange part at zero.
auto passReduction(DesignRules rules, const PlateDesign &design, const MinorAxisFlange &flange, Real lipLambdaP,
                   ChannelSide &s)
{
    return [=, &s](double chiD) {
        const Real rho = rhoInternalAtReducedStress(design, flange.reduced.lambdaP, chiD, flange.psi,
                                                    plate::lambdaLimitInternal(flange.psi));
        writeCompressedParts(s, flange.bc, rho);
        if (rules == DesignRules::SP && s.ineffective < 0.0)
            s.ineffective = 0.0;
        const plate::LipParts lip = plate::splitOutstand(s.cp, rhoOutstandAtReducedStress(design, lipLambdaP, chiD));
        s.lipEffective = stored(lip.effective);
        s.lipIneffective = stored(static_cast<Real>(s.cp) - s.lipEffective);
        return StiffenerParts{s.atLip, s.lipEffective};
    };
}

Side outlineSide(const ChannelSide &s) { return s.side == StiffenerSide::Flange1 ? Side::One : Side::Two; }

// EN 1993-1-3 (5.17) with the bending stress at the stiffener's centroid,
// linear in x from zero at the gross centroid to the design stress at the
// side's extreme fibre (xf from the centroid): the outer corner of the lip
// tip, or the outer face of the flange–lip corner of a lip leaning inwards
// (LipSideOutline.h). A stiffener with χd of 1 or more at its first
// evaluation keeps t.
double tredEurocode(const PlateDesign &design, const LippedChannelGross &work,
                    const TGrossSectionPropertiesSingle &gross, const ChannelSide &s, const StiffenerOutcome &o,
                    double &stiffenerStress)
{
    if (o.first.chiD >= 1.0)
        return work.t;
    const Real t = work.t;
    const double xf = stored(lipSideOutline(work, outlineSide(s)) - gross.XXcgg);
    // The design stress of the most compressed fibre: fy/γM0, or σcom,Ed.
    const Real reference = distortional::referenceStress(design);
    stiffenerStress = stored(reference * (static_cast<Real>(o.iteration.last.section.Xs) - gross.XXcgg) / xf);
    return stored(distortional::reducedThicknessAtStress(t, o.iteration.chi.chiD, o.iteration.last.section.As,
                                                          reference, stiffenerStress));
}

// SP rules: the abscissa of the centroid of the section with each
// stiffener's parts at χd·t: the web's flat part, then per side the
// effective lip (at xP), the lip corner, the flange part at the lip, the
// flange part at the web less the ineffective part, and the web corner.
double reducedSectionCentroid(const LippedChannelGross &work, const ChannelSide sides[2], const Real reducedT[2])
{
    const Real t = work.t;
    Real area = static_cast<Real>(work.W) * t;
    Real moment = 0.0L;
    const auto add = [&](Real length, Real thickness, Real x) {
        area += length * thickness;
        moment += length * thickness * x;
    };
    for (int k = 0; k < 2; ++k) {
        const ChannelSide &s = sides[k];
        const Real xP = s.xP, rm = s.rmLip, phi = s.phi;
        add(static_cast<Real>(s.lipEffective) - s.deltaLip, reducedT[k], xP);
        add(s.sLip, reducedT[k], xP - rm + rm * (1.0L - std::cos(phi)) / phi);
        const Real atLip = static_cast<Real>(s.atLip) - s.deltaLip;
        add(atLip, reducedT[k], xP - rm - atLip / 2.0L);
        const Real atWeb = static_cast<Real>(s.F) - s.ineffective - atLip;
        add(atWeb, t, static_cast<Real>(s.rmWeb) + atWeb / 2.0L);
        add(s.sWeb, t, s.webCornerX);
    }
    return stored(moment / area);
}

// SP rules, both stiffeners after both iterations, whatever their χd (a
// flange wholly in tension keeps t and its full thickness in x̄): the
// stress at each stiffener's centroid, linear in x from zero at the reduced
// section's centroid x̄ to the reference stress (Fy, or σcom,Ed under
// StressMode 1) at the flange-lip junction on the midline, or, where the lip
// leans inwards and that junction lies outside the section, at the corner's
// farthest midline point, behind the side's extreme fibre
// (LipSideOutline.h); As,red = χd·As·Fy/σs, or
// χd·As·σcom,Ed/σs under StressMode 1, at most As. Fy is already the design
// resistance of the SP rules: no material factor enters.
void tredSP(const PlateDesign &design, const LippedChannelGross &work, ChannelSide sides[2], const bool compressed[2],
            const DistortionalStepOutcome &outcome, MinorAxisBendingLipsTrace &trace)
{
    const Real t = work.t;
    Real reducedT[2];
    for (int k = 0; k < 2; ++k)
        reducedT[k] = compressed[k] ? outcome.stiffener[k].iteration.chi.chiD * t : t;
    trace.reducedCentroid = reducedSectionCentroid(work, sides, reducedT);
    const Real xBar = trace.reducedCentroid;
    // Fy, or σcom,Ed under StressMode 1.
    const Real reference = distortional::referenceStress(design);
    for (int k = 0; k < 2; ++k) {
        if (!compressed[k]) {
            sides[k].tred = work.t;
            continue;
        }
        const StiffenerIteration &it = outcome.stiffener[k].iteration;
        const Side side = outlineSide(sides[k]);
        const Real xRef = lipLeansInwards(work, side) ? lipCornerFarthest(work, side, 0.0L)
                                                      : static_cast<Real>(sides[k].xP);
        trace.stiffenerStress[k] = stored(reference * (static_cast<Real>(it.last.section.Xs) - xBar) / (xRef - xBar));
        sides[k].tred = stored(distortional::reducedThicknessAtStress(t, it.chi.chiD, it.last.section.As, reference,
                                                                      trace.stiffenerStress[k]));
    }
}

bool runChain(DesignRules rules, const StressCaseArguments &a, TGrossSectionPropertiesSingle &gross,
              TEffGeometryLippedChannel &e, int32_t &FullyEffective, TEffSectionPropertiesSingle &eff,
              MinorAxisBendingLipsTrace &trace)
{
    LippedChannelGross work;
    CheckedStresses checked;
    const char *shearCentre = rules == DesignRules::SP ? kShearCentreWarning : kShearCentreWarningTwoBlanks;
    if (!startStressDrivenCase(rules, a.geometry, a.Fy, a.GammaM0, a.SigmaComEd, a.Tcoat, shearCentre, gross, e,
                               work, checked))
        return false;
    const PlateDesign design = plateDesign(rules, a.StressMode, a.E, a.Nu, checked);
    const Real t = work.t;
    ChannelSide sides[2] = {channelSide(work, e, StiffenerSide::Flange1), channelSide(work, e, StiffenerSide::Flange2)};

    for (int k = 0; k < 2; ++k) {
        const auto flange = reduceFlange(design, work, gross, sides[k]);
        if (!flange)
            return false;
        trace.flange[k] = *flange;
    }
    for (int k = 0; k < 2; ++k) {
        ChannelSide &s = sides[k];
        if (trace.flange[k].whole) {
            s.lipEffective = s.cp;
            s.lipIneffective = 0.0;
            trace.lip[k] = ReducedPlate{0.0L, 1.0L};
            continue;
        }
        const auto lip = reduceLip(design, s.cp, s.bp, s.theta, t, s.lipEffective, s.lipIneffective);
        if (!lip)
            return false;
        trace.lip[k] = *lip;
    }
    checkArithmeticFaults();

    const bool compressed[2] = {!trace.flange[0].whole, !trace.flange[1].whole};
    if (a.DistFlag == kTreatStiffeners && (compressed[0] || compressed[1])) {
        auto reduce1 = passReduction(rules, design, trace.flange[0], trace.lip[0].lambdaP, sides[0]);
        auto reduce2 = passReduction(rules, design, trace.flange[1], trace.lip[1].lambdaP, sides[1]);
        const auto reduce = [&](StiffenerSide side, double chiD) {
            return side == StiffenerSide::Flange1 ? reduce1(chiD) : reduce2(chiD);
        };
        if (compressed[0] && compressed[1]) {
            trace.stiffeners = iterateBothStiffeners(design, work, e, reduce);
        } else {
            // One flange wholly in tension: the other stiffener alone.
            const int k = compressed[0] ? 0 : 1;
            const auto side = static_cast<StiffenerSide>(k);
            trace.stiffeners.ran = true;
            trace.stiffeners.stiffener[k] = iterateLoneStiffener(
                design, work, side, sides[k].atLip, sides[k].lipEffective,
                [&](double chiD) { return reduce(side, chiD); });
        }
        if (rules == DesignRules::Eurocode) {
            for (int k = 0; k < 2; ++k)
                sides[k].tred = compressed[k] ? tredEurocode(design, work, gross, sides[k],
                                                             trace.stiffeners.stiffener[k], trace.stiffenerStress[k])
                                              : work.t;
        } else {
            tredSP(design, work, sides, compressed, trace.stiffeners, trace);
        }
        for (int k = 0; k < 2; ++k)
            trace.stiffeners.stiffener[k].tred = sides[k].tred;
    } else {
        e.tred1 = work.t;
        e.tred2 = work.t;
    }
    checkArithmeticFaults();

    // The flanges completed with their tension parts, and the web, wholly in
    // tension.
    for (int k = 0; k < 2; ++k) {
        ChannelSide &s = sides[k];
        const Real bp = s.bp;
        if (rules == DesignRules::Eurocode) {
            s.atWeb = stored(static_cast<Real>(trace.flange[k].bt) + s.atWeb);
            if (static_cast<Real>(s.atWeb) + s.atLip > bp)
                s.atWeb = stored(bp - s.atLip);
            s.ineffective = stored(bp - s.atWeb - s.atLip);
        } else {
            s.atWeb = stored(bp - s.ineffective - s.atLip);
        }
    }
    e.he1 = stored(static_cast<Real>(work.hp) / 2.0L);
    e.he2 = e.he1;
    e.hi = 0.0;

    effectiveSectionProperties(work, e, gross, eff);
    checkArithmeticFaults();
    FullyEffective = fullyEffective(e, work.t);
    return true;
}

} // namespace

void minorAxisBendingLips(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                          TEffGeometryLippedChannel &effGeom, int32_t &FullyEffective,
                          TEffSectionPropertiesSingle &eff, MinorAxisBendingLipsTrace *trace)
{
    MinorAxisBendingLipsTrace local;
    (void)runChain(rules, args, gross, effGeom, FullyEffective, eff, trace ? *trace : local);
}

} // namespace korvane::lipped
