#include "BendingWeb.h"

#include <array>
#include <cmath>
#include <span>

#include "LippedPlates.h"
#include "common/PlateRules.h"

namespace korvane::lipped {
namespace {

// A strip of the midline model: its length, thickness and the distance of
// its centroid from the flange-2 midline.
struct Strip {
    Real length;
    Real thickness;
    Real distance;
};

// Σ (length·thickness·distance) / Σ (length·thickness).
double weightedDistance(std::span<const Strip> strips)
{
    Real moment = 0.0L, area = 0.0L;
    for (const Strip &s : strips) {
        moment += s.length * s.thickness * s.distance;
        area += s.length * s.thickness;
    }
    return stored(moment / area);
}

// Lip 1 and flange 1, whole and in tension.
std::array<Strip, 2> tensionFlange(const LippedChannelGross &w)
{
    const Real B = w.B;
    return {Strip{w.L1p, w.t, B - std::sin(static_cast<Real>(w.phi12)) * w.L1p / 2.0L}, Strip{w.xP12, w.t, B}};
}

// Flange 2 and lip 2 as the plate and stiffener steps left them.
std::array<Strip, 3> compressionFlange(const LippedChannelGross &w, const TEffGeometryLippedChannelBend &e)
{
    const Real lip2 = static_cast<Real>(e.c2e) + e.gr22;
    return {Strip{static_cast<Real>(e.b2e1) + e.gr21, w.t, 0.0L},
            Strip{static_cast<Real>(e.b2e2) + e.gr22, e.tred2, 0.0L},
            Strip{lip2, e.tred2, std::sin(static_cast<Real>(w.phi22)) * lip2 / 2.0L}};
}

} // namespace

// EN 1993-1-5 4.4(3): the neutral axis of the effective compression flange
// with the gross web
double neutralAxisGrossWeb(const LippedChannelGross &work, const TEffGeometryLippedChannelBend &effGeom)
{
    const auto tension = tensionFlange(work);
    const auto compression = compressionFlange(work, effGeom);
    const Real B = work.B;
    const std::array<Strip, 6> strips{tension[0], tension[1], Strip{B, work.t, B / 2.0L},
                                      compression[0], compression[1], compression[2]};
    return weightedDistance(strips);
}

double neutralAxisEffectiveWeb(const LippedChannelGross &work, const TEffGeometryLippedChannelBend &effGeom,
                               double zcPrevious)
{
    const auto tension = tensionFlange(work);
    const auto compression = compressionFlange(work, effGeom);
    const Real B = work.B;
    const Real ht = B - zcPrevious;
    const Real he1 = effGeom.he1;
    const Real he2 = static_cast<Real>(effGeom.he2) + effGeom.gr21;
    const std::array<Strip, 8> strips{tension[0],
                                      tension[1],
                                      Strip{ht, work.t, B - ht / 2.0L},
                                      Strip{he1, work.t, B - ht - he1 / 2.0L},
                                      Strip{he2, work.t, he2 / 2.0L},
                                      compression[0],
                                      compression[1],
                                      compression[2]};
    return weightedDistance(strips);
}

// EN 1993-1-5 4.4(2), Table 4.1 (ψ < 0)
std::optional<WebInBending> reduceWebInBending(const PlateDesign &design, const LippedChannelGross &work, double zc,
                                               TEffGeometryLippedChannelBend &e)
{
    WebInBending web;
    web.zc = zc;
    web.psi = (static_cast<Real>(zc) - work.B) / zc;
    web.kSigma = plate::kSigmaK4OrK6(web.psi);
    const auto reduced =
        reduceInternalOrRefuse(design, work.hp, work.t, web.kSigma, web.psi, plate::lambdaLimitInternal(web.psi));
    if (!reduced)
        return std::nullopt;
    web.reduced = *reduced;

    const Real bc = static_cast<Real>(zc) - work.gr21;
    const plate::EffectiveParts parts = plate::splitStressReversal(bc, reduced->rho);
    e.heff = stored(reduced->rho * bc);
    e.he1 = stored(parts.be2); // at the neutral-axis end of bc
    e.he2 = stored(parts.be1); // at the compressed edge, flange 2
    e.hi = stored(bc - e.he1 - e.he2);
    return web;
}

} // namespace korvane::lipped
