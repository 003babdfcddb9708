/*
 * Runs the major-axis bending chain: runChain checks the inputs and forms the gross section and
 * the plate design, then majorAxisEffectiveWidths reduces flange 2, lip 2, the flange-2 stiffener
 * and the web, in that order. Each step writes its widths into the shared record e, and later
 * steps read them: the stiffener step takes both slenderness values, and the web reduction uses a
 * neutral axis found from e. Under the SP rules the neutral axis and the web are computed again
 * until zc settles. A refusal returns false, so the section properties and FullyEffective are left
 * untouched.
 */
#include "MajorAxisBending.h"

#include "LippedChannelMessages.h"
#include "LippedPlates.h"
#include "MajorAxisEffectiveSection.h"
#include "StressCaseStart.h"
#include "common/ArithmeticGuard.h"
#include "common/PlateRules.h"
#include "common/RelativeIteration.h"

namespace korvane::lipped {
namespace {

// Flange 2 in uniform compression: ψ = 1, kσ = 4, limit 0.673, two equal
// effective parts (EN 1993-1-5 4.4(2), Table 4.1).
std::optional<ReducedPlate> reduceFlange2(const PlateDesign &design, const LippedChannelGross &work,
                                          TEffGeometryLippedChannelBend &e)
{
    const auto reduced =
        reduceInternalOrRefuse(design, work.bp2, work.t, plate::kSigmaUniform, 1.0L, plate::kLambdaLimitUniform);
    if (!reduced)
        return std::nullopt;
    const plate::EffectiveParts parts = plate::splitUniform(work.bp2, reduced->rho);
    e.b2e1 = stored(parts.be1);
    e.b2e2 = stored(parts.be2);
    // The ineffective middle part is what the two stored effective parts leave of bp2.
    e.b2i = stored(static_cast<Real>(work.bp2) - e.b2e1 - e.b2e2);
    return reduced;
}

// Lip 2 as an edge fold (EN 1993-1-3 5.5.3.2(5), EN 1993-1-5 Table 4.2).
std::optional<ReducedPlate> reduceLip2(const PlateDesign &design, const LippedChannelGross &work,
                                       TEffGeometryLippedChannelBend &e)
{
    const auto reduced = reduceLipOrRefuse(design, work.cp2, work.bp2, work.theta2, work.t);
    if (!reduced)
        return std::nullopt;
    e.c2e = stored(plate::splitOutstand(work.cp2, reduced->rho).effective);
    e.c2i = stored(static_cast<Real>(work.cp2) - e.c2e);
    return reduced;
}

// Returns false only on a refusal; the caller discards the result because the message is already
// out.
bool runChain(DesignRules rules, const StressCaseArguments &a, TGrossSectionPropertiesSingle &gross,
              TEffGeometryLippedChannelBend &e, int32_t &FullyEffective, TEffSectionPropertiesSingle &eff,
              MajorAxisBendingTrace &trace)
{
    LippedChannelGross work;
    CheckedStresses checked;
    if (!startStressDrivenCase(rules, a.geometry, a.Fy, a.GammaM0, a.SigmaComEd, a.Tcoat,
                               kShearCentreWarningTwoBlanks, gross, e, work, checked))
        return false;
    const PlateDesign design = plateDesign(rules, a.StressMode, a.E, a.Nu, checked);
    if (!majorAxisEffectiveWidths(rules, design, a.DistFlag, work, e, trace))
        return false;
    majorAxisEffectiveSectionProperties(work, e, gross, eff);
    // Faults are checked before FullyEffective is derived from e.
    checkArithmeticFaults();
    FullyEffective = fullyEffectiveMajorAxis(e, work.t);
    return true;
}

} // namespace

bool majorAxisEffectiveWidths(DesignRules rules, const PlateDesign &design, uint8_t DistFlag,
                              const LippedChannelGross &work, TEffGeometryLippedChannelBend &e,
                              MajorAxisBendingTrace &trace)
{
    // The reset clears the pass count and the zc history of any earlier call, so the indexing
    // below starts at zero.
    trace = MajorAxisBendingTrace{};
    const auto flange2 = reduceFlange2(design, work, e);
    if (!flange2)
        return false;
    trace.flange2 = *flange2;
    const auto lip2 = reduceLip2(design, work, e);
    if (!lip2)
        return false;
    trace.lip2 = *lip2;
    checkArithmeticFaults();

    // The stiffener step needs λp of flange 2 and of lip 2, so both reductions must already have
    // succeeded.
    trace.stiffener = distortionalStepFlange2(design, DistFlag, work, {flange2->lambdaP, lip2->lambdaP}, e);
    checkArithmeticFaults();

    trace.zcFirst = neutralAxisGrossWeb(work, e);
    // zc[0] holds the gross-web estimate, so zc[k] is the value after pass k.
    trace.zc[0] = trace.zcFirst;
    const auto web = reduceWebInBending(design, work, trace.zcFirst, e);
    if (!web)
        return false;
    trace.web = *web;
    checkArithmeticFaults();

    // The SP rules find the neutral axis again with the effective web; the
    // Eurocode rules keep the first estimate.
    if (rules == DesignRules::SP && e.hi > 0.0) {
        // The loop runs only when the web has an ineffective zone; with hi at zero the first
        // estimate stands. Each pass finds zc from the web as last reduced, starting from the
        // previous zc, and reduces the web again into e.
        const RelativeIteration loop = iterateUntilSettled(
            trace.zcFirst, kNeutralAxisTolerance, kMaxNeutralAxisPasses, [&](double zcPrevious) -> std::optional<double> {
                const double zc = neutralAxisEffectiveWeb(work, e, zcPrevious);
                const auto next = reduceWebInBending(design, work, zc, e);
                if (!next)
                    return std::nullopt;
                trace.web = *next;
                // The count is incremented before indexing, so the first pass lands in zc[1]; the
                // array's extra slot holds index 0.
                trace.zc[++trace.neutralAxisPasses] = zc;
                return zc;
            });
        // A refused pass ends the chain just as a refused first web reduction does.
        if (loop.refused)
            return false;
        checkArithmeticFaults();
    }
    return true;
}

void majorAxisBending(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                      TEffGeometryLippedChannelBend &effGeom, int32_t &FullyEffective,
                      TEffSectionPropertiesSingle &eff, MajorAxisBendingTrace *trace)
{
    // The local trace lets the chain always write a trace when the caller passes none.
    MajorAxisBendingTrace local;
    (void)runChain(rules, args, gross, effGeom, FullyEffective, eff, trace ? *trace : local);
}

} // namespace korvane::lipped
