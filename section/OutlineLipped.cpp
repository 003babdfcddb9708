// Outlines of the profiles with a web, two flanges and two lips: the lipped
// channel, the Zed (flange 1 to the left), the sigma profiles (web with a
// stiffener) and their back-to-back pairs.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Outlines.h"
#include "SectionLayout.h"

namespace {

// Degrees to radians. The lip angles arrive as Alfa − 90, so a lip at 90° to its flange gives φ =
// 0.
double radians(double aDegrees) { return aDegrees * std::numbers::pi / 180.0; }

// Web stiffener of the sigma profiles (cm, centre-line heights; the
// stiffener part at x = dg; the inclined parts at Alfa0 from the web).
struct StiffenedWeb {
    // hg1 spans the two points where the inclined parts leave the web line, and hg2 the two where
    // they meet the stiffener line x = dg; both are centred on H/2. The gr01/dB01 pair places the
    // tangent points of the corners at the web, and gr02/dB02 those at the stiffener.
    double hg1, hg2, dg, rho0, gr01, dB01, gr02, dB02, Alfa0; // Alfa0 in degrees
    // For the lower (dn), middle (md) and upper (up) web parts: the effective width next to the
    // upper end and the ineffective width, passed in that order to verticalZone.
    double hdne2, hdni, hmde2, hmdi, hupe2, hupi;
};

// One channel of web, flanges and lips, in section coordinates: x from the
// web centre line, y from the centre line of flange 1; φ in radians, 0 = lip
// perpendicular to its flange, positive = leaning outwards.
struct LippedOutline {
    // Centre-line dimensions in cm: each outer size minus one thickness (see singleOutline and
    // doubleOutline).
    double H, B1, B2, phi1, phi2;
    double rho11, rho12, rho21, rho22;
    // The tangent points of each corner lie gr + dB from the notional intersection of its two
    // plates; the effective widths are measured from gr alone.
    double gr11, gr12, gr21, gr22, dB11, dB21, dB12, dB22;
    double cp1, cp2;
    // Effective widths along each plate, measured from its notional end at gr. hi and he2 stay
    // zero when the effective record has no such fields.
    double c1e, b1e1, b1e2, hi, he2, b2e1, b2e2, c2e;
    double tg, tred1, tred2;
    // Cap of the corner arcs; only the back-to-back lipped channel switches it to square.
    int arcCap = capRound;
    // Back-to-back sections: vertical lips whose points are placed directly,
    // tips at cg − t/2 from the flange centre lines.
    bool backToBack = false;
    double lipTip = 0;
    // The Zed: the web at webX, flange 1 and lip 1 to the left.
    double webX = 0;
    // +1 draws flange 1 to the right of the web; −1 mirrors every flange-1 point about webX.
    int side1 = 1;
    // Not owned: the sigma drawers point it at a local that lives until PaintStrokes returns. Null
    // means a plain web.
    const StiffenedWeb *web = nullptr;
};

// Ends of the ineffective zone of a vertical part from its lower to its upper
// tangent point; topN is its upper notional end, e2 the effective width next
// to it, i the ineffective width, dB the tangent distance at the top.
struct Zone {
    // Ordinates of the lower and upper ends of the zone; it is stroked only when they land on
    // different pixel rows.
    double yA, yB;
};

Zone verticalZone(double yLow, double topN, double e2, double i, double dB)
{
    return {std::max(yLow, topN - e2 - i), topN - std::max(e2, dB)};
}

// Splits the sigma web into five parts: a lower web part, an inclined part, the stiffener part at
// x = dg, a second inclined part and an upper web part. Ineffective zones go to ineff and the
// outline to out, so lippedStrokes can splice each among strokes of its own kind and keep the
// ineffective ones ahead of the outline.
void stiffenedWeb(const LippedOutline &o, const StiffenedWeb &w, const TPixelMap &m, TStrokeList &ineff,
                  TStrokeList &out)
{
    // Web points follow webX but never side1, so flange-1 mirroring does not reach the stiffener.
    auto p = [&](double x, double y) { return m.At(o.webX + x, y); };
    const double H = o.H;
    // yf1/yf4 are the notional intersections of the inclined parts with the web line; ys1/ys2 are
    // those with the stiffener line.
    const double yf1 = H / 2 - w.hg1 / 2, yf4 = H / 2 + w.hg1 / 2;
    const double ys1 = H / 2 - w.hg2 / 2, ys2 = H / 2 + w.hg2 / 2;
    const double g1 = w.gr01 + w.dB01, g2 = w.gr02 + w.dB02;
    const double a = radians(w.Alfa0);
    const double vx = std::sin(a), vy = std::cos(a); // lower inclined part, upwards towards the stiffener
    const int R0 = m.Length(w.rho0);

    // The lower web part runs from the tangent point of corner 11 to g1 below yf1. Its zone tops
    // out at the notional end yf1 − gr01.
    const double lowBottom = o.gr11 + o.dB11, lowTop = yf1 - g1;
    const Zone low = verticalZone(lowBottom, yf1 - w.gr01, w.hdne2, w.hdni, w.dB01);
    double midBottom = ys1 + g2, midTop = ys2 - g2;
    // The collapse also keeps midBottom ≤ midTop, which the std::clamp calls below require as
    // their bounds.
    if (midBottom > midTop) // shorter than its two tangent distances: shrinks to its midpoint
        midBottom = midTop = (ys1 + ys2) / 2;
    Zone mid = verticalZone(midBottom, ys2 - w.gr02, w.hmde2, w.hmdi, w.dB02);
    // Unlike the outer web parts, the middle zone is clamped into its own part, so a large
    // ineffective width cannot run past the stiffener corners.
    mid.yA = std::clamp(mid.yA, midBottom, midTop);
    mid.yB = std::clamp(mid.yB, midBottom, midTop);
    // The upper web part ends at the tangent point of corner 21, so its zone uses o.dB21 rather
    // than a stiffener distance.
    const double upBottom = yf4 + g1, upTop = H - o.gr21 - o.dB21;
    const Zone up = verticalZone(upBottom, H - o.gr21, w.hupe2, w.hupi, o.dB21);

    // One ineffective zone per straight web part; each shows only when its ends fall on different
    // pixel rows.
    ineff.Ineffective(p(0, low.yA), p(0, low.yB), false, TStrokeWidth::Full);
    ineff.Ineffective(p(w.dg, mid.yA), p(w.dg, mid.yB), false, TStrokeWidth::Full);
    ineff.Ineffective(p(0, up.yA), p(0, up.yB), false, TStrokeWidth::Full);

    const auto F = TStrokeWidth::Full;
    const int E = scEffective;
    // Each web part is drawn as two lines around its zone; when the zone is empty (yA = yB), the
    // two meet end to end.
    out.Line(p(0, lowBottom), p(0, low.yA), E, F);
    out.Line(p(0, low.yB), p(0, lowTop), E, F);
    // Tangent points lie g1 along the inclined part from yf1 and g2 back from ys1, so each
    // inclined line stops where its corner arcs begin.
    const QPoint in1a = p(vx * g1, yf1 + vy * g1), in1b = p(w.dg - vx * g2, ys1 - vy * g2);
    // The web corners turn the other way, so they are passed as clockwise. TStrokeList then stores
    // them end first, and each arc still runs counter-clockwise on the screen.
    out.Arc(p(w.rho0, lowTop), R0, p(0, lowTop), in1a, E, F, o.arcCap, true);
    out.Line(in1a, in1b, E, F);
    // Each arc centre sits rho0 off its straight part along x, level with that part's tangent
    // point.
    out.Arc(p(w.dg - w.rho0, midBottom), R0, in1b, p(w.dg, midBottom), E, F, o.arcCap);
    out.Line(p(w.dg, midBottom), p(w.dg, mid.yA), E, F);
    out.Line(p(w.dg, mid.yB), p(w.dg, midTop), E, F);
    const QPoint in2a = p(w.dg - vx * g2, ys2 + vy * g2), in2b = p(vx * g1, yf4 - vy * g1);
    out.Arc(p(w.dg - w.rho0, midTop), R0, p(w.dg, midTop), in2a, E, F, o.arcCap);
    out.Line(in2a, in2b, E, F);
    out.Arc(p(w.rho0, upBottom), R0, in2b, p(0, upBottom), E, F, o.arcCap, true);
    out.Line(p(0, upBottom), p(0, up.yA), E, F);
    out.Line(p(0, up.yB), p(0, upTop), E, F);
}

// Builds the whole channel as ordered strokes. All ineffective parts come first, then edge
// stiffener 1 at Red1, then flange 1, web and flange 2 at full width, then edge stiffener 2 at
// Red2, so the outline is painted after the light strokes.
std::vector<TStroke> lippedStrokes(const LippedOutline &o, const TPixelMap &m)
{
    // Mirroring x reverses the turning sense of the flange-1 corners on the screen, so mirrored
    // serves as the clockwise flag of corners 11 and 12.
    const bool mirrored = o.side1 < 0;
    // p1 places the flange-1 side points (mirrored when side1 = −1); p2 places the web, flange 2
    // and lip 2, which are never mirrored.
    auto p1 = [&](double x, double y) { return m.At(o.webX + o.side1 * x, y); };
    auto p2 = [&](double x, double y) { return m.At(o.webX + x, y); };
    const double H = o.H;

    // Lips.
    QPoint S1, T1, E1, S2, T2, E2;
    // Back-to-back lips are vertical and read straight from the corner data. S is the lip tangent
    // point, T the tip at lipTip from the flange line, and E the end of the effective part, never
    // nearer the flange than the tangent distance.
    if (o.backToBack) {
        S1 = p1(o.B1, o.rho12);
        T1 = p1(o.B1, o.lipTip);
        E1 = p1(o.B1, o.gr12 + std::max(o.c1e, o.dB12));
        S2 = p2(o.B2, H - o.gr22 - o.dB22);
        T2 = p2(o.B2, H - o.lipTip);
        E2 = p2(o.B2, H - o.gr22 - std::max(o.c2e, o.dB22));
    } else {
        const double g12 = o.gr12 + o.dB12, g22 = o.gr22 + o.dB22;
        // Lip 1 points away from flange 1 (up) and lip 2 away from flange 2 (down). Positive φ
        // tilts both outwards, and side1 flips lip 1's x along with its flange.
        const double d1x = o.side1 * std::sin(o.phi1), d1y = std::cos(o.phi1);
        const double d2x = std::sin(o.phi2), d2y = -std::cos(o.phi2);
        // S1 is the lip tangent point, g12 along the lip from the notional corner (B1, 0).
        S1 = p1(o.B1 + std::sin(o.phi1) * g12, std::cos(o.phi1) * g12);
        // The tip lies cp1 − dB12 beyond S1, i.e. gr12 + cp1 from the corner. Along adds a rounded
        // offset to the already rounded S1, so T1 and E1 share S1's rounding.
        T1 = m.Along(S1, d1x * (o.cp1 - o.dB12), d1y * (o.cp1 - o.dB12));
        // The effective lip reaches c1e from the notional end gr12, but never less than dB12 past
        // S1. Example: c1e 1.2, dB12 0.3 gives 0.9 cm past S1; c1e 0.4 gives 0.3.
        const double e1 = std::max(o.c1e - o.dB12, o.dB12);
        E1 = m.Along(S1, d1x * e1, d1y * e1);
        S2 = p2(o.B2 + std::sin(o.phi2) * g22, H - std::cos(o.phi2) * g22);
        T2 = m.Along(S2, d2x * (o.cp2 - o.dB22), d2y * (o.cp2 - o.dB22));
        const double e2 = std::max(o.c2e - o.dB22, o.dB22);
        E2 = m.Along(S2, d2x * e2, d2y * e2);
    }

    // Flanges and web: tangent points and the ends of the effective parts.
    const double xa1 = o.gr11 + o.dB11, xb1 = o.B1 - o.gr12 - o.dB12;
    // xw1 ends the effective flange width next to the web, and xl1 the one next to the lip. Each
    // is kept out of its corner's tangent distance, and the ineffective part lies between them.
    const double xw1 = o.gr11 + std::max(o.b1e1, o.dB11), xl1 = o.B1 - o.gr12 - std::max(o.b1e2, o.dB12);
    const double xa2 = o.gr21 + o.dB21, xb2 = o.B2 - o.gr22 - o.dB22;
    const double xw2 = o.gr21 + std::max(o.b2e1, o.dB21), xl2 = o.B2 - o.gr22 - std::max(o.b2e2, o.dB22);
    // ya/yb are the web tangent points of corners 11 and 21.
    const double ya = o.gr11 + o.dB11, yb = H - o.gr21 - o.dB21;
    const Zone web = verticalZone(ya, H - o.gr21, o.he2, o.hi, o.dB21);

    // Corner circles.
    QPoint c11, c12, c21, c22;
    // Back-to-back corner centres sit rho from both plate lines. Otherwise the lip-corner centres
    // sit above the flange tangent points xb1/xb2, so each arc meets its flange there.
    if (o.backToBack) {
        c11 = p1(o.rho11, o.rho11);
        c12 = p1(o.B1 - o.rho12, o.rho12);
        c21 = p2(o.rho21, H - o.rho21);
        c22 = p2(o.B2 - o.rho22, H - o.rho22);
    } else {
        c11 = p1(o.rho11, o.rho11);
        c12 = p1(o.B1 - o.gr12 - o.dB12, o.rho12);
        c21 = p2(o.rho21, H - o.rho21);
        c22 = p2(o.B2 - o.gr22 - o.dB22, H - o.rho22);
    }

    // Built only for the sigma profiles; the two lists are spliced into the ineffective and
    // outline sections below.
    TStrokeList webIneff, webOut;
    if (o.web)
        stiffenedWeb(o, *o.web, m, webIneff, webOut);

    const auto F = TStrokeWidth::Full, R1 = TStrokeWidth::Red1, R2 = TStrokeWidth::Red2;
    const int E = scEffective;
    TStrokeList s;
    // Ineffective parts.
    s.Ineffective(T1, E1, false, R1);
    s.Ineffective(p1(xw1, 0), p1(xl1, 0), true, F);
    if (o.web)
        s.Strokes.insert(s.Strokes.end(), webIneff.Strokes.begin(), webIneff.Strokes.end());
    else
        s.Ineffective(p2(0, web.yA), p2(0, web.yB), false, F);
    s.Ineffective(E2, T2, false, R2);
    s.Ineffective(p2(xw2, o.H), p2(xl2, o.H), true, F);
    // Edge stiffener 1.
    s.Line(E1, S1, E, R1);
    s.Arc(c12, m.Length(o.rho12), p1(xb1, 0), S1, E, R1, o.arcCap, mirrored);
    s.Line(p1(xb1, 0), p1(xl1, 0), E, R1);
    // Flange 1, web, flange 2 at the full width.
    s.Line(p1(xw1, 0), p1(xa1, 0), E, F);
    s.Arc(c11, m.Length(o.rho11), p1(0, ya), p1(xa1, 0), E, F, o.arcCap, mirrored);
    if (o.web) {
        s.Strokes.insert(s.Strokes.end(), webOut.Strokes.begin(), webOut.Strokes.end());
    } else {
        s.Line(p2(0, ya), p2(0, web.yA), E, F);
        s.Line(p2(0, web.yB), p2(0, yb), E, F);
    }
    // Corner 21 is never mirrored, so it keeps the counter-clockwise default even on the Zed.
    s.Arc(c21, m.Length(o.rho21), p2(xa2, H), p2(0, yb), E, F, o.arcCap);
    s.Line(p2(xa2, H), p2(xw2, H), E, F);
    // Edge stiffener 2.
    s.Line(p2(xl2, H), p2(xb2, H), E, R2);
    s.Arc(c22, m.Length(o.rho22), S2, p2(xb2, H), E, R2, o.arcCap);
    s.Line(S2, E2, E, R2);
    return s.Strokes;
}

// Pen widths from the plate thickness and the reduced thicknesses of the two edge stiffeners.
TPenWidths penWidths(const LippedOutline &o, double aStep) { return PenWidths(o.tg, o.tred1, o.tred2, aStep); }

// The lipped-channel outline of a single section from its full geometry.
template <typename Full>
LippedOutline singleOutline(const Full &f, double rho11, double rho12, double rho21, double rho22)
{
    // Value-initialised: gr, dB, cp and the effective widths start at zero, while the member
    // defaults (round arc caps, side1 = 1, no web) hold until the callers change them.
    LippedOutline o{};
    o.tg = f.tg;
    // One thickness off each outer size gives the centre-line size, half a thickness in from each
    // face.
    o.H = f.hg - f.tg;
    o.B1 = f.bg1 - f.tg;
    o.B2 = f.bg2 - f.tg;
    // Alfa1 = 100° gives φ = 10°, a lip leaning outwards.
    o.phi1 = radians(f.Alfa1 - 90);
    o.phi2 = radians(f.Alfa2 - 90);
    o.rho11 = rho11;
    o.rho12 = rho12;
    o.rho21 = rho21;
    o.rho22 = rho22;
    return o;
}

// Common part of the back-to-back outlines: one radius, vertical lips.
LippedOutline doubleOutline(double hg, double tg, double bg, double cg, double r, double gr, double dB)
{
    // Both channels of a pair share one radius and one gr/dB for all four corners, with vertical
    // lips.
    LippedOutline o{};
    o.tg = tg;
    o.H = hg - tg;
    o.B1 = o.B2 = bg - tg;
    // Centre-line radius: the inner radius plus half a thickness.
    o.rho11 = o.rho12 = o.rho21 = o.rho22 = r + tg / 2;
    o.gr11 = o.gr12 = o.gr21 = o.gr22 = gr;
    o.dB11 = o.dB21 = o.dB12 = o.dB22 = dB;
    o.backToBack = true;
    o.lipTip = cg - tg / 2;
    return o;
}

// Copies the effective widths of any lipped record. When the record has no hi/he2, the two keep
// the zero set by the outline's value-initialisation.
template <typename Eff>
void setLippedEffective(LippedOutline &o, const Eff &e)
{
    o.c1e = e.c1e;
    o.b1e1 = e.b1e1;
    o.b1e2 = e.b1e2;
    if constexpr (requires { e.hi; }) { // the sigma webs have their own fields
        o.hi = e.hi;
        o.he2 = e.he2;
    }
    o.b2e1 = e.b2e1;
    o.b2e2 = e.b2e2;
    o.c2e = e.c2e;
    o.tred1 = e.tred1;
    o.tred2 = e.tred2;
}

// Copies the tangent data and lip lengths shared by the single lipped profiles.
template <typename Add>
void setLippedCorners(LippedOutline &o, const Add &a)
{
    o.gr11 = a.gr11;
    o.gr12 = a.gr12;
    o.gr21 = a.gr21;
    o.gr22 = a.gr22;
    o.dB11 = o.dB21 = a.deltaB; // corner 11's deltaB serves both web corners
    o.dB12 = a.deltaB12;
    o.dB22 = a.deltaB22;
    o.cp1 = a.cp1;
    o.cp2 = a.cp2;
}

} // namespace

