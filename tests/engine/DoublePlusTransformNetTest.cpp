// The back-to-back channel with double-bent lips: drawing records from the
// engine's record, the net section (the pair less the same holes in each
// channel) against the gross section and the area and moment of the holes,
// and the effective-net area against uniform compression and twice the
// single channel's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "DoublePlusExportCalls.h"

namespace korvane::test {
namespace {

// Checks that DoubleLippedChannelPLUStransform copies each effective-geometry field into the field
// of the same name in the uni or add record, and that its outputs do not depend on rc or t.
TEST(DoublePlusTransform, EveryFieldLandsInItsNamesakeAndRcAndTAreNotRead)
{
    // e gets no initialiser; every slot is written below before the transform reads it.
    TEffGeometryDoubleLippedChannelPLUS e;
    // The record is filled through a double pointer over fieldCount slots, so the check treats it
    // as a plain array of doubles.
    double *f = reinterpret_cast<double *>(&e);
    // Each slot gets its own value, (i − 3)·1.25: slot 0 is −3.75, slot 3 is zero, slot 4 is 1.25.
    // A field copied from the wrong source therefore shows as a mismatch.
    for (std::size_t i = 0; i < fieldCount<TEffGeometryDoubleLippedChannelPLUS>(); ++i)
        f[i] = (static_cast<double>(i) - 3.0) * 1.25;
    // With sentinel-filled outputs, a field the transform leaves unwritten keeps the sentinel
    // instead of taking e's value.
    TGeometryEffSectionDoubleLippedChannelPLUSuni uni = sentinelRecord<TGeometryEffSectionDoubleLippedChannelPLUSuni>();
    TGeometrySectionDoubleLippedChannelPLUSAdd add = sentinelRecord<TGeometrySectionDoubleLippedChannelPLUSAdd>();
    DoubleLippedChannelPLUStransform(&e, &uni, &add);
    // Each pair is (output field, source field of the same name); fifteen go to the uni record.
    const std::pair<double, double> uniPairs[] = {
        {uni.d1e, e.d1e},   {uni.d1i, e.d1i}, {uni.b1e1, e.b1e1}, {uni.b1i, e.b1i},     {uni.b1e2, e.b1e2},
        {uni.he1, e.he1},   {uni.hi, e.hi},   {uni.he2, e.he2},   {uni.b2e1, e.b2e1},   {uni.b2i, e.b2i},
        {uni.b2e2, e.b2e2}, {uni.d2e, e.d2e}, {uni.d2i, e.d2i},   {uni.tred1, e.tred1}, {uni.tred2, e.tred2}};
    // Eight pairs for the add record, all read from the same e.
    const std::pair<double, double> addPairs[] = {{add.dp, e.dp},     {add.cp, e.cp},     {add.bp, e.bp},
                                                  {add.hp, e.hp},     {add.gr11, e.gr11}, {add.gr13, e.gr13},
                                                  {add.deltaB11, e.deltaB11}, {add.deltaB13, e.deltaB13}};
    int i = 0;
    for (const auto &[got, want] : uniPairs)
        EXPECT_EQ(got, want) << "Uni field " << i++;
    i = 0;
    for (const auto &[got, want] : addPairs)
        EXPECT_EQ(got, want) << "Add field " << i++;

    // other differs from e only in rc and t.
    TEffGeometryDoubleLippedChannelPLUS other = e;
    other.rc = 99.0;
    other.t = -5.0;
    // uni2 and add2 get no sentinel. The byte comparison below relies on the transform writing
    // every byte of both records, and it then shows that the two changed fields have no effect.
    TGeometryEffSectionDoubleLippedChannelPLUSuni uni2;
    TGeometrySectionDoubleLippedChannelPLUSAdd add2;
    DoubleLippedChannelPLUStransform(&other, &uni2, &add2);
    EXPECT_EQ(std::memcmp(&uni, &uni2, sizeof uni), 0);
    EXPECT_EQ(std::memcmp(&add, &add2, sizeof add), 0);
}

// Every byte is zero, so every hole count, flag and dimension is zero.
TSectionHoleArrangement noHoles()
{
    TSectionHoleArrangement h;
    std::memset(&h, 0, sizeof h);
    return h;
}

// The net record starts as sentinels, so a field the export does not write stays visible. The
// diameters are passed as separate arguments beside the arrangement.
TNetSectionPropertiesDouble netOf(const TSectionHoleArrangement &holes, double Dia0w, double Dia0f, double Tcoat,
                                  const TGeometryDoubleLippedChannelPLUS &g = slenderDoublePlus())
{
    TNetSectionPropertiesDouble net = sentinelRecord<TNetSectionPropertiesDouble>();
    DoubleLippedChannelPLUSNetSectionProperties(&g, &holes, &net, Dia0w, Dia0f, Tcoat);
    return net;
}

// Gross record of the uniform-compression EC export with default inputs and the given coating.
// Every load case writes the same gross record, so this one serves for all of them.
TGrossSectionPropertiesDouble grossOf(const TGeometryDoubleLippedChannelPLUS &g, double Tcoat)
{
    PlusInputs in;
    in.Tcoat = Tcoat;
    return callDoublePlus(DoubleLippedChannelPLUSFullEffSectionUniformCompEC, g, in).gross;
}

// The tolerance is relative to expected, so an expected zero needs an exact match. Here actual
// comes first.
void expectRelative(double actual, double expected, double relative, const char *what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * relative) << what;
}

// The second shape has a zero gap and Alfa3 90, the no-gap, parallel-return form of the gross
// cases.
TEST(DoublePlusNetSection, WithoutHolesEqualsTheGrossSection)
{
    const TGeometryDoubleLippedChannelPLUS shapes[] = {slenderDoublePlus(), {15.0, 0.15, 6.0, 2.2, 1.3, 90.0, 0.3, 0.0}};
    for (const auto &g : shapes) {
        const double Tcoat = 0.004;
        // Diameters are passed but the arrangement has no holes, so they must leave the net
        // section equal to the gross one.
        const TNetSectionPropertiesDouble n = netOf(noHoles(), 1.8, 1.6, Tcoat, g);
        const TGrossSectionPropertiesDouble G = grossOf(g, Tcoat);
        expectRelative(n.AAnet, G.AAg, 1e-13, "AAnet");
        expectRelative(n.XXcnetSingl, G.XXcggSingl, 1e-12, "XXcnetSingl");
        expectRelative(n.IIxnet, G.IIxg, 1e-12, "IIxnet");
        expectRelative(n.IIynet, G.IIyg, 1e-12, "IIynet");
        expectRelative(n.WWynet, G.WWyg, 1e-12, "WWynet");
        expectRelative(n.iiixnet, G.iiixg, 1e-12, "iiixnet");
        // YYcnet is compared with half the core height hg − tg, which is (20 − 0.1)/2 = 9.95 for
        // the slender shape, using an absolute tolerance.
        EXPECT_NEAR(n.YYcnet, (g.hg - g.tg) / 2.0, 1e-12);
        expectRelative(n.YYdownnet, G.YYdown, 1e-12, "YYdownnet");
        expectRelative(n.YYupnet, G.YYup, 1e-12, "YYupnet");
        expectRelative(n.WWxdownnet, G.WWxg, 1e-12, "WWxdownnet");
    }
}

// One web hole at mid-height in each channel: 2·Dia0w·t less area, the
// centroid stays, the major-axis moment loses the hole's own 2·t·D³/12.
TEST(DoublePlusNetSection, OneWebHoleAtMidHeight)
{
    const TGeometryDoubleLippedChannelPLUS g = slenderDoublePlus();
    // Worked numbers: t = 0.1 − 0.004 = 0.096. The two holes take 2·1.8·0.096 = 0.3456 of area and
    // 2·0.096·1.8³/12 = 0.093312 of major-axis moment.
    const double Tcoat = 0.004, t = g.tg - Tcoat, D = 1.8;
    TSectionHoleArrangement holes = noHoles();
    holes.NumberHolesWeb = 1;
    // hg/2 places the hole at mid-height, so no parallel-axis term enters the loss of moment.
    holes.HoleSpacingWeb[0] = g.hg / 2.0;
    holes.dia0w = 5.0; // not read: Dia0w holds
    const TNetSectionPropertiesDouble n = netOf(holes, D, 1.6, Tcoat);
    const TGrossSectionPropertiesDouble G = grossOf(g, Tcoat);
    expectRelative(n.AAnet, G.AAg - 2.0 * D * t, 1e-12, "AAnet");
    EXPECT_NEAR(n.YYcnet, (g.hg - g.tg) / 2.0, 1e-12);
    expectRelative(n.IIxnet, G.IIxg - 2.0 * t * D * D * D / 12.0, 1e-12, "IIxnet");
    // The loss is symmetric about mid-height, so the two moduli stay equal.
    expectRelative(n.WWxdownnet, n.WWxupnet, 1e-12, "moduli");
}

// A hole in the bottom flange only: the centroid rises above mid-height and
// the two moduli part.
TEST(DoublePlusNetSection, BottomFlangeHoleMovesTheCentroidUp)
{
    const TGeometryDoubleLippedChannelPLUS g = slenderDoublePlus();
    // With no coating, t = tg = 0.1, and the two holes of 1.6 take 2·1.6·0.1 = 0.32 of area.
    const double Tcoat = 0.0, t = g.tg, Df = 1.6;
    TSectionHoleArrangement holes = noHoles();
    holes.prHoleFlange1 = 1;
    holes.bh1 = 3.5;
    const TNetSectionPropertiesDouble n = netOf(holes, 1.8, Df, Tcoat);
    const TGrossSectionPropertiesDouble G = grossOf(g, Tcoat);
    expectRelative(n.AAnet, G.AAg - 2.0 * Df * t, 1e-12, "AAnet");
    // Removing material below mid-height lifts the centroid. The bottom fibre then lies farther
    // from it, so the bottom modulus falls below the top one.
    EXPECT_GT(n.YYcnet, (g.hg - g.tg) / 2.0);
    EXPECT_LT(n.WWxdownnet, n.WWxupnet);
}

// The effective-net area: without holes the effective area of the
// uniform-compression record it is given; with holes twice the single
// channel's from its own record (no distortional step, where the two records
// agree). The record's rc and the coating are not read.
TEST(DoublePlusEffNetSection, AgainstUniformCompressionAndTheSingleChannel)
{
    const TGeometryDoubleLippedChannelPLUS g = slenderDoublePlus();
    PlusInputs in;
    // DistFlag 0 skips the distortional step, the case where the single and pair records agree.
    in.DistFlag = 0;
    in.Tcoat = 0.004;
    const DoublePlusOutputs pair = callDoublePlus(DoubleLippedChannelPLUSFullEffSectionUniformCompEC, g, in);
    const PlusOutputs one = callPlus(LippedChannelPLUSFullEffSectionUniformCompEC, singleOf(g), in);
    // The slender shape must come out reduced; otherwise the effective area would equal the gross
    // area and the checks would never reach ineffective zones.
    ASSERT_EQ(pair.fullyEffective, 0);

    // Starting from the sentinel makes an unwritten output fail the comparison.
    double aeff = kSentinel;
    TSectionHoleArrangement holes = noHoles();
    DoubleLippedChannelPLUSEffNetSectionProperties(&g, &pair.geom, &holes, in.Tcoat, &aeff);
    expectRelative(aeff, pair.eff.AAeff, 1e-12, "no holes");

    // Three arrangements: one web hole, two web holes at different heights, and one hole in each
    // flange. Here the diameters come from the arrangement itself.
    TSectionHoleArrangement cases[3] = {noHoles(), noHoles(), noHoles()};
    cases[0].NumberHolesWeb = 1;
    cases[0].HoleSpacingWeb[0] = 4.0;
    cases[0].dia0w = 1.4;
    cases[1].NumberHolesWeb = 2;
    cases[1].HoleSpacingWeb[0] = 3.0;
    cases[1].HoleSpacingWeb[1] = 14.0;
    cases[1].dia0w = 1.4;
    cases[2].prHoleFlange1 = 1;
    cases[2].prHoleFlange2 = 1;
    cases[2].bh1 = 2.0;
    cases[2].bh2 = 5.5;
    cases[2].dia0f = 1.2;
    const TGeometryFullSectionLippedChannelPLUS channel = singleOf(g);
    for (const TSectionHoleArrangement &h : cases) {
        double single = kSentinel;
        LippedChannelPLUSEffNetSectionProperties(&channel, &one.geom, &h, in.Tcoat, &single);
        DoubleLippedChannelPLUSEffNetSectionProperties(&g, &pair.geom, &h, in.Tcoat, &aeff);
        expectRelative(aeff, 2.0 * single, 1e-12, "twice the single channel's");
        // Holes can only remove effective area; the 1e-12 slack absorbs rounding.
        EXPECT_LE(aeff, pair.eff.AAeff * (1.0 + 1e-12)) << "holes take area or lie in ineffective zones";

        // Changing rc and raising the coating to 0.05 must leave the result equal bit for bit.
        TEffGeometryDoubleLippedChannelPLUS alteredRc = pair.geom;
        alteredRc.rc = 7.0;
        double again = kSentinel;
        DoubleLippedChannelPLUSEffNetSectionProperties(&g, &alteredRc, &h, 0.05, &again);
        EXPECT_EQ(again, aeff);
    }
}

} // namespace
} // namespace korvane::test
