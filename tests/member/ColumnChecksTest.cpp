// The column checks of the four codes on sections given by hand, against
// hand calculations of the code formulas written out here. The coefficient
// library is replaced by a recording table (φ 0.8, φe 0.7, η 1.5; χ by the
// EN formula), so the values passed to it are checked and its answers are
// known; its own numbers are tested with the library.
#include <cmath>
#include <limits>

#include "ColumnFixture.h"
#include "common/DesignCodes.h"
#include "model/ProgramState.h"
#include "workbook/LanguageFile.h"
#include "../RestoreOnExit.h"

using namespace column_test;

namespace {

class ColumnChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        engineCalls().clear();
        ostrelCalls().clear();
        given() = GivenRecords{};
        etaOk = true;
    }
    std::optional<TColumnResult> run(const TColumnInput &in, const TColumnOptions &o, const TColumnProfile &p,
                                     const TColumnSection &s)
    {
        return CheckColumn(in, o, p, engine_, s);
    }
    int count(const char *aFunction) const
    {
        int n = 0;
        for (const OstrelCall &c : ostrelCalls())
            n += c.function == aFunction;
        return n;
    }
    static std::vector<int> performed(const TColumnResult &r)
    {
        std::vector<int> rows;
        for (int i = 1; i <= ColumnRowCount; ++i)
            if (r.rows[i].performed)
                rows.push_back(i);
        return rows;
    }
    TEngineProcedures engine_ = recordingEngine();
    TOstrelFunctions ostrel_ = recordingOstrel();
    ScopedOstrelFunctions scope_{ostrel_};
    ScopedScriptedMessages messages_;
};

// The single channel's values (fixture): Ag 7, Aeff 5.6, Ix 420, Iy 45,
// It 0.0933, Iw 3600, xci −5.5; fy 35, N 50, L 300; E 21000, G E/2.6.
constexpr double Ag = 7.0, Aeff = 5.6, Ix = 420, Iy = 45, It = 0.0933, Iw = 3600, xci = -5.5;
constexpr double fy = 35, N = 50, L = 300;
const double ix = std::sqrt(Ix / Ag), iy = std::sqrt(Iy / Ag);
const double i0 = std::sqrt(ix * ix + iy * iy + xci * xci);

// EN 1993-1-3 6.2.3 written out: NcrT, and NcrTF of the monosymmetric channel.
double ncrTByHand(double lT) { return (Pi * Pi * E * Iw / (lT * lT) + G * It) / (i0 * i0); }
double ncrTFByHand(double lY, double lT)
{
    const double ncrY = Pi * Pi * E * Ix / (lY * lY);
    const double beta = 1 - (xci / i0) * (xci / i0);
    const double q = ncrTByHand(lT) / ncrY;
    return ncrY / (2 * beta) * (1 + q - std::sqrt((1 - q) * (1 - q) + 4 * (xci / i0) * (xci / i0) * q));
}

TEST_F(ColumnChecks, EC3WithoutShiftOfTheCentroid)
{
    TColumnProfile p = singleProfile();
    p.HolesPresent = true;
    TColumnSection s = singleSection(0.0, 3);
    s.fya = 40;
    const auto r = run(baseInput(), baseOptions(1), p, s);
    ASSERT_TRUE(r);
    EXPECT_EQ(performed(*r), (std::vector<int>{1, 2, 5, 6}));
    // 6.1.3: Aeff < Ag, Nc,Rd = Aeff·fy/γM0 = 196 kN.
    EXPECT_NEAR(r->rows[1].value, N / 196.0, 1e-12);
    // Net section: Anet·fy/γM2 = 6.5·35/1.25 = 182 kN.
    EXPECT_NEAR(r->rows[2].value, N / 182.0, 1e-12);
    // Flexural: λ1 = π·√(E/fy); eNCase 3: λ̄ = Lcr/(i·λ1), A = Ag; curve b.
    const double l1 = Pi * std::sqrt(E / fy);
    const double chiF = std::min(chiByHand(0.34, L / ix / l1), chiByHand(0.34, L / iy / l1));
    EXPECT_NEAR(r->v["hiF"], 0.328765, 1e-6);
    EXPECT_NEAR(r->rows[5].value, N / (chiF * Ag * fy), 1e-9);
    // Torsional-flexural: Ncr = min(NcrT 93.548, NcrTF 90.617), λ̄ = √(Ag·fy/Ncr).
    EXPECT_NEAR(r->v["NcrT"], 93.5476, 1e-3);
    EXPECT_NEAR(r->v["NcrTF"], 90.6166, 1e-3);
    const double lTTF = std::sqrt(Ag * fy / ncrTFByHand(L, L));
    EXPECT_NEAR(r->rows[6].value, N / (chiByHand(0.34, lTTF) * Ag * fy), 1e-9);
    EXPECT_NEAR(r->v["LambdaECMax"], L / iy, 1e-9);
}

