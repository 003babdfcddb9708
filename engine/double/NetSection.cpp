#include "NetSection.h"

#include <cmath>

#include "DoubleChannel.h"
#include "lipped/GrossSection.h"
#include "lipped/NetSection.h"

namespace korvane::doublelipped {
namespace {

constexpr double kRightAngle = 90.0;

// One channel of the pair as a single lipped channel with equal flanges,
// lips and radii and right-angled lips.
TGeometryFullSectionLippedChannel componentChannel(const TGeometryDoubleLippedChannel &g)
{
    return {g.hg, g.tg, g.bg, g.bg, g.cg, g.cg, kRightAngle, kRightAngle, g.r, g.r, g.r, g.r};
}

// The quarter annulus of the double section: (rm² + t²/4)·(π/4)·rm·t −
// (0.637·rm)²·(π/2)·rm·t.
Real quarterAnnulusOwn(Real rm, Real t)
{
    constexpr Real kCentroidFromCentre = 0.637L;
    const Real arcArea = kHalfPi * rm * t;
    const Real er = kCentroidFromCentre * rm;
    return (rm * rm + t * t / 4.0L) * (kPi / 4.0L) * rm * t - er * er * arcArea;
}

} // namespace

void netSection(const TGeometryDoubleLippedChannel &geometry, const TSectionHoleArrangement &holes, Real dia0w,
                Real dia0f, double Tcoat, TNetSectionPropertiesDouble &net)
{
    const TGeometryFullSectionLippedChannel single = componentChannel(geometry);
    const lipped::LippedChannelGross work = lipped::prepareLippedChannel(single, Tcoat);
    const DoubleChannel dc = prepareDoubleChannel(geometry, Tcoat, CornerModel::QuarterAnnulus);
    if (!checkFlatLengths(dc))
        return;
    auto elements = lipped::netSectionElements(work, single, holes, dia0w, dia0f, quarterAnnulusOwn);
    // The lip corners as the web corners: at 0.363·rm from both midlines;
    // the lips' own term about y is t³·cf/12, as in the gross section.
    const Real own = dc.cornerOwn(dc.t);
    constexpr int kLip1 = 0, kCorner12 = 1, kCorner22 = 13, kLip2 = 14;
    const Real t = dc.t;
    elements[kLip1].ownY = t * t * t * dc.Lc / 12.0L;
    elements[kLip2].ownY = elements[kLip1].ownY;
    elements[kCorner12] = {dc.Ar, static_cast<Real>(dc.bw) - dc.dr, dc.dr, own, own};
    elements[kCorner22] = {dc.Ar, static_cast<Real>(dc.bw) - dc.dr, static_cast<Real>(dc.hw) - dc.dr, own, own};

    const SectionSums sums = sumElements(elements);
    const Real halfT = t / 2.0L;
    net.AAnet = stored(2.0L * sums.area);
    net.XXcnetSingl = sums.xc;
    net.YYcnet = sums.yc;
    net.IIxnet = stored(2.0L * sums.Ix);
    net.IIynet = stored(secondMomentAboutSymmetryAxis(sums, dc.a0));
    net.YYdownnet = stored(static_cast<Real>(net.YYcnet) + halfT);
    net.YYupnet = stored((static_cast<Real>(geometry.hg) - Tcoat) - net.YYdownnet);
    net.iiixnet = stored(std::sqrt(static_cast<Real>(net.IIxnet) / net.AAnet));
    net.iiiynet = stored(std::sqrt(static_cast<Real>(net.IIynet) / net.AAnet));
    net.WWxdownnet = stored(static_cast<Real>(net.IIxnet) / net.YYdownnet);
    net.WWxupnet = stored(static_cast<Real>(net.IIxnet) / net.YYupnet);
    net.WWynet = stored(static_cast<Real>(net.IIynet) / dc.outerFibreX());
}

std::optional<Real> effectiveNetArea(const TGeometryDoubleLippedChannel &geometry,
                                     const TEffGeometryDoubleLippedChannel &e, const TSectionHoleArrangement &holes,
                                     double Tcoat)
{
    if (!checkFlatLengths(prepareDoubleChannel(geometry, Tcoat, CornerModel::QuarterAnnulus)))
        return std::nullopt;
    const TGeometryFullSectionLippedChannel single = componentChannel(geometry);
    const lipped::LippedChannelGross work = lipped::prepareLippedChannel(single, Tcoat);
    // The double's record in the single's: every corner with the record's gr,
    // so that the corner deduction rm − gr is the record's deltaB.
    TEffGeometryLippedChannel s{};
    s.c1e = e.c1e;
    s.c1i = e.c1i;
    s.b1e1 = e.b1e1;
    s.b1e2 = e.b1e2;
    s.b1i = e.b1i;
    s.he1 = e.he1;
    s.hi = e.hi;
    s.he2 = e.he2;
    s.b2e1 = e.b2e1;
    s.b2e2 = e.b2e2;
    s.b2i = e.b2i;
    s.c2e = e.c2e;
    s.c2i = e.c2i;
    s.tred1 = e.tred1;
    s.tred2 = e.tred2;
    s.deltaB = e.deltaB;
    s.deltaB12 = e.deltaB;
    s.deltaB22 = e.deltaB;
    s.bp1 = e.bp;
    s.bp2 = e.bp;
    s.hp = e.hp;
    s.cp1 = e.cp;
    s.cp2 = e.cp;
    s.gr11 = stored(static_cast<Real>(work.rm11) - e.deltaB);
    s.gr12 = stored(static_cast<Real>(work.rm12) * std::tan(static_cast<Real>(work.phi12) / 2.0L) - e.deltaB);
    s.gr21 = s.gr11;
    s.gr22 = stored(static_cast<Real>(work.rm22) * std::tan(static_cast<Real>(work.phi22) / 2.0L) - e.deltaB);
    return 2.0L * lipped::effectiveNetArea(work, single, s, holes);
}

} // namespace korvane::doublelipped
