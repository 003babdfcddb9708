// Column runs through the real engine and the real coefficient library for
// C200×75×20×2.0 at L 4 m, N 100 kN: the SP 260 conditional slenderness of
// the member and of the separate part of a pair takes the gross radii (the
// effective section enters through √(Aeff/Ag) only), written out here by
// hand from the section records of the run; the SP 16 slenderness takes
// the gross radii too; the SP 16 refusal of Table Д.2 names the table, λ̄
// and the area ratio; and the AISI check of the shifted centroid takes Sc
// and Se from the minor-axis sections of the test-side S100 iteration.
#include <algorithm>
#include <cmath>

#include "ColumnFixture.h"
#include "tests/engine/HandCalcAISIMinorAxis.h"

using namespace column_test;

namespace {

constexpr double L4m = 400, N100 = 100;
constexpr double ESP = 20600, GSP = ESP / 2.6;
constexpr double Fy = 35, Fu = 51;
const double Ry260 = Fy / 1.05; // SP 260: γm = 1.05 from Ryn = 35 kN/cm²
constexpr double FyAisi = 34.5, EAisi = 20300.0; // AISI S100: E = 29500 ksi

// SP 16 7.1.3 formulas (8), (9) with Table 7 (types a, b, c), the plateau
// φ = 1 of types a and b below λ̄ = 0.6, the limit 7.6/λ̄² from λ̄ = 3.8,
// 4.4, 5.8; and SP 260: φ = 1 below λ̄ = 0.4.
double phiByHand(int aType, double lb)
{
    const double alpha[] = {0.03, 0.04, 0.04}, beta[] = {0.06, 0.09, 0.14}, euler[] = {3.8, 4.4, 5.8};
    const int i = aType - 1;
    if (lb < 0.4 || (aType != 3 && lb < 0.6))
        return 1.0;
    const double d = 9.87 * (1 - alpha[i] + beta[i] * lb) + lb * lb;
    double phi = 0.5 * (d - std::sqrt(d * d - 39.48 * lb * lb)) / (lb * lb);
    if (lb >= euler[i])
        phi = std::min(phi, 7.6 / (lb * lb));
    return std::min(phi, 1.0);
}

// EN 1993-1-3 6.2.3 / SP 260 7.7.4: Ncr,T and Ncr,TF of a monosymmetric section.
double ncrT(double i0, double Iw, double It, double lT) { return (Pi * Pi * ESP * Iw / (lT * lT) + GSP * It) / (i0 * i0); }
double ncrTF(double Ix, double lx, double nT, double xc, double i0)
{
    const double ncrX = Pi * Pi * ESP * Ix / (lx * lx);
    const double b = 1 - (xc / i0) * (xc / i0), q = nT / ncrX;
    return ncrX / (2 * b) * (1 + q - std::sqrt((1 - q) * (1 - q) + 4 * (xc / i0) * (xc / i0) * q));
}

TColumnProfile channel(bool aPair)
{
    TColumnProfile p = aPair ? doubleProfile() : singleProfile();
    if (aPair)
        p.Double = {20, 0.2, 7.5, 2.0, 0.3, 0.0};
    else
        p.Single = {20, 0.2, 7.5, 7.5, 2.0, 2.0, 90, 90, 0.3, 0.3, 0.3, 0.3};
    return p;
}

TColumnInput input()
{
    TColumnInput in = baseInput();
    in.fy = Fy, in.fu = Fu;
    in.L = L4m, in.N = N100;
    in.LefXone = in.LefYone = in.SpacingBuildUp = 75; // the part between fasteners
    return in;
}

TColumnOptions options(std::uint8_t aNorms)
{
    TColumnOptions o = baseOptions(aNorms);
    o.ModulusE = ESP, o.ModulusG = GSP;
    return o;
}

class ColumnRealEngine : public ::testing::Test {
protected:
    const TOstrelFunctions library_;
    ScopedOstrelFunctions libraryScope_{library_};
    const TEngineProcedures engine_ = LoadEngineProcedures();
    ScopedScriptedMessages messages_;
    std::optional<TColumnResult> run(std::uint8_t aNorms, bool aPair)
    {
        auto r = CalculateColumn(input(), options(aNorms), channel(aPair), engine_);
        if (!r && !messages_.boxes.shown().isEmpty())
            ADD_FAILURE() << messages_.boxes.shown().back().text.toStdString();
        return r;
    }
    // AISI, a single channel 30 cm long under 5 kN: short enough that Fc = Fy
    // (F2.1, Fe ≥ 2.78·Fy).
    std::optional<TColumnResult> shortAisiColumn(const TGeometryFullSectionLippedChannel &aChannel)
    {
        TColumnProfile p = singleProfile();
        p.Single = aChannel;
        TColumnInput in = baseInput();
        in.fy = FyAisi, in.fu = 45;
        in.N = 5;
        in.L = in.Lx = in.Ly = in.Lt = in.Lm = 30;
        TColumnOptions o = baseOptions(2);
        o.ModulusE = EAisi, o.ModulusG = EAisi / 2.6;
        return CalculateColumn(in, o, p, engine_); // b/t beyond B1.1: the question is answered Yes
    }
};

} // namespace

