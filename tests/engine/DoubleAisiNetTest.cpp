// AISI effective sections and net sections of the double lipped channel:
// the identities with the single lipped channel that is one channel of the
// pair, the symmetric bending case, the hole limits of the C-section web,
// and the net section without holes as the gross section.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "DoubleExportCalls.h"
#include "EngineTestSupport.h"

namespace korvane {
namespace {

using test::kSentinel;
using test::kSentinelFlag;

const TGeometryDoubleLippedChannel kSlender{20.0, 0.1, 7.0, 2.0, 0.0, 1.0};
const TGeometryDoubleLippedChannel kRounded{25.0, 0.15, 8.0, 2.5, 0.3, 0.6};
const TGeometryDoubleLippedChannel kStocky{10.0, 0.3, 5.0, 1.5, 0.3, 0.0};
// The elastic modulus and Poisson ratio passed to every AISI call. They are in the same stress
// units as F.
constexpr double E = 21000.0, Nu = 0.3;

// The tolerance scales with |expected|, so an expected value of zero passes only on an exact
// match.
void expectRelative(double actual, double expected, double relative, const std::string &what)
{
    EXPECT_NEAR(actual, expected, relative * std::fabs(expected)) << what;
}

// Every output starts at the sentinel, so a test can tell which fields a call wrote and which it
// left as the caller had them.
struct AisiDouble {
    TEffGeometryDoubleLippedChannel geom = test::sentinelRecord<TEffGeometryDoubleLippedChannel>();
    TGrossSectionPropertiesDouble gross = test::sentinelRecord<TGrossSectionPropertiesDouble>();
    int32_t fullyEffective = kSentinelFlag;
    TEffSectionPropertiesDouble eff = test::sentinelRecord<TEffSectionPropertiesDouble>();
};

// A hole count of 1 goes with the given record. Without holes the count is 0 and a
// zero-initialised record is passed, so the call never receives a null hole pointer.
AisiDouble uniformAisi(const TGeometryDoubleLippedChannel &g, double F, const THoleDataAISI *holes = nullptr)
{
    AisiDouble out;
    const THoleDataAISI none{};
    DoubleLippedChannelFullEffSectionUniformCompAISI(&g, holes ? 1 : 0, holes ? holes : &none, E, Nu, F, 0.0, &out.geom,
                                                     &out.gross, &out.fullyEffective, &out.eff);
    return out;
}

// The bending export takes its arguments in another order than the uniform one: the hole count
// comes before E and ν, and the hole record comes after the stress.
AisiDouble bendingAisi(const TGeometryDoubleLippedChannel &g, double F, const THoleDataAISI *holes = nullptr)
{
    AisiDouble out;
    const THoleDataAISI none{};
    DoubleLippedChannelFullEffSectionBendXAISI(&g, 7, holes ? 1 : 0, E, Nu, F, 0.0, holes ? holes : &none, &out.geom,
                                               &out.gross, &out.fullyEffective, &out.eff);
    return out;
}

// ---------------------------------------------------------------------------
// AISI
// ---------------------------------------------------------------------------

TEST(DoubleLippedAisi, TwiceTheSingleChannel)
{
    // Hole records in the order type, depth dh, length Lh, spacing s, then a zero field. A
    // circular hole is type 0 with no length, and the slot is type 1.
    const THoleDataAISI circular{0, 2.0, 0.0, 60.0, 0};
    const THoleDataAISI slot{1, 2.5, 8.0, 60.0, 0};
    for (const TGeometryDoubleLippedChannel &g : {kSlender, kRounded, kStocky}) {
        // The cast gives the initializer list one pointer type, so the null case can sit beside
        // the two hole records.
        for (const THoleDataAISI *holes : {static_cast<const THoleDataAISI *>(nullptr), &circular, &slot}) {
            SCOPED_TRACE(std::to_string(g.hg) + (holes ? " holes " + std::to_string(holes->TypeHole) : " no holes"));
            // The single channel that is one channel of the pair. Each pair result is checked
            // against twice its value.
            const TGeometryFullSectionLippedChannel single = test::componentChannel(g);
            const THoleDataAISI none{};
            TGrossSectionPropertiesSingle sg;
            TEffGeometryLippedChannel se;
            int32_t sfe = 0;
            TEffSectionPropertiesSingle sp;
            LippedChannelFullEffSectionUniformCompAISI(&single, holes ? 1 : 0, holes ? holes : &none, E, Nu, 30.0, 0.0,
                                                       &sg, &se, &sfe, &sp);
            const AisiDouble d = uniformAisi(g, 30.0, holes);
            // In uniform compression the pair's effective area is twice the single channel's to
            // rounding, with or without holes.
            expectRelative(d.eff.AAeff, 2.0 * sp.AAeff, 1e-12, "uniform AAeff");
            EXPECT_EQ(d.fullyEffective, sfe);
            // eeNy is the shift of the effective centroid from the gross one. It is checked here
            // as exactly that difference.
            EXPECT_DOUBLE_EQ(d.eff.eeNy, d.eff.YYceff - d.gross.YYcgg);
        }
        // Bending: modulus of the compressed fibre and second moment, the
        // corner moments of the two models apart.
        SCOPED_TRACE(g.hg);
        const TGeometryFullSectionLippedChannel single = test::componentChannel(g);
        const THoleDataAISI none{};
        TGrossSectionPropertiesSingle sg;
        TEffGeometryLippedChannelBend se;
        int32_t sfe = 0;
        TEffSectionPropertiesSingle sp;
        // The single bending call has no holes; its two zero integers are passed through as given.
        LippedChannelFullEffSectionBendXAISI(&single, 0, 0, E, Nu, 30.0, 0.0, &none, &sg, &se, &sfe, &sp);
        const AisiDouble d = bendingAisi(g, 30.0);
        // Only 1e-3 here, since the corner moments of the two models differ.
        expectRelative(d.eff.WWxupeff, 2.0 * sp.WWxupeff, 1e-3, "Se");
        expectRelative(d.eff.IIxeff, 2.0 * sp.IIxeff, 1e-3, "Ieff");
    }
}

// w/t within 0.328·S, lip and web whole, hg/bg ≤ 4: the simplified section
// is symmetric, so ψ = 1, hc = h/2, and the split gives he2 = he1 = h/4 with
// 3h/4 of the web next to flange 1: the gross section.
TEST(DoubleLippedAisi, SymmetricBendingCase)
{
    const AisiDouble d = bendingAisi(kStocky, 10.0);
    // The flat web between the corners: 10 − 2(0.3 + 0.3) = 8.8. So he1 = he2 = 2.2 and nothing of
    // the web is lost.
    const double h = kStocky.hg - 2.0 * (kStocky.r + kStocky.tg);
    EXPECT_NEAR(d.geom.he2, h / 4.0, 1e-12);
    EXPECT_NEAR(d.geom.he1, h / 4.0, 1e-12);
    EXPECT_EQ(d.geom.hi, 0.0);
    EXPECT_EQ(d.fullyEffective, 1);
    expectRelative(d.eff.AAeff, d.gross.AAg, 1e-12, "AAeff");
    expectRelative(d.eff.IIxeff, d.gross.IIxg, 1e-12, "Ieff");
    // A fully effective symmetric section keeps the gross centroid, so the shift is zero.
    EXPECT_NEAR(d.eff.eeNy, 0.0, 1e-12);

    const AisiDouble u = uniformAisi(kStocky, 10.0);
    EXPECT_EQ(u.fullyEffective, 1);
    expectRelative(u.eff.IIxeff, u.gross.IIxg, 1e-12, "uniform Ieff");
    expectRelative(u.eff.IIyeff, u.gross.IIyg, 1e-12, "uniform IIyeff");
}

// The C-section web with holes in bending: below dh/h = 0.38 the holes are
// ignored; within the limits the strip rule makes he2 + hi = c + dh (c the
// strip beside the hole); outside them the holes message. A hole type that
// is neither shape is refused with the hole-input message before any width,
// whatever its depth.
TEST(DoubleLippedAisi, WebHoleLimitsInBending)
{
    // h = 30, t = 0.15: h/t = 200; and a shallower web h = 15.
    const TGeometryDoubleLippedChannel deep{30.7, 0.15, 8.0, 2.5, 0.2, 0.0};
    // h = 15.7 − 2(0.2 + 0.15) = 15. The slot rows use this web.
    const TGeometryDoubleLippedChannel shallow{15.7, 0.15, 6.0, 2.0, 0.2, 0.0};
    // refused expects exactly one message. strip expects the strip rule beside the hole. With
    // neither set, the holes must change nothing.
    struct Row {
        const char *what;
        const TGeometryDoubleLippedChannel &g;
        int32_t type;
        double dh, Lh, s;
        bool refused;
        bool strip;
    };
    // The rows bracket each limit from both sides on the deep web. A circular depth of 15.24
    // passes and 15.3 fails, and a spacing of dh + 45.7 passes while dh + 45.6 fails. The slot
    // rows do the same on h = 15 with length 11.43 against 11.5 and depth 6.0 against 6.5. Type 2
    // is refused even at dh/h = 2/15.
    const Row rows[] = {
        {"dh/h 0.37 ignored", deep, 0, 0.37 * 30.0, 0.0, 100.0, false, false},
        {"dh/h 0.38, h/t 200", deep, 0, 0.38 * 30.0, 0.0, 100.0, false, true},
        {"dh/h 0.71", deep, 0, 0.71 * 30.0, 0.0, 100.0, true, false},
        {"circular at both limits", deep, 0, 15.24, 0.0, 15.24 + 45.7, false, true},
        {"circular too large", deep, 0, 15.3, 0.0, 100.0, true, false},
        {"circular too close", deep, 0, 12.0, 0.0, 12.0 + 45.6, true, false},
        {"slot at its limits", shallow, 1, 6.0, 11.43, 11.43 + 45.7, false, true},
        {"slot too long", shallow, 1, 6.0, 11.5, 100.0, true, false},
        {"slot too deep", shallow, 1, 6.5, 10.0, 100.0, true, false},
        {"other shape", shallow, 2, 6.0, 10.0, 100.0, true, false},
        {"other shape, below dh/h 0.38", shallow, 2, 2.0, 10.0, 100.0, true, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        test::MessageCapture capture;
        const THoleDataAISI holes{r.type, r.dh, r.Lh, r.s, 0};
        const AisiDouble d = bendingAisi(r.g, 30.0, &holes);
        // The same flat web depth as in the symmetric case: 30 for deep, 15 for shallow.
        const double h = r.g.hg - 2.0 * (r.g.r + r.g.tg);
        if (r.refused) {
            ASSERT_EQ(capture.messages().size(), 1u);
            if (r.type == 2) {
                EXPECT_EQ(capture.messages()[0].text,
                          "Input hole parameters or update input data\nВведите данные об отверстиях по длине элемента");
                EXPECT_EQ(d.geom.he1, kSentinel); // before any width
            } else {
                EXPECT_EQ(capture.messages()[0].text,
                          "Data about holes along the member does not meet the requirements of the AISI Specification\n"
                          "Данные об отверстиях по длине элемента не отвечают требованиям AISI Specification");
                EXPECT_EQ(d.geom.tred2, r.g.tg); // written before the hole tests
            }
            // Whatever the refusal, no effective property and no fully-effective flag is written.
            EXPECT_EQ(d.eff.AAeff, kSentinel);
            EXPECT_EQ(d.fullyEffective, kSentinelFlag);
            continue;
        }
        EXPECT_TRUE(capture.messages().empty());
        // The same section and stress without holes, the reference for both the strip and the
        // ignored cases.
        const AisiDouble plain = bendingAisi(r.g, 30.0);
        if (r.strip) {
            // At dh/h = 0.38 on the deep web, c = 15 − 5.7 = 9.3, so he2 + hi must equal 20.7.
            const double c = h / 2.0 - r.dh / 2.0;
            EXPECT_NEAR(d.geom.he2 + d.geom.hi, c + r.dh, 1e-9);
            EXPECT_LE(d.geom.he2, c);
            EXPECT_EQ(d.geom.he1, plain.geom.he1);
            EXPECT_LT(d.eff.AAeff, plain.eff.AAeff);
        } else {
            // Ignored holes leave the effective record bit for bit as the section without holes
            // gives it.
            EXPECT_EQ(0, std::memcmp(&d.eff, &plain.eff, sizeof d.eff));
        }
    }
}

// Each uniform refusal writes the whole gross record and deltaB before it stops, and writes
// neither tred1 nor any effective property.
TEST(DoubleLippedAisi, RefusalsOfUniformCompressionAndZeroStress)
{
    struct Row {
        const char *what;
        double F;
        THoleDataAISI holes;
        const char *text;
    };
    // A stress of 0.0005 counts as zero, since the rows split zero stress at 0.001. On kSlender
    // the web is 20 − 2(0 + 0.1) = 19.8, so a circular hole of 10 exceeds half of it, 9.9.
    const Row rows[] = {
        {"zero stress", 0.0005, {0, 1.0, 0.0, 60.0, 0},
         "Double Lipped Channel. Calculation of the effective section properties:\n"
         "The compressive stress is equal to zero. Update input data.\n"
         " Двойной С-профиль. Вычисление характеристик эффективного сечения:\n"
         " Напряжение сжатия равно нулю. Откорректируйте данные"},
        {"circular holes over half the web", 20.0, {0, 10.0, 0.0, 60.0, 0},
         "Data about holes along the member does not meet the requirements of the AISI Specification\n"
         "Данные об отверстиях по длине элемента не отвечают требованиям AISI Specification"},
        {"unknown hole type", 20.0, {3, 2.0, 0.0, 60.0, 0},
         "Input hole parameters or update input data\nВведите данные об отверстиях по длине элемента"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        test::MessageCapture capture;
        const AisiDouble d = uniformAisi(kSlender, r.F, &r.holes);
        ASSERT_EQ(capture.messages().size(), 1u);
        EXPECT_EQ(capture.messages()[0].text, r.text);
        EXPECT_EQ(capture.messages()[0].icon, KorvaneIconError);
        for (double f : test::fieldsOf(d.gross))
            EXPECT_NE(f, kSentinel);
        EXPECT_NE(d.geom.deltaB, kSentinel);
        EXPECT_EQ(d.geom.tred1, kSentinel);
        EXPECT_EQ(d.eff.AAeff, kSentinel);
        EXPECT_EQ(d.fullyEffective, kSentinelFlag);
        const bool zeroStress = r.F < 0.001;
        EXPECT_EQ(d.geom.he1 == kSentinel, zeroStress); // the web without holes is written before a hole refusal
    }
    // A small negative stress in bending is refused with one message as well, before c2e is
    // written. Its text is not compared.
    test::MessageCapture capture;
    const AisiDouble bending = bendingAisi(kSlender, -0.0005);
    EXPECT_EQ(capture.messages().size(), 1u);
    EXPECT_EQ(bending.geom.c2e, kSentinel);
}

// ---------------------------------------------------------------------------
// Net sections
// ---------------------------------------------------------------------------

TSectionHoleArrangement arrangement(int32_t webHoles, bool flange1, bool flange2)
{
    // Value-initialised, so fields not set here stay zero. The four web spacings are all 5, the
    // flange hole offsets are 3.5, and the diameters are 1.4 in the web and 1.3 in the flanges.
    TSectionHoleArrangement h{};
    h.NumberHolesWeb = webHoles;
    const double spacing[4] = {5.0, 5.0, 5.0, 5.0};
    for (int i = 0; i < 4; ++i)
        h.HoleSpacingWeb[i] = spacing[i];
    h.prHoleFlange1 = flange1 ? 1 : 0;
    h.prHoleFlange2 = flange2 ? 1 : 0;
    h.bh1 = 3.5;
    h.bh2 = 3.5;
    h.dia0w = 1.4;
    h.dia0f = 1.3;
    return h;
}

TEST(DoubleLippedNet, TwiceTheSingleChannelAndTheGrossSectionWithoutHoles)
{
    for (const TGeometryDoubleLippedChannel &g : {kSlender, kRounded}) {
        const TGeometryFullSectionLippedChannel single = test::componentChannel(g);
        const TSectionHoleArrangement cases[] = {arrangement(0, false, false), arrangement(2, false, false),
                                                 arrangement(1, true, false), arrangement(3, true, true)};
        for (const TSectionHoleArrangement &h : cases) {
            SCOPED_TRACE(std::to_string(g.hg) + " web holes " + std::to_string(h.NumberHolesWeb));
            TNetSectionPropertiesDouble net = test::sentinelRecord<TNetSectionPropertiesDouble>();
            // The last argument is the coating thickness, the same 0.002 as the Tcoat of the gross
            // run below.
            DoubleLippedChannelNetSectionProperties(&g, &h, &net, 1.5, 1.2, 0.002);
            for (double f : test::fieldsOf(net))
                EXPECT_NE(f, kSentinel);
            TNetSectionPropertiesSingle s{};
            LippedChannelNetSectionProperties(&single, &h, &s, 1.5, 1.2, 0.002);
            expectRelative(net.AAnet, 2.0 * s.AAnet, 1e-12, "AAnet");
            // The pair and its single channel share the centroid height, within an absolute 1e-3.
            EXPECT_NEAR(net.YYcnet, s.YYcnet, 1e-3);
        }
        // Without holes the net section is the gross section.
        test::DoubleInputs in;
        in.geometry = g;
        in.Tcoat = 0.002;
        // The gross section from the EC uniform run with the same coating, the reference for the
        // net section without holes.
        const test::DoubleOutputs gross = test::doubleUniformCompression(test::Variant::EC, in);
        const TSectionHoleArrangement none = arrangement(0, false, false);
        TNetSectionPropertiesDouble net{};
        DoubleLippedChannelNetSectionProperties(&g, &none, &net, 1.5, 1.2, 0.002);
        const TGrossSectionPropertiesDouble &p = gross.gross;
        expectRelative(net.AAnet, p.AAg, 1e-12, "AAnet");
        // XXcnetSingl is the centroid of one channel, compared with the gross value for one
        // channel.
        EXPECT_NEAR(net.XXcnetSingl, p.XXcggSingl, 1e-12);
        EXPECT_NEAR(net.YYcnet, p.YYcgg, 1e-12);
        expectRelative(net.IIxnet, p.IIxg, 1e-12, "IIxnet");
        expectRelative(net.IIynet, p.IIyg, 1e-12, "IIynet");
        expectRelative(net.WWxdownnet, p.WWxg, 1e-12, "WWxdownnet");
        expectRelative(net.WWynet, p.WWyg, 1e-12, "WWynet");

        // A hole in flange 1 moves the centroid towards flange 2 and takes
        // its part of both channels off IIy.
        const TSectionHoleArrangement flangeHole = arrangement(0, true, false);
        TNetSectionPropertiesDouble holed{};
        DoubleLippedChannelNetSectionProperties(&g, &flangeHole, &holed, 1.5, 1.2, 0.002);
        EXPECT_GT(holed.YYcnet, net.YYcnet);
        EXPECT_LT(holed.IIynet, net.IIynet);
    }
}

// The effective net area: without holes the effective area of the record; a
// fully effective web loses the holes' full depth in each channel.
TEST(DoubleLippedNet, EffectiveNetArea)
{
    for (const TGeometryDoubleLippedChannel &g : {kSlender, kStocky}) {
        SCOPED_TRACE(g.hg);
        test::DoubleInputs in;
        in.geometry = g;
        const test::DoubleOutputs ec = test::doubleUniformCompression(test::Variant::EC, in);
        const TSectionHoleArrangement none = arrangement(0, false, false);
        double area = kSentinel;
        // With no holes the effective net area is exactly the effective area of the geometry it is
        // given.
        DoubleLippedChannelEffNetSectionProperties(&g, &ec.geom, &none, 0.0, &area);
        expectRelative(area, ec.eff.AAeff, 1e-12, "AeffNet without holes");

        // One channel as a single channel with the same widths (DistFlag 0).
        in.DistFlag = 0;
        // Both runs drop the distortional step. The pair's geometry record then has the single
        // channel's widths, and the net areas can be compared one to one.
        const test::DoubleOutputs plain = test::doubleUniformCompression(test::Variant::EC, in);
        const test::UniformOutputs single = test::uniformCompression(test::Variant::EC, test::componentInputs(in));
        const TSectionHoleArrangement holes = arrangement(2, true, false);
        double pair = 0.0, one = 0.0;
        DoubleLippedChannelEffNetSectionProperties(&g, &plain.geom, &holes, 0.0, &pair);
        const TGeometryFullSectionLippedChannel component = test::componentChannel(g);
        LippedChannelEffNetSectionProperties(&component, &single.geom, &holes, 0.0, &one);
        expectRelative(pair, 2.0 * one, 1e-12, "AeffNet = 2 × the single");
    }
    // A stocky web: each of n holes takes its diameter off the web of each channel.
    test::DoubleInputs in;
    in.geometry = kStocky;
    // At σ = fy the stocky section is fully effective, as the effective-section tests show. The
    // assertion below guards the formula, which holds only while the web has no ineffective part.
    in.Fy = 23.5;
    in.SigmaComEd = 23.5;
    const test::DoubleOutputs ec = test::doubleUniformCompression(test::Variant::EC, in);
    ASSERT_LE(ec.geom.hi, 0.001);
    TSectionHoleArrangement holes = arrangement(1, false, false);
    holes.HoleSpacingWeb[0] = 5.0;
    double area = 0.0;
    DoubleLippedChannelEffNetSectionProperties(&kStocky, &ec.geom, &holes, 0.0, &area);
    // One hole of 1.4 through a web 0.3 thick in each of the two channels: AAeff − 2 × 1.4 × 0.3 =
    // AAeff − 0.84.
    expectRelative(area, ec.eff.AAeff - 2.0 * holes.dia0w * kStocky.tg, 1e-12, "AeffNet with a hole");
}

} // namespace
} // namespace korvane
