/*
 * Runs the minor-axis bending case that compresses the web. After the shared start step, only the
 * web is reduced, as a uniformly compressed internal element. The flanges and lips are then
 * written back whole at the core thickness, each flange split into two equal halves. The effective
 * section and FullyEffective follow from that geometry, and the entry point discards the chain's
 * success flag.
 */
#include "MinorAxisBendingWeb.h"

#include "EffectiveProperties.h"
#include "LippedChannelMessages.h"
#include "LippedPlates.h"
#include "StressCaseStart.h"
#include "common/ArithmeticGuard.h"

namespace korvane::lipped {
namespace {

bool runChain(DesignRules rules, const StressCaseArguments &a, TGrossSectionPropertiesSingle &gross,
              TEffGeometryLippedChannel &e, int32_t &FullyEffective, TEffSectionPropertiesSingle &eff,
              MinorAxisBendingWebTrace &trace)
{
    LippedChannelGross work;
    CheckedStresses checked;
    if (!startStressDrivenCase(rules, a.geometry, a.Fy, a.GammaM0, a.SigmaComEd, a.Tcoat, kShearCentreWarning,
                               gross, e, work, checked))
        return false;
    const PlateDesign design = plateDesign(rules, a.StressMode, a.E, a.Nu, checked);

    // The compressed web, uniformly compressed by construction.
    const auto web = reduceUniformInternal(design, work.hp, work.t, e.he1, e.hi, e.he2);
    // A refused web reduction ends the chain before any flange or lip field of e is written.
    if (!web)
        return false;
    trace.web = *web;
    checkArithmeticFaults();

    // The flanges and lips in tension stay whole at the core thickness.
    e.c1e = work.cp1;
    e.c2e = work.cp2;
    e.c1i = 0.0;
    e.c2i = 0.0;
    // Each flange's notional width is split into two equal effective halves with no ineffective
    // part; for example, bp1 = 8.0 gives b1e1 = b1e2 = 4.0.
    e.b1e1 = stored(static_cast<Real>(work.bp1) / 2.0L);
    e.b1e2 = e.b1e1;
    e.b2e1 = stored(static_cast<Real>(work.bp2) / 2.0L);
    e.b2e2 = e.b2e1;
    e.b1i = 0.0;
    e.b2i = 0.0;
    e.tred1 = work.t;
    e.tred2 = work.t;

    effectiveSectionProperties(work, e, gross, eff);
    checkArithmeticFaults();
    FullyEffective = fullyEffective(e, work.t);
    return true;
}

} // namespace

void minorAxisBendingWeb(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                         TEffGeometryLippedChannel &effGeom, int32_t &FullyEffective,
                         TEffSectionPropertiesSingle &eff, MinorAxisBendingWebTrace *trace)
{
    // When the caller passes no trace, the chain writes into this local one, which is then
    // dropped.
    MinorAxisBendingWebTrace local;
    (void)runChain(rules, args, gross, effGeom, FullyEffective, eff, trace ? *trace : local);
}

} // namespace korvane::lipped
