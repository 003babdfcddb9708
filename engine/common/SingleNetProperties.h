// The net-section record of a single channel (gross section less the bolt
// holes) from the sums of its net elements. Shared by the single-section
// families; each measures its own extreme fibre on the lip side.
#pragma once

#include <cmath>

#include "ElementSums.h"
#include "Korvane.h"
#include "Precision.h"

namespace korvane {

// EN 1993-1-1 6.2.2.2: properties of the net cross-section. Area, centroid
// and second moments from the sums; extreme-fibre distances from the outer
// faces of flange 1 and of the web (half the core thickness t beyond the
// midlines) and to flange 2 over the core depth hg − Tcoat; radii of
// gyration and elastic moduli. rightFibre(halfT, XXcnet) gives the distance
// from the net centroid to the extreme fibre on the lip side.
template <class RightFibre>
void writeSingleNetProperties(const SectionSums &sums, Real t, Real hg, Real Tcoat, RightFibre &&rightFibre,
                              TNetSectionPropertiesSingle &net)
{
    const Real halfT = t / 2.0L;
    net.AAnet = sums.area;
    net.XXcnet = sums.xc;
    net.YYcnet = sums.yc;
    net.IIxnet = sums.Ix;
    net.IIynet = sums.Iy;
    net.YYdownnet = stored(halfT + net.YYcnet);
    net.YYupnet = stored((hg - Tcoat) - net.YYdownnet);
    net.XXleftnet = stored(halfT + net.XXcnet);
    net.XXrightnet = stored(rightFibre(halfT, static_cast<Real>(net.XXcnet)));
    net.zz0net = stored(halfT + net.XXcnet);
    net.iiixnet = stored(std::sqrt(static_cast<Real>(net.IIxnet) / net.AAnet));
    net.iiiynet = stored(std::sqrt(static_cast<Real>(net.IIynet) / net.AAnet));
    net.WWxdownnet = stored(static_cast<Real>(net.IIxnet) / net.YYdownnet);
    net.WWxupnet = stored(static_cast<Real>(net.IIxnet) / net.YYupnet);
    net.WWyleftnet = stored(static_cast<Real>(net.IIynet) / net.XXleftnet);
    net.WWyrightnet = stored(static_cast<Real>(net.IIynet) / net.XXrightnet);
}

} // namespace korvane
