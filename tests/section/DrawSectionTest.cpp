// The entry points of the section drawings, through a recording canvas:
// axes and their labels per design code, principal axes, marks, double
// sections, the Zed, holes, the full drawings of every type, stale centres.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "SectionTestSupport.h"
#include "section/AllEffectiveGeometry.h"

namespace {

// Returns the text of every text call in the order drawn and, when at is given, appends each
// text's anchor point to it; at is never cleared here, so a caller that reuses it clears it first.
std::vector<QString> textsAt(const std::vector<TDrawCall> &calls, std::vector<QPoint> *at = nullptr)
{
    std::vector<QString> out;
    for (const TDrawCall &c : Texts(calls)) {
        out.push_back(c.text);
        if (at)
            at->push_back(c.at);
    }
    return out;
}

TEST(Axes, EurocodeLabelsBothEndsWithoutArrowheads)
{
    // Norms is held at 1 while this guard lives; the tests below tie that value to the EC3 layout,
    // with labels at both ends and no arrowheads.
    ValueGuard<std::uint8_t> code(Norms, 1);
    TRecordingSectionCanvas c;
    // Ends: x 16 .. 204 at y 200; y 396 .. 4 at x 100.
    DrawSectionAxes(c, 10, 400, 100, 200, 10, 20, 20, 0, {dsAxis}, SectionColours);
    std::vector<QPoint> at;
    // Each axis is labelled at both of its ends, and the centre label "cg" comes last.
    EXPECT_EQ(textsAt(c.Calls, &at), (std::vector<QString>{"Y", "Y", "Z", "Z", "cg"}));
    // Each label sits a few pixels off its axis end: the right-hand "Y" at (199, 205) is 5 px left
    // of and 5 px below the end (204, 200); the top "Z" at (108, 1) is 8 px right of and 3 px
    // above the end (100, 4).
    EXPECT_EQ(at, (std::vector<QPoint>{{14, 205}, {199, 205}, {108, 388}, {108, 1}, {106, 182}}));
    // Only two navy strokes means the axes have no arrowheads under this code.
    const auto navy = StrokesIn(c.Calls, Navy);
    ASSERT_EQ(navy.size(), 2u);
    EXPECT_EQ(navy[0].pen.Dash, TPenDash::DashDot);
    EXPECT_TRUE(HasLine(navy, {16, 200}, {204, 200}));
    EXPECT_TRUE(HasLine(navy, {100, 396}, {100, 4}));
    // The two orange strokes are the centre mark, drawn 3 px wide and solid, unlike the dash-dot
    // axes.
    const auto marks = StrokesIn(c.Calls, Orange);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].pen.Width, 3);
    EXPECT_EQ(marks[0].pen.Dash, TPenDash::Solid);
}

TEST(Axes, OtherCodesLabelTheEndsWithArrowheads)
{
    // Every other design code shares one layout, so each one is checked against the same
    // expectations.
    for (std::uint8_t norms : {2, 3, 4}) {
        ValueGuard<std::uint8_t> code(Norms, norms);
        TRecordingSectionCanvas c;
        DrawSectionAxes(c, 10, 400, 100, 200, 10, 20, 20, 0, {dsAxis}, SectionColours);
        std::vector<QPoint> at;
        // Only the positive end of each axis is labelled, with the letters "X" and "Y" instead of
        // the EC3 pair.
        EXPECT_EQ(textsAt(c.Calls, &at), (std::vector<QString>{"X", "Y", "cg"}));
        EXPECT_EQ(at, (std::vector<QPoint>{{199, 205}, {108, 1}, {106, 182}}));
        const auto navy = StrokesIn(c.Calls, Navy);
        // Two axis lines plus two arrowhead strokes for each axis make six.
        ASSERT_EQ(navy.size(), 6u);
        // Each arrowhead runs 10 px back along its axis and 3 px to either side of it, starting at
        // the axis end.
        EXPECT_TRUE(HasLine(navy, {204, 200}, {194, 197}));
        EXPECT_TRUE(HasLine(navy, {204, 200}, {194, 203}));
        EXPECT_TRUE(HasLine(navy, {100, 4}, {97, 14}));
        EXPECT_TRUE(HasLine(navy, {100, 4}, {103, 14}));
    }
}

