// An inward lip that reaches the web: a lip leaning towards the web (Alfa
// below 90) whose tip comes nearer the web's mid-line than half the nominal
// thickness crosses the web's inner face or touches it, and the outline is
// no open channel. Such a section is refused after its gross section, as a
// plate of no flat length is, with the dimension the lip must stay below.
#pragma once

#include <string>

#include "Korvane.h"
#include "common/Precision.h"

namespace korvane::lipped {

// The lip of one side against the web.
struct LipReach {
    int side = 1;        // 1 or 2
    double length = 0.0; // the lip cg, cm
    // The length the lip must stay below, cm; infinite for a lip at 90° or
    // leaning outwards (it cannot reach the web).
    Real limit = 0.0L;
};

// The inner corner of the lip's cut end, on the sharp-cornered outline of
// the outer dimensions, lies bg − cg·cos α − tg·(1 + sin α) clear of the
// web's inner face (x = tg/2 from the web's mid-line), whatever the radius;
// the lip must be shorter than (bg − tg·(1 + sin α))/cos α.
LipReach lipReach(double bg, double cg, double tg, double alfa, int side);

// Whether the lip reaches the web: its length not below its limit within
// the flat-length tolerance.
[[nodiscard]] bool lipReachesWeb(const LipReach &lip);

// The error text, English then Russian: the lip and the length it must stay
// below.
std::string lipReachMessage(const LipReach &lip);

// Reports the first lip that reaches the web (error icon), discarding the
// arithmetic faults its outline raised on the way, and gives false; true
// when both lips stay clear.
[[nodiscard]] bool checkLipsClearOfWeb(const TGeometryFullSectionLippedChannel &geometry);

// Whether either lip reaches the web; reports nothing.
[[nodiscard]] bool anyLipReachesWeb(const TGeometryFullSectionLippedChannel &geometry);

} // namespace korvane::lipped
