#include "EffectiveSection.h"

#include <algorithm>
#include <cmath>

#include "common/ElementSums.h"
#include "common/FullyEffective.h"
#include "common/SingleEffectiveProperties.h"

namespace korvane::plus {
namespace {

// The flat length of an effective part: its notional width less the part
// lying in its corner.
Real flat(double notional, double inCorner) { return static_cast<Real>(notional) - inCorner; }

// Return, lip–return corner, lip, flange–lip corner and the flange part next
// to the lip of one side, at th, from the free edge to the flange.
std::array<SectionElement, 5> stiffenerElements(const PlusSection &s, Side side, double returnEffective,
                                                double flangeAtLip, Real th)
{
    const SideGeometry &g = s.side(side);
    return {returnPart(s, side, flat(returnEffective, g.deltaB), th), lipReturnCorner(s, side, th),
            lipFlat(s, side, th), flangeLipCorner(s, side, th),
            flangePartAtLip(s, side, flat(flangeAtLip, s.deltaB11), th)};
}

template <std::size_t N>
void append(std::span<SectionElement> out, std::size_t &at, const std::array<SectionElement, N> &parts, bool reversed)
{
    for (std::size_t i = 0; i < N; ++i)
        out[at++] = parts[reversed ? N - 1 - i : i];
}

void put(std::span<SectionElement> out, std::size_t &at, const SectionElement &e) { out[at++] = e; }

// Side 1's stiffener and flange part at the web, then the web corner 1.
void sideOne(std::span<SectionElement> out, std::size_t &at, const PlusSection &s,
             const TEffGeometryLippedChannelPLUS &e)
{
    append(out, at, stiffenerElements(s, Side::One, e.d1e, e.b1e2, e.tred1), false);
    put(out, at, flangePartAtWeb(s, Side::One, flat(e.b1e1, s.deltaB11), s.t));
    put(out, at, webFlangeCorner(s, Side::One));
}

// The web corner 2, flange 2's part at the web and side 2's stiffener.
void sideTwo(std::span<SectionElement> out, std::size_t &at, const PlusSection &s,
             const TEffGeometryLippedChannelPLUS &e)
{
    put(out, at, webFlangeCorner(s, Side::Two));
    put(out, at, flangePartAtWeb(s, Side::Two, flat(e.b2e1, s.deltaB11), s.t));
    append(out, at, stiffenerElements(s, Side::Two, e.d2e, e.b2e2, e.tred2), true);
}

// The gross elements of one side at t, from the free edge to the web corner.
std::array<SectionElement, 6> wholeSide(const PlusSection &s, Side side)
{
    const Real t = s.t;
    return {returnPart(s, side, s.side(side).df, t), lipReturnCorner(s, side, t), lipFlat(s, side, t),
            flangeLipCorner(s, side, t), flangeFlat(s, side, t), webFlangeCorner(s, side)};
}

} // namespace

// EN 1993-1-3 5.5.3.2(12): the stiffener parts at tred
std::array<SectionElement, 16> elementsWebInParts(const PlusSection &s, const TEffGeometryLippedChannelPLUS &e)
{
    std::array<SectionElement, 16> out;
    std::size_t at = 0;
    sideOne(out, at, s, e);
    put(out, at, webPartAt(s, Side::One, flat(e.he1, s.deltaB11)));
    put(out, at, webPartAt(s, Side::Two, flat(e.he2, s.deltaB11)));
    sideTwo(out, at, s, e);
    return out;
}

std::array<SectionElement, 15> elementsWebWhole(const PlusSection &s, const TEffGeometryLippedChannelPLUS &e)
{
    std::array<SectionElement, 15> out;
    std::size_t at = 0;
    sideOne(out, at, s, e);
    put(out, at, webFlat(s));
    sideTwo(out, at, s, e);
    return out;
}

std::array<SectionElement, 15> elementsMajorAxis(const PlusSection &s, const TEffGeometryLippedChannelPLUS &e)
{
    std::array<SectionElement, 15> out;
    std::size_t at = 0;
    append(out, at, wholeSide(s, Side::One), false);
    // The web from flange 1 up to its ineffective zone (the tension zone and he1).
    put(out, at, webPartAt(s, Side::One, static_cast<Real>(s.hp) - e.he2 - e.hi - s.deltaB11));
    put(out, at, webPartAt(s, Side::Two, flat(e.he2, s.deltaB11)));
    sideTwo(out, at, s, e);
    return out;
}

std::array<SectionElement, 14> elementsWebCompressed(const PlusSection &s, const TEffGeometryLippedChannelPLUS &e)
{
    std::array<SectionElement, 14> out;
    std::size_t at = 0;
    append(out, at, wholeSide(s, Side::One), false);
    put(out, at, webPartAt(s, Side::One, flat(e.he1, s.deltaB11)));
    put(out, at, webPartAt(s, Side::Two, flat(e.he2, s.deltaB11)));
    append(out, at, wholeSide(s, Side::Two), true);
    return out;
}

void writeEffectiveProperties(const PlusSection &s, std::span<const SectionElement> elements,
                              const TEffGeometryLippedChannelPLUS &e, const TGrossSectionPropertiesSingle &gross,
                              TEffSectionPropertiesSingle &out)
{
    // Half the mean reduced thickness of the two stiffeners added to the lip
    // line: the fibre as these sections have always been measured.
    writeSingleEffectiveProperties(sumElements(elements), s.t, s.hg, s.Tcoat,
                                   {std::max(static_cast<Real>(s.side1.bm), static_cast<Real>(s.side2.bm)),
                                    (static_cast<Real>(e.tred1) + e.tred2) / 4.0L},
                                   gross, out);
}

int32_t fullyEffective(const TEffGeometryLippedChannelPLUS &e)
{
    const bool full = ineffectiveWidthNegligible(e.b1i) && ineffectiveWidthNegligible(e.b2i)
        && ineffectiveWidthNegligible(e.d1i) && ineffectiveWidthNegligible(e.d2i)
        && ineffectiveWidthNegligible(e.hi) && thicknessFull(e.tred1, e.t) && thicknessFull(e.tred2, e.t);
    return full ? 1 : 0;
}

} // namespace korvane::plus
