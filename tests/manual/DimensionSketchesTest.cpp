// The manual's dimension sketches measure what the program measures: each
// dimension that ends at a hole ends at a hole the net-section drawing drew
// there, and the distances taken from a face start on the outer face of the
// plate (outline on one side, none on the other), not on its centre line.
#include <gtest/gtest.h>

#include <QColor>

#include "DimensionSketches.h"

namespace {

const QColor HoleColour(0xE0, 0xE0, 0xE0);    // the drawing's bolt holes
const QColor OutlineColour(0x55, 0x1C, 0xA1); // the drawing's plates
const QColor GussetColour(0xD8, 0xD8, 0xD8);

bool near(const QImage &aImage, QPointF aAt, const QColor &aColour)
{
    const QPoint p = aAt.toPoint();
    if (!aImage.rect().contains(p))
        return false;
    const QColor c = aImage.pixelColor(p);
    return std::abs(c.red() - aColour.red()) + std::abs(c.green() - aColour.green()) + std::abs(c.blue() - aColour.blue()) < 24;
}

const TSketchDimension *find(const TDimensionSketch &aSketch, const QString &aSymbol, int aOccurrence = 0)
{
    for (const TSketchDimension &d : aSketch.dimensions)
        if (d.symbol == aSymbol && aOccurrence-- == 0)
            return &d;
    return nullptr;
}

// Pixels of hole colour from aCentre along aStep, from 3 px out (the centre
// row carries the hole's tick and the extension line).
int holeReach(const QImage &aImage, QPointF aCentre, QPointF aStep)
{
    int k = 3;
    while (k < 200 && near(aImage, aCentre + aStep * k, HoleColour))
        ++k;
    return k;
}

// A hole of the drawing is centred on aCentre: hole colour reaching equally
// far either way along aAlong (the plate's direction), within a pixel.
void expectHoleAt(const TDimensionSketch &aSketch, QPointF aCentre, QPointF aAlong, const std::string &aWhat)
{
    const int ahead = holeReach(aSketch.image, aCentre, aAlong), behind = holeReach(aSketch.image, aCentre, -aAlong);
    EXPECT_GT(std::min(ahead, behind), 4) << aWhat << ": no hole at " << aCentre.x() << ", " << aCentre.y();
    EXPECT_LE(std::abs(ahead - behind), 1) << aWhat << ": the hole is not centred at the dimension's end";
}

// aPoint lies on a plate's outer face: the plate (outline colour) 2 px
// towards aInside, aOutside's colour 2 px the other way; probed aShift
// along the face, away from corners and dimension lines.
void expectOuterFace(const TDimensionSketch &aSketch, QPointF aPoint, QPointF aInside, QPointF aShift,
                     const QColor &aOutside, const std::string &aWhat)
{
    const QPointF at = aPoint + aShift;
    EXPECT_TRUE(near(aSketch.image, at + aInside * 2, OutlineColour)) << aWhat << ": no plate inside the face";
    EXPECT_TRUE(near(aSketch.image, at - aInside * 2, aOutside)) << aWhat << ": the face is not the outer one";
}

const QPointF Up(0, -1), Down(0, 1), Left(-1, 0), Right(1, 0);

} // namespace

TEST(DimensionSketches, WebHolesChainFromTheOuterFaceOfFlange1ThroughEveryHoleCentre)
{
    const TDimensionSketch s = WebHolesSketch();
    const TSketchDimension *a[4];
    for (int i = 0; i < 4; ++i) {
        a[i] = find(s, QStringLiteral("a%1").arg(i + 1));
        ASSERT_NE(a[i], nullptr) << "a" << i + 1;
        expectHoleAt(s, a[i]->to, Up, "a" + std::to_string(i + 1));
        if (i > 0) {
            EXPECT_EQ(a[i]->from, a[i - 1]->to) << "a" << i + 1 << " starts at the previous hole's centre";
        }
        EXPECT_LT(a[i]->to.y(), a[i]->from.y()) << "the holes follow upwards from flange 1";
    }
    expectOuterFace(s, a[0]->from, Up, QPointF(20, 0), Qt::white, "a1");
    ASSERT_NE(find(s, QStringLiteral("d")), nullptr);
}

TEST(DimensionSketches, FlangeHolesFromTheOuterFaceOfTheWeb)
{
    const TDimensionSketch s = FlangeHolesSketch();
    const struct {
        const char *symbol;
        QPointF toWebCorner; // from the hole along the flange towards the web
        QPointF alongWeb;    // from the flange's corner along the web
    } cases[] = {{"b1", Left, Up}, {"b2", Left, Down}};
    for (const auto &c : cases) {
        const TSketchDimension *b = find(s, QLatin1String(c.symbol));
        ASSERT_NE(b, nullptr) << c.symbol;
        expectOuterFace(s, b->from, Right, c.alongWeb * 30, Qt::white, c.symbol);
        // The hole is on the flange at the dimension's end (probed on the plate).
        expectHoleAt(s, b->to + c.alongWeb * 2, c.toWebCorner, c.symbol);
        EXPECT_GT(b->to.x(), b->from.x() + 20) << c.symbol;
    }
}

