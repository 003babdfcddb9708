/*
 * Computes the effective section of the double lipped channel under uniform compression. runChain
 * first calls startStressCase, which uses the approximate corner model under SP rules and the
 * quarter annulus otherwise. It then reduces flange 1 and lip 1 and mirrors them onto flange 2 and
 * lip 2, because both sides carry the same stress. After that come the distortional step and the
 * web, which is uniformly compressed. Finally it writes the effective properties and
 * FullyEffective. A refused step returns false at once, so the outputs of later steps stay
 * unwritten.
 */
#include "UniformCompression.h"

#include <cmath>

#include "common/ArithmeticGuard.h"
#include "common/PlateRules.h"

namespace korvane::doublelipped {
namespace {

// Flange 2 is kept equal to flange 1. This copy runs once after the plate step and again after
// every stiffener pass, because each resplit rewrites only flange 1's fields.
void copyFlange1ToFlange2(TEffGeometryDoubleLippedChannel &e)
{
    e.b2e1 = e.b1e1;
    e.b2e2 = e.b1e2;
    e.b2i = e.b1i;
}

void copyLip1ToLip2(TEffGeometryDoubleLippedChannel &e)
{
    e.c2e = e.c1e;
    e.c2i = e.c1i;
}

// EN 1993-1-3 5.5.3.2: both stiffeners equal, each taking the other as
// itself (kf = 1, b2 = b1) in every pass; λd at the reference stress of the
// call; the plates of a pass at χd·σ by the form of the plate step, from
// its plain λp.
void distortionalStep(const PlateDesign &design, uint8_t DistFlag, const DoubleChannel &dc, Real flangeLambda,
                      Real lipLambda, TEffGeometryDoubleLippedChannel &e, UniformCompressionTrace &trace)
{
    // Without the stiffener treatment, both thicknesses stay at t and the widths from the plate
    // step stand.
    if (DistFlag != kTreatStiffeners) {
        e.tred1 = dc.t;
        e.tred2 = dc.t;
        return;
    }
    constexpr double kOtherEqualToThis = 1.0;
    const Real stress = distortional::referenceStress(design);
    // widths refers to the fields of flange 1 and lip 1. That is where resplitStiffenerPlates
    // writes, which is why the copies to side 2 follow each pass.
    const FlangeWithLip widths = flange1(e);
    int pass = 0;
    trace.stiffener = treatStiffener(
        dc, widths,
        [&](const StiffenerSection &section) {
            return stiffenerBuckling(design.E, design.Nu, stress, dc, section, section.Xs, kOtherEqualToThis);
        },
        [&](double chiD) {
            resplitStiffenerPlates(
                dc, rhoInternalAtReducedStress(design, flangeLambda, chiD, 1.0L, plate::kLambdaLimitUniform),
                rhoOutstandAtReducedStress(design, lipLambda, chiD), widths);
            copyFlange1ToFlange2(e);
            copyLip1ToLip2(e);
            // pass counts the calls of this lambda, so only the widths after the first resplit are
            // recorded in the trace.
            if (pass++ == 0) {
                trace.firstPassFlangeAtLip = e.b1e2;
                trace.firstPassLip = e.c1e;
            }
        });
    // EN 1993-1-3 (5.17), the stress ratio taken as 1.
    e.tred1 = reducedThickness(dc, trace.stiffener);
    // Both stiffeners share one outcome, so lip 2 is always as thin as lip 1.
    e.tred2 = e.tred1;
}

bool runChain(DesignRules rules, const StressCaseArguments &a, TGrossSectionPropertiesDouble &gross,
              TEffGeometryDoubleLippedChannel &e, int32_t &FullyEffective, TEffSectionPropertiesDouble &eff,
              UniformCompressionTrace &trace)
{
    DoubleChannel dc;
    CheckedStresses checked;
    const CornerModel corner = rules == DesignRules::SP ? CornerModel::Approximate : CornerModel::QuarterAnnulus;
    if (!startStressCase(rules, a, corner, gross, e, dc, checked))
        return false;
    const PlateDesign design = plateDesign(rules, a.StressMode, a.E, a.Nu, checked);

    // A refusal here returns before flange 2, the lip, the web and eff are written.
    const auto flange = reduceUniformFlange(design, dc, e.b1e1, e.b1e2, e.b1i);
    if (!flange)
        return false;
    trace.flange = *flange;
    copyFlange1ToFlange2(e);
    const auto lip = reduceLip(design, dc, e.c1e, e.c1i);
    if (!lip)
        return false;
    trace.lip = *lip;
    copyLip1ToLip2(e);
    checkArithmeticFaults();

    distortionalStep(design, a.DistFlag, dc, flange->lambdaP, lip->lambdaP, e, trace);
    checkArithmeticFaults();

    // The web is under uniform stress: ψ = 1, with the uniform kσ and the uniform slenderness
    // limit.
    const auto web =
        reduceInternalOrRefuse(design, dc.hp, dc.t, plate::kSigmaUniform, 1.0L, plate::kLambdaLimitUniform);
    if (!web)
        return false;
    trace.web = *web;
    const plate::EffectiveParts parts = plate::splitUniform(dc.hp, web->rho);
    e.he1 = stored(parts.be1);
    e.he2 = stored(parts.be2);
    // hi is what remains of hp after the two effective parts. For example, hp = 100 with he1 = he2
    // = 40 gives hi = 20.
    e.hi = stored(static_cast<Real>(dc.hp) - e.he1 - e.he2);
    checkArithmeticFaults();

    writeEffectiveProperties(dc, effectiveElements(dc, notionalFlats(dc, e, e.he1, e.he2)), gross, eff);
    FullyEffective = fullyEffective(e, dc.t);
    return true;
}

} // namespace

void uniformCompression(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesDouble &gross,
                        TEffGeometryDoubleLippedChannel &effGeom, int32_t &FullyEffective,
                        TEffSectionPropertiesDouble &eff, UniformCompressionTrace *trace)
{
    // A local trace lets runChain always write its record. The bool is discarded, so a refusal
    // shows only in which outputs were left unwritten.
    UniformCompressionTrace local;
    (void)runChain(rules, args, gross, effGeom, FullyEffective, eff, trace ? *trace : local);
}

} // namespace korvane::doublelipped
