// Net areas and factors of the bolted end connection of a back-to-back
// lipped channel, and the average yield strengths. Lengths in cm, areas in
// cm², stresses in kN/cm².
#pragma once

#include <vector>

#include "tension/TensionInput.h"

// Mid-line geometry of one channel with right-angled bends.
struct TChannelMidLine {
    double R = 0;   // mid-line radius of a corner, tg/2 + r
    double arc = 0; // mid-line length of a corner, R·π/2
    double bp = 0;  // flat flange, bg − 2·(r + tg)
    double cp = 0;  // flat lip, cg − (r + tg)
    double hp = 0;  // flat web, hg − 2·(r + tg)
    double Lm = 0;  // mid-line length of one channel: web, two flanges, two lips, four corners
};
TChannelMidLine ChannelMidLine(const TGeometryDoubleLippedChannel &aGeometry);

// Which spacing makes the EC3 factor k1 of the bearing resistance: p2
// between bolt lines, b1 of the flange lines, the outer web lines' edge
// distance e2 to the flanges.
enum class TK1Spacing { None, P2, B1, E2 };

// One bolt line of one channel along the member: its bolts (one per row)
// and the EC3 k1 of EN 1993-1-8 Table 3.4 of each of them, capped at 2.5,
// with the spacing that makes it.
struct TBoltLine {
    int bolts = 0;
    double k1 = 0;
    TK1Spacing k1Spacing = TK1Spacing::None;
};

// The edge distance e2 across the load of the outer bolt lines in the web,
// from their centres to the flanges' outer faces: hg/2 for one line on the
// axis (connections 1, 31), (hg − p2)/2 for two lines (2, 3, 32),
// (hg − 2·p2)/2 for three (5). False for a connection without web lines.
bool WebLinesEdgeDistance(int aConnection, double aHg, double aP2, double &aE2);

// The edge distance e2 across the load of the flange bolt lines, the one
// their EC3 factor k1 takes: for connection 32 bg − b1 to the lip's outer
// face; for 11 and 31 bg − b1 − (r + tg) + corner arc + flat lip, from the
// line around the flange–lip corner to the lip end. False for a connection
// without flange lines.
bool FlangeLinesEdgeDistance(int aConnection, const TGeometryDoubleLippedChannel &aGeometry, double aB1,
                             double &aE2);

// True for the layouts with more than one bolt line in the web (2, 3, 5,
// 32), the only ones whose lines stand p2 apart.
bool ConnectionUsesP2(int aConnection);

struct TConnectionAreas {
    int nbolt = 0;        // bolts per channel
    double Anet = 0;      // net area at the bolt holes (both channels)
    double AnetQuarter = 0; // connection 11: a quarter of Anet before the EC3 limit
    double rr = 0;        // bolts in one cross-section to all bolts
    double u = 0;         // spacing u of the EC3 net-section formula
    std::vector<TBoltLine> lines; // the bolt lines of one channel, their bolts summing to nbolt
    double k1 = 0;        // EC3 k1 of the line with the smallest, capped at 2.5
    TK1Spacing k1Spacing = TK1Spacing::None; // and the spacing that makes it
    double ant = 0, anv = 0, Agv = 0; // block tearing of one channel: net tension, net shear, gross shear
    bool blockTearing = false;        // the connection has a block-tearing path
    double fbt = 1.0;     // factor on the net tension area (0.5 for the staggered lines)
    bool hasE2 = false;   // web holes: edge distance across the load of the outer web lines
    double e2 = 0;
    double s = 0;         // stagger of connection 3
    double Astag = 0;     // AISI net area of connection 3
    double Aout = 0;      // flange part beyond the flange bolt line with the lip, one flange
    double alphaD = 0;    // EC3 αd of the end and inner bolts, the smaller of the two
    double alphaDEnd = 0;   // EC3 αd of a bolt of the end row, e1/(3·d0)
    double alphaDInner = 0; // and of a bolt of an inner row, p1/(3·d0) − 1/4 (n > 1)
    double FnRd = 0;      // EC3 net-section resistance with the bolt ratio, kN
    bool hasUU = false;   // AISI shear-lag factor defined (n > 1)
    double UU = 0;
};

// Connection table for input aInput (geometry, e1, p1, p2, b1, n,
// connection), hole d0 = aOptions.Hole, core thickness aT, gross area of the
// pair aAg, tensile strength aFu, eccentricity aXBar of one channel's
// centroid from the faying face of its web. The EC3 limit of the flange
// connection's net area applies when aOptions.Norms is EC3.
TConnectionAreas ConnectionAreas(const TTensionInput &aInput, const TTensionOptions &aOptions, double aT,
                                 double aAg, double aFu, double aXBar);

// EN 1993-1-3 3.2.2(3) eq. (3.1) with n = 4 corners of one channel, aAg the
// area of the pair: fya within fy .. (fu + fy)/2.
double AverageYieldEC3(double aFy, double aFu, int aK, double aT, double aAg);

// AISI S100 A3.3.2: corner strength Fyc over the four corners
// of one channel (mid-line arcs), fya within fy .. fu.
double AverageYieldAISI(double aFy, double aFu, double aTg, double aR, double aT, double aAg);