void DrawLippedChannelEff(TSectionCanvas &aCanvas, int aX0, int aY0, double aStep,
                          const TGeometryFullSectionLippedChannel &aFull, const TGeometrySectionLippedChannelAdd &aAdd,
                          const TGeometryEffSectionLippedChannelUni &aEff, TDrawSectionOpts,
                          const TSectionColours &aColours)
{
    const double t = aFull.tg;
    // Centre-line radii r + t/2 at every corner.
    LippedOutline o = singleOutline(aFull, aFull.r11 + t / 2, aFull.r12 + t / 2, aFull.r21 + t / 2, aFull.r22 + t / 2);
    setLippedCorners(o, aAdd);
    setLippedEffective(o, aEff);
    PaintStrokes(aCanvas, lippedStrokes(o, TPixelMap{aX0, aY0, aStep}), penWidths(o, aStep), aColours);
}

void DrawLippedChannelFull(TSectionCanvas &aCanvas, int aX0, int aY0, double aStep,
                           const TGeometryFullSectionLippedChannel &aFull, const TGeometrySectionLippedChannelAdd &aAdd,
                           const TGeometryEffSectionLippedChannelUni &, TDrawSectionOpts aOpts,
                           const TSectionColours &aColours)
{
    // Value-initialised, so every ineffective width is zero. Each plate's notional width is split
    // into two halves from its ends, and each lip takes its full length cp.
    TGeometryEffSectionLippedChannelUni e{};
    e.c1e = aAdd.cp1;
    e.b1e1 = e.b1e2 = aAdd.bp1 / 2;
    e.he1 = e.he2 = aAdd.hp / 2;
    e.b2e1 = e.b2e2 = aAdd.bp2 / 2;
    e.c2e = aAdd.cp2;
    // tred = tg gives the edge stiffeners the full plate thickness.
    e.tred1 = e.tred2 = aFull.tg;
    DrawLippedChannelEff(aCanvas, aX0, aY0, aStep, aFull, aAdd, e, aOpts, FullSectionColours(aColours));
}

