// Outlines of the plain channel and of its back-to-back pair: flanges with a
// free edge, whose ineffective zone is drawn thinner in the outline colour
// when EN 1993-1-3 Annex D is in use.
#include <algorithm>

#include "Outlines.h"

namespace {

// Holds the centre-line dimensions of one channel from outline, plus the effective widths, zone
// lengths and reduced thicknesses copied in by setEffective.
struct ChannelOutline {
    double H, B1, B2, rho, gr, dB, bp1, bp2, tg;
    double b1e, b2e, bt1, bt2, he2, hi, tred1, tred2;
};

// Builds the strokes in pixels: flange 1 along y = 0, flange 2 along y = H, the web along x = 0,
// and the corners as arcs of radius rho. Flange positions are measured from gr.
std::vector<TStroke> channelStrokes(const ChannelOutline &o, const TPixelMap &m, bool aAnnexD)
{
    auto p = [&](double x, double y) { return m.At(x, y); };
    const double H = o.H;
    const double edge1 = o.gr + o.bp1, edge2 = o.gr + o.bp2;
    // Example with gr 0.3, dB 0.5, b1e 2, bp1 4 and bt1 1: edge1 = 4.3, xe1 = 2.3 and xz1 =
    // max(0.8, 3.3) = 3.3. Flange 1 is then effective from rho to 2.3, the middle zone runs from
    // 2.3 to 3.3 and the free-edge zone from 3.3 to 4.3. The max with gr + dB keeps each zone from
    // starting inside the corner allowance.
    const double xe1 = o.gr + std::max(o.b1e, o.dB), xe2 = o.gr + std::max(o.b2e, o.dB);
    const double xz1 = std::max(o.gr + o.dB, edge1 - o.bt1), xz2 = std::max(o.gr + o.dB, edge2 - o.bt2);
    // The web zone between yA and yB is ineffective. yA stays at least gr + dB above the bottom,
    // and yB at least gr + dB below H.
    const double yA = std::max(o.gr + o.dB, H - o.gr - o.he2 - o.hi), yB = H - o.gr - std::max(o.he2, o.dB);
    const auto F = TStrokeWidth::Full;
    const int E = scEffective;

    TStrokeList s;
    // Free-edge zones, effective, of both flanges when either has a length.
    const QPoint z1a = p(xz1, 0), z1b = p(edge1, 0), z2a = p(xz2, H), z2b = p(edge2, H);
    // Lengths are compared after mapping to pixels; when both zones map to zero length, neither is
    // drawn.
    if (z1a.x() != z1b.x() || z2a.x() != z2b.x()) {
        s.Line(z1a, z1b, E, F);
        s.Line(z2a, z2b, E, F);
    }
    // The zones between the effective parts and the free-edge zones.
    auto middle = [&](QPoint a, QPoint b, TStrokeWidth reduced) {
        if (a.x() == b.x())
            return;
        // Zones of zero pixel length are skipped. With Annex D, the middle zone keeps the
        // effective colour at the reduced width of its flange; otherwise it is drawn full width in
        // the ineffective colour.
        if (aAnnexD)
            s.Line(a, b, E, reduced);
        else
            s.Line(a, b, scIneffective, F);
    };
    middle(p(xe1, 0), z1a, TStrokeWidth::Red1);
    middle(p(xe2, H), z2a, TStrokeWidth::Red2);
    s.Ineffective(p(0, yA), p(0, yB), false, F);
    // Outline.
    const int R = m.Length(o.rho);
    s.Line(p(xe1, 0), p(o.rho, 0), E, F);
    // Each corner arc starts and ends where the straight parts meet it, so the outline runs
    // continuously from xe1 round the web to xe2.
    s.Arc(p(o.rho, o.rho), R, p(0, o.rho), p(o.rho, 0), E, F, capFlat);
    s.Line(p(0, o.rho), p(0, yA), E, F);
    s.Line(p(0, yB), p(0, H - o.rho), E, F);
    s.Arc(p(o.rho, H - o.rho), R, p(o.rho, H), p(0, H - o.rho), E, F, capFlat);
    s.Line(p(o.rho, H), p(xe2, H), E, F);
    return s.Strokes;
}

ChannelOutline outline(double hg, double tg, double bg1, double bg2, double r, double gr, double dB, double bp1,
                       double bp2)
{
    ChannelOutline o{};
    o.tg = tg;
    // Dimensions are taken to the plate centre line: with hg 20, tg 0.2 and r 0.3, H = 19.8 and
    // rho = 0.4.
    o.H = hg - tg;
    o.B1 = bg1 - tg;
    o.B2 = bg2 - tg;
    o.rho = r + tg / 2;
    o.gr = gr;
    o.dB = dB;
    o.bp1 = bp1;
    o.bp2 = bp2;
    return o;
}

template <typename Eff>
void setEffective(ChannelOutline &o, const Eff &e)
{
    o.b1e = e.b1e;
    o.b2e = e.b2e;
    o.bt1 = e.bt1;
    o.bt2 = e.bt2;
    o.he2 = e.he2;
    o.hi = e.hi;
    o.tred1 = e.tred1;
    o.tred2 = e.tred2;
}

} // namespace

