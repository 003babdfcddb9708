// SP 260 checks of the beam-column against a hand calculation: conditional
// slenderness with the gross radii and √(Ry·Aeff/(E·Ag)), φ by SP 16 formula (8) (types a and b,
// 1 below λ̄ = 0.4), torsional buckling, (7.77), lateral-torsional buckling
// with the reduced C1, (7.101), the fastener spacing and one branch.
#include <algorithm>

#include "BeamColumnFixture.h"
#include "common/OstrelCalls.h"

using namespace bc_test;

namespace {

constexpr double E = 20600, G = E / 2.6, Ryn = 35, GammaM = 1.05, Ry = Ryn / GammaM, N = 60;

// SP 16 7.1.3 formula (8); Table 7: type a α = 0.03, β = 0.06; type b 0.04, 0.09.
double phi8(double alpha, double beta, double lb)
{
    if (lb < 0.4) return 1;
    const double d = 9.87 * (1 - alpha + beta * lb) + lb * lb;
    return std::min(1.0, 0.5 * (d - std::sqrt(d * d - 39.48 * lb * lb)) / (lb * lb));
}

// EN 1993-1-1 6.3.2.2, curve b.
double chiLTb(double lb)
{
    if (lb <= 0.2) return 1;
    const double p = 0.5 * (1 + 0.34 * (lb - 0.2) + lb * lb);
    return std::min(1.0, 1 / (p + std::sqrt(p * p - lb * lb)));
}

double mcr(double C1, double C2, double zg, const TGrossSectionPropertiesDouble &g, double L)
{
    const double pi2 = Pi * Pi;
    return C1 * (pi2 * E * g.IIyg / (L * L)) *
           (std::sqrt(g.IIw / g.IIyg + L * L * G * g.IIt / (pi2 * E * g.IIyg) + (C2 * zg) * (C2 * zg)) - C2 * zg);
}

bool run(const TBeamColumnInput &in, const TBeamColumnSection &s, TBeamColumnResult &r,
         const TBeamColumnOptions &o = baseOptions(CodeSP260))
{
    return BeamColumnChecksSP260({in, o, DesignStrengths(CodeSP260, Ryn, 45, GammaM)}, s, r);
}

} // namespace

TEST(BeamColumnSP260, StrengthBucklingInteractionAndOneBranch)
{
    ScopedScriptedMessages msgs;
    TBeamColumnInput in = baseInput();
    in.SpacingBuildUp = 30 * 2.2; // 30·iy1 = l1 passes
    const TBeamColumnSection s = section();
    TBeamColumnResult r;
    ASSERT_TRUE(run(in, s, r));
    EXPECT_TRUE(msgs.boxes.shown().isEmpty());
    const auto &g = s.Gross;
    const double Aeff = s.Eff.AAeff, k = std::sqrt(Ry * Aeff / (E * g.AAg));
    const double lbx = 300 / g.iiixg * k, lby = 150 / g.iiiyg * k; // gross radii
    const double phix = phi8(0.03, 0.06, lbx), phiy = phi8(0.04, 0.09, lby);
    const double NcrT = (Pi * Pi * E * g.IIw / (150.0 * 150.0) + G * g.IIt) / (g.iiixg * g.iiixg + g.iiiyg * g.iiiyg);
    const double lamTTF = std::sqrt(Aeff * Ry / NcrT);
    const double phiTTF = phi8(0.03, 0.06, Pi * lamTTF);
    const double phimin = std::min({phix, phiy, phiTTF});
    EXPECT_NEAR(r.v["NcrT"], NcrT, 1e-6 * NcrT);
    EXPECT_NEAR(r.v["fimin"], phimin, 1e-3);
    // (7.77), no holes: Wd = W_eff.
    EXPECT_NEAR(r.rows[RowSP260_777].value, N / (s.Ae * Ry) + 350 / (s.Weff * Ry), 1e-12);
    // Lateral-torsional buckling: C2 ≠ 0, C1 as entered; zg = +hg/2.
    const double Mcr = mcr(1.13, 0.45, hg / 2, g, 150);
    const double lbLT = std::sqrt(s.Weff * Ry / Mcr);
    const double chi = std::min(chiLTb(lbLT), phi8(0.04, 0.09, Pi * lbLT));
    EXPECT_NEAR(r.v["Mcr"], Mcr, 1e-6 * Mcr);
    EXPECT_NEAR(r.v["hiLT"], chi, 1e-3);
    EXPECT_EQ(r.C1, 1.13);
    // (7.101), γc = 1.
    EXPECT_NEAR(r.rows[RowSP260_7101].value,
                std::pow(N / (phimin * s.Ae * Ry), 0.8) + std::pow(400 / (chi * s.Weff * Ry), 0.8), 2e-3);
    // One branch: N1 = M1-share 0.55, Aone = 0.5·min(Aefn, Ae), e1 = 2.1.
    const double N1 = 0.55 * N, M1 = 0.55 * 350, Aone = 0.5 * std::min(11.5, s.Ae);
    EXPECT_NEAR(r.rows[RowSP260_OneStrength].value, N1 * 2.1 / (11 * Ry) + N1 / (Aone * Ry) + M1 / (40 * Ry), 1e-12);
}

