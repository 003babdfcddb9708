/*
 * Draws the small white-background pictures of the beam-column pages. The formula pictures come
 * from a table of picture names and notations, which is measured and then drawn through the
 * SignText routines. The load-level and moment-direction pictures sit over an end view of a
 * channel or a back-to-back pair, and the moment diagrams are drawn along a horizontal member
 * line. Each function makes its own image and painter and keeps no state between calls; they share
 * only the drawing helpers below.
 */
#include "BeamColumnPictures.h"

#include <QPainter>
#include <QPainterPath>

#include "widgets/SignText.h"

// Each row pairs a picture name with the notation that FormulaPicture draws for it. In the
// notation, an exponent is set between "^" marks.
const TFormulaPicture BeamColumnFormulas[] = {
    {"formulaEC3_bc_1", "N.Ed./N.c,Rd. + M.s,Ed./M.c,y,Rd. ≤ 1"},
    {"formulaEC3_bc_2", "N.Ed./N.c,Rd,net. + M.s,Ed./M.c,y,Rd,net. ≤ 1"},
    {"formulaEC3_bc_3", "(N.Ed./N.b,Rd.)^0.8^ + (M.y,Ed./M.b,Rd.)^0.8^ ≤ 1"},
    {"formulaEC3_bc_4_1", "N.Ed./(χ.y.N.Rk./γ.M1.) + k.yy.M.y,Ed./(χ.LT.M.y,Rk./γ.M1.) + k.yz.M.z,Ed./(M.z,Rk./γ.M1.) ≤ 1"},
    {"formulaEC3_bc_4_2", "N.Ed./(χ.y.N.Rk./γ.M1.) + k.yy.M.y,Ed./(χ.LT.M.y,Rk./γ.M1.) ≤ 1"},
    {"formulaEC3_bc_5_1", "N.Ed./(χ.z.N.Rk./γ.M1.) + k.zy.M.y,Ed./(χ.LT.M.y,Rk./γ.M1.) + k.zz.M.z,Ed./(M.z,Rk./γ.M1.) ≤ 1"},
    {"formulaEC3_bc_5_2", "N.Ed./(χ.z.N.Rk./γ.M1.) + k.zy.M.y,Ed./(χ.LT.M.y,Rk./γ.M1.) ≤ 1"},
    {"formulaAISI_bc_1", "P/P.a. + M/M.a. ≤ 1"},
    {"formulaSP260_bc_1a", "N/(A.e.R.y.γ.c.) + M.x./(W.x.R.y.γ.c.) ≤ 1"},
    {"formulaSP260_bc_1b", "N/(A.e.R.y.γ.c.) + M/(W.d.R.y.γ.c.) ≤ 1"},
    {"formulaSP260_bc_2a", "N/(A.efn.R.y.γ.c.γ.c,c.) + M.x./(W.x,net.R.y.γ.c.) ≤ 1"},
    {"formulaSP260_bc_2b", "N/(A.efn.R.y.γ.c.γ.c,c.) + M/(W.d,net.R.y.γ.c.) ≤ 1"},
    {"formulaSP260_bc_3", "N.1.e.1./(W.1,y.R.y.γ.c.) + N.1./(A.1.R.y.γ.c.) + M.1./(W.1,x.R.y.γ.c.) ≤ 1"},
    {"formulaSP260_bc_4", "(N/(φ.min.A.e.R.y.γ.c.))^0.8^ + (M/(χ.LT.W.eff.R.y.γ.c.))^0.8^ ≤ 1"},
};
// The count comes from the array size, so adding a row needs no other change.
const int BeamColumnFormulaCount = int(sizeof(BeamColumnFormulas) / sizeof(BeamColumnFormulas[0]));

namespace {

// An opaque RGB32 image filled white, the ground of every picture here.
QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The line is drawn with the current pen. The head is a triangle 7 px long and 7 px wide at the
// tip, built from the unit direction d and its normal n, and it is always filled black whatever
// the pen colour.
void arrow(QPainter &p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - 7 * d + 3.5 * n);
    head.lineTo(to - 7 * d - 3.5 * n);
    head.closeSubpath();
    p.fillPath(head, Qt::black);
}

// A back-to-back pair seen from its end, 60 × 60 around (cx, cy).
void pairSection(QPainter &p, double cx, double cy)
{
    // Each side draws one channel, mirrored by side = ±1. The web sits at cx ± 2, which leaves a 4
    // px gap between the webs, the flanges run out to cx ± 20 at cy ∓ 30, and the lips are 4 px
    // long.
    p.setPen(QPen(Qt::black, 2));
    for (int side : {-1, 1}) {
        QPainterPath c;
        c.moveTo(cx + side * 20, cy - 26);
        c.lineTo(cx + side * 20, cy - 30);
        c.lineTo(cx + side * 2, cy - 30);
        c.lineTo(cx + side * 2, cy + 30);
        c.lineTo(cx + side * 20, cy + 30);
        c.lineTo(cx + side * 20, cy + 26);
        p.drawPath(c);
    }
}

