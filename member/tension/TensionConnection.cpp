#include "tension/TensionConnection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/DesignCodes.h"

namespace {

constexpr int CornersPerChannel = 4;
constexpr double K1Max = 2.5; // EN 1993-1-8 Table 3.4

// EN 1993-1-8 Table 3.4: k1 of edge bolts, 2.8·e2/d0 − 1.7, and of inner
// bolts, 1.4·p2/d0 − 1.7.
double k1Edge(double aE2, double aD0) { return 2.8 * aE2 / aD0 - 1.7; }
double k1Inner(double aP2, double aD0) { return 1.4 * aP2 / aD0 - 1.7; }

// A line along the member with n bolts, k1 capped at 2.5.
TBoltLine boltLine(int aBolts, double aK1, TK1Spacing aSpacing)
{
    return {aBolts, std::min(aK1, K1Max), aSpacing};
}

// An outer bolt line of the web, aE2 from the flange: an edge line of
// EN 1993-1-8 Table 3.4, k1 = min(2.8·e2/d0 − 1.7, 1.4·p2/d0 − 1.7, 2.5);
// the p2 term only where another line lies aP2 beside it.
TBoltLine outerWebLine(int aBolts, double aE2, bool aNeighbour, double aP2, double aD0)
{
    const double edge = k1Edge(aE2, aD0);
    if (!aNeighbour) return boltLine(aBolts, edge, TK1Spacing::E2);
    const double inner = k1Inner(aP2, aD0);
    return boltLine(aBolts, std::min(edge, inner), edge < inner ? TK1Spacing::E2 : TK1Spacing::P2);
}

} // namespace

bool WebLinesEdgeDistance(int aConnection, double aHg, double aP2, double &aE2)
{
    switch (aConnection) {
    case ConnWebOneLine:
    case ConnFlangesWebOneLine: aE2 = aHg / 2; return true;
    case ConnWebTwoLines:
    case ConnWebStaggered:
    case ConnFlangesWebTwoLines: aE2 = (aHg - aP2) / 2; return true;
    case ConnWebThreeLines: aE2 = (aHg - 2 * aP2) / 2; return true;
    default: return false;
    }
}

bool FlangeLinesEdgeDistance(int aConnection, const TGeometryDoubleLippedChannel &g, double aB1, double &aE2)
{
    switch (aConnection) {
    case ConnFlanges:
    case ConnFlangesWebOneLine: {
        const TChannelMidLine m = ChannelMidLine(g);
        aE2 = g.bg - aB1 - (g.r + g.tg) + m.arc + m.cp;
        return true;
    }
    case ConnFlangesWebTwoLines: aE2 = g.bg - aB1; return true;
    default: return false;
    }
}

bool ConnectionUsesP2(int aConnection)
{
    return aConnection == ConnWebTwoLines || aConnection == ConnWebStaggered || aConnection == ConnWebThreeLines ||
           aConnection == ConnFlangesWebTwoLines;
}

TChannelMidLine ChannelMidLine(const TGeometryDoubleLippedChannel &g)
{
    TChannelMidLine m;
    const double corner = g.r + g.tg; // r + tg = (r + tg)·tan(π/4) for a right angle
    m.R = g.tg / 2 + g.r;
    m.arc = m.R * std::numbers::pi / 2;
    m.bp = g.bg - corner - corner;
    m.cp = g.cg - corner;
    m.hp = g.hg - 2 * corner;
    // Both lips count beside the flanges, corners and web.
    m.Lm = 4 * m.arc + 2 * m.bp + 2 * m.cp + m.hp;
    return m;
}

