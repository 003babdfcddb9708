// Layout of the section drawings worked out by hand, and the pen widths.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SectionTestSupport.h"
#include "section/SectionLayout.h"

namespace {

TGeometry4Draw withCentres(double xcgg, double xxci, double xceff)
{
    TGeometry4Draw g;
    g.Centers.xcgg = xcgg;
    g.Centers.xxci = xxci;
    g.Centers.xceff = xceff;
    return g;
}

struct LayoutCase {
    const char *name;
    TProfile profile;
    TGeometry4Draw geometry;
    int width, height;
    int cellsX, cellsY, marginX, marginY;
    double step;
    int gridLeft, gridBottom, originX, originY;
};

class LayoutByHand : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutByHand, MarginsCellsStepGridAndOrigin)
{
    const LayoutCase &c = GetParam();
    const TSectionLayout l = PrepareSectionScale(c.width, c.height, c.profile, c.geometry);
    EXPECT_EQ(l.GridCellsX, c.cellsX);
    EXPECT_EQ(l.GridCellsY, c.cellsY);
    EXPECT_EQ(l.MarginX, c.marginX);
    EXPECT_EQ(l.MarginY, c.marginY);
    EXPECT_NEAR(l.GridStep, c.step, 1e-12);
    EXPECT_EQ(l.GridLeft, c.gridLeft);
    EXPECT_EQ(l.GridBottom, c.gridBottom);
    EXPECT_EQ(l.OriginX, c.originX);
    EXPECT_EQ(l.OriginY, c.originY);
}

