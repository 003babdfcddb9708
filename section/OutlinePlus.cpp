// Outlines of the lipped channel with double-bent lips (PLUS) and of its
// back-to-back pair: vertical lips with a second return at each tip.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Outlines.h"

namespace {

// Degrees to radians for the return angles.
double radians(double aDegrees) { return aDegrees * std::numbers::pi / 180.0; }

struct PlusOutline {
    // Centre-line sizes and one radius rho for every corner. gr11/dB11 serve all flange and web
    // corners, and gr13/dB13 and gr24/dB24 the lip-to-return corners.
    double H, B1, B2, rho, gr11, dB11, tg;
    double cp1, cp2, dp1, dp2, gr13, dB13, gr24, dB24;
    double a1, a2; // return angles from the horizontal, radians: (Alfa − 90)°
    // Effective (e) and ineffective (i) widths of the returns (d), flanges (b) and web (h), and
    // the reduced thicknesses of the two stiffeners.
    double d1e, d1i, d2e, d2i, b1e1, b1e2, b2e1, b2e2, he2, hi, tred1, tred2;
};

// Builds one PLUS channel as ordered strokes. The ineffective return and plate parts come first.
// Then come stiffener 1 from its return to flange 1 at Red1, the flanges and web at full width,
// and stiffener 2 back out to its return at Red2.
std::vector<TStroke> plusStrokes(const PlusOutline &o, const TPixelMap &m)
{
    auto p = [&](double x, double y) { return m.At(x, y); };
    const double H = o.H, g = o.gr11 + o.dB11;
    const int R = m.Length(o.rho);
    const auto F = TStrokeWidth::Full, R1 = TStrokeWidth::Red1, R2 = TStrokeWidth::Red2;
    const int E = scEffective;

    // Flanges and web as the lipped channel, with gr11 and deltaB11 at every corner.
    const double xa1 = g, xb1 = o.B1 - g, xa2 = g, xb2 = o.B2 - g;
    const double xw1 = o.gr11 + std::max(o.b1e1, o.dB11), xl1 = o.B1 - o.gr11 - std::max(o.b1e2, o.dB11);
    const double xw2 = o.gr11 + std::max(o.b2e1, o.dB11), xl2 = o.B2 - o.gr11 - std::max(o.b2e2, o.dB11);
    const double ya = g, yb = H - g;
    // The web zone as verticalZone would compute it, with gr11 and dB11 at the top corner.
    const double yA = std::max(ya, H - o.gr11 - o.he2 - o.hi), yB = H - o.gr11 - std::max(o.he2, o.dB11);

    // Lips and returns.
    const double lipTop1 = o.gr11 + o.cp1 - o.dB13, lipTop2 = H - (o.gr11 + o.cp2 - o.dB24);
    // The return directions point back towards the web. a = 0 gives a horizontal return; positive
    // a1 tilts return 1 up, and positive a2 tilts return 2 down.
    const double r1x = -std::cos(o.a1), r1y = std::sin(o.a1);
    const double r2x = -std::cos(o.a2), r2y = -std::sin(o.a2);
    // Notional intersections of each lip with its return: gr11 + cp + gr13 from the flange line.
    const double q1y = o.gr11 + o.cp1 + o.gr13, q2y = H - (o.gr11 + o.cp2 + o.gr24);
    const double g13 = o.gr13 + o.dB13, g24 = o.gr24 + o.dB24;
    // Return tangent points, g13 and g24 along the returns from the intersections (B, q).
    const QPoint R1s = p(o.B1 + r1x * g13, q1y + r1y * g13);
    const QPoint R2s = p(o.B2 + r2x * g24, q2y + r2y * g24);
    // Tips: dp1 + gr13 and gr24 + d2e + d2i beyond the intersections.
    const double tip1 = o.dp1 - o.dB13, tip2 = o.d2e + o.d2i - o.dB24;
    // The ineffective part is capped at the whole return beyond its tangent point. Example: d1i
    // 0.8, dp1 1.0, dB13 0.3 gives min(0.8, 0.7) = 0.7, and I1 falls on R1s.
    const double ineff1 = std::min(o.d1i, o.dp1 - o.dB13), ineff2 = std::min(o.d2i, o.dp2 - o.dB24);
    // Every point along a return is a rounded offset from the rounded R1s or R2s, so the tip and
    // the zone end share that rounding.
    const QPoint T1 = m.Along(R1s, r1x * tip1, r1y * tip1), T2 = m.Along(R2s, r2x * tip2, r2y * tip2);
    const QPoint I1 = m.Along(R1s, r1x * (tip1 - ineff1), r1y * (tip1 - ineff1));
    const QPoint I2 = m.Along(R2s, r2x * (tip2 - ineff2), r2y * (tip2 - ineff2));

    TStrokeList s;
    // Unlike TStrokeList::Ineffective, this test compares both coordinates.
    if (I1 != T1)
        s.Line(I1, T1, scIneffective, R1);
    const QPoint f1a = p(xw1, 0), f1b = p(xl1, 0), wa = p(0, yA), wb = p(0, yB), f2a = p(xw2, H), f2b = p(xl2, H);
    // The three plate zones are added together whenever any one of them spans a pixel, even those
    // that do not.
    if (f1a.x() != f1b.x() || wa.y() != wb.y() || f2a.x() != f2b.x()) {
        s.Line(f1a, f1b, scIneffective, F);
        s.Line(wa, wb, scIneffective, F);
        s.Line(f2a, f2b, scIneffective, F);
    }
    if (I2 != T2)
        s.Line(I2, T2, scIneffective, R2);
    // Edge stiffener 1: return, its corner, lip, flange corner, flange part.
    s.Line(I1, R1s, E, R1);
    // Lip-to-return corner, centred rho inside the lip line at lipTop1.
    s.Arc(p(o.B1 - o.rho, lipTop1), R, p(o.B1, lipTop1), R1s, E, R1, capSquare);
    s.Line(p(o.B1, lipTop1), p(o.B1, o.rho), E, R1);
    // Flange-to-lip corner. This corner and the web corners use flat caps; return corner 1 uses
    // square and return corner 2 round.
    s.Arc(p(o.B1 - o.rho, o.rho), R, p(xb1, 0), p(o.B1, o.rho), E, R1, capFlat);
    s.Line(p(xb1, 0), p(xl1, 0), E, R1);
    // Flange 1, web and flange 2.
    s.Line(p(xw1, 0), p(xa1, 0), E, F);
    s.Arc(p(o.rho, o.rho), R, p(0, ya), p(xa1, 0), E, F, capFlat);
    s.Line(p(0, ya), wa, E, F);
    s.Line(wb, p(0, yb), E, F);
    s.Arc(p(o.rho, H - o.rho), R, p(xa2, H), p(0, yb), E, F, capFlat);
    s.Line(p(xa2, H), p(xw2, H), E, F);
    // Edge stiffener 2.
    s.Line(p(xl2, H), p(xb2, H), E, R2);
    s.Arc(p(o.B2 - o.rho, H - o.rho), R, p(o.B2, H - o.rho), p(xb2, H), E, R2, capFlat);
    s.Line(p(o.B2, H - o.rho), p(o.B2, lipTop2), E, R2);
    // Return corner 2 turns the other way, so it is passed as clockwise and stored end first.
    s.Arc(p(o.B2 - o.rho, lipTop2), R, p(o.B2, lipTop2), R2s, E, R2, capRound, true);
    s.Line(R2s, I2, E, R2);
    return s.Strokes;
}

template <typename Eff>
void setEffective(PlusOutline &o, const Eff &e)
{
    o.d1e = e.d1e;
    o.d1i = e.d1i;
    o.d2e = e.d2e;
    o.d2i = e.d2i;
    o.b1e1 = e.b1e1;
    o.b1e2 = e.b1e2;
    o.b2e1 = e.b2e1;
    o.b2e2 = e.b2e2;
    o.he2 = e.he2;
    o.hi = e.hi;
    o.tred1 = e.tred1;
    o.tred2 = e.tred2;
}

// Centre-line sizes and radius: outer sizes minus one thickness, inner radius plus half a
// thickness.
PlusOutline outline(double hg, double tg, double bg1, double bg2, double r)
{
    PlusOutline o{};
    o.tg = tg;
    o.H = hg - tg;
    o.B1 = bg1 - tg;
    o.B2 = bg2 - tg;
    o.rho = r + tg / 2;
    return o;
}

} // namespace