TEST(Axes, PrincipalAxesOnlyWhenInclinedAndLabelsMoveAside)
{
    ValueGuard<std::uint8_t> code(Norms, 1);
    TRecordingSectionCanvas flat;
    // An angle of 0.000005° counts as not inclined, so dsAxis2 adds no green principal axes.
    DrawSectionAxes(flat, 10, 400, 100, 200, 10, 20, 20, 0.000005, {dsAxis, dsAxis2}, SectionColours);
    EXPECT_TRUE(StrokesIn(flat.Calls, Green).empty());
    std::vector<QPoint> at;
    textsAt(flat.Calls, &at);
    // at[1] is the right-hand main-axis label, at the same point as in the plain EC3 drawing.
    EXPECT_EQ(at[1], QPoint(199, 205)); // the main labels stay where they are

    TRecordingSectionCanvas inclined;
    DrawSectionAxes(inclined, 10, 400, 100, 200, 10, 20, 20, -20, {dsAxis, dsAxis2}, SectionColours);
    at.clear();
    const auto texts = textsAt(inclined.Calls, &at);
    // α < 0: m = −1, k = 1; the main-axis label at the right end moves above the axis.
    EXPECT_EQ(at[1], QPoint(199, 200 - 7 - 12));
    const auto green = StrokesIn(inclined.Calls, Green);
    ASSERT_EQ(green.size(), 2u); // EC3: no arrowheads
    // The principal axis keeps the x ends 16 and 204 and tilts about the centre (100, 200). For x
    // = 16, (16 − 100)·sin(−20°) ≈ 28.73, so y = 200 − 28.73 rounds to 171; for x = 204 it rounds
    // to 236.
    const double s = std::sin(-20 * M_PI / 180);
    EXPECT_EQ(green[0].from, QPoint(16, RoundPx(200 - (16 - 100) * s)));
    EXPECT_EQ(green[0].to, QPoint(204, RoundPx(200 - (204 - 100) * s)));

    TRecordingSectionCanvas alone;
    // With only dsAxis2 set, the main axes and the centre mark are left out and only the two green
    // strokes remain.
    DrawSectionAxes(alone, 10, 400, 100, 200, 10, 20, 20, 20, {dsAxis2}, SectionColours);
    EXPECT_TRUE(StrokesIn(alone.Calls, Navy).empty());
    EXPECT_TRUE(StrokesIn(alone.Calls, Orange).empty());
    EXPECT_EQ(StrokesIn(alone.Calls, Green).size(), 2u);
}

// Gives every drawing test the same centres, so that only the principal-axis angle alfa changes
// from call to call.
TGeometry4Draw geometryOf(const TProfile &p, double alfa = 0)
{
    TGeometry4Draw g;
    FillAllEffectiveGeometry(p, g);
    SetGeometryCentres(g, 1.5, 8, -3.5, 0.2, 1.6, 8.1, alfa);
    SetNetSectionCentre(g, 1.4, 8);
    return g;
}

TEST(EntryPoints, EffectiveDrawingHasNoPrincipalAxesAndNoShearCentre)
{
    const TProfile p = LippedChannel(20, 0.2, 7, 2);
    // The 15° angle makes the principal axes eligible, so any that are missing were left out by
    // the drawing kind.
    const TGeometry4Draw g = geometryOf(p, 15);
    TRecordingSectionCanvas full, eff, effAxis2;
    DrawFullSection(full, 279, 409, p, g, {dsAxis, dsAxis2, dsSCenter});
    DrawEffSection(eff, 279, 409, p, g, {dsAxis, dsAxis2, dsSCenter});
    DrawEffSection(effAxis2, 279, 409, p, g, {dsAxis2});
    // The full drawing shows the principal axes, and "sc" is the last text, which puts the
    // shear-centre label after the others.
    EXPECT_FALSE(StrokesIn(full.Calls, Green).empty());
    EXPECT_EQ(textsAt(full.Calls).back(), "sc");
    // The effective drawing leaves out the principal axes and the shear centre, so its texts end
    // at "cg".
    EXPECT_TRUE(StrokesIn(eff.Calls, Green).empty());
    EXPECT_EQ(textsAt(eff.Calls).back(), "cg");
    // Asking the effective drawing for the principal axes alone yields no text at all.
    EXPECT_TRUE(Texts(effAxis2.Calls).empty());
}

