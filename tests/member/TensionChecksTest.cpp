// The resistances and ratios of each design code against hand calculations
// of EN 1993-1-3 / EN 1993-1-8, AISI S100, SP 16 and SP 260 for the fixture's
// pair: connection 2 (two web lines), n = 3, e1 = 4, p1 = 5, p2 = 6, N = 200,
// fy = 35, fu = 51; t = 0.196, Ag = 13.9 (given), d = 1.2, d0 = 1.4.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "TensionFixture.h"
#include "common/DesignCodes.h"
#include "tension/BoltResistanceEC3.h"
#include "tension/TensionChecks.h"
#include "tension/TensionTexts.h"

using namespace tension_test;

namespace {

// Net area of connection 2: Agm − 4·t·d0 = 13.921203 − 1.0976
constexpr double Anet2 = 12.823603;
// Block tearing of one channel, connection 2: ant = (p2 − d0)·t, anv = 2·10.5·t, Agv = 2·14·t
constexpr double ant1 = 4.6 * t, anv1 = 21 * t, Agv1 = 28 * t;
constexpr double Tol = 1e-3;

// EN 1993-1-8 Table 3.4, one shear plane through the thread of an M12 bolt:
// As = π/4·(12 − 0.9382·1.75)² mm² (ISO 898-1, coarse pitch 1.75 mm),
// Fv,Rd = αv·fub·As/γM2 (αv 0.6 for 4.6, 5.6, 8.8; 0.5 for 4.8, 5.8, 6.8, 10.9).
const double AsM12 = std::numbers::pi / 4 * std::pow(12 - 0.9382 * 1.75, 2) / 100;
double shearM12(double aAlphaV, double aFub) { return aAlphaV * aFub * AsM12 / 1.25; }

QStringList texts(const ScriptedMessageBoxes &aBoxes)
{
    QStringList list;
    for (const MessageRequest &r : aBoxes.shown())
        list << r.text;
    return list;
}

} // namespace

TEST(TensionChecksEC3, ThinSheetAllRows)
{
    ScopedScriptedMessages messages;
    TTensionInput in = baseInput();
    in.OpeningsAlongMember = true;
    in.Openings = 1;
    const auto r = run(in, baseOptions(CodeEC3));
    ASSERT_TRUE(r);
    EXPECT_TRUE(messages.boxes.shown().isEmpty());
    // 1. EN 1993-1-3 (3.1): fya = 35 + 16·7·4·0.196²/6.95 = 37.476312; Nt,Rd = fya·Ag/γM0
    const double fya = 35 + 16 * 28 * t * t / 6.95;
    EXPECT_NEAR(r->v["fya"], 37.476312, 1e-5);
    EXPECT_NEAR(r->v["NtgRd"], fya * 13.9, Tol);
    EXPECT_NEAR(r->rows[1].value, 200 / (fya * 13.9), 1e-6);
    // 2. 0.9·Anetfar·fu/γM2, Anetfar = Ag − 2·t·1.6 = 13.2728
    EXPECT_NEAR(r->v["Anetfar"], 13.2728, 1e-9);
    EXPECT_NEAR(r->v["NtnfarRd"], 0.9 * 13.2728 * 51 / 1.25, Tol);
    EXPECT_TRUE(r->rows[2].performed);
    // 3. EN 1993-1-8 (3.13): β3 = 0.5 + 0.2·(5 − 3.5)/3.5 = 0.585714; β·Anet·fu/γM2
    EXPECT_NEAR(r->v["bta"], 0.585714, 1e-6);
    EXPECT_NEAR(r->v["NtrRd"], 0.5857143 * Anet2 * 51 / 1.25, Tol);
    // 4. EN 1993-1-3 Table 8.4, t = 0.196 < 0.3, > 0.125 so kt = 1:
    //    αb = min(4/4.2, 1) = 0.952381; 2 channels · 2.5·αb·kt·fu·d·t·6/γM2 = 274.176
    EXPECT_TRUE(r->ThinBearing);
    EXPECT_NEAR(r->v["ab"], 4 / 4.2, 1e-9);
    EXPECT_DOUBLE_EQ(r->v["kt"], 1.0);
    EXPECT_NEAR(r->v["NtbRd"], 2 * 2.5 * (4 / 4.2) * 51 * 1.2 * t * 6 / 1.25, Tol);
    EXPECT_NEAR(r->v["NtbRd"], 274.176, 1e-3);
    //    Class 8.8: Fv,Rd = 0.6·80·0.84266/1.25 = 32.358 ≥ Fb,Rd = 22.85 of every bolt: the sum stands.
    EXPECT_NEAR(r->v["FvRd"], shearM12(0.6, 80), 1e-9);
    EXPECT_NEAR(r->v["FbRdSum"], 6 * 2.5 * (4 / 4.2) * 51 * 1.2 * t / 1.25, Tol);
    // 5. EN 1993-1-8 (3.9), both channels: fu·2ant/γM2 + 0.577·fy·2anv/γM0
    EXPECT_NEAR(r->v["ant"], 2 * ant1, 1e-9);
    EXPECT_NEAR(r->v["NtbsRd"], 51 * 2 * ant1 / 1.25 + 0.577 * 35 * 2 * anv1, Tol);
    // 6. max(300/7.6, 300/2.9)
    EXPECT_NEAR(r->v["LambdaMaxEC"], 300 / 2.9, 1e-9);
    EXPECT_TRUE(r->SlendernessChecked);
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(r->rows[i].performed) << i;
}