void DrawLippedChannelPLUSEff(TSectionCanvas &aCanvas, int aX0, int aY0, double aStep,
                              const TGeometryFullSectionLippedChannelPLUS &aFull,
                              const TGeometrySectionLippedChannelPLUSAdd &aAdd,
                              const TGeometryEffSectionLippedChannelPLUSuni &aEff, TDrawSectionOpts,
                              const TSectionColours &aColours)
{
    PlusOutline o = outline(aFull.hg, aFull.tg, aFull.bg1, aFull.bg2, aFull.r);
    o.gr11 = aAdd.gr11;
    o.dB11 = aAdd.deltaB11;
    o.cp1 = aAdd.cp1;
    o.cp2 = aAdd.cp2;
    o.dp1 = aAdd.dp1;
    o.dp2 = aAdd.dp2;
    o.gr13 = aAdd.gr13;
    o.dB13 = aAdd.deltaB13;
    o.gr24 = aAdd.gr24;
    o.dB24 = aAdd.deltaB24;
    // Alfa3 = 90° gives a horizontal return (a1 = 0).
    o.a1 = radians(aFull.Alfa3 - 90);
    o.a2 = radians(aFull.Alfa4 - 90);
    setEffective(o, aEff);
    PaintStrokes(aCanvas, plusStrokes(o, TPixelMap{aX0, aY0, aStep}), PenWidths(o.tg, o.tred1, o.tred2, aStep),
                 aColours);
}

