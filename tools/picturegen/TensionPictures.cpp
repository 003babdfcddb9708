/*
 * Draws the line sketches of the tension task with QPainter and saves them as PNG files in a given
 * folder. SaveTensionPictures walks the profile kinds, the connection codes and the opening
 * counts, and ConstructionDrawn filters each combination. For each combination that passes, it
 * draws onto a blank white image using the sketch helpers, which share one bolt layout table
 * (layoutOf) and one channel outline routine. The same sketches are reused at smaller sizes for
 * the choice pictures and the member scheme. Each save result is combined into one flag, so a
 * failed file does not stop the remaining ones.
 */
#include "TensionPictures.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "tension/TensionConstruction.h"
#include "tension/TensionInput.h"

namespace {

const QColor Steel(40, 40, 40);
const QColor Plate(150, 150, 150);
const QColor Bolt(200, 30, 30);
const QColor Dim(30, 60, 200);

// Upper-cases the name and adds ".png" itself, and only returns QImage::save's result without
// printing anything, so callers learn of a failure only through the returned flag.
bool save(const QImage &image, const QDir &dir, const QString &name)
{
    return image.save(dir.filePath(name.toUpper() + QStringLiteral(".png")), "PNG");
}

// Format_RGB32 has no alpha, so the white fill is the final background of every picture.
QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool isDouble(TProfileType t) { return IsDoubleProfile(t); }

// Where the web bolts of a connection sit, as fractions of the web height
// from its middle (−0.5 .. 0.5), and whether the flanges carry bolts.
struct Layout {
    QList<double> web;
    bool flanges = false;
    bool staggered = false;
};

// Maps a connection code to its bolt layout. For ConnWebThreeLines with h = 80 the bolts sit at
// top+20, top+40 and top+60. Any code not listed, including 32, gets two web lines plus flange
// bolts.
Layout layoutOf(int c)
{
    switch (c) {
    case ConnWebOneLine: return {{0.0}, false, false};
    case ConnWebTwoLines: return {{-0.2, 0.2}, false, false};
    case ConnWebStaggered: return {{-0.2, 0.2}, false, true};
    case ConnWebThreeLines: return {{-0.25, 0.0, 0.25}, false, false};
    case ConnFlanges: return {{}, true, false};
    case ConnFlangesWebOneLine: return {{0.0}, true, false};
    default: return {{-0.2, 0.2}, true, false}; // 32
    }
}

// One channel outline opening to the right (sign +1) or left (−1) from the
// web at x, height h, flange b, lip c; the profile kind adds a rib, a sigma
// web or double-bent lips.
void channel(QPainter &p, double x, double top, double h, double b, double c, int sign, TProfileType t)
{
    // With lips the path starts at the lip end (top + c) and runs up to the flange tip. For the
    // PLUS kinds a second moveTo replaces that start, so the lip begins c/2 inward and turns
    // outward to the tip.
    QPainterPath path;
    const double bottom = top + h;
    // Only plain Channel and DoubleChannelFlate are drawn without lips; every other kind,
    // including ones not named here, gets them.
    const bool lips = t != TProfileType::Channel && t != TProfileType::DoubleChannelFlate;
    const bool plus = t == TProfileType::LippedChannelPLUS || t == TProfileType::DoubleLippedChannelPLUS;
    const bool rib = t == TProfileType::LippedChannelRif || t == TProfileType::DoubleLippedChannelRif;
    const bool sigma = t == TProfileType::SigmaProfileLip || t == TProfileType::DoubleSigmaPrfLip;
    if (lips) {
        path.moveTo(x + sign * b, top + c);
        if (plus)
            path.moveTo(x + sign * (b - c / 2), top + c), path.lineTo(x + sign * b, top + c);
        path.lineTo(x + sign * b, top);
    } else {
        path.moveTo(x + sign * b, top);
    }
    path.lineTo(x, top);
    // The rib bends the web out by 0.06·h between 42 % and 58 % of its height, and the sigma web
    // by 0.1·h between 30 % and 70 %. Both bend toward the open side, because they are multiplied
    // by sign.
    if (rib) {
        path.lineTo(x, top + h * 0.42);
        path.lineTo(x + sign * h * 0.06, top + h * 0.47);
        path.lineTo(x + sign * h * 0.06, top + h * 0.53);
        path.lineTo(x, top + h * 0.58);
    } else if (sigma) {
        path.lineTo(x, top + h * 0.3);
        path.lineTo(x + sign * h * 0.1, top + h * 0.38);
        path.lineTo(x + sign * h * 0.1, top + h * 0.62);
        path.lineTo(x, top + h * 0.7);
    }
    path.lineTo(x, bottom);
    path.lineTo(x + sign * b, bottom);
    // Mirrors the top lip at the bottom flange; for PLUS the last segment turns back inward by
    // c/2.
    if (lips) {
        path.lineTo(x + sign * b, bottom - c);
        if (plus)
            path.lineTo(x + sign * (b - c / 2), bottom - c);
    }
    p.drawPath(path);
}

void bolt(QPainter &p, QPointF at, double r)
{
    p.save();
    p.setPen(QPen(Bolt, 1.5));
    p.setBrush(Bolt);
    p.drawEllipse(at, r, r);
    p.restore();
}

// The section with the gusset plate and the bolts, in the rectangle aArea.
void sectionSketch(QPainter &p, const QRectF &aArea, TProfileType t, int c)
{
    // With a 100 px high area the section is h = 80 high from top = 10, and the lip is 10.4 deep.
    const double h = aArea.height() * 0.8, top = aArea.top() + aArea.height() * 0.1;
    const double b = aArea.width() * 0.34, lip = h * 0.13;
    const double mid = aArea.center().x();
    const double gap = 3;
    p.setPen(QPen(Plate, 3));
    p.drawLine(QPointF(mid, top - 4), QPointF(mid, top + h + 4)); // gusset between the webs
    p.setPen(QPen(Steel, 2));
    // A double profile puts two channels back to back, gap px on each side of the gusset line. A
    // single one opens to the right only, with a flange 1.6 times wider so that it fills the same
    // area.
    if (isDouble(t)) {
        channel(p, mid + gap, top, h, b, lip, +1, t);
        channel(p, mid - gap, top, h, b, lip, -1, t);
    } else {
        channel(p, mid + gap, top, h, b * 1.6, lip, +1, t);
    }
    const Layout l = layoutOf(c);
    const double r = 2.5;
    // Web bolts lie on the gusset line at the layout fractions of h measured from mid-height.
    for (double f : l.web)
        bolt(p, QPointF(mid, top + h / 2 + f * h), r);
    // Flange bolts sit at mid-flange on the top and bottom edges. A single profile gets only the
    // right-hand side, where its channel is.
    if (l.flanges)
        for (double y : {top, top + h})
            for (int s : {+1, -1})
                if (isDouble(t) || s > 0)
                    bolt(p, QPointF(mid + s * (gap + b * 0.5), y), r);
}

// The side view of the connection: rows 1, 2 … n along the member, e1 and
// p1 along it, p2 across it.
void sideSketch(QPainter &p, const QRectF &aArea, int c, bool aLabels)
{
    // The member starts 12 % of the width in from the left and the dashed gusset covers the left
    // 62 %, so the bolts fall where the two overlap.
    const double top = aArea.top() + aArea.height() * 0.18, h = aArea.height() * 0.62;
    const double left = aArea.left() + 4, right = aArea.right() - 4;
    p.setPen(QPen(Steel, 1.5));
    p.drawRect(QRectF(left + aArea.width() * 0.12, top, right - left - aArea.width() * 0.12, h)); // member
    p.setPen(QPen(Plate, 1.5, Qt::DashLine));
    p.drawRect(QRectF(left, top - 5, aArea.width() * 0.62, h + 10)); // gusset
    const Layout l = layoutOf(c);
    QList<double> lines = l.web;
    // Flange bolts are shown as two more lines near the member edges, at ±0.42 h.
    if (l.flanges)
        lines << -0.42 << 0.42;
    const int rows = 3;
    const double e1 = aArea.width() * 0.2, p1 = aArea.width() * 0.2;
    // The first row sits e1 in from the right end and each further row lies one p1 farther left.
    // All three rows lie within the gusset for the chosen proportions.
    const double x0 = right - e1;
    for (int i = 0; i < rows; ++i) {
        const double x = x0 - i * p1;
        for (int k = 0; k < lines.size(); ++k) {
            // A staggered layout moves only the second line, the one at index 1, half a pitch
            // back.
            const double shift = l.staggered && k == 1 ? p1 / 2 : 0;
            bolt(p, QPointF(x - shift, top + h / 2 + lines[k] * h), 2.2);
        }
    }
    // Without labels only the bolts are drawn; the choice and scheme pictures use this.
    if (!aLabels)
        return;
    QFont font;
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(Dim);
    p.drawText(QRectF(x0, top + h + 2, e1, 12), Qt::AlignCenter, QStringLiteral("e1"));
    p.drawText(QRectF(x0 - p1, top + h + 2, p1, 12), Qt::AlignCenter, QStringLiteral("p1"));
    for (int i = 0; i < rows; ++i) {
        // The last row is labelled "n" instead of its number, giving 1, 2, n.
        const QString label = i == rows - 1 ? QStringLiteral("n") : QString::number(i + 1);
        p.drawText(QRectF(x0 - i * p1 - 6, aArea.top(), 12, 12), Qt::AlignCenter, label);
    }
    // p2 is labelled only when there are at least two lines, since it is the spacing between them.
    if (lines.size() > 1)
        p.drawText(QRectF(aArea.left(), top + h / 2 - 6, 24, 12), Qt::AlignCenter, QStringLiteral("p2"));
}

// The member between its connections with its openings.
void openingsSketch(QPainter &p, const QRectF &aArea, int aOpenings)
{
    const double top = aArea.top() + aArea.height() * 0.18, h = aArea.height() * 0.62;
    p.setPen(QPen(Steel, 1.5));
    p.drawLine(QPointF(aArea.left(), top), QPointF(aArea.right(), top));
    p.drawLine(QPointF(aArea.left(), top + h), QPointF(aArea.right(), top + h));
    p.setPen(QPen(Steel, 1, Qt::DashDotLine));
    p.drawLine(QPointF(aArea.left(), top + h / 2), QPointF(aArea.right(), top + h / 2));
    p.setPen(QPen(Steel, 1.5));
    // Hole radius is 10 % of the smaller of width and flange spacing. Zero openings draws only the
    // member edges and its centre line.
    const double r = std::min(aArea.width(), h) * 0.1;
    const double x = aArea.center().x();
    if (aOpenings == 1)
        p.drawEllipse(QPointF(x, top + h / 2), r, r);
    if (aOpenings == 2)
        for (double f : {-0.22, 0.22})
            p.drawEllipse(QPointF(x, top + h / 2 + f * h), r, r);
}

} // namespace

