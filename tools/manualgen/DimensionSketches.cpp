#include "DimensionSketches.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "section/DrawSection.h"

namespace {

const QColor DimensionColour(0x1f, 0x3f, 0x8f);
const QColor AxisColour(0x70, 0x70, 0x70);
const QColor GussetColour(0xd8, 0xd8, 0xd8);
constexpr double ArrowLength = 9, ArrowHalfWidth = 3.2;
constexpr double ExtensionGap = 3, ExtensionOvershoot = 6; // px
constexpr double LabelGap = 4;                             // px between a dimension line and its symbol
// Image pixels per sketch pixel: the sketches are drawn in sketch pixels on
// images of twice the resolution, so that they print sharp.
constexpr int Zoom = 2;

// A net-section drawing of the program placed in a sketch: pixel positions of
// section coordinates (cm, the drawing's axes: x from the web centre line of
// one channel, y from the centre line of flange 1 upwards).
struct TPlacedSection {
    QPointF origin;      // the drawing's origin in the sketch
    double step = 0;     // sketch px per cm
    double webShift = 0; // sketch px from the plane of symmetry to the web centre line (pairs)

    QPointF at(double x, double y) const { return origin + QPointF(webShift + x * step, -y * step); }
};

// The drawing is made on a box Zoom times aBox, as the program would draw it
// on a box of that size, and shown on aBox.
TPlacedSection placeSection(QPainter &p, QPointF aOffset, QSize aBox, const TProfile &aProfile,
                            const TGeometry4Draw &aGeometry)
{
    const QSize box = aBox * Zoom;
    QImage picture = SectionPicture(TDrawType::dtNetSection, aProfile, aGeometry, TDrawSectionOpts{}, box.width(),
                                    box.height());
    picture.setDevicePixelRatio(Zoom);
    p.drawImage(aOffset, picture);
    const TSectionLayout l = PrepareSectionScale(box.width(), box.height(), aProfile, aGeometry);
    TPlacedSection s;
    s.origin = aOffset + QPointF(l.OriginX, l.OriginY) / Zoom;
    s.step = l.GridStep / Zoom;
    if (IsDoubleProfile(aProfile.ProfileType))
        s.webShift = double(DoubleWebHoleOffset(l.SectionThickness, aProfile.S, l.GridStep)) / Zoom;
    return s;
}

TGeometry4Draw holesGeometry(const TSectionHoleArrangement &aHoles)
{
    TGeometry4Draw g; // untagged: the drawing takes the all-effective geometry of the profile
    g.Holes = aHoles;
    SetGeometryCentresUnknown(g);
    SetNetSectionCentre(g, UnknownCentre, UnknownCentre);
    return g;
}

// A white image of aWidth × aHeight sketch pixels.
QImage whiteImage(int aWidth, int aHeight)
{
    QImage image(aWidth * Zoom, aHeight * Zoom, QImage::Format_RGB32);
    image.setDevicePixelRatio(Zoom);
    image.fill(Qt::white);
    return image;
}

QFont symbolFont(int aPixels)
{
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setItalic(true);
    f.setPixelSize(aPixels);
    return f;
}

// A symbol such as "a1" or "p2": its letters, then its index as a subscript;
// "b_f1" writes the index after the underscore ("f1"). A lone digit (a row
// number) is written upright. Centred on aCentre.
void symbol(QPainter &p, QPointF aCentre, const QString &aSymbol)
{
    const qsizetype underscore = aSymbol.indexOf(QLatin1Char('_'));
    qsizetype split = aSymbol.size();
    while (split > 1 && aSymbol.at(split - 1).isDigit())
        --split;
    const QString base = underscore > 0 ? aSymbol.left(underscore) : aSymbol.left(split);
    const QString index = underscore > 0 ? aSymbol.mid(underscore + 1) : aSymbol.mid(split);
    QFont baseFont = symbolFont(17), indexFont = symbolFont(12);
    if (base.at(0).isDigit())
        baseFont.setItalic(false);
    indexFont.setItalic(false);
    const QFontMetricsF bm(baseFont), im(indexFont);
    const double width = bm.horizontalAdvance(base) + (index.isEmpty() ? 0 : im.horizontalAdvance(index) + 1);
    const double left = aCentre.x() - width / 2, baseline = aCentre.y() + bm.ascent() / 2 - 1;
    p.setPen(DimensionColour);
    p.setFont(baseFont);
    p.drawText(QPointF(left, baseline), base);
    if (!index.isEmpty()) {
        p.setFont(indexFont);
        p.drawText(QPointF(left + bm.horizontalAdvance(base) + 1, baseline + 4), index);
    }
}

// Half the extent of a symbol's box along a unit direction: how far its
// centre must stand off a line so that the text clears it.
double symbolReach(const QString &aSymbol, QPointF aDirection)
{
    const double halfWidth = 6.0 * aSymbol.size(), halfHeight = 9;
    return std::abs(aDirection.x()) * halfWidth + std::abs(aDirection.y()) * halfHeight;
}

void arrowHead(QPainter &p, QPointF aTip, QPointF aDirection)
{
    const QPointF normal(-aDirection.y(), aDirection.x());
    const QPointF back = aTip - aDirection * ArrowLength;
    QPainterPath path;
    path.moveTo(aTip);
    path.lineTo(back + normal * ArrowHalfWidth);
    path.lineTo(back - normal * ArrowHalfWidth);
    path.closeSubpath();
    p.fillPath(path, DimensionColour);
}

QPointF unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF();
}

