// The channel with double-bent lips: drawing records from the engine's effective
// geometry, the net section (gross less bolt holes) against the parallel-axis
// formula, and the effective-net area against the rules of the web and the flanges
// worked out by hand per case.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "PlusExportCalls.h"
#include "common/ArithmeticGuard.h"

namespace korvane::test {
namespace {

TEST(PlusTransform, EveryFieldLandsInItsNamesake)
{
    // Distinct values, zero and negative ones included.
    TEffGeometryLippedChannelPLUS e;
    double *f = reinterpret_cast<double *>(&e);
    for (std::size_t i = 0; i < fieldCount<TEffGeometryLippedChannelPLUS>(); ++i)
        f[i] = (static_cast<double>(i) - 3.0) * 1.25;
    TGeometryEffSectionLippedChannelPLUSuni uni = sentinelRecord<TGeometryEffSectionLippedChannelPLUSuni>();
    TGeometrySectionLippedChannelPLUSAdd add = sentinelRecord<TGeometrySectionLippedChannelPLUSAdd>();
    LippedChannelPLUStransform(&e, &uni, &add);

    const std::pair<double, double> uniPairs[] = {
        {uni.d1e, e.d1e},   {uni.d1i, e.d1i},   {uni.b1e1, e.b1e1}, {uni.b1i, e.b1i},     {uni.b1e2, e.b1e2},
        {uni.he1, e.he1},   {uni.hi, e.hi},     {uni.he2, e.he2},   {uni.b2e1, e.b2e1},   {uni.b2i, e.b2i},
        {uni.b2e2, e.b2e2}, {uni.d2e, e.d2e},   {uni.d2i, e.d2i},   {uni.tred1, e.tred1}, {uni.tred2, e.tred2}};
    const std::pair<double, double> addPairs[] = {
        {add.dp1, e.dp1},   {add.cp1, e.cp1},   {add.bp1, e.bp1},   {add.hp, e.hp},             {add.bp2, e.bp2},
        {add.cp2, e.cp2},   {add.dp2, e.dp2},   {add.rc, e.rc},     {add.t, e.t},               {add.gr11, e.gr11},
        {add.gr13, e.gr13}, {add.gr24, e.gr24}, {add.deltaB11, e.deltaB11}, {add.deltaB13, e.deltaB13},
        {add.deltaB24, e.deltaB24}};
    int i = 0;
    for (const auto &[got, want] : uniPairs)
        EXPECT_EQ(got, want) << "Uni field " << i++;
    i = 0;
    for (const auto &[got, want] : addPairs)
        EXPECT_EQ(got, want) << "Add field " << i++;
}

TSectionHoleArrangement noHoles()
{
    TSectionHoleArrangement h;
    std::memset(&h, 0, sizeof h);
    return h;
}

TNetSectionPropertiesSingle netSection(const TSectionHoleArrangement &holes, double Dia0w, double Dia0f,
                                       double Tcoat = 0.0, const TGeometryFullSectionLippedChannelPLUS &g = slenderPlus())
{
    TNetSectionPropertiesSingle net = sentinelRecord<TNetSectionPropertiesSingle>();
    LippedChannelPLUSNetSectionProperties(&g, &holes, &net, Dia0w, Dia0f, Tcoat);
    return net;
}

TGrossSectionPropertiesSingle grossOf(const TGeometryFullSectionLippedChannelPLUS &g, double Tcoat = 0.0)
{
    PlusInputs in;
    in.Tcoat = Tcoat;
    return callPlus(LippedChannelPLUSFullEffSectionUniformCompEC, g, in).gross;
}

void expectRelative(double actual, double expected, double relative, const char *what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * relative) << what;
}

TEST(PlusNetSection, WithoutHolesEqualsTheGrossSection)
{
    // Two sides of different widths, returns at different angles, a radius and a coating.
    const TGeometryFullSectionLippedChannelPLUS shapes[] = {slenderPlus(),
                                                            {15.0, 0.15, 6.0, 6.5, 1.8, 2.2, 1.0, 1.3, 100.0, 90.0, 0.3}};
    for (const auto &g : shapes) {
        const double Tcoat = 0.004;
        const TNetSectionPropertiesSingle n = netSection(noHoles(), 1.8, 1.6, Tcoat, g);
        const TGrossSectionPropertiesSingle G = grossOf(g, Tcoat);
        const std::pair<const char *, std::pair<double, double>> fields[] = {
            {"A", {n.AAnet, G.AAg}},           {"xc", {n.XXcnet, G.XXcgg}},       {"yc", {n.YYcnet, G.YYcgg}},
            {"Ix", {n.IIxnet, G.IIxg}},        {"Iy", {n.IIynet, G.IIyg}},        {"down", {n.YYdownnet, G.YYdown}},
            {"up", {n.YYupnet, G.YYup}},       {"left", {n.XXleftnet, G.XXgleft}}, {"right", {n.XXrightnet, G.XXgright}},
            {"ix", {n.iiixnet, G.iiixg}},      {"iy", {n.iiiynet, G.iiiyg}},      {"z0", {n.zz0net, G.zz0g}},
            {"Wxdown", {n.WWxdownnet, G.WWxgdown}}, {"Wxup", {n.WWxupnet, G.WWxgup}},
            {"Wyleft", {n.WWyleftnet, G.WWygleft}}, {"Wyright", {n.WWyrightnet, G.WWygright}}};
        for (const auto &[name, v] : fields)
            expectRelative(v.first, v.second, 1e-12, name);
    }
}

// A strip of length len and thickness t removed at (x, y), its length along y (a
// web hole) or along x (a flange hole): the net centroid and second moments by the
// parallel-axis formula.
struct Removed {
    double A, xc, yc, Ix, Iy;
};

Removed removeStrip(const TGrossSectionPropertiesSingle &G, double len, double t, double x, double y, bool alongY)
{
    const double a = len * t;
    const double ownX = alongY ? t * len * len * len / 12.0 : len * t * t * t / 12.0;
    const double ownY = alongY ? len * t * t * t / 12.0 : t * len * len * len / 12.0;
    Removed r;
    r.A = G.AAg - a;
    r.xc = (G.AAg * G.XXcgg - a * x) / r.A;
    r.yc = (G.AAg * G.YYcgg - a * y) / r.A;
    r.Ix = G.IIxg + G.AAg * (G.YYcgg - r.yc) * (G.YYcgg - r.yc) - (ownX + a * (y - r.yc) * (y - r.yc));
    r.Iy = G.IIyg + G.AAg * (G.XXcgg - r.xc) * (G.XXcgg - r.xc) - (ownY + a * (x - r.xc) * (x - r.xc));
    return r;
}

TEST(PlusNetSection, AHoleTakesItsStripOut)
{
    const TGeometryFullSectionLippedChannelPLUS g = slenderPlus();
    const TGrossSectionPropertiesSingle G = grossOf(g);
    const double t = g.tg, D = 1.8, Df = 1.4;

    // One web hole, its centre 6 cm from the outer face of flange 1: on the
    // midline y = 6 − tg/2.
    TSectionHoleArrangement web = noHoles();
    web.NumberHolesWeb = 1;
    web.HoleSpacingWeb[0] = 6.0;
    const TNetSectionPropertiesSingle n1 = netSection(web, D, Df);
    const Removed r1 = removeStrip(G, D, t, 0.0, 6.0 - t / 2.0, true);
    EXPECT_NEAR(n1.AAnet, G.AAg - D * t, 1e-12);
    EXPECT_NEAR(n1.XXcnet, r1.xc, 1e-12);
    EXPECT_NEAR(n1.YYcnet, r1.yc, 1e-12);
    EXPECT_NEAR(n1.IIxnet, r1.Ix, 1e-9);
    EXPECT_NEAR(n1.IIynet, r1.Iy, 1e-9);

    // One hole in flange 1, its centre 3.5 cm from the outer face of the web.
    TSectionHoleArrangement flange = noHoles();
    flange.prHoleFlange1 = 1;
    flange.bh1 = 3.5;
    const TNetSectionPropertiesSingle n2 = netSection(flange, D, Df);
    const Removed r2 = removeStrip(G, Df, t, 3.5 - t / 2.0, 0.0, false);
    EXPECT_NEAR(n2.AAnet, G.AAg - Df * t, 1e-12);
    EXPECT_NEAR(n2.XXcnet, r2.xc, 1e-12);
    EXPECT_NEAR(n2.YYcnet, r2.yc, 1e-12);
    EXPECT_NEAR(n2.IIxnet, r2.Ix, 1e-9);
    EXPECT_NEAR(n2.IIynet, r2.Iy, 1e-9);

    // Flange 2 lies at y = hm.
    TSectionHoleArrangement flange2 = noHoles();
    flange2.prHoleFlange2 = 1;
    flange2.bh2 = 2.5;
    const TNetSectionPropertiesSingle n3 = netSection(flange2, D, Df);
    const Removed r3 = removeStrip(G, Df, t, 2.5 - t / 2.0, g.hg - t, false);
    EXPECT_NEAR(n3.YYcnet, r3.yc, 1e-12);
    EXPECT_NEAR(n3.IIxnet, r3.Ix, 1e-9);

    // Three web holes take three strips.
    TSectionHoleArrangement three = noHoles();
    three.NumberHolesWeb = 3;
    three.HoleSpacingWeb[0] = 4.0;
    three.HoleSpacingWeb[1] = 5.0;
    three.HoleSpacingWeb[2] = 6.0;
    EXPECT_NEAR(netSection(three, D, Df).AAnet, G.AAg - 3 * D * t, 1e-12);
}

TEST(PlusNetSection, TheRecordDiametersTakeNoPartAndACountAboveFourIsRefused)
{
    TSectionHoleArrangement holes = noHoles();
    holes.NumberHolesWeb = 2;
    holes.HoleSpacingWeb[0] = 5.0;
    holes.HoleSpacingWeb[1] = 8.0;
    holes.prHoleFlange1 = holes.prHoleFlange2 = 1;
    holes.bh1 = holes.bh2 = 3.0;
    holes.dia0w = 1.0;
    holes.dia0f = 1.0;
    const TNetSectionPropertiesSingle a = netSection(holes, 1.8, 1.4);
    holes.dia0w = 3.3;
    holes.dia0f = 0.2;
    const TNetSectionPropertiesSingle b = netSection(holes, 1.8, 1.4);
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);