TEST_F(ColumnChecks, EC3FullyEffectiveTakesTheAverageYieldUpToItsCap)
{
    TColumnSection s = singleSection(0.0, 3);
    s.Eff.Single.AAeff = Ag;
    s.fya = 40;
    // bp,max/t = 10: λ̄p = 10·√(12·0.91·35/(4π²·21000)) = 0.2147, so
    // fy + (fya − fy)·4·(1 − λ̄p/0.673) = 48.6 > fya: Nc,Rd = Ag·fya = 280.
    s.Dim.bpmax = 2.0;
    auto r = run(baseInput(), baseOptions(1), singleProfile(), s);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->v["NcRd"], 280.0, 1e-9);
    // bp,max/t = 30: λ̄p = 0.6441: fy + 5·4·(1 − 0.6441/0.673) = 35.8592 kN/cm².
    s.Dim.bpmax = 6.0;
    r = run(baseInput(), baseOptions(1), singleProfile(), s);
    const double lp = 30 * std::sqrt(12 * 0.91 * fy / (4 * Pi * Pi * E));
    EXPECT_NEAR(r->v["NcRd"], Ag * (fy + 5 * 4 * (1 - lp / 0.673)), 1e-9);
    EXPECT_NEAR(r->v["NcRd"], 251.01, 0.01);
}

TEST_F(ColumnChecks, EC3BranchesAtTheShiftLimit)
{
    struct Case {
        double eN;
        std::vector<int> rows;
    };
    for (const Case &c : {Case{0.001, {1, 5, 6}}, Case{-0.001, {1, 5, 6}}, Case{0.0011, {3, 7}}, Case{-0.0011, {3, 7}}}) {
        TColumnSection s = singleSection(c.eN, 4);
        s.Wz1 = 8.2;
        const auto r = run(baseInput(), baseOptions(1), singleProfile(), s);
        ASSERT_TRUE(r);
        EXPECT_EQ(performed(*r), c.rows) << c.eN;
    }
}

TEST_F(ColumnChecks, EC3ShiftOfTheCentroidWithNetSectionAndInteraction)
{
    C1 = 1.3, C2 = 0.7, C3 = 0.4, kw = 0.5; // the beam-column's inputs: never written here
    TColumnProfile p = singleProfile();
    p.HolesPresent = true;
    TColumnSection s = singleSection(-0.3, 4);
    s.Wz1 = 8.2; // lips compressed: the bending section's moduli
    s.Wz2 = 17.5;
    const auto r = run(baseInput(), baseOptions(1), p, s);
    ASSERT_TRUE(r);
    EXPECT_EQ(performed(*r), (std::vector<int>{3, 4, 7}));
    EXPECT_EQ(C1, 1.3);
    EXPECT_EQ(C2, 0.7);
    EXPECT_EQ(C3, 0.4);
    EXPECT_EQ(kw, 0.5);
    // 6.1.9: N·eN = 15 kN·cm; Nc,Rd = 196; Mz1 = 35·8.2 = 287, Mz2 = 612.5;
    // 15/287 + 50/196 = 0.307367 against |15/612.5 − 50/196| = 0.230612.
    EXPECT_NEAR(r->rows[3].value, 15.0 / 287 + 50.0 / 196, 1e-12);
    EXPECT_NEAR(r->v["MczRd"], 287.0, 1e-12);
    // Net: eN < 0, Mn1 = fy·Wright,net/γM2 = 238, Mn2 = 532 is larger: one term.
    EXPECT_NEAR(r->rows[4].value, 15.0 / 238 + 50.0 / 182, 1e-12);
    // Buckling on Aeff with λ̄ = √(Aeff/Ag)·λ/λ1.
    const double l1 = Pi * std::sqrt(E / fy), f = std::sqrt(Aeff / Ag);
    const double nbF = std::min(chiByHand(0.34, f * L / ix / l1), chiByHand(0.34, f * L / iy / l1)) * Aeff * fy;
    const double nbT = chiByHand(0.34, std::sqrt(Aeff * fy / ncrTFByHand(L, L))) * Aeff * fy;
    EXPECT_NEAR(r->v["NbRd"], std::min(nbF, nbT), 1e-9);
    // ECCS Mcr with C1 = C2 = C3 = 1, zg = 0, the lips compressed:
    // If = 2.8³·0.2/12 and Iv = 19.8³·0.2/12 exchanged, ψf = −0.994360,
    // zj = −0.5·6.8·0.994360 = −3.380824.
    const double psi = (std::pow(2.8, 3) - std::pow(19.8, 3)) / (std::pow(2.8, 3) + std::pow(19.8, 3));
    const double zj = -std::fabs(0.5 * 6.8 * psi);
    EXPECT_NEAR(zj, -3.380824, 1e-6);
    const double pe = Pi * Pi * E * Ix / (L * L);
    const double mcr = pe * (std::sqrt(zj * zj + Iw / Ix + L * L * G * It / (Pi * Pi * E * Ix)) + zj);
    EXPECT_NEAR(r->McrLT, mcr, 1e-9 * mcr);
    // 6.3.2.2, eNCase 4 and eN < 0: W = Wy,right,eff = 8, curve b.
    const double chiLT = chiByHand(0.34, std::sqrt(8 * fy / mcr));
    EXPECT_NEAR(r->v["MbRd"], chiLT * 8 * fy, 1e-9);
    EXPECT_NEAR(r->rows[7].value, std::pow(N / std::min(nbF, nbT), 0.8) + std::pow(15.0 / (chiLT * 8 * fy), 0.8),
                1e-9);
}