// A dimension of aFrom and aTo measured along aOrientation (Qt::Vertical:
// their heights), its line at aLineAt (x of a vertical, y of a horizontal
// dimension), with extension lines, arrows and the symbol beside the line on
// the side away from the points. A line too short for two arrows inside
// gets them from outside.
void dimension(QPainter &p, TDimensionSketch &aSketch, const QString &aSymbol, QPointF aFrom, QPointF aTo,
               Qt::Orientation aOrientation, double aLineAt)
{
    aSketch.dimensions.push_back({aSymbol, aFrom, aTo});
    const bool vertical = aOrientation == Qt::Vertical;
    const QPointF a = vertical ? QPointF(aLineAt, aFrom.y()) : QPointF(aFrom.x(), aLineAt);
    const QPointF b = vertical ? QPointF(aLineAt, aTo.y()) : QPointF(aTo.x(), aLineAt);
    const double away = vertical ? aLineAt - aFrom.x() : aLineAt - aFrom.y();
    const QPointF out = vertical ? QPointF(away < 0 ? -1 : 1, 0) : QPointF(0, away < 0 ? -1 : 1);
    const QPointF along = unit(b - a);
    p.setPen(QPen(DimensionColour, 1));
    p.drawLine(aFrom + out * ExtensionGap, a + out * ExtensionOvershoot);
    p.drawLine(aTo + out * ExtensionGap, b + out * ExtensionOvershoot);
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (length > 2.5 * ArrowLength) {
        p.drawLine(a, b);
        arrowHead(p, a, -along);
        arrowHead(p, b, along);
    } else {
        p.drawLine(a - along * 2.5 * ArrowLength, b + along * 2.5 * ArrowLength);
        arrowHead(p, a, along);
        arrowHead(p, b, -along);
    }
    symbol(p, (a + b) / 2 + out * (LabelGap + symbolReach(aSymbol, out)), aSymbol);
}

// A mark without a measure (an angle, a radius): recorded with both points
// at aAt, so that a test finds the symbol where it points.
void mark(TDimensionSketch &aSketch, const QString &aSymbol, QPointF aAt)
{
    aSketch.dimensions.push_back({aSymbol, aAt, aAt});
}

