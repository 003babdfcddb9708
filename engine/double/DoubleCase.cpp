/*
 * Shared steps of the stress-driven EC and SP procedures of the double lipped channel.
 * startStressCase prepares the channel, runs the gross step and checks the stress inputs under the
 * chosen rules. The reduce helpers turn plate reductions into written flat widths; when a
 * reduction is refused they report an error and return nothing. The stiffener helpers build the
 * edge-stiffener section and its buckling values, resplit flange and lip, and give the reduced
 * thickness of eq. (5.17).
 */
#include "DoubleCase.h"

#include "DoubleMessages.h"
#include "common/ArithmeticGuard.h"
#include "common/InputChecks.h"
#include "common/MessageSink.h"
#include "common/PlateRules.h"
#include "common/StiffenerResplit.h"

namespace korvane::doublelipped {
namespace {

// The two text pairs differ only in the message for a stress above the yield strength.
const StressCheckTexts kEurocodeTexts{kYieldStrengthZero, kStressExceedsYieldEurocode};
const StressCheckTexts kSPTexts{kYieldStrengthZero, kStressExceedsYieldSP};

// Reports the refusal once and passes the optional on unchanged, so callers need only test it.
std::optional<ReducedPlate> refusedUnlessReduced(std::optional<ReducedPlate> reduced)
{
    if (!reduced)
        reportMessage(kReductionFactorNegative, MessageIcon::Error);
    return reduced;
}

} // namespace

bool startStressCase(DesignRules rules, const StressCaseArguments &a, CornerModel corner,
                     TGrossSectionPropertiesDouble &gross, TEffGeometryDoubleLippedChannel &effGeom, DoubleChannel &dc,
                     CheckedStresses &checked)
{
    // dc is handed back to the caller; the gross step writes effGeom and gross, and a failure
    // there skips the stress check.
    dc = prepareDoubleChannel(a.geometry, a.Tcoat, corner);
    if (!grossSectionStep(dc, effGeom, gross))
        return false;
    // Any rules other than Eurocode take the SP check.
    const bool accepted = rules == DesignRules::Eurocode
        ? checkStressInputsEurocode(a.Fy, a.GammaM0, a.SigmaComEd, kEurocodeTexts, checked)
        : checkStressInputsSP(a.Fy, a.GammaM0, a.SigmaComEd, kSPTexts, checked);
    // A zero γM0 has divided the yield strength: that fault ends the chain here.
    checkArithmeticFaults();
    return accepted;
}

std::optional<ReducedPlate> reduceInternalOrRefuse(const PlateDesign &design, Real b, Real t, Real kSigma, Real psi,
                                                   Real lambdaLimit)
{
    return refusedUnlessReduced(reduceInternalElement(design, b, t, kSigma, psi, lambdaLimit));
}

// EN 1993-1-3 5.5.3.2(5)
Real lipBucklingFactor(const DoubleChannel &dc)
{
    // kσ of the lip as an outstand, from its ratio cp/bp.
    return plate::kSigmaEdgeFold(static_cast<Real>(dc.cp) / dc.bp);
}

std::optional<ReducedPlate> reduceUniformFlange(const PlateDesign &design, const DoubleChannel &dc, double &atWeb,
                                                double &atLip, double &ineffective)
{
    // The flange under uniform compression is an internal element with ψ = 1.
    const auto reduced =
        reduceInternalOrRefuse(design, dc.bp, dc.t, plate::kSigmaUniform, 1.0L, plate::kLambdaLimitUniform);
    if (!reduced)
        return std::nullopt;
    const plate::EffectiveParts parts = plate::splitUniform(dc.bp, reduced->rho);
    atWeb = stored(parts.be1);
    atLip = stored(parts.be2);
    // Taken from the rounded parts, so the three widths add back to bp: parts of 4 and 4 on bp =
    // 10 leave 2.
    ineffective = stored(static_cast<Real>(dc.bp) - atWeb - atLip);
    return reduced;
}

std::optional<ReducedPlate> reduceLip(const PlateDesign &design, const DoubleChannel &dc, double &effective,
                                      double &ineffective)
{
    // The lip is reduced as an outstand with the kσ from lipBucklingFactor.
    const auto reduced = refusedUnlessReduced(reduceOutstandElement(design, dc.cp, dc.t, lipBucklingFactor(dc)));
    if (!reduced)
        return std::nullopt;
    effective = stored(plate::splitOutstand(dc.cp, reduced->rho).effective);
    ineffective = stored(static_cast<Real>(dc.cp) - effective);
    return reduced;
}

// EN 1993-1-3 5.5.3.2(3), Figure 5.8
StiffenerSection stiffenerSection(const DoubleChannel &dc, double B, double C)
{
    // The same corner value is passed for both corners of the stiffener.
    const double own = stored(dc.fullCornerOwn());
    StiffenerSection s;
    EdgeStiffenerProperties(s.As, s.Is, s.Xs, B, C, dc.t, dc.bw, stored(kHalfPi), dc.gr, dc.Ar, own, own, dc.deltaB,
                            dc.dr, dc.dr, s.Ys);
    return s;
}

// EN 1993-1-3 5.5.3.1(5), 5.5.3.2(7), 5.5.3.1(7)
StiffenerBuckling stiffenerBuckling(Real E, Real Nu, Real stress, const DoubleChannel &dc,
                                    const StiffenerSection &section, double otherLever, double kf)
{
    StiffenerBuckling b;
    b.section = section;
    // Fills the buckling values while keeping the section beside them.
    static_cast<distortional::StiffenerBucklingValues &>(b) = distortional::stiffenerBuckling(
        E, Nu, dc.t, section.Xs, otherLever, dc.hw, kf, section.Is, section.As, stress);
    return b;
}

// Gathers the flange-1 and lip-1 widths in the order atWeb, atLip, ineffective, lip effective, lip
// ineffective.
FlangeWithLip flange1(TEffGeometryDoubleLippedChannel &e) { return {e.b1e1, e.b1e2, e.b1i, e.c1e, e.c1i}; }
FlangeWithLip flange2(TEffGeometryDoubleLippedChannel &e) { return {e.b2e1, e.b2e2, e.b2i, e.c2e, e.c2i}; }

// EN 1993-1-3 5.5.3.2(10)
void resplitStiffenerPlates(const DoubleChannel &dc, Real rhoFlange, Real rhoLip, FlangeWithLip w)
{
    const Real bp = dc.bp, cp = dc.cp;
    // atWeb is kept; the part at the lip and the ineffective part come from rhoFlange.
    const FlangeAtLip f = resplitFlangeAtLip(bp, w.atWeb, rhoFlange);
    w.atLip = f.atLip;
    w.ineffective = f.ineffective;
    const plate::LipParts lip = plate::splitOutstand(cp, rhoLip);
    w.lipEffective = stored(lip.effective);
    w.lipIneffective = stored(cp - w.lipEffective);
}

// EN 1993-1-3 5.5.3.2(12), eq. (5.17)
double reducedThickness(const DoubleChannel &dc, const StiffenerOutcome &outcome)
{
    // χd of at least 1 means no distortional reduction, so the full thickness is returned.
    if (outcome.first.chiD >= 1.0)
        return dc.t;
    // Uses the χd held in outcome.chi and the stiffener area of the last pass.
    return stored(distortional::reducedThickness(dc.t, outcome.chi.chiD, outcome.last.section.As));
}

} // namespace korvane::doublelipped
