// SP 16 checks of the beam-column against a hand calculation of SP 16.13330
// 9.2.2 (109), 9.2.3 (Table D.5), 9.2.4 (111)-(114), 9.2.9 (115), 9.1.1
// (106) and Table 32, on the hand-worked section of the fixture. λ = lef/i
// with the gross radii (7.1.3), the effective section entering by Aeff and
// Wx,eff. φ by formula (8) of the amended 7.1.3; η by the type-5 rows of
// Table D.2; φe and mef by linear interpolation between the printed cells of
// Tables D.3 and D.5 quoted below (shared/data/sp16, the amended 2017 text).
#include <algorithm>

#include "BeamColumnFixture.h"
#include "common/OstrelCalls.h"

using namespace bc_test;

namespace {

constexpr double E = 20600, Ryn = 35, GammaM = 1.05, Ry = Ryn / GammaM, N = 60;

// 7.1.3 formula (8), type "b": α = 0.04, β = 0.09 (Table 7); from λ̄ = 4.4
// not more than 7.6/λ̄².
double phiB(double lb)
{
    const double d = 9.87 * (1 - 0.04 + 0.09 * lb) + lb * lb;
    const double phi = 0.5 * (d - std::sqrt(d * d - 39.48 * lb * lb)) / (lb * lb);
    return lb >= 4.4 ? std::min(phi, 7.6 / (lb * lb)) : phi;
}

// Table D.2, type 5, λ̄ ≤ 5 and 0.1 ≤ m ≤ 5, between the rows Af/Aw = 0.25 and 0.5.
double eta5(double lb, double m, double ratio)
{
    const double r25 = (1.45 - 0.05 * m) - 0.01 * (5 - m) * lb;
    const double r50 = (1.75 - 0.1 * m) - 0.02 * (5 - m) * lb;
    return r25 + (ratio - 0.25) / 0.25 * (r50 - r25);
}

// Linear interpolation of a printed grid between two rows and two columns.
double bilinear(double x, double x0, double x1, double y, double y0, double y1, double c00, double c01, double c10,
                double c11)
{
    const double u = (x - x0) / (x1 - x0), v = (y - y0) / (y1 - y0);
    return (1 - u) * ((1 - v) * c00 + v * c01) + u * ((1 - v) * c10 + v * c11);
}

// Table D.3, rows λ̄ 1.0, 1.5 and 2.0, columns mef 0.5, 0.75 and 1.0.
double phiE(double lb, double mef)
{
    EXPECT_TRUE(lb >= 1.0 && lb <= 2.0 && mef >= 0.5 && mef <= 1.0);
    if (lb > 1.5) {
        if (mef < 0.75) return bilinear(lb, 1.5, 2.0, mef, 0.5, 0.75, 0.716, 0.647, 0.653, 0.587);
        return bilinear(lb, 1.5, 2.0, mef, 0.75, 1.0, 0.647, 0.593, 0.587, 0.536);
    }
    if (mef < 0.75) return bilinear(lb, 1.0, 1.5, mef, 0.5, 0.75, 0.778, 0.711, 0.716, 0.647);
    return bilinear(lb, 1.0, 1.5, mef, 0.75, 1.0, 0.711, 0.653, 0.647, 0.593);
}

struct Hand {
    double Aeff, Wx, lbx, lby, lamx, lamy;
};

Hand hand(const TBeamColumnSection &s)
{
    Hand h{};
    h.Aeff = s.Eff.AAeff;
    h.Wx = s.Eff.WWxupeff;
    h.lamx = 300 / std::sqrt(s.Gross.IIxg / s.Gross.AAg); // 300/√(900/14.8)
    h.lamy = 150 / std::sqrt(s.Gross.IIyg / s.Gross.AAg); // 150/√(190/14.8)
    h.lbx = h.lamx * std::sqrt(Ry / E);
    h.lby = h.lamy * std::sqrt(Ry / E);
    return h;
}

const double ratioAfAw = bg * tg / (hg * tg); // 0.35

bool run(const TBeamColumnInput &in, const TBeamColumnSection &s, TBeamColumnResult &r,
         const TBeamColumnOptions &o = baseOptions(CodeSP16))
{
    return BeamColumnChecksSP16({in, o, DesignStrengths(CodeSP16, Ryn, 45, GammaM)}, s, r);
}

// Loading by moments M = Mx = 400 kN·cm with lef,x = lef,y = lef,b = L.
TBeamColumnInput momentsInput(double aL, double aN)
{
    TBeamColumnInput in = baseInput();
    in.L = in.Lefx = in.Lefy = in.Leffib = aL;
    in.N = aN;
    in.TypeOfLoadingSP = 2;
    in.M_buckl = in.Mxmx = 400;
    return in;
}

// 9.2.5: cmax of the pair as an I-section with two axes of symmetry, μ =
// 8ω + 0.156·It·λy²/(A·h²) with 8ω = 2, ρ = (Ix + Iy)/(A·h²), δ = 4ρ/μ,
// cmax = 2/(1 + δ + √((1 − δ)² + 16/μ·(ex/h)²)); h = hw = hg − tg.
double upperLimitOfC(const TGrossSectionPropertiesDouble &g, double aLambdaY, double aHw, double aEx)
{
    const double Ah2 = g.AAg * aHw * aHw;
    const double mu = 2 + 0.156 * g.IIt * aLambdaY * aLambdaY / Ah2, rho = (g.IIxg + g.IIyg) / Ah2;
    const double delta = 4 * rho / mu, q = aEx / aHw;
    return 2 / (1 + delta + std::sqrt((1 - delta) * (1 - delta) + 16 / mu * q * q));
}

} // namespace