// The interior angle at aCorner between the directions aFirst and aSecond
// (degrees, counter-clockwise on the sketch, aSecond after aFirst): an arc
// of aRadius px with its symbol beyond the arc's middle.
void angleMark(QPainter &p, TDimensionSketch &aSketch, const QString &aSymbol, QPointF aCorner, double aFirst,
               double aSpan, double aRadius)
{
    p.setPen(QPen(DimensionColour, 1));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(aCorner - QPointF(aRadius, aRadius), QSizeF(2 * aRadius, 2 * aRadius)), int(aFirst * 16),
              int(aSpan * 16));
    const double middle = (aFirst + aSpan / 2) * M_PI / 180;
    const QPointF towards(std::cos(middle), -std::sin(middle));
    symbol(p, aCorner + towards * (aRadius + LabelGap + symbolReach(aSymbol, towards)), aSymbol);
    mark(aSketch, aSymbol, aCorner + towards * aRadius);
}

// A leader from its symbol at aLabel to aTip on the drawing, with an arrow at the tip.
void leader(QPainter &p, TDimensionSketch &aSketch, const QString &aSymbol, QPointF aTip, QPointF aLabel)
{
    const QPointF along = unit(aTip - aLabel);
    p.setPen(QPen(DimensionColour, 1));
    p.drawLine(aLabel + along * symbolReach(aSymbol, along), aTip);
    arrowHead(p, aTip, along);
    symbol(p, aLabel, aSymbol);
    mark(aSketch, aSymbol, aTip);
}

// A thickness across a plate from aFrom to aTo (a horizontal pair of points):
// arrows from outside, the symbol beyond the arrow at aTo, clear of the plate.
void thickness(QPainter &p, TDimensionSketch &aSketch, const QString &aSymbol, QPointF aFrom, QPointF aTo)
{
    aSketch.dimensions.push_back({aSymbol, aFrom, aTo});
    const QPointF along = unit(aTo - aFrom);
    p.setPen(QPen(DimensionColour, 1));
    p.drawLine(aFrom - along * 2.5 * ArrowLength, aTo + along * 2.5 * ArrowLength);
    arrowHead(p, aFrom, along);
    arrowHead(p, aTo, -along);
    symbol(p, aTo + along * (2.5 * ArrowLength + LabelGap + symbolReach(aSymbol, along)), aSymbol);
}

// A centre line of a bolt or hole through aFrom and aTo, dash-dot.
void axisLine(QPainter &p, QPointF aFrom, QPointF aTo)
{
    QPen pen(AxisColour, 1, Qt::DashDotLine);
    p.setPen(pen);
    p.drawLine(aFrom, aTo);
}

// The single lipped channel of the hole sketches (cm), aHeight deep, its
// flanges wide enough for a hole with room on both sides.
TProfile sketchChannel(double aHeight)
{
    TProfile p;
    p.ProfileType = TProfileType::LippedChannelFlate;
    p.SingleDouble = 1;
    p.LippedChannelFlate = {aHeight, 0.25, 7, 7, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3};
    return p;
}

constexpr double SketchHole = 1.3; // cm

// Cuts the white border of a finished sketch down to aMargin sketch px; the
// dimensions' points follow, in pixels of the image.
TDimensionSketch trimmed(TDimensionSketch aSketch, int aMargin = 8)
{
    const QImage &image = aSketch.image;
    const QRgb white = qRgb(255, 255, 255);
    QRect used;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != white)
                used |= QRect(x, y, 1, 1);
    const int margin = aMargin * Zoom;
    const QRect kept = used.adjusted(-margin, -margin, margin, margin).intersected(image.rect());
    aSketch.image = image.copy(kept);
    for (TSketchDimension &d : aSketch.dimensions) {
        d.from = d.from * Zoom - kept.topLeft();
        d.to = d.to * Zoom - kept.topLeft();
    }
    return aSketch;
}

QPainter &antialiased(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    return p;
}

} // namespace