TEST(TensionChecksEC3, OptionsAndBranches)
{
    ScopedScriptedMessages messages;
    TTensionInput in = baseInput();
    TTensionOptions o = baseOptions(CodeEC3);
    o.prFyaEC3 = false;
    o.SlendernessLimCheck = false;
    // Without openings and with fy: row 2 absent, Nt,Rd = fy·Ag/γM0.
    auto r = run(in, o);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->rows[2].performed);
    EXPECT_NEAR(r->v["NtgRd"], 35 * 13.9, 1e-9);
    EXPECT_FALSE(r->SlendernessChecked);

    // One row of bolts: message, no net row, bearing and block tearing still made.
    in.n = 1;
    r = run(in, o);
    ASSERT_TRUE(r);
    EXPECT_EQ(texts(messages.boxes), QStringList{TensionTexts::ec3OneRow()});
    EXPECT_FALSE(r->rows[3].performed);
    EXPECT_TRUE(r->rows[4].performed);
    EXPECT_TRUE(r->rows[5].performed);

    // Connection 31 with one row: the flange-and-web net check with FnRd, no block tearing.
    messages.boxes.clear();
    in.Connection = 31;
    r = run(in, o);
    ASSERT_TRUE(r);
    EXPECT_TRUE(messages.boxes.shown().isEmpty());
    // n = 1, nbolt = 3, rr = 1, u = 9.256637: (1 + 3·(1.4/9.256637 − 0.3))·Anet·fu/γM2 < Anet·fu/γM2
    const double Anet31 = Ag - 6 * t * d0;
    EXPECT_NEAR(r->v["NtnRd"], (1 + 3 * (1.4 / 9.256637 - 0.3)) * Anet31 * 51 / 1.25, Tol);
    EXPECT_FALSE(r->rows[5].performed);
}

TEST(TensionChecksEC3, ThickSheetBearingAndRefusedK1)
{
    ScopedScriptedMessages messages;
    TTensionInput in = baseInput();
    in.Geometry.tg = 0.3;
    in.Tcoat = 0;
    TTensionOptions o = baseOptions(CodeEC3);
    // t = 0.3: EN 1993-1-8 Table 3.4, k1 = 2.5, αd = min(4/4.2, 5/4.2 − 0.25) = 0.940476,
    // class 8.8 fub = 80: αb = min(0.940476, 1, 80/51)
    auto r = run(in, o);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ThinBearing);
    EXPECT_DOUBLE_EQ(r->BoltFub, 80);
    EXPECT_NEAR(r->v["ab"], 5 / 4.2 - 0.25, 1e-9);
    // Fb,Rd = 2.5·0.940476·51·1.2·0.3/1.25 = 34.54 of every bolt is above
    // Fv,Rd = 0.6·80·As/1.25 = 32.358 (M12, 8.8): EN 1993-1-8 3.7(1) takes
    // the number of bolts times the smaller, 2 channels · 6 · Fv,Rd.
    const double FbRd = 2.5 * (5 / 4.2 - 0.25) * 51 * 1.2 * 0.3 / 1.25;
    EXPECT_NEAR(r->v["FbRdMin"], FbRd, Tol);
    EXPECT_NEAR(r->v["FbRdSum"], 6 * FbRd, Tol);
    EXPECT_NEAR(r->v["FvRd"], shearM12(0.6, 80), 1e-9);
    EXPECT_NEAR(r->v["NtbRd"], 2 * 6 * shearM12(0.6, 80), Tol);
    EXPECT_NEAR(r->v["NtbRd"], 388.30, 0.01);
    // Class 10.9 (index 6): fub = 100; with fu = 51 αb stays αd.
    o.BoltClassARRAYindex = 6;
    r = run(in, o);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->BoltFub, 100);
    // Class 4.6, fu = 51: fub/fu = 40/51 = 0.784 < αd governs.
    o.BoltClassARRAYindex = 0;
    r = run(in, o);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->v["ab"], 40.0 / 51, 1e-9);

    // Connection 5 with p2 = d0: k1 = 1.4·1 − 1.7 = −0.3 ends the run naming p2
    // (after the EC3 spacing message, which only informs).
    messages.boxes.clear();
    in.Connection = 5;
    in.p2 = 1.4;
    EXPECT_FALSE(run(in, o));
    // The spacing message states its limit: 3·d0 = 4.2 cm.
    EXPECT_EQ(texts(messages.boxes), (QStringList{TensionTexts::ec3p2() + "\nLeast value: p2 = 3·d0 = 4.2 cm",
                                                  TensionTexts::ec3BearingK1p2()}));
    // Connection 2 with holes d0 = 2 whose web lines leave e2 = (20 − 18)/2 = 1
    // to the flanges: k1 = 2.8·1/2 − 1.7 = −0.3 ends the run naming that
    // edge distance (after the p1 spacing message); a stored b1 beyond the
    // lip end is no part of it.
    messages.boxes.clear();
    in.Connection = 2;
    in.p2 = 18;
    in.b1 = 8;
    o.Hole = 2.0;
    EXPECT_FALSE(run(in, o));
    EXPECT_EQ(texts(messages.boxes),
              (QStringList{TensionTexts::ec3p1() + "\nLeast value: p1 = 3·d0 = 6 cm",
                           TensionTexts::ec3e2() + "\nLeast value: e2 = 1.5·d0 = 3 cm", TensionTexts::ec3BearingK1e2()}));
}