void DrawLippedChannelPLUSFull(TSectionCanvas &aCanvas, int aX0, int aY0, double aStep,
                               const TGeometryFullSectionLippedChannelPLUS &aFull,
                               const TGeometrySectionLippedChannelPLUSAdd &aAdd,
                               const TGeometryEffSectionLippedChannelPLUSuni &, TDrawSectionOpts aOpts,
                               const TSectionColours &aColours)
{
    TGeometryEffSectionLippedChannelPLUSuni e{};
    e.d1e = aAdd.dp1;
    e.d2e = aAdd.dp2;
    e.b1e1 = e.b1e2 = aAdd.bp1 / 2;
    e.b2e1 = e.b2e2 = aAdd.bp2 / 2;
    e.he1 = e.he2 = aAdd.hp / 2;
    e.tred1 = e.tred2 = aAdd.t;
    DrawLippedChannelPLUSEff(aCanvas, aX0, aY0, aStep, aFull, aAdd, e, aOpts, FullSectionColours(aColours));
}

void DrawDoubleLippedChannelPLUSEff(TSectionCanvas &aCanvas, int aX0, int aY0, double aStep,
                                    const TGeometryDoubleLippedChannelPLUS &aFull,
                                    const TGeometrySectionDoubleLippedChannelPLUSAdd &aAdd,
                                    const TGeometryEffSectionDoubleLippedChannelPLUSuni &aEff, TDrawSectionOpts,
                                    const TSectionColours &aColours)
{
    // Both channels of the pair use one flange width, bg, for B1 and B2.
    PlusOutline o = outline(aFull.hg, aFull.tg, aFull.bg, aFull.bg, aFull.r);
    o.gr11 = aAdd.gr11;
    o.dB11 = aAdd.deltaB11;
    o.cp1 = o.cp2 = aAdd.cp;
    o.dp1 = o.dp2 = aAdd.dp;
    o.gr13 = o.gr24 = aAdd.gr13;
    o.dB13 = o.dB24 = aAdd.deltaB13;
    // Both returns share the angle Alfa3.
    o.a1 = o.a2 = radians(aFull.Alfa3 - 90);
    setEffective(o, aEff);
    PaintBackToBack(aCanvas, plusStrokes(o, TPixelMap{aX0, aY0, aStep}), aX0, aFull.S, aStep,
                    PenWidths(o.tg, o.tred1, o.tred2, aStep), aColours);
}

void DrawDoubleLippedChannelPLUSFull(TSectionCanvas &aCanvas, int aX0, int aY0, double aStep,
                                     const TGeometryDoubleLippedChannelPLUS &aFull,
                                     const TGeometrySectionDoubleLippedChannelPLUSAdd &aAdd,
                                     const TGeometryEffSectionDoubleLippedChannelPLUSuni &aEff, TDrawSectionOpts aOpts,
                                     const TSectionColours &aColours)
{
    // Moving d2i into d2e leaves tip2 = d2e + d2i − dB24 unchanged. Example: d2e 0.6, d2i 0.4
    // becomes 1.0 and 0 with the same tip, and the whole return turns effective.
    TGeometryEffSectionDoubleLippedChannelPLUSuni e = aEff;
    e.d1e += e.d1i;
    e.d2e += e.d2i;
    e.d1i = e.d2i = 0;
    e.b1e1 = e.b1e2 = e.b2e1 = e.b2e2 = aAdd.bp / 2;
    e.b1i = e.b2i = 0;
    e.he1 = e.he2 = aAdd.hp / 2;
    e.hi = 0;
    e.tred1 = e.tred2 = 0; // drawn at the full width
    DrawDoubleLippedChannelPLUSEff(aCanvas, aX0, aY0, aStep, aFull, aAdd, e, aOpts, FullSectionColours(aColours));
}
