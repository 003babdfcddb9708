/*
 * Reduces the plane elements of the lipped channel and reports each refusal once, with the
 * family's reduction-factor message, leaving an empty result. The OrRefuse forms pass their
 * arguments to the common reductions through refusedUnlessReduced. reduceUniformInternal and
 * reduceLip build on them and, only when a reduction succeeds, split the width by ρ into parts
 * written through the reference outputs.
 */
#include "LippedPlates.h"

#include "LippedChannelMessages.h"
#include "common/MessageSink.h"
#include "common/PlateRules.h"

namespace korvane::lipped {
namespace {

// The value passes through unchanged, so callers only test for emptiness and never report a
// refusal again.
std::optional<ReducedPlate> refusedUnlessReduced(std::optional<ReducedPlate> reduced)
{
    if (!reduced)
        reportMessage(kReductionFactorNegative, MessageIcon::Error);
    return reduced;
}

} // namespace

// EN 1993-1-3 5.5.3.2(5)
Real lipBucklingFactor(Real cp, Real bp, Real alpha) { return plate::kSigmaEdgeFold(plate::edgeFoldRatio(cp, bp, alpha)); }

std::optional<ReducedPlate> reduceInternalOrRefuse(const PlateDesign &design, Real b, Real t, Real kSigma, Real psi,
                                                   Real lambdaLimit)
{
    return refusedUnlessReduced(reduceInternalElement(design, b, t, kSigma, psi, lambdaLimit));
}

std::optional<ReducedPlate> reduceLipOrRefuse(const PlateDesign &design, Real cp, Real bp, Real alpha, Real t)
{
    // The lip's buckling factor comes from the edge-fold ratio of both notional widths and α, so
    // bp enters only here.
    return refusedUnlessReduced(reduceOutstandElement(design, cp, t, lipBucklingFactor(cp, bp, alpha)));
}

// The outputs are declared in their order across the width (be1, ineffective, be2) but are written
// be1, be2, then ineffective.
std::optional<ReducedPlate> reduceUniformInternal(const PlateDesign &design, double b, double t, double &be1,
                                                  double &ineffective, double &be2)
{
    const auto reduced =
        reduceInternalOrRefuse(design, b, t, plate::kSigmaUniform, 1.0L, plate::kLambdaLimitUniform);
    if (!reduced)
        return std::nullopt;
    const plate::EffectiveParts parts = plate::splitUniform(b, reduced->rho);
    be1 = stored(parts.be1);
    be2 = stored(parts.be2);
    // The remainder is taken from the stored parts, so be1 + be2 + ineffective gives back b; with
    // be1 = be2 = 40 on b = 100 it leaves 20.
    ineffective = stored(static_cast<Real>(b) - be1 - be2);
    return reduced;
}

std::optional<ReducedPlate> reduceLip(const PlateDesign &design, double cp, double bp, double alpha, double t,
                                      double &effective, double &ineffective)
{
    const auto reduced = reduceLipOrRefuse(design, cp, bp, alpha, t);
    if (!reduced)
        return std::nullopt;
    effective = stored(plate::splitOutstand(cp, reduced->rho).effective);
    // The effective part is stored first so that the remainder keeps the two summing to cp.
    ineffective = stored(static_cast<Real>(cp) - effective);
    return reduced;
}

} // namespace korvane::lipped