TDimensionSketch WebHolesSketch()
{
    const TProfile profile = sketchChannel(20); // deep enough for four holes
    const double t = profile.LippedChannelFlate.tg;
    TSectionHoleArrangement holes{};
    holes.NumberHolesWeb = 4;
    const double a[4] = {3.5, 4.5, 4.0, 5.0};
    std::copy(std::begin(a), std::end(a), holes.HoleSpacingWeb);
    holes.dia0w = holes.dia0f = SketchHole;

    TDimensionSketch sketch{whiteImage(400, 470), {}};
    QPainter p(&sketch.image);
    const TPlacedSection s = placeSection(p, QPointF(140, 10), QSize(250, 450), profile, holesGeometry(holes));
    antialiased(p);
    // Web holes: centres along the web from the outer face of flange 1.
    const double chainX = -t / 2 - 70 / s.step; // cm, left of the web
    QPointF previous = s.at(-t / 2, -t / 2);
    double y = -t / 2;
    for (int i = 0; i < 4; ++i) {
        y += a[i];
        axisLine(p, s.at(-t / 2 - 0.6, y), s.at(t / 2 + 0.6, y));
        const QPointF centre = s.at(0, y);
            dimension(p, sketch, QStringLiteral("a%1").arg(i + 1), previous, centre, Qt::Vertical, s.at(chainX, 0).x());
        previous = centre;
    }
    // The diameter across the top hole, inside the channel.
    const double top = y;
    dimension(p, sketch, QStringLiteral("d"), s.at(t / 2, top - SketchHole / 2), s.at(t / 2, top + SketchHole / 2),
              Qt::Vertical, s.at(t / 2, 0).x() + 26);
    p.end();
    return trimmed(sketch);
}

TDimensionSketch FlangeHolesSketch()
{
    const TProfile profile = sketchChannel(12);
    const auto &g = profile.LippedChannelFlate;
    const double t = g.tg, top = g.hg - t / 2;
    TSectionHoleArrangement holes{};
    holes.prHoleFlange1 = holes.prHoleFlange2 = 1;
    holes.bh1 = 3.5;
    holes.bh2 = 4.5;
    holes.dia0w = holes.dia0f = SketchHole;

    TDimensionSketch sketch{whiteImage(330, 390), {}};
    QPainter p(&sketch.image);
    const TPlacedSection s = placeSection(p, QPointF(40, 50), QSize(250, 290), profile, holesGeometry(holes));
    antialiased(p);
    const double x1 = holes.bh1 - t / 2, x2 = holes.bh2 - t / 2; // hole centres from the web centre line
    axisLine(p, s.at(x1, -t / 2 - 0.6), s.at(x1, t / 2 + 0.6));
    axisLine(p, s.at(x2, top - t - 0.6), s.at(x2, top + 0.6));
    // b1, b2 from the outer face of the web to the hole centres, outside the flanges.
    dimension(p, sketch, QStringLiteral("b1"), s.at(-t / 2, -t / 2), s.at(x1, -t / 2), Qt::Horizontal,
              s.at(0, -t / 2).y() + 34);
    dimension(p, sketch, QStringLiteral("b2"), s.at(-t / 2, top), s.at(x2, top), Qt::Horizontal, s.at(0, top).y() - 34);
    dimension(p, sketch, QStringLiteral("d"), s.at(x2 - SketchHole / 2, top - t), s.at(x2 + SketchHole / 2, top - t),
              Qt::Horizontal, s.at(0, top - t).y() + 30);
    p.end();
    return trimmed(sketch);
}