// Loading 1 (e0 = 4 cm): (109) with φe from Table D.3, (111) with c of (112),
// net strength (106) and the Table 32 limits.
TEST(BeamColumnSP16, EccentricityInAndOutOfPlaneNetAndLimits)
{
    ScopedScriptedMessages msgs;
    TBeamColumnInput in = baseInput();
    in.HolesPresent = true;
    in.LimitSlendernessIndexSP16 = 0; // "180 − 60·α"
    TBeamColumnOptions o = baseOptions(CodeSP16);
    o.GammaCc = 0.9;
    const TBeamColumnSection s = section();
    TBeamColumnResult r;
    ASSERT_TRUE(run(in, s, r, o));
    const Hand h = hand(s);
    const double e = 0.35 + 4, m = e * h.Aeff / h.Wx;
    const double eta = eta5(h.lbx, m, ratioAfAw), mef = m * eta;
    EXPECT_NEAR(r.v["eta"], eta, 1e-9);
    EXPECT_NEAR(r.v["mef"], mef, 1e-9);
    const double phie = std::min(phiE(h.lbx, mef), phiB(h.lbx));
    EXPECT_NEAR(r.v["fiEE"], phie, 5e-4);
    EXPECT_NEAR(r.rows[RowSP16_109].value, N / (phie * h.Aeff * Ry), 1e-3);
    // (112), mx ≤ 1: α = 0.7, β = 1 (λ̄y ≤ 3.14); c not above 1.
    const double c = 1 / (1 + 0.7 * m);
    const double phiy = phiB(h.lby);
    EXPECT_NEAR(r.v["c111"], c, 1e-9);
    EXPECT_NEAR(r.v["fiY"], phiy, 1e-3);
    EXPECT_NEAR(r.rows[RowSP16_111].value, N / (c * phiy * h.Aeff * Ry), 2e-3);
    EXPECT_FALSE(r.rows[RowSP16_115].performed);
    EXPECT_FALSE(r.rows[RowSP16_106mef20].performed);
    // (106) on the net section, γc·γc,holes for Ryn ≤ 44.
    EXPECT_NEAR(r.rows[RowSP16_106net_].value, (N * e / s.Wnet + N / s.Anet) / (Ry * 0.9), 1e-12);
    // Table 32: α = N/(φ·A·Ry·γc), at least 0.5.
    const double ax = std::max(0.5, N / (phie * h.Aeff * Ry)), ay = std::max(0.5, N / (phiy * h.Aeff * Ry));
    EXPECT_NEAR(r.v["LambdaUcX"], 180 - 60 * ax, 0.1);
    EXPECT_NEAR(r.v["LambdaUcY"], 180 - 60 * ay, 0.1);
    EXPECT_TRUE(msgs.boxes.shown().isEmpty());

    // Ryn above 44 kN/cm²: no γc of the holes.
    TBeamColumnResult high;
    ASSERT_TRUE(BeamColumnChecksSP16({in, o, DesignStrengths(CodeSP16, 44.01, 55, GammaM)}, s, high));
    const double RyHigh = 44.01 / GammaM;
    EXPECT_NEAR(high.rows[RowSP16_106net_].value, (N * e / s.Wnet + N / s.Anet) / RyHigh, 1e-12);
}