TEST(BeamColumnSP260, NetSectionBranchWithoutStrengthAndSpacing)
{
    const TBeamColumnSection s = section();
    {
        TBeamColumnInput in = baseInput();
        in.HolesPresent = true;
        TBeamColumnOptions o = baseOptions(CodeSP260);
        o.GammaCc260 = 0.9;
        TBeamColumnResult r;
        ASSERT_TRUE(run(in, s, r, o));
        const double WdNet = std::min(s.Weff, s.Wnet);
        EXPECT_NEAR(r.rows[RowSP260_777net].value, N / (11.5 * Ry * 0.9) + 350 / (WdNet * Ry), 1e-12);
        EXPECT_FALSE(r.rows[RowSP260_777].performed);
    }
    {
        // Strength check off: no (7.77) row; the branch takes the buckling moment.
        TBeamColumnInput in = baseInput();
        in.prPerformStrengthCheckSP260 = false;
        in.Mstr = 99999; // a stale value
        TBeamColumnResult r;
        ASSERT_TRUE(run(in, s, r));
        EXPECT_FALSE(r.rows[RowSP260_777].performed);
        const double N1 = 0.55 * N, M1 = 0.55 * 400, Aone = 0.5 * std::min(11.5, s.Ae);
        EXPECT_NEAR(r.rows[RowSP260_OneStrength].value, N1 * 2.1 / (11 * Ry) + N1 / (Aone * Ry) + M1 / (40 * Ry),
                    1e-12);
    }
    {
        ScopedScriptedMessages msgs;
        TBeamColumnInput in = baseInput();
        in.SpacingBuildUp = 66.01;
        TBeamColumnResult r;
        EXPECT_FALSE(run(in, s, r));
        ASSERT_EQ(msgs.boxes.shown().size(), 1u);
        EXPECT_EQ(msgs.boxes.shown()[0].text, QStringLiteral("Fastener spacing exceeds the maximum value 30*ief"));
    }
    {
        // LTB on with Ix ≤ Iy: χLT = 1, λ̄LT = 0.
        TBeamColumnSection flat = section();
        flat.Gross.IIxg = 150;
        TBeamColumnResult r;
        ASSERT_TRUE(run(baseInput(), flat, r));
        EXPECT_EQ(r.v["hiLT"], 1);
        EXPECT_EQ(r.v["LambdaLT_"], 0);
        EXPECT_FALSE(r.v.has("Mcr"));
    }
}

