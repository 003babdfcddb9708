#include "EffectiveElements.h"

#include <cmath>

#include "common/CornerArc.h"

namespace korvane::lipped {
namespace {

constexpr Real kTwelve = 12.0L;

Real cube(Real v) { return v * v * v; }

bool first(Side side) { return side == Side::One; }
Real bendAngle(const LippedChannelGross &w, Side side) { return first(side) ? w.phi12 : w.phi22; }
Real flangeLevel(const LippedChannelGross &w, Side side) { return first(side) ? 0.0L : static_cast<Real>(w.B); }

// Distance along the lip from the flange-lip intersection to the start of
// the lip's flat part: the corner width plus the corner's part of the lip's
// notional width (rm·tan(φ/2)).
Real lipFlatStart(const LippedChannelGross &w, Side side)
{
    return first(side) ? static_cast<Real>(w.gr12) + w.deltaB12 : static_cast<Real>(w.gr22) + w.deltaB22;
}

// A point on the lip's midline at the given distance from the intersection:
// lip 1 rises from flange 1, lip 2 descends from flange 2.
Real lipPointY(const LippedChannelGross &w, Side side, Real along)
{
    const Real rise = std::sin(bendAngle(w, side)) * along;
    return first(side) ? rise : static_cast<Real>(w.B) - rise;
}

} // namespace

SectionElement grossElement(const LippedChannelGross &work, RoundedElementIndex index)
{
    const RoundedElement &e = work.element[index];
    return {e.A, e.x, e.y, e.ownX, e.ownY};
}

SectionElement lipFlatPart(const LippedChannelGross &work, Side side, Real length, Real thickness)
{
    const Real phi = bendAngle(work, side);
    const Real xP = first(side) ? work.xP12 : work.xP22;
    const Real along = lipFlatStart(work, side) + length / 2.0L;
    SectionElement e;
    e.A = length * thickness;
    e.x = xP + std::cos(phi) * along;
    e.y = lipPointY(work, side, along);
    // The absolute cosine keeps the own term about y non-negative for a lip
    // leaning towards the web, as the gross section does.
    e.ownX = thickness * cube(length * std::sin(phi)) / kTwelve;
    e.ownY = thickness * cube(length * std::fabs(std::cos(phi))) / kTwelve;
    return e;
}

SectionElement lipCorner(const LippedChannelGross &work, Side side, Real thickness)
{
    const RoundedElement &gross = work.element[first(side) ? kCorner12 : kCorner22];
    const Real rm = first(side) ? work.rm12 : work.rm22;
    const Real arc = first(side) ? work.s12 : work.s22;
    const Real phi = bendAngle(work, side);
    return {arc * thickness, gross.x, gross.y, arcOwnAlongStart(rm, thickness, phi),
            arcOwnAcrossStart(rm, thickness, phi)};
}

SectionElement flangePartAtLip(const LippedChannelGross &work, Side side, Real length, Real thickness)
{
    const Real xEnd = first(side) ? static_cast<Real>(work.xP12) - work.gr12 - work.deltaB12
                                  : static_cast<Real>(work.xP22) - work.gr22 - work.deltaB22;
    return {length * thickness, xEnd - length / 2.0L, flangeLevel(work, side),
            cube(thickness) * length / kTwelve, thickness * cube(length) / kTwelve};
}

SectionElement flangePartAtWeb(const LippedChannelGross &work, Side side, Real length)
{
    const Real t = work.t;
    // gr + ΔB of a web-flange corner is its centreline radius.
    const Real xStart = first(side) ? static_cast<Real>(work.gr11) + work.deltaB
                                    : static_cast<Real>(work.gr21) + work.deltaB21;
    return {length * t, xStart + length / 2.0L, flangeLevel(work, side), cube(t) * length / kTwelve,
            t * cube(length) / kTwelve};
}

SectionElement webPart(const LippedChannelGross &work, Real length, Real y)
{
    const Real t = work.t;
    return {length * t, 0.0L, y, t * cube(length) / kTwelve, cube(t) * length / kTwelve};
}

Real lipFlatEnd(const LippedChannelGross &work, Side side, Real length)
{
    const Real xP = first(side) ? work.xP12 : work.xP22;
    return xP + std::cos(bendAngle(work, side)) * (lipFlatStart(work, side) + length);
}

} // namespace korvane::lipped