TEST_F(ColumnRealEngine, SP260PairTakesTheGrossRadiiForTheMemberAndTheSeparatePart)
{
    const auto r = run(4, true);
    ASSERT_TRUE(r);
    const TComprSection &S = r->sec.S;
    EXPECT_NEAR(r->v["Ry"], Ry260, 1e-12);
    // λ̄ = μ·L/i·√(Ry·Aeff/(E·Ag)) with i = √(I/Ag) of the gross pair.
    const double f = std::sqrt(Ry260 * S.Aeff / (ESP * S.Ag));
    const double lbx = L4m / std::sqrt(S.Ix / S.Ag) * f, lby = L4m / std::sqrt(S.Iy / S.Ag) * f;
    EXPECT_NEAR(r->v["LambdaFicX"], lbx, 1e-9);
    EXPECT_NEAR(r->v["LambdaFicY"], lby, 1e-9);
    // The effective radius would give a λ̄y several per cent smaller.
    const double lbyEffective = L4m / S.iyeff * f;
    EXPECT_GT(std::fabs(lby - lbyEffective), 0.02 * lby);
    // SP 260 Table: type a about x, b about y for the pair; φ the smaller.
    const double fi = std::min(phiByHand(1, lbx), phiByHand(2, lby));
    EXPECT_NEAR(r->v["fi"], fi, 1e-9);
    ASSERT_TRUE(r->rows[3].performed);
    EXPECT_NEAR(r->rows[3].value, N100 / (fi * S.Aeff * Ry260 * 0.9), 1e-9);

    // The separate part: one channel between fasteners 75 cm apart, its
    // own gross radii in λ̄, its own Aeff/Ag.
    const TGrossSectionPropertiesSingle &g1 = r->sec.ComponentGross;
    const TEffSectionPropertiesSingle &e1 = r->sec.EffBend.Single;
    const double f1 = std::sqrt(Ry260 * e1.AAeff / (ESP * g1.AAg));
    const double lbx1 = 75 / std::sqrt(g1.IIxg / g1.AAg) * f1, lby1 = 75 / std::sqrt(g1.IIyg / g1.AAg) * f1;
    const double phi1 = std::min(phiByHand(2, lbx1), phiByHand(2, lby1));
    const double i01 = std::sqrt(g1.iiixg * g1.iiixg + g1.iiiyg * g1.iiiyg + g1.XXci * g1.XXci + g1.YYci * g1.YYci);
    const double nT1 = ncrT(i01, g1.IIw, g1.IIt, 75);
    const double ncr1 = std::min(nT1, ncrTF(g1.IIxg, 75, nT1, g1.XXci, i01));
    const double lTTF1 = Pi * std::sqrt(e1.AAeff * Ry260 / ncr1);
    const double fiminOne = std::min(phi1, phiByHand(2, lTTF1));
    EXPECT_LT(phi1, 1.0); // λ̄y1 is past the plateau: the radius counts
    EXPECT_NEAR(r->v["fiminOne"], fiminOne, 1e-9);
    ASSERT_TRUE(r->rows[7].performed);
    const double half = 1.1 * 0.5 * N100, e = std::fabs(r->sec.e1);
    const double hiLT1 = r->v["hiLTone"]; // lateral-torsional factor of the part: no slenderness of its own here
    EXPECT_NEAR(r->rows[7].value,
                std::pow(half / (fiminOne * e1.AAeff * Ry260 * 0.9), 0.8) +
                    std::pow(e * half / (hiLT1 * e1.WWylefteff * Ry260 * 0.9), 0.8),
                1e-9);
}

