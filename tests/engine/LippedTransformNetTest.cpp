// Drawing transforms and the net and effective-net sections of the single
// lipped channel.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>

#include "EngineTestSupport.h"
#include "Korvane.h"
#include "lipped/NetSection.h"

namespace {

using namespace korvane::test;

// Builds a Record whose doubles run first, first + 1, first + 2 and so on in field order, so a
// transform that copies the wrong field shows up as a mismatch. It relies on the record being
// exactly fieldCount<Record>() consecutive doubles, because memcpy copies sizeof r bytes out of
// the array.
template <class Record>
Record numbered(double first)
{
    std::array<double, fieldCount<Record>()> f{};
    for (std::size_t i = 0; i < f.size(); ++i)
        f[i] = first + static_cast<double>(i);
    Record r;
    std::memcpy(&r, f.data(), sizeof r);
    return r;
}

TEST(DrawingTransforms, FieldMappingsOfEveryTransform)
{
    // Starting at 1.0 gives every field its own whole number. The three deltas are then set to
    // distinct small values so that each one's addition can be told apart in the AISI output.
    TEffGeometryLippedChannel e = numbered<TEffGeometryLippedChannel>(1.0);
    e.deltaB = 0.1;
    e.deltaB12 = 0.2;
    e.deltaB22 = 0.3;
    TGeometryEffSectionLippedChannelUni plain{}, aisi{};
    TGeometrySectionLippedChannelAdd addPlain{}, addAisi{};
    LippedChannelTransformC(&e, &plain, &addPlain);
    LippedChannelTransformCAISI(&e, &aisi, &addAisi);
    struct Row {
        double plain, aisi, engine, grows;
    };
    // Each row holds the plain output, the AISI output, the engine field and what the AISI
    // transform is expected to add. 0.1 is deltaB, 0.2 is deltaB12 and 0.3 is deltaB22. For
    // example, c1e gains deltaB12, b2e2 and c2e gain deltaB22, and the inner parts and both
    // reduced thicknesses gain nothing.
    const Row rows[] = {
        {plain.c1e, aisi.c1e, e.c1e, 0.2},   {plain.c1i, aisi.c1i, e.c1i, 0},     {plain.b1e1, aisi.b1e1, e.b1e1, 0.1},
        {plain.b1i, aisi.b1i, e.b1i, 0},     {plain.b1e2, aisi.b1e2, e.b1e2, 0.2}, {plain.he1, aisi.he1, e.he1, 0.1},
        {plain.hi, aisi.hi, e.hi, 0},        {plain.he2, aisi.he2, e.he2, 0.1},   {plain.b2e1, aisi.b2e1, e.b2e1, 0.1},
        {plain.b2i, aisi.b2i, e.b2i, 0},     {plain.b2e2, aisi.b2e2, e.b2e2, 0.3}, {plain.c2e, aisi.c2e, e.c2e, 0.3},
        {plain.c2i, aisi.c2i, e.c2i, 0},     {plain.tred1, aisi.tred1, e.tred1, 0}, {plain.tred2, aisi.tred2, e.tred2, 0},
    };
    for (const Row &r : rows) {
        // The plain transform is expected to copy each value unchanged, so exact equality is
        // checked. The AISI sum goes through a floating-point addition and is compared with
        // DOUBLE_EQ.
        EXPECT_EQ(r.plain, r.engine);
        EXPECT_DOUBLE_EQ(r.aisi, r.engine + r.grows);
    }
    // Both transforms must fill the add record with the notional widths, the three deltas and the
    // four gr values in this field order. memcmp compares the bytes, so any reordering fails.
    const TGeometrySectionLippedChannelAdd expectedAdd{e.cp1, e.bp1, e.hp, e.bp2, e.cp2, e.deltaB, e.deltaB12,
                                                       e.deltaB22, e.gr11, e.gr12, e.gr21, e.gr22};
    EXPECT_EQ(std::memcmp(&addPlain, &expectedAdd, sizeof expectedAdd), 0);
    EXPECT_EQ(std::memcmp(&addAisi, &expectedAdd, sizeof expectedAdd), 0);

    // Major-axis bending: flange 1 and lip 1 whole, tred1 the nominal thickness.
    TEffGeometryLippedChannelBend b = numbered<TEffGeometryLippedChannelBend>(1.0);
    // With bp1 = 6 the whole flange 1 is expected to split into two halves of 3.0, with no
    // ineffective part.
    b.bp1 = 6.0;
    b.deltaB = 0.1;
    b.deltaB22 = 0.3;
    // tg = 0.25 is the nominal thickness that tred1 must take in the bending transforms.
    const TGeometryFullSectionLippedChannel g{20, 0.25, 7, 6, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3};
    for (bool isAisi : {false, true}) {
        TGeometryEffSectionLippedChannelUni u{};
        TGeometrySectionLippedChannelAdd a{};
        (isAisi ? LippedChannelTransformAISI : LippedChannelTransform)(&g, &b, &u, &a);
        // These are the additions expected from the AISI bending transform. deltaB goes to the web
        // parts and to b2e1, and deltaB22 goes to b2e2 and c2e. Both are zero for the plain
        // transform. deltaB12 does not appear because flange 1 and lip 1 are taken whole.
        const double d = isAisi ? 0.1 : 0.0, d22 = isAisi ? 0.3 : 0.0;
        EXPECT_EQ(u.b1e1, 3.0);
        EXPECT_EQ(u.b1e2, 3.0);
        EXPECT_EQ(u.b1i, 0.0);
        // Lip 1 is taken whole as cp1 with no delta, even under AISI.
        EXPECT_EQ(u.c1e, b.cp1);
        EXPECT_EQ(u.c1i, 0.0);
        EXPECT_EQ(u.tred1, g.tg);
        EXPECT_EQ(u.tred2, b.tred2);
        EXPECT_DOUBLE_EQ(u.he1, b.he1 + d);
        EXPECT_DOUBLE_EQ(u.he2, b.he2 + d);
        EXPECT_DOUBLE_EQ(u.b2e1, b.b2e1 + d);
        EXPECT_DOUBLE_EQ(u.b2e2, b.b2e2 + d22);
        EXPECT_DOUBLE_EQ(u.c2e, b.c2e + d22);
        EXPECT_EQ(u.hi, b.hi);
        EXPECT_EQ(a.gr22, b.gr22);
    }

    // Double channel: the eight effective widths grow by deltaB.
    TEffGeometryDoubleLippedChannel dd = numbered<TEffGeometryDoubleLippedChannel>(1.0);
    // 0.15 differs from every numbered value, so an addition in the wrong place cannot cancel out.
    dd.deltaB = 0.15;
    TGeometryEffDoubleLippedChannelUni du{}, dp{};
    TGeometryEffDoubleLippedChannelAdd da{}, dpa{};
    DoubleLippedChannelTransformAISI(&dd, &du, &da);
    DoubleLippedChannelTransform(&dd, &dp, &dpa);
    // The inputs are listed in the output record's field order, because fieldsOf(du) and
    // fieldsOf(dp) are indexed against this array. grows marks the eight outer effective parts.
    // Inner parts and thicknesses are left unchanged.
    const std::array<double, 15> in{dd.b1e1, dd.b1e2, dd.b1i, dd.b2e1, dd.b2e2, dd.b2i, dd.he1, dd.he2,
                                    dd.hi,   dd.c1e,  dd.c1i, dd.c2e,  dd.c2i,  dd.tred1, dd.tred2};
    const std::array<bool, 15> grows{true, true, false, true, true, false, true, true, false, true, false, true,
                                     false, false, false};
    const auto outA = fieldsOf(du), outP = fieldsOf(dp);
    for (std::size_t i = 0; i < in.size(); ++i) {
        // The plain double-channel transform must copy all fifteen values exactly, and the
        // streamed index names a failing field.
        EXPECT_EQ(outP[i], in[i]) << i;
        EXPECT_DOUBLE_EQ(outA[i], in[i] + (grows[i] ? 0.15 : 0.0)) << i;
    }
    EXPECT_EQ(da.deltaB, 0.15);
    EXPECT_EQ(dpa.gr, dd.gr);
}

// The AISI transform is called with its output pointing into the same storage as its input. The
// result must match the separate-storage call byte for byte, so the transform must read each input
// before it overwrites that position.
TEST(DrawingTransforms, OutputMayShareTheInputsStorage)
{
    // Starting at 0.5 gives values that are not whole numbers, unlike the other tests.
    const TEffGeometryLippedChannel e = numbered<TEffGeometryLippedChannel>(0.5);
    TGeometryEffSectionLippedChannelUni uni{};
    TGeometrySectionLippedChannelAdd add{};
    LippedChannelTransformCAISI(&e, &uni, &add);
    // alignas lets the buffer be reinterpreted as both records with the alignment of double.
    alignas(double) unsigned char buffer[sizeof(TEffGeometryLippedChannel)];
    std::memcpy(buffer, &e, sizeof e);
    auto *shared = reinterpret_cast<TEffGeometryLippedChannel *>(buffer);
    TGeometrySectionLippedChannelAdd add2{};
    LippedChannelTransformCAISI(shared, reinterpret_cast<TGeometryEffSectionLippedChannelUni *>(buffer), &add2);
    // Only the first sizeof uni bytes of the buffer are compared with the separately computed
    // output.
    EXPECT_EQ(std::memcmp(buffer, &uni, sizeof uni), 0);
    EXPECT_EQ(std::memcmp(&add2, &add, sizeof add), 0);
}

// With equal web corners, the AISI widths and the corner parts add up to the
// notional widths after every AISI procedure.
TEST(DrawingTransforms, AisiWidthsAddUpToTheNotionalWidths)
{
    const TGeometryFullSectionLippedChannel g{20, 0.15, 7, 6, 2, 1.8, 80, 100, 0.3, 0.25, 0.3, 0.2};
    const THoleDataAISI holes{0, 1.4, 4.0, 50.0, 0};
    using Export = void (*)(const TGeometryFullSectionLippedChannel *, uint8_t, const THoleDataAISI *, double, double,
                            double, double, TGrossSectionPropertiesSingle *, TEffGeometryLippedChannel *, int32_t *,
                            TEffSectionPropertiesSingle *);
    // The four exports share one signature, so they can be looped through a function pointer. Each
    // fills an effective-geometry record that is then passed through the channel AISI transform.
    for (Export fn : {LippedChannelFullEffSectionUniformCompAISI, LippedChannelFullEffSectionBendYcomprLipAISI,
                      LippedChannelFullEffSectionBendYcomprWebAISI, LippedChannelFullEffSectionBendYcomprWebAISI_}) {
        TGrossSectionPropertiesSingle gross{};
        TEffGeometryLippedChannel e{};
        int32_t full = 0;
        TEffSectionPropertiesSingle eff{};
        fn(&g, 0, &holes, 20300, 0.3, 30.0, 0.0, &gross, &e, &full, &eff);
        TGeometryEffSectionLippedChannelUni u{};
        TGeometrySectionLippedChannelAdd a{};
        LippedChannelTransformCAISI(&e, &u, &a);
        // The absolute tolerance of 1e-12 allows only rounding between the effective parts plus
        // their AISI deltas and the notional widths.
        EXPECT_NEAR(u.c1e + u.c1i, a.cp1, 1e-12);
        EXPECT_NEAR(u.b1e1 + u.b1i + u.b1e2, a.bp1, 1e-12);
        EXPECT_NEAR(u.he1 + u.hi + u.he2, a.hp, 1e-12);
        EXPECT_NEAR(u.b2e1 + u.b2i + u.b2e2, a.bp2, 1e-12);
        EXPECT_NEAR(u.c2e + u.c2i, a.cp2, 1e-12);
    }
    TGrossSectionPropertiesSingle gross{};
    TEffGeometryLippedChannelBend e{};
    int32_t full = 0;
    TEffSectionPropertiesSingle eff{};
    // The major-axis bending export takes a different argument order and fills a bend record, so
    // it runs separately through LippedChannelTransformAISI. Only flange 2 and lip 2 are checked,
    // since that transform takes flange 1 and lip 1 whole.
    LippedChannelFullEffSectionBendXAISI(&g, 1, 0, 20300, 0.3, 30.0, 0.0, &holes, &gross, &e, &full, &eff);
    TGeometryEffSectionLippedChannelUni u{};
    TGeometrySectionLippedChannelAdd a{};
    LippedChannelTransformAISI(&g, &e, &u, &a);
    EXPECT_NEAR(u.b2e1 + u.b2i + u.b2e2, a.bp2, 1e-12);
    EXPECT_NEAR(u.c2e + u.c2i, a.cp2, 1e-12);
}

// ---------------------------------------------------------------- net section

TSectionHoleArrangement noHoles()
{
    // The arrangement is value-initialised, so it has no holes. Only the two diameters are set, to
    // the same 1.4 that the no-hole test passes as Dw and Df.
    TSectionHoleArrangement h{};
    h.dia0w = 1.4;
    h.dia0f = 1.4;
    return h;
}

TEST(LippedNetSection, WithoutHolesEqualsTheGrossSection)
{
    // Three lip angles, equal on both sides, check that an angled lip does not upset the net
    // calculation.
    for (double alfa : {60.0, 90.0, 120.0}) {
        SCOPED_TRACE(alfa);
        const TGeometryFullSectionLippedChannel g{20, 0.2, 7, 6, 2, 1.8, alfa, alfa, 0.3, 0.25, 0.35, 0.2};
        // The same coating goes to the gross and the net calculation, so both work on the same
        // core thickness.
        const double tcoat = 0.004;
        TGrossSectionPropertiesSingle gross{};
        TEffGeometryLippedChannel e{};
        int32_t full = 0;
        TEffSectionPropertiesSingle eff{};
        LippedChannelFullEffSectionUniformCompEC(&g, 1, 0, 20300, 0.3, 35, 1, 35, tcoat, &gross, &e, &full, &eff);
        const TSectionHoleArrangement h = noHoles();
        // The net record starts filled with the support's sentinel, so any field the routine
        // leaves unwritten fails the comparison.
        TNetSectionPropertiesSingle net = sentinelRecord<TNetSectionPropertiesSingle>();
        LippedChannelNetSectionProperties(&g, &h, &net, 1.4, 1.4, tcoat);
        // Each net field is paired with its gross counterpart and held to a relative 1e-12.
        const std::array<std::pair<double, double>, 11> pairs{{{net.AAnet, gross.AAg},
                                                               {net.XXcnet, gross.XXcgg},
                                                               {net.YYcnet, gross.YYcgg},
                                                               {net.IIxnet, gross.IIxg},
                                                               {net.IIynet, gross.IIyg},
                                                               {net.YYdownnet, gross.YYdown},
                                                               {net.YYupnet, gross.YYup},
                                                               {net.XXleftnet, gross.XXgleft},
                                                               {net.XXrightnet, gross.XXgright},
                                                               {net.WWxdownnet, gross.WWxgdown},
                                                               {net.WWyrightnet, gross.WWygright}}};
        for (std::size_t i = 0; i < pairs.size(); ++i)
            EXPECT_NEAR(pairs[i].first, pairs[i].second, 1e-12 * std::fabs(pairs[i].second)) << i;
    }
}

// The gross section less one strip t·D per hole, by superposition.
TEST(LippedNetSection, HolesTakeTheirStripsOff)
{
    // A square section with equal radii. t below repeats tg because the coating is zero, so each
    // strip is as thick as the plate.
    const TGeometryFullSectionLippedChannel g{20, 0.2, 7, 6, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3};
    const double t = 0.2;
    TGrossSectionPropertiesSingle gross{};
    TEffGeometryLippedChannel e{};
    int32_t full = 0;
    TEffSectionPropertiesSingle eff{};
    LippedChannelFullEffSectionUniformCompEC(&g, 1, 0, 20300, 0.3, 35, 1, 35, 0.0, &gross, &e, &full, &eff);
    TSectionHoleArrangement h = noHoles();
    // The web-hole spacings accumulate: the holes sit at 4, 9 and 15 from the end. Subtracting
    // tg/2 = 0.1 gives y = 3.9, 8.9 and 14.9.
    h.NumberHolesWeb = 3;
    h.HoleSpacingWeb[0] = 4.0;
    h.HoleSpacingWeb[1] = 5.0;
    h.HoleSpacingWeb[2] = 6.0;
    h.prHoleFlange1 = 1;
    h.bh1 = 4.0;
    // Different web and flange diameters make a swap of Dw and Df show up.
    const double Dw = 1.6, Df = 1.2;
    TNetSectionPropertiesSingle net{};
    LippedChannelNetSectionProperties(&g, &h, &net, Dw, Df, 0.0);
    // Strips: web holes at y = s1 − tg/2, +s2, +s3 on x = 0; the flange hole at x = bh − tg/2 on y = 0.
    struct Strip {
        double A, x, y, ownX, ownY;
    };
    // Each strip gives its area, centroid and own second moments. A web strip is Dw tall along y,
    // so its own Ix is t·Dw³/12. A flange strip is Df wide along x, so its own Iy is t·Df³/12.
    const Strip strips[] = {
        {t * Dw, 0, 4.0 - 0.1, t * Dw * Dw * Dw / 12, Dw * t * t * t / 12},
        {t * Dw, 0, 9.0 - 0.1, t * Dw * Dw * Dw / 12, Dw * t * t * t / 12},
        {t * Dw, 0, 15.0 - 0.1, t * Dw * Dw * Dw / 12, Dw * t * t * t / 12},
        {t * Df, 4.0 - 0.1, 0, Df * t * t * t / 12, t * Df * Df * Df / 12},
    };
    // The gross section is moved to the origin as first moments and origin second moments (I +
    // A·c²), so that strips can be subtracted directly.
    double A = gross.AAg, Sx = gross.AAg * gross.XXcgg, Sy = gross.AAg * gross.YYcgg;
    double Ixo = gross.IIxg + gross.AAg * gross.YYcgg * gross.YYcgg;
    double Iyo = gross.IIyg + gross.AAg * gross.XXcgg * gross.XXcgg;
    for (const Strip &s : strips) {
        A -= s.A;
        Sx -= s.A * s.x;
        Sy -= s.A * s.y;
        Ixo -= s.A * s.y * s.y + s.ownX;
        Iyo -= s.A * s.x * s.x + s.ownY;
    }
    // The results return to the net centroid by the parallel-axis rule, I = Io − A·c².
    const double xc = Sx / A, yc = Sy / A;
    EXPECT_NEAR(net.AAnet, A, 1e-12 * A);
    EXPECT_NEAR(net.XXcnet, xc, 1e-11);
    EXPECT_NEAR(net.YYcnet, yc, 1e-11);
    EXPECT_NEAR(net.IIxnet, Ixo - A * yc * yc, 1e-10 * net.IIxnet);
    EXPECT_NEAR(net.IIynet, Iyo - A * xc * xc, 1e-10 * net.IIynet);
    // The net section modulus must be IIxnet divided by YYupnet, with no further rounding.
    EXPECT_DOUBLE_EQ(net.WWxupnet, net.IIxnet / net.YYupnet);
}

TEST(LippedNetSection, WebHoleCountOutsideTheArrangementIsAnInvalidOperation)
{
    const TGeometryFullSectionLippedChannel g{20, 0.2, 7, 6, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3};
    TSectionHoleArrangement h = noHoles();
    // A web-hole count of 5 and one of −1 must both be refused by throwing ArithmeticError, in the
    // net and in the effective-net routines.
    h.NumberHolesWeb = 5;
    TNetSectionPropertiesSingle net{};
    EXPECT_THROW(LippedChannelNetSectionProperties(&g, &h, &net, 1.4, 1.4, 0.0), korvane::ArithmeticError);
    TEffGeometryLippedChannel e{};
    double a = 0;
    h.NumberHolesWeb = -1;
    EXPECT_THROW(LippedChannelEffNetSectionProperties(&g, &e, &h, 0.0, &a), korvane::ArithmeticError);
}

// One web hole in a web of flat height 20 with effective parts e1 (from
// flange 1) and e2 (from flange 2): the web area in units of t, worked out
// by hand per case.
TEST(LippedEffNetSection, OneWebHole)
{
    // The web runs from flange 1 as e1, then the ineffective hi, then e2, with e1 + hi + e2 = 20.
    // The hole starts a1 from flange 1 and is D long. Row 1 keeps 1 before the hole, 5 − 3 = 2
    // after it, and all 6 of e2, giving 9. Row 4 has the hole at 13..15 with e2 starting at 14, so
    // it keeps 5 + (20 − 15) = 10.
    struct Row {
        const char *where;
        double e1, hi, e2, a1, D, expected;
    };
    const Row rows[] = {
        {"inside the zone at flange 1", 5, 9, 6, 1, 2, 1 + 2 + 6},
        {"from the zone at flange 1 into the ineffective zone", 5, 9, 6, 4, 2, 4 + 6},
        {"inside the ineffective zone", 5, 9, 6, 8, 2, 5 + 6},
        {"from the ineffective zone into the zone at flange 2", 5, 9, 6, 13, 2, 5 + 5},
        {"inside the zone at flange 2", 5, 9, 6, 16, 2, 5 + 2 + 2},
        {"spanning the ineffective zone", 5, 3, 12, 4, 5, 4 + 11},
        {"edge on the boundary of the zone at flange 2", 5, 9, 6, 12, 2, 5 + 6},
    };
    for (const Row &r : rows) {
        korvane::lipped::NetWeb web{};
        web.hf = 20;
        web.hi = r.hi;
        web.e1 = r.e1;
        web.e2 = r.e2;
        web.t = 0.1;
        web.D = r.D;
        web.n = 1;
        web.a1 = r.a1;
        // a2 is the remaining length beyond the hole, so a1 + D + a2 always equals the flat height
        // of 20.
        web.a2 = 20 - r.a1 - r.D;
        // Each expected value is in units of t and is scaled by t = 0.1 before comparison.
        EXPECT_NEAR(static_cast<double>(korvane::lipped::effectiveNetWebArea(web)), r.expected * 0.1, 1e-12)
            << r.where;
    }
}

TEST(LippedEffNetSection, SeveralHolesAndAWholeWeb)
{
    korvane::lipped::NetWeb web{};
    web.hf = 20;
    web.t = 0.1;
    web.D = 2;
    web.n = 3;
    // With hi close to zero the web counts as whole, and three holes of 2 leave (20 − 6)·0.1 =
    // 1.4.
    web.hi = 0.0005; // fully effective
    web.e1 = web.e2 = 10;
    EXPECT_NEAR(static_cast<double>(korvane::lipped::effectiveNetWebArea(web)), (20 - 3 * 2) * 0.1, 1e-12);
    // Two holes, default area negative, neither zone test holds: a fifth of the web.
    web.n = 2;
    web.hi = 19;
    web.D = 1;
    web.e1 = 0.4;
    web.e2 = 0.6;
    web.a1 = 0.2; // a1 ≤ e1
    web.a2 = 0.8; // a2 > e2
    web.m = 17;
    // A fifth of 20 times t = 0.1 is 0.4.
    EXPECT_NEAR(static_cast<double>(korvane::lipped::effectiveNetWebArea(web)), 0.2 * 20 * 0.1, 1e-12);
}

TEST(LippedEffNetSection, WithoutHolesEqualsTheEffectiveArea)
{
    // The thin wall of 0.1 makes the section slender, and the ASSERT on full makes sure the
    // section really is reduced. Otherwise the comparison would only re-check the gross area.
    const TGeometryFullSectionLippedChannel g{20, 0.1, 7, 6, 2, 2, 90, 90, 0.2, 0.2, 0.2, 0.2};
    TGrossSectionPropertiesSingle gross{};
    TEffGeometryLippedChannel e{};
    int32_t full = 0;
    TEffSectionPropertiesSingle eff{};
    LippedChannelFullEffSectionUniformCompEC(&g, 1, 0, 21000, 0.3, 35, 1, 35, 0.0, &gross, &e, &full, &eff);
    ASSERT_EQ(full, 0);
    const TSectionHoleArrangement h = noHoles();
    double a = 0;
    // With no holes, the effective-net area must equal the effective area to a relative 1e-12.
    LippedChannelEffNetSectionProperties(&g, &e, &h, 0.0, &a);
    EXPECT_NEAR(a, eff.AAeff, 1e-12 * eff.AAeff);
}

} // namespace
