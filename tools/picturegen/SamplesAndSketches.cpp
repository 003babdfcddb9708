/*
 * Builds a sample profile for each section type from fixed input numbers and draws its dimension
 * sketch. The same file also draws the 16 px type icons, the hole-position pictures and the
 * toolbar glyphs. ProfileSketch takes the profile from SampleProfile, fills its geometry and draws
 * the section inside SectionBox. It then takes the same layout from PrepareSectionScale, so that
 * toPx can place the dimension lines in section coordinates. dimensionsOf maps each type's own
 * fields onto the common Dimensions record used for the lines and labels.
 */
#include "SamplesAndSketches.h"

#include <QPainter>
#include <QPainterPath>

#include "section/AllEffectiveGeometry.h"
#include "section/DrawSection.h"
#include "section/SectionLayout.h"
#include "widgets/SignText.h"

namespace {

constexpr int SketchWidth = 210, SketchHeight = 264;
const QColor DimensionColour(0x40, 0x40, 0x40);

// The box of the section inside the sketch; the rest carries the dimensions.
const QRect SectionBox(34, 18, 150, 222);

// Converts section coordinates to sketch pixels. It adds the SectionBox offset because the section
// itself is drawn translated to that box. Section y grows upwards, so y is subtracted from
// OriginY.
QPoint toPx(const TSectionLayout &l, double x, double y)
{
    return {SectionBox.left() + RoundPx(l.OriginX + x * l.GridStep), SectionBox.top() + RoundPx(l.OriginY - y * l.GridStep)};
}

void label(QPainter &p, QPoint at, const QString &text)
{
    // The label is anchored at its top-left corner in a 40 × 16 box, so callers shift the point to
    // place it.
    QRect r(at.x(), at.y(), 40, 16);
    TExtentedDrawParams params;
    DrawSignText(p, text, r, 0, params);
}

// Draws two 5 px strokes at ±20° from the line running back towards from, giving an open head at
// tip.
void arrowHead(QPainter &p, QPointF tip, QPointF from)
{
    QLineF l(tip, from);
    l.setLength(5);
    QLineF a = l, b = l;
    a.setAngle(l.angle() + 20);
    b.setAngle(l.angle() - 20);
    p.drawLine(a);
    p.drawLine(b);
}

// A dimension line between a and b with arrowheads and its label at labelAt.
void dimension(QPainter &p, QPoint a, QPoint b, QPoint labelAt, const QString &text)
{
    p.setPen(QPen(DimensionColour, 1));
    p.drawLine(a, b);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
    label(p, labelAt, text);
}

// The dimensions of every type in one form. Because lips defaults to true, any type that does not
// clear it gets lip dimensions.
struct Dimensions {
    double H = 0, B1 = 0, B2 = 0, c1 = 0, c2 = 0, t = 0; // outer dimensions, cm
    bool lips = true, zed = false, isDouble = false;
    double S = 0;
    QStringList extra; // further labels listed at the right
};

// Each `d = {...}` assigns a fresh record, which resets lips, zed and extra to their defaults.
// That is why each case sets those fields after the assignment.
Dimensions dimensionsOf(const TProfile &p)
{
    Dimensions d;
    switch (p.ProfileType) {
    case TProfileType::Channel:
        d = {p.Channel.hg, p.Channel.bg1, p.Channel.bg2, 0, 0, p.Channel.tg};
        d.lips = false;
        break;
    case TProfileType::LippedChannelFlate: {
        const auto &g = p.LippedChannelFlate;
        d = {g.hg, g.bg1, g.bg2, g.cg1, g.cg2, g.tg};
        d.extra = {QStringLiteral("α.1"), QStringLiteral("α.2")};
        break;
    }
    // Both types are read through the SigmaProfileLip fields. The sigma type then gets h.2
    // inserted after h.1, giving h.1, h.2, d, α.1, α.2.
    case TProfileType::LippedChannelRif:
    case TProfileType::SigmaProfileLip: {
        const auto &g = p.SigmaProfileLip;
        d = {g.hg, g.bg1, g.bg2, g.cg1, g.cg2, g.tg};
        d.extra = {QStringLiteral("h.1"), QStringLiteral("d"), QStringLiteral("α.1"), QStringLiteral("α.2")};
        if (p.ProfileType == TProfileType::SigmaProfileLip)
            d.extra.insert(1, QStringLiteral("h.2"));
        break;
    }
    case TProfileType::LippedZedFlate: {
        const auto &g = p.LippedZedFlate;
        d = {g.hg, g.bg1, g.bg2, g.cg1, g.cg2, g.tg};
        d.zed = true;
        d.extra = {QStringLiteral("α.1"), QStringLiteral("α.2")};
        break;
    }
    case TProfileType::LippedChannelPLUS: {
        const auto &g = p.LippedChannelPLUS;
        d = {g.hg, g.bg1, g.bg2, g.cg1, g.cg2, g.tg};
        // The dialog's fields of this type are d1, d2 and α3, α4.
        d.extra = {QStringLiteral("d.1"), QStringLiteral("d.2"), QStringLiteral("α.3"), QStringLiteral("α.4")};
        break;
    }
    case TProfileType::DoubleChannelFlate: {
        const auto &g = p.DoubleChannelFlate;
        d = {g.hg, g.bg1, g.bg2, 0, 0, g.tg};
        d.lips = false;
        break;
    }
    case TProfileType::DoubleLippedChannelFlate: {
        const auto &g = p.DoubleLippedChannelFlate;
        // The pair has one flange width and one lip for both sides, so bg and cg fill both slots,
        // and no extra labels are added.
        d = {g.hg, g.bg, g.bg, g.cg, g.cg, g.tg};
        break;
    }
    case TProfileType::DoubleLippedChannelRif:
    case TProfileType::DoubleSigmaPrfLip: {
        const auto &g = p.DoubleSigmaPrfLip;
        d = {g.hg, g.bg, g.bg, g.cg, g.cg, g.tg};
        d.extra = {QStringLiteral("h.1"), QStringLiteral("h.2"), QStringLiteral("d")};
        break;
    }
    case TProfileType::DoubleLippedChannelPLUS: {
        const auto &g = p.DoubleLippedChannelPLUS;
        d = {g.hg, g.bg, g.bg, g.cg, g.cg, g.tg};
        d.extra = {QStringLiteral("d"), QStringLiteral("α")};
        break;
    }
    // An unknown type keeps all zero dimensions, with lips still true.
    case TProfileType::UnknownProfile:
        break;
    }
    // These two fields are set after the switch, so every type gets them.
    d.isDouble = IsDoubleProfile(p.ProfileType);
    d.S = p.S;
    return d;
}

} // namespace

