/*
 * Builds the net section of the channel with double-bent lips and its effective-net area.
 * netSectionElements lays out the pieces in a fixed order from return 1 round to return 2, with
 * the web and the flanges cut at their holes. writeNetProperties turns the summed area and moments
 * of those pieces into extreme-fibre distances, radii of gyration and section moduli.
 * effectiveNetArea adds length × thickness over a record of effective widths, with the holes taken
 * out by the hole helpers.
 */
#include "NetSection.h"

#include <algorithm>
#include <cmath>

namespace korvane::plus {
namespace {

// Arc length of a right-angled corner in rc, as in the gross section.
constexpr Real kRightArcFactor = 1.5708L;

} // namespace

// The 14 side pieces leave five slots of the 19 for the web parts, so the layout of the returned
// array is fixed.
std::array<SectionElement, kNetElementCount> netSectionElements(const PlusSection &s,
                                                                const TGeometryFullSectionLippedChannelPLUS &g,
                                                                const TSectionHoleArrangement &holes, Real Dia0w,
                                                                Real Dia0f)
{
    const Real t = s.t, ro = s.ro;
    const auto web = webPartsBetweenHoles(holes, {g.hg, s.hf, ro, ro}, Dia0w);
    const FlangeParts f1 = flangePartsAroundHole(holes.prHoleFlange1, s.side1.bf, ro, holes.bh1, Dia0f);
    const FlangeParts f2 = flangePartsAroundHole(holes.prHoleFlange2, s.side2.bf, ro, holes.bh2, Dia0f);

    std::array<SectionElement, kNetElementCount> e{};
    std::size_t at = 0;
    e[at++] = returnPart(s, Side::One, s.side1.df, t);
    e[at++] = lipReturnCorner(s, Side::One, t);
    e[at++] = lipFlat(s, Side::One, t);
    e[at++] = flangeLipCorner(s, Side::One, t);
    e[at++] = flangePartAtLip(s, Side::One, f1.atLip, t);
    e[at++] = flangePartAtWeb(s, Side::One, f1.atWeb, t);
    e[at++] = webFlangeCorner(s, Side::One);
    // offset runs from the start of the web flat. Each part sits at offset and is followed by one
    // hole, so parts 3 and 4 with Dia0w = 1 sit at offsets 0 and 4.
    Real offset = 0.0L;
    for (const Real part : web) {
        e[at++] = webPartAbove(s, offset, part);
        offset += part + Dia0w;
    }
    e[at++] = webFlangeCorner(s, Side::Two);
    e[at++] = flangePartAtWeb(s, Side::Two, f2.atWeb, t);
    e[at++] = flangePartAtLip(s, Side::Two, f2.atLip, t);
    e[at++] = flangeLipCorner(s, Side::Two, t);
    e[at++] = lipFlat(s, Side::Two, t);
    e[at++] = lipReturnCorner(s, Side::Two, t);
    e[at++] = returnPart(s, Side::Two, s.side2.df, t);
    return e;
}

void writeNetProperties(const PlusSection &s, const SectionSums &sums, TNetSectionPropertiesSingle &net)
{
    // Centroid coordinates are measured from the midlines, so t/2 is added to reach the outer
    // faces.
    const Real halfT = static_cast<Real>(s.t) / 2.0L;
    net.AAnet = sums.area;
    net.XXcnet = sums.xc;
    net.YYcnet = sums.yc;
    net.IIxnet = sums.Ix;
    net.IIynet = sums.Iy;
    net.YYdownnet = stored(halfT + net.YYcnet);
    // The top distance is the rest of the coated height less the bottom distance; with hg = 20,
    // Tcoat = 0.1 and YYdown = 9.5 it is 10.4.
    net.YYupnet = stored((static_cast<Real>(s.hg) - s.Tcoat) - net.YYdownnet);
    net.XXleftnet = stored(halfT + net.XXcnet);
    // The flanges may differ in width, so the right fibre is the farther of the two flange midline
    // ends.
    net.XXrightnet = stored(std::max(halfT + s.side1.bm - net.XXcnet, halfT + s.side2.bm - net.XXcnet));
    net.zz0net = stored(halfT + net.XXcnet);
    net.iiixnet = stored(std::sqrt(static_cast<Real>(net.IIxnet) / net.AAnet));
    net.iiiynet = stored(std::sqrt(static_cast<Real>(net.IIynet) / net.AAnet));
    net.WWxdownnet = stored(static_cast<Real>(net.IIxnet) / net.YYdownnet);
    net.WWxupnet = stored(static_cast<Real>(net.IIxnet) / net.YYupnet);
    net.WWyleftnet = stored(static_cast<Real>(net.IIynet) / net.XXleftnet);
    net.WWyrightnet = stored(static_cast<Real>(net.IIynet) / net.XXrightnet);
}

Real effectiveNetArea(const TGeometryFullSectionLippedChannelPLUS &g, const TEffGeometryLippedChannelPLUS &e,
                      const TSectionHoleArrangement &holes)
{
    // Lengths from the outside dimensions (the coating does not enter them).
    const PlusSection s = preparePlusSection(g, 0.0);
    const Real t = e.t, rc = e.rc, ro = s.ro;
    const Real L90 = kRightArcFactor * rc;
    const Real L13 = static_cast<Real>(s.side1.theta) * rc, L24 = static_cast<Real>(s.side2.theta) * rc;
    const Real cf1 = s.side1.cf, cf2 = s.side2.cf;

    // The effective flat parts: notional widths less the parts in the corners.
    const Real b1e1 = static_cast<Real>(e.b1e1) - e.deltaB11, b1e2 = static_cast<Real>(e.b1e2) - e.deltaB11;
    const Real b2e1 = static_cast<Real>(e.b2e1) - e.deltaB11, b2e2 = static_cast<Real>(e.b2e2) - e.deltaB11;
    // The returns lose the corner part of their own lip–return bend.
    const Real d1e = static_cast<Real>(e.d1e) - e.deltaB13, d2e = static_cast<Real>(e.d2e) - e.deltaB24;

    // The web holes come from the geometry, and the effective widths and hi come from e, reduced
    // like the flange parts.
    NetWeb web = netWebHoles(holes, {g.hg, s.hf, ro, ro}, holes.dia0w);
    web.hi = e.hi;
    web.e1 = static_cast<Real>(e.he1) - e.deltaB11;
    web.e2 = static_cast<Real>(e.he2) - e.deltaB11;
    web.t = t;

    const Real Df = holes.dia0f;
    const Real F1 = effectiveNetFlangeArea(holes.prHoleFlange1, b1e1, b1e2, s.side1.bf, ro, holes.bh1, Df, t, e.tred1);
    const Real F2 = effectiveNetFlangeArea(holes.prHoleFlange2, b2e1, b2e2, s.side2.bf, ro, holes.bh2, Df, t, e.tred2);
    const Real W = effectiveNetWebArea(web);
    const Real tred1 = e.tred1, tred2 = e.tred2;
    // Side 1 contributes its return, arc L13, lip and flange–lip corner at tred1, and side 2
    // mirrors this at tred2. F1 and F2 carry their own thickness split, while the two web–flange
    // corners and W are at t.
    return d1e * tred1 + L13 * tred1 + cf1 * tred1 + L90 * tred1 + F1 + L90 * t + W + L90 * t + F2 + L90 * tred2
        + cf2 * tred2 + L24 * tred2 + d2e * tred2;
}

} // namespace korvane::plus