void DrawZedEff(TSectionCanvas &aCanvas, int aX0, int aY0, double aStep, const TGeometryFullSectionZed &aFull,
                const TGeometryEffSectionZedAdd &aAdd, const TGeometryEffSectionZedUni &aEff, TDrawSectionOpts,
                const TSectionColours &aColours)
{
    const double t = aFull.tg;
    LippedOutline o = singleOutline(aFull, aFull.r11 + t / 2, aFull.r12 + t / 2, aFull.r21 + t / 2, aFull.r22 + t / 2);
    setLippedCorners(o, aAdd);
    setLippedEffective(o, aEff);
    // The Zed's web moves to webX, and flange 1 with its lip is mirrored to the left of it.
    o.webX = ZedWebOffset(aFull);
    o.side1 = -1;
    PaintStrokes(aCanvas, lippedStrokes(o, TPixelMap{aX0, aY0, aStep}), penWidths(o, aStep), aColours);
}

void DrawZedFull(TSectionCanvas &aCanvas, int aX0, int aY0, double aStep, const TGeometryFullSectionZed &aFull,
                 const TGeometryEffSectionZedAdd &aAdd, const TGeometryEffSectionZedUni &, TDrawSectionOpts aOpts,
                 const TSectionColours &aColours)
{
    TGeometryEffSectionZedUni e{};
    e.c1e = aAdd.cp1;
    e.c2e = aAdd.cp2;
    e.b1e1 = e.b1e2 = aAdd.bp1 / 2;
    e.b2e1 = e.b2e2 = aAdd.bp2 / 2;
    e.he1 = e.he2 = aAdd.hp / 2;
    e.tred1 = e.tred2 = aFull.tg;
    DrawZedEff(aCanvas, aX0, aY0, aStep, aFull, aAdd, e, aOpts, FullSectionColours(aColours));
}

