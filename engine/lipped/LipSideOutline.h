// The lip side's extreme fibre of the single lipped channel: the point of
// the section's outline farthest from the web on each side. A lip at 90° or
// leaning outwards ends there, at the outer corner of its tip. A lip leaning
// towards the web (Alfa below 90) turns back inside the outer face of its
// corner with the flange: the corner's farthest point, where its outer face
// runs parallel to the web, is then the fibre, and the lip's tip lies inside
// it. Every record's lip-side distance and every stress that the load cases
// apply at that fibre are taken at this point.
#pragma once

#include "EffectiveElements.h"
#include "LippedChannelGross.h"
#include "common/Precision.h"

namespace korvane::lipped {

// Whether the lip of this side leans towards the web (Alfa below 90).
bool lipLeansInwards(const LippedChannelGross &w, Side side);

// Abscissa of the point of the flange–lip corner farthest from the web, the
// given distance outside the corner's midline: the arc's centre lies above
// the end of the flat flange (x = rm at the web + F), so the point is at
// rm(web) + F + rm(lip) + offset. Only a corner whose bend exceeds 90° (a
// lip leaning inwards) reaches it; offset t/2 gives its outer face.
Real lipCornerFarthest(const LippedChannelGross &w, Side side, Real offset);

// Abscissa of the side's extreme fibre on the outline: the outer face of
// the flange–lip corner of a lip leaning inwards, else the outer corner of
// the lip's tip, xP + cos φ·L′ + sin φ·t/2.
Real lipSideOutline(const LippedChannelGross &w, Side side);

} // namespace korvane::lipped
