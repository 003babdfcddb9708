/*
 * Builds the effective section of the single lipped channel from twelve placed elements, sums them
 * and writes the effective-property record, picking which side gives the fibre on the lip side.
 * effectiveSectionProperties turns the notional effective widths of the geometry record into flat
 * lengths by taking off each adjacent corner's part, and places each part through the
 * EffectiveElements functions. It then passes the sums and the lip-end fibre to
 * writeEffectiveProperties. writeWholeSection fills a geometry record with nothing reduced, and
 * fullyEffective tests whether a record matches that state.
 */
#include "EffectiveProperties.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "EffectiveElements.h"
#include "LipSideOutline.h"
#include "common/FullyEffective.h"
#include "common/SingleEffectiveProperties.h"

namespace korvane::lipped {

namespace {

// The fibre of one side: the far end of its effective lip part with the
// stiffeners' half thickness, or, where the lip leans towards the web, the
// farthest point of the flange–lip corner (always effective, at its gross
// place) with half the core thickness: the same point of the outline as the
// gross section's.
LipSideFibreLine sideFibre(const LippedChannelGross &work, Side side, Real lipEnd, Real halfThickness)
{
    // An inward-leaning lip's far end lies inside the outline, so the flange–lip corner's farthest
    // point governs instead; that corner keeps core thickness, hence t/2 and not the stiffeners'
    // half thickness.
    if (lipLeansInwards(work, side))
        return {lipCornerFarthest(work, side, 0.0L), static_cast<Real>(work.t) / 2.0L};
    return {lipEnd, halfThickness};
}

} // namespace

void writeEffectiveProperties(const LippedChannelGross &work, const SectionSums &sums, const LipSideFibre &fibre,
                              const TGrossSectionPropertiesSingle &gross, TEffSectionPropertiesSingle &out)
{
    // When both lips lean outwards, the farther lip end with the shared half thickness is the
    // fibre.
    LipSideFibreLine farther{std::max(fibre.lipEnd1, fibre.lipEnd2), fibre.halfThickness};
    if (lipLeansInwards(work, Side::One) || lipLeansInwards(work, Side::Two)) {
        const LipSideFibreLine one = sideFibre(work, Side::One, fibre.lipEnd1, fibre.halfThickness);
        const LipSideFibreLine two = sideFibre(work, Side::Two, fibre.lipEnd2, fibre.halfThickness);
        // Each side is compared by its line plus its own half thickness; on a tie side one is
        // taken.
        farther = one.lipLine + one.halfThickness >= two.lipLine + two.halfThickness ? one : two;
    }
    writeSingleEffectiveProperties(sums, work.t, work.hg, work.Tcoat, farther, gross, out);
}

LipSideFibre effectiveSectionProperties(const LippedChannelGross &work, const TEffGeometryLippedChannel &eff,
                                const TGrossSectionPropertiesSingle &gross, TEffSectionPropertiesSingle &out)
{
    const Real B = work.B;
    // Flat length is the notional effective width less its part inside the adjacent corner, e.g.
    // c1e = 1.5 and deltaB12 = 0.2 give a lip flat of 1.3.
    const Real lip1 = static_cast<Real>(eff.c1e) - eff.deltaB12;
    const Real lip2 = static_cast<Real>(eff.c2e) - eff.deltaB22;
    const Real web1 = static_cast<Real>(eff.he1) - eff.deltaB;
    // The flange-2 side's corner part comes from the gross record, the flange-1 side's from the
    // effective one.
    const Real web2 = static_cast<Real>(eff.he2) - work.deltaB21;
    // The order must match the element order every sum expects (EffectiveProperties.h). Corners 11
    // and 21 stay at their gross values. A web part's centroid lies half its length beyond its
    // corner's centreline radius (gr + ΔB), measured up from y = 0 at flange 1 and down from y = B
    // at flange 2.
    const std::array<SectionElement, 12> elements{
        lipFlatPart(work, Side::One, lip1, eff.tred1),
        lipCorner(work, Side::One, eff.tred1),
        flangePartAtLip(work, Side::One, static_cast<Real>(eff.b1e2) - eff.deltaB12, eff.tred1),
        flangePartAtWeb(work, Side::One, static_cast<Real>(eff.b1e1) - eff.deltaB),
        grossElement(work, kCorner11),
        webPart(work, web1, static_cast<Real>(eff.gr11) + eff.deltaB + web1 / 2.0L),
        webPart(work, web2, B - eff.gr21 - work.deltaB21 - web2 / 2.0L),
        grossElement(work, kCorner21),
        flangePartAtWeb(work, Side::Two, static_cast<Real>(eff.b2e1) - work.deltaB21),
        flangePartAtLip(work, Side::Two, static_cast<Real>(eff.b2e2) - eff.deltaB22, eff.tred2),
        lipCorner(work, Side::Two, eff.tred2),
        lipFlatPart(work, Side::Two, lip2, eff.tred2),
    };
    // halfThickness is the mean reduced thickness halved, (tred1 + tred2)/4, e.g. tred1 = 0.2 and
    // tred2 = 0.16 give 0.09.
    const LipSideFibre fibre{lipFlatEnd(work, Side::One, lip1), lipFlatEnd(work, Side::Two, lip2),
                             (static_cast<Real>(eff.tred1) + eff.tred2) / 4.0L};
    writeEffectiveProperties(work, sumElements(elements), fibre, gross, out);
    // The caller gets back the lip-end abscissae and offset that the fibre was taken from.
    return fibre;
}

void writeWholeSection(const LippedChannelGross &work, TEffGeometryLippedChannel &eff)
{
    eff.c1e = work.cp1;
    eff.c1i = 0.0;
    // Each flange and the web are split into two equal halves, e.g. bp1 = 8 gives b1e1 = b1e2 = 4.
    eff.b1e1 = stored(static_cast<Real>(work.bp1) / 2.0L);
    eff.b1e2 = eff.b1e1;
    eff.b1i = 0.0;
    eff.he1 = stored(static_cast<Real>(work.hp) / 2.0L);
    eff.hi = 0.0;
    eff.he2 = eff.he1;
    eff.b2e1 = stored(static_cast<Real>(work.bp2) / 2.0L);
    eff.b2e2 = eff.b2e1;
    eff.b2i = 0.0;
    eff.c2e = work.cp2;
    eff.c2i = 0.0;
    // With zero ineffective widths and the core thickness here, fullyEffective returns 1 for this
    // record.
    eff.tred1 = work.t;
    eff.tred2 = work.t;
}

int32_t fullyEffective(const TEffGeometryLippedChannel &eff, double t)
{
    const bool full = ineffectiveWidthNegligible(eff.b1i) && ineffectiveWidthNegligible(eff.b2i)
        && ineffectiveWidthNegligible(eff.c1i) && ineffectiveWidthNegligible(eff.c2i)
        && ineffectiveWidthNegligible(eff.hi) && thicknessFull(eff.tred1, t) && thicknessFull(eff.tred2, t);
    // The result is returned as a 32-bit integer flag to match the exported interface's int32_t
    // output.
    return full ? 1 : 0;
}

} // namespace korvane::lipped