void DrawSigmaEff(TSectionCanvas &aCanvas, int aX0, int aY0, double aStep, const TGeometryFullSectionSigma &aFull,
                  const TGeometryEffSectionSigmaAdd &aAdd, const TGeometryEffSectionSigmaUni &aEff, TDrawSectionOpts,
                  const TSectionColours &aColours)
{
    const double t = aFull.tg;
    LippedOutline o = singleOutline(aFull, aFull.r11 + t / 2, aFull.r12 + t / 2, aFull.r21 + t / 2, aFull.r22 + t / 2);
    setLippedCorners(o, aAdd);
    setLippedEffective(o, aEff);
    // Sigma web with centre-line radius r0 + t/2. It stays on this stack frame until PaintStrokes
    // has returned, which covers every use of o.web.
    const StiffenedWeb web{aFull.hg1, aFull.hg2, aFull.dg, aFull.r0 + t / 2, aAdd.gr01, aAdd.deltaB01, aAdd.gr02,
                           aAdd.deltaB02, aAdd.Alfa01, aEff.hdne2, aEff.hdni, aEff.hmde2, aEff.hmdi, aEff.hupe2,
                           aEff.hupi};
    o.web = &web;
    PaintStrokes(aCanvas, lippedStrokes(o, TPixelMap{aX0, aY0, aStep}), penWidths(o, aStep), aColours);
}