// Loading 2 with Table D.5 (M1 = 300, M2 = 0): mef from the end moments.
TEST(BeamColumnSP16, MomentWithTableD5AndStrength)
{
    ScopedScriptedMessages msgs;
    TBeamColumnInput in = baseInput();
    in.TypeOfLoadingSP = 2;
    in.TableD5 = true;
    in.M1 = 300;
    in.M2 = 0;
    in.prStrengthCheckSP16 = true;
    in.M_prochn = 320;
    const TBeamColumnSection s = section();
    TBeamColumnResult r;
    ASSERT_TRUE(run(in, s, r));
    const Hand h = hand(s);
    const double m = (0.35 + 300 / N) * h.Aeff / h.Wx;
    const double eta = eta5(h.lbx, m, ratioAfAw);
    // Table D.5, δ = 0: rows λ̄ 1 and 2, columns mef,1 1.0 and 1.5.
    const double mef1 = eta * 300 * h.Aeff / (N * h.Wx);
    ASSERT_TRUE(mef1 >= 1 && mef1 <= 1.5);
    const double mef = bilinear(h.lbx, 1, 2, mef1, 1, 1.5, 0.70, 1.12, 0.60, 0.90);
    EXPECT_NEAR(r.v["mef"], mef, 1e-6);
    const double phie = std::min(phiE(h.lbx, mef), phiB(h.lbx));
    EXPECT_NEAR(r.rows[RowSP16_109].value, N / (phie * h.Aeff * Ry), 1e-3);
    // (106) for the given strength moment on the effective section.
    EXPECT_NEAR(r.rows[RowSP16_106eff].value, (320 / h.Wx + N / h.Aeff) / Ry, 1e-12);
    EXPECT_FALSE(r.rows[RowSP16_106net].performed);
}

// c of (111) around mx = 5 and 10: (112) at 5, (113) at 10, (114) between.
TEST(BeamColumnSP16, OutOfPlaneCoefficientAroundFiveAndTen)
{
    const TBeamColumnSection s = section();
    const Hand h = hand(s);
    const double phiy = phiB(h.lby);
    // (113) needs φb of Annex Zh, welded I-section of the pair: b = 2·bf + S,
    // t1 = tw = tg, web 2·tw³, hw = hg − tg, lef = 150 (Zh.5); ψ = 2.25 +
    // 0.07·α (α ≤ 40); φ1 (Zh.3); φb = 0.68 + 0.21·φ1 ≤ 1 for φ1 > 0.85.
    const double hw = hg - tg, lef = 150, b = 2 * bg, t1 = tg;
    const double alpha = 8 * std::pow(lef * t1 / (hw * b), 2) * (1 + 0.5 * hw * 2 * std::pow(tg, 3) / (b * std::pow(t1, 3)));
    const double phi1 = (2.25 + 0.07 * alpha) * (gross().IIyg / gross().IIxg) * std::pow(hw / lef, 2) * E / Ry;
    const double phib = phi1 <= 0.85 ? phi1 : std::min(1.0, 0.68 + 0.21 * phi1);
    const auto c112 = [](double mx) { return 1 / (1 + (0.65 + 0.05 * mx) * mx); };
    const auto c113 = [&](double mx) { return 1 / (1 + mx * phiy / phib); };
    for (double mx : {5.0, 7.5, 10.0}) {
        SCOPED_TRACE(mx);
        TBeamColumnInput in = baseInput();
        in.TypeOfLoadingSP = 2;
        in.Mxmx = N * (mx * h.Wx / h.Aeff - 0.35);
        TBeamColumnResult r;
        ScopedScriptedMessages msgs;
        ASSERT_TRUE(run(in, s, r));
        const double expected = mx == 5.0    ? c112(5)
                                : mx == 10.0 ? c113(10)
                                             : c112(5) * (2 - 0.2 * mx) + c113(10) * (0.2 * mx - 1);
        EXPECT_NEAR(r.v["mx"], mx, 1e-9);
        EXPECT_NEAR(r.v["c111"], expected, 1e-6);
    }
}

