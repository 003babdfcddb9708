// Gross section of the channel with double-bent lips, against closed forms of the
// thin-walled section computed here: the developed length, the torsion constant of the
// midline polyline, symmetry, the principal-axis invariants, the shear centre by
// integrating the shear flow, and the properties of the independent hand calculation.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "HandCalcPlus.h"
#include "PlusExportCalls.h"

namespace korvane::test {
namespace {

namespace hc = handcalc_plus;

hc::Input inputOf(const TGeometryFullSectionLippedChannelPLUS &g)
{
    hc::Input in;
    in.hg = g.hg;
    in.tg = g.tg;
    in.bg1 = g.bg1;
    in.bg2 = g.bg2;
    in.cg1 = g.cg1;
    in.cg2 = g.cg2;
    in.dg1 = g.dg1;
    in.dg2 = g.dg2;
    in.Alfa3 = g.Alfa3;
    in.Alfa4 = g.Alfa4;
    in.r = g.r;
    return in;
}

// The eight midline intersection points: free edge of return 1 ... free edge of return 2.
struct Polyline {
    std::vector<double> x, y;
};

Polyline midline(const hc::Geometry &g)
{
    const hc::SideGeometry &a = g.s1, &b = g.s2;
    return {{a.bm - std::cos(a.u) * a.dm, a.bm, a.bm, 0.0, 0.0, b.bm, b.bm, b.bm - std::cos(b.u) * b.dm},
            {a.cm + std::sin(a.u) * a.dm, a.cm, 0.0, 0.0, g.hm, g.hm, g.hm - b.cm, g.hm - (b.cm + std::sin(b.u) * b.dm)}};
}

// Shear centre of an open thin-walled polyline: the shear flow of a force Vy,
// q(s) = -(Iy·Qx(s) - Ixy·Qy(s))/(Ix·Iy - Ixy²) with the first moments Q taken from the
// free end, is quadratic along each straight segment, so Simpson's rule integrates it
// exactly. Its moment about the origin over its resultant gives x of the shear centre.
double shearCentreX(const Polyline &p, double t)
{
    const std::size_t n = p.x.size();
    double A = 0, Sx = 0, Sy = 0;
    std::vector<double> len(n, 0.0);
    for (std::size_t i = 1; i < n; ++i) {
        len[i] = std::hypot(p.x[i] - p.x[i - 1], p.y[i] - p.y[i - 1]);
        A += t * len[i];
        Sx += t * len[i] * (p.y[i] + p.y[i - 1]) / 2;
        Sy += t * len[i] * (p.x[i] + p.x[i - 1]) / 2;
    }
    const double xc = Sy / A, yc = Sx / A;
    double Ix = 0, Iy = 0, Ixy = 0;
    for (std::size_t i = 1; i < n; ++i) {
        const double x0 = p.x[i - 1] - xc, x1 = p.x[i] - xc, y0 = p.y[i - 1] - yc, y1 = p.y[i] - yc;
        Ix += t * len[i] * (y0 * y0 + y0 * y1 + y1 * y1) / 3;
        Iy += t * len[i] * (x0 * x0 + x0 * x1 + x1 * x1) / 3;
        Ixy += t * len[i] * (2 * x0 * y0 + 2 * x1 * y1 + x0 * y1 + x1 * y0) / 6;
    }
    const double D = Ix * Iy - Ixy * Ixy;
    double Qx = 0, Qy = 0, moment = 0, force = 0;
    for (std::size_t i = 1; i < n; ++i) {
        if (len[i] == 0.0)
            continue;
        const double x0 = p.x[i - 1], y0 = p.y[i - 1], x1 = p.x[i], y1 = p.y[i];
        const double tx = (x1 - x0) / len[i], ty = (y1 - y0) / len[i];
        auto q = [&](double f) {
            const double xs = x0 + f * (x1 - x0) - xc, ys = y0 + f * (y1 - y0) - yc;
            const double xs0 = x0 - xc, ys0 = y0 - yc;
            const double qx = Qx + t * f * len[i] * (ys0 + ys) / 2, qy = Qy + t * f * len[i] * (xs0 + xs) / 2;
            return -(Iy * qx - Ixy * qy) / D;
        };
        const double integral = len[i] / 6 * (q(0) + 4 * q(0.5) + q(1));
        moment += integral * (x0 * ty - y0 * tx);
        force += integral * ty;
        Qx += t * len[i] * ((y0 + y1) / 2 - yc);
        Qy += t * len[i] * ((x0 + x1) / 2 - xc);
    }
    return moment / force;
}

const TGeometryFullSectionLippedChannelPLUS kSymmetric{20.0, 0.15, 7.0, 7.0, 2.0, 2.0, 1.2, 1.2, 90.0, 90.0, 0.3};
const TGeometryFullSectionLippedChannelPLUS kInclined{25.0, 0.2, 8.0, 6.5, 2.2, 1.8, 1.5, 1.1, 125.0, 70.0, 0.4};

TEST(PlusGrossSection, AreaAndTorsionConstantFollowTheMidline)
{
    for (const auto &geometry : {slenderPlus(), kSymmetric, kInclined}) {
        const PlusOutputs out = callPlus(LippedChannelPLUSFullEffSectionUniformCompEC, geometry);
        const hc::Geometry g = hc::geometry(inputOf(geometry));
        // Developed length: flat parts and arcs; a right-angled arc is 1.5708·rc long (the
        // system's decimal, not π/2), a lip-return arc θ·rc.
        const double L90 = 1.5708 * g.rc;
        const double lc = g.s1.df + g.s1.theta * g.rc + g.s1.cf + L90 + (g.s1.bm - 2 * g.rc) + L90 + g.hf + L90
            + (g.s2.bm - 2 * g.rc) + L90 + g.s2.cf + g.s2.theta * g.rc + g.s2.df;
        EXPECT_NEAR(out.gross.lc, lc, 1e-12 * lc);
        EXPECT_NEAR(out.gross.AAg, g.t * lc, 1e-12 * out.gross.AAg);
        // 1.5708 against π/2 is 3.7e-6·rc per corner: visible at this tolerance.
        if (geometry.r > 0)
            EXPECT_GT(std::fabs(out.gross.lc - (lc - 4 * L90 + 4 * (hc::kPi / 2) * g.rc)), 1e-6);
        // Mass: steel 7850 kg/m³ and 275 g/m² of zinc on each face.
        EXPECT_NEAR(out.gross.weight, 2 * lc * 100 * 2.75e-5 + out.gross.AAg * 100 * 0.00785, 1e-12);
        // EN 1993-1-3 C.3: It = Σ t³·l/3 over the seven midline segments.
        const double segments = g.s1.dm + g.s1.cm + g.s1.bm + g.hm + g.s2.bm + g.s2.cm + g.s2.dm;
        EXPECT_NEAR(out.gross.IIt, g.t * g.t * g.t / 3 * segments, 1e-12 * out.gross.IIt);
        EXPECT_NEAR(out.gross.WWt, out.gross.IIt / g.t, 1e-12 * out.gross.WWt);
        // The section constants of the effective-geometry record.
        EXPECT_DOUBLE_EQ(out.geom.rc, geometry.r + geometry.tg / 2);
        EXPECT_NEAR(out.geom.gr11, g.gr11, 1e-15);
        EXPECT_NEAR(out.geom.gr13, g.s1.gr, 1e-15);
        EXPECT_NEAR(out.geom.gr24, g.s2.gr, 1e-15);
        EXPECT_NEAR(out.geom.deltaB13, g.s1.deltaB, 1e-14);
        EXPECT_NEAR(out.geom.deltaB24, g.s2.deltaB, 1e-14);
        EXPECT_NEAR(out.geom.bp2, g.s2.bp, 1e-13);
        EXPECT_NEAR(out.geom.hp, g.hp, 1e-13);
        EXPECT_NEAR(out.geom.dp1, g.s1.dp, 1e-13);
        EXPECT_NEAR(out.geom.dp2, g.s2.dp, 1e-13);
    }
}

TEST(PlusGrossSection, ShearCentreAgreesWithTheShearFlow)
{
    for (const auto &geometry : {slenderPlus(), kSymmetric, kInclined}) {
        const PlusOutputs out = callPlus(LippedChannelPLUSFullEffSectionUniformCompEC, geometry);
        const hc::Geometry g = hc::geometry(inputOf(geometry));
        const double xs = shearCentreX(midline(g), g.t);
        EXPECT_NEAR(out.gross.Xci, xs, 1e-6) << geometry.Alfa3 << " " << geometry.Alfa4;
        EXPECT_NEAR(out.gross.XXci, xs - out.gross.XXcgg, 1e-6);
        // A channel's shear centre lies behind the web.
        EXPECT_LT(out.gross.Xci, 0.0);
    }
}

TEST(PlusGrossSection, MirrorSymmetricSectionHasNoProductMoment)
{
    const PlusOutputs out = callPlus(LippedChannelPLUSFullEffSectionUniformCompEC, kSymmetric);
    const hc::Geometry g = hc::geometry(inputOf(kSymmetric));
    EXPECT_NEAR(out.gross.IIxy, 0.0, 1e-9);
    EXPECT_NEAR(out.gross.AlfaGRADUS, 0.0, 1e-9);
    EXPECT_NEAR(out.gross.YYcgg, g.hm / 2, 1e-12);
    EXPECT_NEAR(out.gross.YYdown, out.gross.YYup, 1e-12);
    EXPECT_NEAR(out.gross.YYci, 0.0, 1e-9);
    EXPECT_NEAR(out.gross.IImax, out.gross.IIxg, 1e-9 * out.gross.IIxg);
    EXPECT_NEAR(out.gross.IImin, out.gross.IIyg, 1e-9 * out.gross.IIyg);
    // A return parallel to its flange bends its corner by 90 degrees too.
    EXPECT_NEAR(out.geom.gr13, out.geom.gr11, 1e-15);
    EXPECT_NEAR(out.geom.gr24, out.geom.gr11, 1e-15);
    EXPECT_NEAR(out.geom.deltaB13, out.geom.deltaB11, 1e-15);
    EXPECT_NEAR(out.geom.deltaB24, out.geom.deltaB11, 1e-15);
}

TEST(PlusGrossSection, PrincipalAxesKeepTheInvariants)
{
    for (const auto &geometry : {slenderPlus(), kInclined}) {
        const TGrossSectionPropertiesSingle g = callPlus(LippedChannelPLUSFullEffSectionUniformCompEC, geometry).gross;
        ASSERT_GT(std::fabs(g.IIxy), 1e-3);
        // tan 2α = 2·Ixy/(Iy − Ix): the rotation to the principal axes.
        const double alpha = g.AlfaGRADUS * hc::kPi / 180;
        EXPECT_NEAR(std::tan(2 * alpha), 2 * g.IIxy / (g.IIyg - g.IIxg), 1e-9);
        EXPECT_NEAR(g.IImax + g.IImin, g.IIxg + g.IIyg, 1e-9 * (g.IIxg + g.IIyg));
        EXPECT_NEAR(g.IImax * g.IImin, g.IIxg * g.IIyg - g.IIxy * g.IIxy, 1e-9 * g.IIxg * g.IIyg);
        EXPECT_GT(g.IImax, g.IImin);
        EXPECT_NEAR(g.iiimax, std::sqrt(g.IImax / g.AAg), 1e-12);
    }
}

TEST(PlusGrossSection, AgreesWithTheHandCalculation)
{
    const PlusOutputs out = callPlus(LippedChannelPLUSFullEffSectionUniformCompEC, slenderPlus());
    const hc::Sums hand = hc::uniformCompression().gross;
    const auto &g = out.gross;
    // The arcs here are integrated exactly; the system's right-angled corner is 1.5708·rc
    // long with 0.149·rc³t of own inertia: the two agree far inside 0.01 %.
    EXPECT_NEAR(g.AAg, hand.A, 1e-4 * hand.A);
    EXPECT_NEAR(g.XXcgg, hand.xc, 1e-4 * hand.xc);
    EXPECT_NEAR(g.YYcgg, hand.yc, 1e-4 * hand.yc);
    EXPECT_NEAR(g.IIxg, hand.Ix, 1e-4 * hand.Ix);
    EXPECT_NEAR(g.IIyg, hand.Iy, 1e-4 * hand.Iy);
    EXPECT_NEAR(g.YYdown, 0.05 + hand.yc, 1e-4 * hand.yc);
    EXPECT_NEAR(g.XXgright, 0.05 + 6.9 - hand.xc, 1e-4);
    EXPECT_NEAR(g.WWxgup, hand.Ix / (20.0 - 0.05 - hand.yc), 1e-4 * g.WWxgup);
}

TEST(PlusGrossSection, CoreThicknessOfZeroIsAnInvalidOperationBeforeAnyOutput)
{
    PlusInputs in;
    in.Tcoat = 0.1;
    PlusOutputs out;
    const TGeometryFullSectionLippedChannelPLUS g = slenderPlus();
    EXPECT_THROW(LippedChannelPLUSFullEffSectionUniformCompEC(&g, 1, 0, in.E, in.Nu, in.Fy, in.GammaM0,
                                                              in.SigmaComEd, in.Tcoat, &out.gross, &out.geom,
                                                              &out.fullyEffective, &out.eff),
                 korvane::ArithmeticError);
    EXPECT_EQ(out.gross.AAg, kSentinel);
    EXPECT_EQ(out.geom.rc, kSentinel);
}

} // namespace
} // namespace korvane::test