TEST_F(ColumnRealEngine, SP260SingleChannelTakesTheGrossRadii)
{
    const auto r = run(4, false);
    ASSERT_TRUE(r);
    const TComprSection &S = r->sec.S;
    const double f = std::sqrt(Ry260 * S.Aeff / (ESP * S.Ag));
    const double lbx = L4m / std::sqrt(S.Ix / S.Ag) * f, lby = L4m / std::sqrt(S.Iy / S.Ag) * f;
    EXPECT_NEAR(r->v["LambdaX"], L4m / std::sqrt(S.Ix / S.Ag), 1e-9);
    EXPECT_NEAR(r->v["LambdaFicX"], lbx, 1e-9);
    EXPECT_NEAR(r->v["LambdaFicY"], lby, 1e-9);
    const double fi = std::min(phiByHand(2, lbx), phiByHand(2, lby)); // type b about both axes
    EXPECT_NEAR(r->v["fi"], fi, 1e-9);
    // The single channel's centroid shifts: (7.101) with φmin = min(φ, φTTF).
    ASSERT_TRUE(r->rows[5].performed);
    const double fimin = std::min(fi, r->v["fiTTF"]);
    EXPECT_NEAR(r->v["fimin"], fimin, 1e-12);
    const double moment = std::fabs(r->sec.eN) * N100 / (r->v["hiLT"] * r->v["Wzeff"] * Ry260 * 0.9);
    EXPECT_NEAR(r->rows[5].value, std::pow(N100 / (fimin * S.Aeff * Ry260 * 0.9), 0.8) + std::pow(moment, 0.8), 1e-9);
    // The limit slenderness compares the same gross slenderness.
    const double lMax = r->v["LambdaMaxSP"];
    EXPECT_TRUE(lMax == r->v["LambdaX"] || lMax == r->v["LambdaY"]);
    EXPECT_NEAR(r->v["LambdaY"], L4m / std::sqrt(S.Iy / S.Ag), 1e-9);
}

// SP 16, pair: λ = μ·L/i with the gross radii of the run (7.1.3), the
// effective section entering by Aeff alone; φ of type b by (8), (9) from the
// larger slenderness, and (7) N/(φ·Aeff·Ry·γc).
TEST_F(ColumnRealEngine, SP16PairTakesTheGrossRadii)
{
    TColumnInput in = input();
    const auto r = CalculateColumn(in, options(3), channel(true), engine_);
    ASSERT_TRUE(r);
    const TComprSection &S = r->sec.S;
    const double Ry = Fy / 1.05; // SP 16 γm of the options
    EXPECT_NEAR(r->v["Ry"], Ry, 1e-12);
    const double lx = in.miuX * L4m / std::sqrt(S.Ix / S.Ag), ly = in.miuY * L4m / std::sqrt(S.Iy / S.Ag);
    EXPECT_NEAR(r->v["LambdaX"], lx, 1e-9);
    EXPECT_NEAR(r->v["LambdaY"], ly, 1e-9);
    const double lb = std::max(lx, ly) * std::sqrt(Ry / ESP);
    EXPECT_NEAR(r->v["LambdaFic"], lb, 1e-9);
    // The effective radius is the larger here: it would give a λ̄ several
    // per cent smaller and a ratio some 13 % smaller.
    EXPECT_GT(ly - in.miuY * L4m / S.iyeff, 0.05 * ly);
    const double fi = phiByHand(2, lb);
    EXPECT_NEAR(r->v["fi"], fi, 1e-9);
    ASSERT_TRUE(r->rows[3].performed);
    EXPECT_NEAR(r->rows[3].value, N100 / (fi * S.Aeff * Ry * in.GammaCcom), 1e-9);
    // Table 32 compares the same gross slenderness.
    EXPECT_NEAR(r->v["LambdaMaxSP"], std::max(lx, ly), 1e-9);
}

// SP 16, single channel: the shifted centroid sends the check to Table Д.2,
// whose row Af/Aw = 1.5 of a channel ends at λ̄ = 5; between the rows 1.0
// and 1.5 there is no η at this slenderness.
TEST_F(ColumnRealEngine, SP16TableD2RefusalNamesTheSlendernessAndTheAreaRatio)
{
    TColumnOptions o = options(3);
    EXPECT_FALSE(CalculateColumn(input(), o, channel(false), engine_));
    ASSERT_EQ(messages_.boxes.shown().size(), 1);
    const QString text = messages_.boxes.shown().back().text;
    // λ̄ = L/iy·√(Ry/E) with the gross radius, and the ratio the table is
    // read at, both with two decimals: the table's Af/Aw of the tee types 9
    // and 11, whose flange is the channel web and whose stem the two
    // flanges, so the web area over both flanges', hg/(bg1 + bg2).
    const double ratio = 20.0 / (7.5 + 7.5);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Table Д.2 SP16 gives no coefficient"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Af/Aw = ") + QString::number(ratio, 'f', 2))) << text.toStdString();
    const int at = text.indexOf(QStringLiteral("λ̄ = "));
    ASSERT_GE(at, 0);
    const double lambda = text.mid(at + 4, 4).toDouble();
    EXPECT_GT(lambda, 5.0); // past the end of the 1.5 row
}