TConnectionAreas ConnectionAreas(const TTensionInput &in, const TTensionOptions &o, double t, double Ag,
                                 double fu, double xBar)
{
    const TGeometryDoubleLippedChannel &g = in.Geometry;
    const TChannelMidLine m = ChannelMidLine(g);
    const double d0 = o.Hole, e1 = in.e1, p1 = in.p1, p2 = in.p2, b1 = in.b1;
    const int n = in.n;
    const double corner = g.r + g.tg;
    const double Agm = 2 * m.Lm * t;
    const double flangeU = 2 * (g.bg - b1 - corner + m.arc);
    const double flangeAnt = 2 * (g.bg - b1 - d0 / 2 - corner + m.arc + m.cp) * t;
    // Shear path along one bolt line: end distance and the rows behind it.
    const double shearLine = e1 - d0 / 2 + (n - 1) * (p1 - d0);
    const double grossLine = (n - 1) * p1 + e1;

    TConnectionAreas c;
    c.Aout = (m.bp + corner - b1 - d0 / 2 + m.arc + m.cp) * t;
    c.hasE2 = WebLinesEdgeDistance(in.Connection, g.hg, p2, c.e2);
    // The bolt lines of one channel: the outer web lines are edge lines at
    // their own e2 to the flanges, an inner web line has lines p2 on both
    // sides; a flange line is an edge line at its distance to the lip.
    double e2Flange = 0;
    FlangeLinesEdgeDistance(in.Connection, g, b1, e2Flange);
    const TBoltLine flangeLine = boltLine(n, k1Edge(e2Flange, d0), TK1Spacing::B1);
    switch (in.Connection) {
    case ConnWebOneLine:
        c.nbolt = n;
        c.rr = 1.0 / c.nbolt;
        c.Anet = Agm - 2 * t * d0;
        c.u = m.Lm;
        c.lines = {outerWebLine(n, c.e2, false, p2, d0)};
        break;
    case ConnWebTwoLines:
        c.nbolt = 2 * n;
        c.rr = 2.0 / c.nbolt;
        c.Anet = Agm - 4 * t * d0;
        c.u = std::min(m.Lm - p2, p2);
        c.lines = {outerWebLine(n, c.e2, true, p2, d0), outerWebLine(n, c.e2, true, p2, d0)};
        c.ant = (p2 - d0) * t;
        c.anv = 2 * shearLine * t;
        c.Agv = 2 * grossLine * t;
        break;
    case ConnWebStaggered: {
        c.nbolt = 2 * n;
        c.s = p1 / 2;
        const double A1 = Agm - 2 * t * d0;
        const double A2 = Agm - 2 * t * (2 * d0 - c.s * c.s / (4 * p2));
        c.Anet = A1 >= A2 ? A2 : A1;
        c.u = std::min(m.Lm - p2, p2);
        c.lines = {outerWebLine(n, c.e2, true, p2, d0), outerWebLine(n, c.e2, true, p2, d0)};
        c.ant = (std::sqrt(p2 * p2 + c.s * c.s) - d0) * t;
        c.anv = (shearLine + shearLine + c.s) * t;
        c.Agv = (2 * e1 + c.s + 2 * (n - 1) * p1) * t;
        c.fbt = 0.5;
        c.Astag = std::min(Ag - 4 * t * d0 + 2 * t * c.s * c.s / (2 * d0 + p2), Ag - 2 * t * d0);
        c.rr = (A1 >= A2 ? 2.0 : 1.0) / c.nbolt;
        break;
    }
    case ConnWebThreeLines:
        c.nbolt = 3 * n;
        c.rr = 3.0 / c.nbolt;
        c.Anet = Agm - 6 * t * d0;
        c.u = std::min(m.Lm - 2 * p2, p2);
        c.lines = {outerWebLine(n, c.e2, true, p2, d0), boltLine(n, k1Inner(p2, d0), TK1Spacing::P2),
                   outerWebLine(n, c.e2, true, p2, d0)};
        c.ant = (2 * p2 - 2 * d0) * t;
        c.anv = 2 * shearLine * t;
        c.Agv = 2 * grossLine * t;
        break;
    case ConnFlanges:
        c.nbolt = 2 * n;
        c.rr = 2.0 / c.nbolt;
        c.Anet = Ag - 4 * t * d0;
        c.AnetQuarter = c.Anet / 4;
        if (o.Norms == CodeEC3)
            c.Anet = std::min(c.Anet, 2 * (4 * (g.bg + g.cg) * t - 2 * t * d0));
        c.u = flangeU;
        c.lines = {flangeLine, flangeLine};
        c.ant = flangeAnt;
        c.anv = 2 * shearLine * t;
        c.Agv = 2 * grossLine * t;
        break;
    case ConnFlangesWebOneLine:
        c.nbolt = 3 * n;
        c.rr = 3.0 / c.nbolt;
        c.Anet = Ag - 6 * t * d0;
        c.u = flangeU;
        c.lines = {flangeLine, outerWebLine(n, c.e2, false, p2, d0), flangeLine};
        break;
    case ConnFlangesWebTwoLines: {
        c.nbolt = 4 * n;
        c.rr = 4.0 / c.nbolt;
        c.Anet = Ag - 8 * t * d0;
        c.u = flangeU;
        c.lines = {flangeLine, outerWebLine(n, c.e2, true, p2, d0), outerWebLine(n, c.e2, true, p2, d0),
                   flangeLine};
        c.ant = (p2 - d0) * t + flangeAnt;
        c.anv = 4 * shearLine * t;
        c.Agv = 4 * grossLine * t;
        break;
    }
    default:
        break;
    }
    c.blockTearing = in.Connection != ConnWebOneLine && in.Connection != ConnFlangesWebOneLine;
    c.k1 = K1Max;
    for (const TBoltLine &line : c.lines)
        if (line.k1 < c.k1 || c.k1Spacing == TK1Spacing::None) {
            c.k1 = line.k1;
            c.k1Spacing = line.k1Spacing;
        }

    // EN 1993-1-3 8.4 Table 8.4 net section with the bolt ratio r.
    const double plain = c.Anet * fu / o.GammaM2;
    c.FnRd = std::min((1 + 3 * c.rr * (d0 / c.u - 0.3)) * plain, plain);
    // EN 1993-1-8 Table 3.4: αd of end bolts e1/(3d0), of inner bolts p1/(3d0) − 1/4;
    // the bearing resistance of every bolt takes the smaller.
    c.alphaDEnd = e1 / (3 * d0);
    c.alphaDInner = n > 1 ? p1 / (3 * d0) - 0.25 : 0;
    c.alphaD = n > 1 ? std::min(c.alphaDEnd, c.alphaDInner) : std::min(c.alphaDEnd, 1.0);

    // AISI S100 J6.2: shear lag factor U of the bolt group of length Lc.
    if (n > 1) {
        const double Lc = (n - 1) * p1;
        switch (in.Connection) {
        case ConnWebOneLine:
        case ConnWebTwoLines:
        case ConnWebStaggered:
        case ConnWebThreeLines:
            c.UU = std::min(1.0, 1 / (1.1 + g.bg / (2 * g.bg + g.hg) + xBar / Lc));
            c.hasUU = true;
            break;
        case ConnFlanges:
            c.UU = std::min(1.0, 1 / (1.1 + (g.hg / 2) / (g.bg + g.hg) + (g.hg / 2) / Lc));
            c.hasUU = true;
            break;
        default: // set by the check itself
            break;
        }
    }
    return c;
}

double AverageYieldEC3(double fy, double fu, int k, double t, double Ag)
{
    const double fya = fy + (fu - fy) * k * CornersPerChannel * t * t / (Ag / 2);
    return std::max(std::min(fya, (fu + fy) / 2), fy);
}

double AverageYieldAISI(double fy, double fu, double tg, double r, double t, double Ag)
{
    const double R = tg / 2 + r;
    const double cornerArea = CornersPerChannel * (R * std::numbers::pi / 2) * t;
    const double ratio = fu / fy;
    const double Bc = 3.69 * ratio - 0.819 * ratio * ratio - 1.79;
    const double m = 0.192 * ratio - 0.068;
    double Fyc = fy;
    // A7.2: the corner enhancement needs fu/fy ≥ 1.2 and r/t ≤ 7.
    if (!(ratio < 1.2 || r / t > 7))
        Fyc = Bc * fy / std::pow(r / t, m);
    const double C = cornerArea / (Ag / 2);
    const double fya = C * Fyc + (1 - C) * fy;
    return std::max(std::min(fya, fu), fy);
}
