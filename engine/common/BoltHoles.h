// Bolt holes in the web and the flanges of a channel: the flat parts that
// the holes leave (net section) and the areas of the effective-net section,
// shared by every single-section family. The holes are described by
// TSectionHoleArrangement: the first spacing from the outer face of flange 1
// to the first hole's centre, the others centre to centre towards flange 2.
// Lengths in cm.
#pragma once

#include <array>
#include <cstdint>

#include "Korvane.h"
#include "Precision.h"

namespace korvane {

inline constexpr int kMaxWebHoles = 4;

// NumberHolesWeb, 0..4; any other count has no web parts and ends the chain
// as an invalid operation before anything is written.
int32_t checkedWebHoleCount(const TSectionHoleArrangement &holes);

// Where the flat web runs: the outside depth hg, the flat length hf between
// the tangent points, and the outer radii (inner radius + tg) of the corners
// at flange 1 and flange 2.
struct FlatWeb {
    Real hg;
    Real hf;
    Real outer1;
    Real outer2;
};

// The flat web's parts from flange 1: without holes the whole flat web;
// with n holes of diameter D, the part up to the first hole, the clear gaps
// between holes and the part after the last one; the rest 0. Part k starts
// after the k − 1 parts and holes before it.
std::array<Real, kMaxWebHoles + 1> webPartsBetweenHoles(const TSectionHoleArrangement &holes, const FlatWeb &web,
                                                        Real D);

// A flange's flat parts: with a hole (flag 1) of diameter Df whose centre
// lies bh from the outer face of the web, the part between the web and the
// hole and the part between the hole and the lip; otherwise two halves. bf
// is the flat flange, outerWeb the outer radius of the web corner.
struct FlangeParts {
    Real atWeb;
    Real atLip;
};
FlangeParts flangePartsAroundHole(uint8_t holeFlag, Real bf, Real outerWeb, Real bh, Real Df);

// The area of a flange's effective parts (flat lengths atWeb at t, atLip at
// tred) with a hole as above: each part is cut back to what remains between
// the hole and the web, or between the hole and the lip.
Real effectiveNetFlangeArea(uint8_t holeFlag, Real atWeb, Real atLip, Real bf, Real outerWeb, Real bh, Real Df,
                            Real t, Real tred);

// The effective web's flat lengths with the web holes.
struct NetWeb {
    Real hf;     // flat web
    Real hi;     // ineffective width
    Real e1, e2; // effective flat parts next to flange 1 and flange 2
    Real t;      // core thickness
    Real D;      // diameter of the web holes
    int32_t n;   // number of web holes, 0..4
    Real a1;     // flat length from flange 1 to the first hole
    Real a2;     // flat length from the last hole to flange 2
    Real m;      // clear lengths between neighbouring holes, summed
};

// The hole positions of a NetWeb from the arrangement (hf, hi, e1, e2 and t
// left to the caller).
NetWeb netWebHoles(const TSectionHoleArrangement &holes, const FlatWeb &web, Real D);

// The web area of the effective net section. No holes: (hf − hi)·t. A fully
// effective web (hi ≤ 0.001): (hf − n·D)·t. One hole: t × the parts of e1
// (from flange 1) and of e2 (from flange 2) that lie outside the hole
// [a1, a1 + D]. Two to four holes: (hf − n·D − hi)·t; where the outer holes
// cut both effective end zones a1·t + a2·t + max(0, (m − hi)·t); where both
// lie beyond them (hf − hi)·t; a negative area becomes 0.2·hf·t.
Real effectiveNetWebArea(const NetWeb &web);

} // namespace korvane
