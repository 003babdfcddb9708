/*
 * Derives the working geometry of the channel with double-bent lips and places its pieces.
 * preparePlusSection computes the thickness, radii, right-angled corner data, the lengths of web
 * and sides, and the developed length. It uses sideGeometry for each side's flange, lip and angled
 * return. checkFlatLengths compares flat lengths against their corners through the shared checker.
 * The element builders return area, centroid x and y, and own inertias for one piece each, with y
 * mirrored for side 2 by fromFlange. Every builder reads a PlusSection, so preparePlusSection must
 * run first.
 */
#include "PlusSection.h"

#include <cmath>

#include "common/ArithmeticGuard.h"
#include "common/CornerArc.h"

namespace korvane::plus {
namespace {

// The right-angled bend π − π/2 with π/2 taken as the 64-bit value.
constexpr Real kHalfPi64 = 1.5707963267948966L;
// The bend of a right-angled corner in radians; cornerWidth and the centroid below use it.
constexpr Real kRightBend = kPi - kHalfPi64;
// Arc length of a right-angled corner in rc: the decimal 1.5708, kept as
// the value these sections have always been computed with (not π/2).
constexpr Real kRightArcFactor = 1.5708L;
// Own second moment of a right-angled corner arc in rc³·t: the decimal 0.149
// (π/4 − 2/π = 0.1488), likewise.
constexpr Real kRightCornerInertiaFactor = 0.149L;

Real cube(Real v) { return v * v * v; }

// EN 1993-1-3 5.1(3), Figure 5.1: corner width rc·(tan(φ/2) − sin(φ/2)).
Real cornerWidth(Real rc, Real halfBend) { return rc * (std::tan(halfBend) - std::sin(halfBend)); }

// phi is the lip–return angle in radians, theta = π − φ is that corner's bend, and u = φ − π/2
// tilts the return. With Alfa = 90°, θ = π/2 and u = 0, so the return runs back towards the web,
// parallel to the flange.
SideGeometry sideGeometry(const PlusSection &s, Real bg, Real cg, Real dg, Real alfaDegrees)
{
    const Real tg = s.tg, rc = s.rc, ro = s.ro;
    SideGeometry g;
    const Real phi = radians(alfaDegrees);
    g.theta = stored(kPi - phi);
    g.u = stored(phi - kHalfPi);
    const Real half = static_cast<Real>(g.theta) / 2.0L;
    const Real tanHalf = std::tan(half);
    // s is the midline length taken off the lip and the return at their bend; cm, dm, cp and dp
    // all subtract it.
    g.s = stored(tanHalf * tg / 2.0L);
    g.gr = stored(cornerWidth(rc, half));
    g.L = stored(static_cast<Real>(g.theta) * rc);
    g.A = stored(static_cast<Real>(g.L) * s.t);
    g.Ix = stored(arcOwnAcrossStart(rc, s.t, g.theta));
    g.Iy = stored(arcOwnAlongStart(rc, s.t, g.theta));
    // deltaB is the part of the return's notional width lying in the bend: tan(θ/2)·ro less s and
    // gr.
    g.deltaB = stored((tanHalf * ro - g.s) - g.gr);
    // These are the offsets of the arc centroid from the bend start, used by lipReturnCorner.
    g.cx = stored(rc - rc * std::sin(static_cast<Real>(g.theta)) / g.theta);
    g.cy = stored(rc * (1.0L - std::cos(static_cast<Real>(g.theta))) / g.theta);

    // Midline lengths between the intersection points of the midlines.
    g.bm = stored(bg - tg);
    g.cm = stored(cg - tg / 2.0L - g.s);
    g.dm = stored(dg - g.s);
    // Flat lengths between the tangent points.
    g.bf = stored(bg - 2.0L * ro);
    g.cf = stored(cg - ro - tanHalf * ro);
    g.df = stored(dg - tanHalf * ro);
    // Notional flat widths, EN 1993-1-3 5.1(3).
    g.bp = stored(static_cast<Real>(g.bm) - 2.0L * s.gr11);
    g.cp = stored(cg - tg / 2.0L - s.gr11 - g.gr - g.s);
    g.dp = stored(dg - g.gr - g.s);
    return g;
}

// y of a point at height h above flange 1 (side 1) or below flange 2 (side 2).
Real fromFlange(const PlusSection &s, Side side, Real h)
{
    // Side 2 is measured down from flange 2, at hm above flange 1.
    return side == Side::One ? h : static_cast<Real>(s.hm) - h;
}

SectionElement alongFlange(Real A, Real x, Real y, Real len, Real th)
{
    // Ix = th³·len/12 and Iy = len³·th/12 for a piece lying along x.
    return {A, x, y, cube(th) * len / 12.0L, cube(len) * th / 12.0L};
}

} // namespace

PlusSection preparePlusSection(const TGeometryFullSectionLippedChannelPLUS &g, double Tcoat)
{
    PlusSection s;
    s.hg = g.hg;
    s.tg = g.tg;
    s.Tcoat = Tcoat;
    const Real tg = g.tg;
    // rc = tg/2 + r is the midline radius and ro = r + tg is the outside radius, both from the
    // coated thickness.
    s.rc = stored(tg / 2.0L + g.r);
    s.ro = stored(static_cast<Real>(g.r) + tg);
    s.t = stored(tg - Tcoat);
    // A zero, negative or NaN net thickness ends the chain as an invalid operation.
    if (!(s.t > 0.0))
        raiseInvalidOperation();
    const Real rc = s.rc;

    // For rc = 1 this is tan(π/4) − sin(π/4) = 0.2929.
    s.gr11 = stored(cornerWidth(rc, kRightBend / 2.0L));
    s.L90 = stored(kRightArcFactor * rc);
    s.A90 = stored(static_cast<Real>(s.L90) * s.t);
    s.I90 = stored(kRightCornerInertiaFactor * cube(rc) * s.t);
    s.deltaB11 = stored((static_cast<Real>(s.ro) - tg / 2.0L) - s.gr11);
    // Centroid of the right-angled arc: rc·sin(π/2)/(π/2), computed.
    s.k90 = stored(rc * std::sin(kRightBend) / kRightBend);
    s.c90 = stored(rc - s.k90);

    s.side1 = sideGeometry(s, g.bg1, g.cg1, g.dg1, g.Alfa3);
    s.side2 = sideGeometry(s, g.bg2, g.cg2, g.dg2, g.Alfa4);
    s.hm = stored(static_cast<Real>(g.hg) - tg);
    s.hf = stored(static_cast<Real>(g.hg) - 2.0L * s.ro);
    s.hp = stored(static_cast<Real>(s.hm) - 2.0L * s.gr11);

    const SideGeometry &a = s.side1, &b = s.side2;
    // The developed length adds the returns, the lip–return arcs, the lips, four right-angled
    // arcs, both flanges and the web.
    s.lc = stored(static_cast<Real>(a.df) + a.L + a.cf + s.L90 + a.bf + s.L90 + s.hf + s.L90 + b.bf + s.L90 + b.cf
                  + b.L + b.df);
    return s;
}

bool checkFlatLengths(const PlusSection &s, const SectionFamilyName &family, SideNaming naming)
{
    // The corners as the flat lengths take them: ro at a right angle,
    // tan(θ/2)·ro at the lip–return corner.
    const Real ro = s.ro;
    const Real corner1 = std::tan(static_cast<Real>(s.side1.theta) / 2.0L) * ro;
    const Real corner2 = std::tan(static_cast<Real>(s.side2.theta) / 2.0L) * ro;
    // Equal sides check side 1 only under index 0; otherwise each flange, lip and return is
    // checked under its own index.
    if (naming == SideNaming::Equal)
        return checkFlatLengths(family, {{FlatPart::Web, 0, s.hf, 2.0L * ro},
                                         {FlatPart::Flange, 0, s.side1.bf, 2.0L * ro},
                                         {FlatPart::Lip, 0, s.side1.cf, ro + corner1},
                                         {FlatPart::Return, 0, s.side1.df, corner1}});
    return checkFlatLengths(family, {{FlatPart::Web, 0, s.hf, 2.0L * ro},
                                     {FlatPart::Flange, 1, s.side1.bf, 2.0L * ro},
                                     {FlatPart::Flange, 2, s.side2.bf, 2.0L * ro},
                                     {FlatPart::Lip, 1, s.side1.cf, ro + corner1},
                                     {FlatPart::Lip, 2, s.side2.cf, ro + corner2},
                                     {FlatPart::Return, 1, s.side1.df, corner1},
                                     {FlatPart::Return, 2, s.side2.df, corner2}});
}

SectionElement returnPart(const PlusSection &s, Side side, Real len, Real th)
{
    const SideGeometry &g = s.side(side);
    // along is measured from the lip midline end to the return centre, past gr and deltaB.
    const Real along = static_cast<Real>(g.gr) + g.deltaB + len / 2.0L;
    const Real u = g.u;
    const Real across = len * std::sin(u), parallel = len * std::cos(u);
    // Ix uses the return's projection across x and Iy its projection along x, each cubed.
    return {len * th, static_cast<Real>(g.bm) - std::cos(u) * along,
            fromFlange(s, side, static_cast<Real>(g.cm) + std::sin(u) * along), th * cube(across) / 12.0L,
            th * cube(parallel) / 12.0L};
}

SectionElement lipReturnCorner(const PlusSection &s, Side side, Real th)
{
    const SideGeometry &g = s.side(side);
    // The centre lies cx in from the lip line and cy above the top of the lip flat.
    return {static_cast<Real>(g.L) * th, static_cast<Real>(g.bm) - g.cx,
            fromFlange(s, side, static_cast<Real>(s.rc) + g.cf + g.cy), arcOwnAcrossStart(s.rc, th, g.theta),
            arcOwnAlongStart(s.rc, th, g.theta)};
}

SectionElement lipFlat(const PlusSection &s, Side side, Real th)
{
    const SideGeometry &g = s.side(side);
    const Real cf = g.cf;
    return {cf * th, g.bm, fromFlange(s, side, static_cast<Real>(s.rc) + cf / 2.0L), cube(cf) * th / 12.0L,
            cube(th) * cf / 12.0L};
}

SectionElement flangeLipCorner(const PlusSection &s, Side side, Real th)
{
    const SideGeometry &g = s.side(side);
    const Real own = kRightCornerInertiaFactor * cube(static_cast<Real>(s.rc)) * th;
    // The corner sits past the flange flat, k90 towards the lip and c90 from the flange midline.
    return {static_cast<Real>(s.L90) * th, static_cast<Real>(s.rc) + g.bf + s.k90, fromFlange(s, side, s.c90), own,
            own};
}

SectionElement flangePartAtLip(const PlusSection &s, Side side, Real len, Real th)
{
    // The part ends at the lip corner's tangent point, bm − rc, and extends len back towards the
    // web.
    return alongFlange(len * th, static_cast<Real>(s.side(side).bm) - s.rc - len / 2.0L, fromFlange(s, side, 0.0L),
                       len, th);
}

SectionElement flangePartAtWeb(const PlusSection &s, Side side, Real len, Real th)
{
    return alongFlange(len * th, static_cast<Real>(s.rc) + len / 2.0L, fromFlange(s, side, 0.0L), len, th);
}

SectionElement flangeFlat(const PlusSection &s, Side side, Real th)
{
    const Real bf = s.side(side).bf;
    return alongFlange(bf * th, static_cast<Real>(s.rc) + bf / 2.0L, fromFlange(s, side, 0.0L), bf, th);
}

SectionElement webFlangeCorner(const PlusSection &s, Side side)
{
    const Real own = kRightCornerInertiaFactor * cube(static_cast<Real>(s.rc)) * s.t;
    // The corner sits c90 from both the web midline and the flange midline.
    return {static_cast<Real>(s.L90) * s.t, s.c90, fromFlange(s, side, s.c90), own, own};
}

// The part starts at the tangent point of side's corner and runs towards the other flange.
SectionElement webPartAt(const PlusSection &s, Side side, Real len)
{
    const Real t = s.t;
    return {len * t, 0.0L, fromFlange(s, side, static_cast<Real>(s.rc) + len / 2.0L), cube(len) * t / 12.0L,
            cube(t) * len / 12.0L};
}

// Unlike webPartAt, this builder always measures from flange 1, which the net web layout relies
// on.
SectionElement webPartAbove(const PlusSection &s, Real offset, Real len)
{
    const Real t = s.t;
    return {len * t, 0.0L, static_cast<Real>(s.rc) + offset + len / 2.0L, cube(len) * t / 12.0L,
            cube(t) * len / 12.0L};
}

// The whole flat web is centred between its two tangent points, rc from each flange midline.
SectionElement webFlat(const PlusSection &s)
{
    const Real t = s.t, hf = s.hf;
    return {hf * t, 0.0L, static_cast<Real>(s.rc) + hf / 2.0L, cube(hf) * t / 12.0L, cube(t) * hf / 12.0L};
}

} // namespace korvane::plus
