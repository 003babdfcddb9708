// The thin drawing surface of the section pictures: pens, lines, arcs, filled
// rectangles and labels at pixel positions. One realisation paints through a
// QPainter (a widget or a QImage, on any thread), one records the calls for
// tests.
#pragma once

#include <vector>

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

// End caps of a pen.
enum TPenCap : int {
    capRound = 0,
    capSquare = 256,
    capFlat = 512,
};

enum class TPenDash { Solid, DashDot };

struct TSectionPen {
    QColor Colour = Qt::black;
    int Width = 1;           // px; pens wider than 1 px are always solid
    TPenDash Dash = TPenDash::Solid;
    int Cap = capFlat;       // TPenCap; joins are round
    bool operator==(const TSectionPen &) const = default;
};

class TSectionCanvas {
public:
    virtual ~TSectionCanvas() = default;
    virtual void SetPen(const TSectionPen &aPen) = 0;
    virtual TSectionPen Pen() const = 0;
    virtual void SetFontColour(const QColor &aColour) = 0;
    virtual void Line(QPoint aFrom, QPoint aTo) = 0;
    // The arc of the circle about aCentre with aRadius, counter-clockwise on
    // the screen from the ray through aStart to the ray through aEnd.
    virtual void Arc(QPoint aCentre, int aRadius, QPoint aStart, QPoint aEnd) = 0;
    virtual void FillRect(const QRect &aRect, const QColor &aColour) = 0;
    // A label with the top-left corner of its text at (x, y).
    virtual void TextOut(int x, int y, const QString &aText) = 0;
};

// The labels' font: one fixed sans font of 11 pixels.
class QFont;
QFont SectionLabelFont();

// Paints through a QPainter; antialiasing off.
class TPainterSectionCanvas : public TSectionCanvas {
public:
    explicit TPainterSectionCanvas(QPainter &aPainter);
    void SetPen(const TSectionPen &aPen) override;
    TSectionPen Pen() const override { return pen_; }
    void SetFontColour(const QColor &aColour) override { fontColour_ = aColour; }
    void Line(QPoint aFrom, QPoint aTo) override;
    void Arc(QPoint aCentre, int aRadius, QPoint aStart, QPoint aEnd) override;
    void FillRect(const QRect &aRect, const QColor &aColour) override;
    void TextOut(int x, int y, const QString &aText) override;

private:
    QPainter &painter_;
    TSectionPen pen_;
    QColor fontColour_ = Qt::black;
};

// One recorded call.
struct TDrawCall {
    enum Kind { Line, Arc, Fill, Text } kind = Line;
    TSectionPen pen;     // Line, Arc
    QPoint from, to;     // Line; Arc: start and end points
    QPoint centre;       // Arc
    int radius = 0;      // Arc
    QRect rect;          // Fill
    QColor colour;       // Fill: fill colour; Text: font colour
    QString text;        // Text
    QPoint at;           // Text: top-left corner
};

// Records every call in order.
class TRecordingSectionCanvas : public TSectionCanvas {
public:
    void SetPen(const TSectionPen &aPen) override { pen_ = aPen; }
    TSectionPen Pen() const override { return pen_; }
    void SetFontColour(const QColor &aColour) override { fontColour_ = aColour; }
    void Line(QPoint aFrom, QPoint aTo) override;
    void Arc(QPoint aCentre, int aRadius, QPoint aStart, QPoint aEnd) override;
    void FillRect(const QRect &aRect, const QColor &aColour) override;
    void TextOut(int x, int y, const QString &aText) override;

    std::vector<TDrawCall> Calls;

private:
    TSectionPen pen_;
    QColor fontColour_ = Qt::black;
};
