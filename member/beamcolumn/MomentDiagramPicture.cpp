/*
 * Draws the ψ moment diagram into a fixed 120 × 70 image. The image holds a shaded quadrilateral
 * running from the member axis up to M at the left end and ψ·M at the right end, a thick member
 * line along the axis, and a ψ caption under the drawing.
 */
#include "beamcolumn/MomentDiagramPicture.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "model/NumberText.h"

QImage LinearMomentDiagramPicture(double aPsi)
{
    const double psi = std::clamp(aPsi, -1.0, 1.0);
    QImage image(120, 70, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF left(MomentDiagramLeftX, MomentDiagramAxisY), right(MomentDiagramRightX, MomentDiagramAxisY);
    // Moments drawn on the upper side for M > 0: M at the left end, ψ·M at the right.
    const QPointF leftTop(MomentDiagramLeftX, MomentDiagramAxisY - MomentDiagramEndMoment);
    // The right corner sits 35 − ψ·25 pixels down. With ψ = 0.5 it lands at 22.5, above the axis.
    // With ψ = −1 it lands at 60, below the axis, so the closed path crosses the axis and shows
    // two opposite triangles.
    const QPointF rightTop(MomentDiagramRightX, MomentDiagramAxisY - psi * MomentDiagramEndMoment);
    QPainterPath m;
    m.moveTo(left);
    m.lineTo(leftTop);
    m.lineTo(rightTop);
    m.lineTo(right);
    m.closeSubpath();
    p.fillPath(m, QColor(200, 215, 255));
    p.setPen(QPen(Qt::blue, 1.5));
    p.drawPath(m);
    p.setPen(QPen(Qt::black, 2));
    // This line is drawn after the fill and the blue outline, so the black member line covers the
    // outline's edge along the axis.
    p.drawLine(left, right); // the member
    p.setPen(Qt::black);
    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);
    // The caption prints the clamped psi, not aPsi.
    p.drawText(QRectF(0, 58, 120, 12), Qt::AlignCenter, QString::fromUtf8("ψ = ") + numtext::FloatToStr(psi));
    return image;
}