// Every sample profile is marked as keyed in, and SingleDouble is 2 for pair types and 1
// otherwise. The numbers in each brace list follow that type's field order.
TProfile SampleProfile(TProfileType aType)
{
    TProfile p;
    p.ProfileType = aType;
    p.SingleDouble = IsDoubleProfile(aType) ? 2 : 1;
    p.KeyInp = true;
    switch (aType) {
    case TProfileType::Channel:
        p.Channel = {20, 0.2, 7, 7, 0.3};
        break;
    case TProfileType::LippedChannelFlate:
        p.LippedChannelFlate = {20, 0.2, 7, 7, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3};
        break;
    case TProfileType::LippedChannelRif:
        p.LippedChannelRif = {20, 0.2, 7, 7, 5, 1.6, 1, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3, 0.3};
        break;
    case TProfileType::SigmaProfileLip:
        p.SigmaProfileLip = {20, 0.2, 7, 7, 10, 6, 1.5, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3, 0.3};
        break;
    case TProfileType::LippedZedFlate:
        p.LippedZedFlate = {20, 0.2, 6.5, 7, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3};
        break;
    case TProfileType::LippedChannelPLUS:
        p.LippedChannelPLUS = {20, 0.2, 7, 7, 2.5, 2.5, 1, 1, 90, 90, 0.3};
        break;
    case TProfileType::DoubleChannelFlate:
        p.DoubleChannelFlate = {20, 0.2, 7, 7, 0.3, 1};
        break;
    case TProfileType::DoubleLippedChannelFlate:
        p.DoubleLippedChannelFlate = {20, 0.2, 7, 2, 0.3, 1};
        break;
    case TProfileType::DoubleLippedChannelRif:
        p.DoubleLippedChannelRif = {20, 0.2, 7, 5, 1.6, 1, 2, 0.3, 1};
        break;
    case TProfileType::DoubleSigmaPrfLip:
        p.DoubleSigmaPrfLip = {20, 0.2, 7, 10, 6, 1.5, 2, 0.3, 1};
        break;
    case TProfileType::DoubleLippedChannelPLUS:
        p.DoubleLippedChannelPLUS = {20, 0.2, 7, 2.5, 1, 90, 0.3, 1};
        break;
    case TProfileType::UnknownProfile:
        break;
    }
    // For pair types, S is first taken from the sixth entry of p.data. The rib, sigma and PLUS
    // pairs then overwrite it from their own S field.
    if (IsDoubleProfile(aType))
        p.S = p.data[5];
    if (aType == TProfileType::DoubleSigmaPrfLip || aType == TProfileType::DoubleLippedChannelRif)
        p.S = p.DoubleSigmaPrfLip.S;
    if (aType == TProfileType::DoubleLippedChannelPLUS)
        p.S = p.DoubleLippedChannelPLUS.S;
    return p;
}