TEST(EntryPoints, DoubleSectionsHaveNoShearCentreMarkAndHolesOnBothWebs)
{
    const TProfile p = DoubleLippedChannel(20, 0.2, 7, 2, 0.3, 1);
    TGeometry4Draw g = geometryOf(p);
    // One web hole 5 cm up with a 1.4 cm diameter, so its half-diameter of 0.7 appears in the
    // expected y.
    g.Holes.NumberHolesWeb = 1;
    g.Holes.HoleSpacingWeb[0] = 5;
    g.Holes.dia0w = 1.4;
    TRecordingSectionCanvas full;
    DrawFullSection(full, 279, 409, p, g, {dsAxis, dsSCenter});
    // A double section never gets a shear-centre label, even when dsSCenter is asked for.
    for (const QString &t : textsAt(full.Calls))
        EXPECT_NE(t, "sc");

    TRecordingSectionCanvas net;
    DrawNetSection(net, 279, 409, p, g, {});
    const TSectionLayout l = PrepareSectionScale(279, 409, p, g);
    // An even number of grid cells across is what this double-section layout gives.
    EXPECT_EQ(l.GridCellsX % 2, 0);
    const auto holes = StrokesIn(net.Calls, HoleGrey);
    ASSERT_EQ(holes.size(), 2u);
    // The web hole is drawn on both webs, mirrored about OriginX at Round((0.1 + 0.5)·GridStep):
    // half of the 0.2 thickness plus half of the profile's 1.
    const int s = RoundPx((0.2 / 2 + 1.0 / 2) * l.GridStep);
    EXPECT_EQ(holes[0].from.x(), l.OriginX + s);
    EXPECT_EQ(holes[1].from.x(), l.OriginX - s);
    EXPECT_EQ(holes[0].from.y(), holes[1].from.y());
    // The hole's y is measured from −0.1 (minus half the thickness) plus its spacing of 5, and its
    // stroke starts Round(0.7·GridStep) below the centre, half the 1.4 diameter.
    EXPECT_EQ(holes[0].from.y(), RoundPx(l.OriginY - (-0.1 + 5) * l.GridStep) + RoundPx(l.GridStep * 0.7));
}

TEST(EntryPoints, ZedFlangeOneLiesLeftOfItsWeb)
{
    TProfile zed;
    zed.ProfileType = TProfileType::LippedZedFlate;
    zed.LippedZedFlate = {20, 0.2, 6, 7, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3};
    const TGeometry4Draw g = geometryOf(zed);
    TRecordingSectionCanvas c;
    DrawFullSection(c, 279, 409, zed, g, {});
    const TSectionLayout l = PrepareSectionScale(279, 409, zed, g);
    const int web = RoundPx(l.OriginX + ZedWebOffset(zed.LippedZedFlate) * l.GridStep);
    int flange1Left = web, flange2Right = web;
    // Horizontal outline strokes at OriginY are taken as flange 1 and all other horizontal ones as
    // flange 2; each tracks how far it reaches from the web.
    for (const TDrawCall &s : StrokesIn(c.Calls, Outline)) {
        if (s.kind != TDrawCall::Line || s.from.y() != s.to.y())
            continue;
        if (s.from.y() == l.OriginY)
            flange1Left = std::min({flange1Left, s.from.x(), s.to.x()});
        else
            flange2Right = std::max({flange2Right, s.from.x(), s.to.x()});
    }
    // Flange 1 must reach more than 4 cells left of the web and flange 2 more than 4 cells right,
    // so the Zed's flanges point opposite ways.
    EXPECT_LT(flange1Left, web - RoundPx(4 * l.GridStep));
    EXPECT_GT(flange2Right, web + RoundPx(4 * l.GridStep));
}