// The bolts of a group in bearing, EN 1993-1-8 3.7(1), on a 4 mm pair
// (hg 20, tg 0.4, t = 0.396, bg 7, cg 1.5, r 0.3), n = 3, p1 = 5, d = 1.2
// (M12), d0 = 1.4, fu = 51, class 8.8 (fub 80), γM2 = 1.25.
//
// k1 of each bolt, EN 1993-1-8 Table 3.4, from its line's position: an
// outer web line is an edge line, k1 = min(2.8·e2/d0 − 1.7, 1.4·p2/d0 − 1.7,
// 2.5) with e2 its distance to the flange; an inner web line min(1.4·p2/d0
// − 1.7, 2.5); a flange line of connection 32 min(2.8·(bg − b1)/d0 − 1.7, 2.5).
//
// αb of each bolt, EN 1993-1-8 Table 3.4, min(αd, fub/fu = 1.569, 1): a bolt
// of the end row αd = e1/(3·d0), of an inner row p1/(3·d0) − 1/4. Each bolt's
// Fb,Rd takes the smaller of the two (one αb for the group), the
// condition of 3.7(1) each bolt's own:
//   e1 = 2.5: end 2.5/4.2 = 0.595238, inner 5/4.2 − 0.25 = 0.940476, Fb,Rd with 0.595238
//   e1 = 4:   end 4/4.2 = 0.952381,   inner 0.940476,                Fb,Rd with 0.940476
// fu·d·t/γM2 = 51·1.2·0.396/1.25 = 19.38816 kN.
// Fv,Rd = αv·fub·As/γM2 = 0.6·80·0.842665/1.25 = 32.3583 kN (As of M12 84.27 mm²).
// 3.7(1): the sum of the Fb,Rd where every bolt's Fv,Rd ≥ its Fb,Rd with its
// own αb; otherwise the number of bolts times the smallest min(Fv,Rd, Fb,Rd).
namespace {

struct GroupCase {
    const char *what;
    int connection;
    double p2, b1, e1;
    std::vector<double> k1; // of the lines of one channel, 3 bolts each
    bool sum;               // the branch of 3.7(1) by hand
    double NtbRd;           // both channels, kN, by hand
};

// e1 = 2.5, Fb,Rd(k1) = k1·0.595238·19.38816 = k1·11.54057; an inner-row
// bolt's own Fb,Rd = k1·0.940476·19.38816 = k1·18.23410 > Fv,Rd from k1 =
// 1.775 on. e1 = 4, Fb,Rd(k1) = k1·18.23410; an end-row bolt's own k1·18.46505.
const GroupCase GroupCases[] = {
    // outer web lines e2 = (20 − 18)/2 = 1: k1 = 2.8·1/1.4 − 1.7 = 0.3; inner line 1.4·9/1.4 − 1.7 = 7.3 → 2.5.
    // Inner line, inner row, own: 2.5·18.23410 = 45.585 > 32.358: the number of bolts:
    // 2·9·min(32.358, 0.3·11.54057 = 3.46217) = 62.32 (the sum was 2·3·3.1·11.54057 = 214.65).
    {"5 at p2 9", 5, 9, 2.5, 2.5, {0.3, 2.5, 0.3}, false, 62.32},
    // web e2 = 1.75: min(2.8·1.75/1.4 − 1.7 = 1.8, 14.8) = 1.8; flange 2.8·4.5/1.4 − 1.7 = 7.3 → 2.5.
    // Flange line, inner row, own 45.585 > 32.358: 2·12·1.8·11.54057 = 498.55 (the sum 595.49).
    {"32 at p2 16.5", 32, 16.5, 2.5, 2.5, {2.5, 1.8, 1.8, 2.5}, false, 498.55},
    // web e2 = 1: 0.3. 2·12·0.3·11.54057 = 83.09 (the sum 387.76).
    {"32 at p2 18", 32, 18, 2.5, 2.5, {2.5, 0.3, 0.3, 2.5}, false, 83.09},
    // flange lines bg − b1 = 1 from the lip face: 2.8/1.4 − 1.7 = 0.3; web e2 = 7: min(12.3, 4.3, 2.5) = 2.5.
    // Web line, inner row, own 45.585 > 32.358: 2·12·0.3·11.54057 = 83.09 (the sum 387.76).
    {"32 at p2 6, b1 6", 32, 6, 6, 2.5, {0.3, 2.5, 2.5, 0.3}, false, 83.09},
    // flange lines bg − b1 = 1.7: 2.8·1.7/1.4 − 1.7 = 1.7: 2·12·1.7·11.54057 = 470.86 (the sum 581.64).
    {"32 at p2 6, b1 5.3", 32, 6, 5.3, 2.5, {1.7, 2.5, 2.5, 1.7}, false, 470.86},
    // e1 = 4, the values stay: 2·9·0.3·18.23410 = 98.46; 2·12·min(32.358, 1.8·18.23410 = 32.82) = 776.60
    // (the bolt's shear governs); 2·12·0.3·18.23410 = 131.29.
    {"5 at p2 9, e1 4", 5, 9, 2.5, 4, {0.3, 2.5, 0.3}, false, 98.46},
    {"32 at p2 16.5, e1 4", 32, 16.5, 2.5, 4, {2.5, 1.8, 1.8, 2.5}, false, 776.60},
    {"32 at p2 18, e1 4", 32, 18, 2.5, 4, {2.5, 0.3, 0.3, 2.5}, false, 131.29},
    // Every bolt's own Fb,Rd at or below Fv,Rd: the sum. Connection 2 at p2 17: e2 = 1.5,
    // k1 = min(2.8·1.5/1.4 − 1.7 = 1.3, 1.4·17/1.4 − 1.7 = 15.3) = 1.3; own inner 1.3·18.23410 = 23.70
    // ≤ 32.358: 2·6·1.3·11.54057 = 180.03. At p2 18 (k1 0.3): 2·6·0.3·11.54057 = 41.55.
    {"2 at p2 17", 2, 17, 2.5, 2.5, {1.3, 1.3}, true, 180.03},
    {"2 at p2 18", 2, 18, 2.5, 2.5, {0.3, 0.3}, true, 41.55},
};

} // namespace