bool SaveTensionPictures(const QDir &dir)
{
    bool ok = true;
    const TProfileType types[] = {
        TProfileType::Channel,           TProfileType::LippedChannelFlate,    TProfileType::LippedChannelRif,
        TProfileType::SigmaProfileLip,   TProfileType::DoubleChannelFlate,    TProfileType::DoubleLippedChannelFlate,
        TProfileType::DoubleLippedChannelRif, TProfileType::DoubleSigmaPrfLip, TProfileType::LippedChannelPLUS,
        TProfileType::DoubleLippedChannelPLUS};
    // The widths of the three construction parts (section, side view, openings), taken from the
    // construction x boundaries.
    const int parts[] = {ConstructionMiddleX - ConstructionLeftX, ConstructionRightX - ConstructionMiddleX,
                         ConstructionWidth - ConstructionRightX};
    for (TProfileType t : types) {
        for (int c : TensionConnectionCodes) {
            // Only combinations that the consistency check accepts with no openings get section
            // and side pictures.
            if (!ConstructionDrawn(t, c, 0))
                continue;
            // The section part is one pixel narrower than its slot.
            QImage left = blank(parts[0] - 1, ConstructionHeight);
            QPainter pl(&left);
            pl.setRenderHint(QPainter::Antialiasing);
            sectionSketch(pl, left.rect(), t, c);
            pl.end();
            ok &= save(left, dir, ConnectionSectionPicture(t, c));
            QImage middle = blank(parts[1], ConstructionHeight);
            QPainter pm(&middle);
            pm.setRenderHint(QPainter::Antialiasing);
            sideSketch(pm, middle.rect(), c, true);
            pm.end();
            ok &= save(middle, dir, ConnectionSidePicture(t, c));
        }
        for (int o = 0; o <= 2; ++o) {
            // The openings part is checked with ConnWebTwoLines as the connection, so whether it
            // is drawn depends only on the profile kind and the opening count.
            if (!ConstructionDrawn(t, ConnWebTwoLines, o))
                continue;
            QImage right = blank(parts[2], ConstructionHeight);
            QPainter pr(&right);
            pr.setRenderHint(QPainter::Antialiasing);
            openingsSketch(pr, right.rect(), o);
            pr.end();
            ok &= save(right, dir, OpeningsPicture(t, o));
        }
    }
    // Each connection choice pairs a 44 px section of a double lipped channel with a 70 px
    // unlabelled side view in one 114 × 54 image.
    for (int c : TensionConnectionCodes) {
        QImage choice = blank(114, 54);
        QPainter p(&choice);
        p.setRenderHint(QPainter::Antialiasing);
        sectionSketch(p, QRectF(0, 0, 44, 54), TProfileType::DoubleLippedChannelFlate, c);
        sideSketch(p, QRectF(44, 0, 70, 54), c, false);
        p.end();
        ok &= save(choice, dir, ConnectionChoicePicture(c));
    }
    for (int o = 0; o <= 2; ++o) {
        QImage choice = blank(66, 53);
        QPainter p(&choice);
        p.setRenderHint(QPainter::Antialiasing);
        openingsSketch(p, choice.rect(), o);
        p.end();
        ok &= save(choice, dir, OpeningsChoicePicture(o));
    }
    // The member scheme of the window in two parts: the end connection as
    // chosen, and the member with its openings and the force.
    for (int c : TensionConnectionCodes) {
        // The horizontal line across the left edge at y = 45 stands for the member continuing into
        // the end connection.
        QImage end = blank(MemberSchemeSplitX, MemberSchemeHeight);
        QPainter p(&end);
        p.setRenderHint(QPainter::Antialiasing);
        sideSketch(p, QRectF(8, 10, 110, 70), c, false);
        p.setPen(QPen(Dim, 2));
        p.drawLine(QPointF(2, 45), QPointF(40, 45));
        p.end();
        ok &= save(end, dir, MemberSchemeEndPicture(c));
    }
    for (int o = 0; o <= 2; ++o) {
        QImage member = blank(MemberSchemeWidth - MemberSchemeSplitX, MemberSchemeHeight);
        QPainter p(&member);
        p.setRenderHint(QPainter::Antialiasing);
        // The shift lets the member part be drawn in the coordinates of the whole scheme, so it
        // meets the end picture when the two are placed side by side.
        p.translate(-MemberSchemeSplitX, 0);
        openingsSketch(p, QRectF(118, 10, 200, 70), o);
        p.setPen(QPen(Steel, 1.5));
        p.drawLine(QPointF(318, 22.6), QPointF(420, 22.6));
        p.drawLine(QPointF(318, 66), QPointF(420, 66));
        p.setPen(QPen(Dim, 2));
        // The force arrow points right along the member axis, with two short strokes forming its
        // head and N beneath it.
        p.drawLine(QPointF(395, 45), QPointF(433, 45));
        p.drawLine(QPointF(433, 45), QPointF(425, 40));
        p.drawLine(QPointF(433, 45), QPointF(425, 50));
        p.drawText(QRectF(400, 48, 30, 14), Qt::AlignCenter, QStringLiteral("N"));
        p.end();
        ok &= save(member, dir, MemberSchemeMemberPicture(o));
    }
    return ok;
}
