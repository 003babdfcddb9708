// Lips leaning towards the web (Alfa below 90): the lip's tip lies inside the
// outer face of the flange–lip corner, and that face, where it runs parallel
// to the web, is the extreme fibre on the lip side. The gross modulus there
// against the hand values; the Eurocode effective section with the design
// stress applied at that point against a hand calculation of EN 1993-1-3
// 5.5.3.2 written out below; every record measuring its lip side to the same
// point of the outline; the AISI web-compressed channel with unequal flanges
// taking F there.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "HandCalcAISIMinorAxis.h"
#include "LippedExportCalls.h"
#include "lipped/MinorAxisBendingLips.h"

namespace korvane::lipped {
namespace {

using test::ActionInputs;
using test::CaseInputs;
using test::Interface;
using test::UniformOutputs;
using test::Variant;

constexpr double kPiRef = 3.14159265358979323846;

// 200 × 75 × 20 mm, 2 mm, inside radius 3 mm at all four corners.
TGeometryFullSectionLippedChannel channelAt(double alfa)
{
    return {20.0, 0.2, 7.5, 7.5, 2.0, 2.0, alfa, alfa, 0.3, 0.3, 0.3, 0.3};
}

// The corner of flange 1 and lip 1 (lip at Alfa): the arc's centre lies above
// the end of the flat flange, at x = rm11 + F1 from the web's midline, where
// F1 = bg1 − (r11 + tg) − tan(φ/2)·(r12 + tg), φ = 180° − Alfa; its outer face
// runs parallel to the web rm12 + t/2 beyond the centre.
struct LipCorner {
    double centre, rm, outerFace, tipOuterCorner;
};

LipCorner lipCorner1(const TGeometryFullSectionLippedChannel &g)
{
    const double tg = g.tg, t = tg, phi = kPiRef - g.Alfa1 * kPiRef / 180.0, k = std::tan(phi / 2.0);
    const double rm11 = g.r11 + tg / 2.0, rm12 = g.r12 + tg / 2.0;
    const double F1 = g.bg1 - (g.r11 + tg) - k * (g.r12 + tg);
    const double xP = g.bg1 - tg / 2.0 - k * tg / 2.0, lip = g.cg1 - k * tg / 2.0;
    return {rm11 + F1, rm12, rm11 + F1 + rm12 + t / 2.0, xP + std::cos(phi) * lip + std::sin(phi) * t / 2.0};
}

// ---------------------------------------------------------------------------
// Gross section: IIyg over the distance from the centroid to the corner's
// outer face. Hand values of the rounded-corner model (nine elements, the
// lip corners' own moments in closed form, the web corners with 0.637·rm and
// 0.149·rm³·t): 9.0205 at 60°, 9.5954 at 70°, 10.0818 at 80°; to the lip
// tip the modulus would be 10.290, 10.547, 10.588.
// ---------------------------------------------------------------------------
TEST(LippedInwardLipFibre, GrossModulusIsTakenAtTheOuterFaceOfTheCorner)
{
    const struct {
        double alfa, modulus, toTip;
    } cases[] = {{60.0, 9.0205, 10.290}, {70.0, 9.5954, 10.547}, {80.0, 10.0818, 10.588}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.alfa);
        const UniformOutputs out = test::uniformCompression(Variant::EC, {channelAt(c.alfa)});
        const TGrossSectionPropertiesSingle &g = out.gross;
        EXPECT_NEAR(g.WWygright, c.modulus, 6e-6 * c.modulus);
        const LipCorner corner = lipCorner1(channelAt(c.alfa));
        ASSERT_LT(corner.tipOuterCorner, corner.outerFace);
        EXPECT_NEAR(g.XXcgg + g.XXgright, corner.outerFace, 1e-12);
        EXPECT_NEAR(g.IIyg / (corner.tipOuterCorner - g.XXcgg), c.toTip, 1e-4 * c.toTip);
    }
}

// ---------------------------------------------------------------------------
// Hand calculation of the Eurocode effective section in minor-axis bending
// with the lips compressed (fy 35, γM0 1, E 21000, ν 0.3, StressMode 0,
// DistFlag 1), the engine's model of the section (notional widths of
// EN 1993-1-3 5.1(3), the stiffener's corner placed as the engine places it)
// and EN 1993-1-5 4.4 / EN 1993-1-3 5.5.3.2 for the plates:
//   - flanges: the stress zero at the gross centroid; bt = x̄g − gr11,
//     bc = (xP − x̄g) − gr12, ψ = −bt/bc, kσ = 7.81 − 6.29ψ + 9.78ψ²
//     (Table 4.1, ψ ≥ −1), λp of the whole notional width, ρ with the limit
//     0.5 + √(0.085 − 0.055ψ); 0.4·ρ·bc at the lip, 0.6·ρ·bc at the neutral
//     axis, joined by bt after the stiffener step;
//   - lips: edge folds, kσ = 0.5 + 0.83·(cp·sin(180° − α)/bp − 0.35)^(2/3)
//     (5.5.3.2(5)), ρ of an outstand element;
//   - edge stiffener (5.5.3.2(3)): the flange part at the lip, the corner and
//     the lip part; K = D/(b1²hw + b1³ + 0.5·b1·b2·hw·kf), D = Et³/(4(1 − ν²)),
//     kf = 1, b the stiffener's centroid; σcr,s = 2√(K·E·Is)/As; χd of
//     5.5.3.1(7); the plates again at λp·√χd until χd moves by less than
//     0.1 %;
//   - (5.17): As,red = χd·As·(fy/γM0)/σs with σs the bending stress at the
//     stiffener's centroid, linear from zero at x̄g to fy/γM0 at the extreme
//     fibre xf — here the corner's outer face; tred = t·As,red/As (at most t);
//   - the effective section of the twelve parts, the lip-side fibre at the
//     corner's outer face.
// ---------------------------------------------------------------------------
struct EcLipsReference {
    double tred, c1e, b1e1, b1e2, AAeff, XXceff, IIyeff, XXrighteff, WWyrighteff;
};

struct SideWidths {
    double lip, flangeAtLip, flangeAtWeb, thickness;
};

struct Sums {
    double area, xc, iy;
};

EcLipsReference ecLipsCompressed(const TGeometryFullSectionLippedChannel &g, bool stressAtTheCorner)
{
    const double E = 21000.0, nu = 0.3, fy = 35.0;
    const double tg = g.tg, t = tg, r = g.r11, rm = r + tg / 2.0, hw = g.hg - tg;
    const double phi = kPiRef - g.Alfa1 * kPiRef / 180.0, k = std::tan(phi / 2.0);
    const double gr11 = rm * (1.0 - std::sin(kPiRef / 4.0)), gr12 = rm * (k - std::sin(phi / 2.0));
    const double dB11 = rm - gr11, dB12 = rm * k - gr12;
    const double xP = g.bg1 - tg / 2.0 - k * tg / 2.0, lipMid = g.cg1 - k * tg / 2.0;
    const double bp = xP - gr11 - gr12, cp = lipMid - gr12, W = g.hg - 2.0 * (r + tg);
    // The lip corner's centroid: its centre lies above the end of the flat flange.
    const double cornerX = lipCorner1(g).centre + rm * (1.0 - std::cos(phi)) / phi;
    const double cornerIy = std::pow(rm, 3) * ((phi - std::sin(phi) * std::cos(phi)) / 2.0
                                               - std::pow(1.0 - std::cos(phi), 2) / phi);

    // Both sides alike (the section is symmetric); x only matters here.
    const auto sums = [&](const SideWidths &s) {
        const double l1 = s.lip - dB12, l3 = s.flangeAtLip - dB12, l4 = s.flangeAtWeb - dB11, tr = s.thickness;
        const struct {
            double a, x, own;
        } parts[] = {
            {l1 * tr, xP + std::cos(phi) * (gr12 + dB12 + l1 / 2.0), tr * std::pow(l1 * std::fabs(std::cos(phi)), 3) / 12.0},
            {phi * rm * tr, cornerX, cornerIy * tr},
            {l3 * tr, xP - gr12 - dB12 - l3 / 2.0, tr * std::pow(l3, 3) / 12.0},
            {l4 * t, gr11 + dB11 + l4 / 2.0, t * std::pow(l4, 3) / 12.0},
            {kPiRef / 2.0 * rm * t, rm - 0.637 * rm, 0.149 * std::pow(rm, 3) * t},
        };
        double a = W * t, ax = 0.0, ax2 = std::pow(t, 3) * W / 12.0;
        for (const auto &p : parts) {
            a += 2.0 * p.a;
            ax += 2.0 * p.a * p.x;
            ax2 += 2.0 * (p.a * p.x * p.x + p.own);
        }
        const double xc = ax / a;
        return Sums{a, xc, ax2 - xc * xc * a};
    };
    const double xg = sums({cp, bp / 2.0, bp / 2.0, t}).xc;

    // Flange under the stress reversal, lip as an edge fold.
    const double slenderness = std::sqrt(12.0 * (1.0 - nu * nu) * fy / (kPiRef * kPiRef * E)) / t;
    const double bt = xg - gr11, bc = (xP - xg) - gr12, psi = -bt / bc;
    const double lambdaF = slenderness * bp / std::sqrt(7.81 - 6.29 * psi + 9.78 * psi * psi);
    const double limitF = 0.5 + std::sqrt(0.085 - 0.055 * psi);
    const auto rhoFlange = [&](double lambda) {
        return lambda <= limitF ? 1.0 : std::min(1.0, (lambda - 0.055 * (3.0 + psi)) / (lambda * lambda));
    };
    const double ratio = cp * std::sin(kPiRef - g.Alfa1 * kPiRef / 180.0) / bp;
    const double lambdaL = slenderness * cp / std::sqrt(ratio <= 0.35 ? 0.5 : 0.5 + 0.83 * std::cbrt(std::pow(ratio - 0.35, 2)));
    const auto rhoLip = [](double lambda) {
        return lambda <= 0.748 ? 1.0 : std::min(1.0, (lambda - 0.188) / (lambda * lambda));
    };

    // The edge stiffener: flange part at the lip, corner, lip part.
    struct Stiffener {
        double As, Is, Xs;
    };
    const double cornerXs = xP - (rm - rm * (1.0 - std::cos(phi)) / phi), cornerY = rm - rm * std::sin(phi) / phi;
    const double cornerIx = std::pow(rm, 3) * t * ((phi + std::sin(phi) * std::cos(phi)) / 2.0 - std::pow(std::sin(phi), 2) / phi);
    const auto stiffener = [&](double b, double c) {
        const double bf = b - dB12, cf = c - dB12, along = gr12 + dB12 + cf / 2.0;
        const double a[] = {bf * t, phi * rm * t, cf * t};
        const double x[] = {xP - gr12 - dB12 - bf / 2.0, cornerXs, xP + std::cos(phi) * along};
        const double y[] = {0.0, cornerY, std::sin(phi) * along};
        const double own[] = {std::pow(t, 3) * bf / 12.0, cornerIx, t * std::pow(cf * std::sin(phi), 3) / 12.0};
        Stiffener s{a[0] + a[1] + a[2], 0.0, 0.0};
        double ay = 0.0, ay2 = 0.0;
        for (int i = 0; i < 3; ++i) {
            s.Xs += a[i] * x[i] / s.As;
            ay += a[i] * y[i];
            ay2 += own[i] + a[i] * y[i] * y[i];
        }
        s.Is = ay2 - ay * ay / s.As;
        return s;
    };
    const double D = E * std::pow(t, 3) / (4.0 * (1.0 - nu * nu));
    const auto chiD = [&](const Stiffener &s, double otherLever) {
        const double b1 = s.Xs;
        const double K = D / (b1 * b1 * hw + b1 * b1 * b1 + 0.5 * b1 * otherLever * hw * 1.0);
        const double lambdaD = std::sqrt(fy / (2.0 * std::sqrt(K * E * s.Is) / s.As));
        return lambdaD <= 0.65 ? 1.0 : lambdaD < 1.38 ? 1.47 - 0.723 * lambdaD : 0.66 / lambdaD;
    };

    double rho = rhoFlange(lambdaF), c = rhoLip(lambdaL) * cp;
    Stiffener s = stiffener(0.4 * rho * bc, c);
    const double otherLever = s.Xs; // the other stiffener as first evaluated
    double chi = chiD(s, otherLever);
    if (chi < 1.0) {
        for (int pass = 0; pass < 50; ++pass) {
            const double before = chi;
            rho = rhoFlange(lambdaF * std::sqrt(chi));
            c = rhoLip(lambdaL * std::sqrt(chi)) * cp;
            s = stiffener(0.4 * rho * bc, c);
            chi = chiD(s, otherLever);
            if (std::fabs(before - chi) / chi < 0.001)
                break;
        }
    }
    const LipCorner corner = lipCorner1(g);
    const double xf = (stressAtTheCorner ? corner.outerFace : corner.tipOuterCorner) - xg;
    double tred = t;
    if (chi < 1.0) {
        const double sigmaS = fy * (s.Xs - xg) / xf;
        const double asRed = chi * s.As * fy / sigmaS;
        tred = asRed <= s.As ? t * asRed / s.As : t;
    }
    EcLipsReference ref{};
    ref.tred = tred;
    ref.c1e = c;
    ref.b1e2 = 0.4 * rho * bc;
    ref.b1e1 = std::min(bt + 0.6 * rho * bc, bp - ref.b1e2);
    const Sums eff = sums({c, ref.b1e2, ref.b1e1, tred});
    ref.AAeff = eff.area;
    ref.XXceff = eff.xc;
    ref.IIyeff = eff.iy;
    ref.XXrighteff = corner.outerFace - eff.xc;
    ref.WWyrighteff = eff.iy / ref.XXrighteff;
    return ref;
}

TEST(LippedInwardLipFibre, EurocodeEffectiveSectionTakesTheDesignStressAtTheCorner)
{
    for (double alfa : {60.0, 70.0, 80.0}) {
        SCOPED_TRACE(alfa);
        const EcLipsReference ref = ecLipsCompressed(channelAt(alfa), true);
        // The case reaches what it is there for: the stiffener reduced, and a
        // stress at the lip tip would give another section.
        ASSERT_LT(ref.tred, 0.99 * channelAt(alfa).tg);
        const EcLipsReference atTip = ecLipsCompressed(channelAt(alfa), false);
        ASSERT_GT(std::fabs(atTip.IIyeff / ref.IIyeff - 1.0), 0.01);

        for (Variant v : {Variant::EC, Variant::Detailed}) {
            SCOPED_TRACE(test::variantName(v));
            CaseInputs in;
            in.geometry = channelAt(alfa);
            const UniformOutputs out = test::minorAxisBendingLips(v, in);
            const TEffGeometryLippedChannel &e = out.geom;
            const TEffSectionPropertiesSingle &p = out.eff;
            EXPECT_NEAR(e.tred1, ref.tred, 1e-9);
            EXPECT_NEAR(e.tred2, ref.tred, 1e-9);
            EXPECT_NEAR(e.c1e, ref.c1e, 1e-9);
            EXPECT_NEAR(e.b1e2, ref.b1e2, 1e-9);
            EXPECT_NEAR(e.b1e1, ref.b1e1, 1e-9);
            EXPECT_NEAR(p.AAeff, ref.AAeff, 1e-9 * ref.AAeff);
            EXPECT_NEAR(p.XXceff, ref.XXceff, 1e-9 * ref.XXceff);
            EXPECT_NEAR(p.IIyeff, ref.IIyeff, 1e-8 * ref.IIyeff);
            EXPECT_NEAR(p.XXrighteff, ref.XXrighteff, 1e-9 * ref.XXrighteff);
            EXPECT_NEAR(p.WWyrighteff, ref.WWyrighteff, 1e-8 * ref.WWyrighteff);
        }
    }
}

// The SP rules take the stiffener's stress from the reduced section's
// centroid x̄ to the flange–lip junction on the midline (xP, the corner's
// farthest midline point at 90°); with the lip leaning inwards that
// junction lies outside the section, and the stress ends at the corner's
// farthest midline point, rm11 + F1 + rm12, behind the extreme fibre.
TEST(LippedInwardLipFibre, SpStiffenerStressEndsBehindTheExtremeFibre)
{
    for (double alfa : {60.0, 80.0}) {
        SCOPED_TRACE(alfa);
        CaseInputs in;
        in.geometry = channelAt(alfa);
        TGrossSectionPropertiesSingle gross{};
        TEffGeometryLippedChannel geom{};
        TEffSectionPropertiesSingle eff{};
        int32_t full = 0;
        MinorAxisBendingLipsTrace trace;
        minorAxisBendingLips(DesignRules::SP,
                             {in.geometry, in.DistFlag, in.StressMode, in.E, in.Nu, in.Fy, in.GammaM0, in.SigmaComEd,
                              in.Tcoat},
                             gross, geom, full, eff, &trace);
        const LipCorner corner = lipCorner1(in.geometry);
        const double xBar = trace.reducedCentroid;
        for (int k = 0; k < 2; ++k) {
            const double Xs = trace.stiffeners.stiffener[k].iteration.last.section.Xs;
            ASSERT_GT(Xs, xBar);
            EXPECT_NEAR(trace.stiffenerStress[k], in.Fy * (Xs - xBar) / (corner.centre + corner.rm - xBar),
                        1e-12 * in.Fy);
        }
    }
}

// ---------------------------------------------------------------------------
// Every record of the single channel measures its lip side to one point of
// the outline: gross, effective (every load case and rule) and net. With
// both lips leaning inwards that is the corner's outer face; with lips of
// unequal angles on unequal flanges, the farther side's point (here the
// wider flange's corner at 70°, beyond the 80° lip of the narrower one).
// ---------------------------------------------------------------------------
TEST(LippedInwardLipFibre, EveryRecordMeasuresTheLipSideToTheSameOutlinePoint)
{
    const TGeometryFullSectionLippedChannel sections[] = {
        channelAt(60.0),
        {20.0, 0.15, 8.0, 6.5, 2.5, 2.0, 70.0, 80.0, 0.2, 0.3, 0.25, 0.2},
    };
    for (const TGeometryFullSectionLippedChannel &g : sections) {
        SCOPED_TRACE(g.Alfa2);
        const double fibre = lipCorner1(g).outerFace;
        const auto expectAtFibre = [&](const std::string &what, double centroid, double distance) {
            EXPECT_NEAR(centroid + distance, fibre, 1e-12) << what;
        };
        CaseInputs in;
        in.geometry = g;
        in.SigmaComEd = 30.0;
        for (Variant v : {Variant::EC, Variant::SP}) {
            const std::string rules = test::variantName(v);
            const UniformOutputs uniform = test::uniformCompression(v, in);
            expectAtFibre("gross " + rules, uniform.gross.XXcgg, uniform.gross.XXgright);
            expectAtFibre("uniform " + rules, uniform.eff.XXceff, uniform.eff.XXrighteff);
            const UniformOutputs lips = test::minorAxisBendingLips(v, in);
            expectAtFibre("lips " + rules, lips.eff.XXceff, lips.eff.XXrighteff);
            const UniformOutputs web = test::minorAxisBendingWeb(v, in);
            expectAtFibre("web " + rules, web.eff.XXceff, web.eff.XXrighteff);
            const test::BendOutputs major = test::majorAxisBending(v, in);
            expectAtFibre("major " + rules, major.eff.XXceff, major.eff.XXrighteff);
        }
        ActionInputs action;
        action.geometry = g;
        action.N = 40.0;
        action.Ecc = -1.5;
        const UniformOutputs axial = test::axialForce(Interface::Record, action);
        expectAtFibre("axial force", axial.eff.XXceff, axial.eff.XXrighteff);
        const UniformOutputs eccentric = test::eccentricForce(Interface::Record, action);
        expectAtFibre("eccentric force", eccentric.eff.XXceff, eccentric.eff.XXrighteff);

        const THoleDataAISI noHoles{0, 1.4, 4.0, 50.0, 0};
        for (auto fn : {LippedChannelFullEffSectionUniformCompAISI, LippedChannelFullEffSectionBendYcomprLipAISI,
                        LippedChannelFullEffSectionBendYcomprWebAISI, LippedChannelFullEffSectionBendYcomprWebAISI_}) {
            TGrossSectionPropertiesSingle gross{};
            TEffGeometryLippedChannel geom{};
            TEffSectionPropertiesSingle eff{};
            int32_t full = 0;
            fn(&g, 0, &noHoles, 20300.0, 0.3, 30.0, 0.0, &gross, &geom, &full, &eff);
            expectAtFibre("AISI", eff.XXceff, eff.XXrighteff);
        }

        TSectionHoleArrangement holes{};
        holes.NumberHolesWeb = 1;
        holes.HoleSpacingWeb[0] = g.hg / 2.0;
        TNetSectionPropertiesSingle net{};
        LippedChannelNetSectionProperties(&g, &holes, &net, 1.4, 0.0, 0.0);
        expectAtFibre("net", net.XXcnet, net.XXrightnet);
    }
}

// ---------------------------------------------------------------------------
// AISI, web compressed, unequal flanges (400 × 80/160 mm, lips 20 mm at 120°
// and 133 mm at 60°, 0.7 mm, r 1 mm, F 35, E 20339.5): the lip-side fibre
// is the outer face of flange 2's corner. F acts there in the web's and the
// flanges' rules, the modulus is taken there and comes out positive, and the
// section equals the S100 hand calculation with F at that point.
// ---------------------------------------------------------------------------
TEST(LippedInwardLipFibre, AisiWebCompressedTakesFAtTheCornerOfTheWiderFlange)
{
    namespace hc = handcalc_aisi;
    const TGeometryFullSectionLippedChannel g{40.0, 0.07, 8.0, 16.0, 2.0, 13.3333, 120.0, 60.0, 0.1, 0.1, 0.1, 0.1};
    const double E = 20339.5, F = 35.0;
    const THoleDataAISI noHoles{0, 1.4, 4.0, 50.0, 0};
    test::MessageCapture capture;
    TGrossSectionPropertiesSingle gross{};
    TEffGeometryLippedChannel geom{};
    TEffSectionPropertiesSingle eff{};
    int32_t full = 0;
    LippedChannelFullEffSectionBendYcomprWebAISI(&g, 0, &noHoles, E, 0.3, F, 0.0, &gross, &geom, &full, &eff);
    EXPECT_TRUE(capture.messages().empty());

    // The corner of flange 2 and its 60° lip, by hand as for flange 1.
    TGeometryFullSectionLippedChannel mirrored = g;
    std::swap(mirrored.bg1, mirrored.bg2);
    std::swap(mirrored.cg1, mirrored.cg2);
    std::swap(mirrored.Alfa1, mirrored.Alfa2);
    const LipCorner corner2 = lipCorner1(mirrored);
    EXPECT_GT(eff.XXrighteff, 0.0);
    EXPECT_GT(eff.WWyrighteff, 0.0);
    EXPECT_NEAR(eff.XXceff + eff.XXrighteff, corner2.outerFace, 1e-12);
    EXPECT_NEAR(gross.XXcgg + gross.XXgright, corner2.outerFace, 1e-12);

    const hc::Channel c{g.hg, g.tg, g.bg1, g.bg2, g.cg1, g.cg2, g.Alfa1, g.Alfa2, g.r11, g.r12, g.r21, g.r22, 0.0};
    const hc::Flats flats = hc::flats(c);
    EXPECT_NEAR(hc::lipFaceForWeb(c, flats), corner2.outerFace, 1e-12);
    EXPECT_NEAR(hc::lipFibreForFlanges(c, flats), corner2.outerFace, 1e-12);
    const hc::MinorResult ref = hc::minorAxisBending(c, hc::MinorCase::WebCompressed, E, 0.3, F);
    ASSERT_LT(ref.passes, 50);
    EXPECT_NEAR(eff.AAeff, ref.aeff, 1e-6 * ref.aeff);
    EXPECT_NEAR(eff.XXceff, ref.xc, 1e-6 * ref.xc);
    EXPECT_NEAR(eff.IIyeff, ref.iy, 1e-6 * ref.iy);
    EXPECT_NEAR(eff.WWyrighteff, ref.seRight, 1e-6 * ref.seRight);
    EXPECT_NEAR(eff.WWylefteff, ref.seLeft, 1e-6 * ref.seLeft);
}

} // namespace
} // namespace korvane::lipped
