/*
 * Forms the net section and the effective-net area of the pair from the single channel's models.
 * netSection prepares the section with the coating removed and refuses it on a non-positive flat
 * length. It then sums one channel's net elements and derives the pair's area, moments, fibres,
 * radii and moduli from them. effectiveNetArea checks the flat lengths without a coating, re-forms
 * the corner radius and doubles one channel's area.
 */
#include "NetSection.h"

#include <cmath>
#include <optional>

#include "DoublePlusSection.h"
#include "common/ArithmeticGuard.h"
#include "plus/NetSection.h"

namespace korvane::doubleplus {
namespace {

constexpr Real kPair = 2.0L;

} // namespace

void netSection(const TGeometryDoubleLippedChannelPLUS &geometry, const TSectionHoleArrangement &holes, Real dia0w,
                Real dia0f, double Tcoat, TNetSectionPropertiesDouble &net)
{
    const DoublePlusSection s = prepareDoublePlusSection(geometry, Tcoat);
    if (!checkFlatLengths(s))
        return;
    const SectionSums sums =
        sumElements(plus::netSectionElements(s.channel, channelGeometry(geometry), holes, dia0w, dia0f));
    checkArithmeticFaults();
    const Real halfT = static_cast<Real>(s.channel.t) / 2.0L;
    // Area and Ix simply double because both channels share the x axis. The centroid stays that of
    // one channel, and Iy of the pair is left to pairSecondMomentY.
    net.AAnet = stored(kPair * sums.area);
    net.XXcnetSingl = sums.xc;
    net.YYcnet = sums.yc;
    net.IIxnet = stored(kPair * sums.Ix);
    net.IIynet = stored(pairSecondMomentY(s, sums));
    net.YYdownnet = stored(halfT + net.YYcnet);
    // The top fibre is the rest of the coated-off height, so YYdownnet + YYupnet = hg − Tcoat.
    net.YYupnet = stored((static_cast<Real>(geometry.hg) - Tcoat) - net.YYdownnet);
    net.iiixnet = stored(std::sqrt(static_cast<Real>(net.IIxnet) / net.AAnet));
    net.iiiynet = stored(std::sqrt(static_cast<Real>(net.IIynet) / net.AAnet));
    net.WWxdownnet = stored(static_cast<Real>(net.IIxnet) / net.YYdownnet);
    net.WWxupnet = stored(static_cast<Real>(net.IIxnet) / net.YYupnet);
    // The minor-axis modulus uses the pair's extreme fibre from minorAxisFibre, not a distance
    // from one channel.
    net.WWynet = stored(static_cast<Real>(net.IIynet) / minorAxisFibre(s));
}

std::optional<Real> effectiveNetArea(const TGeometryDoubleLippedChannelPLUS &geometry, const TEffGeometryDoubleLippedChannelPLUS &e,
                      const TSectionHoleArrangement &holes)
{
    // The lengths as the single channel's effective-net area takes them, from
    // the outside dimensions.
    if (!checkFlatLengths(prepareDoublePlusSection(geometry, 0.0)))
        return std::nullopt;
    TEffGeometryLippedChannelPLUS channel = channelRecord(e);
    // The radius is re-formed from the outside thickness rather than read from the record. For
    // example, r = 0.3 and tg = 0.2 give rc = 0.4.
    channel.rc = stored(static_cast<Real>(geometry.r) + static_cast<Real>(geometry.tg) / 2.0L);
    return kPair * plus::effectiveNetArea(channelGeometry(geometry), channel, holes);
}

} // namespace korvane::doubleplus