TEST(EntryPoints, SingleSectionNetHolesInWebAndFlanges)
{
    TSectionHoleArrangement h{};
    h.NumberHolesWeb = 2;
    h.HoleSpacingWeb[0] = 3;
    h.HoleSpacingWeb[1] = 5;
    h.prHoleFlange1 = 1;
    h.prHoleFlange2 = 1;
    h.bh1 = h.bh2 = 3;
    h.dia0w = 1.4;
    h.dia0f = 1.2;
    TRecordingSectionCanvas c;
    // Origin (100, 300) at 10 px per cm, thickness 0.2 and height 20.2; the flange-direction
    // argument is 1 here and −1 for the Zed below.
    DrawSectionHoles(c, 100, 300, 10, h, 0, 0, 1, 0.2, 20.2, SectionColours);
    const auto holes = StrokesIn(c.Calls, HoleGrey);
    ASSERT_EQ(holes.size(), 4u);
    // Web holes at −t/2 + Σa: 2.9 and 7.9 cm, radius Round(7) px; width Round(2) px.
    EXPECT_TRUE(HasLine(holes, {100, 278}, {100, 264}));
    EXPECT_TRUE(HasLine(holes, {100, 228}, {100, 214}));
    // The flange-1 hole is centred at b1 − t/2 = 2.9 cm, which is x 129, with radius Round(6) px
    // from dia0f = 1.2, giving 123 .. 135; the flange-2 hole lies on y 100.
    EXPECT_TRUE(HasLine(holes, {135, 300}, {123, 300}));
    EXPECT_TRUE(HasLine(holes, {123, 100}, {135, 100}));
    // Holes are strokes as wide as the outline, Round(2) = 2 px, with flat caps so their length
    // equals the hole diameter.
    EXPECT_EQ(holes[0].pen.Width, 2);
    EXPECT_EQ(holes[0].pen.Cap, capFlat);
    // The Zed's flange 1 points left: its hole lies left of the web.
    TRecordingSectionCanvas zed;
    DrawSectionHoles(zed, 100, 300, 10, h, 0, 0, -1, 0.2, 20.2, SectionColours);
    // The flange direction −1 mirrors the hole to 100 − 29 = 71 ± 6 px.
    EXPECT_TRUE(HasLine(StrokesIn(zed.Calls, HoleGrey), {77, 300}, {65, 300}));
}

TEST(EntryPoints, FullDrawingsOfEveryTypeHaveNoIneffectiveStroke)
{
    for (const TProfile &p : ProfilesOfEveryType()) {
        TGeometry4Draw g = geometryOf(p);
        // Scaling every effective value by 0.6 leaves parts of each section ineffective, which
        // only the effective drawing may show.
        for (double &d : g.Eff.data) // an engine's effective record with ineffective parts
            d = d * 0.6;
        for (auto draw : {DrawFullSection, DrawNetSection}) {
            TRecordingSectionCanvas c;
            draw(c, 279, 409, p, g, {dsGrid, dsAxis});
            // Full and net drawings never use light blue, even when the effective record has
            // ineffective parts; the profile type is printed on failure.
            EXPECT_TRUE(StrokesIn(c.Calls, LightBlue).empty()) << int(p.ProfileType);
            // At least six outline strokes shows that the outline itself was drawn.
            EXPECT_GE(StrokesIn(c.Calls, Outline).size(), 6u) << int(p.ProfileType);
        }
        TRecordingSectionCanvas eff;
        DrawEffSection(eff, 279, 409, p, g, {});
        // The same record gives light-blue ineffective parts in the effective drawing, so an empty
        // result above is not down to the data.
        EXPECT_FALSE(StrokesIn(eff.Calls, LightBlue).empty()) << int(p.ProfileType);
    }
}

TEST(EntryPoints, StaleOrUnknownCentresDrawWithoutFault)
{
    const TProfile p = LippedChannel(20, 0.2, 7, 2);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    TGeometry4Draw stale = geometryOf(p);
    // Centres far outside the section, up to ±1e300 and infinity, must still let the outline be
    // drawn.
    SetGeometryCentres(stale, 30, 1e300, 4, -1e300, 30, inf, 45);
    TGeometry4Draw unknown = geometryOf(p);
    // The unknown case combines centres marked unknown with a NaN net-section centre.
    SetGeometryCentresUnknown(unknown);
    SetNetSectionCentre(unknown, nan, nan);
    for (const TGeometry4Draw &g : {stale, unknown})
        for (auto draw : {DrawFullSection, DrawEffSection, DrawNetSection}) {
            TRecordingSectionCanvas c;
            draw(c, 279, 409, p, g, {dsGrid, dsAxis, dsAxis2, dsSCenter});
            EXPECT_FALSE(StrokesIn(c.Calls, Outline).empty());
        }
    TRecordingSectionCanvas c;
    DrawFullSection(c, 279, 409, p, unknown, {dsAxis, dsAxis2, dsSCenter});
    // Unknown centres suppress the axes, the marks and all their labels, so no text is drawn.
    EXPECT_TRUE(Texts(c.Calls).empty()); // no axes, no marks through unknown centres
    // An unknown profile: the grid and nothing else.
    TRecordingSectionCanvas none;
    // A default profile has no outline, but the grid still produces calls.
    DrawFullSection(none, 279, 409, TProfile{}, TGeometry4Draw{}, {dsGrid});
    EXPECT_TRUE(StrokesIn(none.Calls, Outline).empty());
    EXPECT_FALSE(none.Calls.empty());
}