TEST(TensionChecksEC3, GroupRuleDecidedWithEachBoltsOwnAlphaB)
{
    const double FvRd = shearM12(0.6, 80), t4 = 0.4 - Tcoat, unit = 51 * 1.2 * t4 / 1.25;
    EXPECT_NEAR(FvRd, 32.3583, 1e-3);
    EXPECT_NEAR(unit, 19.38816, 1e-9);
    for (const GroupCase &c : GroupCases) {
        SCOPED_TRACE(c.what);
        ScopedScriptedMessages messages;
        TTensionInput in = baseInput();
        in.Geometry.tg = 0.4;
        in.Connection = c.connection;
        in.p2 = c.p2;
        in.b1 = c.b1;
        in.e1 = c.e1;
        in.N = 300;
        const auto r = run(in, baseOptions(CodeEC3));
        ASSERT_TRUE(r);
        // Each bolt by hand: its αb, k1, Fb,Rd (the group's one αb) and own Fb,Rd against Fv,Rd.
        const double abEnd = std::min(c.e1 / 4.2, 1.0), abInner = 5 / 4.2 - 0.25;
        const double ab = std::min(abEnd, abInner);
        double sum = 0, smallest = FvRd;
        bool shearHolds = true;
        for (const double k1 : c.k1) {
            const double FbRd = k1 * ab * unit;
            sum += 3 * FbRd;
            smallest = std::min(smallest, FbRd);
            shearHolds = shearHolds && FvRd >= k1 * abEnd * unit && FvRd >= k1 * abInner * unit;
        }
        EXPECT_EQ(shearHolds, c.sum);
        const double NtbRd = 2 * (shearHolds ? sum : 3 * int(c.k1.size()) * smallest);
        EXPECT_NEAR(NtbRd, c.NtbRd, 0.01);
        EXPECT_NEAR(r->v["NtbRd"], NtbRd, 1e-9 * NtbRd);
        EXPECT_NEAR(r->rows[4].value, 300 / NtbRd, 1e-9);
        EXPECT_EQ(r->BearingSumGoverns, c.sum);
        EXPECT_NEAR(r->v["ab"], ab, 1e-12);
        EXPECT_NEAR(r->v["abEnd"], abEnd, 1e-12);
        EXPECT_NEAR(r->v["abInner"], abInner, 1e-12);
        EXPECT_NEAR(r->v["FbRdSum"], sum, 1e-9 * sum);
        EXPECT_NEAR(r->v["FbRdMin"], *std::min_element(c.k1.begin(), c.k1.end()) * ab * unit, 1e-9);
        EXPECT_NEAR(r->v["k1"], *std::min_element(c.k1.begin(), c.k1.end()), 1e-12);
        EXPECT_NEAR(r->v["FbRdOwnMax"],
                    *std::max_element(c.k1.begin(), c.k1.end()) * std::max(abEnd, abInner) * unit, 1e-9);
    }
    // Connection 32 at p2 6, b1 6: the ratio at N 300 is 300/83.09 = 3.61 (the sum of the Fb,Rd, 387.76, would give 0.774).
    TTensionInput in = baseInput();
    ScopedScriptedMessages messages;
    in.Geometry.tg = 0.4;
    in.Connection = 32;
    in.p2 = 6;
    in.b1 = 6;
    in.e1 = 2.5;
    in.N = 300;
    const auto r = run(in, baseOptions(CodeEC3));
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->rows[4].value, 3.61, 0.005);
}

// One row of bolts has no inner row: its αb is the end row's e1/(3·d0), and
// the group rule decides with it. t = 0.396, n = 1, e1 = 4: αb = 0.952381;
// connection 2, p2 6: e2 = 7, k1 = min(12.3, 4.3, 2.5) = 2.5; Fb,Rd =
// 2.5·0.952381·19.38816 = 46.16 > Fv,Rd = 32.358: 2·2·32.358 = 129.43.
TEST(TensionChecksEC3, OneRowTakesTheEndRowsAlphaB)
{
    ScopedScriptedMessages messages;
    TTensionInput in = baseInput();
    in.Geometry.tg = 0.4;
    in.n = 1;
    const auto r = run(in, baseOptions(CodeEC3));
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->v["ab"], 4 / 4.2, 1e-12);
    EXPECT_NEAR(r->v["abEnd"], 4 / 4.2, 1e-12);
    EXPECT_FALSE(r->BearingInnerRows);
    EXPECT_FALSE(r->BearingSumGoverns);
    EXPECT_NEAR(r->v["NtbRd"], 2 * 2 * shearM12(0.6, 80), 1e-9);
}

