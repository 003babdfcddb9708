// The stability pieces shared by the member checks, against the design-code
// formulas worked by hand and closed forms: reduction factors with their
// plateaus and caps (a counting coefficient table shows where no call is
// made), torsional and torsional-flexural critical forces, the ECCS
// critical moment, AISI buckling and distortional stresses, SP 16 Table 32.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "common/AisiCompression.h"
#include "common/AisiDistortional.h"
#include "common/CriticalMomentECCS.h"
#include "common/LimitSlendernessSP.h"
#include "common/OstrelCalls.h"
#include "common/ReductionFactors.h"
#include "common/TorsionalBuckling.h"
#include "common/WidthThicknessLimits.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double E = 21000.0, G = 21000.0 / 2.6;

// A coefficient table that counts its calls and returns a chosen factor.
struct CountingOstrel {
    static inline int calls = 0;
    static inline double value = 0.5;
    static double fi(int32_t, double) { return ++calls, value; }
    static double chi(int32_t, double) { return ++calls, value; }
    TOstrelFunctions table = [] {
        TOstrelFunctions t;
        t.FiSP16 = &fi;
        t.hiEC3 = &chi;
        t.hiLTEC3GenegalCase = &chi;
        return t;
    }();
    CountingOstrel(double aValue) { calls = 0, value = aValue; }
};

TEST(ReductionFactors, PlateausMakeNoCallAndReturnedFactorsAreCapped)
{
    struct Case {
        const char *what;
        double (*factor)(double);
        double atPlateau, beyond;
    };
    const Case cases[] = {
        {"chi EC3", [](double l) { return ChiEC3(CurveB, l); }, 0.2, 0.2001},
        {"chi LT", [](double l) { return ChiLTEC3(l); }, 0.2, 0.2001},
        {"phi SP260", [](double l) { return PhiSP260(SectionTypeB, l); }, 0.39, 0.4},
        {"phi SP260 pi", [](double l) { return PhiSP260Pi(SectionTypeB, l); }, 0.4, 0.4001},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CountingOstrel counting(1.02);
        ScopedOstrelFunctions scope(counting.table);
        EXPECT_EQ(c.factor(c.atPlateau), 1.0);
        EXPECT_EQ(CountingOstrel::calls, 0);
        EXPECT_EQ(c.factor(c.beyond), 1.0); // 1.02 returned, capped
        EXPECT_EQ(CountingOstrel::calls, 1);
        CountingOstrel::value = 0.7;
        EXPECT_EQ(c.factor(c.beyond), 0.7);
    }
    // SP 16 takes φ as returned, even above 1.
    CountingOstrel counting(1.02);
    ScopedOstrelFunctions scope(counting.table);
    EXPECT_EQ(PhiSP16(SectionTypeC, 0.1), 1.02);
}

TEST(ReductionFactors, LibraryValuesFollowTheCodeFormulas)
{
    // EN 1993-1-1 6.3.1.2, curve b (α = 0.34) at λ̄ = 1.0:
    // Φ = 0.5·(1 + 0.34·0.8 + 1) = 1.136; χ = 1/(1.136 + √(1.136² − 1)) = 0.597023.
    EXPECT_NEAR(ChiEC3(CurveB, 1.0), 0.597023, 1e-6);
    EXPECT_NEAR(ChiLTEC3(1.0), 0.597023, 1e-6);
    // Curve c (α = 0.49) at λ̄ = 1.5: Φ = 0.5·(1 + 0.637 + 2.25) = 1.9435;
    // χ = 1/(1.9435 + √(1.9435² − 2.25)) = 1/(1.9435 + 1.235795) = 0.314535.
    EXPECT_NEAR(ChiEC3(CurveC, 1.5), 0.314535, 1e-6);
    // SP 16 formula (8) with the amended 7.1.3: types a and b give 1 below 0.6.
    EXPECT_EQ(PhiSP16(SectionTypeB, 0.59), 1.0);
    // SP 16 Table Д.1 (amended), λ̄ = 2.0: type b 0.826, type c 0.744.
    EXPECT_NEAR(PhiSP16(SectionTypeB, 2.0), 0.826, 0.001);
    // φe is the smaller of Table Д.3 and φ: λ̄ = 2.0, mef = 0.1 prints 0.813,
    // above φ of type c (0.744); at mef = 1.0 it prints 0.536.
    EXPECT_NEAR(PhiESP16(SectionTypeC, 2.0, 0.1), 0.744, 0.001);
    EXPECT_NEAR(PhiESP16(SectionTypeC, 2.0, 1.0), 0.536, 1e-9);
}