TEST_F(ColumnChecks, EC3PlainChannelWithTheFlangeTipsCompressedIsRefused)
{
    TColumnProfile p = singleProfile();
    p.Type = TProfileType::Channel;
    TColumnSection s = singleSection(-0.3, 4);
    s.Wz1 = 8.2;
    EXPECT_FALSE(run(baseInput(), baseOptions(1), p, s));
    ASSERT_EQ(messages_.boxes.shown().size(), 1);
    EXPECT_EQ(messages_.boxes.shown()[0].text,
              "Bending about the Y axis. Compression of the outer ends of the flanges. This case is not implemented");
}

TEST_F(ColumnChecks, EC3DoubleSectionTorsionalEqualsTorsionalFlexural)
{
    const auto r = run(baseInput(), baseOptions(1), doubleProfile(), doubleSection());
    ASSERT_TRUE(r);
    EXPECT_EQ(performed(*r), (std::vector<int>{1, 5, 6}));
    EXPECT_EQ(r->v["NcrTF"], r->v["NcrT"]);
    // Double: curve a about y (α 0.21), b about z; eNCase 4 → Aeff = 11.2.
    const double l1 = Pi * std::sqrt(E / fy), f = std::sqrt(11.2 / 14.0);
    const double chi = std::min(chiByHand(0.21, f * L / std::sqrt(60.0) / l1),
                                chiByHand(0.34, f * L / std::sqrt(400 / 14.0) / l1));
    EXPECT_NEAR(r->rows[5].value, N / (chi * 11.2 * fy), 1e-9);
}

// ---- AISI ------------------------------------------------------------------
// Worked by hand from AISI S100 E2, E3, E4, F2.1 for the fixture channel:
// λx = 38.7298, λy = 118.3216, Fe,f = 14.80441, r0 = 9.832526, σt = 13.36394,
// σex = 138.1745, β = 0.687110, Fe,FT = 12.94523 (governs), λc = 1.644293,
// Fn = 0.877/λc²·fy = 11.35297 kN/cm²; Pn = Aeff(Fn)·Fn = 63.57662 kN.
// Distortional: b 6.8, d 1.4, t 0.2, h 20: Lcr = 52.70515 cm, L = Lm = 50,
// Fd = 17.08204 kN/cm², λd = 1.431410, Pnd = 133.4139 kN.
constexpr double FnSingle = 11.35297, PnSingle = 63.57662, PndSingle = 133.4139;

TEST_F(ColumnChecks, AisiSingleWithoutShiftLRFD)
{
    TColumnOptions o = baseOptions(2);
    o.prASDLRFD = 1;
    const auto r = run(baseInput(), o, singleProfile(), singleSection(0, 3));
    ASSERT_TRUE(r);
    EXPECT_EQ(performed(*r), (std::vector<int>{1, 3}));
    EXPECT_NEAR(r->v["FnF_FT"], FnSingle, 1e-5);
    EXPECT_NEAR(r->v["FeFT"], 12.94523, 1e-5);
    EXPECT_NEAR(r->v["Lcr"], 52.70515, 1e-5);
    EXPECT_NEAR(r->v["Fd"], 17.08204, 1e-5);
    EXPECT_NEAR(r->v["PncF_FT"], PnSingle, 1e-4);
    EXPECT_NEAR(r->rows[1].value, 0.85 * PnSingle, 1e-4); // φc = 0.85
    EXPECT_NEAR(r->rows[3].value, 0.85 * PndSingle, 1e-3);
    // The effective area at Fn comes from the engine, then the AISI transform.
    EXPECT_EQ(engineCalls(), (std::vector<std::string>{"LippedChannelFullEffSectionUniformCompAISI",
                                                      "LippedChannelTransformCAISI"}));
    EXPECT_NEAR(given().stresses.back(), FnSingle, 1e-5);
}

TEST_F(ColumnChecks, AisiContinuouslyRestrainedTakesLcr)
{
    TColumnInput in = baseInput();
    in.ContiRestrDistortion = true;
    in.Lm = 7;
    const auto r = run(in, baseOptions(2), singleProfile(), singleSection(0, 3));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->v["Lm"], r->v["Lcr"]);
}