// 1. Lipped channel 20 × 9 cm (lips of 2 cm at 90° add their length),
//    shear-centre shift min(2.5 − 6, 2.6 − 6) = −3.5 cm, box 279 × 409:
//    cells Round(9 + 3.5 + 2) = Round(14.5) = 14 (half to even), 22 up;
//    margins Round(6.975) = 7, Round(10.225) = 10; w = 265, h = 389;
//    265/14 > 389/22, so the height limits: step 389/22;
//    left Round(132.5 − 7·389/22) + 7 = Round(8.727) + 7 = 16;
//    bottom Round(11·389/22 + 194.5) + 10 = 399;
//    origin y 399 − Round(17.68) − Round(1.768) = 379;
//    origin x 16 + Round((1 − Round(−3.5))·17.68) + 2 = 16 + Round(88.41) + 2 = 106.
// 2. Single section 10 × 6.5 cm with a shift of −2.5 cm, box 340 × 490:
//    cells Round(11) = 11, 12; margins Round(8.5) = 8, Round(12.25) = 12;
//    w = 324, h = 466; 324/11 < 466/12: the width limits, step 324/11;
//    left Round(162 − 5.5·324/11) + 8 = 8; bottom Round(6·29.45 + 233) + 12 = 422;
//    origin y 422 − 29 − Round(2.945) = 390; origin x 8 + Round((1 − Round(−2.5))·29.45)
//    + 3 = 8 + Round(88.36) + 3 = 99 (Round(−2.5) = −2).
// 3. Double section 2·4 + 1 = 9 cm wide (half 4.5 cm), 12 cm high, box 279 × 409:
//    cells Round(4.5)·2 + 2 = 10, 14; w = 265, h = 389; 26.5 < 27.79: width limits,
//    step 26.5; left Round(132.5 − 5·26.5) + 7 = 7; bottom Round(185.5 + 194.5) + 10 = 390;
//    origin y 390 − Round(26.5) − Round(2.65) = 390 − 26 − 3 = 361;
//    origin x 7 + Round(5·26.5) = 7 + 132 = 139.
// 4. The same double section in a box 147 × 600: margins 4, 15; w = 139, h = 570;
//    the width limits at 13.9 px, below 14: cells 11 × 15, step 139/11 on the
//    width again; left Round(69.5 − 5.5·139/11) + 4 = 4;
//    bottom Round(7.5·12.636 + 285) + 15 = Round(379.77) + 15 = 395;
//    origin y 395 − 13 − Round(1.26) = 381; origin x 4 + Round(5.5·12.636) = 4 + 70 = 74.
INSTANTIATE_TEST_SUITE_P(
    Section, LayoutByHand,
    ::testing::Values(
        LayoutCase{"channel_279x409", LippedChannel(20, 0.2, 7, 2), withCentres(2.5, -6, 2.6), 279, 409, 14, 22, 7, 10,
                   389.0 / 22, 16, 399, 106, 379},
        LayoutCase{"shift_minus_2_5", LippedChannel(10, 0.2, 5, 1.5), withCentres(1.5, -4, 1.6), 340, 490, 11, 12, 8, 12,
                   324.0 / 11, 8, 422, 99, 390},
        LayoutCase{"double_half_4_5", DoubleLippedChannel(12, 0.2, 4, 1.5, 0.3, 1), withCentres(1, 0, 1), 279, 409, 10,
                   14, 7, 10, 26.5, 7, 390, 139, 361},
        LayoutCase{"narrow_box_grows", DoubleLippedChannel(12, 0.2, 4, 1.5, 0.3, 1), withCentres(1, 0, 1), 147, 600,
                   11, 15, 4, 15, 139.0 / 11, 4, 395, 74, 381}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Layout, OuterFacesOfWebAndLowerFlangeLieOnGridLines)
{
    const TProfile p = LippedChannel(20, 0.2, 7, 2);
    const TSectionLayout l = PrepareSectionScale(279, 409, p, withCentres(2.5, -6, 2.6));
    const double webFace = l.OriginX - 0.1 * l.GridStep, flangeFace = l.OriginY + 0.1 * l.GridStep;
    const double gx = (webFace - l.GridLeft) / l.GridStep, gy = (l.GridBottom - flangeFace) / l.GridStep;
    EXPECT_NEAR(gx, std::round(gx), 0.1);
    EXPECT_NEAR(gy, 1.0, 0.1);
}

TEST(Layout, StaleOrUnknownCentresStillGiveAGrid)
{
    const TProfile p = LippedChannel(20, 0.2, 7, 2);
    // A stale shear-centre shift of 12 cm would leave Round(9 − 12 + 2) = −1 cells.
    TSectionLayout l = PrepareSectionScale(279, 409, p, withCentres(12, 0, 12));
    EXPECT_EQ(l.GridCellsX, 1);
    EXPECT_TRUE(l.Drawable());
    // Unknown centres lay out with a shift of 0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    l = PrepareSectionScale(279, 409, p, withCentres(nan, nan, nan));
    EXPECT_EQ(l.ShearCentreShift, 0.0);
    EXPECT_EQ(l.GridCellsX, 11);
    // Infinite centres do the same; a box narrower than its margins cannot be drawn.
    const double inf = std::numeric_limits<double>::infinity();
    l = PrepareSectionScale(279, 409, p, withCentres(-inf, 0, 0));
    EXPECT_EQ(l.ShearCentreShift, 0.0);
    l = PrepareSectionScale(0, 0, p, withCentres(0, 0, 0));
    EXPECT_FALSE(l.Drawable());
}

TEST(Layout, ExtentsPerType)
{
    TSectionLayout l;
    // Lips at 120° lean out by sin(60°)·cg; at 60° they add nothing.
    ComputeSectionExtents(LippedChannel(20, 0.2, 7, 2, 120), l);
    EXPECT_NEAR(l.SectionWidth, 7 + std::sin(M_PI / 3) * 2, 1e-12);
    ComputeSectionExtents(LippedChannel(20, 0.2, 7, 2, 60), l);
    EXPECT_DOUBLE_EQ(l.SectionWidth, 7);
    TProfile zed;
    zed.ProfileType = TProfileType::LippedZedFlate;
    zed.LippedZedFlate = {20, 0.2, 6, 7, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3};
    ComputeSectionExtents(zed, l);
    EXPECT_DOUBLE_EQ(l.SectionWidth, 8 + 9);
    // The web of the Zed: (bg1 − tg) + (cg1 − tg/2) at 90°.
    EXPECT_DOUBLE_EQ(ZedWebOffset(zed.LippedZedFlate), 5.8 + 1.9);
    ComputeSectionExtents(DoubleLippedChannel(20, 0.2, 7, 2, 0.3, 1.5), l);
    EXPECT_DOUBLE_EQ(l.SectionWidth, 15.5);
    ComputeSectionExtents(TProfile{}, l);
    EXPECT_EQ(l.SectionWidth, 0);
    EXPECT_EQ(l.SectionHeight, 0);
}

struct PenCase {
    double koef, t, tred1, tred2, step;
    int full, red1, red2;
};

TEST(PenWidths, Table)
{
    const PenCase cases[] = {
        {1, 0.2, 0.2, 0.2, 20, 4, 4, 4},     // nothing reduced
        {1, 0.2, 0.19, 0, 20, 4, 4, 4},      // 0.95·t and 0 draw as the full plate
        {1, 0.2, 0.1, 0.2, 20, 4, 2, 4},     // half the thickness: two pixels thinner already
        {1, 0.2, 0.17, 0.2, 20, 4, 2, 4},    // 0.85·t: Round(3.4) = 3 is one pixel short, drawn at 2
        {1, 0.4, 0.3, 0.4, 10, 4, 2, 4},     // 4 − 3 < 2 with a full width above 3: only the stiffener thins
        {1, 0.1, 0.05, 0.1, 15, 3, 1, 3},    // full 2 raised to 3; stiffener 2 follows the raised width
        {1, 0.1, 0.1, 0.05, 15, 3, 3, 1},    // the same raised by the second stiffener
        {1, 0.2, 0.1, 0.1, 10, 3, 1, 1},     // both reduced: the second sees the raised full width
        {1, 0.2, 0.15, 0, 5, 3, 1, 3},       // full width 1 drawn 3 wide, the reduced part 1
        {2, 0.1, 0.05, 0.1, 10, 3, 1, 3},    // the drawing coefficient scales every thickness
    };
    for (const PenCase &c : cases) {
        ValueGuard<double> koef(koefDrawSection, c.koef);
        int full = -1, red1 = -1, red2 = -1;
        ComputePenWidths(full, red1, red2, c.t, c.tred1, c.tred2, c.step);
        EXPECT_EQ(full, c.full) << c.t << " " << c.tred1 << " " << c.tred2 << " " << c.step;
        EXPECT_EQ(red1, c.red1) << c.t << " " << c.tred1 << " " << c.tred2 << " " << c.step;
        EXPECT_EQ(red2, c.red2) << c.t << " " << c.tred1 << " " << c.tred2 << " " << c.step;
    }
}

TEST(Rounding, HalvesToEvenAndNoNonFiniteConversion)
{
    EXPECT_EQ(RoundPx(2.5), 2);
    EXPECT_EQ(RoundPx(3.5), 4);
    EXPECT_EQ(RoundPx(-2.5), -2);
    EXPECT_EQ(RoundPx(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(RoundPx(std::numeric_limits<double>::infinity()), 0);
}

} // namespace