TEST(TorsionalBuckling, CriticalForcesByHand)
{
    // ix 8, iy 3, x0 5 → i0 = √98.
    const double i0 = PolarRadiusOfGyration(8, 3, 5, 0);
    EXPECT_NEAR(i0, std::sqrt(98.0), 1e-12);
    // Iw 2000 cm⁶, It 0.1 cm⁴, lT 300 cm:
    // π²·21000·2000/300² = 4605.829; G·It = 807.692; /98 → 55.2400 kN.
    const double ncrT = CriticalForceTorsional(i0, E, G, 2000, 0.1, 300);
    EXPECT_NEAR(ncrT, (4605.8285 + 807.6923) / 98.0, 1e-3);
    // Ncr,y of Ix 800 over 300 cm: π²·21000·800/90000 = 1842.3262 kN.
    const double ncrY = CriticalForceFlexural(E, 800, 300);
    EXPECT_NEAR(ncrY, 1842.3262, 1e-3);
    // β = 1 − 25/98 = 0.744898; q = NcrT/NcrY = 0.0299838;
    // NcrTF = NcrY/(2β)·(1 + q − √((1 − q)² + 4·(25/98)·q)) = 54.8111.
    EXPECT_NEAR(CriticalForceTorsionalFlexural(ncrY, ncrT, 5, i0), 54.8111, 1e-3);
    // Without shear-centre offset the two modes separate: the smaller one.
    EXPECT_NEAR(CriticalForceTorsionalFlexural(ncrY, ncrT, 0, i0), ncrT, 1e-9);
    EXPECT_NEAR(CriticalForceTorsionalFlexural(30, ncrT, 0, i0), 30, 1e-9);
}

TEST(CriticalMomentECCS, ReducesToTheClassicFormulaAndShiftsWithZj)
{
    TMcrECCS in;
    in.E = E;
    in.G = G;
    in.Iz = 50;
    in.Iw = 4000;
    in.It = 0.05;
    in.L = 400;
    // zj = zg = 0, C1 = 1: Mcr = √(π²·E·Iz/L²·(G·It + π²·E·Iw/L²)).
    const double pe = Pi * Pi * E * in.Iz / (in.L * in.L);
    const double classic = std::sqrt(pe * (G * in.It + Pi * Pi * E * in.Iw / (in.L * in.L)));
    EXPECT_NEAR(CriticalMomentECCS(in), classic, 1e-9 * classic);
    // zj > 0 (C3 = 1) raises Mcr by pe·zj at first order; exact:
    // pe·(√(a + zj²) + zj) with a = Iw/Iz + L²·G·It/(π²·E·Iz).
    in.zj = 2.0;
    const double a = in.Iw / in.Iz + in.L * in.L * G * in.It / (Pi * Pi * E * in.Iz);
    EXPECT_NEAR(CriticalMomentECCS(in), pe * (std::sqrt(a + 4.0) + 2.0), 1e-9 * classic);
    in.C1 = 1.5;
    EXPECT_NEAR(CriticalMomentECCS(in), 1.5 * pe * (std::sqrt(a + 4.0) + 2.0), 1e-9 * classic);
}

TEST(CriticalMomentECCS, MonosymmetryOfALippedChannel)
{
    // hw 19.8, t 0.2, cm 1.4, bm 6.8: If = 19.8³·0.2/12 = 129.3732,
    // Iv = 2.8³·0.2/12 = 0.365867; ψf = 0.994360.
    const double psi = (129.3732 - 0.365867) / (129.3732 + 0.365867);
    EXPECT_NEAR(MonosymmetryZjChannel(19.8, 6.8, 1.4, 0.2, true, false), 0.5 * 6.8 * psi * 0.8, 1e-5);
    // Lips compressed: the plates exchange, ψf < 0, zj = −|0.5·bm·ψf|.
    EXPECT_NEAR(MonosymmetryZjChannel(19.8, 6.8, 1.4, 0.2, true, true), -0.5 * 6.8 * psi, 1e-5);
    // A plain channel: ψf = 1.
    EXPECT_NEAR(MonosymmetryZjChannel(19.8, 6.8, 1.4, 0.2, false, false), 0.5 * 6.8 * 0.8, 1e-12);
}

