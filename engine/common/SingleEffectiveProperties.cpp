/*
 * Copies the effective sums into the record, then derives fibre distances, radii and moduli from
 * the fields just written. Later steps therefore read values already rounded to double.
 */
#include "SingleEffectiveProperties.h"

#include <cmath>

namespace korvane {

void writeSingleEffectiveProperties(const SectionSums &sums, double t, double hg, double Tcoat,
                                    const LipSideFibreLine &lipFibre, const TGrossSectionPropertiesSingle &gross,
                                    TEffSectionPropertiesSingle &out)
{
    const Real halfT = static_cast<Real>(t) / 2.0L;
    out.AAeff = sums.area;
    out.XXceff = sums.xc;
    out.YYceff = sums.yc;
    out.IIxeff = sums.Ix;
    out.IIyeff = sums.Iy;
    out.YYdowneff = stored(halfT + out.YYceff);
    // With t = 0.2, yc = 5, hg = 20 and Tcoat = 0.04, YYdowneff = 5.1 and YYupeff = 19.96 − 5.1 =
    // 14.86.
    out.YYupeff = stored((static_cast<Real>(hg) - Tcoat) - out.YYdowneff);
    out.XXlefteff = stored(halfT + out.XXceff);
    out.XXrighteff = stored(lipFibre.lipLine - out.XXceff + lipFibre.halfThickness);
    out.iiixeff = stored(std::sqrt(static_cast<Real>(out.IIxeff) / out.AAeff));
    out.iiiyeff = stored(std::sqrt(static_cast<Real>(out.IIyeff) / out.AAeff));
    out.zz0eff = stored(halfT + out.XXceff);
    out.WWxdowneff = stored(static_cast<Real>(out.IIxeff) / out.YYdowneff);
    out.WWxupeff = stored(static_cast<Real>(out.IIxeff) / out.YYupeff);
    out.WWylefteff = stored(static_cast<Real>(out.IIyeff) / out.XXlefteff);
    out.WWyrighteff = stored(static_cast<Real>(out.IIyeff) / out.XXrighteff);
    // eN is the effective centroid less the gross one, positive when the effective centroid lies
    // further along the axis.
    out.eeNx = stored(static_cast<Real>(out.XXceff) - gross.XXcgg);
    out.eeNy = stored(static_cast<Real>(out.YYceff) - gross.YYcgg);
}

} // namespace korvane
