// EC3 checks of the beam-column against a hand calculation of EN 1993-1-1
// 6.3.1, 6.3.2.2, 6.3.3 with Annex A (method 1) and EN 1993-1-3 6.1.9 and
// 6.2.5, on the hand-worked section of the fixture.
#include <algorithm>

#include "BeamColumnFixture.h"

using namespace bc_test;

namespace {

// EN 1993-1-1 (6.49) with Table 6.1 / 6.3 imperfection factors.
double chi(double alpha, double lb)
{
    // Checks the EC3 beam-column routine against a hand calculation on the fixture's section with
    // E = 21000 and fy = 35. hand() derives the critical forces, reduction factors and critical
    // moment from the input and the section. kFactors() then builds the Annex A interaction
    // factors from those results, and the tests compare both against the routine's named values
    // and rows. Further tests cover the branch without the torsional term, the choice of rows by
    // option and holes, and each input refused with a message. The divisions use γM1 = 1.
    if (lb <= 0.2) return 1;
    // For λ̄ ≤ 0.2 no reduction applies. Above it, Φ = 0.5·(1 + α(λ̄ − 0.2) + λ̄²) and χ = 1/(Φ +
    // √(Φ² − λ̄²)), capped at 1.
    const double phi = 0.5 * (1 + alpha * (lb - 0.2) + lb * lb);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lb * lb)));
}

struct HandEC3 {
    // Ncry, Ncrz and NcrT are the critical forces, with the matching χ values. Mcr0 and lam0 are
    // the uniform-moment critical moment and slenderness. lam0lim is the Annex A limit, and aLT =
    // 1 − It/Ix.
    double A, W, Ncry, Ncrz, NcrT, chiY, chiZ, chiTF, NbRd, Mcr, chiLT, MbRd, Mcr0, lam0, lam0lim, aLT;
};

HandEC3 hand(const TBeamColumnInput &in, const TBeamColumnSection &s, double E, double fy)
{
    const double G = E / 2.6, pi2 = Pi * Pi;
    const auto &g = s.Gross;
    HandEC3 h{};
    h.A = s.Ae;     // class 4: effective area
    h.W = s.Wxeff;  // and effective modulus
    h.Ncry = pi2 * E * g.IIxg / (in.LcrYEC * in.LcrYEC);
    h.Ncrz = pi2 * E * g.IIyg / (in.LcrZEC * in.LcrZEC);
    const double i02 = g.IIxg / g.AAg + g.IIyg / g.AAg; // doubly symmetric: y0 = z0 = 0
    h.NcrT = (pi2 * E * g.IIw / (in.LcrT * in.LcrT) + G * g.IIt) / i02;
    h.chiY = chi(0.21, std::sqrt(h.A * fy / h.Ncry)); // curve a
    h.chiZ = chi(0.34, std::sqrt(h.A * fy / h.Ncrz)); // curve b
    // Torsional and torsional-flexural buckling uses curve b as well.
    h.chiTF = chi(0.34, std::sqrt(h.A * fy / h.NcrT));
    // The smallest of the three reduction factors governs the buckling resistance.
    h.NbRd = std::min({h.chiY, h.chiZ, h.chiTF}) * h.A * fy;
    // ECCS: load at the upper flange, zg = +hg/2.
    const double zg = hg / 2, L = in.LcrLT;
    const double ncrzLT = pi2 * E * g.IIyg / (L * L);
    // The C1 and C2 moment-diagram factors come from the input, and C2·zg shifts the load above
    // the shear centre.
    h.Mcr = in.C1 * ncrzLT *
            (std::sqrt(g.IIw / g.IIyg + L * L * G * g.IIt / (pi2 * E * g.IIyg) + std::pow(in.C2 * zg, 2)) - in.C2 * zg);
    h.chiLT = chi(0.34, std::sqrt(h.W * fy / h.Mcr)); // 6.3.2.2, curve b
    h.MbRd = h.chiLT * h.W * fy;
    // Mcr0 is the critical moment for uniform moment with no load-height term.
    h.Mcr0 = std::sqrt(ncrzLT * (pi2 * E * g.IIw / (L * L) + G * g.IIt));
    h.lam0 = std::sqrt(h.W * fy / h.Mcr0);
    // Annex A limit on λ̄0. It requires N below both Ncrz and NcrT, or the fourth root takes a
    // negative argument.
    h.lam0lim = 0.2 * std::sqrt(in.C1) * std::pow((1 - in.N / h.Ncrz) * (1 - in.N / h.NcrT), 0.25);
    // Clamped at zero when It ≥ Ix.
    h.aLT = std::max(0.0, 1 - g.IIt / g.IIxg);
    return h;
}