    for (const int32_t count : {-1, 5}) {
        holes.NumberHolesWeb = count;
        TNetSectionPropertiesSingle net = sentinelRecord<TNetSectionPropertiesSingle>();
        const TGeometryFullSectionLippedChannelPLUS g = slenderPlus();
        EXPECT_THROW(LippedChannelPLUSNetSectionProperties(&g, &holes, &net, 1.8, 1.4, 0.0), ArithmeticError);
        EXPECT_EQ(net.AAnet, kSentinel);
        double area = kSentinel;
        const TEffGeometryLippedChannelPLUS e = callPlus(LippedChannelPLUSFullEffSectionUniformCompEC, g).geom;
        EXPECT_THROW(LippedChannelPLUSEffNetSectionProperties(&g, &e, &holes, 0.0, &area), ArithmeticError);
        EXPECT_EQ(area, kSentinel);
    }
}

double effNetArea(const TEffGeometryLippedChannelPLUS &e, const TSectionHoleArrangement &holes,
                  const TGeometryFullSectionLippedChannelPLUS &g = slenderPlus())
{
    double area = kSentinel;
    LippedChannelPLUSEffNetSectionProperties(&g, &e, &holes, 0.0, &area);
    return area;
}

TEST(PlusEffNetSection, WithoutHolesEqualsTheEffectiveArea)
{
    const TGeometryFullSectionLippedChannelPLUS stocky{10.0, 0.3, 5.0, 5.0, 1.5, 1.5, 0.8, 0.8, 90.0, 90.0, 0.2};
    for (const auto &g : {slenderPlus(), stocky}) {
        for (const uint8_t dist : {uint8_t{0}, uint8_t{1}}) {
            PlusInputs in;
            in.DistFlag = dist;
            const PlusOutputs out = callPlus(LippedChannelPLUSFullEffSectionUniformCompEC, g, in);
            expectRelative(effNetArea(out.geom, noHoles(), g), out.eff.AAeff, 1e-12, "AeffNet");
        }
    }
}