TEST_F(ColumnChecks, AisiHolesAlongTheMemberAskAndReduceTheWeb)
{
    TColumnInput in = baseInput();
    in.HolesAISI = true;
    in.DDh = 1.0;
    in.SSh = 10;
    // 30 holes of 1 cm in 300 cm: 0.1 > 0.015, the holes count; the flat web
    // w = 20 − 0.4 − 0.6 = 19 gives w/t = 95 > 70: one question.
    messages_.boxes.enqueue(MsgResult::No);
    EXPECT_FALSE(run(in, baseOptions(2), singleProfile(), singleSection(0, 3)));
    ASSERT_EQ(messages_.boxes.shown().size(), 1);
    EXPECT_TRUE(messages_.boxes.shown()[0].text.startsWith("Calculation of Ae. Web with hole. Width-to-thickness"));
    messages_.boxes.clear();
    messages_.boxes.enqueue(MsgResult::Yes);
    const auto r = run(in, baseOptions(2), singleProfile(), singleSection(0, 3));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->HoleDataAISI.NumberHoles, 30);
    EXPECT_TRUE(r->HoleFlagAISI);
    EXPECT_EQ(engineCalls().back(), "LippedChannelTransformCAISI");
    EXPECT_EQ(engineCalls()[engineCalls().size() - 2], "LippedChannelFullEffSectionUniformCompAISI(holes)");
    // tw = t·(1 − dh/Lcr)^(1/3): Fd = 17.00854; λd = 1.434500 > λd1 = 0.652597:
    // Pnd = 133.1359 kN by C4.2-2 (Pynet = 6.8·35).
    EXPECT_NEAR(r->v["Fd"], 17.00854, 1e-5);
    EXPECT_NEAR(r->v["Pnd"], 133.1359, 1e-3);
}

TEST_F(ColumnChecks, AisiDoubleBuiltUpAsksAboutTheFastenerSpacingASD)
{
    TColumnInput in = baseInput();
    in.FastSpacing = 100;
    TColumnOptions o = baseOptions(2);
    o.prASDLRFD = 0;
    given().effDouble.AAeff = 11.2;
    given().grossDouble = doubleSection().Gross.Double;
    // ri = 2.535463, a/ri = 39.4405; (KL/r)m = √(56.1249² + 39.4405²) = 68.5971,
    // half of it 34.2985 < a/ri: the question of I1.2.
    messages_.boxes.enqueue(MsgResult::Cancel);
    EXPECT_FALSE(run(in, o, doubleProfile(), doubleSection()));
    messages_.boxes.clear();
    messages_.boxes.enqueue(MsgResult::Yes);
    const auto r = run(in, o, doubleProfile(), doubleSection());
    ASSERT_TRUE(r);
    EXPECT_EQ(performed(*r), (std::vector<int>{2, 3}));
    // Fe,f = π²E/68.5971² = 44.04617 > FeT = 17.93010: Fe = FeT, Fn = 15.46110;
    // Pn = 11.2·Fn = 173.1644 kN; ASD Ωc = 1.80.
    EXPECT_NEAR(r->v["Fef"], 44.04617, 1e-4);
    EXPECT_NEAR(r->v["FeT"], 17.93010, 1e-4);
    EXPECT_NEAR(r->rows[2].value, 173.1644 / 1.8, 1e-3);
    EXPECT_NEAR(r->v["SFc"], 1.8, 0);
    // Distortional of the pair: Pnd = 266.8278 kN (Ag = 14).
    EXPECT_NEAR(r->rows[3].value, 266.8278 / 1.8, 1e-3);
    EXPECT_EQ(engineCalls(), (std::vector<std::string>{"DoubleLippedChannelFullEffSectionUniformCompAISI",
                                                      "DoubleLippedChannelTransformAISI"}));
}