// (115) when the moment acts about the axis of the larger inertia; mef > 20
// gives the note and the strength row (106) in place of (109).
TEST(BeamColumnSP16, Equation115AndMefAbove20)
{
    {
        TBeamColumnSection s = section();
        std::swap(s.Eff.IIxeff, s.Eff.IIyeff);
        s.Gross.iiixg = 4.0; // gross radii: λx = 75 < λy = 150/1.8
        s.Gross.iiiyg = 1.8;
        TBeamColumnInput in = baseInput();
        TBeamColumnResult r;
        ScopedScriptedMessages msgs;
        ASSERT_TRUE(run(in, s, r));
        const double lby = 150 / 1.8 * std::sqrt(Ry / E);
        EXPECT_FALSE(r.rows[RowSP16_111].performed);
        EXPECT_NEAR(r.rows[RowSP16_115].value, N / (phiB(lby) * s.Eff.AAeff * Ry), 2e-3);
    }
    {
        ScopedScriptedMessages msgs;
        TBeamColumnInput in = baseInput();
        in.ei_ = 120; // m ≈ 19, η = 1.22 (m > 5): mef ≈ 23
        const TBeamColumnSection s = section();
        TBeamColumnResult r;
        ASSERT_TRUE(run(in, s, r));
        ASSERT_EQ(msgs.boxes.shown().size(), 1u);
        EXPECT_EQ(msgs.boxes.shown()[0].text, QStringLiteral(" mef > 20. Design should be performed as for bending member"));
        const double e = 0.35 + 120, m = e * s.Eff.AAeff / s.Eff.WWxupeff;
        EXPECT_NEAR(r.v["mef"], m * (1.2 + 0.4 * 0.05), 1e-9); // Table D.2, m > 5: 1.2 and 1.25
        EXPECT_FALSE(r.rows[RowSP16_109].performed);
        EXPECT_NEAR(r.rows[RowSP16_106mef20].value, (N / s.Eff.AAeff + N * e / s.Eff.WWxupeff) / Ry, 1e-12);
    }
}

// Messages that end the calculation.
TEST(BeamColumnSP16, RefusedTableD5AndLengths)
{
    struct Refusal {
        double M1, M2, Leffib;
        const char *message;
    };
    const Refusal refusals[] = {
        {0, 0, 150, "Invalid value of M1 or M2\nAccepted: 0 < M1 kN·cm"},
        {-5, 1, 150, "Value of M1 should be positive\nAccepted: 0 < M1 kN·cm"},
        {10, -10.01, 150, "It must be M1 >= abs(M2)\nAccepted: −M1 ≤ M2 ≤ M1 kN·cm"},
        {10, -10, 0, "Invalid range of buckling length for Lateral-Torsional buckling\nAccepted: 0 < lef,b ≤ 2000 cm"},
    };
    for (const Refusal &f : refusals) {
        SCOPED_TRACE(f.message);
        ScopedScriptedMessages msgs;
        TBeamColumnInput in = baseInput();
        in.TypeOfLoadingSP = 2;
        in.TableD5 = true;
        in.M1 = f.M1;
        in.M2 = f.M2;
        in.Leffib = f.Leffib;
        TBeamColumnResult r;
        EXPECT_FALSE(run(in, section(), r));
        ASSERT_EQ(msgs.boxes.shown().size(), 1u);
        EXPECT_EQ(msgs.boxes.shown()[0].text, QString::fromUtf8(f.message));
    }
}

// Table D.2 starts at m = 0.1: a smaller m takes η and mef at m = 0.1.
TEST(BeamColumnSP16, RelativeEccentricityBelowTheTable)
{
    ScopedScriptedMessages msgs;
    TBeamColumnInput in = baseInput();
    in.ei_ = 0.01;
    const TBeamColumnSection s = section();
    TBeamColumnResult r;
    ASSERT_TRUE(run(in, s, r));
    const Hand h = hand(s);
    ASSERT_LT((0.35 + 0.01) * h.Aeff / h.Wx, 0.1);
    const double eta = eta5(h.lbx, 0.1, ratioAfAw);
    EXPECT_NEAR(r.v["eta"], eta, 1e-9);
    EXPECT_NEAR(r.v["mef"], 0.1 * eta, 1e-9);
}

