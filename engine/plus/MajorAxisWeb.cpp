#include "MajorAxisWeb.h"

#include <cmath>

#include "PlusPlates.h"
#include "common/PlateRules.h"
#include "common/RelativeIteration.h"

namespace korvane::plus {
namespace {

// EN 1993-1-5 Table 4.1, ψ < 0: beff split 0.4 at the compressed edge
// (flange 2), 0.6 towards the neutral axis.
constexpr Real kShareAtCompressedEdge = 0.4L;
constexpr Real kShareAtNeutralAxis = 0.6L;
// The SP neutral axis settles when it moves by less than this relative to
// its new place, or after this many passes.
constexpr Real kNeutralAxisTolerance = 0.001L;
constexpr int kMaxNeutralAxisPasses = 50;

// The parts of the section that the neutral axis sees, measured from the
// midline of flange 2 towards flange 1: side 1 whole at t, the compressed
// flange-2 parts, lip 2 and return 2 at tred2. Each return's lever arm adds
// sin u times its whole projected length (not half of it), as these sections
// have always been computed.
struct FixedParts {
    Real area = 0.0L;
    Real moment = 0.0L;
};

FixedParts fixedParts(const PlusSection &s, const TEffGeometryLippedChannelPLUS &e)
{
    const SideGeometry &a = s.side1, &b = s.side2;
    const Real t = s.t, tred2 = e.tred2, hm = s.hm;
    const Real return2 = static_cast<Real>(e.d2e) + b.gr;
    FixedParts p;
    p.area = a.dm * t + a.cm * t + a.bm * t + (static_cast<Real>(e.b2e1) + s.gr11) * t
        + (static_cast<Real>(e.b2e2) + s.gr11) * tred2 + b.cm * tred2 + return2 * tred2;
    p.moment = (hm - a.cm - std::sin(static_cast<Real>(a.u)) * a.dm) * a.dm * t + (hm - a.cm / 2.0L) * a.cm * t
        + a.bm * hm * t + (b.cm * b.cm / 2.0L) * tred2 + (b.cm + std::sin(static_cast<Real>(b.u)) * return2) * return2 * tred2;
    return p;
}

// The neutral axis with the web split at its zones: the tension zone ht, he1
// below the previous neutral axis and he2 below flange 2, each effective
// part's lever including the corner width.
double neutralAxisWebInZones(const PlusSection &s, const TEffGeometryLippedChannelPLUS &e, double yPrevious)
{
    const FixedParts p = fixedParts(s, e);
    const Real t = s.t, hm = s.hm;
    const Real ht = hm - yPrevious;
    const Real he1 = e.he1, he2 = static_cast<Real>(e.he2) + s.gr11;
    const Real area = p.area + ht * t + he1 * t + he2 * t;
    const Real moment = p.moment + (hm - ht / 2.0L) * ht * t + (yPrevious - (he1 + s.gr11) / 2.0L) * he1 * t
        + (he2 * he2 / 2.0L) * t;
    return stored(moment / area);
}

} // namespace

// EN 1993-1-3 5.5.2, first step.
double neutralAxisWholeWeb(const PlusSection &s, const TEffGeometryLippedChannelPLUS &e)
{
    const FixedParts p = fixedParts(s, e);
    const Real t = s.t, hm = s.hm;
    return stored((p.moment + hm * hm / 2.0L * t) / (p.area + hm * t));
}

// EN 1993-1-5 4.4(2), Table 4.1: the web under the stress ratio of the
// neutral axis yc, its compressed zone bc = yc − gr11 split 0.6/0.4.
bool reduceWeb(const PlateDesign &design, const PlusSection &s, double yc, TEffGeometryLippedChannelPLUS &e,
               const char *refusal)
{
    const Real psi = (static_cast<Real>(yc) - s.hm) / yc;
    const auto web = reduceInternal(design, s.hp, s.t, plate::kSigmaK4OrK6(psi), psi, plate::lambdaLimitInternal(psi),
                                    refusal);
    if (!web)
        return false;
    const Real bc = static_cast<Real>(yc) - s.gr11;
    const Real beff = web->rho * bc;
    e.he1 = stored(kShareAtNeutralAxis * beff);
    e.he2 = stored(kShareAtCompressedEdge * beff);
    e.hi = stored(bc - e.he1 - e.he2);
    return true;
}

bool reduceWebAtNeutralAxis(const PlateDesign &design, const PlusSection &s, TEffGeometryLippedChannelPLUS &e,
                            const char *refusal)
{
    const double yc = neutralAxisWholeWeb(s, e);
    if (!reduceWeb(design, s, yc, e, refusal))
        return false;
    if (design.rules != DesignRules::SP || !(e.hi > 0.0))
        return true;
    const RelativeIteration axis = iterateUntilSettled(
        yc, kNeutralAxisTolerance, kMaxNeutralAxisPasses, [&](double yPrevious) -> std::optional<double> {
            const double next = neutralAxisWebInZones(s, e, yPrevious);
            if (!reduceWeb(design, s, next, e, refusal))
                return std::nullopt;
            return next;
        });
    return !axis.refused;
}

} // namespace korvane::plus