TEST_F(ColumnChecks, AisiShiftOfTheCentroidInteractionLSD)
{
    TColumnOptions o = baseOptions(2);
    o.prASDLRFD = 2;
    given().eff = singleEff(0.5); // eNN > 0 at Fn
    const auto r = run(baseInput(), o, singleProfile(), singleSection(0, 3));
    ASSERT_TRUE(r);
    EXPECT_EQ(performed(*r), (std::vector<int>{4}));
    // j = 11.47291 (C3.1.2.1 closed form of the lipped channel); Cs = +1,
    // Sf = Wy,left = 20: Fe = 1129.054 ≥ 2.78·fy, Fc = fy; Mne = min(20·35,
    // 9·35) = 315; Sc = min(18, 8) = 8: Mnl = min(8·35, Se·fy = 8·35) = 280.
    EXPECT_NEAR(r->v["j"], 11.47291, 1e-5);
    EXPECT_NEAR(r->v["Fn"], 35.0, 1e-12);
    EXPECT_NEAR(r->v["Mn"], 280.0, 1e-9);
    // LSD: φc 0.80, φb 0.90; Pn = min(PncF_FT, Pnd) = 63.57662.
    EXPECT_NEAR(r->rows[4].value, N / (0.8 * PnSingle) + 25.0 / (0.9 * 280.0), 1e-5);
    EXPECT_EQ(engineCalls(), (std::vector<std::string>{"LippedChannelFullEffSectionUniformCompAISI",
                                                      "LippedChannelTransformCAISI",
                                                      "LippedChannelFullEffSectionBendYcomprWebAISI",
                                                      "LippedChannelFullEffSectionBendYcomprWebAISI_"}));
    ASSERT_EQ(given().stresses.size(), 3u);
    EXPECT_EQ(given().stresses[1], fy);
    EXPECT_EQ(given().stresses[2], 35.0); // Fc
}

// ---- SP16 ------------------------------------------------------------------
// Ry = 35/1.05; fixture φ = 0.8, φe = 0.7, η = 1.5.
const double Ry16 = 35 / 1.05;

TEST_F(ColumnChecks, SP16CentralCompressionOfTheSingleChannel)
{
    TColumnInput in = baseInput();
    in.GammaCcom = 0.9;
    in.GammaCstrength = 1.0;
    TColumnOptions o = baseOptions(3);
    o.GammaCc = 0.95;
    const auto r = run(in, o, singleProfile(), singleSection(0, 3));
    ASSERT_TRUE(r);
    EXPECT_EQ(performed(*r), (std::vector<int>{1, 3, 4}));
    // λ̄ = max(λx, λy)·√(Ry/E) with the gross radii ix = √(420/7),
    // iy = √(45/7) (SP 16 7.1.3; the effective section enters by Aeff only);
    // type c.
    const double lx = L / ix, ly = L / iy;
    EXPECT_EQ(ostrelCalls()[0].function, "FiSP16");
    EXPECT_EQ(ostrelCalls()[0].type, 3);
    EXPECT_NEAR(ostrelCalls()[0].lambda, ly * std::sqrt(Ry16 / E), 1e-12);
    EXPECT_NEAR(r->rows[3].value, N / (0.8 * Aeff * Ry16 * 0.9), 1e-12);
    // Eq. (111): b′ = 7 − 0.1 = 6.9, α = 5.5/6.9, ω = Iw/(b′²·Ix),
    // ρ = α² + (Ix + Iy)/(Ag·b′²), μ = 0.156·It·λx²/(Ag·b′²) + 8ω, δ = 4ρ/μ,
    // c = 2/(1 + δ + √((1 − δ)² + 16α²/μ)), φc = c·7.6/λ̄x² (→ 0.68 + 0.21φc above 0.85, ≤ 1).
    const double b = 6.9, alpha = 5.5 / b, omega = Iw / (b * b * Ix), rho = alpha * alpha + (Ix + Iy) / (Ag * b * b);
    const double mu = 0.156 * It * lx * lx / (Ag * b * b) + 8 * omega, delta = 4 * rho / mu;
    const double cmax = 2 / (1 + delta + std::sqrt((1 - delta) * (1 - delta) + 16 * alpha * alpha / mu));
    const double lfx = lx * std::sqrt(Ry16 / E);
    double fic = cmax * 7.6 / (lfx * lfx);
    fic = std::min(fic > 0.85 ? 0.68 + 0.21 * fic : fic, 1.0);
    EXPECT_NEAR(r->v["cmax"], cmax, 1e-12);
    EXPECT_NEAR(r->rows[4].value, N / (fic * Aeff * Ry16 * 0.9), 1e-12);
    // Strength: Ryn = 35 ≤ 44 and Aeff 5.6 < Anet 6.5: γc·Aeff·Ry.
    EXPECT_NEAR(r->rows[1].value, N / (Aeff * Ry16), 1e-12);
    // Table 32, row 0: α = N/(φ·Aeff·Ry·γc) = 0.3827 → 0.5: λu = 150.
    EXPECT_NEAR(r->v["LambdaUc"], 150.0, 1e-12);
}

TEST_F(ColumnChecks, SP16StrengthOfHighStrengthSteelUsesRu)
{
    for (const double fyn : {44.0, 44.01}) {
        TColumnInput in = baseInput();
        in.fy = fyn;
        in.fu = 60;
        const auto r = run(in, baseOptions(3), singleProfile(), singleSection(0, 3));
        ASSERT_TRUE(r);
        const double expected = fyn > 44 ? N / (std::min(Aeff, 6.5) * 60 / 1.05 / 1.3) : N / (Aeff * fyn / 1.05);
        EXPECT_NEAR(r->rows[1].value, expected, 1e-12) << fyn;
    }
}