// One web hole of a slender web: inside the zone next to flange 1 it takes D·t
// off, inside the ineffective zone nothing.
TEST(PlusEffNetSection, AWebHoleCountsOnlyWhereTheWebIsEffective)
{
    const TGeometryFullSectionLippedChannelPLUS g = slenderPlus();
    const PlusOutputs out = callPlus(LippedChannelPLUSFullEffSectionUniformCompEC, g);
    const auto &e = out.geom;
    ASSERT_GT(e.hi, 0.001);
    const double ro = g.r + g.tg, t = e.t;
    const double zone1 = e.he1 - e.deltaB11; // flat part of he1
    const double D = zone1 / 4.0;

    TSectionHoleArrangement holes = noHoles();
    holes.NumberHolesWeb = 1;
    holes.dia0w = D;
    holes.HoleSpacingWeb[0] = ro + zone1 / 4.0 + D / 2.0; // [zone1/4, zone1/2]
    EXPECT_NEAR(effNetArea(e, holes), out.eff.AAeff - D * t, 1e-12);
    holes.HoleSpacingWeb[0] = ro + zone1 + e.hi / 2.0; // the middle of the ineffective zone
    EXPECT_NEAR(effNetArea(e, holes), out.eff.AAeff, 1e-12);
}

// The web rules on a record whose web zones are set by hand: flat lengths e1 = 5
// next to flange 1, hi = 8.8 ineffective, e2 = 6 next to flange 2 (hf = 19.8), t =
// 0.1. Each row gives the clear distance a from flange 1 to the first hole, the
// diameter, the clear gaps between holes and the web area W/t worked out by hand.
TEST(PlusEffNetSection, WebRulesOfOneToFourHoles)
{
    const TGeometryFullSectionLippedChannelPLUS g = slenderPlus();
    const PlusOutputs out = callPlus(LippedChannelPLUSFullEffSectionUniformCompEC, g);
    TEffGeometryLippedChannelPLUS e = out.geom;
    const double ro = g.r + g.tg, t = e.t, hf = g.hg - 2.0 * ro;
    ASSERT_NEAR(hf, 19.8, 1e-12);
    e.he1 = 5.0 + e.deltaB11;
    e.he2 = 6.0 + e.deltaB11;
    e.hi = 8.8;
    const double base = effNetArea(e, noHoles()); // W = (hf − hi)·t = 11·t
    struct Row {
        const char *what;
        int n;
        double a, D;
        double gaps[3];
        double W;
    };
    const Row rows[] = {
        {"rule 1: inside the zone at flange 1", 1, 1.0, 2.0, {}, 1 + (5 - 3) + 6},
        {"rule 2: from the zone at flange 1 beyond it", 1, 4.0, 2.0, {}, 4 + 6},
        {"rule 3: inside the ineffective zone", 1, 8.0, 2.0, {}, 5 + 6},
        {"rule 4: from the ineffective zone into the zone at flange 2", 1, 13.0, 2.0, {}, 5 + 4.8},
        {"rule 5: inside the zone at flange 2", 1, 15.0, 2.0, {}, 5 + (6 - 4.8) + 2.8},
        {"starting where the zone at flange 2 starts", 1, 13.8, 2.0, {}, 5 + 4},
        // As the rules are written the last that holds (4) counts the hole as
        // steel: 5 + 4.8. The part of the hole in the zone at flange 2 is not steel.
        {"spanning the ineffective zone", 1, 4.0, 11.0, {}, 4 + 4.8},
        {"two holes, neither zone test holds", 2, 1.0, 1.0, {9.8}, 19.8 - 2 - 8.8},
        {"two holes cutting both end zones, the gap inside the ineffective one", 2, 4.0, 1.5, {7.8}, 4 + 5},
        {"three holes beyond both end zones", 3, 6.0, 1.0, {1.0, 1.0}, 19.8 - 8.8},
        {"four holes leave less than nothing: a fifth of the web", 4, 1.0, 3.0, {0.1, 0.1, 0.1}, 0.2 * 19.8},
    };
    for (const Row &r : rows) {
        TSectionHoleArrangement holes = noHoles();
        holes.NumberHolesWeb = r.n;
        holes.dia0w = r.D;
        holes.HoleSpacingWeb[0] = r.a + ro + r.D / 2.0;
        for (int k = 1; k < r.n; ++k)
            holes.HoleSpacingWeb[k] = r.gaps[k - 1] + r.D;
        EXPECT_NEAR(effNetArea(e, holes), base - 11.0 * t + r.W * t, 1e-12) << r.what;
    }

    // A fully effective web loses every hole.
    e.hi = 0.0005;
    e.he2 = hf - 5.0 - e.hi + e.deltaB11;
    TSectionHoleArrangement holes = noHoles();
    holes.NumberHolesWeb = 3;
    holes.dia0w = 1.0;
    holes.HoleSpacingWeb[0] = 6.0;
    holes.HoleSpacingWeb[1] = holes.HoleSpacingWeb[2] = 4.0;
    // (hf − 3·D)·t in place of (hf − hi)·t.
    EXPECT_NEAR(effNetArea(e, holes), effNetArea(e, noHoles()) + (e.hi - 3.0) * t, 1e-12);
}