TDimensionSketch LippedChannelSketch()
{
    // Unequal flanges and lips, so that each symbol has its own dimension.
    TProfile profile;
    profile.ProfileType = TProfileType::LippedChannelFlate;
    profile.SingleDouble = 1;
    constexpr double hg = 14, t = 0.3, bg1 = 6, bg2 = 7, cg1 = 1.8, cg2 = 2.2, r = 0.5;
    profile.LippedChannelFlate = {hg, t, bg1, bg2, cg1, cg2, 90, 90, r, r, r, r};
    const double bottom = -t / 2, top = hg - t / 2; // outer faces of flange 1 and 2

    TDimensionSketch sketch{whiteImage(380, 470), {}};
    QPainter p(&sketch.image);
    const TPlacedSection s = placeSection(p, QPointF(70, 40), QSize(230, 400), profile, holesGeometry({}));
    antialiased(p);
    dimension(p, sketch, QStringLiteral("h"), s.at(-t / 2, bottom), s.at(-t / 2, top), Qt::Vertical,
              s.at(-t / 2, 0).x() - 36);
    const QPointF lip1(bg1 - t / 2, bottom), lip2(bg2 - t / 2, top); // outer faces of the lips, at the flanges' faces
    dimension(p, sketch, QStringLiteral("b_f1"), s.at(-t / 2, bottom), s.at(lip1.x(), bottom), Qt::Horizontal,
              s.at(0, bottom).y() + 34);
    dimension(p, sketch, QStringLiteral("b_f2"), s.at(-t / 2, top), s.at(lip2.x(), top), Qt::Horizontal,
              s.at(0, top).y() - 34);
    dimension(p, sketch, QStringLiteral("c1"), s.at(lip1.x(), bottom), s.at(lip1.x(), bottom + cg1), Qt::Vertical,
              s.at(lip1.x(), 0).x() + 30);
    dimension(p, sketch, QStringLiteral("c2"), s.at(lip2.x(), top), s.at(lip2.x(), top - cg2), Qt::Vertical,
              s.at(lip2.x(), 0).x() + 30);
    // t across the web at two fifths of the depth.
    const double yT = 0.4 * hg;
    thickness(p, sketch, QStringLiteral("t"), s.at(-t / 2, yT), s.at(t / 2, yT));
    // The interior angles between each flange and its lip, at the centre-line corners.
    const double arc = 0.9 * s.step;
    angleMark(p, sketch, QStringLiteral("α1"), s.at(bg1 - t, 0), 90, 90, arc);
    angleMark(p, sketch, QStringLiteral("α2"), s.at(bg2 - t, hg - t), 180, 90, arc);
    // r: the inner face of the corner between the web and flange 2.
    const QPointF centre(t / 2 + r, top - t - r);
    const QPointF tip = s.at(centre.x() - r * M_SQRT1_2, centre.y() + r * M_SQRT1_2);
    leader(p, sketch, QStringLiteral("r"), tip, tip + QPointF(38, 34));
    p.end();
    return trimmed(sketch);
}

TDimensionSketch LippedPairSketch()
{
    constexpr double hg = 14, t = 0.3, bg = 6, cg = 2, r = 0.5, gap = 1.0;
    TProfile profile;
    profile.ProfileType = TProfileType::DoubleLippedChannelFlate;
    profile.SingleDouble = 2;
    profile.S = gap;
    profile.DoubleLippedChannelFlate = {hg, t, bg, cg, r, gap};
    const double bottom = -t / 2, top = hg - t / 2;

    TDimensionSketch sketch{whiteImage(520, 470), {}};
    QPainter p(&sketch.image);
    const TPlacedSection s = placeSection(p, QPointF(60, 40), QSize(380, 400), profile, holesGeometry({}));
    antialiased(p);
    const double leftWeb = -2 * s.webShift / s.step; // the left channel's web centre line, cm
    const double leftLip = leftWeb + t / 2 - bg;       // outer face of the left channel's lips
    dimension(p, sketch, QStringLiteral("h"), s.at(leftLip, bottom), s.at(leftLip, top), Qt::Vertical,
              s.at(leftLip, 0).x() - 36);
    const double lip = bg - t / 2; // outer face of the right channel's lips
    dimension(p, sketch, QStringLiteral("b_f"), s.at(-t / 2, top), s.at(lip, top), Qt::Horizontal, s.at(0, top).y() - 34);
    dimension(p, sketch, QStringLiteral("c"), s.at(lip, top), s.at(lip, top - cg), Qt::Vertical, s.at(lip, 0).x() + 30);
    // S between the outer faces of the two webs, t across the right web.
    thickness(p, sketch, QStringLiteral("S"), s.at(leftWeb + t / 2, 0.3 * hg), s.at(-t / 2, 0.3 * hg));
    thickness(p, sketch, QStringLiteral("t"), s.at(-t / 2, 0.6 * hg), s.at(t / 2, 0.6 * hg));
    const QPointF centre(t / 2 + r, top - t - r);
    const QPointF tip = s.at(centre.x() - r * M_SQRT1_2, centre.y() + r * M_SQRT1_2);
    leader(p, sketch, QStringLiteral("r"), tip, tip + QPointF(38, 34));
    p.end();
    return trimmed(sketch);
}