// Tensile stress areas against the tables of ISO 898-1 (metric, mm²,
// rounded to three figures) and ASME B1.1 (UNC, in²); a diameter between
// the sizes is given no more area than its larger neighbour's pitch allows.
TEST(TensionChecksEC3, BoltStressAreas)
{
    const std::pair<double, double> iso[] = {{6, 20.1},  {8, 36.6},  {10, 58.0},  {12, 84.3},
                                             {14, 115},  {16, 157},  {18, 192},   {20, 245},
                                             {22, 303},  {24, 353},  {27, 459},   {30, 561}};
    for (const auto &[dmm, As] : iso)
        EXPECT_NEAR(BoltStressArea(dmm / 10) * 100, As, 0.5) << "M" << dmm;
    const std::pair<double, double> unc[] = {{0.5, 0.1419}, {0.625, 0.226}, {0.75, 0.334}, {1.0, 0.606}};
    for (const auto &[inch, As] : unc)
        EXPECT_NEAR(BoltStressArea(inch * 2.54) / (2.54 * 2.54), As, 0.001) << inch << " in";
    // 12.5 mm: the coarsest pitch up to 1/2 in, 25.4/13 mm: π/4·(12.5 − 0.9743·1.953846)² = 88.17 mm².
    EXPECT_NEAR(BoltStressArea(1.25) * 100, std::numbers::pi / 4 * std::pow(12.5 - 0.9743 * 25.4 / 13, 2), 1e-9);
    EXPECT_LT(BoltStressArea(1.25), BoltStressArea(1.27));
    // αv of EN 1993-1-8 Table 3.4 by class 4.6, 4.8, 5.6, 5.8, 6.8, 8.8, 10.9.
    const double av[] = {0.6, 0.5, 0.6, 0.5, 0.5, 0.6, 0.5};
    for (int i = 0; i < 7; ++i)
        EXPECT_DOUBLE_EQ(BoltShearFactor(i), av[i]) << i;
}

// The thin-sheet bearing of EN 1993-1-3 Table 8.4 is the same for every
// bolt; the group still takes the bolts' shear: class 4.6, Fv,Rd =
// 0.6·40·As/1.25 = 16.18 below Fb,Rd = 2.5·0.952381·51·1.2·0.196/1.25 = 22.85.
TEST(TensionChecksEC3, ThinSheetGroupTakesTheBoltShear)
{
    ScopedScriptedMessages messages;
    TTensionOptions o = baseOptions(CodeEC3);
    o.BoltClassARRAYindex = 0;
    const auto r = run(baseInput(), o);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ThinBearing);
    EXPECT_NEAR(r->v["NtbRd"], 2 * 6 * shearM12(0.6, 40), 1e-9);
    // Class 4.8: αv = 0.5.
    o.BoltClassARRAYindex = 1;
    EXPECT_NEAR(run(baseInput(), o)->v["NtbRd"], 2 * 6 * shearM12(0.5, 40), 1e-9);
}

TEST(TensionChecksAISI, EveryRowUnderEachMethod)
{
    ScopedScriptedMessages messages;
    TTensionInput in = baseInput();
    in.OpeningsAlongMember = true;
    in.Openings = 2;
    // AISI S100 A3.3.2: fya = 36.70826 (see the connection test); U with x̄ = 1.9 + tg/2 = 2.0, Lc = 10:
    // 1/(1.1 + 7/34 + 0.2) = 0.663929; Anetfar = 13.9 − 4·0.196·1.6 = 12.6456;
    // d/t = 6.12 < 10: C = 3, two washers mf = 1;
    // block shear, both channels: Pnbs = min(0.6·35·2Agv + 51·2ant, 0.6·51·2anv + 51·2ant) = 322.4592
    const double fya = 36.70826, U = 1 / (1.1 + 7.0 / 34 + 0.2), Anetfar = 12.6456;
    const double bearing = 3 * 1 * 1.2 * t * 51 * 6;
    const double Pnbs = 0.6 * 35 * 2 * Agv1 + 51 * 2 * ant1;
    EXPECT_NEAR(Pnbs, 322.4592, 1e-4);
    struct Case {
        std::uint8_t method;
        double g, n, r, b, bs; // Ω or φ of each limit state
    };
    const Case cases[] = {{0, 1.67, 2.0, 2.22, 2.5, 2.22}, {1, 0.9, 0.75, 0.65, 0.6, 0.65}, {2, 0.9, 0.75, 0.75, 0.5, 0.75}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.method));
        TTensionOptions o = baseOptions(CodeAISI);
        o.prASDLRFD = c.method;
        const auto r = run(in, o);
        ASSERT_TRUE(r);
        const bool asd = c.method == 0;
        auto avail = [&](double nominal, double factor) { return asd ? nominal / factor : factor * nominal; };
        EXPECT_NEAR(r->rows[1].value, avail(fya * 13.9, c.g), 2e-3);
        EXPECT_NEAR(r->rows[2].value, avail(Anetfar * 51, c.n), Tol);
        EXPECT_NEAR(r->rows[3].value, avail(U * Anet2 * 51, c.r), Tol);
        EXPECT_NEAR(r->rows[4].value, 2 * avail(bearing, c.b), Tol);
        EXPECT_NEAR(r->rows[5].value, avail(Pnbs, c.bs), Tol);
        const char *prefix = asd ? "SF" : "RF";
        EXPECT_DOUBLE_EQ(r->v[QString::fromLatin1(prefix) + "bs"], c.bs);
        EXPECT_FALSE(r->v.has(QString::fromLatin1(asd ? "RFg" : "SFg")));
        EXPECT_NEAR(r->v["Agv"], 2 * Agv1, 1e-9);
        EXPECT_NEAR(r->v["LambdaMaxAI"], 300 / 2.9, 1e-9);
    }
}