// Through the real engine and coefficient library: the pair C200×70×20×2 of
// the fixture with lef,x = lef,y = lef,b = L, loading by moments M = Mx =
// 400 kN·cm. λ = L/i with the gross radii of the run (7.1.3), φy by (8);
// (111) with c of (112) (mx ≤ 5) held to cmax of 9.2.5 above λ̄y = 3.14, for
// the pair as an I-section with two axes of symmetry: μ = 8ω +
// 0.156·It·λy²/(A·h²) with 8ω = 2, ρ = (Ix + Iy)/(A·h²), δ = 4ρ/μ, h = hw =
// hg − tg, ex the e of mx, |eN| + Mx/N, cmax = 2/(1 + δ + √((1 − δ)² +
// 16/μ·(ex/h)²)).
TEST(BeamColumnSP16, RealEngineOutOfPlaneWithTheGrossRadiiAndTheUpperLimitOfC)
{
    const TOstrelFunctions library;
    ScopedOstrelFunctions scope(library);
    const TEngineProcedures engine = LoadEngineProcedures();
    struct Case {
        double L, N;
        bool limited;
    };
    // 2.5 m: λ̄y ≈ 2.8, no limit; 5 m and 8 m: λ̄y ≈ 5.6 and 9.0, cmax governs.
    for (const Case k : {Case{250, 80, false}, Case{500, 80, true}, Case{800, 20, true}}) {
        SCOPED_TRACE(k.L);
        ScopedScriptedMessages msgs;
        TBeamColumnInput in = momentsInput(k.L, k.N);
        const auto r = CalculateBeamColumn(in, baseOptions(CodeSP16), engine);
        ASSERT_TRUE(r) << (msgs.boxes.shown().isEmpty() ? "" : msgs.boxes.shown().back().text.toStdString());
        const TGrossSectionPropertiesDouble &g = r->Gross.Double;
        const TEffSectionPropertiesDouble &ef = r->Eff.Double;
        const double lamX = k.L / std::sqrt(g.IIxg / g.AAg), lamY = k.L / std::sqrt(g.IIyg / g.AAg);
        const double lbX = lamX * std::sqrt(Ry / E), lbY = lamY * std::sqrt(Ry / E);
        EXPECT_NEAR(r->v["LambdaX"], lamX, 1e-9);
        EXPECT_NEAR(r->v["LambdaY"], lamY, 1e-9);
        EXPECT_NEAR(r->v["LambdaFicX"], lbX, 1e-9);
        EXPECT_NEAR(r->v["LambdaFicY"], lbY, 1e-9);
        EXPECT_EQ(lbY > 3.14, k.limited);
        // Not the effective radius: at 5 m (N 80) it gives a λy two per cent
        // smaller.
        if (k.L == 500) EXPECT_GT(lamY - k.L / ef.iiiyeff, 0.015 * lamY);
        const double phiy = phiB(lbY);
        EXPECT_NEAR(r->v["fiY"], phiy, 1e-9);
        // 9.2.6: e = |eN| + Mx/N, mx = e·Aeff/Wx,eff; (112) with Table 21.
        const double mx = (std::fabs(ef.eeNy) + 400 / k.N) * ef.AAeff / ef.WWxupeff;
        ASSERT_LE(mx, 5.0);
        EXPECT_NEAR(r->v["mx"], mx, 1e-9);
        const double alpha = mx <= 1 ? 0.7 : 0.65 + 0.05 * mx;
        const double beta = lbY <= 3.14 ? 1.0 : std::sqrt(phiB(3.14) / phiy);
        const double c112 = std::min(beta / (1 + alpha * mx), 1.0);
        const double cmax = upperLimitOfC(g, lamY, hg - tg, std::fabs(ef.eeNy) + 400 / k.N);
        if (k.limited) {
            EXPECT_LT(cmax, c112); // the limit governs here
            EXPECT_NEAR(r->v["cmax"], cmax, 1e-12);
            EXPECT_NEAR(r->v["c111"], cmax, 1e-12);
        } else {
            EXPECT_FALSE(r->v.has(QStringLiteral("cmax")));
            EXPECT_NEAR(r->v["c111"], c112, 1e-12);
        }
        const double c = k.limited ? cmax : c112;
        ASSERT_TRUE(r->rows[RowSP16_111].performed);
        const double ratio = k.N / (c * phiy * ef.AAeff * Ry * 1.0);
        EXPECT_NEAR(r->rows[RowSP16_111].value, ratio, 1e-9);
        // At 8 m the member fails out of the plane (c by (112) alone gave a
        // ratio a third smaller).
        if (k.L == 800) EXPECT_GT(r->rows[RowSP16_111].value, 1.0);
    }
}

