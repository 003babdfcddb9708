/*
 * Turns recorded strokes into painting. TStrokeList stores lines and arcs in pixels, each with a
 * colour slot and a width class, and PenWidths turns the plate thicknesses into three pixel
 * widths. PaintStrokes resolves both for each stroke, and TGeometryPen restores the canvas pen
 * afterwards. PaintBackToBack draws a pair of channels from one stroke list by shifting and
 * mirroring it.
 */
#include "OutlineKit.h"

const TSectionColours SectionColours{
    QColor(0x55, 0x1C, 0xA1), // outline
    QColor(0x55, 0x1C, 0xA1), // effective parts
    QColor(0xBC, 0xDB, 0xFF), // ineffective parts
    QColor(0xE0, 0xE0, 0xE0), // holes
    QColor(0x33, 0x33, 0x33), // hole ticks
    QColor(0x00, 0x00, 0x80), // main axes
    QColor(0x00, 0x80, 0x00), // principal axes
    QColor(0xFF, 0x6A, 0x00), // marks
    QColor(0xC0, 0xC0, 0xC0), // grid
};

TSectionColours FullSectionColours(const TSectionColours &aColours)
{
    TSectionColours c = aColours;
    // The effective and ineffective slots take the outline colour, so a full section draws in one
    // colour.
    c[scEffective] = c[scOutline];
    c[scIneffective] = c[scOutline];
    return c;
}

// The destructor puts back the canvas pen taken at construction, so painting leaves the pen as it
// was found.
TGeometryPen::TGeometryPen(TSectionCanvas &aCanvas) : canvas_(aCanvas), origin_(aCanvas.Pen()) {}

TGeometryPen::~TGeometryPen() { canvas_.SetPen(origin_); }

void TGeometryPen::SetWidth(int aWidth)
{
    vWidth = aWidth;
    remake();
}

void TGeometryPen::SetColor(const QColor &aColor)
{
    vColor = aColor;
    remake();
}

void TGeometryPen::SetStyle(int aCap)
{
    vStyle = aCap;
    remake();
}

// Each setter rebuilds the whole pen from the three stored values.
void TGeometryPen::remake() { canvas_.SetPen(TSectionPen{vColor, vWidth, TPenDash::Solid, vStyle}); }

void TStrokeList::Line(QPoint aFrom, QPoint aTo, int aColour, TStrokeWidth aWidth, int aCap)
{
    TStroke s;
    s.From = aFrom;
    s.To = aTo;
    s.Colour = aColour;
    s.Width = aWidth;
    s.Cap = aCap;
    Strokes.push_back(s);
}

void TStrokeList::Arc(QPoint aCentre, int aRadius, QPoint aStart, QPoint aEnd, int aColour, TStrokeWidth aWidth,
                      int aCap, bool aClockwise)
{
    TStroke s;
    s.IsArc = true;
    s.Centre = aCentre;
    s.Radius = aRadius;
    // Clockwise arcs are stored with their ends swapped, so each stored arc runs counter-clockwise
    // from From to To.
    s.From = aClockwise ? aEnd : aStart;
    s.To = aClockwise ? aStart : aEnd;
    s.Colour = aColour;
    s.Width = aWidth;
    s.Cap = aCap;
    Strokes.push_back(s);
}

void TStrokeList::Ineffective(QPoint aFrom, QPoint aTo, bool aAlongX, TStrokeWidth aWidth)
{
    // A zone with no length along the given axis is not recorded.
    if (aAlongX ? aFrom.x() != aTo.x() : aFrom.y() != aTo.y())
        Line(aFrom, aTo, scIneffective, aWidth);
}

void PaintStrokes(TSectionCanvas &aCanvas, const std::vector<TStroke> &aStrokes, const TPenWidths &aWidths,
                  const TSectionColours &aColours)
{
    TGeometryPen pen(aCanvas);
    for (const TStroke &s : aStrokes) {
        pen.SetColor(aColours[s.Colour]);
        pen.SetWidth(s.Width == TStrokeWidth::Full ? aWidths.Full
                                                   : s.Width == TStrokeWidth::Red1 ? aWidths.Red1 : aWidths.Red2);
        pen.SetStyle(s.Cap);
        if (s.IsArc)
            aCanvas.Arc(s.Centre, s.Radius, s.From, s.To);
        else
            aCanvas.Line(s.From, s.To);
    }
}

void PaintBackToBack(TSectionCanvas &aCanvas, const std::vector<TStroke> &aStrokes, int aX0, double aGap,
                     double aStep, const TPenWidths &aWidths, const TSectionColours &aColours)
{
    // The shift is half the gap plus half the pen width, so the web's painted face lies gap/2 from
    // aX0. For example, S 1 cm, step 20 and Full 4 px give 10 + 2 = 12 px.
    const int shift = RoundPx(aGap / 2 * aStep + aWidths.Full / 2.0);
    std::vector<TStroke> right = aStrokes;
    const QPoint moved(shift, 0);
    for (TStroke &s : right) {
        s.From += moved;
        s.To += moved;
        s.Centre += moved;
    }
    PaintStrokes(aCanvas, right, aWidths, aColours);
    // The left copy is taken after the shift, so it mirrors the shifted strokes.
    std::vector<TStroke> left = right;
    // Reflects in x = aX0: with aX0 100, x 112 becomes 88.
    auto mirror = [aX0](QPoint &p) { p.setX(2 * aX0 - p.x()); };
    for (TStroke &s : left) {
        mirror(s.From);
        mirror(s.To);
        mirror(s.Centre);
        if (s.IsArc) // still counter-clockwise after the mirror
            std::swap(s.From, s.To);
    }
    PaintStrokes(aCanvas, left, aWidths, aColours);
}

TPenWidths PenWidths(double t, double tred1, double tred2, double aStep)
{
    TPenWidths w;
    ComputePenWidths(w.Full, w.Red1, w.Red2, t, tred1, tred2, aStep);
    return w;
}
