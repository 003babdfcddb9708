// The shared kit of the outline drawers: the colour table, the geometric pen,
// the mapping of section points to pixels and the strokes of one outline,
// painted in order and, for the back-to-back sections, shifted and mirrored.
#pragma once

#include <array>
#include <vector>

#include <QColor>
#include <QPoint>

#include "SectionCanvas.h"
#include "SectionLayout.h"

// The palette of every drawing.
using TSectionColours = std::array<QColor, 9>;
enum TSectionColourEntry : int {
    scOutline = 0,     // outline of the full section
    scEffective = 1,   // effective parts
    scIneffective = 2, // ineffective parts (light blue)
    scHole = 3,        // bolt holes over the plate (light grey)
    scHoleTick = 4,    // centre ticks of the holes (dark grey)
    scAxes = 5,        // main axes and labels (navy)
    scAxes2 = 6,       // principal axes and labels (green)
    scMarks = 7,       // centroid and shear-centre marks (orange)
    scGrid = 8,        // grid (silver)
};
extern const TSectionColours SectionColours;

// The colour table of a full drawing: effective and ineffective parts in the
// outline colour.
TSectionColours FullSectionColours(const TSectionColours &aColours);

// A geometric pen on a canvas: every change remakes the pen (solid, round
// joins); the pen that was in use before comes back when it is destroyed.
class TGeometryPen {
public:
    explicit TGeometryPen(TSectionCanvas &aCanvas);
    ~TGeometryPen();
    TGeometryPen(const TGeometryPen &) = delete;
    TGeometryPen &operator=(const TGeometryPen &) = delete;
    void SetWidth(int aWidth);
    void SetColor(const QColor &aColor);
    void SetStyle(int aCap);

private:
    void remake();
    TSectionCanvas &canvas_;
    TSectionPen origin_;
    int vWidth = 0;
    QColor vColor = Qt::black;
    int vStyle = capFlat;
};

// Section point (cm, x to the flange tips, y up) to pixels at the origin
// (X0, Y0) and Step px/cm, halves to even.
struct TPixelMap {
    int X0 = 0, Y0 = 0;
    double Step = 1;
    QPoint At(double x, double y) const { return {RoundPx(X0 + x * Step), RoundPx(Y0 - y * Step)}; }
    // A point along a lip or a return: the rounded start plus the rounded offset.
    QPoint Along(QPoint aStart, double dx, double dy) const
    {
        return aStart + QPoint(RoundPx(dx * Step), RoundPx(-dy * Step));
    }
    int Length(double d) const { return RoundPx(d * Step); }
};

enum class TStrokeWidth { Full, Red1, Red2 };

struct TStroke {
    bool IsArc = false;
    QPoint From, To;   // line ends; arc start and end (counter-clockwise on the screen)
    QPoint Centre;
    int Radius = 0;
    int Colour = scEffective; // entry of the colour table
    TStrokeWidth Width = TStrokeWidth::Full;
    int Cap = capFlat;
};

struct TPenWidths {
    int Full = 1, Red1 = 1, Red2 = 1;
};

class TStrokeList {
public:
    void Line(QPoint aFrom, QPoint aTo, int aColour, TStrokeWidth aWidth, int aCap = capFlat);
    // The arc of the corner about aCentre from aStart to aEnd; aClockwise
    // arcs are stored from aEnd to aStart so that each is drawn
    // counter-clockwise on the screen.
    void Arc(QPoint aCentre, int aRadius, QPoint aStart, QPoint aEnd, int aColour, TStrokeWidth aWidth, int aCap,
             bool aClockwise = false);
    // An ineffective part, only when its ends differ in the coordinate along
    // the plate (aAlongX: x, otherwise y).
    void Ineffective(QPoint aFrom, QPoint aTo, bool aAlongX, TStrokeWidth aWidth);
    std::vector<TStroke> Strokes;
};

// Paints the strokes with one geometric pen.
void PaintStrokes(TSectionCanvas &aCanvas, const std::vector<TStroke> &aStrokes, const TPenWidths &aWidths,
                  const TSectionColours &aColours);

// The two channels of a back-to-back section drawn from the strokes of one
// channel built at the plane of symmetry aX0: the right one moved right by
// Round(S/2·step + Wfull/2), the left one its mirror about aX0.
void PaintBackToBack(TSectionCanvas &aCanvas, const std::vector<TStroke> &aStrokes, int aX0, double aGap,
                     double aStep, const TPenWidths &aWidths, const TSectionColours &aColours);

TPenWidths PenWidths(double t, double tred1, double tred2, double aStep);