void DrawSigmaFull(TSectionCanvas &aCanvas, int aX0, int aY0, double aStep, const TGeometryFullSectionSigma &aFull,
                   const TGeometryEffSectionSigmaAdd &aAdd, const TGeometryEffSectionSigmaUni &, TDrawSectionOpts aOpts,
                   const TSectionColours &aColours)
{
    TGeometryEffSectionSigmaUni e{};
    e.c1e = aAdd.cp1;
    e.c2e = aAdd.cp2;
    e.b1e1 = e.b1e2 = aAdd.bp1 / 2;
    e.b2e1 = e.b2e2 = aAdd.bp2 / 2;
    e.hdne1 = e.hdne2 = aAdd.hpdn / 2;
    e.hmde1 = e.hmde2 = aAdd.hpmd / 2;
    e.hupe1 = e.hupe2 = aAdd.hpup / 2;
    e.tred1 = e.tred2 = aFull.tg;
    DrawSigmaEff(aCanvas, aX0, aY0, aStep, aFull, aAdd, e, aOpts, FullSectionColours(aColours));
}

void DrawDoubleLippedChannelEff(TSectionCanvas &aCanvas, int aX0, int aY0, double aStep,
                                const TGeometryDoubleLippedChannel &aFull,
                                const TGeometryEffDoubleLippedChannelAdd &aAdd,
                                const TGeometryEffDoubleLippedChannelUni &aEff, TDrawSectionOpts,
                                const TSectionColours &aColours)
{
    // One channel is built about the plane of symmetry aX0; PaintBackToBack shifts it and draws
    // its mirror.
    LippedOutline o = doubleOutline(aFull.hg, aFull.tg, aFull.bg, aFull.cg, aFull.r, aAdd.gr, aAdd.deltaB);
    o.cp1 = o.cp2 = aAdd.cp;
    setLippedEffective(o, aEff);
    // Square caps on the corner arcs, for this profile only.
    o.arcCap = capSquare;
    PaintBackToBack(aCanvas, lippedStrokes(o, TPixelMap{aX0, aY0, aStep}), aX0, aFull.S, aStep, penWidths(o, aStep),
                    aColours);
}