TEST_F(ColumnChecks, SP16ShiftOfTheCentroid)
{
    TColumnInput in = baseInput();
    in.GammaCcom = 0.9;
    TColumnOptions o = baseOptions(3);
    o.GammaCc = 0.95;
    TColumnSection s = singleSection(-0.3, 4);
    s.S.Ixeff = 380; // Iyeff 40 < Ixeff: eq. (111) applies
    const auto r = run(in, o, singleProfile(), s);
    ASSERT_TRUE(r);
    EXPECT_EQ(performed(*r), (std::vector<int>{2, 5}));
    // m = |eN|·Aeff/Wy,right,eff = 0.3·5.6/8 = 0.21; mef = 1.5·0.21 = 0.315 ≤ 20.
    // λy with the gross radius √(45/7).
    const double ly = L / iy;
    EXPECT_NEAR(r->v["m"], 0.21, 1e-12);
    EXPECT_NEAR(r->v["mef"], 0.315, 1e-12);
    // φe = min(fie 0.7, φ 0.8).
    EXPECT_NEAR(r->rows[5].value, N / (0.7 * Aeff * Ry16 * 0.9), 1e-12);
    EXPECT_EQ(ostrelCalls()[0].function, "etaChannel");
    EXPECT_NEAR(ostrelCalls()[0].lambda, ly * std::sqrt(Ry16 / E), 1e-12);
    // λx < λy: no out-of-plane row. Strength (106): the larger of the gross
    // and the net ratio, the net one with γc = 0.95 (Ryn ≤ 44).
    const double gross = (15.0 / 8 + N / Aeff) / Ry16;
    const double net = (15.0 / 8.5 + N / 6.5) / (Ry16 * 0.95);
    EXPECT_NEAR(r->rows[2].value, std::max(gross, net), 1e-12);
    // Table 32 with φmin = min(φx, φy, φe) = φe 0.7.
    EXPECT_NEAR(r->v["LambdaUc"], 180 - 60 * std::max(N / (0.7 * Aeff * Ry16 * 0.9), 0.5), 1e-12);
}

TEST_F(ColumnChecks, SP16SmallEccentricityTakesTheTableEdge)
{
    // m = 0.001·5.6/8 = 0.0007 < 0.1: η and mef at m = 0.1, row 5 made.
    TColumnSection s = singleSection(-0.001001, 4);
    const auto r = run(baseInput(), baseOptions(3), singleProfile(), s);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->rows[5].performed);
    EXPECT_TRUE(r->EtaAtLowerBound);
    EXPECT_EQ(ostrelCalls()[0].extra, 0.1);
    EXPECT_NEAR(r->v["mef"], 0.15, 1e-12);
}

TEST_F(ColumnChecks, SP16RefusedEtaAndLargeEccentricity)
{
    etaOk = false;
    EXPECT_FALSE(run(baseInput(), baseOptions(3), singleProfile(), singleSection(0.3, 4)));
    ASSERT_EQ(messages_.boxes.shown().size(), 1);
    // λ̄ = 300/√(45/7)·√(33.33/21000) = 118.32·0.039841 = 4.71 with the gross
    // radius; the ratio read in the table, the web's area over both flanges'
    // (the table's Af/Aw of the tee whose flange is the channel web),
    // hg/(bg1 + bg2) = 20/14 = 1.43.
    EXPECT_EQ(messages_.boxes.shown()[0].text,
              "Table Д.2 SP16 gives no coefficient of the section shape influence η at the conditional slenderness "
              "λ̄ = 4.71 and the area ratio Af/Aw = 1.43 (the table has no value there). The calculation is terminated");
    etaOk = true;
    // m = 30·5.6/18 = 9.33, mef = 14.0 ≤ 20; with eN = 50, m = 15.56, mef = 23.3 > 20: no row 5, φe = 1.
    const auto r = run(baseInput(), baseOptions(3), singleProfile(), singleSection(50, 4));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->rows[5].performed);
    EXPECT_EQ(r->v["fiEE"], 1.0);
}

TEST_F(ColumnChecks, SP16Table32NegativeLimitEndsTheRun)
{
    TColumnInput in = baseInput();
    in.N = 400; // α = 400/(0.8·5.6·33.33·0.8) = 3.35: 180 − 201 < 0
    EXPECT_FALSE(run(in, baseOptions(3), singleProfile(), singleSection(0, 3)));
    EXPECT_TRUE(messages_.boxes.shown().back().text.startsWith("Limit slenderness (Table 32 SP16) is less than zero"));
}

// ---- SP260 -----------------------------------------------------------------
// Ryn = 35 ≥ 35: γm = 1.05, Ry = 33.333; γc 0.9 and 0.9 (defaults).
const double Ry260 = 35 / 1.05;

