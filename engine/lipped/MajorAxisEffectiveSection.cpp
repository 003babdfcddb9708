/*
 * Sums a fixed list of eleven effective-section elements and hands the totals, with the lip-side
 * fibre, to writeEffectiveProperties. It also tests whether the reduced geometry counts as fully
 * effective.
 */
#include "MajorAxisEffectiveSection.h"

#include <array>

#include "EffectiveElements.h"
#include "EffectiveProperties.h"
#include "common/FullyEffective.h"

namespace korvane::lipped {

// EN 1993-1-3 5.5.3.2(12), EN 1993-1-5 4.3 for major-axis bending
void majorAxisEffectiveSectionProperties(const LippedChannelGross &work, const TEffGeometryLippedChannelBend &eff,
                                         const TGrossSectionPropertiesSingle &gross,
                                         TEffSectionPropertiesSingle &out)
{
    const Real B = work.B;
    // This is the web length below the ineffective zone; with hp = 200, he2 = 40, hi = 30 and
    // deltaB = 2 it is 128.
    const Real webToZone = static_cast<Real>(eff.hp) - eff.he2 - eff.hi - eff.deltaB;
    const Real webAtFlange2 = static_cast<Real>(eff.he2) - work.deltaB21;
    const Real lip2 = static_cast<Real>(eff.c2e) - eff.deltaB22;
    const std::array<SectionElement, 11> elements{
        grossElement(work, kLip1),
        grossElement(work, kCorner12),
        flangePartAtLip(work, Side::One, work.F1, work.t),
        grossElement(work, kCorner11),
        webPart(work, webToZone, static_cast<Real>(eff.gr11) + eff.deltaB + webToZone / 2.0L),
        webPart(work, webAtFlange2, B - eff.gr21 - work.deltaB21 - webAtFlange2 / 2.0L),
        grossElement(work, kCorner21),
        flangePartAtWeb(work, Side::Two, static_cast<Real>(eff.b2e1) - work.deltaB21),
        flangePartAtLip(work, Side::Two, static_cast<Real>(eff.b2e2) - eff.deltaB22, eff.tred2),
        lipCorner(work, Side::Two, eff.tred2),
        lipFlatPart(work, Side::Two, lip2, eff.tred2),
    };
    const LipSideFibre fibre{lipFlatEnd(work, Side::One, work.L1), lipFlatEnd(work, Side::Two, lip2),
                             (static_cast<Real>(work.t) + eff.tred2) / 4.0L};
    writeEffectiveProperties(work, sumElements(elements), fibre, gross, out);
}

int32_t fullyEffectiveMajorAxis(const TEffGeometryLippedChannelBend &eff, double t)
{
    // All four tests must hold, so any one ineffective width or thinned stiffener gives 0.
    const bool full = ineffectiveWidthNegligible(eff.b2i) && ineffectiveWidthNegligible(eff.c2i)
        && ineffectiveWidthNegligible(eff.hi) && thicknessFull(eff.tred2, t);
    return full ? 1 : 0;
}

} // namespace korvane::lipped
