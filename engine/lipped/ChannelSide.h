// One side of the single lipped channel as the load cases that reduce both
// flanges see it: flange k with lip k, its web corner (11 or 21) and its lip
// corner (12 or 22), with the fields of that side in the effective-geometry
// record. Lengths in cm, angles in radians (notation of LippedChannelGross).
#pragma once

#include "EdgeStiffenerStep.h"
#include "Korvane.h"
#include "LippedChannelGross.h"

namespace korvane::lipped {

struct ChannelSide {
    StiffenerSide side;
    double bp, cp;        // notional flat widths of the flange and of the lip
    double theta, phi;    // lip angle and bend angle of the lip corner
    double xP;            // x of the flange-lip midline intersection
    double Lprime;        // midline length of the lip from there
    double lipTipX;       // x of the lip tip on its midline, xP + cos φ·L′
    double grWeb, grLip;  // corner widths
    double deltaWeb;      // part of a notional width in the web corner (deltaB, or ΔB21)
    double deltaLip;      // part of a notional width in the lip corner (deltaB12, deltaB22)
    double rmWeb, rmLip;  // centreline radii
    double sWeb, sLip;    // arc lengths
    double F;             // flat length of the flange
    double webCornerX;    // x of the web corner's centroid
    double &atWeb, &atLip, &ineffective;     // b·e1, b·e2, b·i
    double &lipEffective, &lipIneffective;   // c·e, c·i
    double &tred;
};

inline ChannelSide channelSide(const LippedChannelGross &w, TEffGeometryLippedChannel &e, StiffenerSide side)
{
    if (side == StiffenerSide::Flange1)
        return {side,     w.bp1,   w.cp1,          w.theta1, w.phi12, w.xP12,  w.L1p,
                w.nodeX[0], w.gr11, w.gr12,        w.deltaB, w.deltaB12, w.rm11, w.rm12,
                w.s11,    w.s12,   w.F1,           w.element[kCorner11].x,
                e.b1e1,   e.b1e2,  e.b1i,          e.c1e,    e.c1i,   e.tred1};
    return {side,     w.bp2,   w.cp2,          w.theta2, w.phi22, w.xP22,  w.L2p,
            w.nodeX[kSharpNodeCount - 1], w.gr21, w.gr22, w.deltaB21, w.deltaB22, w.rm21, w.rm22,
            w.s21,    w.s22,   w.F2,           w.element[kCorner21].x,
            e.b2e1,   e.b2e2,  e.b2i,          e.c2e,    e.c2i,   e.tred2};
}

} // namespace korvane::lipped