TEST(AisiCompression, NominalStressAtTheRangeBoundary)
{
    const double fy = 35;
    // λc = 1.5 exactly: 0.658^2.25 = 0.3899494.
    EXPECT_NEAR(AisiFn(fy, fy / 2.25), 0.3899494 * fy, 1e-6);
    // λc = 1.5001: 0.877/λc²·fy.
    const double fe = fy / (1.5001 * 1.5001);
    EXPECT_NEAR(AisiFn(fy, fe), 0.877 / (1.5001 * 1.5001) * fy, 1e-9);
    // λc = 0.5: 0.658^0.25 = 0.900651.
    EXPECT_NEAR(AisiFn(fy, fy / 0.25), 0.900651 * fy, 1e-5);
    // Torsional-flexural Fe with β = 1 is the smaller of σex and σt.
    EXPECT_NEAR(AisiFeTorsionalFlexural(30, 20, 1.0), 20, 1e-9);
    // β = 0.5, σex 30, σt 20: (50 − √(2500 − 1200))/1 = 13.944487.
    EXPECT_NEAR(AisiFeTorsionalFlexural(30, 20, 0.5), 13.944487, 1e-6);
    // σt: A 10, r0 5, J 0.1, Cw 1000, KtLt 200:
    // (G·0.1 + π²·21000·1000/40000)/(10·25) = (807.692 + 5181.557)/250.
    EXPECT_NEAR(AisiSigmaT(10, 5, E, G, 0.1, 1000, 200), (807.6923 + 5181.5568) / 250.0, 1e-4);
}

// ∫x·(x² + y²) dA over the midline of a lipped channel (web at x = xw,
// flanges to xf, lips down from the flange tips), by Simpson's rule on each
// straight part, exact for the cubic integrand.
double betaIntegral(double h, double b, double d, double t, double xBar)
{
    const auto part = [&](double x0, double y0, double x1, double y1) {
        const auto f = [](double x, double y) { return x * (x * x + y * y); };
        const double len = std::hypot(x1 - x0, y1 - y0);
        return t * len / 6.0 * (f(x0, y0) + 4 * f((x0 + x1) / 2, (y0 + y1) / 2) + f(x1, y1));
    };
    const double xw = -xBar, xf = b - xBar, hh = h / 2;
    return part(xw, -hh, xw, hh) + part(xw, hh, xf, hh) + part(xw, -hh, xf, -hh) + part(xf, hh, xf, hh - d) +
           part(xf, -hh, xf, -hh + d);
}

TEST(AisiCompression, MonosymmetryParameterEqualsTheSectionIntegral)
{
    const double h = 19.8, b = 6.8, d = 1.4, t = 0.2;
    // Centroid from the web: x̄ = b·(2d + b)/(2b + h + 2d).
    const double xBar = b * (2 * d + b) / (2 * b + h + 2 * d);
    const double iy = 110.0, xci = -4.2; // any values: j is linear in them
    EXPECT_NEAR(AisiMonosymmetryJ(h, b, d, t, iy, xci), betaIntegral(h, b, d, t, xBar) / (2 * iy) - xci, 1e-9);
}

TEST(AisiDistortional, FlangeStressAndStrengthByHand)
{
    // b 6.8, d 1.4, t 0.196, h 20 (worked separately from AISI S100 C4.2):
    const TAisiFlange f = AisiDistortionalFlange(6.8, 1.4, 0.196);
    EXPECT_NEAR(f.x0f, 2.8195122, 1e-6);
    EXPECT_NEAR(f.hxf, -3.9804878, 1e-6);
    EXPECT_NEAR(f.y0f, -0.1195122, 1e-6);
    EXPECT_NEAR(f.Ixf, 0.1605855, 1e-6);
    EXPECT_NEAR(f.Iyf, 7.7662148, 1e-6);
    EXPECT_NEAR(f.Ixyf, 0.5415719, 1e-6);
    EXPECT_NEAR(f.Jf, 0.0205807, 1e-6);
    EXPECT_NEAR(f.Af, 1.6072, 1e-9);
    const double lcr = AisiDistortionalLcr(f, 20, 0.196);
    EXPECT_NEAR(lcr, 53.22120, 1e-4);
    // L = min(Lm = 50, Lcr): Fd = 16.70514 kN/cm².
    EXPECT_NEAR(AisiDistortionalFd(f, 20, 0.196, 50, E, G), 16.70514, 1e-4);
}

