// The quantities that the gross step of the single lipped channel derives
// from the outside dimensions, kept for the later steps (effective widths,
// edge stiffeners, effective section). Every value is the 64-bit rounding of
// its extended-precision computation.
//
// Coordinates: origin at the intersection of the midlines of the web and of
// flange 1; x along flange 1 towards the lips, y along the web towards
// flange 2. Corner 11 joins the web and flange 1, corner 12 flange 1 and
// lip 1, corner 21 the web and flange 2, corner 22 flange 2 and lip 2.
// Lengths in cm, angles in radians.
#pragma once

#include <array>

namespace korvane::lipped {

// One element of the rounded-corner model: area, centroid and own second
// moments about its centroidal axes parallel to x and to y.
struct RoundedElement {
    double A = 0.0;
    double x = 0.0;
    double y = 0.0;
    double ownX = 0.0;
    double ownY = 0.0;
};

// The nine elements of the rounded-corner model, in the order of every sum.
enum RoundedElementIndex {
    kLip1 = 0,
    kCorner12,
    kFlange1,
    kCorner11,
    kWeb,
    kCorner21,
    kFlange2,
    kCorner22,
    kLip2,
    kRoundedElementCount
};

// The midline polyline of the sharp-corner model: node 0 the tip of lip 1,
// 1 flange 1 meets lip 1, 2 the web meets flange 1, 3 the web meets flange 2,
// 4 flange 2 meets lip 2, 5 the tip of lip 2.
inline constexpr int kSharpNodeCount = 6;

struct LippedChannelGross {
    double hg = 0.0, tg = 0.0, Tcoat = 0.0;
    double t = 0.0;                                  // core thickness tg − Tcoat
    double rm11 = 0.0, rm12 = 0.0, rm21 = 0.0, rm22 = 0.0; // centreline radii r + tg/2
    double theta1 = 0.0, theta2 = 0.0;               // lip angles Alfa1, Alfa2
    bool lip1Inwards = false, lip2Inwards = false;   // Alfa below 90: the lip leans towards the web
    double phi12 = 0.0, phi22 = 0.0;                 // bend angles π − θ of the lip corners
    double gr11 = 0.0, gr12 = 0.0, gr21 = 0.0, gr22 = 0.0; // corner widths
    double s11 = 0.0, s12 = 0.0, s21 = 0.0, s22 = 0.0;     // arc lengths of the corner midlines
    double deltaB = 0.0;   // part of a notional width in a web-flange corner, from corner 11
    double deltaB21 = 0.0; // the same for corner 21 (not stored in the records)
    double deltaB12 = 0.0, deltaB22 = 0.0; // the same for the lip corners
    double B = 0.0;                        // distance between the flange midlines
    double xP12 = 0.0, xP22 = 0.0;         // x of the flange-lip midline intersections
    double L1p = 0.0, L2p = 0.0;           // midline lengths L1′, L2′ of the lips from there
    double bp1 = 0.0, bp2 = 0.0, hp = 0.0, cp1 = 0.0, cp2 = 0.0; // notional flat widths
    double W = 0.0, F1 = 0.0, F2 = 0.0, L1 = 0.0, L2 = 0.0;     // flat lengths
    std::array<RoundedElement, kRoundedElementCount> element{};
    std::array<double, kSharpNodeCount> nodeX{}, nodeY{};
};

} // namespace korvane::lipped