TEST(Backgrounds, ScreenGradientBands)
{
    TRecordingSectionCanvas c;
    FillScreenBackground(c, 200, 260);
    // With 10 px bands, 27 fills cover the height from y 0 to the band that starts at 260.
    ASSERT_EQ(c.Calls.size(), 27u);
    // b = (260 + 25) div 26 = 10; from RGB(235, 245, 255) to white.
    EXPECT_EQ(c.Calls[0].rect, QRect(0, 0, 200, 10));
    EXPECT_TRUE(SameColour(c.Calls[0].colour, QColor(235, 245, 255)));
    // By band 20 the gradient has reached white, and band 19 is one step short of it.
    EXPECT_TRUE(SameColour(c.Calls[20].colour, QColor(255, 255, 255)));
    EXPECT_TRUE(SameColour(c.Calls[19].colour, QColor(254, 254, 255)));
    EXPECT_EQ(c.Calls[26].rect, QRect(0, 260, 200, 10));
}

} // namespace

namespace {

// A stored profile with a plate of no flat part is drawn as the message that
// names the plate and its limit, never as an outline: every drawing kind, on
// the screen and in a report picture alike.
TEST(NoSection, APlateOfNoFlatPartIsDrawnAsItsMessage)
{
    const TProfile p = LippedChannel(20, 0.4, 7, 0.5, 90, 0.5); // lip 0.5 cm, its corner 0.9 cm
    // Every drawing kind must give the same message instead of an outline.
    for (TDrawType kind : {TDrawType::dtFullSection, TDrawType::dtEffSection, TDrawType::dtNetSection}) {
        TRecordingSectionCanvas c;
        TGeometry4Draw g;
        FillAllEffectiveGeometry(p, g);
        // All options are switched on, so any axis, grid or mark that were drawn would show up as
        // a non-text call.
        DrawSection(c, kind, 281, 400, p, g, {dsAxis, dsGrid, dsSCenter, dsAxis2});
        QStringList lines;
        for (const TDrawCall &call : c.Calls) {
            // Only text calls are allowed, which rules out any outline stroke.
            EXPECT_EQ(call.kind, TDrawCall::Text);
            lines << call.text;
        }
        const QString text = lines.join(QLatin1Char(' '));
        EXPECT_TRUE(text.contains(QStringLiteral("has no section"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("the flat part of lip 1 has zero or negative length")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("greater than 0.9"))) << text.toStdString();
        // More than two lines shows that the message was wrapped to the 281 px width.
        EXPECT_GT(lines.size(), 2) << "wrapped to the picture's width";
    }
    // A 60° lip of 10 cm on a 3.5 cm flange runs back through the web: its
    // message, (3.5 − 0.2·(1 + sin 60°))/cos 60° = 6.253590 cm, stands instead.
    {
        TRecordingSectionCanvas c;
        // The flange is 3.5 cm, the lip 10 cm at 60° and the thickness 0.2, which gives the
        // 6.253590 limit worked out in the comment above.
        const TProfile through = LippedChannel(40, 0.2, 3.5, 10, 60, 0.3);
        TGeometry4Draw g;
        FillAllEffectiveGeometry(through, g);
        DrawSection(c, TDrawType::dtFullSection, 281, 400, through, g, {});
        QStringList lines;
        for (const TDrawCall &call : c.Calls) {
            EXPECT_EQ(call.kind, TDrawCall::Text);
            lines << call.text;
        }
        const QString text = lines.join(QLatin1Char(' '));
        EXPECT_TRUE(text.contains(QStringLiteral("the tip of lip 1 reaches the web"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("less than 6.25359"))) << text.toStdString();
    }
    // A lip just longer than its corner is drawn.
    TRecordingSectionCanvas c;
    // A 0.95 lip exceeds the 0.9 corner limit, so this profile gets a real outline with at least
    // one line.
    const TProfile drawn = LippedChannel(20, 0.4, 7, 0.95, 90, 0.5);
    TGeometry4Draw g;
    FillAllEffectiveGeometry(drawn, g);
    DrawSection(c, TDrawType::dtFullSection, 281, 400, drawn, g, {});
    EXPECT_TRUE(std::any_of(c.Calls.begin(), c.Calls.end(), [](const TDrawCall &d) { return d.kind == TDrawCall::Line; }));
}

} // namespace
