/*
 * Computes the pair's effective section under major-axis bending with the top flanges compressed.
 * runChain lets startStressCase write the gross record and section constants. It then reduces the
 * top flange and return, treats the top stiffener for distortional buckling when asked, and
 * reduces the web at the neutral axis with the single channel's rule. Finally it sets the bottom
 * half whole and sums the properties. A step that refuses returns false and leaves the later
 * outputs untouched. Arithmetic faults are checked between steps, and FullyEffective is written
 * only when every step has passed.
 */
#include "LoadCases.h"

#include "DoublePlusMessages.h"
#include "common/ArithmeticGuard.h"
#include "plus/EffectiveSection.h"
#include "plus/MajorAxisWeb.h"

namespace korvane::doubleplus {
namespace {

// One compressed flange: the other stiffener has no weight in the spring,
// K = E·t³/(4(1 − ν²))/(b1²·hm + b1³).
constexpr double kOneFlangeCompressed = 0.0;
// The other stiffener has no lever: only the top one is compressed.
constexpr double kNoOtherLever = 0.0;

// EN 1993-1-3 5.5.3.2 on the top stiffener alone.
void distortionalStep(const PlateDesign &design, const DoublePlusSection &s, ReducedPlate flange, ReducedPlate ret,
                      TEffGeometryDoubleLippedChannelPLUS &e)
{
    const SideWidths top = topSide(e);
    const StiffenerSection section = plus::plusStiffenerSection(s.channel, Side::Two, {e.b2e2, e.d2e});
    const plus::StiffenerBuckling first =
        plus::stiffenerBuckling(design, s.channel, Side::Two, section, kNoOtherLever, kOneFlangeCompressed);
    const plus::StiffenerOutcome outcome =
        plus::refineStiffener(design, s.channel, Side::Two, first, kNoOtherLever, kOneFlangeCompressed,
                              [&](double chiD) { return reduceAtChi(design, s, flange, ret, chiD, top); });
    // EN 1993-1-3 (5.17)
    e.tred2 = plus::uniformReducedThickness(s.channel, outcome);
    if (first.chiD >= 1.0)
        e.tred1 = s.channel.t;
    // The top flange's ineffective part is whatever of its flat width bp remains after the two
    // effective parts that the stiffener step left.
    e.b2i = stored(static_cast<Real>(s.side().bp) - e.b2e1 - e.b2e2);
}

// EN 1993-1-3 5.5.2 and EN 1993-1-5 4.4: the web at the neutral axis of the
// section with the reduced top flange, the channel's own rule; the widths it
// wrote stay written when it refuses.
bool webStep(const PlateDesign &design, const DoublePlusSection &s, TEffGeometryDoubleLippedChannelPLUS &e)
{
    // The web rule works on the single channel's record, filled from e. Only its three web widths
    // are copied back; anything else it writes there is dropped.
    TEffGeometryLippedChannelPLUS channel = channelRecord(e);
    const bool accepted = plus::reduceWebAtNeutralAxis(design, s.channel, channel, kReductionFactorNegative);
    e.he1 = channel.he1;
    e.he2 = channel.he2;
    e.hi = channel.hi;
    return accepted;
}

bool runChain(DesignRules rules, const StressCaseArguments &a, TGrossSectionPropertiesDouble &gross,
              TEffGeometryDoubleLippedChannelPLUS &e, int32_t &FullyEffective, TEffSectionPropertiesDouble &eff,
              double *upperModulus)
{
    CaseStart start;
    const bool started = startStressCase(rules, a, MajorFibre::FromCentroid, gross, e, start);
    // Written before the started check, so the second copy of WWxg reaches the detailed export
    // even when the later input checks refuse.
    if (upperModulus)
        *upperModulus = gross.WWxg;
    if (!started)
        return false;
    const DoublePlusSection &s = start.work;
    const PlateDesign &design = start.design;
    const Real t = s.channel.t;

    const auto flange = reduceFlange(design, s, topSide(e));
    if (!flange)
        return false;
    const auto ret = reduceReturn(design, s, topSide(e));
    if (!ret)
        return false;
    checkArithmeticFaults();

    if (a.DistFlag == kTreatStiffeners) {
        distortionalStep(design, s, *flange, *ret, e);
    } else {
        // Without the stiffener treatment the top stiffener keeps the full thickness.
        e.tred2 = t;
    }
    checkArithmeticFaults();

    if (!webStep(design, s, e))
        return false;
    checkArithmeticFaults();

    // The bottom half stays whole at t.
    e.d1e = s.side().dp;
    e.d1i = 0.0;
    // The two halves of bp sum to the whole flat width with no ineffective part. For example, bp =
    // 8 gives 4 and 4.
    e.b1e1 = stored(static_cast<Real>(s.side().bp) / 2.0L);
    e.b1e2 = e.b1e1;
    e.b1i = 0.0;
    e.tred1 = s.channel.t;

    // The sums come from the single channel's major-axis elements built from the finished record.
    // The fibres are measured from the effective centroid.
    writeEffectiveSums(s, plus::elementsMajorAxis(s.channel, channelRecord(e)), eff);
    writeMajorAxisFibres(s, EffectiveFibres::FromCentroid, gross, eff);
    checkArithmeticFaults();
    FullyEffective = fullyEffective(e);
    return true;
}

} // namespace

// The result of runChain is discarded: a refusal shows only through the outputs left unwritten.
void majorAxisBending(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesDouble &gross,
                      TEffGeometryDoubleLippedChannelPLUS &effGeom, int32_t &FullyEffective,
                      TEffSectionPropertiesDouble &eff, double *upperModulus)
{
    (void)runChain(rules, args, gross, effGeom, FullyEffective, eff, upperModulus);
}

} // namespace korvane::doubleplus
