#include "LippedPlates.h"

#include "LippedChannelMessages.h"
#include "common/MessageSink.h"
#include "common/PlateRules.h"

namespace korvane::lipped {
namespace {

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
    return refusedUnlessReduced(reduceOutstandElement(design, cp, t, lipBucklingFactor(cp, bp, alpha)));
}

} // namespace korvane::lipped
