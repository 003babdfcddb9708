/*
 * Builds the gross section of the channel. preparePlusSection turns the caller's geometry into
 * working values, and their constants are copied into the effective-geometry record. A
 * rounded-corner model of thirteen elements then gives area, weight, centroid, second moments,
 * fibres and moduli. A line model through eight midline nodes gives the rest. The flat-length
 * check runs last, so the gross record is already written when a section is refused.
 */
#include "GrossSection.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "PlusMessages.h"
#include "common/GrossModuli.h"
#include "common/LineModelStep.h"

namespace korvane::plus {
namespace {

// Mass per metre: zinc on both faces of the developed length and the steel
// of the core area, over 100 cm.
constexpr Real kZincPerFaceArea = 2.75e-5L; // kg/cm²
constexpr Real kSteelDensity = 0.00785L;    // kg/cm³
constexpr Real kCentimetresPerMetre = 100.0L;
// Both faces of the strip carry zinc, so the coated area per metre is 2 · lc · 100 cm².
constexpr Real kFaces = 2.0L;

void writeSectionConstants(const PlusSection &s, TEffGeometryLippedChannelPLUS &e)
{
    e.rc = s.rc;
    e.t = s.t;
    e.gr11 = s.gr11;
    e.gr13 = s.side1.gr;
    e.gr24 = s.side2.gr;
    e.deltaB11 = s.deltaB11;
    e.deltaB13 = s.side1.deltaB;
    e.deltaB24 = s.side2.deltaB;
    e.bp1 = s.side1.bp;
    e.bp2 = s.side2.bp;
    e.hp = s.hp;
    e.cp1 = s.side1.cp;
    e.cp2 = s.side2.cp;
    e.dp1 = s.side1.dp;
    e.dp2 = s.side2.dp;
}

// Area, weight, centroid, second moments, fibre distances, radii, moduli.
void roundedCornerProperties(const PlusSection &s, TGrossSectionPropertiesSingle &gross)
{
    const auto elements = grossElements(s);
    const SectionSums sums = sumElements(elements);
    const Real halfT = static_cast<Real>(s.t) / 2.0L;
    gross.lc = s.lc;
    gross.AAg = sums.area;
    gross.weight = channelWeight(s, gross.AAg);
    gross.XXcgg = sums.xc;
    gross.YYcgg = sums.yc;
    gross.IIxg = sums.Ix;
    gross.IIyg = sums.Iy;
    // YYcgg is measured from flange 1's midline, so half a thickness reaches its outer face; YYup
    // is hg less Tcoat less that distance.
    gross.YYdown = stored(halfT + gross.YYcgg);
    gross.YYup = stored((static_cast<Real>(s.hg) - s.Tcoat) - gross.YYdown);
    gross.XXgleft = stored(halfT + gross.XXcgg);
    // The right fibre is the farther of the two lip-side outer faces, since the sides may have
    // different bm.
    gross.XXgright = stored(std::max(halfT + s.side1.bm - gross.XXcgg, halfT + s.side2.bm - gross.XXcgg));
    gross.zz0g = stored(halfT + gross.XXcgg);
    writeGrossRadiiAndModuli(gross);
}

// The eight midline nodes: free edge of return 1, lip 1 meets return 1,
// flange 1 meets lip 1, the web meets flange 1, the web meets flange 2,
// flange 2 meets lip 2, lip 2 meets return 2, free edge of return 2.
struct Nodes {
    std::array<double, 8> x{}, y{};
};

Nodes midlineNodes(const PlusSection &s)
{
    const SideGeometry &a = s.side1, &b = s.side2;
    const Real hm = s.hm;
    Nodes n;
    // x runs from the web midline towards the lips and y from flange 1's midline. Each return runs
    // back from its lip's end by cos u · dm in x and on by sin u · dm in y, mirrored from hm for
    // side 2.
    n.x = {stored(static_cast<Real>(a.bm) - std::cos(static_cast<Real>(a.u)) * a.dm), a.bm, a.bm, 0.0, 0.0, b.bm,
           b.bm, stored(static_cast<Real>(b.bm) - std::cos(static_cast<Real>(b.u)) * b.dm)};
    n.y = {stored(static_cast<Real>(a.cm) + std::sin(static_cast<Real>(a.u)) * a.dm), a.cm, 0.0, 0.0, s.hm, s.hm,
           stored(hm - b.cm), stored(hm - (static_cast<Real>(b.cm) + std::sin(static_cast<Real>(b.u)) * b.dm))};
    return n;
}

} // namespace

std::array<SectionElement, 13> grossElements(const PlusSection &s)
{
    const Real t = s.t;
    return {returnPart(s, Side::One, s.side1.df, t), lipReturnCorner(s, Side::One, t), lipFlat(s, Side::One, t),
            flangeLipCorner(s, Side::One, t),        flangeFlat(s, Side::One, t),      webFlangeCorner(s, Side::One),
            webFlat(s),                              webFlangeCorner(s, Side::Two),    flangeFlat(s, Side::Two, t),
            flangeLipCorner(s, Side::Two, t),        lipFlat(s, Side::Two, t),         lipReturnCorner(s, Side::Two, t),
            returnPart(s, Side::Two, s.side2.df, t)};
}

double channelWeight(const PlusSection &s, double area)
{
    // Example: lc 20 cm and area 4 cm² give 2·20·100·2.75e-5 = 0.11 kg of zinc plus 4·100·0.00785
    // = 3.14 kg of steel, 3.25 kg/m.
    return stored(kFaces * s.lc * kCentimetresPerMetre * kZincPerFaceArea + area * kCentimetresPerMetre * kSteelDensity);
}

bool grossSectionStep(const TGeometryFullSectionLippedChannelPLUS &geometry, double Tcoat,
                      const char *shearCentreWarning, TGrossSectionPropertiesSingle &gross,
                      TEffGeometryLippedChannelPLUS &effGeom, PlusSection &work)
{
    work = preparePlusSection(geometry, Tcoat);
    writeSectionConstants(work, effGeom);
    roundedCornerProperties(work, gross);

    // EN 1993-1-3 Annex C on the midline polyline.
    const Nodes nodes = midlineNodes(work);
    // A shear centre without solution stops the step here, before the flat-length check.
    if (!writeLineModelProperties(nodes.x, nodes.y, work.t, shearCentreWarning, gross))
        return false;
    return checkFlatLengths(work, kFamilyName, SideNaming::Numbered);
}

} // namespace korvane::plus
