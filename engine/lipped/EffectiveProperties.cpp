#include "EffectiveProperties.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "EffectiveElements.h"
#include "common/FullyEffective.h"

namespace korvane::lipped {

void writeEffectiveProperties(const LippedChannelGross &work, const SectionSums &sums, const LipSideFibre &fibre,
                              const TGrossSectionPropertiesSingle &gross, TEffSectionPropertiesSingle &out)
{
    const Real halfT = static_cast<Real>(work.t) / 2.0L;
    out.AAeff = sums.area;
    out.XXceff = sums.xc;
    out.YYceff = sums.yc;
    out.IIxeff = sums.Ix;
    out.IIyeff = sums.Iy;
    out.YYdowneff = stored(halfT + out.YYceff);
    out.YYupeff = stored((static_cast<Real>(work.hg) - work.Tcoat) - out.YYdowneff);
    out.XXlefteff = stored(halfT + out.XXceff);
    out.XXrighteff = stored(std::max(fibre.lipEnd1, fibre.lipEnd2) - out.XXceff + fibre.halfThickness);
    out.iiixeff = stored(std::sqrt(static_cast<Real>(out.IIxeff) / out.AAeff));
    out.iiiyeff = stored(std::sqrt(static_cast<Real>(out.IIyeff) / out.AAeff));
    out.zz0eff = stored(halfT + out.XXceff);
    out.WWxdowneff = stored(static_cast<Real>(out.IIxeff) / out.YYdowneff);
    out.WWxupeff = stored(static_cast<Real>(out.IIxeff) / out.YYupeff);
    out.WWylefteff = stored(static_cast<Real>(out.IIyeff) / out.XXlefteff);
    out.WWyrighteff = stored(static_cast<Real>(out.IIyeff) / out.XXrighteff);
    out.eeNx = stored(static_cast<Real>(out.XXceff) - gross.XXcgg);
    out.eeNy = stored(static_cast<Real>(out.YYceff) - gross.YYcgg);
}

LipSideFibre effectiveSectionProperties(const LippedChannelGross &work, const TEffGeometryLippedChannel &eff,
                                const TGrossSectionPropertiesSingle &gross, TEffSectionPropertiesSingle &out)
{
    const Real B = work.B;
    const Real lip1 = static_cast<Real>(eff.c1e) - eff.deltaB12;
    const Real lip2 = static_cast<Real>(eff.c2e) - eff.deltaB22;
    const Real web1 = static_cast<Real>(eff.he1) - eff.deltaB;
    const Real web2 = static_cast<Real>(eff.he2) - work.deltaB21;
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
    const LipSideFibre fibre{lipFlatEnd(work, Side::One, lip1), lipFlatEnd(work, Side::Two, lip2),
                             (static_cast<Real>(eff.tred1) + eff.tred2) / 4.0L};
    writeEffectiveProperties(work, sumElements(elements), fibre, gross, out);
    return fibre;
}

void writeWholeSection(const LippedChannelGross &work, TEffGeometryLippedChannel &eff)
{
    eff.c1e = work.cp1;
    eff.c1i = 0.0;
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
    eff.tred1 = work.t;
    eff.tred2 = work.t;
}

int32_t fullyEffective(const TEffGeometryLippedChannel &eff, double t)
{
    const bool full = ineffectiveWidthNegligible(eff.b1i) && ineffectiveWidthNegligible(eff.b2i)
        && ineffectiveWidthNegligible(eff.c1i) && ineffectiveWidthNegligible(eff.c2i)
        && ineffectiveWidthNegligible(eff.hi) && thicknessFull(eff.tred1, t) && thicknessFull(eff.tred2, t);
    return full ? 1 : 0;
}

} // namespace korvane::lipped
