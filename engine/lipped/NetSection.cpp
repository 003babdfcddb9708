/*
 * Builds the fifteen-element model of the net section, writes the net record from its sums, and
 * computes the effective net area. netSectionElements walks from lip 1 round to lip 2, splitting
 * the web and the flanges around their holes through helpers, and the caller chooses the corner
 * second-moment rule. writeNetProperties supplies the extreme-fibre distance to the shared writer.
 * effectiveNetArea takes the corner-arc parts off the effective widths before the holes are taken
 * out.
 */
#include "NetSection.h"

#include <algorithm>
#include <cmath>

#include "LipSideOutline.h"
#include "common/ArithmeticGuard.h"
#include "common/SingleNetProperties.h"

namespace korvane::lipped {
namespace {

// Corner centroid offset, as a fraction of rm, applied equally in x and y to both web corners.
constexpr Real kRightCornerInertia = 0.149L;
constexpr Real kRightCornerCentroid = 1.0L - 0.637L;

// Builds a corner element of area arc·t at (x, y), with the same own second moment about both axes
// from the caller's rule.
SectionElement rightCorner(Real arc, Real x, Real y, Real rm, Real t, RightCornerOwn own)
{
    const Real i = own(rm, t);
    return {arc * t, x, y, i, i};
}

} // namespace

Real rightCornerOwnSingle(Real rm, Real t) { return kRightCornerInertia * rm * rm * rm * t; }

std::array<SectionElement, kNetElementCount> netSectionElements(const LippedChannelGross &w,
                                                                const TGeometryFullSectionLippedChannel &g,
                                                                const TSectionHoleArrangement &holes, Real dia0w,
                                                                Real dia0f, RightCornerOwn cornerOwn)
{
    const Real t = w.t, tg = g.tg, H = w.B;
    // Outer radii of the web corners, which the helpers use to place the web and flange parts
    // relative to the holes.
    const Real outer11 = static_cast<Real>(g.r11) + tg, outer21 = static_cast<Real>(g.r21) + tg;
    const Real D = dia0w;
    const auto web = webPartsBetweenHoles(holes, {g.hg, w.W, outer11, outer21}, D);
    const FlangeParts f1 = flangePartsAroundHole(holes.prHoleFlange1, w.F1, outer11, holes.bh1, dia0f);
    const FlangeParts f2 = flangePartsAroundHole(holes.prHoleFlange2, w.F2, outer21, holes.bh2, dia0f);

    std::array<SectionElement, kNetElementCount> e{};
    e[0] = lipFlatPart(w, Side::One, w.L1, t);
    e[1] = lipCorner(w, Side::One, t);
    e[2] = flangePartAtLip(w, Side::One, f1.atLip, t);
    e[3] = flangePartAtWeb(w, Side::One, f1.atWeb);
    e[4] = rightCorner(w.s11, kRightCornerCentroid * w.rm11, kRightCornerCentroid * w.rm11, w.rm11, t, cornerOwn);
    // The running ordinate starts at rm11, and each web part is centred on its own length before
    // the ordinate steps over that part and one hole of diameter D. For example, rm11 = 0.5 with
    // parts 3 and 2 and D = 1.4 centres them at 2.0 and 5.9.
    Real y = w.rm11;
    for (std::size_t j = 0; j < web.size(); ++j) {
        e[5 + j] = webPart(w, web[j], y + web[j] / 2.0L);
        y += web[j] + D;
    }
    // Corner 21 mirrors corner 11 at the far end of the web, its centroid measured down from H.
    e[10] = rightCorner(w.s21, kRightCornerCentroid * w.rm21, H - kRightCornerCentroid * w.rm21, w.rm21, t,
                        cornerOwn);
    e[11] = flangePartAtWeb(w, Side::Two, f2.atWeb);
    e[12] = flangePartAtLip(w, Side::Two, f2.atLip, t);
    e[13] = lipCorner(w, Side::Two, t);
    e[14] = lipFlatPart(w, Side::Two, w.L2, t);
    return e;
}

void writeNetProperties(const LippedChannelGross &w, const SectionSums &sums, TNetSectionPropertiesSingle &net)
{
    // The farther of the two sides' extreme fibres: the outer corner of a lip
    // tip, or the outer face of the flange–lip corner of a lip leaning
    // inwards (LipSideOutline.h).
    writeSingleNetProperties(sums, w.t, w.hg, w.Tcoat, [&](Real halfT, Real xc) {
        const Real phi1 = w.phi12, phi2 = w.phi22;
        // A lip leaning inwards takes its extreme fibre from the outline. Otherwise the distance
        // runs to the tip, projected by cos φ along the lip, plus sin φ times half the thickness.
        const Real R1 = lipLeansInwards(w, Side::One)
            ? lipSideOutline(w, Side::One) - xc
            : static_cast<Real>(w.xP12) + std::cos(phi1) * w.L1p - xc + std::sin(phi1) * halfT;
        const Real R2 = lipLeansInwards(w, Side::Two)
            ? lipSideOutline(w, Side::Two) - xc
            : static_cast<Real>(w.xP22) + std::cos(phi2) * w.L2p - xc + std::sin(phi2) * halfT;
        return R1 > R2 ? R1 : R2;
    }, net);
}

Real effectiveNetArea(const LippedChannelGross &w, const TGeometryFullSectionLippedChannel &g,
                      const TEffGeometryLippedChannel &eff, const TSectionHoleArrangement &holes)
{
    const Real t = w.t, tg = g.tg;
    const Real k1 = std::tan(static_cast<Real>(w.phi12) / 2.0L), k2 = std::tan(static_cast<Real>(w.phi22) / 2.0L);
    const Real outer11 = static_cast<Real>(g.r11) + tg, outer21 = static_cast<Real>(g.r21) + tg;
    // The parts of the notional widths that lie on the corner arcs.
    const Real dB11 = static_cast<Real>(w.rm11) - eff.gr11;
    const Real dB21 = static_cast<Real>(w.rm21) - eff.gr21;
    // At the lip corners the tangent length rm·tan(φ/2) takes the place of rm; a right-angled lip
    // (φ = 90°) gives rm12·1 − gr12.
    const Real dB12 = w.rm12 * k1 - eff.gr12;
    const Real dB22 = w.rm22 * k2 - eff.gr22;
    const Real c1 = eff.c1e - dB12, c2 = eff.c2e - dB22;
    const Real f11 = eff.b1e1 - dB11, f12 = eff.b1e2 - dB12;
    const Real f21 = eff.b2e1 - dB21, f22 = eff.b2e2 - dB22;

    const Real df = holes.dia0f;
    const Real af1 = effectiveNetFlangeArea(holes.prHoleFlange1, f11, f12, w.F1, outer11, holes.bh1, df, t, eff.tred1);
    const Real af2 = effectiveNetFlangeArea(holes.prHoleFlange2, f21, f22, w.F2, outer21, holes.bh2, df, t, eff.tred2);

    NetWeb web = netWebHoles(holes, {g.hg, w.W, outer11, outer21}, holes.dia0w);
    // The hole layout comes from the net web helper, while the effective parts come from effGeom
    // less the corner-arc lengths.
    web.hi = eff.hi;
    web.e1 = eff.he1 - dB11;
    web.e2 = eff.he2 - dB21;
    web.t = t;
    const Real aw = effectiveNetWebArea(web);

    // The lip-side arcs s12 and s22 and the flat lip parts carry the reduced thicknesses tred1 and
    // tred2, while the web corner arcs s11 and s21 keep t.
    return c1 * eff.tred1 + w.s12 * eff.tred1 + af1 + w.s11 * t + aw + w.s21 * t + af2 + w.s22 * eff.tred2
        + c2 * eff.tred2;
}

} // namespace korvane::lipped
