// Gross section of the back-to-back channel with double-bent lips: the pair is
// two single channels with equal sides, so area, major-axis moment, torsion
// constant and weight are twice the single channel's and the centroid is its
// own; the minor-axis moment follows by the parallel-axis theorem to the axis
// of symmetry. The warping constant against a numeric integration of ω² over
// the idealised midline written here.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DoublePlusExportCalls.h"

namespace korvane::test {
namespace {

constexpr double kPi = 3.14159265358979323846;

void expectRelative(double expected, double actual, double tolerance, const char *what)
{
    EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << what;
}

struct GrossCase {
    const char *name;
    TGeometryDoubleLippedChannelPLUS geometry;
    double Tcoat;
};

const GrossCase kGrossCases[] = {
    {"slender, leaning returns", {20.0, 0.1, 7.0, 2.0, 1.2, 110.0, 0.2, 1.0}, 0.0},
    {"returns parallel to the flanges, no gap", {15.0, 0.2, 6.0, 2.5, 1.5, 90.0, 0.3, 0.0}, 0.004},
    {"stocky, wide gap, coated", {10.0, 0.3, 5.0, 1.8, 0.9, 125.0, 0.45, 2.5}, 0.005},
};

class DoublePlusGross : public ::testing::TestWithParam<GrossCase> {};

TEST_P(DoublePlusGross, IsTwiceTheSingleChannelWithEqualSides)
{
    const GrossCase &c = GetParam();
    PlusInputs in;
    in.Tcoat = c.Tcoat;
    const DoublePlusOutputs pair = callDoublePlus(DoubleLippedChannelPLUSFullEffSectionUniformCompEC, c.geometry, in);
    const PlusOutputs one = callPlus(LippedChannelPLUSFullEffSectionUniformCompEC, singleOf(c.geometry), in);
    const TGrossSectionPropertiesDouble &g = pair.gross;
    const TGrossSectionPropertiesSingle &s = one.gross;

    expectRelative(2.0 * s.AAg, g.AAg, 1e-12, "AAg");
    expectRelative(2.0 * s.IIxg, g.IIxg, 1e-12, "IIxg");
    expectRelative(2.0 * s.IIt, g.IIt, 1e-12, "IIt");
    expectRelative(2.0 * s.weight, g.weight, 1e-12, "weight");
    expectRelative(s.XXcgg, g.XXcggSingl, 1e-12, "XXcggSingl");
    expectRelative(s.YYcgg, g.YYcgg, 1e-12, "YYcgg");
    const double e0 = c.geometry.S / 2.0 + c.geometry.tg / 2.0;
    expectRelative(2.0 * (s.IIyg + s.AAg * (s.XXcgg + e0) * (s.XXcgg + e0)), g.IIyg, 1e-12, "IIyg");

    // Doubly symmetric: the centroid at mid-height, both fibres at half the
    // core height; the minor-axis fibre at the lips' outer face less half the
    // coating.
    const double hm = c.geometry.hg - c.geometry.tg;
    EXPECT_NEAR(g.YYcgg, hm / 2.0, 1e-12 * hm);
    EXPECT_EQ(g.YYdown, (c.geometry.hg - c.Tcoat) / 2.0);
    EXPECT_EQ(g.YYup, g.YYdown);
    expectRelative(g.IIxg / g.YYdown, g.WWxg, 1e-15, "WWxg");
    expectRelative(g.IIyg / (c.geometry.S / 2.0 + c.geometry.bg - c.Tcoat / 2.0), g.WWyg, 1e-15, "WWyg");
    expectRelative(std::sqrt(g.IIxg / g.AAg), g.iiixg, 1e-15, "iiixg");
    expectRelative(std::sqrt(g.IIyg / g.AAg), g.iiiyg, 1e-15, "iiiyg");
    EXPECT_GT(g.XXcggSingl, 0.0);
    EXPECT_LT(g.XXcggSingl, c.geometry.bg - c.geometry.tg);

    // The section constants of the record are the single channel's.
    const TEffGeometryDoubleLippedChannelPLUS &e = pair.geom;
    const TEffGeometryLippedChannelPLUS &se = one.geom;
    EXPECT_EQ(e.rc, se.rc);
    EXPECT_EQ(e.t, se.t);
    EXPECT_EQ(e.gr11, se.gr11);
    EXPECT_EQ(e.gr13, se.gr13);
    EXPECT_EQ(e.deltaB11, se.deltaB11);
    EXPECT_EQ(e.deltaB13, se.deltaB13);
    EXPECT_EQ(e.bp, se.bp1);
    EXPECT_EQ(e.hp, se.hp);
    EXPECT_EQ(e.cp, se.cp1);
    EXPECT_EQ(e.dp, se.dp1);
}

// ∫ω²·t·ds over the idealised midline of the pair, the pole on the axis of
// symmetry at mid-height: each of the four quarters runs from the axis along
// a flange to the lip line at a = t/2 + bm + S/2, down the lip (cm) and along
// the return (dm, leaning by u towards mid-height); ω is the integral of
// x·dy − y·dx from the axis, accumulated in small steps, and ω² is summed by
// Simpson's rule on each part.
double numericWarping(const TGeometryDoubleLippedChannelPLUS &g, double Tcoat)
{
    const double t = g.tg - Tcoat;
    const double hm = g.hg - g.tg;
    const double theta = kPi - g.Alfa3 * kPi / 180.0;
    const double u = g.Alfa3 * kPi / 180.0 - kPi / 2.0;
    const double s13 = std::tan(theta / 2.0) * g.tg / 2.0;
    const double bm = g.bg - g.tg, cm = g.cg - g.tg / 2.0 - s13, dm = g.dg - s13;
    const double a = 0.5 * t + bm + 0.5 * g.S;
    // The top quarter from the axis: corners of the polyline.
    const std::vector<std::pair<double, double>> path = {
        {0.0, hm / 2.0}, {a, hm / 2.0}, {a, hm / 2.0 - cm}, {a - dm * std::cos(u), hm / 2.0 - cm - dm * std::sin(u)}};
    const int steps = 2000; // even
    double omega = 0.0, integral = 0.0;
    for (std::size_t k = 1; k < path.size(); ++k) {
        const auto [x0, y0] = path[k - 1];
        const auto [x1, y1] = path[k];
        const double len = std::hypot(x1 - x0, y1 - y0);
        const double h = 1.0 / steps;
        double simpson = 0.0;
        for (int i = 0; i <= steps; ++i) {
            if (i > 0) {
                // ω grows by x·dy − y·dx over the step (midpoint of the step).
                const double xm = x0 + (i - 0.5) * h * (x1 - x0), ym = y0 + (i - 0.5) * h * (y1 - y0);
                omega += xm * h * (y1 - y0) - ym * h * (x1 - x0);
            }
            const double w = (i == 0 || i == steps) ? 1.0 : (i % 2 ? 4.0 : 2.0);
            simpson += w * omega * omega;
        }
        integral += simpson * h / 3.0 * len;
    }
    return 4.0 * t * integral;
}

TEST_P(DoublePlusGross, WarpingConstantIsTheIntegralOfOmegaSquared)
{
    const GrossCase &c = GetParam();
    PlusInputs in;
    in.Tcoat = c.Tcoat;
    const DoublePlusOutputs pair = callDoublePlus(DoubleLippedChannelPLUSFullEffSectionUniformCompEC, c.geometry, in);
    expectRelative(numericWarping(c.geometry, c.Tcoat), pair.gross.IIw, 1e-8, "IIw");
}

INSTANTIATE_TEST_SUITE_P(Sections, DoublePlusGross, ::testing::ValuesIn(kGrossCases));

// Every load case writes the same gross record (the bending procedures form
// the fibre distance from the centroid, the same value) and the same section
// constants.
TEST(DoublePlusGross, EveryLoadCaseWritesTheSameGrossSection)
{
    const TGeometryDoubleLippedChannelPLUS g = slenderDoublePlus();
    const DoublePlusOutputs uniform = callDoublePlus(DoubleLippedChannelPLUSFullEffSectionUniformCompEC, g);
    for (DoublePlusRecordExport f :
         {DoubleLippedChannelPLUSFullEffSectionUniformCompSP, DoubleLippedChannelPLUSFullEffSectionBendXEC,
          DoubleLippedChannelPLUSFullEffSectionBendXSP}) {
        const DoublePlusOutputs other = callDoublePlus(f, g);
        const auto a = fieldsOf(uniform.gross), b = fieldsOf(other.gross);
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(b[i], a[i], 1e-14 * std::fabs(a[i])) << i;
        const auto ga = fieldsOf(uniform.geom), gb = fieldsOf(other.geom);
        for (std::size_t i = 15; i < ga.size(); ++i)
            EXPECT_EQ(gb[i], ga[i]) << i;
    }
}

} // namespace
} // namespace korvane::test
