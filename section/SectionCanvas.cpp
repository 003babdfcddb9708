/*
 * Implements the two section canvases. One turns pens, arcs and labels into QPainter calls. The
 * other appends each call to Calls, together with the current pen or font colour, so tests can
 * inspect it. Both keep the last pen and font colour themselves. The painter version also pushes
 * the pen into the QPainter at once, and a label borrows the painter's pen only while its text is
 * drawn.
 */
#include "SectionCanvas.h"

#include <cmath>
#include <numbers>

#include <QFont>
#include <QPainter>
#include <QPen>

namespace {

constexpr int LabelFontPixels = 11;

// Any value other than capRound and capSquare gives a flat cap, including capFlat and unknown
// codes.
Qt::PenCapStyle qtCap(int aCap)
{
    switch (aCap) {
    case capRound:
        return Qt::RoundCap;
    case capSquare:
        return Qt::SquareCap;
    default:
        return Qt::FlatCap;
    }
}

// Screen angle of the ray from c through p, degrees counter-clockwise from +x.
double screenAngle(QPoint c, QPoint p) { return std::atan2(double(c.y() - p.y()), double(p.x() - c.x())) * 180 / std::numbers::pi; }

} // namespace

QFont SectionLabelFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(LabelFontPixels);
    return font;
}

TPainterSectionCanvas::TPainterSectionCanvas(QPainter &aPainter) : painter_(aPainter)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setFont(SectionLabelFont());
    painter_.setBrush(Qt::NoBrush);
    // Applies the default pen (black, 1 px, solid, flat cap) to the painter, so drawing before any
    // SetPen already matches Pen().
    SetPen(pen_);
}

void TPainterSectionCanvas::SetPen(const TSectionPen &aPen)
{
    pen_ = aPen;
    QPen pen(aPen.Colour);
    // A width of 0 or less is painted at 1 px. DashDot is honoured only at width 1 or less, so
    // width 3 with DashDot gives a solid 3 px line.
    pen.setWidth(std::max(aPen.Width, 1));
    pen.setStyle(aPen.Dash == TPenDash::DashDot && aPen.Width <= 1 ? Qt::DashDotLine : Qt::SolidLine);
    pen.setCapStyle(qtCap(aPen.Cap));
    pen.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(pen);
}

void TPainterSectionCanvas::Line(QPoint aFrom, QPoint aTo) { painter_.drawLine(aFrom, aTo); }

void TPainterSectionCanvas::Arc(QPoint aCentre, int aRadius, QPoint aStart, QPoint aEnd)
{
    // An end point on the centre has no defined angle; in that case, or with no radius, nothing is
    // drawn.
    if (aRadius <= 0 || aStart == aCentre || aEnd == aCentre)
        return;
    const double start = screenAngle(aCentre, aStart);
    // The span is wrapped into (0, 360], counter-clockwise from the start. For example, start 90°
    // and end 0° give −90, which becomes 270. Equal start and end angles give 360, and nothing is
    // drawn.
    double span = screenAngle(aCentre, aEnd) - start;
    while (span <= 0)
        span += 360;
    if (span >= 360)
        return;
    const QRect box(aCentre.x() - aRadius, aCentre.y() - aRadius, 2 * aRadius, 2 * aRadius);
    // QPainter takes angles in sixteenths of a degree, positive counter-clockwise.
    painter_.drawArc(box, int(std::lround(start * 16)), int(std::lround(span * 16)));
}

void TPainterSectionCanvas::FillRect(const QRect &aRect, const QColor &aColour) { painter_.fillRect(aRect, aColour); }

void TPainterSectionCanvas::TextOut(int x, int y, const QString &aText)
{
    // The label is drawn with the font colour as pen, and the drawing pen is put back afterwards.
    // Adding the ascent turns the top-left corner into the baseline that drawText expects.
    const QPen pen = painter_.pen();
    painter_.setPen(fontColour_);
    painter_.drawText(QPoint(x, y + painter_.fontMetrics().ascent()), aText);
    painter_.setPen(pen);
}

void TRecordingSectionCanvas::Line(QPoint aFrom, QPoint aTo)
{
    // Line and Arc records copy the current pen. Fill records no pen, and Text records the font
    // colour instead.
    TDrawCall c;
    c.kind = TDrawCall::Line;
    c.pen = pen_;
    c.from = aFrom;
    c.to = aTo;
    Calls.push_back(c);
}

void TRecordingSectionCanvas::Arc(QPoint aCentre, int aRadius, QPoint aStart, QPoint aEnd)
{
    TDrawCall c;
    c.kind = TDrawCall::Arc;
    c.pen = pen_;
    c.centre = aCentre;
    c.radius = aRadius;
    c.from = aStart;
    c.to = aEnd;
    Calls.push_back(c);
}

void TRecordingSectionCanvas::FillRect(const QRect &aRect, const QColor &aColour)
{
    TDrawCall c;
    c.kind = TDrawCall::Fill;
    c.rect = aRect;
    c.colour = aColour;
    Calls.push_back(c);
}

void TRecordingSectionCanvas::TextOut(int x, int y, const QString &aText)
{
    TDrawCall c;
    c.kind = TDrawCall::Text;
    c.at = QPoint(x, y);
    c.text = aText;
    c.colour = fontColour_;
    Calls.push_back(c);
}