// A flange hole cuts an effective part back to what lies between the hole and the
// web, or between the hole and the lip; a hole between the two parts costs nothing.
TEST(PlusEffNetSection, FlangeHoles)
{
    const TGeometryFullSectionLippedChannelPLUS g = slenderPlus();
    const PlusOutputs out = callPlus(LippedChannelPLUSFullEffSectionUniformCompEC, g);
    const auto &e = out.geom;
    const double ro = g.r + g.tg, t = e.t, Df = 0.4;
    const double atWeb = e.b1e1 - e.deltaB11, atLip = e.b1e2 - e.deltaB11;
    const double bf1 = g.bg1 - 2.0 * ro;
    ASSERT_GT(bf1 - atWeb - atLip, Df + 0.2); // flange 1 has an ineffective middle

    TSectionHoleArrangement holes = noHoles();
    holes.prHoleFlange1 = 1;
    holes.dia0f = Df;
    holes.bh1 = ro + atWeb + (bf1 - atWeb - atLip) / 2.0; // the middle of the ineffective part
    EXPECT_NEAR(effNetArea(e, holes), out.eff.AAeff, 1e-12);
    holes.bh1 = ro + atWeb / 2.0; // inside the part next to the web: what lies beyond the hole goes
    EXPECT_NEAR(effNetArea(e, holes), out.eff.AAeff - (atWeb - (atWeb / 2.0 - Df / 2.0)) * t, 1e-12);
    holes.bh1 = g.bg1 - ro - atLip / 2.0; // inside the part next to the lip, at tred1
    EXPECT_NEAR(effNetArea(e, holes), out.eff.AAeff - (atLip - (atLip / 2.0 - Df / 2.0)) * e.tred1, 1e-12);
}

} // namespace
} // namespace korvane::test