// AISI S100 H1.2 with the moment of the shifted centroid, eN > 0 (the web
// side compressed): a short column of a shallow, wide, thin channel, 80 ×
// 140 × 20 mm, 0.7 mm, r 1 mm, fy 34.5, 30 cm long, so that Fc = Fy (F2.1,
// Fe ≥ 2.78·Fy). Mn = min(Mne, Sc·Fc, Se·Fy) (F2.1, F3.1) with Sc the
// smaller modulus of the effective section with the web compressed at Fc,
// Se that at the lips' face with the web compressed and Fy at the lips;
// both from the test-side S100 iteration of HandCalcAISIMinorAxis.h. The
// neutral axis lies inside the flat flanges, which are compressed at their
// web end and in tension at their lip end (B2.3 from the web end): Mn ≈
// 204.4 kN·cm; taking the flanges from their lip end would give some 224.
TEST_F(ColumnRealEngine, AisiShiftedCentroidTakesTheWideFlangesAtTheirWebEnd)
{
    const auto r = shortAisiColumn({8, 0.07, 14, 14, 2, 2, 90, 90, 0.1, 0.1, 0.1, 0.1});
    ASSERT_TRUE(r);
    ASSERT_GT(r->v["eNNsigned"], 0.001);
    const double fc = r->v["Fn"];
    ASSERT_EQ(fc, FyAisi);

    namespace hc = handcalc_aisi;
    const hc::Channel c{8, 0.07, 14, 14, 2, 2, 90, 90, 0.1, 0.1, 0.1, 0.1, 0.0};
    const hc::MinorResult atFc = hc::minorAxisBending(c, hc::MinorCase::WebAtStress, EAisi, 0.3, fc);
    const hc::MinorResult atFy = hc::minorAxisBending(c, hc::MinorCase::WebCompressed, EAisi, 0.3, FyAisi);
    const double sc = std::min(atFc.seLeft, atFc.seRight), se = atFy.seRight;
    // Neither Mne nor Se·Fy caps here.
    EXPECT_GT(r->v["Mne"], 1.1 * sc * fc);
    EXPECT_GT(se * FyAisi, 1.1 * sc * fc);
    const double mn = std::min({r->v["Mne"], sc * fc, se * FyAisi});
    EXPECT_NEAR(r->v["Sc"], sc, 1e-4 * sc);
    EXPECT_NEAR(r->v["Se"], se, 1e-4 * se);
    EXPECT_NEAR(r->v["Mn"], mn, 0.005 * mn);
}

// AISI S100 H1.2 with the moment of the shifted centroid, eN < 0 (the lips
// side compressed): a short column of a channel 60 × 100 × 15 mm, 1 mm, r
// 1 mm, fy 34.5, 30 cm long (Fc = Fy, F2.1). Se of F3.1 is the modulus at
// first yield, at the fibre that reaches Fy first: in the lips-compressed
// section with F = Fy at the lips' outer face, that face. The effective
// centroid lies towards the web, so that fibre is the farther one and the
// two moduli differ. By the test-side S100 iteration of
// HandCalcAISIMinorAxis.h at Fy: Iy,eff and x̄ from the web's mid-line; the
// lips' outer face (90° lips) lies at bg − t/2, the web's at −t/2, so Se =
// Iy,eff/(bg − t/2 − x̄), not Iy,eff/(x̄ + t/2).
TEST_F(ColumnRealEngine, AisiShiftedCentroidTowardsTheWebTakesSeAtTheLipsFace)
{
    constexpr double hg = 6, t = 0.1, bg = 10, cg = 1.5, r = 0.1;
    const auto r0 = shortAisiColumn({hg, t, bg, bg, cg, cg, 90, 90, r, r, r, r});
    ASSERT_TRUE(r0);
    ASSERT_LT(r0->v["eNNsigned"], -0.001);
    ASSERT_EQ(r0->v["Fn"], FyAisi);

    namespace hc = handcalc_aisi;
    const hc::Channel c{hg, t, bg, bg, cg, cg, 90, 90, r, r, r, r, 0.0};
    const hc::MinorResult atFy = hc::minorAxisBending(c, hc::MinorCase::LipsCompressed, EAisi, 0.3, FyAisi);
    const double toLips = bg - t / 2.0 - atFy.xc, toWeb = atFy.xc + t / 2.0;
    const double se = atFy.iy / toLips;
    ASSERT_GT(toLips, 1.15 * toWeb); // the two fibres differ
    EXPECT_NEAR(r0->v["Se"], se, 1e-4 * se);
}