TEST(DimensionSketches, TensionWebLinesAreP2ApartAboutTheMiddleAndFlangeLinesB1FromTheFayingFace)
{
    const TDimensionSketch s = TensionConnectionSketch();
    const TSketchDimension *p2 = find(s, QStringLiteral("p2"));
    const TSketchDimension *b1 = find(s, QStringLiteral("b1"));
    ASSERT_NE(p2, nullptr);
    ASSERT_NE(b1, nullptr);
    expectHoleAt(s, p2->from, Up, "p2 lower line");
    expectHoleAt(s, p2->to, Up, "p2 upper line");
    // b1 starts on the web's face against the gusset and ends at a flange hole.
    expectOuterFace(s, b1->from, Right, Up * 30, GussetColour, "b1");
    expectHoleAt(s, b1->to + Up * 2, Left, "b1");
    // The web lines lie symmetrically between the outer faces of the flanges:
    // the flange-1 face is b1's start, the flange-2 face as far above the middle.
    const double middle = (p2->from.y() + p2->to.y()) / 2;
    const QPointF flange2Face(b1->from.x() + 30, 2 * middle - b1->from.y());
    expectOuterFace(s, flange2Face, Down, QPointF(), Qt::white, "flange 2");
    for (const char *symbol : {"e1", "p1"})
        EXPECT_NE(find(s, QLatin1String(symbol)), nullptr) << symbol;
}

// The profile sketches measure the outer dimensions the Profile Selection
// dialog asks for: h between the outer faces of the flanges, the flange
// width from the outer face of the web to the outer face of the lip, the lip
// from the outer face of the flange; t across the plate, S between the
// outer faces of the two webs; α and r point at the corners they name.
TEST(DimensionSketches, LippedChannelOuterDimensionsEndOnOuterFaces)
{
    const TDimensionSketch s = LippedChannelSketch();
    for (const char *symbol : {"h", "t", "b_f1", "b_f2", "c1", "c2", "α1", "α2", "r"})
        ASSERT_NE(find(s, QString::fromUtf8(symbol)), nullptr) << symbol;
    const TSketchDimension &h = *find(s, QStringLiteral("h"));
    expectOuterFace(s, h.from, Up, Right * 40, Qt::white, "h at flange 1");
    expectOuterFace(s, h.to, Down, Right * 40, Qt::white, "h at flange 2");
    const struct {
        const char *width, *lip;
        QPointF intoFlange;
    } flanges[] = {{"b_f1", "c1", Up}, {"b_f2", "c2", Down}};
    for (const auto &f : flanges) {
        const TSketchDimension &b = *find(s, QLatin1String(f.width));
        const TSketchDimension &c = *find(s, QLatin1String(f.lip));
        expectOuterFace(s, b.from, Right, f.intoFlange * 40, Qt::white, f.width);
        EXPECT_EQ(b.from, f.intoFlange == Up ? h.from : h.to) << f.width << " starts at the corner h measures from";
        // The width ends on the lip's outer face, where the lip is measured.
        EXPECT_EQ(b.to, c.from) << f.width;
        expectOuterFace(s, (c.from + c.to) / 2, Left, QPointF(), Qt::white, f.lip);
        expectOuterFace(s, c.from, f.intoFlange, Left * 40, Qt::white, f.lip);
    }
    // t: from the outer to the inner face of the web.
    const TSketchDimension &t = *find(s, QStringLiteral("t"));
    expectOuterFace(s, t.from, Right, Down * 12, Qt::white, "t outer");
    expectOuterFace(s, t.to, Left, Down * 12, Qt::white, "t inner");
    // r points at the corner between the web and flange 2: the plate just
    // beyond its tip (up and left), its arrow coming from inside the channel.
    const TSketchDimension &r = *find(s, QStringLiteral("r"));
    EXPECT_TRUE(near(s.image, r.to + QPointF(-2, -2), OutlineColour)) << "r";
    EXPECT_LT(r.to.y(), h.to.y() + 60) << "r at the corner of flange 2";
    EXPECT_LT(r.to.x(), h.to.x() + 60) << "r at the web";
}

TEST(DimensionSketches, LippedPairHasOneFlangeWidthAndLipAndTheGapBetweenTheWebs)
{
    const TDimensionSketch s = LippedPairSketch();
    for (const char *symbol : {"h", "t", "b_f", "c", "S", "r"})
        ASSERT_NE(find(s, QLatin1String(symbol)), nullptr) << symbol;
    for (const char *single : {"b_f1", "b_f2", "c1", "c2"})
        EXPECT_EQ(find(s, QLatin1String(single)), nullptr) << single;
    const TSketchDimension &gap = *find(s, QStringLiteral("S"));
    expectOuterFace(s, gap.from, Left, Up * 12, Qt::white, "S at the left web");
    expectOuterFace(s, gap.to, Right, Up * 12, Qt::white, "S at the right web");
    const TSketchDimension &t = *find(s, QStringLiteral("t"));
    EXPECT_EQ(t.from.x(), gap.to.x()) << "t starts on the web face S ends on";
    expectOuterFace(s, t.to, Left, Up * 12, Qt::white, "t inner");
    const TSketchDimension &b = *find(s, QStringLiteral("b_f")), &c = *find(s, QStringLiteral("c"));
    EXPECT_EQ(b.from.x(), gap.to.x()) << "b_f from the outer face of the web";
    EXPECT_EQ(b.to, c.from);
    expectOuterFace(s, (c.from + c.to) / 2, Left, QPointF(), Qt::white, "c");
}
