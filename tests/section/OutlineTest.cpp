// The effective outline drawers through a recording canvas, each case worked
// out by hand at 10 px per cm with the section origin at (100, 300) unless
// said otherwise. The lipped channel: H = 20, B = 6, r = 0.2 (ρ = 0.3),
// gr = 0.1 and deltaB = 0.2 at every corner.
#include <gtest/gtest.h>

#include <cmath>

#include "SectionTestSupport.h"

namespace {

struct Lipped {
    TGeometryFullSectionLippedChannel full{20.2, 0.2, 6.2, 6.2, 1.6, 1.6, 90, 90, 0.2, 0.2, 0.2, 0.2};
    TGeometrySectionLippedChannelAdd add{1.5, 5.8, 19.8, 5.8, 1.5, 0.2, 0.2, 0.2, 0.1, 0.1, 0.1, 0.1};
    TGeometryEffSectionLippedChannelUni eff{1.5, 0, 2.9, 0, 2.9, 9.9, 0, 9.9, 2.9, 0, 2.9, 1.5, 0, 0.2, 0.2};

    std::vector<TDrawCall> draw(int x0 = 100, int y0 = 300, double step = 10) const
    {
        TRecordingSectionCanvas c;
        DrawLippedChannelEff(c, x0, y0, step, full, add, eff, {}, SectionColours);
        return c.Calls;
    }
};

TEST(LippedChannelOutline, WebIneffectiveJustBelowHe2AndClampedAtTheLowerTangent)
{
    Lipped l;
    l.eff.he2 = 5;
    l.eff.hi = 3;
    // yA = max(0.3, 20 − 0.1 − 5 − 3) = 11.9, yB = 20 − 0.1 − 5 = 14.9.
    auto blue = StrokesIn(l.draw(), LightBlue);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(blue[0].from, QPoint(100, 181));
    EXPECT_EQ(blue[0].to, QPoint(100, 151));
    EXPECT_EQ(blue[0].pen.Width, 2);
    const auto outline = StrokesIn(l.draw(), Outline);
    EXPECT_TRUE(HasLine(outline, {100, 297}, {100, 181}));
    EXPECT_TRUE(HasLine(outline, {100, 151}, {100, 103}));

    l.eff.he2 = 15;
    l.eff.hi = 10; // reaches below the web: starts at the lower tangent point 0.3
    blue = StrokesIn(l.draw(), LightBlue);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(blue[0].from, QPoint(100, 297));
    EXPECT_EQ(blue[0].to, QPoint(100, 251));
}

TEST(LippedChannelOutline, ShortEffectiveLipIsDrawnDeltaBLongFromTheCorner)
{
    Lipped l;
    l.eff.c1e = 0.3; // < 2·deltaB12
    // S1 = (6, 0.3); E1 0.2 above S1; tip T1 cp1 − deltaB12 = 1.3 above S1.
    const auto calls = l.draw();
    const auto blue = StrokesIn(calls, LightBlue);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(blue[0].from, QPoint(160, 284));
    EXPECT_EQ(blue[0].to, QPoint(160, 295));
    EXPECT_TRUE(HasLine(StrokesIn(calls, Outline), {160, 295}, {160, 297}));
}

TEST(LippedChannelOutline, ReducedStiffenerOneOnLipCornerAndLipSideFlangePartOnly)
{
    Lipped l;
    l.eff.tred1 = 0.85 * 0.2;
    l.eff.b1e2 = 1.0;
    l.eff.b1e1 = 1.0;
    // At 20 px/cm: full Round(4) = 4, reduced Round(3.4) = 3 is drawn 2.
    const auto calls = l.draw(100, 500, 20);
    std::vector<TDrawCall> thin;
    for (const TDrawCall &c : StrokesIn(calls, Outline))
        if (c.pen.Width == 2)
            thin.push_back(c);
        else
            EXPECT_EQ(c.pen.Width, 4);
    ASSERT_EQ(thin.size(), 3u);
    EXPECT_EQ(thin[0].kind, TDrawCall::Line); // lip 1 from E1 to S1
    EXPECT_EQ(thin[0].from, QPoint(220, 468));
    EXPECT_EQ(thin[1].kind, TDrawCall::Arc); // corner r12, round caps
    EXPECT_EQ(thin[1].centre, QPoint(214, 494));
    EXPECT_EQ(thin[1].pen.Cap, capRound);
    // Flange 1 from the r12 tangent (5.7) to the lip-side effective part (6 − 0.1 − 1 = 4.9).
    EXPECT_EQ(thin[2].from, QPoint(214, 500));
    EXPECT_EQ(thin[2].to, QPoint(198, 500));
    // The ineffective flange part between 1.1 and 4.9 cm at the full width.
    const auto blue = StrokesIn(calls, LightBlue);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(blue[0].pen.Width, 4);
    EXPECT_EQ(blue[0].from, QPoint(122, 500));
    EXPECT_EQ(blue[0].to, QPoint(198, 500));
}

TEST(LippedChannelOutline, LipsAtOneHundredTwentyDegreesLeanOutwards)
{
    Lipped l;
    l.full.Alfa1 = l.full.Alfa2 = 120;
    l.add.deltaB12 = l.add.deltaB22 = 0.3;
    l.add.cp1 = l.add.cp2 = 2.2;
    l.eff.c1e = l.eff.c2e = 2.2;
    // S1 = (6 + sin 30°·0.4, cos 30°·0.4) → (162, 297); E1 1.9 cm further along
    // (sin 30°, cos 30°): offset (Round(9.5), −Round(16.45)) = (10, −16).
    const auto outline = StrokesIn(l.draw(), Outline);
    EXPECT_TRUE(HasLine(outline, {172, 281}, {162, 297}));
    // Lip 2 from S2 = (6.2, 19.65) → (162, 103) down and outwards.
    EXPECT_TRUE(HasLine(outline, {162, 103}, {172, 119}));
    // At 90° the lips stand upright.
    Lipped upright;
    EXPECT_TRUE(HasLine(StrokesIn(upright.draw(), Outline), {160, 284}, {160, 297}));
}

TEST(LippedChannelOutline, UnequalWebCornerRadii)
{
    Lipped l;
    l.full.r21 = 0.5; // ρ21 = 0.6
    l.add.gr21 = 0.2;
    const auto outline = StrokesIn(l.draw(), Outline);
    // Upper corner and flange 2 from the r21 tangent gr21 + deltaB = 0.4.
    const TDrawCall *flange2 = FindLine(outline, {104, 100}, {131, 100});
    ASSERT_NE(flange2, nullptr);
    bool upper = false, lower = false;
    for (const TDrawCall &c : outline) {
        if (c.kind != TDrawCall::Arc)
            continue;
        if (c.centre == QPoint(106, 106) && c.radius == 6 && c.from == QPoint(104, 100) && c.to == QPoint(100, 104))
            upper = true;
        if (c.centre == QPoint(103, 297) && c.radius == 3 && c.from == QPoint(100, 297) && c.to == QPoint(103, 300))
            lower = true;
    }
    EXPECT_TRUE(upper);
    EXPECT_TRUE(lower);
}

TEST(LippedChannelOutline, FullDrawingIsOneColourAtTheFullWidth)
{
    Lipped l;
    l.eff.hi = 4;
    l.eff.tred1 = 0.05;
    TRecordingSectionCanvas c;
    DrawLippedChannelFull(c, 100, 300, 10, l.full, l.add, l.eff, {}, SectionColours);
    for (const TDrawCall &s : c.Calls) {
        EXPECT_TRUE(SameColour(s.pen.Colour, Outline));
        EXPECT_EQ(s.pen.Width, 2);
    }
}

TEST(DoubleLippedChannelOutline, WithoutGapTheLeftChannelMirrorsTheRight)
{
    const TGeometryDoubleLippedChannel full{20.2, 0.2, 6.2, 1.6, 0.2, 0};
    const TGeometryEffDoubleLippedChannelAdd add{5.6, 19.8, 1.5, 0.2, 0.1};
    TGeometryEffDoubleLippedChannelUni eff{2.8, 2.8, 0, 1, 1.8, 1, 9.9, 5, 4.9, 1.5, 0, 1.5, 0, 0.2, 0.2};
    TRecordingSectionCanvas c;
    DrawDoubleLippedChannelEff(c, 200, 300, 10, full, add, eff, {}, SectionColours);
    ASSERT_EQ(c.Calls.size() % 2, 0u);
    const size_t n = c.Calls.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        const TDrawCall &r = c.Calls[i], &m = c.Calls[n + i];
        auto mirror = [](QPoint p) { return QPoint(400 - p.x(), p.y()); };
        EXPECT_EQ(m.kind, r.kind);
        EXPECT_TRUE(m.pen == r.pen);
        if (r.kind == TDrawCall::Arc) { // still counter-clockwise: ends exchanged
            EXPECT_EQ(m.from, mirror(r.to));
            EXPECT_EQ(m.to, mirror(r.from));
            EXPECT_EQ(m.centre, mirror(r.centre));
            EXPECT_EQ(r.pen.Cap, capSquare);
        } else {
            EXPECT_EQ(m.from, mirror(r.from));
            EXPECT_EQ(m.to, mirror(r.to));
        }
    }
    // Webs at 200 ± Round(0 + 2/2): the two 2-px strokes touch at the plane of symmetry.
    EXPECT_TRUE(HasLine(c.Calls, {201, 297}, {201, 200}));
    EXPECT_TRUE(HasLine(c.Calls, {199, 297}, {199, 200}));
}