QImage ProfileSketch(TProfileType aType)
{
    // An unknown type returns a plain white sketch with no section and no labels.
    QImage image(SketchWidth, SketchHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (aType == TProfileType::UnknownProfile)
        return image;
    const TProfile profile = SampleProfile(aType);
    TGeometry4Draw geometry;
    FillAllEffectiveGeometry(profile, geometry);
    SetGeometryCentresUnknown(geometry);
    QPainter p(&image);
    {
        // The translate puts the section drawing in coordinates local to SectionBox. The restore
        // returns the painter to image coordinates, where toPx adds the box offset itself.
        p.save();
        p.translate(SectionBox.topLeft());
        TPainterSectionCanvas canvas(p);
        DrawFullSection(canvas, SectionBox.width(), SectionBox.height(), profile, geometry, TDrawSectionOpts{});
        p.restore();
    }
    p.setFont(SectionLabelFont());
    // The layout is computed from the same box size, profile and geometry as the drawing, so the
    // dimension lines land on the drawn walls.
    const TSectionLayout l = PrepareSectionScale(SectionBox.width(), SectionBox.height(), profile, geometry);
    const Dimensions d = dimensionsOf(profile);
    // H is the centre-line height. With d.H 20 and t 0.2, H is 19.8, and a line from -t/2 to H +
    // t/2 spans -0.1 to 19.9, which is the full 20.
    const double t = d.t, H = d.H - t;
    // Height at the left (for the zed left of its lip's dimension, not on it).
    const double x0 = d.zed ? ZedWebOffset(profile.LippedZedFlate) : (d.isDouble ? d.S / 2 + t / 2 : 0.0);
    // 30 px left of the zed's lip dimension, whose label stands left of it.
    const double xLeft = d.isDouble ? -(d.B1 + d.S / 2 + 0.8) : d.zed ? x0 + t / 2 - d.B1 - 0.9 - 30.0 / l.GridStep : -1.0;
    // x0 is the web's centre-line x: the zed's web offset, S/2 + t/2 for a pair, and 0 for a
    // single channel. For a pair with S 1, B1 7 and t 0.2, x0 is 0.6 and the height line stands at
    // xLeft = -(7 + 0.5 + 0.8) = -8.3.
    dimension(p, toPx(l, xLeft, -t / 2), toPx(l, xLeft, H + t / 2), toPx(l, xLeft, H / 2) + QPoint(-14, -8),
              QStringLiteral("h"));
    // Flange widths: flange 1 below, flange 2 above.
    const double f1From = d.zed ? x0 + t / 2 - d.B1 : x0 - t / 2;
    // For the zed, flange 1 runs left from the web's outer face; for the other types it runs
    // right. A single channel with B1 7 and t 0.2 spans -0.1 to 6.9.
    const double f1To = d.zed ? x0 + t / 2 : x0 - t / 2 + d.B1;
    // The b dimensions sit 0.9 cm below the section and 0.9 cm above its top.
    dimension(p, toPx(l, f1From, -0.9), toPx(l, f1To, -0.9), toPx(l, (f1From + f1To) / 2, -0.9) + QPoint(-6, 1),
              QStringLiteral("b.1"));
    dimension(p, toPx(l, x0 - t / 2, H + 0.9), toPx(l, x0 - t / 2 + d.B2, H + 0.9),
              toPx(l, x0 - t / 2 + d.B2 / 2, H + 0.9) + QPoint(-6, -16), QStringLiteral("b.2"));
    // Plain channels and plain channel pairs clear lips, so they get no c dimensions.
    if (d.lips) {
        const double xr = x0 - t / 2 + d.B2 + 0.9;
        dimension(p, toPx(l, xr, H + t / 2), toPx(l, xr, H + t / 2 - d.c2), toPx(l, xr, H - d.c2 / 2) + QPoint(4, -8),
                  QStringLiteral("c.2"));
        // The zed's lower lip lies at the left end of flange 1, so its line and label go to the
        // left.
        const double xl = d.zed ? f1From - 0.9 : x0 - t / 2 + d.B1 + 0.9;
        const QPoint off = d.zed ? QPoint(-22, -8) : QPoint(4, -8);
        dimension(p, toPx(l, xl, -t / 2), toPx(l, xl, -t / 2 + d.c1), toPx(l, xl, d.c1 / 2) + off,
                  QStringLiteral("c.1"));
    }
    // Thickness, radius and the other labels.
    label(p, toPx(l, x0, H / 2 + 2) + QPoint(4, 0), QStringLiteral("t"));
    // The r label sits near the bottom of the web, 0.6 cm above the section's origin.
    label(p, toPx(l, x0, 0.6) + QPoint(6, -4), QStringLiteral("r"));
    // The field names that are not drawn: a column at the right edge, clear
    // of the dimension labels (b1 below, the lips' c at the right).
    int y = SketchHeight / 2 - 9 * int(d.extra.size());
    // The column is centred on the sketch height. With four names, y starts at 132 - 36 = 96, and
    // the labels stand at 96, 114, 132 and 150.
    for (const QString &e : d.extra) {
        label(p, QPoint(SketchWidth - 24, y), e);
        y += 18;
    }
    // Only pairs get an S label, placed at x 0 between the two webs.
    if (d.isDouble)
        label(p, toPx(l, 0, H / 2) + QPoint(-3, -20), QStringLiteral("S"));
    return image;
}

// Codes 1 to 6 draw an outline. Any other code draws a grey box with "?" and returns early. The
// ground is transparent.
QImage ProfileTypeIcon(int aCode)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QPen(SectionColours[scOutline], 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    QPainterPath path;
    switch (aCode) {
    case 1: // channel
        path.moveTo(12, 2); path.lineTo(4, 2); path.lineTo(4, 14); path.lineTo(12, 14);
        break;
    case 2: // lipped channel
        path.moveTo(12, 5); path.lineTo(12, 2); path.lineTo(4, 2); path.lineTo(4, 14); path.lineTo(12, 14); path.lineTo(12, 11);
        break;
    case 3: // rib-stiffened
    case 4: // sigma
        path.moveTo(12, 5); path.lineTo(12, 2); path.lineTo(4, 2); path.lineTo(4, 5);
        // Code 3 indents the web to a single point at (6, 8). Code 4 indents it through (7, 6) and
        // (7, 10).
        path.lineTo(aCode == 3 ? 6 : 7, aCode == 3 ? 8 : 6);
        if (aCode == 4) path.lineTo(7, 10);
        path.lineTo(4, 11); path.lineTo(4, 14); path.lineTo(12, 14); path.lineTo(12, 11);
        break;
    case 5: // zed
        path.moveTo(2, 11); path.lineTo(2, 14); path.lineTo(8, 14); path.lineTo(8, 2); path.lineTo(14, 2); path.lineTo(14, 5);
        break;
    case 6: // lipped channel with double-bent lips
        path.moveTo(10, 5); path.lineTo(12, 5); path.lineTo(12, 2); path.lineTo(4, 2); path.lineTo(4, 14); path.lineTo(12, 14);
        path.lineTo(12, 11); path.lineTo(10, 11);
        break;
    default: { // unknown
        p.setPen(QPen(Qt::gray, 1));
        p.drawRect(2, 2, 11, 11);
        p.drawText(QRect(2, 2, 12, 12), Qt::AlignCenter, QStringLiteral("?"));
        return image;
    }
    }
    p.drawPath(path);
    return image;
}

namespace {

// A small channel seen end-on for the hole pictures.
void holeChannel(QPainter &p)
{
    // The channel's web is at x 14, and its flanges lie at y 6 and y 42, with 6 px lips.
    p.setPen(QPen(SectionColours[scOutline], 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    QPainterPath path;
    path.moveTo(36, 12); path.lineTo(36, 6); path.lineTo(14, 6); path.lineTo(14, 42); path.lineTo(36, 42); path.lineTo(36, 36);
    p.drawPath(path);
}

// A light grey stroke along the wall covers the outline over the hole, then a dark tick across it
// marks the hole. Vertical is used for web holes.
void hole(QPainter &p, QPoint at, bool vertical)
{
    p.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 3, Qt::SolidLine, Qt::FlatCap));
    if (vertical)
        p.drawLine(at + QPoint(0, -3), at + QPoint(0, 3));
    else
        p.drawLine(at + QPoint(-3, 0), at + QPoint(3, 0));
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 1));
    if (vertical)
        p.drawLine(at + QPoint(-3, 0), at + QPoint(3, 0));
    else
        p.drawLine(at + QPoint(0, -3), at + QPoint(0, 3));
}

} // namespace