TEST_F(ColumnChecks, SP260SingleWithoutShift)
{
    const auto r = run(baseInput(), baseOptions(4), singleProfile(), singleSection(0, 3));
    ASSERT_TRUE(r);
    EXPECT_EQ(performed(*r), (std::vector<int>{1, 3, 4}));
    // 7.7.2 on Anet: N/(Anet·Ry·γc).
    EXPECT_NEAR(r->rows[1].value, N / (6.5 * Ry260 * 0.9), 1e-12);
    // λ̄ = λ·√(Ry·Aeff/(E·Ag)), λ with the gross radius; type b about both axes.
    const double f = std::sqrt(Ry260 * Aeff / (E * Ag));
    EXPECT_NEAR(ostrelCalls()[0].lambda, L / std::sqrt(Ix / Ag) * f, 1e-12);
    EXPECT_EQ(ostrelCalls()[0].type, 2);
    EXPECT_NEAR(r->rows[3].value, N / (0.8 * Aeff * Ry260 * 0.9), 1e-12);
    // Torsional-flexural with Lef,x, section type b; π·λ̄TTF above 0.4.
    const double lTTF = std::sqrt(Aeff * Ry260 / ncrTFByHand(L, L));
    EXPECT_NEAR(r->v["Lambda_TTF"], lTTF, 1e-9);
    // φ of π·λ̄TTF, the third call (after φx, φy).
    ASSERT_GE(ostrelCalls().size(), 3u);
    EXPECT_NEAR(ostrelCalls()[2].lambda, Pi * lTTF, 1e-9);
    EXPECT_NEAR(r->rows[4].value, N / (0.8 * Aeff * Ry260 * 0.9), 1e-12);
}

TEST_F(ColumnChecks, SP260SingleShiftKeepsTheBeamColumnFactors)
{
    C1 = 1.3, C2 = 0.7, C3 = 0.4, kw = 0.5;
    TColumnSection s = singleSection(0.3, 4); // web compressed
    s.EffBend.Single = singleEff(0.3);
    s.EffBend.Single.WWylefteff = 16, s.EffBend.Single.WWyrighteff = 7.5;
    const auto r = run(baseInput(), baseOptions(4), singleProfile(), s);
    ASSERT_TRUE(r);
    EXPECT_EQ(performed(*r), (std::vector<int>{2, 5}));
    EXPECT_EQ(C1, 1.3);
    EXPECT_EQ(kw, 0.5);
    // 7.7.7: Wy,eff1 = min(16, 7.5).
    EXPECT_NEAR(r->rows[2].value, 15.0 / (7.5 * Ry260 * 0.9) + N / (0.9 * Ry260 * Aeff), 1e-12);
    // Mcr by ECCS with the web compressed: zj = +0.4·6.8·ψf, ψf = (If − Iv)/(If + Iv).
    const double psi = (std::pow(19.8, 3) - std::pow(2.8, 3)) / (std::pow(19.8, 3) + std::pow(2.8, 3));
    const double zj = 0.5 * 6.8 * psi * 0.8;
    const double pe = Pi * Pi * E * Ix / (L * L);
    const double mcr = pe * (std::sqrt(zj * zj + Iw / Ix + L * L * G * It / (Pi * Pi * E * Ix)) + zj);
    EXPECT_NEAR(r->McrLT, mcr, 1e-9 * mcr);
    // eNCase 4: W = Wzeff = Wy,left,eff of the bending section = 16.
    const double lLT = std::sqrt(16 * Ry260 / mcr);
    const double hiLT = std::min(chiByHand(0.34, lLT), Pi * lLT <= 0.4 ? 1.0 : 0.8);
    const double fiTTF = Pi * std::sqrt(Aeff * Ry260 / ncrTFByHand(L, L)) <= 0.4 ? 1.0 : 0.8;
    const double fimin = std::min(0.8, fiTTF);
    EXPECT_NEAR(r->rows[5].value, std::pow(N / (fimin * Aeff * Ry260 * 0.9), 0.8) +
                                      std::pow(15.0 / (hiLT * 16 * Ry260 * 0.9), 0.8), 1e-9);
}

