// The elements from which the effective sections of the single lipped
// channel are assembled: effective flat parts of the lips, flanges and web,
// and the corner arcs at their gross positions, a lip corner with the
// thickness of its edge stiffener. Coordinates and symbols of the gross step
// (LippedChannelGross.h). Lengths are flat lengths, cm: a notional effective
// width less the part of it that lies in the adjacent corner.
#pragma once

#include "LippedChannelGross.h"
#include "common/ElementSums.h"

namespace korvane::lipped {

enum class Side { One, Two }; // flange 1 with lip 1 (y = 0), flange 2 with lip 2 (y = B)

// A gross element of the rounded-corner model as it stands.
SectionElement grossElement(const LippedChannelGross &work, RoundedElementIndex index);

// The flat part of a lip from the end of its corner, of the given length and
// thickness. Its own second moments are the cube of its projected length
// times the thickness over 12, as in the gross section.
SectionElement lipFlatPart(const LippedChannelGross &work, Side side, Real length, Real thickness);

// The lip corner (12 or 22) at its gross centroid with the given thickness.
SectionElement lipCorner(const LippedChannelGross &work, Side side, Real thickness);

// The flat part of a flange next to its lip, running from the end of the lip
// corner towards the web.
SectionElement flangePartAtLip(const LippedChannelGross &work, Side side, Real length, Real thickness);

// The flat part of a flange next to the web, from the end of the web-flange
// corner towards the lip; core thickness.
SectionElement flangePartAtWeb(const LippedChannelGross &work, Side side, Real length);

// A flat part of the web on x = 0 with its centroid at y; core thickness.
SectionElement webPart(const LippedChannelGross &work, Real length, Real y);

// Abscissa of the far end of a lip's flat part of the given length, on the
// lip's midline.
Real lipFlatEnd(const LippedChannelGross &work, Side side, Real length);

} // namespace korvane::lipped