// Annex A Table A.1 and A.2: kyy and kzy.
void kFactors(const TBeamColumnInput &in, const HandEC3 &h, double fy, double cmy0, double &kyy, double &kzy)
{
    const double N = in.N;
    double cmy = cmy0, cmLT = 1;
    // Only above the limit do εy and aLT raise Cmy above Cmy,0 and CmLT above 1. At or below it,
    // Cmy = Cmy,0 and CmLT = 1.
    if (h.lam0 > h.lam0lim) {
        // εy = (MyEd/NEd)·(A/W), the eccentricity ratio on the effective section.
        const double eps = in.MyEd / N * h.A / h.W;
        cmy = cmy0 + (1 - cmy0) * std::sqrt(eps) * h.aLT / (1 + std::sqrt(eps) * h.aLT);
        // CmLT never drops below 1.
        cmLT = std::max(1.0, cmy * cmy * h.aLT / std::sqrt((1 - N / h.Ncrz) * (1 - N / h.NcrT)));
    }
    // μ = (1 − N/Ncr)/(1 − χN/Ncr), which is at least 1 for χ ≤ 1 and N below Ncr.
    const double muy = (1 - N / h.Ncry) / (1 - h.chiY * N / h.Ncry);
    const double muz = (1 - N / h.Ncrz) / (1 - h.chiZ * N / h.Ncrz);
    kyy = cmy * cmLT * muy / (1 - N / h.Ncry);
    kzy = cmy * cmLT * muz / (1 - N / h.Ncry);
    (void)fy;
}

} // namespace

TEST(BeamColumnEC3, BucklingLateralTorsionalAndBothInteractionsForEveryDiagram)
{
    const double E = 21000, fy = 35;
    struct Diagram {
        int kind;
        double psi, moment, deflection;
    };
    // Kind 1 uses ψ, kind 2 uses the moment and the deflection, and kinds 3 and 4 use only n =
    // N/Ncr,y in Cmy,0.
    for (const Diagram d : {Diagram{1, -0.5, 0, 0}, Diagram{2, 0, 500, -0.8}, Diagram{3, 0, 0, 0}, Diagram{4, 0, 0, 0}}) {
        SCOPED_TRACE(d.kind);
        ScopedScriptedMessages msgs;
        TBeamColumnInput in = baseInput();
        in.MomentDiagramKind = d.kind;
        in.MomentDiagramPsi = d.psi;
        in.MomentDiagramMoment = d.moment;
        in.MomentDiagramDeflection = d.deflection;
        const TBeamColumnSection s = section();
        TBeamColumnResult r;
        const TBeamColumnOptions o = baseOptions(CodeEC3);
        ASSERT_TRUE(BeamColumnChecksEC3({in, o, DesignStrengths(CodeEC3, fy, 45, 1.05)}, s, r));
        const HandEC3 h = hand(in, s, E, fy);
        // Without this, kFactors would take the simpler branch and the test would not cover εy and
        // aLT.
        ASSERT_GT(h.lam0, h.lam0lim); // the branch with εy and aLT
        EXPECT_NEAR(r.v["NbRd"], h.NbRd, 1e-6 * h.NbRd);
        EXPECT_NEAR(r.v["Mcr"], h.Mcr, 1e-6 * h.Mcr);
        EXPECT_NEAR(r.v["hiLT"], h.chiLT, 1e-9);
        EXPECT_NEAR(r.v["MbRd"], h.MbRd, 1e-6 * h.MbRd);
        // EN 1993-1-3 (6.36).
        EXPECT_NEAR(r.rows[RowEC3_625].value, std::pow(in.N / h.NbRd, 0.8) + std::pow(in.MyEd / h.MbRd, 0.8), 1e-9);
        // Table A.2, Cmy,0.
        const double n = in.N / h.Ncry;
        double cmy0 = 0;
        switch (d.kind) {
        case 1: cmy0 = 0.79 + 0.21 * d.psi + 0.36 * (d.psi - 0.33) * n; break;
        case 2: cmy0 = 1 + (Pi * Pi * E * gross().IIxg * 0.8 / (in.L * in.L * 500) - 1) * n; break;
        case 3: cmy0 = 1 - 0.18 * n; break;
        default: cmy0 = 1 + 0.03 * n; break;
        }
        double kyy = 0, kzy = 0;
        kFactors(in, h, fy, cmy0, kyy, kzy);
        EXPECT_NEAR(r.v["k__4"], kyy, 1e-9);
        EXPECT_NEAR(r.v["k__5"], kzy, 1e-9);
        // (6.61), (6.62) with γM1 = 1.
        const double bend = in.MyEd / (h.chiLT * h.W * fy);
        EXPECT_NEAR(r.rows[RowEC3_661].value, in.N / (h.chiY * h.A * fy) + kyy * bend, 1e-9);
        EXPECT_NEAR(r.rows[RowEC3_662].value, in.N / (h.chiZ * h.A * fy) + kzy * bend, 1e-9);
        // 6.1.9 on the effective section without holes.
        EXPECT_TRUE(r.rows[RowEC3Strength].performed);
        // The cross-section check uses MysEd, not the member moment MyEd.
        EXPECT_NEAR(r.rows[RowEC3Strength].value, in.N / (h.A * fy) + in.MysEd / (h.W * fy), 1e-9);
        EXPECT_FALSE(r.rows[RowEC3StrengthNet].performed);
        EXPECT_TRUE(msgs.boxes.shown().isEmpty());
    }
}