QImage WebHolesPicture(int aNumber)
{
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    holeChannel(p);
    // The holes are centred on y 24 and spaced 8 px apart. Three holes sit at y 16, 24 and 32.
    // Zero or a negative number draws none.
    for (int i = 0; i < aNumber; ++i)
        hole(p, QPoint(14, 24 + (2 * i - (aNumber - 1)) * 4), true);
    return image;
}

QImage FlangeHolesPicture(int aItem)
{
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    holeChannel(p);
    // Item 1 marks the lower flange, item 2 the upper flange, and item 3 both. Any other item
    // draws no hole.
    if (aItem == 1 || aItem == 3)
        hole(p, QPoint(26, 42), false);
    if (aItem == 2 || aItem == 3)
        hole(p, QPoint(26, 6), false);
    return image;
}

// An unrecognised name returns a fully transparent image.
QImage ButtonGlyph(const QString &aName)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    if (aName == QLatin1String("BTNGRID")) {
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        // i takes the values 1, 5, 9 and 13, giving four lines each way.
        for (int i = 1; i <= 15; i += 4) {
            p.drawLine(i, 1, i, 13);
            p.drawLine(1, i, 13, i);
        }
    } else if (aName == QLatin1String("BTNAXIS")) {
        p.setPen(QPen(SectionColours[scAxes], 1));
        p.drawLine(1, 8, 15, 8);
        p.drawLine(8, 1, 8, 15);
        p.setPen(QPen(SectionColours[scMarks], 2));
        p.drawLine(6, 8, 10, 8);
        p.drawLine(8, 6, 8, 10);
    } else if (aName == QLatin1String("BTNAXIS2")) {
        p.setPen(QPen(SectionColours[scAxes2], 1));
        p.drawLine(1, 11, 15, 5);
        p.drawLine(5, 1, 11, 15);
    } else if (aName == QLatin1String("BTNCENTER")) {
        p.setPen(QPen(SectionColours[scMarks], 2));
        p.drawLine(5, 12, 11, 12);
        p.drawLine(8, 9, 8, 15);
    }
    return image;
}