TEST(SigmaOutline, InclinedPartsOfTheWebStiffener)
{
    const TGeometryFullSectionSigma full{20.2, 0.2, 6.2, 6.2, 10, 6, 2, 1.6, 1.6, 90, 90, 0.2, 0.2, 0.2, 0.2, 0.2};
    // Folds of 45° (rise 2 over 2), ρ0 = 0.3: gr = ρ0(tan 22.5° − sin 22.5°),
    // deltaB = ρ0·tan 22.5° − gr.
    const double t = std::tan(M_PI / 8), s = std::sin(M_PI / 8);
    const double gr0 = 0.3 * (t - s), dB0 = 0.3 * t - gr0;
    TGeometryEffSectionSigmaAdd add{};
    add.cp1 = add.cp2 = 1.5;
    add.bp1 = add.bp2 = 5.6;
    add.gr11 = add.gr12 = add.gr21 = add.gr22 = 0.1;
    add.deltaB = add.deltaB12 = add.deltaB22 = 0.2;
    add.gr01 = add.gr02 = gr0;
    add.deltaB01 = add.deltaB02 = dB0;
    add.Alfa01 = add.Alfa02 = 45;
    add.hpdn = 5 - 0.1 - gr0;
    add.hpmd = 6 - 2 * gr0;
    add.hpup = 5 - 0.1 - gr0;
    TRecordingSectionCanvas c;
    DrawSigmaFull(c, 100, 300, 10, full, add, TGeometryEffSectionSigmaUni{}, {}, SectionColours);
    // Lower inclined part from (0, 5) + g·(sin 45°, cos 45°) to (2, 7) − g·(…),
    // g = gr0 + dB0 = 0.3·tan 22.5° = 0.1243: (0.0879, 5.0879) → (101, 249),
    // (1.9121, 6.9121) → (119, 231); the upper one mirrored about mid-height.
    EXPECT_TRUE(HasLine(c.Calls, {101, 249}, {119, 231}));
    EXPECT_TRUE(HasLine(c.Calls, {119, 169}, {101, 151}));
    // The stiffener part at x = dg between its tangent points 7.12 and 12.88.
    EXPECT_TRUE(HasLine(c.Calls, {120, 229}, {120, 200}));
}