TEST(AisiDistortional, StrengthWithAndWithoutHoles)
{
    // λd = 0.561: no reduction; λd = 0.7 (Pcrd = Py/0.49): C4.2-2 gives 94.5758.
    EXPECT_NEAR(AisiPnd(100, 100 / (0.561 * 0.561)), 100, 1e-9);
    EXPECT_NEAR(AisiPnd(100, 100 / 0.49), 94.57579, 1e-4);
    // Holes, Pynet 90: λd1 = 0.899074, λd2 = 0.5049, Pd2 = 81.34515;
    // λd = 0.7 lies between: 90 − (90 − 81.34515)/(0.899074 − 0.5049)·(0.7 − 0.5049).
    EXPECT_NEAR(AisiPndWithHoles(100, 100 / 0.49, 90), 85.71621, 1e-4);
    // λd = 0.5 ≤ λd2: Pynet.
    EXPECT_NEAR(AisiPndWithHoles(100, 100 / 0.25, 90), 90, 1e-9);
    // λd = 1.2 > λd1: the plain rule.
    EXPECT_NEAR(AisiPndWithHoles(100, 100 / 1.44, 90), AisiPnd(100, 100 / 1.44), 1e-9);
}

TEST(LimitSlendernessSP, Table32Rows)
{
    struct Case {
        int row;
        double utilisation, expected;
    };
    const Case cases[] = {
        {0, 0.4, 150.0}, // α is not below 0.5: 180 − 30
        {0, 1.0, 120.0}, {0, 3.5, -30.0}, {2, 1.0, 150.0}, {3, 1.0, 180.0},
        {1, 3.0, 120.0}, {7, 0.9, 100.0}, {18, 0.9, 250.0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(LimitSlendernessSP(c.row, c.utilisation), c.expected) << "row " << c.row;
}

TEST(WidthThicknessLimits, LimitsPerCodeAndGroupInOrder)
{
    const TProfileType lipped = TProfileType::LippedChannelFlate;
    // EC3 lipped: b/t 60, c/t 50, h/t 500 (the limit itself passes).
    EXPECT_TRUE(WidthThicknessQuestionsEC3(lipped, {60, 50, 99, 500}).isEmpty());
    const QStringList ec3 = WidthThicknessQuestionsEC3(lipped, {60.01, 50.01, 0, 500.01});
    ASSERT_EQ(ec3.size(), 3);
    EXPECT_TRUE(ec3[0].contains("b/t") && ec3[1].contains("c/t") && ec3[2].contains("h/t"));
    EXPECT_EQ(WidthThicknessQuestionsEC3(TProfileType::Channel, {50.01, 99, 0, 0}).size(), 1);
    EXPECT_EQ(WidthThicknessQuestionsEC3(TProfileType::LippedChannelPLUS, {90, 60, 50.01, 0}).size(), 1);
    // SP 260 lipped: b/t 100, c/t 40, h/t 300.
    EXPECT_TRUE(WidthThicknessQuestionsSP260(lipped, {100, 40, 0, 300}).isEmpty());
    EXPECT_EQ(WidthThicknessQuestionsSP260(lipped, {100.1, 40.1, 0, 300.1}),
              QStringList({"Width-to-thickness ratio b/t exceeds the maximum value (Table 7.1 SP 260). Do you want to continue?",
                           "Width-to-thickness ratio c/t exceeds the maximum value (Table 7.1 SP 260). Do you want to continue?",
                           "Width-to-thickness ratio h/t exceeds the maximum value (Table 7.1 SP 260). Do you want to continue?"}));
    // AISI lipped: the lip asks the b/t question too.
    const QStringList aisi = WidthThicknessQuestionsAISI(TProfileType::DoubleLippedChannelFlate, {90, 60.1, 0, 500.1});
    ASSERT_EQ(aisi.size(), 2);
    EXPECT_EQ(aisi[0], "Width-to-thickness ratio b/t exceeds the maximum code value. Do you want to continue?");
    EXPECT_EQ(aisi[1], "Width-to-thickness ratio h/t exceeds the maximum code value. Do you want to continue?");
}

} // namespace