// cmax of 9.2.5 takes the eccentricity of mx, e = |eN| + Mx/N, under
// loading 2 as loading 1 does (where Mx = N·(|eN| + e0)). The library pair
// C250×75×20×1.5 (hg 25, tg 0.15, bg 7.5, cg 2, r 0.225, coating 0.004),
// fy 35, L = lef,x = lef,y = lef,b = 400, N 80, M = Mx = 400 kN·cm, through
// the real engine (Aeff 8.339, Wx,eff 78.650, eN −0.8487) and coefficient
// library:
//   λ̄y = 4.855, φy = 0.32238 by (8); mx = (0.8487 + 5)·8.339/78.650 = 0.6201
//   h = hw = 24.85, μ = 2 + 0.156·It·λy²/(A·h²), ρ = (Ix + Iy)/(A·h²), δ = 4ρ/μ
//   ex = 5.849: cmax = 2/(1 + δ + √((1 − δ)² + 16/μ·(ex/h)²)) = 0.88033 < c of (112)
//   (111): 80/(0.88033·0.32238·8.339·33.3333) = 1.014 (with ex = Mx/N = 5: cmax 0.90619, 0.985)
TEST(BeamColumnSP16, UpperLimitOfCTakesTheEccentricityOfMx)
{
    const TOstrelFunctions library;
    ScopedOstrelFunctions scope(library);
    const TEngineProcedures engine = LoadEngineProcedures();
    ScopedScriptedMessages msgs;
    TBeamColumnInput in = momentsInput(400, 80);
    in.Geometry = {25, 0.15, 7.5, 2, 0.225, 0.0};
    in.Tcoat = 0.004;
    const auto r = CalculateBeamColumn(in, baseOptions(CodeSP16), engine);
    ASSERT_TRUE(r) << (msgs.boxes.shown().isEmpty() ? "" : msgs.boxes.shown().back().text.toStdString());
    const TGrossSectionPropertiesDouble &g = r->Gross.Double;
    const TEffSectionPropertiesDouble &ef = r->Eff.Double;
    // The engine's section, as quoted above.
    EXPECT_NEAR(ef.AAeff, 8.339, 5e-4);
    EXPECT_NEAR(ef.WWxupeff, 78.650, 5e-3);
    EXPECT_NEAR(ef.eeNy, -0.8487, 5e-5);
    const double lamY = 400 / std::sqrt(g.IIyg / g.AAg), lbY = lamY * std::sqrt(Ry / E);
    EXPECT_NEAR(lbY, 4.855, 5e-4);
    const double phiy = phiB(lbY);
    EXPECT_NEAR(phiy, 0.32238, 5e-6);
    const double ex = std::fabs(ef.eeNy) + 400.0 / 80;
    const double mx = ex * ef.AAeff / ef.WWxupeff;
    EXPECT_NEAR(mx, 0.6201, 5e-5);
    EXPECT_NEAR(r->v["mx"], mx, 1e-9);
    const auto cmaxOf = [&](double e) { return upperLimitOfC(g, lamY, 25 - 0.15, e); };
    const double cmax = cmaxOf(ex);
    EXPECT_NEAR(cmax, 0.88033, 5e-6);
    EXPECT_NEAR(cmaxOf(5.0), 0.90619, 5e-6); // the moment's own Mx/N, which the limit does not take
    // (112) with Table 21, mx ≤ 1: α = 0.7, β = √(φ(3.14)/φy); the limit governs.
    const double c112 = std::min(std::sqrt(phiB(3.14) / phiy) / (1 + 0.7 * mx), 1.0);
    EXPECT_LT(cmax, c112);
    EXPECT_NEAR(r->v["cmax"], cmax, 1e-12);
    EXPECT_NEAR(r->v["c111"], cmax, 1e-12);
    const double ratio = 80 / (cmax * phiy * ef.AAeff * Ry);
    EXPECT_NEAR(ratio, 1.014, 5e-4);
    EXPECT_NEAR(r->rows[RowSP16_111].value, ratio, 1e-9);

    // Loading 1, e0 = 5: Mx = N·(|eN| + e0) as before, so cmax takes ex = |eN| + e0
    // with this loading's own shift.
    in.TypeOfLoadingSP = 1;
    in.ei_ = 5;
    const auto r1 = CalculateBeamColumn(in, baseOptions(CodeSP16), engine);
    ASSERT_TRUE(r1);
    const TEffSectionPropertiesDouble &ef1 = r1->Eff.Double;
    const double ex1 = std::fabs(ef1.eeNy) + 5;
    EXPECT_NEAR(r1->v["mx"], ex1 * ef1.AAeff / ef1.WWxupeff, 1e-9);
    EXPECT_NEAR(r1->v["cmax"], cmaxOf(ex1), 1e-12);
}
