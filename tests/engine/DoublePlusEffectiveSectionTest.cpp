// Effective sections of the back-to-back channel with double-bent lips in
// uniform compression and major-axis bending. One channel of the pair is the
// single channel with equal sides, reduced by the same rules: where the rules
// of the two coincide (no distortional step in uniform compression, where the
// pair's spring takes each stiffener as its own twin; always in bending,
// where one flange is compressed), the pair has twice the single channel's
// area and major-axis moment and its centroid. The pair's spring in uniform
// compression against a hand calculation written out here.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DoublePlusExportCalls.h"
#include "common/EdgeStiffenerPLUS.h"

namespace korvane::test {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct EffectiveCase {
    const char *name;
    DoublePlusRecordExport pair;
    PlusRecordExport single;
    uint8_t DistFlag;
    int32_t StressMode;
    bool bending;
};

const EffectiveCase kEffectiveCases[] = {
    {"UniformEC_SM0", DoubleLippedChannelPLUSFullEffSectionUniformCompEC, LippedChannelPLUSFullEffSectionUniformCompEC,
     0, 0, false},
    {"UniformEC_SM1", DoubleLippedChannelPLUSFullEffSectionUniformCompEC, LippedChannelPLUSFullEffSectionUniformCompEC,
     0, 1, false},
    {"UniformSP_SM0", DoubleLippedChannelPLUSFullEffSectionUniformCompSP, LippedChannelPLUSFullEffSectionUniformCompSP,
     0, 0, false},
    {"UniformSP_SM1", DoubleLippedChannelPLUSFullEffSectionUniformCompSP, LippedChannelPLUSFullEffSectionUniformCompSP,
     0, 1, false},
    {"BendEC_D0_SM0", DoubleLippedChannelPLUSFullEffSectionBendXEC, LippedChannelPLUSFullEffSectionBendXEC, 0, 0, true},
    {"BendEC_D1_SM0", DoubleLippedChannelPLUSFullEffSectionBendXEC, LippedChannelPLUSFullEffSectionBendXEC, 1, 0, true},
    {"BendEC_D1_SM1", DoubleLippedChannelPLUSFullEffSectionBendXEC, LippedChannelPLUSFullEffSectionBendXEC, 1, 1, true},
    {"BendSP_D0_SM1", DoubleLippedChannelPLUSFullEffSectionBendXSP, LippedChannelPLUSFullEffSectionBendXSP, 0, 1, true},
    {"BendSP_D1_SM0", DoubleLippedChannelPLUSFullEffSectionBendXSP, LippedChannelPLUSFullEffSectionBendXSP, 1, 0, true},
    {"BendSP_D1_SM1", DoubleLippedChannelPLUSFullEffSectionBendXSP, LippedChannelPLUSFullEffSectionBendXSP, 1, 1, true},
};

class DoublePlusEffective : public ::testing::TestWithParam<EffectiveCase> {};

void expectRelative(double expected, double actual, double tolerance, const std::string &what)
{
    EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << what;
}

TEST_P(DoublePlusEffective, IsTwiceTheSingleChannelWhereTheRulesCoincide)
{
    const EffectiveCase &c = GetParam();
    const TGeometryDoubleLippedChannelPLUS g = slenderDoublePlus();
    PlusInputs in;
    in.DistFlag = c.DistFlag;
    in.StressMode = c.StressMode;
    in.SigmaComEd = 30.0;
    const DoublePlusOutputs pair = callDoublePlus(c.pair, g, in);
    const PlusOutputs one = callPlus(c.single, singleOf(g), in);
    const TEffSectionPropertiesDouble &e = pair.eff;
    const TEffSectionPropertiesSingle &s = one.eff;

    ASSERT_EQ(pair.fullyEffective, 0) << "the case must reduce the section";
    EXPECT_EQ(pair.fullyEffective, one.fullyEffective);
    expectRelative(2.0 * s.AAeff, e.AAeff, 1e-12, "AAeff");
    expectRelative(2.0 * s.IIxeff, e.IIxeff, 1e-12, "IIxeff");
    expectRelative(s.XXceff, e.XXceffSingl, 1e-12, "XXceffSingl");
    expectRelative(s.YYceff, e.YYceff, 1e-12, "YYceff");
    const double e0 = g.S / 2.0 + g.tg / 2.0;
    expectRelative(2.0 * (s.IIyeff + s.AAeff * (s.XXceff + e0) * (s.XXceff + e0)), e.IIyeff, 1e-12, "IIyeff");

    // The widths of one channel are the single channel's.
    const TEffGeometryDoubleLippedChannelPLUS &w = pair.geom;
    const TEffGeometryLippedChannelPLUS &sw = one.geom;
    const std::pair<double, double> widths[] = {
        {w.b1e1, sw.b1e1}, {w.b1e2, sw.b1e2}, {w.b1i, sw.b1i}, {w.b2e1, sw.b2e1}, {w.b2e2, sw.b2e2},
        {w.b2i, sw.b2i},   {w.he1, sw.he1},   {w.he2, sw.he2}, {w.hi, sw.hi},     {w.d1e, sw.d1e},
        {w.d1i, sw.d1i},   {w.d2e, sw.d2e},   {w.d2i, sw.d2i}, {w.tred1, sw.tred1}, {w.tred2, sw.tred2}};
    for (std::size_t i = 0; i < std::size(widths); ++i)
        EXPECT_NEAR(widths[i].first, widths[i].second, 1e-13) << "record field " << i + 1;

    // The pair's own fibres and moduli, and the shift of the centroid.
    const double hm = g.hg - g.tg, t = g.tg;
    if (c.bending) {
        EXPECT_DOUBLE_EQ(e.YYdowneff, t / 2.0 + e.YYceff);
        EXPECT_DOUBLE_EQ(e.YYupeff, hm + t - e.YYdowneff);
        // EN 1993-1-5 Table 4.1, ψ < 0: 0.6 of beff next to the neutral axis.
        EXPECT_NEAR(w.he1, 1.5 * w.he2, 1e-14);
        EXPECT_GT(w.hi, 0.0);
        EXPECT_LT(e.eeNy, 0.0);
    } else {
        EXPECT_EQ(e.YYdowneff, pair.gross.YYdown);
        EXPECT_EQ(e.YYupeff, e.YYdowneff);
        EXPECT_NEAR(e.eeNy, 0.0, 1e-12);
    }
    EXPECT_DOUBLE_EQ(e.eeNy, e.YYceff - pair.gross.YYcgg);
    expectRelative(e.IIxeff / e.YYdowneff, e.WWxdowneff, 1e-15, "WWxdowneff");
    expectRelative(e.IIxeff / e.YYupeff, e.WWxupeff, 1e-15, "WWxupeff");
    expectRelative(e.IIyeff / (g.S / 2.0 + g.bg), e.WWyeff, 1e-15, "WWyeff");
}

INSTANTIATE_TEST_SUITE_P(Cases, DoublePlusEffective, ::testing::ValuesIn(kEffectiveCases),
                         [](const ::testing::TestParamInfo<EffectiveCase> &info) { return info.param.name; });

// A stocky pair: nothing reduced, the effective section is the gross one.
TEST(DoublePlusEffective, StockySectionIsFullyEffective)
{
    const TGeometryDoubleLippedChannelPLUS g{10.0, 0.4, 4.0, 1.5, 0.9, 100.0, 0.4, 0.5};
    for (DoublePlusRecordExport f :
         {DoubleLippedChannelPLUSFullEffSectionUniformCompEC, DoubleLippedChannelPLUSFullEffSectionUniformCompSP,
          DoubleLippedChannelPLUSFullEffSectionBendXEC, DoubleLippedChannelPLUSFullEffSectionBendXSP}) {
        const DoublePlusOutputs out = callDoublePlus(f, g);
        EXPECT_EQ(out.fullyEffective, 1);
        expectRelative(out.gross.AAg, out.eff.AAeff, 1e-13, "AAeff");
        expectRelative(out.gross.IIxg, out.eff.IIxeff, 1e-12, "IIxeff");
        expectRelative(out.gross.IIyg, out.eff.IIyeff, 1e-12, "IIyeff");
        EXPECT_NEAR(out.eff.eeNy, 0.0, 1e-12);
        EXPECT_EQ(out.geom.tred1, out.geom.t);
        EXPECT_EQ(out.geom.tred2, out.geom.t);
    }
}

// Uniform compression with the distortional step: EN 1993-1-3 5.5.3.2 on the
// bottom stiffener with K = E·t³/(4(1 − ν²))/(b1²·hm + b1³ + 0.5·b1·b1·hm)
// (kf = 1, the stiffener's own lever b1 = bm − Xs in every term), χd refined
// with the flange and the return at χd·fy/γM0 (EC, StressMode 0), tred =
// χd·t; the top takes the bottom's widths and thickness.
TEST(DoublePlusEffective, UniformCompressionSpringTakesTheStiffenerAsItsOwnTwin)
{
    const TGeometryDoubleLippedChannelPLUS g = slenderDoublePlus();
    const PlusInputs in; // DistFlag 1, StressMode 0, E 21000, ν 0.3, fy 35, γM0 1
    const DoublePlusOutputs pair = callDoublePlus(DoubleLippedChannelPLUSFullEffSectionUniformCompEC, g, in);
    const TEffGeometryDoubleLippedChannelPLUS &r = pair.geom;

    // Section constants of the rounded-corner model, written out.
    const double tg = g.tg, t = tg, rc = g.r + tg / 2.0, ro = g.r + tg;
    const double theta = kPi - g.Alfa3 * kPi / 180.0, u = g.Alfa3 * kPi / 180.0 - kPi / 2.0;
    const double A90 = 1.5708 * rc * t, Ath = theta * rc * t, I90 = 0.149 * rc * rc * rc * t;
    const double Ithx = rc * rc * rc * t
        * ((theta - std::cos(theta) * std::sin(theta)) / 2.0 - std::pow(1.0 - std::cos(theta), 2) / theta);
    const double Ithy = rc * rc * rc * t
        * ((std::cos(theta) * std::sin(theta) + theta) / 2.0 - std::pow(std::sin(theta), 2) / theta);
    const double c90 = rc - rc * std::sin(kPi / 2.0) / (kPi / 2.0);
    const double cthx = rc - rc * std::sin(theta) / theta, cthy = rc * (1.0 - std::cos(theta)) / theta;
    const double cf = g.cg - ro - std::tan(theta / 2.0) * ro;
    const double bm = g.bg - tg, hm = g.hg - tg;
    const double gr11 = rc * (std::tan(kPi / 4.0) - std::sin(kPi / 4.0));
    const double bp = bm - 2.0 * gr11, dp = r.dp;

    // First pass of the plates at fy (rounded slenderness 1.052/√kσ).
    const double root = std::sqrt(in.Fy / in.E);
    const double lamF = 1.052 / 2.0 * bp / t * root, lamD = 1.052 / std::sqrt(0.43) * dp / t * root;
    auto rhoF = [](double l) { return l <= 0.673 ? 1.0 : std::fmin(1.0, (l - 0.22) / (l * l)); };
    auto rhoD = [](double l) { return l <= 0.748 ? 1.0 : std::fmin(1.0, (l - 0.188) / (l * l)); };
    const double atWeb = 0.5 * rhoF(lamF) * bp;
    double atLip = atWeb, de = rhoD(lamD) * dp;

    auto chiOf = [&](double flangePart, double returnPart, double &As) {
        double Is, Xs, Ys;
        EdgeStiffenerPropertiesPLUS(flangePart, returnPart, t, u, gr11, r.gr13, A90, Ath, I90, Ithx, Ithy, r.deltaB11,
                                    r.deltaB13, cf, c90, cthx, cthy, As, Is, Xs, Ys);
        const double b1 = bm - Xs;
        const double K = in.E * t * t * t / (4.0 * (1.0 - in.Nu * in.Nu)) / (b1 * b1 * hm + b1 * b1 * b1 + 0.5 * b1 * b1 * hm);
        const double sigmaCr = 2.0 * std::sqrt(K * in.E * Is) / As;
        const double lamd = std::sqrt(in.Fy / in.GammaM0 / sigmaCr);
        return lamd <= 0.65 ? 1.0 : (lamd < 1.38 ? 1.47 - 0.723 * lamd : 0.66 / lamd);
    };
    double As = 0.0;
    double chi = chiOf(atLip, de, As);
    ASSERT_LT(chi, 1.0) << "the case must iterate";
    for (int pass = 0; pass < 50; ++pass) {
        const double previous = chi;
        atLip = std::fmin(0.5 * std::fmin(rhoF(lamF * std::sqrt(chi)) * bp, bp), bp - atWeb);
        de = std::fmin(rhoD(lamD * std::sqrt(chi)) * dp, dp);
        chi = chiOf(atLip, de, As);
        if (std::fabs(previous - chi) / chi < 0.001)
            break;
    }
    EXPECT_NEAR(r.b1e1, atWeb, 1e-12);
    EXPECT_NEAR(r.b1e2, atLip, 1e-12);
    EXPECT_NEAR(r.d1e, de, 1e-12);
    EXPECT_NEAR(r.tred1, t * chi, 1e-12);
    EXPECT_EQ(r.tred2, r.tred1);
    EXPECT_EQ(r.b2e1, r.b1e1);
    EXPECT_EQ(r.b2e2, r.b1e2);
    EXPECT_EQ(r.b2i, r.b1i);
    EXPECT_EQ(r.d2e, r.d1e);
    EXPECT_EQ(r.d2i, r.d1i);
}

} // namespace
} // namespace korvane::test