void DrawDoubleLippedChannelFull(TSectionCanvas &aCanvas, int aX0, int aY0, double aStep,
                                 const TGeometryDoubleLippedChannel &aFull,
                                 const TGeometryEffDoubleLippedChannelAdd &aAdd,
                                 const TGeometryEffDoubleLippedChannelUni &aEff, TDrawSectionOpts aOpts,
                                 const TSectionColours &aColours)
{
    // hi = 0 empties the web zone: yA = max(ya, topN − he2) and yB = topN − max(he2, dB) coincide
    // whenever he2 ≥ dB and topN − he2 ≥ ya, so no ineffective web stroke is added.
    TGeometryEffDoubleLippedChannelUni e = aEff; // the lip fields are kept
    e.b1e1 = e.b1e2 = e.b2e1 = e.b2e2 = aAdd.bp / 2;
    e.b1i = e.b2i = 0;
    e.he1 = e.he2 = aAdd.hp / 2;
    e.hi = 0;
    e.tred1 = e.tred2 = aFull.tg;
    DrawDoubleLippedChannelEff(aCanvas, aX0, aY0, aStep, aFull, aAdd, e, aOpts, FullSectionColours(aColours));
}

void DrawDoubleSigmaEff(TSectionCanvas &aCanvas, int aX0, int aY0, double aStep, const TGeometryDoubleSigmaLip &aFull,
                        const TGeometryEffDoubleSigmaLipAdd &aAdd, const TGeometryEffDoubleSigmaLipUni &aEff,
                        TDrawSectionOpts, const TSectionColours &aColours)
{
    LippedOutline o = doubleOutline(aFull.hg, aFull.tg, aFull.bg, aFull.cg, aFull.r, aAdd.gr11, aAdd.deltaB);
    o.cp1 = o.cp2 = aAdd.cp;
    setLippedEffective(o, aEff);
    const StiffenedWeb web{aFull.hg1, aFull.hg2, aFull.dg, aFull.r + aFull.tg / 2, aAdd.gr01, aAdd.deltaB01,
                           aAdd.gr02, aAdd.deltaB02, aAdd.Alfa01, aEff.hdne2, aEff.hdni, aEff.hmde2, aEff.hmdi,
                           aEff.hupe2, aEff.hupi};
    o.web = &web;
    PaintBackToBack(aCanvas, lippedStrokes(o, TPixelMap{aX0, aY0, aStep}), aX0, aFull.S, aStep, penWidths(o, aStep),
                    aColours);
}

void DrawDoubleSigmaFull(TSectionCanvas &aCanvas, int aX0, int aY0, double aStep, const TGeometryDoubleSigmaLip &aFull,
                         const TGeometryEffDoubleSigmaLipAdd &aAdd, const TGeometryEffDoubleSigmaLipUni &,
                         TDrawSectionOpts aOpts, const TSectionColours &aColours)
{
    // Value-initialised, so hdni, hmdi and hupi are zero and the stiffened web has no ineffective
    // zones.
    TGeometryEffDoubleSigmaLipUni e{};
    e.b1e1 = e.b1e2 = e.b2e1 = e.b2e2 = aAdd.bp / 2;
    e.hdne1 = e.hdne2 = aAdd.hpdn / 2;
    e.hmde1 = e.hmde2 = aAdd.hpmd / 2;
    e.hupe1 = e.hupe2 = aAdd.hpup / 2;
    e.c1e = e.c2e = aAdd.cp;
    e.tred1 = e.tred2 = aFull.tg;
    DrawDoubleSigmaEff(aCanvas, aX0, aY0, aStep, aFull, aAdd, e, aOpts, FullSectionColours(aColours));
}