TEST(PlusOutline, ReturnWithItsIneffectivePartAtTheTip)
{
    const TGeometryFullSectionLippedChannelPLUS full{20.2, 0.2, 6.2, 6.2, 2.3, 2.3, 1.1, 1.1, 90, 90, 0.2};
    TGeometrySectionLippedChannelPLUSAdd add{};
    add.dp1 = add.dp2 = 1;
    add.cp1 = add.cp2 = 2;
    add.bp1 = add.bp2 = 5.8;
    add.hp = 19.8;
    add.rc = 0.3;
    add.t = 0.2;
    add.gr11 = add.gr13 = add.gr24 = 0.1;
    add.deltaB11 = add.deltaB13 = add.deltaB24 = 0.2;
    TGeometryEffSectionLippedChannelPLUSuni eff{0.6, 0.4, 2.9, 0, 2.9, 9.9, 0, 9.9, 2.9, 0, 2.9, 1, 0, 0.2, 0.2};
    TRecordingSectionCanvas c;
    DrawLippedChannelPLUSEff(c, 100, 300, 10, full, add, eff, {}, SectionColours);
    // Return 1 from the corner (6, 2.2) inwards: start 0.3 in at (157, 278), tip
    // dp1 − deltaB13 = 0.8 further, the last min(0.4, 0.8) ineffective.
    const auto blue = StrokesIn(c.Calls, LightBlue);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(blue[0].from, QPoint(153, 278));
    EXPECT_EQ(blue[0].to, QPoint(149, 278));
    const auto outline = StrokesIn(c.Calls, Outline);
    EXPECT_TRUE(HasLine(outline, {153, 278}, {157, 278}));
    EXPECT_TRUE(HasLine(outline, {160, 281}, {160, 297})); // lip 1 up to gr11 + cp1 − deltaB13 = 1.9
    bool corner = false;
    for (const TDrawCall &a : outline)
        if (a.kind == TDrawCall::Arc && a.centre == QPoint(157, 281) && a.from == QPoint(160, 281)
            && a.to == QPoint(157, 278))
            corner = a.pen.Cap == capSquare;
    EXPECT_TRUE(corner);
}