// C2 = 0 and K ≤ 1: the run's own C1 = C1/1.05, not below 1; two runs give
// the same Mcr and the entered C1 stays.
TEST(BeamColumnSP260, ReducedC1IsTheRunsOwn)
{
    recorder() = Recorder{};
    recorder().gross.IIt = 20; // K = π/Lcr,LT·√(E·Iw/(G·It)) < 1
    const TEngineProcedures engine = recordingEngine();
    for (double c1 : {1.3, 1.0}) {
        SCOPED_TRACE(c1);
        double first = 0;
        for (int run = 0; run < 2; ++run) {
            ScopedScriptedMessages msgs;
            TBeamColumnInput in = baseInput();
            in.C1 = c1;
            in.C2 = 0;
            const auto r = CalculateBeamColumn(in, baseOptions(CodeSP260), engine);
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(in.C1, c1);
            const double runC1 = std::max(1.0, c1 / 1.05);
            EXPECT_DOUBLE_EQ(r->C1, runC1);
            EXPECT_NEAR(r->v["Mcr"], mcr(runC1, 0, 0, recorder().gross, 150), 1e-6);
            if (run == 0) first = r->v["Mcr"];
            else EXPECT_EQ(r->v["Mcr"], first);
        }
    }
    // Mcr entered.
    TBeamColumnInput in = baseInput();
    in.McrINP = 5000;
    TBeamColumnOptions o = baseOptions(CodeSP260);
    o.DetermMcrSP260 = 2;
    const auto r = CalculateBeamColumn(in, o, engine);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->v["Mcr"], 5000);
    recorder() = Recorder{};
}

// Through the real engine and coefficient library: λ̄ of the pair takes the
// gross radii of the run's gross section, the effective section entering by
// √(Ry·Aeff/(E·Ag)) only; φ by SP 16 formula (8) (curve a about x, b about
// y), and the interaction (7.101) with that φmin.
TEST(BeamColumnSP260, RealEngineSlendernessWithTheGrossRadii)
{
    ScopedScriptedMessages msgs;
    const TOstrelFunctions library;
    ScopedOstrelFunctions scope(library);
    TBeamColumnInput in = baseInput();
    const auto r = CalculateBeamColumn(in, baseOptions(CodeSP260), LoadEngineProcedures());
    ASSERT_TRUE(r) << (msgs.boxes.shown().isEmpty() ? "" : msgs.boxes.shown().back().text.toStdString());
    const TGrossSectionPropertiesDouble &g = r->Gross.Double;
    const double Aeff = r->Eff.Double.AAeff, k = std::sqrt(Ry * Aeff / (E * g.AAg));
    const double lbx = 300 / std::sqrt(g.IIxg / g.AAg) * k, lby = 150 / std::sqrt(g.IIyg / g.AAg) * k;
    EXPECT_NEAR(r->v["LambdaFicX"], lbx, 1e-9);
    EXPECT_NEAR(r->v["LambdaFicY"], lby, 1e-9);
    // Not the effective radius: its λ̄y differs by more than a per cent here.
    EXPECT_GT(std::fabs(150 / r->Eff.Double.iiiyeff * k - lby), 0.01 * lby);
    // SP 16 (8) with the plateau φ = 1 below λ̄ = 0.6 of curves a and b.
    const auto phi = [](double alpha, double beta, double lb) { return lb < 0.6 ? 1.0 : phi8(alpha, beta, lb); };
    const double phix = phi(0.03, 0.06, lbx), phiy = phi(0.04, 0.09, lby);
    EXPECT_NEAR(r->v["fiX"], phix, 1e-9);
    EXPECT_NEAR(r->v["fiY"], phiy, 1e-9);
    const double phimin = std::min({phix, phiy, r->v["fiTTF"]});
    EXPECT_NEAR(r->v["fimin"], phimin, 1e-12);
    EXPECT_NEAR(r->rows[RowSP260_7101].value,
                std::pow(N / (phimin * r->v["Ae"] * Ry), 0.8) +
                    std::pow(400 / (r->v["hiLT"] * r->v["W_eff_"] * Ry), 0.8),
                1e-9);
}