TEST_F(ColumnChecks, SP260DoubleWithTheSeparatePart)
{
    TColumnInput in = baseInput();
    const auto r = run(in, baseOptions(4), doubleProfile(), doubleSection());
    ASSERT_TRUE(r);
    EXPECT_EQ(performed(*r), (std::vector<int>{1, 3, 4, 6, 7}));
    // Strength on min(Aefn 10.5, Aeff 11.2).
    EXPECT_NEAR(r->rows[1].value, N / (10.5 * Ry260 * 0.9), 1e-12);
    // Separate part: e1 = S/2 + XXceff + Tcoat/2 = 0.5 + 2.0 = 2.5 cm; F = 1.1;
    // component Aeff1 5.6, Wy,left,eff1 18.
    const double half = 1.1 * 0.5 * N;
    EXPECT_NEAR(r->rows[6].value, 2.5 * half / (18 * Ry260 * 0.9) + half / (0.9 * Ry260 * Aeff), 1e-12);
    EXPECT_NEAR(r->v["eNpart"], 2.5, 1e-12);
    // The pages print the force the ratios take, F·0.5·N, and F itself.
    EXPECT_NEAR(r->v["Nc05"], half, 1e-12);
    EXPECT_EQ(r->v["FactorNMsp260"], 1.1);
    // Row 7 with φ1 = min(0.8, 0.8) and φTTF1 (type b) = 0.8 where called.
    EXPECT_LE(r->v["fiminOne"], 0.8);
    // 30·iy,eff1 = 30·2.6726 = 80.2 ≥ 60: no message; 90 is too far.
    in.SpacingBuildUp = 90;
    EXPECT_FALSE(run(in, baseOptions(4), doubleProfile(), doubleSection()));
    EXPECT_EQ(messages_.boxes.shown().back().text, "Fastener spacing exceeds the maximum value 30*ief");
}

TEST_F(ColumnChecks, SP260FastenerSpacingOfExactlyThirtyRadiiPasses)
{
    TColumnInput in = baseInput();
    in.SpacingBuildUp = 30 * std::sqrt(40 / 5.6);
    EXPECT_TRUE(run(in, baseOptions(4), doubleProfile(), doubleSection()));
}

} // namespace

// A resistance that is infinite (a partial factor of 0 from a damaged
// settings file, or a section record of the engine with an infinite area or
// modulus) makes its term 0 and the row would pass with ✔: the run is
// refused, naming the row as the summary shows it, in the interface
// language. Every case passes without its change (the cases of the report
// test run the same sections).
TEST_F(ColumnChecks, ARowWithAnInfiniteResistanceRefusesTheRunNamingTheRow)
{
    constexpr double Inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *what;
        std::uint8_t norms;
        double eN;
        void (*change)(TColumnOptions &, TColumnSection &);
        const char *lang;
        const char *start; // the refusal's beginning: the row and its Check text
    };
    const Case cases[] = {
        {"EC3, γM0 = 0: Nc,Rd infinite", CodeEC3, 0, [](TColumnOptions &o, TColumnSection &) { o.GammaM0 = 0; },
         "EN", "Check 1 \"Cross-section resistance NEd/Nc,Rd\" gives no finite, non-negative number (value 0, "
               "resistance INF)"},
        {"EC3 shifted centroid, γM1 = 0: Nb,Rd and Mb,Rd infinite", CodeEC3, -0.3,
         [](TColumnOptions &o, TColumnSection &s) { o.GammaM1 = 0, s.Wz1 = 8.2; }, "EN",
         "Check 7 \"Buckling with the moment of the shifted centroid\" gives no finite, non-negative number (value 0, "
         "resistances INF; INF)"},
        // The row's name comes from the Russian summary (the message around
        // it is translated by the program's translator, not loaded here).
        {"EC3 in Russian", CodeEC3, 0, [](TColumnOptions &o, TColumnSection &) { o.GammaM0 = 0; }, "RU",
         "Check 1 \"Прочность сечения NEd/Nc,Rd\" gives no finite"},
        {"SP16, infinite Aeff: φ·Aeff·Ry·γc infinite", CodeSP16, 0,
         [](TColumnOptions &, TColumnSection &s) { s.S.Aeff = s.Eff.Single.AAeff = Inf; }, "EN",
         "Check 3 \"Flexural buckling N/(φAeffRyγc)\" gives no finite"},
        {"SP260 shifted centroid, infinite moduli of the bending section", CodeSP260, 0.3,
         [](TColumnOptions &, TColumnSection &s) {
             s.EffBend.Single = singleEff(0.3);
             s.EffBend.Single.WWylefteff = s.EffBend.Single.WWyrighteff = Inf;
         },
         "EN", "Check 2 \"Strength with the moment of the shifted centroid\" gives no finite"},
    };
    const RestoreOnExit<QString, QString> restore(Lang, ResourceLibraryHandle);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LanguageFile language{QLatin1String(c.lang)};
        ASSERT_TRUE(language.ok());
        ResourceLibraryHandle = language.path();
        Lang = QLatin1String(c.lang);
        messages_.boxes.clear();
        TColumnOptions o = baseOptions(c.norms);
        TColumnSection s = singleSection(c.eN, 4);
        c.change(o, s);
        EXPECT_FALSE(run(baseInput(), o, singleProfile(), s));
        ASSERT_EQ(messages_.boxes.shown().size(), 1u);
        EXPECT_TRUE(messages_.boxes.shown()[0].text.startsWith(QString::fromUtf8(c.start)))
            << messages_.boxes.shown()[0].text.toStdString();
    }
}
