// The channel with double-bent lips: the working values that the gross step
// derives from the outside dimensions (section constants, midline and flat
// lengths, notional flat widths, corner quantities), kept for the later
// steps, and the elements of its rounded-corner model.
//
// Coordinates: origin where the midlines of the web and of flange 1 meet; x
// along flange 1 towards lip 1, y along the web towards flange 2 (flange 2
// at y = hm). Side 1 is flange 1 with lip 1 and return 1, side 2 flange 2
// with lip 2 and return 2. Lengths in cm, angles in radians.
#pragma once

#include "Korvane.h"
#include "common/ElementSums.h"
#include "common/FlatLengths.h"
#include "common/Precision.h"

namespace korvane::plus {

enum class Side { One, Two };

// The quantities of one side's lip–return corner, return and lip.
struct SideGeometry {
    double theta = 0.0; // bend angle of the lip–return corner, π − Alfa
    double u = 0.0;     // inclination of the return to the flange direction, Alfa − π/2
    double s = 0.0;     // tan(θ/2)·tg/2
    double gr = 0.0;    // corner width of the lip–return corner
    double L = 0.0;     // arc length of that corner
    double A = 0.0;     // its area
    double Ix = 0.0;    // its own second moment about the axis parallel to x
    double Iy = 0.0;    // the same about the axis parallel to y
    double deltaB = 0.0;
    double cx = 0.0, cy = 0.0; // arc centroid offsets from the lip and along it
    double bm = 0.0, cm = 0.0, dm = 0.0; // midline lengths of flange, lip and return
    double bf = 0.0, cf = 0.0, df = 0.0; // flat lengths
    double bp = 0.0, cp = 0.0, dp = 0.0; // notional flat widths
};

struct PlusSection {
    double hg = 0.0, tg = 0.0, Tcoat = 0.0;
    double rc = 0.0;  // midline radius of every corner, r + tg/2
    double ro = 0.0;  // outer radius, r + tg
    double t = 0.0;   // core thickness tg − Tcoat
    double gr11 = 0.0, deltaB11 = 0.0;          // right-angled corner
    double L90 = 0.0, A90 = 0.0, I90 = 0.0;     // its arc length, area, own second moment
    double k90 = 0.0, c90 = 0.0;                // its centroid: k90 from the tangent point, c90 = rc − k90
    double hm = 0.0, hf = 0.0, hp = 0.0;        // web: midline, flat, notional
    double lc = 0.0;                            // developed midline length
    SideGeometry side1, side2;

    const SideGeometry &side(Side s) const { return s == Side::One ? side1 : side2; }
};

// Derives the working values. A core thickness of zero or less has no
// section and ends the chain as an invalid operation before any output.
PlusSection preparePlusSection(const TGeometryFullSectionLippedChannelPLUS &geometry, double Tcoat);

// Which flat parts a flat-length check names: both sides with their numbers
// (the single channel), or the sides as one (the back-to-back channel, whose
// flanges, lips and returns are equal).
enum class SideNaming { Numbered, Equal };

// Refuses a section with a flat part (web, flange, lip, return) of zero or
// negative length: reports the message naming the part with the family's
// name and gives false.
[[nodiscard]] bool checkFlatLengths(const PlusSection &s, const SectionFamilyName &family, SideNaming naming);

// --- Elements of the rounded-corner model, at thickness th ------------------
// The effective tables list the parts by these builders; a part's length is
// its effective width less the part of it lying in the corner.

// The return's part of length len from the end of the lip–return corner.
SectionElement returnPart(const PlusSection &s, Side side, Real len, Real th);
// The lip–return corner.
SectionElement lipReturnCorner(const PlusSection &s, Side side, Real th);
// The whole flat lip.
SectionElement lipFlat(const PlusSection &s, Side side, Real th);
// The right-angled flange–lip corner.
SectionElement flangeLipCorner(const PlusSection &s, Side side, Real th);
// A flange part of length len ending at the flange–lip corner.
SectionElement flangePartAtLip(const PlusSection &s, Side side, Real len, Real th);
// A flange part of length len starting at the web–flange corner.
SectionElement flangePartAtWeb(const PlusSection &s, Side side, Real len, Real th);
// The whole flat flange, centred at rc + bf/2.
SectionElement flangeFlat(const PlusSection &s, Side side, Real th);
// The right-angled web–flange corner, at t.
SectionElement webFlangeCorner(const PlusSection &s, Side side);
// A web part of length len starting at the web–flange corner of the side.
SectionElement webPartAt(const PlusSection &s, Side side, Real len);
// A web part of length len starting offset beyond the tangent point of the
// web–flange 1 corner, at t.
SectionElement webPartAbove(const PlusSection &s, Real offset, Real len);
// The whole flat web, at t.
SectionElement webFlat(const PlusSection &s);

} // namespace korvane::plus