TEST(TensionChecksAISI, ConnectionsRowsAndLimits)
{
    ScopedScriptedMessages messages;
    TTensionInput in = baseInput();
    TTensionOptions o = baseOptions(CodeAISI);
    // Staggered lines: U·A_stag; A_stag = 13.080809 (connection test).
    in.Connection = 3;
    auto r = run(in, o);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->rows[3].value, 0.65 * (1 / (1.1 + 7.0 / 34 + 0.2)) * 13.080809 * 51, Tol);
    // Flange and web lines: U = 1, φ = 0.65 on Anet = Ag − 8·t·d0; no block shear for 31.
    in.Connection = 32;
    r = run(in, o);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->v["UU"], 1.0);
    EXPECT_NEAR(r->rows[3].value, 0.65 * (Ag - 8 * t * d0) * 51, Tol);
    // d/t = 12 (t = 0.1): C = 4 − 0.1·12 = 2.8; one washer mf = 0.75.
    in.Connection = 2;
    in.Geometry.tg = 0.1;
    in.Tcoat = 0;
    o.prBoltTwoWashers = false;
    r = run(in, o);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->v["CC"], 2.8, 1e-12);
    EXPECT_DOUBLE_EQ(r->v["mf"], 0.75);
    // One row: the message, no rupture row, the rest made.
    in.n = 1;
    r = run(in, o);
    ASSERT_TRUE(r);
    EXPECT_EQ(texts(messages.boxes), QStringList{TensionTexts::aisiOneRow()});
    EXPECT_FALSE(r->rows[3].performed);
    EXPECT_TRUE(r->rows[4].performed);
    // t = 0.476 passes, 0.477 ends the run.
    messages.boxes.clear();
    in.n = 3;
    in.Geometry.tg = 0.476;
    EXPECT_TRUE(run(in, o));
    in.Geometry.tg = 0.477;
    EXPECT_FALSE(run(in, o));
    EXPECT_EQ(texts(messages.boxes), QStringList{TensionTexts::aisiThickness()});
}