TDimensionSketch TensionConnectionSketch()
{
    // Connection 32: two web bolt lines p2 apart, centred on the web, and a
    // bolt line in each flange at b1 from the faying face of the web; the
    // rows 1, 2 … n along the member, e1 from its end, p1 apart.
    constexpr double hg = 20, tg = 0.25, bg = 7, cg = 2, r = 0.3, gusset = 1.0;
    constexpr double p2 = 8, b1 = 3.5, e1 = 4, p1 = 6;
    constexpr int rows = 3;
    TProfile profile;
    profile.ProfileType = TProfileType::DoubleLippedChannelFlate;
    profile.SingleDouble = 2;
    profile.S = gusset;
    profile.DoubleLippedChannelFlate = {hg, tg, bg, cg, r, gusset};
    const double t = tg, bottom = -t / 2, top = hg - t / 2, middle = (bottom + top) / 2;
    TSectionHoleArrangement holes{};
    holes.NumberHolesWeb = 2;
    holes.HoleSpacingWeb[0] = (hg - p2) / 2; // from the outer face of flange 1
    holes.HoleSpacingWeb[1] = p2;
    holes.prHoleFlange1 = holes.prHoleFlange2 = 1;
    holes.bh1 = holes.bh2 = b1;
    holes.dia0w = holes.dia0f = SketchHole;

    TDimensionSketch sketch{whiteImage(900, 520), {}};
    QPainter p(&sketch.image);
    const QSize box(330, 440);
    const QPointF boxAt(10, 50);
    const TPlacedSection s = placeSection(p, boxAt, box, profile, holesGeometry(holes));
    const double step = s.step;
    // The gusset between the webs, beyond the flanges. The picture paints
    // white over its whole box, so the gusset goes on top, between the webs.
    const double plane = s.origin.x();
    p.fillRect(QRectF(QPointF(plane - gusset / 2 * step, s.origin.y() - (top + 1.5) * step),
                      QPointF(plane + gusset / 2 * step, s.origin.y() - (bottom - 1.5) * step)),
               GussetColour);
    antialiased(p);
    // Bolt axes: the web lines through both webs and the gusset, the flange
    // lines through both flanges of each channel.
    const double lineA = middle - p2 / 2, lineB = middle + p2 / 2;
    const double leftWeb = -2 * s.webShift / step; // the left channel's web centre line, cm
    for (double yLine : {lineA, lineB})
        axisLine(p, s.at(leftWeb - 1.2, yLine), s.at(1.2, yLine));
    const double xFlange = b1 - t / 2;
    for (double x : {xFlange, leftWeb - xFlange}) {
        axisLine(p, s.at(x, bottom - 0.8), s.at(x, t / 2 + 0.8));
        axisLine(p, s.at(x, top - t - 0.8), s.at(x, top + 0.8));
    }
    // p2 inside the right channel, b1 below its flange 1.
    dimension(p, sketch, QStringLiteral("p2"), s.at(0, lineA), s.at(0, lineB), Qt::Vertical, s.at(2.2, 0).x());
    dimension(p, sketch, QStringLiteral("b1"), s.at(-t / 2, bottom), s.at(xFlange, bottom), Qt::Horizontal,
              s.at(0, bottom).y() + 34);

    // Side view of the right channel's web, on the same vertical scale, the
    // member's end on the right with the gusset beyond it.
    const double endX = 740, yTop = s.at(0, top).y(), yBottom = s.at(0, bottom).y();
    const double length = e1 + (rows - 1) * p1 + 3; // cm drawn, broken off on the left
    const double startX = endX - length * step;
    p.fillRect(QRectF(QPointF(startX + 0.5 * step, yTop - 1.5 * step), QPointF(endX + 3 * step, yBottom + 1.5 * step)),
               GussetColour);
    const QPen outline(QColor(0x50, 0x20, 0xa0), 2);
    p.setPen(outline);
    p.fillRect(QRectF(QPointF(startX, yTop), QPointF(endX, yBottom)), Qt::white);
    p.drawLine(QPointF(startX, yTop), QPointF(endX, yTop));
    p.drawLine(QPointF(startX, yBottom), QPointF(endX, yBottom));
    p.drawLine(QPointF(endX, yTop), QPointF(endX, yBottom));
    // The break line at the left.
    QPainterPath brk;
    brk.moveTo(startX, yTop);
    const int zigs = 8;
    for (int i = 1; i <= zigs; ++i)
        brk.lineTo(startX + (i % 2 ? 5.0 : -5.0), yTop + (yBottom - yTop) * i / zigs);
    p.setPen(QPen(outline.color(), 1));
    p.drawPath(brk);
    const double radius = SketchHole / 2 * step;
    std::vector<double> rowX;
    for (int k = 0; k < rows; ++k)
        rowX.push_back(endX - (e1 + k * p1) * step);
    for (double x : rowX) {
        axisLine(p, QPointF(x, yTop - 0.8 * step), QPointF(x, yBottom + 0.8 * step));
        for (double yLine : {lineA, lineB}) {
            const QPointF c(x, s.at(0, yLine).y());
            p.setPen(QPen(Qt::black, 1.5));
            p.setBrush(QColor(0xc0, 0x20, 0x20));
            p.drawEllipse(c, radius, radius);
        }
        // Flange bolts seen from the side: their shanks across the flange edges.
        for (double yEdge : {yTop, yBottom}) {
            p.setPen(QPen(Qt::black, 1.5));
            p.setBrush(QColor(0xc0, 0x20, 0x20));
            p.drawRect(QRectF(x - radius, yEdge - 0.5 * step, 2 * radius, step));
        }
    }
    p.setBrush(Qt::NoBrush);
    for (double yLine : {lineA, lineB})
        axisLine(p, QPointF(startX + 8, s.at(0, yLine).y()), QPointF(endX + 1.0 * step, s.at(0, yLine).y()));
    const QStringList names{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("n")};
    for (int k = 0; k < rows; ++k)
        symbol(p, QPointF(rowX[std::size_t(k)], yTop - 1.5 * step - 14), names[k]);
    // e1 from the end to row 1, p1 between rows, below the member.
    const double below = yBottom + 1.5 * step + 18;
    const auto bolt = [&](double x) { return QPointF(x, s.at(0, lineA).y() + radius); };
    const double shank = yBottom + 0.5 * step;
    dimension(p, sketch, QStringLiteral("e1"), QPointF(endX, shank), QPointF(rowX[0], shank), Qt::Horizontal, below);
    for (int k = 1; k < rows; ++k)
        dimension(p, sketch, QStringLiteral("p1"), bolt(rowX[std::size_t(k - 1)]), bolt(rowX[std::size_t(k)]),
                  Qt::Horizontal, below);
    // p2 across the member at its end.
    dimension(p, sketch, QStringLiteral("p2"), QPointF(endX, s.at(0, lineA).y()), QPointF(endX, s.at(0, lineB).y()),
              Qt::Vertical, endX + 3 * step + 22);
    p.end();
    return trimmed(sketch);
}