void DrawChannelEff(TSectionCanvas &aCanvas, int aX0, int aY0, double aStep, const TGeometryFullSectionChannel &aFull,
                    const TGeometrySectionChannelAdd &aAdd, const TGeometryEffSectionChannelUni &aEff, bool aAnnexD,
                    TDrawSectionOpts, const TSectionColours &aColours)
{
    ChannelOutline o = outline(aFull.hg, aFull.tg, aFull.bg1, aFull.bg2, aFull.r, aAdd.gr, aAdd.deltaB, aAdd.bp1, aAdd.bp2);
    setEffective(o, aEff);
    PaintStrokes(aCanvas, channelStrokes(o, TPixelMap{aX0, aY0, aStep}, aAnnexD),
                 PenWidths(o.tg, o.tred1, o.tred2, aStep), aColours);
}

void DrawChannelFull(TSectionCanvas &aCanvas, int aX0, int aY0, double aStep, const TGeometryFullSectionChannel &aFull,
                     const TGeometrySectionChannelAdd &aAdd, const TGeometryEffSectionChannelUni &aEff, bool aAnnexD,
                     TDrawSectionOpts aOpts, const TSectionColours &aColours)
{
    // The full section is drawn through the effective path. The flanges are effective over bp1 and
    // bp2 with no free-edge zones, both reduced thicknesses equal tg, and every colour slot holds
    // the outline colour.
    TGeometryEffSectionChannelUni e = aEff; // the web fields are kept
    e.b1e = aAdd.bp1;
    e.b2e = aAdd.bp2;
    e.b1i = e.b2i = 0;
    e.bt1 = e.bt2 = 0;
    e.tred1 = e.tred2 = aFull.tg;
    DrawChannelEff(aCanvas, aX0, aY0, aStep, aFull, aAdd, e, aAnnexD, aOpts, FullSectionColours(aColours));
}

void DrawDoubleChannelEff(TSectionCanvas &aCanvas, int aX0, int aY0, double aStep, const TGeometryDoubleChannel &aFull,
                          const TGeometryEffDoubleChannelAdd &aAdd, const TGeometryEffDoubleChanneluni &aEff,
                          bool aAnnexD, TDrawSectionOpts, const TSectionColours &aColours)
{
    ChannelOutline o = outline(aFull.hg, aFull.tg, aFull.bg1, aFull.bg2, aFull.r, aAdd.gr, aAdd.deltaB, aAdd.bp1, aAdd.bp2);
    setEffective(o, aEff);
    const TPenWidths widths = PenWidths(o.tg, o.tred1, o.tred2, aStep);
    // The strokes are built once about aX0 and painted twice, mirrored, with the gap S between the
    // webs.
    PaintBackToBack(aCanvas, channelStrokes(o, TPixelMap{aX0, aY0, aStep}, aAnnexD), aX0, aFull.S, aStep, widths,
                    aColours);
}

void DrawDoubleChannelFull(TSectionCanvas &aCanvas, int aX0, int aY0, double aStep, const TGeometryDoubleChannel &aFull,
                           const TGeometryEffDoubleChannelAdd &aAdd, const TGeometryEffDoubleChanneluni &aEff,
                           bool aAnnexD, TDrawSectionOpts aOpts, const TSectionColours &aColours)
{
    TGeometryEffDoubleChanneluni e = aEff; // the flange fields are kept
    // The web is effective for hp / 2 from each end, with no ineffective middle.
    e.he1 = e.he2 = aAdd.hp / 2;
    e.hi = 0;
    e.bt1 = e.bt2 = 0;
    e.tred1 = e.tred2 = aFull.tg;
    DrawDoubleChannelEff(aCanvas, aX0, aY0, aStep, aFull, aAdd, e, aAnnexD, aOpts, FullSectionColours(aColours));
}