TEST(TensionChecksSP16, RowsAndStrengthBands)
{
    ScopedScriptedMessages messages;
    TTensionInput in = baseInput();
    TTensionOptions o = baseOptions(CodeSP16);
    o.GammaCten = 0.95;
    o.GammaCt = 1.3; // the SP 260 option: not this run's γct
    o.BearingMelnikovInst = true;
    in.OpeningsAlongMember = true;
    in.Openings = 1;
    auto r = run(in, o);
    ASSERT_TRUE(r);
    // Ry = 35/1.05 = 33.333333, Ru = 51/1.05 = 48.571429; Ryn = 35 < 44: γct = 1.1
    const double Ry = 35 / 1.05, Ru = 51 / 1.05;
    EXPECT_DOUBLE_EQ(r->v["GammaCt"], 1.1);
    EXPECT_NEAR(r->rows[1].value, 200 / (Anet2 * Ry * 0.95 * 1.1), 1e-6);
    EXPECT_FALSE(r->rows[2].performed);
    // Bearing: e1/d0 = 2.86, p1/d0 = 3.57 outside the bands: γb = 1 of Table 41, times
    // 0.9 for more than one bolt (note 1); Rbp = 1.35·Ru; N/(Rbp·d·2t·γb·γc·nbolt)
    EXPECT_DOUBLE_EQ(r->v["GammaBTable"], 1.0);
    EXPECT_DOUBLE_EQ(r->v["GammaBBolts"], 0.9);
    EXPECT_DOUBLE_EQ(r->v["GammaBsp16"], 0.9);
    EXPECT_NEAR(r->rows[3].value, 200 / (1.35 * Ru * 1.2 * 2 * t * 0.9 * 0.95 * 6), 1e-6);
    EXPECT_NEAR(r->rows[4].value, 200 / (13.2728 * Ry * 0.95 * 1.1), 1e-6);
    // Melnikov: e1 = 4 ≥ 2d0: Rbp' = 1.48·51; nbolt 6: γb1 = 0.9; e1 < 3d0: γb2 = 0.25·4/1.4 + 0.5
    EXPECT_NEAR(r->rows[5].value, 200 / (1.48 * 51 * 1.2 * 2 * t * 0.9 * (1 / 1.4 + 0.5) * 6), 1e-6);
    EXPECT_NEAR(r->v["GammaB2"], 1 / 1.4 + 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(r->v["GammaMsp"], 1.05);

    // Ryn = 44: Ry and γct = 1.0; Ryn = 44.1: Ru/1.3 and γct = 1.0; 43.9: Ry and 1.1.
    in.fu = 60;
    const struct { double fy, gct; bool ru; } bands[] = {{44, 1.0, false}, {44.1, 1.0, true}, {43.9, 1.1, false}};
    for (const auto &b : bands) {
        SCOPED_TRACE(b.fy);
        in.fy = b.fy;
        r = run(in, o);
        ASSERT_TRUE(r);
        EXPECT_DOUBLE_EQ(r->v["GammaCt"], b.gct);
        EXPECT_EQ(r->RuGoverns, b.ru);
        const double strength = b.ru ? 60 / 1.05 / 1.3 : b.fy / 1.05;
        EXPECT_NEAR(r->rows[1].value, 200 / (Anet2 * strength * 0.95 * b.gct), 1e-6);
    }
}

// SP 16.13330 eq. (187) with Table 41 note 1: a connection of more than one
// bolt takes γb × 0.9. The library pair C200×75×20×2.0 (hg 20, tg 0.2, bg
// 7.5, cg 2, r 0.3, coating 0.004: t = 0.196), fy 35, fu 42, γm 1.05, γc 1,
// d 1.2, d0 1.4; connection 2, n 3 (six bolts through both webs and the
// gusset), e1 3, p1 5, N 150:
//   Ru = 42/1.05 = 40, Rbp = 1.35·40 = 54; e1/d0 = 2.14 > 2, p1/d0 = 3.57 > 2.5: γb = 1 of the bands
//   γb = 0.9·1 = 0.9; N/(Rbp·d·2t·γb·γc·nb) = 150/(54·1.2·0.392·0.9·1·6) = 150/137.168 = 1.0936
//   (without the factor 150/152.409 = 0.984, shown as passing)
// One bolt (connection 1, n 1) keeps the bands' γb: 150/(54·1.2·0.392·1·1·1) = 5.905.
TEST(TensionChecksSP16, BearingOfSeveralBoltsTakesNinetyPercentOfGammaB)
{
    ScopedScriptedMessages messages;
    TTensionInput in = baseInput();
    in.Geometry = {20, 0.2, 7.5, 2, 0.3, 0.0};
    in.fy = 35;
    in.fu = 42;
    in.e1 = 3;
    in.p1 = 5;
    in.N = 150;
    TTensionOptions o = baseOptions(CodeSP16);
    o.GammaM = 1.05;
    o.GammaCten = 1.0;
    auto r = run(in, o);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->v["GammaBTable"], 1.0);
    EXPECT_DOUBLE_EQ(r->v["GammaBBolts"], 0.9);
    EXPECT_DOUBLE_EQ(r->v["GammaBsp16"], 0.9);
    EXPECT_NEAR(r->v["Rbp"], 54, 1e-12);
    EXPECT_NEAR(r->rows[3].value, 150 / (54 * 1.2 * 2 * 0.196 * 0.9 * 1 * 6), 1e-9);
    EXPECT_NEAR(r->rows[3].value, 1.094, 5e-4);

    in.Connection = 1;
    in.n = 1;
    r = run(in, o);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->v["GammaBBolts"], 1.0);
    EXPECT_DOUBLE_EQ(r->v["GammaBsp16"], 1.0);
    EXPECT_NEAR(r->rows[3].value, 150 / (54 * 1.2 * 2 * 0.196), 1e-9);
    EXPECT_TRUE(messages.boxes.shown().isEmpty());
}

TEST(TensionChecksSP16, FormulaSixOfTheFlangeConnection)
{
    ScopedScriptedMessages messages;
    TTensionInput in = baseInput();
    in.Connection = 11;
    TTensionOptions o = baseOptions(CodeSP16);
    o.prCalcTensionFormula_6 = true;
    auto r = run(in, o);
    ASSERT_TRUE(r);
    // n = 3: β = 1.45, γ = 0.36, α = 1; A_out = 4.9283185·t = 0.965950; AnetQuarter = 12.8024/4
    const double gC1 = 1.45 * 0.965950 / 3.2006 + 0.36;
    EXPECT_NEAR(r->v["gC1"], gC1, 1e-5);
    EXPECT_NEAR(r->rows[2].value, 200 / (12.8024 * (51 / 1.05) * gC1 / 1.3), 1e-4);
    // Not below Ryn = 38: not made.
    in.fy = 38;
    in.fu = 52;
    r = run(in, o);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->rows[2].performed);
    // One row: α = 0.85 + 0.15·(e1 − 1.5d0)/(0.5d0); e1 = 1.75·d0 gives 0.925.
    EXPECT_NEAR(FlangeConnectionFactorSP(1, 1.75 * 1.4, 1.4, 1.0, 2.0), (1.7 * 0.5 + 0.05) * 0.925, 1e-12);
    EXPECT_NEAR(FlangeConnectionFactorSP(1, 1.4, 1.4, 1.0, 2.0), (1.7 * 0.5 + 0.05) * 0.65, 1e-12);
    EXPECT_NEAR(FlangeConnectionFactorSP(2, 4, 1.4, 1.0, 2.0), 1.77 * 0.5 + 0.19, 1e-12);
    EXPECT_NEAR(FlangeConnectionFactorSP(7, 4, 1.4, 1.0, 2.0), 1.17 * 0.5 + 0.47, 1e-12);
}