// aLT = 0 (It ≥ Iy) and λ̄0 at or below its limit both give Cmy = Cmy,0 and CmLT = 1.
TEST(BeamColumnEC3, AnnexAWithoutTorsionalTerm)
{
    const double fy = 35;
    struct Variant {
        const char *what;
        double It, LcrLT;
    };
    // It = 950 gives aLT = 0. It = 0.197 with the short LcrLT = 40 keeps λ̄0 at or below its
    // limit.
    for (const Variant v : {Variant{"aLT = 0", 950, 150}, Variant{"lambda0 below its limit", 0.197, 40}}) {
        SCOPED_TRACE(v.what);
        TBeamColumnInput in = baseInput();
        in.LcrLT = v.LcrLT;
        in.MomentDiagramKind = 3;
        TBeamColumnSection s = section();
        s.Gross.IIt = v.It;
        // Class 3 makes the routine use gross properties, so Ae and Wxeff are set to match and
        // hand() uses the same A and W.
        s.SectionClassEC = 3; // gross area and modulus
        s.Ae = s.Gross.AAg;
        s.Wxeff = s.Gross.WWxg;
        TBeamColumnResult r;
        ASSERT_TRUE(BeamColumnChecksEC3({in, baseOptions(CodeEC3), DesignStrengths(CodeEC3, fy, 45, 1.05)}, s, r));
        const HandEC3 h = hand(in, s, 21000, fy);
        EXPECT_TRUE(h.aLT == 0 || h.lam0 <= h.lam0lim);
        const double cmy0 = 1 - 0.18 * in.N / h.Ncry;
        const double muy = (1 - in.N / h.Ncry) / (1 - h.chiY * in.N / h.Ncry);
        // CmLT = 1 and Cmy = Cmy,0 leave kyy = Cmy,0·μy/(1 − N/Ncr,y).
        EXPECT_NEAR(r.v["k__4"], cmy0 * muy / (1 - in.N / h.Ncry), 1e-12);
        EXPECT_NEAR(r.v["W_min"], gross().WWxg, 1e-12);
    }
}

