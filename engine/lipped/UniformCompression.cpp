/*
 * Runs the uniform compression chain. After the shared start step, both flanges and both lips are
 * reduced under one plate design. Their plain slendernesses feed the distortional step for the two
 * edge stiffeners, and the web is reduced last. Each reduction writes its widths straight into e
 * and its result into the trace. An empty result ends the chain with the later outputs untouched.
 */
#include "UniformCompression.h"

#include "EffectiveProperties.h"
#include "LippedChannelMessages.h"
#include "LippedPlates.h"
#include "StressCaseStart.h"
#include "common/ArithmeticGuard.h"
#include "common/PlateRules.h"

namespace korvane::lipped {
namespace {

bool runChain(DesignRules rules, const StressCaseArguments &a, TGrossSectionPropertiesSingle &gross,
              TEffGeometryLippedChannel &e, int32_t &FullyEffective, TEffSectionPropertiesSingle &eff,
              UniformCompressionTrace &trace)
{
    LippedChannelGross work;
    CheckedStresses checked;
    if (!startStressDrivenCase(rules, a.geometry, a.Fy, a.GammaM0, a.SigmaComEd, a.Tcoat, kShearCentreWarning,
                               gross, e, work, checked))
        return false;
    const PlateDesign design = plateDesign(rules, a.StressMode, a.E, a.Nu, checked);
    const double t = work.t;

    // The flanges are reduced before the lips, and each lip's reduction also takes its flange
    // width bp and the lip angle.
    const auto flange1 = reduceUniformInternal(design, work.bp1, t, e.b1e1, e.b1i, e.b1e2);
    if (!flange1)
        return false;
    trace.flange1 = *flange1;
    const auto flange2 = reduceUniformInternal(design, work.bp2, t, e.b2e1, e.b2i, e.b2e2);
    if (!flange2)
        return false;
    trace.flange2 = *flange2;
    const auto lip1 = reduceLip(design, work.cp1, work.bp1, work.theta1, t, e.c1e, e.c1i);
    if (!lip1)
        return false;
    trace.lip1 = *lip1;
    const auto lip2 = reduceLip(design, work.cp2, work.bp2, work.theta2, t, e.c2e, e.c2i);
    if (!lip2)
        return false;
    trace.lip2 = *lip2;
    checkArithmeticFaults();

    // The stiffeners start from the plain slenderness of their plates.
    trace.stiffeners = distortionalStepUniform(design, a.DistFlag, work, {flange1->lambdaP, lip1->lambdaP},
                                               {flange2->lambdaP, lip2->lambdaP}, e);
    checkArithmeticFaults();

    // The web takes no part in the stiffeners and is reduced after them.
    const auto web = reduceUniformInternal(design, work.hp, t, e.he1, e.hi, e.he2);
    if (!web)
        return false;
    trace.web = *web;
    checkArithmeticFaults();

    effectiveSectionProperties(work, e, gross, eff);
    checkArithmeticFaults();
    // FullyEffective is set only when every step of the chain has completed.
    FullyEffective = fullyEffective(e, t);
    return true;
}

} // namespace

void uniformCompression(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                        TEffGeometryLippedChannel &effGeom, int32_t &FullyEffective,
                        TEffSectionPropertiesSingle &eff, UniformCompressionTrace *trace)
{
    // When the caller passes no trace, the chain writes into this local one, which is then
    // dropped.
    UniformCompressionTrace local;
    (void)runChain(rules, args, gross, effGeom, FullyEffective, eff, trace ? *trace : local);
}

} // namespace korvane::lipped