TEST(ChannelOutline, FlangeZoneWithAndWithoutAnnexD)
{
    const TGeometryFullSectionChannel full{20.2, 0.2, 8.1, 8.1, 0.2};
    const TGeometrySectionChannelAdd add{7.9, 19.8, 7.9, 0.2, 0.1};
    // Effective 3 cm from the corner point, free-edge zone 2 cm: 3.1 .. 6 .. 8 cm.
    TGeometryEffSectionChannelUni eff{3, 2.9, 9.9, 0, 9.9, 7.9, 0, 0.1, 0.2, 2, 0};
    for (bool annexD : {false, true}) {
        TRecordingSectionCanvas c;
        DrawChannelEff(c, 100, 300, 10, full, add, eff, annexD, {}, SectionColours);
        // Widths: full Round(2) = 2 raised to 3, reduced 1.
        const TDrawCall *zone = FindLine(c.Calls, {131, 300}, {160, 300});
        ASSERT_NE(zone, nullptr);
        EXPECT_TRUE(SameColour(zone->pen.Colour, annexD ? Outline : LightBlue)) << annexD;
        EXPECT_EQ(zone->pen.Width, annexD ? 1 : 3);
        const TDrawCall *edge = FindLine(c.Calls, {160, 300}, {180, 300});
        ASSERT_NE(edge, nullptr);
        EXPECT_TRUE(SameColour(edge->pen.Colour, Outline));
        EXPECT_EQ(edge->pen.Width, 3);
        EXPECT_EQ(c.Calls.front().from, QPoint(160, 300)); // the free-edge zones come first
    }
}

} // namespace