// A single lipped channel seen from its end.
void channelSection(QPainter &p, double cx, double cy)
{
    // The web is at cx - 8, the flanges reach cx + 14, and the lips turn back 4 px.
    p.setPen(QPen(Qt::black, 2));
    QPainterPath c;
    c.moveTo(cx + 14, cy - 26);
    c.lineTo(cx + 14, cy - 30);
    c.lineTo(cx - 8, cy - 30);
    c.lineTo(cx - 8, cy + 30);
    c.lineTo(cx + 14, cy + 30);
    c.lineTo(cx + 14, cy + 26);
    p.drawPath(c);
}

} // namespace

QImage FormulaPicture(const QString &aNotation)
{
    // The size is measured on a 10 × 10 probe image because a QPainter needs a device. The same 15
    // px font and draw parameters are set on both painters, so the measured size fits what is
    // drawn.
    QImage probe = blank(10, 10);
    QPainter measure(&probe);
    QFont f = measure.font();
    f.setPixelSize(15);
    measure.setFont(f);
    // Points between digits ("^0.8^") are decimal points.
    TExtentedDrawParams notation;
    notation.DecimalPointsAsText = true;
    const QPoint size = MeasureSignText(measure, aNotation, notation);
    measure.end();
    // The margin is 4 px left and right and 3 px top and bottom, which matches the text rectangle
    // at (4, 3).
    QImage image = blank(size.x() + 8, size.y() + 6);
    QPainter p(&image);
    p.setFont(f);
    p.setPen(Qt::black);
    QRect r(4, 3, size.x(), size.y());
    DrawSignText(p, aNotation, r, 0, notation);
    return image;
}

QImage LoadLevelPicture(int aCode)
{
    QImage image = blank(80, 90);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Codes 30 and above draw the pair; all lower codes draw the single channel.
    const bool dbl = aCode >= 30;
    if (dbl) pairSection(p, 40, 50);
    else channelSection(p, 40, 50);
    // Where the load acts: at the upper flange, the shear centre or the lower flange.
    const int level = aCode % 10;
    double y = 20, x = 40;
    if (dbl) y = level == 0 ? 50 : level == 1 ? 20 : 80;
    else {
        y = level == 1 || level == 0 ? 20 : level == 2 ? 50 : 80;
        if (aCode == 10) x = 28; // the shear centre lies outside the web
        if (aCode / 10 == 2) x = 50; // load through the centroid line
    }
    p.setPen(QPen(Qt::red, 2));
    // The arrow comes down from 18 px above the point, and its start is clamped to y 2 so that it
    // stays inside the image.
    arrow(p, QPointF(x, y - 18 < 2 ? 2 : y - 18), QPointF(x, y));
    p.setBrush(Qt::red);
    p.drawEllipse(QPointF(x, y), 2.5, 2.5);
    return image;
}

QImage MomentDiagramPicture(int aKind)
{
    QImage image = blank(120, 70);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    // The diagram starts and ends on this axis at y 35, and closeSubpath joins it back to (10,
    // 35).
    p.drawLine(10, 35, 110, 35); // the member
    p.setPen(QPen(Qt::blue, 1.5));
    QPainterPath m;
    m.moveTo(10, 35);
    // Only kinds 1, 2 and 3 are named. Every other value, 4 included, draws the parabola of the
    // default branch.
    switch (aKind) {
    case 1: // linear, M and ψ·M at the ends
        m.lineTo(10, 10);
        m.lineTo(110, 50);
        m.lineTo(110, 35);
        break;
    case 2: // general case
        m.lineTo(10, 25);
        m.cubicTo(40, 0, 80, 5, 110, 30);
        m.lineTo(110, 35);
        break;
    case 3: // point load at mid-span: Cmy,0 = 1 - 0.18 N/Ncr (EN 1993-1-1 Table A.2)
        m.lineTo(60, 8);
        m.lineTo(110, 35);
        break;
    default: // uniform load, parabola: Cmy,0 = 1 + 0.03 N/Ncr (EN 1993-1-1 Table A.2)
        m.quadTo(60, -15, 110, 35);
        break;
    }
    m.closeSubpath();
    p.drawPath(m);
    return image;
}

QImage MomentDirectionPicture(int aMode, bool aEccentricity)
{
    QImage image = blank(90, 70);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    channelSection(p, 45, 35);
    p.setPen(QPen(Qt::red, 2));
    // Mode 1 places the mark at the upper fibre (y 12); any other mode places it at the lower
    // fibre (y 58).
    const double y = aMode == 1 ? 12 : 58;
    // An eccentricity is shown as a filled dot at that fibre. A moment is shown as a 120° arc with
    // an arrowhead at one end.
    if (aEccentricity) {
        p.setBrush(Qt::red);
        p.drawEllipse(QPointF(45, y), 3, 3);
    } else {
        p.setBrush(Qt::NoBrush);
        // Qt measures arc angles in sixteenths of a degree, counter-clockwise from three o'clock,
        // so the arc starts at 30° or at 210°.
        p.drawArc(QRectF(20, 10, 50, 50), aMode == 1 ? 30 * 16 : 210 * 16, 120 * 16);
        arrow(p, aMode == 1 ? QPointF(28, 22) : QPointF(62, 48), aMode == 1 ? QPointF(24, 28) : QPointF(66, 42));
    }
    return image;
}
