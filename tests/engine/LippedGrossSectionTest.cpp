// Gross section of the single lipped channel against closed forms of
// thin-walled open sections and a hand calculation of the rounded-corner
// model.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "HandCalcReferences.h"
#include "common/ArithmeticGuard.h"
#include "lipped/GrossSection.h"
#include "lipped/LippedChannelMessages.h"

namespace korvane::lipped {
namespace {

constexpr double kPiRef = 3.14159265358979323846;

struct GrossResult {
    TGrossSectionPropertiesSingle gross = test::sentinelRecord<TGrossSectionPropertiesSingle>();
    TEffGeometryLippedChannel eff = test::sentinelRecord<TEffGeometryLippedChannel>();
    LippedChannelGross work;
    bool complete = false;
};

GrossResult gross(const TGeometryFullSectionLippedChannel &g, double Tcoat)
{
    GrossResult r;
    r.complete = grossSectionStep(g, Tcoat, kShearCentreWarning, r.gross, r.eff, r.work);
    return r;
}

void expectRelative(double actual, double expected, double relative, const char *what)
{
    EXPECT_NEAR(actual, expected, relative * std::fabs(expected)) << what;
}

// ---------------------------------------------------------------------------
// Symmetric lipped channel with sharp corners (r = 0). Midline dimensions:
// web h = hg − tg, flanges b = bg − tg, lips c = cg − tg/2, wall t; the lips
// at 90° turn towards each other.
//
// Closed forms, derived from the sectorial-coordinate integrals of the
// midline: with the pole P at (px, h/2) on the axis of symmetry and ω = 0 at
// mid-web, dω = (x − px)dy − (y − py)dx along the contour. The shear centre
// is the pole for which ∫ω·y dA = 0 (∫ω·x dA vanishes by symmetry):
//   Ix = t(h³ + 6bh² + 6ch² − 12c²h + 8c³)/12,
//   e  = b(3bh² + 6ch² − 8c³)/(12·Ix/t)         (behind the web: x = −e),
// and the warping constant about it, ∫ω² dA:
//   Iw = b²h²t(3b²h² + 2bh³ + 12bch² + 48bc²h + 112bc³ + 6ch³ + 12c²h² + 8c³h + 48c⁴)
//        / (12·(12·Ix/t)).
// The normalised sectorial coordinates at the nodes are −e·h/2 (web-flange
// corner), (b − e)h/2 (flange-lip corner) and (b − e)h/2 + c(b + e) (lip tip).
// St Venant torsion of the open section: It = t³(h + 2b + 2c)/3.
// ---------------------------------------------------------------------------
TEST(LippedGrossSection, SymmetricSharpCornersMatchThinWalledClosedForms)
{
    const double hg = 20.0, bg = 7.0, cg = 2.0, tg = 0.2;
    const GrossResult r = gross({hg, tg, bg, bg, cg, cg, 90.0, 90.0, 0.0, 0.0, 0.0, 0.0}, 0.0);
    ASSERT_TRUE(r.complete);
    const TGrossSectionPropertiesSingle &p = r.gross;

    const double h = hg - tg, b = bg - tg, c = cg - tg / 2.0, t = tg;
    const double twelveIxOverT = h * h * h + 6 * b * h * h + 6 * c * h * h - 12 * c * c * h + 8 * c * c * c;
    const double e = b * (3 * b * h * h + 6 * c * h * h - 8 * c * c * c) / twelveIxOverT;
    const double Iw = b * b * h * h * t
        * (3 * b * b * h * h + 2 * b * h * h * h + 12 * b * c * h * h + 48 * b * c * c * h + 112 * b * c * c * c
           + 6 * c * h * h * h + 12 * c * c * h * h + 8 * c * c * c * h + 48 * c * c * c * c)
        / (12 * twelveIxOverT);
    const double It = t * t * t * (h + 2 * b + 2 * c) / 3.0;
    const double wwmax = std::max({e * h / 2, std::fabs((b - e) * h / 2), std::fabs((b - e) * h / 2 + c * (b + e))});

    // Polar moment about the shear centre from the midline model.
    const double A = t * (h + 2 * b + 2 * c);
    const double Ix = t * twelveIxOverT / 12.0;
    const double xc = t * (b * b + 2 * b * c) / A;
    const double Iy = t * (2 * b * b * b / 3 + 2 * c * b * b) - xc * xc * A;
    const double Ip = (e + xc) * (e + xc) * A + Ix + Iy;

    expectRelative(p.Xci, -e, 1e-9, "Xci, shear centre behind the web");
    expectRelative(p.IIw, Iw, 1e-9, "IIw");
    expectRelative(p.IIt, It, 1e-9, "IIt");
    expectRelative(p.WWt, It / t, 1e-9, "WWt");
    expectRelative(p.wwmax, wwmax, 1e-9, "wwmax");
    expectRelative(p.WWw, Iw / wwmax, 1e-9, "WWw");
    expectRelative(p.IIp, Ip, 1e-9, "IIp");
    EXPECT_NEAR(p.YYci, 0.0, 1e-12 * h) << "YYci";
    EXPECT_NEAR(p.IIxy, 0.0, 1e-12 * p.IIxg) << "IIxy";
    EXPECT_NEAR(p.AlfaGRADUS, 0.0, 1e-12);
    expectRelative(p.IImax, p.IIxg, 1e-12, "IImax");
    expectRelative(p.IImin, p.IIyg, 1e-12, "IImin");
    expectRelative(p.YYdown, p.YYup, 1e-12, "YYdown = YYup");
    expectRelative(p.XXci, p.Xci - p.XXcgg, 1e-12, "XXci");

    // The area is t times the developed midline length: flats hg − 2tg,
    // 2(bg − 2tg), 2(cg − tg) and four quarter arcs of radius tg/2.
    const double developed = (hg - 2 * tg) + 2 * (bg - 2 * tg) + 2 * (cg - tg) + 4 * (kPiRef / 2) * (tg / 2);
    expectRelative(p.lc, developed, 1e-12, "lc");
    expectRelative(p.AAg, t * developed, 1e-12, "AAg");
}

// ---------------------------------------------------------------------------
// An asymmetric section: unequal flanges and lips, lips leaning away from and
// towards the web, unequal radii, a coating.
// ---------------------------------------------------------------------------
const TGeometryFullSectionLippedChannel kAsymmetric{18.0, 0.25, 7.5, 6.0, 2.4, 1.8, 80.0, 105.0,
                                                    0.30, 0.25, 0.45, 0.35};
constexpr double kAsymmetricCoat = 0.04;

TEST(LippedGrossSection, PrincipalMomentsKeepTheInvariants)
{
    const GrossResult r = gross(kAsymmetric, kAsymmetricCoat);
    ASSERT_TRUE(r.complete);
    const TGrossSectionPropertiesSingle &p = r.gross;
    ASSERT_GT(std::fabs(p.IIxy), 1.0) << "the section must be unsymmetric";
    expectRelative(p.IImax + p.IImin, p.IIxg + p.IIyg, 1e-13, "sum");
    expectRelative(p.IImax * p.IImin, p.IIxg * p.IIyg - p.IIxy * p.IIxy, 1e-12, "product");
    EXPECT_GT(p.IImax, p.IImin);
    expectRelative(p.iiimax, std::sqrt(p.IImax / p.AAg), 1e-14, "iiimax");
    expectRelative(p.iiimin, std::sqrt(p.IImin / p.AAg), 1e-14, "iiimin");
}

// The principal angle combines the rounded-corner IIxg and IIyg with the
// sharp-corner product moment, on purpose. With right-angled lips the sharp
// model is the polyline through (b1, c1), (b1, 0), (0, 0), (0, h), (b2, h),
// (b2, h − c2), whose product moment is written out here segment by segment.
TEST(LippedGrossSection, PrincipalAngleTakesTheSharpCornerProductMoment)
{
    const double hg = 16.0, tg = 0.2, bg1 = 7.0, bg2 = 5.0, cg1 = 2.2, cg2 = 1.6;
    const GrossResult r = gross({hg, tg, bg1, bg2, cg1, cg2, 90.0, 90.0, 0.4, 0.3, 0.4, 0.3}, 0.0);
    ASSERT_TRUE(r.complete);
    const TGrossSectionPropertiesSingle &p = r.gross;

    const double t = tg, h = hg - tg, b1 = bg1 - tg, b2 = bg2 - tg, c1 = cg1 - tg / 2, c2 = cg2 - tg / 2;
    const double length = c1 + b1 + h + b2 + c2;
    // ∫x·y, ∫x and ∫y over lip 1, flange 1, web, flange 2 and lip 2.
    const double intXY = b1 * c1 * c1 / 2 + 0 + 0 + h * b2 * b2 / 2 + b2 * (h * h - (h - c2) * (h - c2)) / 2;
    const double intX = b1 * c1 + b1 * b1 / 2 + 0 + b2 * b2 / 2 + b2 * c2;
    const double intY = c1 * c1 / 2 + 0 + h * h / 2 + h * b2 + (h * h - (h - c2) * (h - c2)) / 2;
    const double Ixy = t * (intXY - intX * intY / length);
    expectRelative(p.IIxy, Ixy, 1e-9, "IIxy of the sharp-corner model");

    const double alpha = 0.5 * std::atan(2 * Ixy / (p.IIyg - p.IIxg));
    EXPECT_NEAR(p.AlfaGRADUS, alpha * 180 / kPiRef, 1e-9);
    const double c = std::cos(alpha), s = std::sin(alpha);
    expectRelative(p.IImax, p.IIxg * c * c + p.IIyg * s * s - Ixy * std::sin(2 * alpha), 1e-9, "IImax");
}

// ---------------------------------------------------------------------------
// Hand calculation of the rounded-corner model for the asymmetric section.
// Midline frame: web on x = 0, flange 1 on y = 0, flange 2 on y = B. Corner
// radii to the midline use the nominal thickness, areas the core thickness.
// Each lip runs from the intersection of its midline with the flange's,
// in direction (cos φ, ±sin φ), φ = 180° − Alfa; each corner arc is tangent
// to its two flats. The web-flange corners take their centroid at 0.637·rm
// from the arc's centre along each axis and their own second moment as
// 0.149·rm³·t; the lips' own second moments are t times the cube of the
// projected length over 12; the lip corners' own moments are integrated
// numerically here.
// ---------------------------------------------------------------------------
struct Element {
    double A, x, y, ownX, ownY;
};

// Own second moments of a thin arc (radius rm, thickness t) from angle a0 to
// a1 about axes through its centroid, by Simpson's rule on 2000 panels.
void arcOwnMoments(double rm, double t, double a0, double a1, double &ownX, double &ownY)
{
    const int n = 2000;
    const double h = (a1 - a0) / n;
    double s0 = 0, sx = 0, sy = 0, sxx = 0, syy = 0;
    for (int i = 0; i <= n; ++i) {
        const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        const double a = a0 + i * h, x = rm * std::cos(a), y = rm * std::sin(a);
        s0 += w;
        sx += w * x;
        sy += w * y;
        sxx += w * x * x;
        syy += w * y * y;
    }
    const double k = h / 3 * rm * t; // arc length element times t
    const double A = s0 * k, mx = sx * k / A, my = sy * k / A;
    ownX = syy * k - A * my * my;
    ownY = sxx * k - A * mx * mx;
}

struct HandGross {
    double AAg, XXcgg, YYcgg, IIxg, IIyg, XXgright;
};

HandGross handCalculation(const TGeometryFullSectionLippedChannel &g, double Tcoat, double cornerCentroid,
                          double cornerInertia)
{
    const double tg = g.tg, t = tg - Tcoat, B = g.hg - tg;
    const double rm11 = g.r11 + tg / 2, rm12 = g.r12 + tg / 2, rm21 = g.r21 + tg / 2, rm22 = g.r22 + tg / 2;
    const double phi1 = kPiRef - g.Alfa1 * kPiRef / 180, phi2 = kPiRef - g.Alfa2 * kPiRef / 180;
    // Flange-lip intersections and the lips' midline lengths from them.
    const double xP1 = g.bg1 - tg / 2 - std::tan(phi1 / 2) * tg / 2;
    const double xP2 = g.bg2 - tg / 2 - std::tan(phi2 / 2) * tg / 2;
    const double L1p = g.cg1 - std::tan(phi1 / 2) * tg / 2, L2p = g.cg2 - std::tan(phi2 / 2) * tg / 2;
    // Tangent lengths of the arcs from the intersection points.
    const double k1 = rm12 * std::tan(phi1 / 2), k2 = rm22 * std::tan(phi2 / 2);
    // Flats between the tangent points.
    const double W = B - rm11 - rm21, F1 = xP1 - k1 - rm11, F2 = xP2 - k2 - rm21;
    const double L1 = L1p - k1, L2 = L2p - k2;

    double ox12, oy12, ox22, oy22;
    arcOwnMoments(rm12, t, -kPiRef / 2, -kPiRef / 2 + phi1, ox12, oy12);
    arcOwnMoments(rm22, t, kPiRef / 2 - phi2, kPiRef / 2, ox22, oy22);
    // Arc centroid: at rm·sin(φ/2)/(φ/2) from the centre along the bisector.
    const double d1 = rm12 * std::sin(phi1 / 2) / (phi1 / 2), d2 = rm22 * std::sin(phi2 / 2) / (phi2 / 2);
    const double centre12x = rm11 + F1, centre22x = rm21 + F2;
    const double mid1 = -kPiRef / 2 + phi1 / 2, mid2 = kPiRef / 2 - phi2 / 2;
    const double o11 = rm11 - cornerCentroid * rm11, o21 = rm21 - cornerCentroid * rm21;
    auto cubed = [](double v) { return v * v * v; };

    const Element elements[] = {
        {L1 * t, xP1 + std::cos(phi1) * (k1 + L1 / 2), std::sin(phi1) * (k1 + L1 / 2),
         t * cubed(L1 * std::sin(phi1)) / 12, t * cubed(L1 * std::fabs(std::cos(phi1))) / 12},
        {phi1 * rm12 * t, centre12x + d1 * std::cos(mid1), rm12 + d1 * std::sin(mid1), ox12, oy12},
        {F1 * t, rm11 + F1 / 2, 0, cubed(t) * F1 / 12, t * cubed(F1) / 12},
        {kPiRef / 2 * rm11 * t, o11, o11, cornerInertia * cubed(rm11) * t, cornerInertia * cubed(rm11) * t},
        {W * t, 0, rm11 + W / 2, t * cubed(W) / 12, cubed(t) * W / 12},
        {kPiRef / 2 * rm21 * t, o21, B - o21, cornerInertia * cubed(rm21) * t, cornerInertia * cubed(rm21) * t},
        {F2 * t, rm21 + F2 / 2, B, cubed(t) * F2 / 12, t * cubed(F2) / 12},
        {phi2 * rm22 * t, centre22x + d2 * std::cos(mid2), B - rm22 + d2 * std::sin(mid2), ox22, oy22},
        {L2 * t, xP2 + std::cos(phi2) * (k2 + L2 / 2), B - std::sin(phi2) * (k2 + L2 / 2),
         t * cubed(L2 * std::sin(phi2)) / 12, t * cubed(L2 * std::fabs(std::cos(phi2))) / 12},
    };
    HandGross h{};
    double sx = 0, sy = 0, ixx = 0, iyy = 0;
    for (const Element &e : elements) {
        h.AAg += e.A;
        sx += e.A * e.x;
        sy += e.A * e.y;
        ixx += e.A * e.y * e.y + e.ownX;
        iyy += e.A * e.x * e.x + e.ownY;
    }
    h.XXcgg = sx / h.AAg;
    h.YYcgg = sy / h.AAg;
    h.IIxg = ixx - h.YYcgg * h.YYcgg * h.AAg;
    h.IIyg = iyy - h.XXcgg * h.XXcgg * h.AAg;
    // The lip side's extreme fibre: the farthest point of each side's outline,
    // the outer face of its lip corner (radius rm + t/2 about the arc's
    // centre; past a quarter turn, a lip leaning inwards, the face runs
    // parallel to the web at the centre + rm + t/2) or the outer corner of its
    // lip tip, whichever lies further out.
    const auto farthest = [&](double centreX, double rm, double phi, double tipX) {
        return std::max(centreX + (rm + t / 2) * (phi >= kPiRef / 2 ? 1.0 : std::sin(phi)), tipX);
    };
    h.XXgright = std::max(farthest(centre12x, rm12, phi1, xP1 + std::cos(phi1) * L1p + std::sin(phi1) * t / 2),
                          farthest(centre22x, rm22, phi2, xP2 + std::cos(phi2) * L2p + std::sin(phi2) * t / 2))
        - h.XXcgg;
    return h;
}

TEST(LippedGrossSection, RoundedCornerModelMatchesTheHandCalculation)
{
    const GrossResult r = gross(kAsymmetric, kAsymmetricCoat);
    ASSERT_TRUE(r.complete);
    const TGrossSectionPropertiesSingle &p = r.gross;
    const HandGross hand = handCalculation(kAsymmetric, kAsymmetricCoat, 0.637, 0.149);
    expectRelative(p.AAg, hand.AAg, 1e-12, "AAg");
    expectRelative(p.XXcgg, hand.XXcgg, 1e-12, "XXcgg");
    expectRelative(p.YYcgg, hand.YYcgg, 1e-12, "YYcgg");
    expectRelative(p.IIxg, hand.IIxg, 1e-11, "IIxg");
    expectRelative(p.IIyg, hand.IIyg, 1e-11, "IIyg");
    expectRelative(p.XXgright, hand.XXgright, 1e-12, "XXgright");

    // The decimal constants 0.637 and 0.149 of the web-flange corners stand:
    // the exact 2/π and π/4 − 2/π would move the results well beyond the
    // tolerances above.
    const HandGross exact = handCalculation(kAsymmetric, kAsymmetricCoat, 2 / kPiRef, kPiRef / 4 - 2 / kPiRef);
    EXPECT_GT(std::fabs(exact.YYcgg - hand.YYcgg), 1e-7 * hand.YYcgg);
    EXPECT_GT(std::fabs(exact.IIyg - hand.IIyg), 1e-7 * hand.IIyg);
    // So do the projected-length cubes of the lips (not L³·sin²φ).
    const double t = kAsymmetric.tg - kAsymmetricCoat, phi = kPiRef - 80.0 * kPiRef / 180;
    const double lip1 = kAsymmetric.cg1 - std::tan(phi / 2) * (kAsymmetric.r12 + kAsymmetric.tg);
    EXPECT_GT(t * std::pow(lip1, 3) * std::sin(phi) * std::sin(phi) / 12 - t * std::pow(lip1 * std::sin(phi), 3) / 12,
              1e-9 * p.IIxg);
}

// The fibre distances, radii of gyration, moduli and weight follow from the
// area and second moments: outer faces t/2 outside the midlines, the height
// hg − Tcoat, zinc on both faces whatever the coating.
TEST(LippedGrossSection, FibresModuliAndWeight)
{
    for (double Tcoat : {0.0, kAsymmetricCoat}) {
        SCOPED_TRACE(Tcoat);
        const GrossResult r = gross(kAsymmetric, Tcoat);
        ASSERT_TRUE(r.complete);
        const TGrossSectionPropertiesSingle &p = r.gross;
        const double t = kAsymmetric.tg - Tcoat;
        expectRelative(p.YYdown, p.YYcgg + t / 2, 1e-14, "YYdown");
        expectRelative(p.YYdown + p.YYup, kAsymmetric.hg - Tcoat, 1e-14, "height");
        expectRelative(p.XXgleft, p.XXcgg + t / 2, 1e-14, "XXgleft");
        expectRelative(p.zz0g, p.XXgleft, 1e-14, "zz0g");
        expectRelative(p.iiixg, std::sqrt(p.IIxg / p.AAg), 1e-14, "iiixg");
        expectRelative(p.iiiyg, std::sqrt(p.IIyg / p.AAg), 1e-14, "iiiyg");
        expectRelative(p.WWxgdown, p.IIxg / p.YYdown, 1e-14, "WWxgdown");
        expectRelative(p.WWxgup, p.IIxg / p.YYup, 1e-14, "WWxgup");
        expectRelative(p.WWygleft, p.IIyg / p.XXgleft, 1e-14, "WWygleft");
        expectRelative(p.WWygright, p.IIyg / p.XXgright, 1e-14, "WWygright");
        expectRelative(p.weight, 2 * p.lc * 100 * 0.0000275 + p.AAg * 100 * 0.00785, 1e-14, "weight");
        expectRelative(p.AAg, t * p.lc, 1e-14, "AAg = t·lc");
    }
}

// The corner radii take the nominal thickness tg, the areas the core
// thickness: with a coating the developed length is that of tg.
TEST(LippedGrossSection, RadiiUseTheNominalThicknessAreasTheCore)
{
    const double hg = 20, tg = 0.25, bg = 7, cg = 2, r = 0.3, Tcoat = 0.05;
    const GrossResult coated = gross({hg, tg, bg, bg, cg, cg, 90, 90, r, r, r, r}, Tcoat);
    ASSERT_TRUE(coated.complete);
    const double developed = (hg - 2 * (r + tg)) + 2 * (bg - 2 * (r + tg)) + 2 * (cg - (r + tg))
        + 4 * (kPiRef / 2) * (r + tg / 2);
    expectRelative(coated.gross.lc, developed, 1e-12, "lc with tg");
    expectRelative(coated.gross.AAg, (tg - Tcoat) * developed, 1e-12, "AAg with t");
    expectRelative(coated.gross.YYup + coated.gross.YYdown, hg - Tcoat, 1e-14, "height");
}

// The twelve notional-geometry fields; deltaB is that of corner 11 even when
// corner 21 is larger.
TEST(LippedGrossSection, NotionalGeometryOfTheRecord)
{
    const double hg = 20, tg = 0.2, bg1 = 7, bg2 = 6, cg1 = 2, cg2 = 1.8;
    const double r11 = 0.3, r12 = 0.25, r21 = 0.6, r22 = 0.35;
    const GrossResult r = gross({hg, tg, bg1, bg2, cg1, cg2, 90, 90, r11, r12, r21, r22}, 0.0);
    ASSERT_TRUE(r.complete);
    const TEffGeometryLippedChannel &e = r.eff;
    const double s45 = std::sqrt(0.5);
    auto gr = [&](double radius) { return (radius + tg / 2) * (1 - s45); };
    EXPECT_NEAR(e.gr11, gr(r11), 1e-15);
    EXPECT_NEAR(e.gr12, gr(r12), 1e-15);
    EXPECT_NEAR(e.gr21, gr(r21), 1e-15);
    EXPECT_NEAR(e.gr22, gr(r22), 1e-15);
    EXPECT_NEAR(e.deltaB, (r11 + tg / 2) * s45, 1e-15) << "from corner 11 only";
    EXPECT_NEAR(e.deltaB12, (r12 + tg / 2) * s45, 1e-15);
    EXPECT_NEAR(e.deltaB22, (r22 + tg / 2) * s45, 1e-15);
    EXPECT_NEAR(e.bp1, bg1 - tg - gr(r11) - gr(r12), 1e-14);
    EXPECT_NEAR(e.bp2, bg2 - tg - gr(r21) - gr(r22), 1e-14);
    EXPECT_NEAR(e.hp, hg - tg - gr(r11) - gr(r21), 1e-14);
    EXPECT_NEAR(e.cp1, cg1 - tg / 2 - gr(r12), 1e-14);
    EXPECT_NEAR(e.cp2, cg2 - tg / 2 - gr(r22), 1e-14);

    // The working quantities keep the corner-21 value for the later steps.
    EXPECT_NEAR(r.work.deltaB21, (r21 + tg / 2) * s45, 1e-15);

    // The record of the major-axis cases gets the same twelve values.
    TGrossSectionPropertiesSingle grossBend = test::sentinelRecord<TGrossSectionPropertiesSingle>();
    TEffGeometryLippedChannelBend bend = test::sentinelRecord<TEffGeometryLippedChannelBend>();
    LippedChannelGross work;
    ASSERT_TRUE(grossSectionStep({hg, tg, bg1, bg2, cg1, cg2, 90, 90, r11, r12, r21, r22}, 0.0, kShearCentreWarning,
                                 grossBend, bend, work));
    const auto bendFields = test::fieldsOf(bend);
    const auto fields = test::fieldsOf(e);
    for (int i = 10; i < 22; ++i)
        EXPECT_EQ(bendFields[i], fields[i + 5]) << test::kEffGeomBendFieldNames[i];
}

// The slender channel of the hand-calculation references (sharp corners,
// unequal flanges): the sharp-corner quantities against the thin-walled
// closed forms, the rounded-corner ones against the hand calculation of the
// engine's own model. The references carry six significant digits.
TEST(LippedGrossSection, SlenderChannelMatchesTheHandCalculationReferences)
{
    namespace in = handcalc::slender_channel;
    namespace ref = handcalc::slender_gross;
    namespace model = handcalc::slender_gross::engine_model;
    const GrossResult r = gross({in::hg, in::tg, in::bg1, in::bg2, in::cg1, in::cg2, in::Alfa1, in::Alfa2, in::r11,
                                 in::r12, in::r21, in::r22},
                                in::Tcoat);
    ASSERT_TRUE(r.complete);
    const TGrossSectionPropertiesSingle &p = r.gross;
    constexpr double sixDigits = 1e-5;
    struct Pair {
        const char *what;
        double actual, expected;
    };
    const Pair pairs[] = {
        {"IIxy", p.IIxy, ref::IIxy},       {"IIt", p.IIt, ref::IIt},         {"WWt", p.WWt, ref::WWt},
        {"IIw", p.IIw, ref::IIw},          {"wwmax", p.wwmax, ref::wwmax},   {"WWw", p.WWw, ref::WWw},
        {"IIp", p.IIp, ref::IIp},          {"Xci", p.Xci, ref::Xci},         {"YYci", p.YYci, ref::YYci},
        {"lc", p.lc, model::lc},           {"AAg", p.AAg, model::AAg},       {"weight", p.weight, model::weight},
        {"XXcgg", p.XXcgg, model::XXcgg},  {"YYcgg", p.YYcgg, model::YYcgg}, {"IIxg", p.IIxg, model::IIxg},
        {"IIyg", p.IIyg, model::IIyg},     {"YYdown", p.YYdown, model::YYdown}, {"YYup", p.YYup, model::YYup},
        {"XXgleft", p.XXgleft, model::XXgleft}, {"XXgright", p.XXgright, model::XXgright},
        {"zz0g", p.zz0g, model::zz0g},     {"iiixg", p.iiixg, model::iiixg}, {"iiiyg", p.iiiyg, model::iiiyg},
        {"WWxgdown", p.WWxgdown, model::WWxgdown}, {"WWxgup", p.WWxgup, model::WWxgup},
        {"WWygleft", p.WWygleft, model::WWygleft}, {"WWygright", p.WWygright, model::WWygright},
        {"AlfaGRADUS", p.AlfaGRADUS, model::AlfaGRADUS}, {"IImax", p.IImax, model::IImax},
        {"IImin", p.IImin, model::IImin},  {"iiimax", p.iiimax, model::iiimax}, {"iiimin", p.iiimin, model::iiimin},
        {"XXci", p.XXci, model::XXci},
    };
    for (const Pair &pair : pairs)
        expectRelative(pair.actual, pair.expected, sixDigits, pair.what);

    const TEffGeometryLippedChannel &e = r.eff;
    const Pair notional[] = {
        {"gr11", e.gr11, in::gr11}, {"gr12", e.gr12, in::gr12}, {"gr21", e.gr21, in::gr21},
        {"gr22", e.gr22, in::gr22}, {"deltaB", e.deltaB, in::deltaB}, {"deltaB12", e.deltaB12, in::deltaB12},
        {"deltaB22", e.deltaB22, in::deltaB22}, {"bp1", e.bp1, in::bp1}, {"bp2", e.bp2, in::bp2},
        {"hp", e.hp, in::hp}, {"cp1", e.cp1, in::cp1}, {"cp2", e.cp2, in::cp2},
    };
    for (const Pair &pair : notional)
        expectRelative(pair.actual, pair.expected, sixDigits, pair.what);
}

// A core thickness of zero or less has no section: the chain ends as an
// invalid operation before anything is written.
TEST(LippedGrossSection, NoCoreThicknessIsAnInvalidOperation)
{
    for (double Tcoat : {0.2, 0.3}) {
        GrossResult r;
        try {
            runGuarded([&] { (void)grossSectionStep({20, 0.2, 7, 7, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3}, Tcoat,
                                                    kShearCentreWarning, r.gross, r.eff, r.work); });
            ADD_FAILURE() << "no error";
        } catch (const ArithmeticError &error) {
            EXPECT_STREQ(error.what(), "Invalid floating point operation");
        }
        for (double f : test::fieldsOf(r.gross))
            EXPECT_EQ(f, test::kSentinel);
        for (double f : test::fieldsOf(r.eff))
            EXPECT_EQ(f, test::kSentinel);
    }
}

} // namespace
} // namespace korvane::lipped