TEST(TensionChecksSP, BearingFactorBands)
{
    ScopedScriptedMessages messages;
    double gB = 0;
    // Ryn = 30, e1 = 1.8·d0, p1 = 2.2·d0: αe = 0.5·1.8 = 0.9, αp = 0.5·2.2 − 0.25 = 0.85
    ASSERT_TRUE(BearingFactorSP(30, 1.8 * 1.4, 2.2 * 1.4, 1.4, gB));
    EXPECT_NEAR(gB, 0.85, 1e-12);
    // Ryn = 24: αe = 0.4·1.8 + 0.2 = 0.92, αp = 0.4·2.2 = 0.88
    ASSERT_TRUE(BearingFactorSP(24, 1.8 * 1.4, 2.2 * 1.4, 1.4, gB));
    EXPECT_NEAR(gB, 0.88, 1e-12);
    // Ryn = 40: γb = 1, but p1 < 3·d0 ends with the p1 message; e1 < 2.5·d0 with the e1 message.
    EXPECT_FALSE(BearingFactorSP(40, 4, 4, 1.4, gB));
    EXPECT_FALSE(BearingFactorSP(40, 3, 5, 1.4, gB));
    // Any strength: p1 < 2·d0 and e1 < 1.5·d0 end.
    EXPECT_FALSE(BearingFactorSP(30, 4, 2.7, 1.4, gB));
    EXPECT_FALSE(BearingFactorSP(30, 2.0, 5, 1.4, gB));
    EXPECT_EQ(texts(messages.boxes), (QStringList{TensionTexts::spP1(), TensionTexts::spE1(), TensionTexts::spP1(),
                                                  TensionTexts::spE1()}));
}

TEST(TensionChecksSP260, RowsNetAtBoltsAndBearing)
{
    ScopedScriptedMessages messages;
    TTensionInput in = baseInput();
    TTensionOptions o = baseOptions(CodeSP260);
    o.GammaCsp260ten = 0.9;
    o.GammaCt = 1.1;
    o.BearingMelnikovInstSP260 = true;
    auto r = run(in, o);
    ASSERT_TRUE(r);
    // Ryn = 35 ≥ 35: γm = 1.05
    const double Ry = 35 / 1.05, Ru = 51 / 1.05;
    EXPECT_DOUBLE_EQ(r->v["GammaMsp"], 1.05);
    EXPECT_NEAR(r->rows[1].value, 200 / (13.9 * Ry * 0.9), 1e-6);
    EXPECT_FALSE(r->rows[2].performed);
    // The net section at the bolts is checked always: N/(Anet·Ry·γc·γct).
    EXPECT_NEAR(r->rows[3].value, 200 / (Anet2 * Ry * 0.9 * 1.1), 1e-6);
    // Bearing: γb = 0.9·1; N/((d/1.13)·Ru·2t·γb·γc·nbolt)
    EXPECT_NEAR(r->v["GammaBsp16"], 0.9, 1e-12);
    EXPECT_NEAR(r->rows[5].value, 200 / ((1.2 / 1.13) * Ru * 2 * t * 0.9 * 0.9 * 6), 1e-6);
    EXPECT_TRUE(r->rows[6].performed);
    EXPECT_TRUE(r->v.has("gammaB1"));
    EXPECT_NEAR(r->v["LambdaMaxSP"], 300 / 2.9, 1e-9);
    // Ryn = 34.9: γm = 1.025.
    in.fy = 34.9;
    r = run(in, o);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->v["GammaMsp"], 1.025);

    // Clause 7.7.2.4 on the flange connection: 1.3·N/(2·AnetQuarter·Ru·γc1·γc)
    in.fy = 35;
    in.Connection = 11;
    o.prCalcTensionSP260_7_7_2_4 = true;
    r = run(in, o);
    ASSERT_TRUE(r);
    const double gC1 = 1.45 * 0.965950 / 3.2006 + 0.36;
    EXPECT_NEAR(r->v["Anetangle"], 6.4012, 1e-9);
    EXPECT_NEAR(r->rows[4].value, 1.3 * 200 / (6.4012 * Ru * gC1 * 0.9), 1e-4);
}

TEST(TensionChecksSP260, QuestionsAndEndingMessages)
{
    ScopedScriptedMessages messages;
    TTensionInput in = baseInput();
    TTensionOptions o = baseOptions(CodeSP260);
    // e1 = 2.5 < 2·d0: the question; No and Cancel end, Yes goes on.
    in.e1 = 2.5;
    messages.boxes.enqueue(MsgResult::No);
    EXPECT_FALSE(run(in, o));
    messages.boxes.enqueue(MsgResult::Cancel);
    EXPECT_FALSE(run(in, o));
    messages.boxes.enqueue(MsgResult::Yes);
    EXPECT_TRUE(run(in, o));
    ASSERT_EQ(messages.boxes.shown().size(), 3);
    for (const MessageRequest &q : messages.boxes.shown()) {
        // The question states its limit: 2·d0 = 2·1.4 = 2.8 cm.
        EXPECT_EQ(q.text, TensionTexts::sp260e1() + QStringLiteral("\nLeast value: e1 = 2·d0 = 2.8 cm"));
        EXPECT_EQ(q.caption, "Velmora");
        EXPECT_EQ(q.buttons, unsigned(mbYes | mbNo | mbCancel));
        EXPECT_EQ(q.icon, MsgIcon::Information);
    }
    // Connection 32 with p2 = hg: no edge distance e2 = 0, the p2 message ends the run.
    messages.boxes.clear();
    in = baseInput();
    in.Connection = 32;
    in.p2 = 20;
    EXPECT_FALSE(run(in, o));
    // The range message names the accepted range: d0 ≤ p2 ≤ hg − 2 = 18 cm.
    EXPECT_EQ(texts(messages.boxes), QStringList{TensionTexts::p2Range() + QStringLiteral("\nAccepted: 1.4 ≤ p2 ≤ 18 cm")});
}
