/*
 * Works out the flat lengths that a channel's web and flange holes leave, and the effective-net
 * areas built from those lengths. Every web routine first calls checkedWebHoleCount, so a bad
 * count stops the chain before anything is written. netWebHoles fills in the hole positions of a
 * NetWeb, and the caller completes hf, hi, e1, e2 and t before effectiveNetWebArea reads it.
 */
#include "BoltHoles.h"

#include <algorithm>

#include "ArithmeticGuard.h"

namespace korvane {
namespace {

// A web whose ineffective width is at most this (cm) is fully effective.
constexpr Real kWebFullyEffective = 0.001L;
// The web area below which two or more holes leave a fifth of the web.
constexpr Real kWebAreaFloorFraction = 0.2L;
// Only the value 1 marks a flange hole; any other flag means no hole.
constexpr uint8_t kFlagSet = 1;

// Length of [from, to] outside the hole [h0, h1].
Real outsideHole(Real from, Real to, Real h0, Real h1)
{
    // Example: the range [0, 5] with the hole [3, 4] gives an overlap of min(5, 4) − max(0, 3) =
    // 1, so the result is 4. Disjoint ranges give a negative overlap, which is clamped to 0.
    const Real overlap = std::max(0.0L, std::min(to, h1) - std::max(from, h0));
    return (to - from) - overlap;
}

Real spacingSum(const TSectionHoleArrangement &holes, int32_t n)
{
    Real sum = 0.0L;
    for (int k = 0; k < n; ++k)
        sum += holes.HoleSpacingWeb[k];
    return sum;
}

} // namespace

int32_t checkedWebHoleCount(const TSectionHoleArrangement &holes)
{
    const int32_t n = holes.NumberHolesWeb;
    if (n < 0 || n > kMaxWebHoles)
        raiseInvalidOperation();
    return n;
}

std::array<Real, kMaxWebHoles + 1> webPartsBetweenHoles(const TSectionHoleArrangement &holes, const FlatWeb &web,
                                                        Real D)
{
    const int32_t n = checkedWebHoleCount(holes);
    std::array<Real, kMaxWebHoles + 1> parts{};
    if (n == 0) {
        parts[0] = web.hf;
        return parts;
    }
    const double *s = holes.HoleSpacingWeb;
    // The first spacing runs from flange 1's outer face to the hole centre, so the outer corner
    // radius and half a hole come off.
    parts[0] = static_cast<Real>(s[0]) - web.outer1 - D / 2.0L;
    Real sum = s[0];
    for (int k = 1; k < n; ++k) {
        parts[k] = static_cast<Real>(s[k]) - D;
        sum += s[k];
    }
    // What is left of the outside depth after all the spacings, the flange 2 corner and half the
    // last hole.
    parts[n] = web.hg - sum - web.outer2 - D / 2.0L;
    return parts;
}

FlangeParts flangePartsAroundHole(uint8_t holeFlag, Real bf, Real outerWeb, Real bh, Real Df)
{
    if (holeFlag != kFlagSet)
        return {bf / 2.0L, bf / 2.0L};
    return {bh - outerWeb - Df / 2.0L, bf + outerWeb - bh - Df / 2.0L};
}

Real effectiveNetFlangeArea(uint8_t holeFlag, Real atWeb, Real atLip, Real bf, Real outerWeb, Real bh, Real Df,
                            Real t, Real tred)
{
    if (holeFlag != kFlagSet)
        return atWeb * t + atLip * tred;
    const FlangeParts clear = flangePartsAroundHole(holeFlag, bf, outerWeb, bh, Df);
    // Each effective part is cut back to the clear length on its side of the hole.
    return std::min(atWeb, clear.atWeb) * t + std::min(atLip, clear.atLip) * tred;
}

NetWeb netWebHoles(const TSectionHoleArrangement &holes, const FlatWeb &web, Real D)
{
    NetWeb net{};
    net.hf = web.hf;
    net.D = D;
    net.n = checkedWebHoleCount(holes);
    if (net.n >= 1) {
        const double *s = holes.HoleSpacingWeb;
        net.a1 = static_cast<Real>(s[0]) - web.outer1 - D / 2.0L;
        net.a2 = web.hg - spacingSum(holes, net.n) - web.outer2 - D / 2.0L;
        for (int k = 1; k < net.n; ++k)
            net.m += static_cast<Real>(s[k]) - D;
    }
    return net;
}

Real effectiveNetWebArea(const NetWeb &web)
{
    const Real t = web.t;
    if (web.n == 0)
        return (web.hf - web.hi) * t;
    if (web.hi <= kWebFullyEffective)
        return (web.hf - web.n * web.D) * t;
    if (web.n == 1) {
        const Real h0 = web.a1, h1 = web.a1 + web.D;
        return t * (outsideHole(0.0L, web.e1, h0, h1) + outsideHole(web.hf - web.e2, web.hf, h0, h1));
    }
    const Real floor = kWebAreaFloorFraction * web.hf * t;
    Real area = web.hf * t - web.n * web.D * t - web.hi * t;
    if (area < 0.0L)
        area = floor;
    if (web.a1 <= web.e1 && web.a2 <= web.e2) {
        const Real between = std::max(0.0L, web.m * t - web.hi * t);
        area = web.a1 * t + web.a2 * t + between;
        if (area < 0.0L)
            area = floor;
    }
    // Runs after the previous test and overrides it when both tests hold (a1 = e1 and a2 = e2).
    if (web.a1 >= web.e1 && web.a2 >= web.e2)
        area = web.hf * t - web.hi * t;
    return area;
}

} // namespace korvane
