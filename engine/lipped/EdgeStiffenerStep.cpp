/*
 * Builds the edge stiffener of one flange of the single lipped channel from a flange part and a
 * lip part, evaluates its distortional buckling, and runs the distortional step for uniform
 * compression and for flange 2 alone. SideFields binds references to one side's widths in the
 * effective-geometry record. The reduction closures from uniformReduction therefore write each
 * pass's renewed flange and lip widths straight into the record while iterateStiffener or
 * iterateBothStiffeners runs. Each step then writes tred into the record, or writes t there at
 * once when DistFlag is not kTreatStiffeners.
 */
#include "EdgeStiffenerStep.h"

#include <algorithm>
#include <cmath>

#include "common/PlateReduction.h"
#include "common/PlateRules.h"
#include "common/StiffenerResplit.h"

namespace korvane::lipped {
namespace {

// The fields of one side of the effective-geometry record.
struct SideFields {
    // These are references, so a SideFields copied into a closure by value still writes into the
    // record it was taken from; it must not outlive that record.
    double &flangeAtWeb;
    double &flangeAtLip;
    double &flangeIneffective;
    double &lipEffective;
    double &lipIneffective;
    double &tred;
};

SideFields sideFields(TEffGeometryLippedChannel &eff, StiffenerSide side)
{
    if (side == StiffenerSide::Flange1)
        return {eff.b1e1, eff.b1e2, eff.b1i, eff.c1e, eff.c1i, eff.tred1};
    return {eff.b2e1, eff.b2e2, eff.b2i, eff.c2e, eff.c2i, eff.tred2};
}

SideFields flange2Fields(TEffGeometryLippedChannelBend &eff)
{
    return {eff.b2e1, eff.b2e2, eff.b2i, eff.c2e, eff.c2i, eff.tred2};
}

// Relies on Flange1 = 0 and Flange2 = 1 to index DistortionalStepOutcome::stiffener.
int index(StiffenerSide side) { return static_cast<int>(side); }

// EN 1993-1-3 5.5.3.2(10): a uniformly compressed flange and its lip reduced
// again at χd·σ, by the form of their first pass.
auto uniformReduction(const PlateDesign &design, const LippedChannelGross &work, StiffenerSide side,
                      const StiffenerPlateSlenderness &slenderness, SideFields fields)
{
    // bp and cp are picked per side once and captured by value; the closure reads flangeAtWeb
    // through the reference at each call, so it sees the record's current part next to the web.
    const Real bp = side == StiffenerSide::Flange1 ? work.bp1 : work.bp2;
    const Real cp = side == StiffenerSide::Flange1 ? work.cp1 : work.cp2;
    return [=](double chiD) {
        // The flange is reduced again with ψ = 1 at the slenderness scaled by χd; only the part
        // next to the lip and the ineffective part are renewed.
        const FlangeAtLip flange = resplitFlangeAtLip(
            bp, fields.flangeAtWeb,
            rhoInternalAtReducedStress(design, slenderness.flange, chiD, 1.0L, plate::kLambdaLimitUniform));
        fields.flangeAtLip = flange.atLip;
        fields.flangeIneffective = flange.ineffective;

        const Real rhoLip = rhoOutstandAtReducedStress(design, slenderness.lip, chiD);
        const plate::LipParts lip = plate::splitOutstand(cp, rhoLip);
        fields.lipEffective = stored(lip.effective);
        // The ineffective lip part is taken from the stored effective part, so the two stored
        // values sum to cp.
        fields.lipIneffective = stored(cp - fields.lipEffective);
        return StiffenerParts{fields.flangeAtLip, fields.lipEffective};
    };
}

} // namespace

// EN 1993-1-3 5.5.3.2(3), Figure 5.8
StiffenerSection lippedStiffenerSection(const LippedChannelGross &work, StiffenerSide side, double B, double C)
{
    const bool first = side == StiffenerSide::Flange1;
    // Corner 12 belongs to flange 1 and corner 22 to flange 2; rm and φ follow the same choice.
    const RoundedElement &corner = work.element[first ? kCorner12 : kCorner22];
    const Real rm = first ? work.rm12 : work.rm22;
    const Real phi = first ? work.phi12 : work.phi22;
    // rm itself, not rm·tan(φ/2), as the corner's reference: kept as the
    // sections have always been computed (the two agree for a lip at 90°).
    const double dxCorner = stored(rm - rm * (1.0L - std::cos(phi)) / phi);
    // For a lip at 90° (φ = π/2), dxCorner = rm − rm/(π/2) ≈ 0.363·rm and yCorner = rm −
    // rm·1/(π/2), the same 0.363·rm.
    const double yCorner = stored(rm - rm * std::sin(phi) / phi);
    StiffenerSection s;
    EdgeStiffenerProperties(s.As, s.Is, s.Xs, B, C, work.t, first ? work.xP12 : work.xP22,
                            first ? work.theta1 : work.theta2, first ? work.gr12 : work.gr22, corner.A, corner.ownX,
                            corner.ownY, first ? work.deltaB12 : work.deltaB22, dxCorner, yCorner, s.Ys);
    return s;
}

// EN 1993-1-3 5.5.3.1(5), 5.5.3.2(7), 5.5.3.1(7)
StiffenerBuckling stiffenerBuckling(const PlateDesign &design, const LippedChannelGross &work,
                                    const StiffenerSection &section, double otherLever, double kf)
{
    // λd is taken at the design's reference stress, not at a stress of the actions.
    return stiffenerBucklingAt(design.E, design.Nu, distortional::referenceStress(design), work, section, otherLever,
                               kf);
}

// EN 1993-1-3 5.5.3.1(5), 5.5.3.2(7), 5.5.3.1(7)
StiffenerBuckling stiffenerBucklingAt(Real E, Real Nu, Real stress, const LippedChannelGross &work,
                                      const StiffenerSection &section, double otherLever, double kf)
{
    StiffenerBuckling b;
    b.section = section;
    // Only the base part of b is assigned here, so the section copied above is kept.
    static_cast<distortional::StiffenerBucklingValues &>(b) = distortional::stiffenerBuckling(
        E, Nu, work.t, section.Xs, otherLever, work.B, kf, section.Is, section.As, stress);
    b.stress = stored(stress);
    return b;
}

DistortionalStepOutcome distortionalStepUniform(const PlateDesign &design, uint8_t DistFlag,
                                                const LippedChannelGross &work,
                                                const StiffenerPlateSlenderness &flange1,
                                                const StiffenerPlateSlenderness &flange2,
                                                TEffGeometryLippedChannel &effGeom)
{
    // Without the distortional step both thicknesses are full, the widths stand, and the default
    // outcome keeps ran false.
    if (DistFlag != kTreatStiffeners) {
        effGeom.tred1 = work.t;
        effGeom.tred2 = work.t;
        return DistortionalStepOutcome{};
    }
    // Both closures are built before the iteration, each bound to its own side of effGeom, so each
    // pass rewrites that side's widths in the record.
    auto reduce1 = uniformReduction(design, work, StiffenerSide::Flange1, flange1,
                                    sideFields(effGeom, StiffenerSide::Flange1));
    auto reduce2 = uniformReduction(design, work, StiffenerSide::Flange2, flange2,
                                    sideFields(effGeom, StiffenerSide::Flange2));
    DistortionalStepOutcome outcome = iterateBothStiffeners(design, work, effGeom, [&](StiffenerSide side, double chiD) {
        return side == StiffenerSide::Flange1 ? reduce1(chiD) : reduce2(chiD);
    });
    for (StiffenerSide side : {StiffenerSide::Flange1, StiffenerSide::Flange2}) {
        StiffenerOutcome &s = outcome.stiffener[index(side)];
        // EN 1993-1-3 (5.17): As,red = χd·As, at most As.
        s.tred = s.first.chiD >= 1.0 ? work.t
                                     : stored(distortional::reducedThickness(work.t, s.iteration.chi.chiD,
                                                                             s.iteration.last.section.As));
        // A new SideFields is bound here only to write this side's tred into the record.
        sideFields(effGeom, side).tred = s.tred;
    }
    return outcome;
}

StiffenerOutcome distortionalStepFlange2(const PlateDesign &design, uint8_t DistFlag, const LippedChannelGross &work,
                                        const StiffenerPlateSlenderness &flange2, TEffGeometryLippedChannelBend &effGeom)
{
    StiffenerOutcome outcome;
    if (DistFlag != kTreatStiffeners) {
        outcome.tred = work.t;
        effGeom.tred2 = outcome.tred;
        return outcome;
    }
    SideFields fields = flange2Fields(effGeom);
    // The first section uses the widths the plate step left in the record.
    const StiffenerSection first = lippedStiffenerSection(work, StiffenerSide::Flange2, effGeom.b2e2, effGeom.c2e);
    // One compressed flange: kf = 0, so the other lever has no weight in the
    // spring (EN 1993-1-3 5.5.3.1(5)); each pass uses its own lever.
    constexpr double kOneFlangeCompressed = 0.0;
    // The stiffener's own lever stands for the other one; with kf = 0 it carries no weight.
    outcome.first = stiffenerBuckling(design, work, first, first.Xs, kOneFlangeCompressed);
    outcome.iteration.last = outcome.first;
    outcome.iteration.chi.chiD = outcome.first.chiD;
    if (outcome.first.chiD >= 1.0) {
        outcome.tred = work.t;
    } else {
        outcome.iteration = iterateStiffener(design, work, StiffenerSide::Flange2, outcome.first, first.Xs,
                                             kOneFlangeCompressed,
                                             uniformReduction(design, work, StiffenerSide::Flange2, flange2, fields));
        // Rebuilt from bp2 and the two parts the last pass left, so the three flange widths fit
        // the notional width.
        effGeom.b2i = stored(static_cast<Real>(work.bp2) - effGeom.b2e1 - effGeom.b2e2);
        // EN 1993-1-3 (5.17): tred = t·χd, χd at most 1.
        outcome.tred = stored(static_cast<Real>(work.t) * std::min(static_cast<Real>(outcome.iteration.chi.chiD), 1.0L));
    }
    effGeom.tred2 = outcome.tred;
    return outcome;
}

} // namespace korvane::lipped
