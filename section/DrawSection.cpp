/*
 * Draws the full, effective and net section pictures of a profile onto a canvas, or a wrapped
 * message when the profile is refused. DrawSection first checks the refusal text and then picks
 * one of the three entry points. Each entry point calls begin, which sets the scaled layout and
 * the optional grid. It then calls drawOutline, which uses the record's geometry or an
 * all-effective fallback and the outline routine of the profile type, and then adds labels, axes,
 * centre marks or bolt holes. Colours come from the shared SectionColours, and the axis naming
 * comes from the global Norms.
 */
#include "DrawSection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QCoreApplication>
#include <QPainter>

#include "AllEffectiveGeometry.h"
#include "FlatLengthRefusal.h"
#include "Outlines.h"
#include "model/ProgramState.h"

namespace {

// Compared with fabs(aAlfa) in DrawSectionAxes: at or below it the principal U/V axes are not
// drawn and the label offsets keep their default signs.
constexpr double NoAngle = 0.00001; // degrees: principal axes not inclined

// The texts of this file, in the translation context "DrawSection".
struct DrawSectionText {
    Q_DECLARE_TR_FUNCTIONS(DrawSection)
};

enum class OutlineKind { Full, Effective };

// The geometry to draw: the record's own when its tags belong to the
// profile, otherwise the all-effective geometry of the profile.
TGeometry4Draw drawingGeometry(const TProfile &aProfile, const TGeometry4Draw &aGeometry)
{
    // Both tags must name the profile's type. If either belongs to another type, or is
    // UnknownProfile while the profile is known, the Add and Eff variants are rebuilt.
    if (aGeometry.Add.ProfileType == aProfile.ProfileType && aGeometry.Eff.ProfileType == aProfile.ProfileType)
        return aGeometry;
    // The copy keeps the caller's record unchanged; FillAllEffectiveGeometry overwrites only Add
    // and Eff, so centres and holes come along as they were.
    TGeometry4Draw g = aGeometry;
    FillAllEffectiveGeometry(aProfile, g);
    return g;
}

void drawOutline(TSectionCanvas &c, const TSectionLayout &l, const TProfile &p, const TGeometry4Draw &aGeometry,
                 OutlineKind aKind)
{
    // The fallback geometry is recomputed on every call; nothing is cached between drawings.
    const TGeometry4Draw g = drawingGeometry(p, aGeometry);
    const int x = l.OriginX, y = l.OriginY;
    const double s = l.GridStep;
    const bool full = aKind == OutlineKind::Full;
    // The outline routines get a default-constructed option set, not the aOpts of the entry point.
    const TDrawSectionOpts opts;
    const TSectionColours &k = SectionColours;
// Token pasting selects Draw<Name>Full or Draw<Name>Eff and passes the same variant member of the
// profile, Add and Eff. For example, VELMORA_DRAW(Sigma, LippedChannelRif) calls DrawSigmaFull(c,
// x, y, s, p.LippedChannelRif, g.Add.LippedChannelRif, g.Eff.LippedChannelRif, opts, k).
#define VELMORA_DRAW(Name, Type)                                                                                       \
    (full ? Draw##Name##Full : Draw##Name##Eff)(c, x, y, s, p.Type, g.Add.Type, g.Eff.Type, opts, k)
    switch (p.ProfileType) {
    // Channel and DoubleChannelFlate are written out because their routines take the extra AnnexD
    // argument, which the macro does not pass.
    case TProfileType::Channel:
        (full ? DrawChannelFull : DrawChannelEff)(c, x, y, s, p.Channel, g.Add.Channel, g.Eff.Channel, AnnexD, opts, k);
        break;
    case TProfileType::DoubleChannelFlate:
        (full ? DrawDoubleChannelFull : DrawDoubleChannelEff)(c, x, y, s, p.DoubleChannelFlate, g.Add.DoubleChannelFlate,
                                                              g.Eff.DoubleChannelFlate, AnnexD, opts, k);
        break;
    case TProfileType::LippedChannelFlate:
        VELMORA_DRAW(LippedChannel, LippedChannelFlate);
        break;
    case TProfileType::LippedChannelRif:
        // The riffled lipped channel shares the Sigma outline routines, just as the double riffled
        // channel shares DoubleSigma below.
        VELMORA_DRAW(Sigma, LippedChannelRif);
        break;
    case TProfileType::SigmaProfileLip:
        VELMORA_DRAW(Sigma, SigmaProfileLip);
        break;
    case TProfileType::LippedZedFlate:
        VELMORA_DRAW(Zed, LippedZedFlate);
        break;
    case TProfileType::DoubleLippedChannelFlate:
        VELMORA_DRAW(DoubleLippedChannel, DoubleLippedChannelFlate);
        break;
    case TProfileType::DoubleLippedChannelRif:
        VELMORA_DRAW(DoubleSigma, DoubleLippedChannelRif);
        break;
    case TProfileType::DoubleSigmaPrfLip:
        VELMORA_DRAW(DoubleSigma, DoubleSigmaPrfLip);
        break;
    case TProfileType::LippedChannelPLUS:
        VELMORA_DRAW(LippedChannelPLUS, LippedChannelPLUS);
        break;
    case TProfileType::DoubleLippedChannelPLUS:
        VELMORA_DRAW(DoubleLippedChannelPLUS, DoubleLippedChannelPLUS);
        break;
    // Draws no outline; the entry points still go on to labels and axes.
    case TProfileType::UnknownProfile:
        break;
    }
#undef VELMORA_DRAW
}

bool isZed(const TProfile &p) { return p.ProfileType == TProfileType::LippedZedFlate; }

// Axes through the centroid (x, y in cm; x within one channel, not used for
// double sections) at angle aAlfa; nothing when the centroid is unknown.
void axesThrough(TSectionCanvas &c, const TSectionLayout &l, const TProfile &p, double x, double y, double aAlfa,
                 TDrawSectionOpts aOpts)
{
    const bool isDouble = IsDoubleProfile(p.ProfileType);
    // A double section is centred on the plane of symmetry at OriginX, so only y must be known
    // there; a single section needs both coordinates.
    if (!IsKnown(y) || (!isDouble && !IsKnown(x)))
        return;
    const double s = l.GridStep;
    int xc = l.OriginX;
    if (!isDouble)
        xc = RoundPx(l.OriginX + ((isZed(p) ? ZedWebOffset(p.LippedZedFlate) : 0.0) + x) * s);
    const int yc = RoundPx(l.OriginY - y * s);
    DrawSectionAxes(c, l.GridLeft, l.GridBottom, xc, yc, l.GridCellsX, l.GridCellsY, s,
                    IsKnown(aAlfa) ? aAlfa : 0.0, aOpts, SectionColours);
}

void prepareLabels(TSectionCanvas &c) { c.SetFontColour(Qt::black); }

struct Prepared {
    TSectionLayout layout;
    bool drawable = false;
};

Prepared begin(TSectionCanvas &c, int w, int h, const TProfile &p, const TGeometry4Draw &g, TDrawSectionOpts o)
{
    Prepared r;
    // When the layout is not drawable, the picture gets nothing at all, not even the grid.
    r.layout = PrepareSectionScale(w, h, p, g);
    r.drawable = r.layout.Drawable();
    if (r.drawable && o.contains(dsGrid))
        DrawSectionGrid(c, r.layout.GridLeft, r.layout.GridBottom, r.layout.GridCellsX, r.layout.GridCellsY,
                        r.layout.GridStep, SectionColours);
    return r;
}

} // namespace

void DrawFullSection(TSectionCanvas &aCanvas, int aWidth, int aHeight, const TProfile &aProfile,
                     const TGeometry4Draw &aGeometry, TDrawSectionOpts aOpts)
{
    const Prepared r = begin(aCanvas, aWidth, aHeight, aProfile, aGeometry, aOpts);
    if (!r.drawable)
        return;
    const TSectionLayout &l = r.layout;
    // The outline is painted first so that the axes, labels and marks lie on top of it.
    drawOutline(aCanvas, l, aProfile, aGeometry, OutlineKind::Full);
    prepareLabels(aCanvas);
    const TGeometryCenters &c = aGeometry.Centers;
    const bool isDouble = IsDoubleProfile(aProfile.ProfileType);
    if (aOpts.contains(dsAxis) || aOpts.contains(dsAxis2))
        axesThrough(aCanvas, l, aProfile, c.xcgg, c.ycgg, isDouble ? 0.0 : c.alfa, aOpts);
    // The shear centre needs a single, known profile and all four coordinates known; otherwise the
    // mark is skipped silently.
    if (aOpts.contains(dsSCenter) && !isDouble && aProfile.ProfileType != TProfileType::UnknownProfile
        && IsKnown(c.xcgg) && IsKnown(c.ycgg) && IsKnown(c.xxci) && IsKnown(c.yci)) {
        const double s = l.GridStep;
        // For the Zed, the mark's x is the web offset alone; for the other types it is the
        // centroid plus the xxci offset. In every case y is ycgg + yci.
        const double x = isZed(aProfile) ? ZedWebOffset(aProfile.LippedZedFlate) : c.xcgg + c.xxci;
        DrawShearCentre(aCanvas, RoundPx(l.OriginX + x * s), RoundPx(l.OriginY - (c.ycgg + c.yci) * s),
                        SectionColours);
    }
}

void DrawEffSection(TSectionCanvas &aCanvas, int aWidth, int aHeight, const TProfile &aProfile,
                    const TGeometry4Draw &aGeometry, TDrawSectionOpts aOpts)
{
    const Prepared r = begin(aCanvas, aWidth, aHeight, aProfile, aGeometry, aOpts);
    if (!r.drawable)
        return;
    drawOutline(aCanvas, r.layout, aProfile, aGeometry, OutlineKind::Effective);
    prepareLabels(aCanvas);
    if (aOpts.contains(dsAxis)) {
        // Only dsAxis is passed on, so the effective drawing never shows principal axes and always
        // uses angle 0 through the effective centroid.
        TDrawSectionOpts axesOnly;
        axesOnly.include(dsAxis);
        axesThrough(aCanvas, r.layout, aProfile, aGeometry.Centers.xceff, aGeometry.Centers.yceff, 0.0, axesOnly);
    }
}

void DrawNetSection(TSectionCanvas &aCanvas, int aWidth, int aHeight, const TProfile &aProfile,
                    const TGeometry4Draw &aGeometry, TDrawSectionOpts aOpts)
{
    const Prepared r = begin(aCanvas, aWidth, aHeight, aProfile, aGeometry, aOpts);
    if (!r.drawable)
        return;
    const TSectionLayout &l = r.layout;
    drawOutline(aCanvas, l, aProfile, aGeometry, OutlineKind::Full);
    // Thickness and height from the layout place the web holes and the top-flange holes.
    const double t = l.SectionThickness, H = l.SectionHeight, s = l.GridStep;
    const bool isDouble = IsDoubleProfile(aProfile.ProfileType);
    if (aProfile.ProfileType != TProfileType::UnknownProfile) {
        if (isZed(aProfile)) {
            // The Zed's holes are drawn from its web position with flange sign −1, so flange-1
            // holes go to the left.
            DrawSectionHoles(aCanvas, RoundPx(l.OriginX + ZedWebOffset(aProfile.LippedZedFlate) * s), l.OriginY, s,
                             aGeometry.Holes, 0, 0, -1, t, H, SectionColours);
        } else if (isDouble) {
            // Each half of a back-to-back section gets its own hole set, shifted out from the
            // symmetry plane. The second call mirrors that set to the other side.
            const int shift = DoubleWebHoleOffset(t, aProfile.S, s);
            DrawSectionHoles(aCanvas, l.OriginX, l.OriginY, s, aGeometry.Holes, shift, 1, 1, t, H, SectionColours);
            DrawSectionHoles(aCanvas, l.OriginX, l.OriginY, s, aGeometry.Holes, shift, -1, 1, t, H, SectionColours);
        } else {
            DrawSectionHoles(aCanvas, l.OriginX, l.OriginY, s, aGeometry.Holes, 0, 0, 1, t, H, SectionColours);
        }
    }
    prepareLabels(aCanvas);
    if (aOpts.contains(dsAxis) || aOpts.contains(dsAxis2)) {
        // The net drawing uses angle 0 for double sections and the Zed, so their principal axes
        // are not drawn here.
        const double alfa = isDouble || isZed(aProfile) ? 0.0 : aGeometry.Centers.alfa;
        axesThrough(aCanvas, l, aProfile, aGeometry.Centers.xcgnet, aGeometry.Centers.ycgnet, alfa, aOpts);
    }
}

namespace {

// A message in place of the picture: word-wrapped lines from the top left,
// in the colour of the marks.
void drawMessage(TSectionCanvas &c, int aWidth, const QString &aText)
{
    constexpr int Margin = 8, LineHeight = 16, CharWidth = 7;
    // Characters per line are estimated as 7 px each inside 8 px margins, with at least 12. A 340
    // px width gives (340 − 16) / 7 = 46.
    const int perLine = std::max(12, (aWidth - 2 * Margin) / CharWidth);
    c.SetFontColour(QColor(Qt::darkRed));
    QString line;
    int y = Margin;
    const auto flush = [&] {
        c.TextOut(Margin, y, line);
        y += LineHeight;
        line.clear();
    };
    for (const QString &word : aText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A line is flushed before a word that would overflow it. A single word longer than
        // perLine still goes on its own line unbroken.
        if (!line.isEmpty() && line.size() + 1 + word.size() > perLine)
            flush();
        // Words come from a split on single spaces with empty parts dropped, so runs of spaces
        // collapse into one.
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        flush();
}

} // namespace

void DrawSection(TSectionCanvas &aCanvas, TDrawType aDrawType, int aWidth, int aHeight, const TProfile &aProfile,
                 const TGeometry4Draw &aGeometry, TDrawSectionOpts aOpts)
{
    // A profile with a plate of no flat part has no section to draw.
    if (const QString refusal = FlatLengthRefusalText(aProfile); !refusal.isEmpty()) {
        // The message replaces the whole drawing: no grid, outline or axes. The background stays
        // as the caller painted it.
        drawMessage(aCanvas, aWidth, refusal);
        return;
    }
    switch (aDrawType) {
    case TDrawType::dtEffSection:
        DrawEffSection(aCanvas, aWidth, aHeight, aProfile, aGeometry, aOpts);
        break;
    case TDrawType::dtNetSection:
        DrawNetSection(aCanvas, aWidth, aHeight, aProfile, aGeometry, aOpts);
        break;
    // Covers dtFullSection.
    default:
        DrawFullSection(aCanvas, aWidth, aHeight, aProfile, aGeometry, aOpts);
        break;
    }
}

void FillScreenBackground(TSectionCanvas &aCanvas, int aWidth, int aHeight)
{
    constexpr int Bands = 26, GradientBands = 21;
    // The band height is (h + 25) / 26, and 27 bands are filled (i runs 0..26), so the bands reach
    // the bottom. For h = 490, b = 19 and the bands end at 513.
    const int b = (aHeight + 25) / Bands;
    for (int i = 0; i <= Bands; ++i) {
        // Band 0 is (235, 245, 255); band 20 reaches (255, 255, 255). Bands from 21 on are plain
        // white.
        const QColor colour = i < GradientBands ? QColor(235 + i, 245 + i / 2, 255) : QColor(Qt::white);
        aCanvas.FillRect(QRect(0, b * i, aWidth, b), colour);
    }
}

void FillMetafileBackground(TSectionCanvas &aCanvas, int aWidth, int aHeight)
{
    aCanvas.FillRect(QRect(0, 0, aWidth, aHeight), Qt::white);
}

QImage SectionPicture(TDrawType aDrawType, const TProfile &aProfile, const TGeometry4Draw &aGeometry,
                      TDrawSectionOpts aOpts, int aWidth, int aHeight)
{
    // The format has no alpha channel, so the white fill below is what sets the background.
    QImage image(aWidth, aHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    TPainterSectionCanvas canvas(painter);
    FillMetafileBackground(canvas, aWidth, aHeight);
    DrawSection(canvas, aDrawType, aWidth, aHeight, aProfile, aGeometry, aOpts);
    // The painter is ended before the image is returned, so all painting is finished.
    painter.end();
    return image;
}

void DrawSectionGrid(TSectionCanvas &aCanvas, int aLeft, int aBottom, int aCellsX, int aCellsY, double aStep,
                     const TSectionColours &aColours)
{
    aCanvas.SetPen(TSectionPen{aColours[scGrid], 1, TPenDash::Solid, capFlat});
    // Screen y grows downward, so the top edge is the bottom minus cells·step. Each direction gets
    // cells + 1 lines, one on every cell boundary.
    const int top = RoundPx(aBottom - aCellsY * aStep), right = RoundPx(aLeft + aCellsX * aStep);
    for (int i = 0; i <= aCellsX; ++i) {
        const int x = RoundPx(aLeft + i * aStep);
        aCanvas.Line(QPoint(x, aBottom), QPoint(x, top));
    }
    for (int j = 0; j <= aCellsY; ++j) {
        const int y = RoundPx(aBottom - j * aStep);
        aCanvas.Line(QPoint(aLeft, y), QPoint(right, y));
    }
}

namespace {

// The centroid or shear-centre mark: an orange cross 3 px wide and its label.
void centreMark(TSectionCanvas &c, int x, int y, const QString &aLabel, const TSectionColours &k)
{
    constexpr int Arm = 4;
    c.SetPen(TSectionPen{k[scMarks], 3, TPenDash::Solid, capFlat});
    c.SetFontColour(k[scMarks]);
    c.Line(QPoint(x - Arm, y), QPoint(x + Arm, y));
    c.Line(QPoint(x, y - Arm), QPoint(x, y + Arm));
    c.TextOut(x + 6, y - 18, aLabel);
}

} // namespace

void DrawSectionAxes(TSectionCanvas &aCanvas, int aGridLeft, int aGridBottom, int aXc, int aYc, int aCellsX,
                     int aCellsY, double aStep, double aAlfa, TDrawSectionOpts aOpts, const TSectionColours &aColours)
{
    // With Norms == 1, the axes are named Y/Z and labelled at both ends without arrowheads.
    // Otherwise they are named X/Y, labelled only at the far end and given arrowheads there.
    const bool ec3 = Norms == 1;
    const bool axis = aOpts.contains(dsAxis), axis2 = aOpts.contains(dsAxis2);
    const bool inclined = std::fabs(aAlfa) > NoAngle;
    // The axis lines stop 0.3 step inside the left and right grid edges and 0.2 step inside the
    // bottom and top edges.
    const int x1 = RoundPx(aGridLeft + 0.3 * aStep), x2 = RoundPx(aGridLeft + (aCellsX - 0.3) * aStep);
    const int y1 = RoundPx(aGridBottom - 0.2 * aStep), y2 = RoundPx(aGridBottom - (aCellsY - 0.2) * aStep);
    // m and k flip the signs of the label offsets for the main and principal axes. By default the
    // horizontal far label sits 12 px below the line (aYc − 7 + 12) and the U far label 12 px
    // above it (U2.y − 7 − 12). With both axes drawn and inclined, m follows the sign of alfa.
    int m = 1, k = -1;
    if (axis && axis2 && inclined) {
        k = 1;
        m = aAlfa < 0 ? -1 : 1;
    } else if (axis2 && inclined && !axis) {
        m = -1;
        k = -1;
    }
    const QString horizontal = ec3 ? QStringLiteral("Y") : QStringLiteral("X");
    const QString vertical = ec3 ? QStringLiteral("Z") : QStringLiteral("Y");
    TSectionCanvas &c = aCanvas;
    if (axis) {
        c.SetPen(TSectionPen{aColours[scAxes], 1, TPenDash::DashDot, capFlat});
        c.SetFontColour(aColours[scAxes]);
        c.Line(QPoint(x1, aYc), QPoint(x2, aYc));
        if (ec3)
            c.TextOut(x1 - 2, aYc - 7 - 12 * m * k, horizontal);
        c.TextOut(x2 - 5, aYc - 7 + 12 * m, horizontal);
        c.Line(QPoint(aXc, y1), QPoint(aXc, y2));
        if (ec3)
            c.TextOut(aXc - 3 - 11 * m * k, y1 - 8, vertical);
        c.TextOut(aXc - 3 + 11 * m, y2 - 3, vertical);
        if (!ec3) {
            c.SetPen(TSectionPen{aColours[scAxes], 1, TPenDash::Solid, capFlat});
            c.Line(QPoint(x2, aYc), QPoint(x2 - 10, aYc - 3));
            c.Line(QPoint(x2, aYc), QPoint(x2 - 10, aYc + 3));
            c.Line(QPoint(aXc, y2), QPoint(aXc - 3, y2 + 10));
            c.Line(QPoint(aXc, y2), QPoint(aXc + 3, y2 + 10));
        }
        centreMark(c, aXc, aYc, DrawSectionText::tr("cg"), aColours);
    }
    if (axis2 && inclined) {
        // The principal axes pass through (aXc, aYc) and shift by distance·sin(alfa) in pixels. At
        // alfa = 30°, s = 0.5, so the U line is 50 px higher at 100 px right of the centre.
        const double s = std::sin(aAlfa * std::numbers::pi / 180);
        const QPoint U1(x1, RoundPx(aYc - (x1 - aXc) * s)), U2(x2, RoundPx(aYc - (x2 - aXc) * s));
        const QPoint V1(RoundPx(aXc + (y1 - aYc) * s), y1), V2(RoundPx(aXc + (y2 - aYc) * s), y2);
        c.SetPen(TSectionPen{aColours[scAxes2], 1, TPenDash::DashDot, capFlat});
        c.SetFontColour(aColours[scAxes2]);
        c.Line(U1, U2);
        if (ec3)
            c.TextOut(x1 - 2, U1.y() - 7 + 12 * m * k, QStringLiteral("U"));
        c.TextOut(x2 - 5, U2.y() - 7 - 12 * m, QStringLiteral("U"));
        c.Line(V1, V2);
        if (ec3)
            c.TextOut(V1.x() - 3 + 11 * m * k, y1 - 8, QStringLiteral("V"));
        c.TextOut(V2.x() - 3 - 11 * m, y2 - 3, QStringLiteral("V"));
        c.SetPen(TSectionPen{aColours[scAxes2], 1, TPenDash::Solid, capFlat});
        if (!ec3) {
            // The arrowheads at U2 and V2 reuse the 10 × 3 px head of the main axes, with their
            // ends moved by s-scaled offsets.
            c.Line(U2, QPoint(RoundPx(x2 - 10 + 3 * s), RoundPx(U2.y() - 3 + 10 * s)));
            c.Line(U2, QPoint(RoundPx(x2 - 10 + 3 * s + 0.5), RoundPx(U2.y() + 3 + 10 * s + 0.5)));
            c.Line(V2, QPoint(RoundPx(V2.x() - 3 + 10 * s), RoundPx(y2 + 10 + 3 * s)));
            c.Line(V2, QPoint(RoundPx(V2.x() + 3 + 10 * s + 0.5), RoundPx(y2 + 10 - 3 * s - 0.5)));
        }
    }
}

void DrawShearCentre(TSectionCanvas &aCanvas, int aX, int aY, const TSectionColours &aColours)
{
    centreMark(aCanvas, aX, aY, DrawSectionText::tr("sc"), aColours);
    TSectionPen pen = aCanvas.Pen();
    pen.Dash = TPenDash::Solid;
    aCanvas.SetPen(pen);
}

void DrawSectionHoles(TSectionCanvas &aCanvas, int aX, int aY, double aStep, const TSectionHoleArrangement &aHoles,
                      int aShift, int aMirror, int aFlangeSign, double aThickness, double aHeight,
                      const TSectionColours &aColours)
{
    const double t = aThickness, k = koefDrawSection;
    // At most four web holes are drawn, which matches the size of rows; a negative count is
    // treated as zero.
    const int count = std::clamp(int(aHoles.NumberHolesWeb), 0, 4);
    int rows[4] = {};
    // Hole rows are cumulative spacings measured from −t/2 above aY. With t = 0.2 and spacings 3
    // and 5, the rows lie 2.9 and 7.9 cm up.
    double y = -t / 2;
    for (int i = 0; i < count; ++i) {
        y += aHoles.HoleSpacingWeb[i];
        rows[i] = RoundPx(aY - y * aStep);
    }
    // Flange-1 holes lie on the bottom line at bh1 − t/2 along the flange, to the side given by
    // aFlangeSign. Flange-2 holes always go to the right, on the top line at height − t.
    int px1 = RoundPx(aX + (aHoles.bh1 - t / 2) * aFlangeSign * aStep);
    int px2 = RoundPx(aX + (aHoles.bh2 - t / 2) * aStep);
    const int rw = RoundPx(aStep * aHoles.dia0w / 2), rf = RoundPx(aStep * aHoles.dia0f / 2);
    const int pyTop = RoundPx(aY - (aHeight - t) * aStep);
    int xw = aX + aShift;
    px1 += aShift;
    px2 += aShift;
    // Mirroring reflects about aX after the shift has been applied: aX = 200 and xw = 230 give
    // 170.
    if (aMirror < 0) {
        xw = 2 * aX - xw;
        px1 = 2 * aX - px1;
        px2 = 2 * aX - px2;
    }
    // The pen width equals the drawn plate thickness (t·koefDrawSection in px). Each hole is
    // therefore a plate-wide stroke one diameter long over the outline. A 1 px tick in the tick
    // colour then marks each hole centre.
    const int pw = RoundPx(t * k * aStep);
    TGeometryPen pen(aCanvas);
    pen.SetStyle(capFlat);
    pen.SetColor(aColours[scHole]);
    pen.SetWidth(pw);
    for (int i = 0; i < count; ++i)
        aCanvas.Line(QPoint(xw, rows[i] + rw), QPoint(xw, rows[i] - rw));
    if (aHoles.prHoleFlange1)
        aCanvas.Line(QPoint(px1 + rf, aY), QPoint(px1 - rf, aY));
    if (aHoles.prHoleFlange2)
        aCanvas.Line(QPoint(px2 - rf, pyTop), QPoint(px2 + rf, pyTop));
    pen.SetColor(aColours[scHoleTick]);
    pen.SetWidth(1);
    for (int i = 0; i < count; ++i)
        aCanvas.Line(QPoint(xw - pw, rows[i]), QPoint(xw + pw, rows[i]));
    if (aHoles.prHoleFlange1)
        aCanvas.Line(QPoint(px1, aY - pw), QPoint(px1, aY + pw));
    if (aHoles.prHoleFlange2)
        aCanvas.Line(QPoint(px2, pyTop - pw), QPoint(px2, pyTop + pw));
}

int DoubleWebHoleOffset(double aThickness, double aGap, double aStep)
{
    // Half the drawn plate thickness plus half the gap aGap, converted to pixels with the grid
    // step.
    return RoundPx((aThickness / 2 * koefDrawSection + aGap / 2) * aStep);
}