TEST(BeamColumnEC3, RowsByOptionHolesAndRefusals)
{
    const TDesignStrengths st = DesignStrengths(CodeEC3, 35, 45, 1.05);
    // Method 1 gives only the 6.2.5 row, method 2 only (6.61) and (6.62), and method 3 all three.
    for (int method : {1, 2, 3}) {
        TBeamColumnInput in = baseInput();
        TBeamColumnOptions o = baseOptions(CodeEC3);
        o.prCheckBucklingBeamColumnEC = method;
        TBeamColumnResult r;
        ASSERT_TRUE(BeamColumnChecksEC3({in, o, st}, section(), r));
        EXPECT_EQ(r.rows[RowEC3_625].performed, method != 2);
        EXPECT_EQ(r.rows[RowEC3_661].performed, method != 1);
        EXPECT_EQ(r.rows[RowEC3_662].performed, method != 1);
    }
    // Holes: the net row with its γM2, or no strength row at all.
    for (bool netOption : {true, false}) {
        TBeamColumnInput in = baseInput();
        in.HolesPresent = true;
        TBeamColumnOptions o = baseOptions(CodeEC3);
        o.prPerformCheckStrengthNetSectionEC = netOption;
        TBeamColumnResult r;
        const TBeamColumnSection s = section();
        ASSERT_TRUE(BeamColumnChecksEC3({in, o, st}, s, r));
        // With holes the gross strength row is never performed; the net row depends on the option.
        EXPECT_FALSE(r.rows[RowEC3Strength].performed);
        EXPECT_EQ(r.rows[RowEC3StrengthNet].performed, netOption);
        if (netOption)
            EXPECT_NEAR(r.rows[RowEC3StrengthNet].value, 60 / (s.Anet * 35 / 1.25) + 350 / (s.Wnet * 35 / 1.25), 1e-12);
    }
    // Lcr from the factors; N at Ncr,y; ψ outside [−1, 1]; a No to b/t.
    {
        ScopedScriptedMessages msgs;
        TBeamColumnInput in = baseInput();
        // Option 2 takes Lcr as the factor times the member length: 1.5·300 = 450 and 0.5·300 =
        // 150.
        in.prInpBucklLehgthFactor = 2;
        in.ky = 1.5;
        in.kz = 0.5;
        TBeamColumnResult r;
        ASSERT_TRUE(BeamColumnChecksEC3({in, baseOptions(CodeEC3), st}, section(), r));
        EXPECT_EQ(r.v["LcrYEC"], 450);
        EXPECT_EQ(r.v["LcrZEC"], 150);
    }
    {
        ScopedScriptedMessages msgs;
        TBeamColumnInput in = baseInput();
        // N equal to Ncr,y with Lcr = 300 is refused, so equality already ends the run.
        in.N = Pi * Pi * 21000 * gross().IIxg / (300.0 * 300.0);
        TBeamColumnResult r;
        EXPECT_FALSE(BeamColumnChecksEC3({in, baseOptions(CodeEC3), st}, section(), r));
        ASSERT_EQ(msgs.boxes.shown().size(), 1u);
        EXPECT_EQ(msgs.boxes.shown()[0].text, QStringLiteral("NEd exceeds Ncr.The calculation is terminated"));
    }
    {
        ScopedScriptedMessages msgs;
        TBeamColumnInput in = baseInput();
        in.MomentDiagramKind = 1;
        // Just above 1 is outside the accepted range and ends the run with the message.
        in.MomentDiagramPsi = 1.01;
        TBeamColumnResult r;
        EXPECT_FALSE(BeamColumnChecksEC3({in, baseOptions(CodeEC3), st}, section(), r));
        EXPECT_EQ(msgs.boxes.shown()[0].text, QStringLiteral("Invalid value of psi-factor from Moment Diagram\nAccepted: -1 ≤ ψ ≤ 1"));
    }
    {
        ScopedScriptedMessages msgs;
        msgs.boxes.enqueue(MsgResult::No);
        TBeamColumnInput in = baseInput();
        // With t = 0.2, (bg − 0.2)/0.2 = 60.01 asks a question, and the queued No ends the run.
        in.Geometry.bg = 0.2 * 60 + 0.2 + 0.002; // b/t = 60.01
        TBeamColumnResult r;
        EXPECT_FALSE(BeamColumnChecksEC3({in, baseOptions(CodeEC3), st}, section(), r));
        // Exactly 60 asks nothing, so the limit is strictly above 60.
        in.Geometry.bg = 0.2 * 60 + 0.2; // b/t = 60 asks nothing
        msgs.boxes.clear();
        EXPECT_TRUE(BeamColumnChecksEC3({in, baseOptions(CodeEC3), st}, section(), r));
        EXPECT_TRUE(msgs.boxes.shown().isEmpty());
    }
}
