// Refused inputs of the channel with double-bent lips: each export's message byte for
// byte with its icon, and, through records pre-filled with a sentinel, what the call
// wrote before it returned.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PlusExportCalls.h"
#include "common/ArithmeticGuard.h"
#include "common/EdgeStiffenerPLUS.h"

namespace korvane::test {
namespace {

constexpr int32_t kError = KorvaneIconError;
constexpr int32_t kWarning = KorvaneIconWarning;

const std::string kYieldStrengthZero =
    "Lipped Channel+. Yield strength is equal to zero. Update input data.  \n С-профиль с двойными отгибами. "
    "Вычисление характеристик эффективного сечения: Предел текучести стали равен нулю. Откорректируйте данные";
const std::string kExceedEurocode =
    "Lipped Channel+. The design compressive stress exceed the yield strength. Update input data. \nС-профиль с "
    "двойными отгибами. Вычисление характеристик эффективного сечения: Расчётные сжимающие напряжения превышают "
    "предел текучести стали. Откорректируйте данные";
const std::string kExceedsSP =
    "Lipped Channel+. The design compressive stress exceeds the yield strength. Update input data. \nС-профиль с "
    "двойными отгибами. Вычисление характеристик эффективного сечения: Расчётные сжимающие напряжения превышают "
    "расчётное сопротивление стали по пределу текучести. Откорректируйте данные";
const std::string kShearCentreInput =
    "It is impossible to calculate the coordinates of the shear center of C-section. Change input data. "
    "Невозможно вычислить координаты центра изгиба для С-сечения С двойными отгибами. Измените данные";
const std::string kShearCentreEntered =
    "It is impossible to calculate the coordinates of the shear center of C-section. Change data entered. "
    "Невозможно вычислить координаты центра изгиба для С-сечения С двойными отгибами. Измените данные";

enum class Variant { EC, SP, Detailed };

PlusOutputs call(const PlusCase &c, Variant v, const TGeometryFullSectionLippedChannelPLUS &g, const PlusInputs &in)
{
    switch (v) {
    case Variant::EC: return callPlus(c.ec, g, in);
    case Variant::SP: return callPlus(c.sp, g, in);
    case Variant::Detailed: return callPlusDetailed(c.detailed, g, in);
    }
    return {};
}

// Fields he1 .. tred2 of the effective-geometry record, FullyEffective and the effective
// record as the caller left them.
void expectEffectiveUnwritten(const PlusOutputs &out)
{
    const auto geom = fieldsOf(out.geom);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(geom[i], kSentinel) << "effective-geometry field " << i + 1;
    for (double v : fieldsOf(out.eff))
        EXPECT_EQ(v, kSentinel);
    EXPECT_EQ(out.fullyEffective, kSentinelFlag);
}

TEST(PlusRefusal, RefusedStressesAfterTheGrossSection)
{
    struct Row {
        const char *what;
        PlusInputs in;
        const std::string &ec, &sp;
    };
    PlusInputs noYield;
    noYield.Fy = 0.0;
    PlusInputs aboveYield; // σ above Fy/γM0 (EC) and above Fy (SP)
    aboveYield.SigmaComEd = 35.5;
    PlusInputs aboveDesignStrength; // above Fy/γM0 only: the SP check leaves γM0 out
    aboveDesignStrength.GammaM0 = 1.1;
    aboveDesignStrength.SigmaComEd = 33.0;
    const Row rows[] = {
        {"Fy = 0", noYield, kYieldStrengthZero, kYieldStrengthZero},
        {"sigma > Fy", aboveYield, kExceedEurocode, kExceedsSP},
    };
    for (const PlusCase &c : kPlusCases) {
        for (const Row &row : rows) {
            for (Variant v : {Variant::EC, Variant::Detailed, Variant::SP}) {
                SCOPED_TRACE(std::string(c.name) + " " + row.what + " variant " + std::to_string(int(v)));
                MessageCapture capture;
                const PlusOutputs out = call(c, v, slenderPlus(), row.in);
                ASSERT_EQ(capture.messages().size(), 1u);
                EXPECT_EQ(capture.messages()[0].text, v == Variant::SP ? row.sp : row.ec);
                EXPECT_EQ(capture.messages()[0].icon, kError);
                // The gross record and the section constants are complete.
                for (double value : fieldsOf(out.gross))
                    EXPECT_NE(value, kSentinel);
                const auto geom = fieldsOf(out.geom);
                for (int i = 15; i < 30; ++i)
                    EXPECT_NE(geom[i], kSentinel) << "section constant " << i + 1;
                expectEffectiveUnwritten(out);
            }
        }
        // γM0 divides Fy in the EC check only.
        MessageCapture capture;
        const PlusOutputs sp = callPlus(c.sp, slenderPlus(), aboveDesignStrength);
        EXPECT_NE(sp.fullyEffective, kSentinelFlag);
        EXPECT_TRUE(capture.messages().empty());
        (void)callPlus(c.ec, slenderPlus(), aboveDesignStrength);
        ASSERT_EQ(capture.messages().size(), 1u);
        EXPECT_EQ(capture.messages()[0].text, kExceedEurocode);
    }
}

TEST(PlusRefusal, ShearCentreWithoutSolutionStopsAfterThePrincipalAxes)
{
    // Flanges as narrow as the wall and returns inside the corners: every midline node
    // on the web's line, so the line model's Ix·Iy − Ixy² is zero.
    const TGeometryFullSectionLippedChannelPLUS flat{20.0, 0.1, 0.1, 0.1, 2.0, 2.0, 0.05, 0.05, 90.0, 90.0, 0.0};
    for (const PlusCase &c : kPlusCases) {
        for (Variant v : {Variant::EC, Variant::Detailed, Variant::SP}) {
            SCOPED_TRACE(std::string(c.name) + " variant " + std::to_string(int(v)));
            MessageCapture capture;
            const PlusOutputs out = call(c, v, flat, PlusInputs{});
            ASSERT_EQ(capture.messages().size(), 1u);
            const bool majorAxisEurocode = std::string(c.name) == "BendX" && v != Variant::SP;
            EXPECT_EQ(capture.messages()[0].text, majorAxisEurocode ? kShearCentreEntered : kShearCentreInput);
            EXPECT_EQ(capture.messages()[0].icon, kWarning);
            const auto &g = out.gross;
            EXPECT_NE(g.iiimin, kSentinel);
            EXPECT_NE(g.lc, kSentinel);
            for (double unwritten : {g.IIt, g.WWt, g.IIw, g.wwmax, g.WWw, g.IIp, g.Xci, g.YYci, g.XXci})
                EXPECT_EQ(unwritten, kSentinel);
            expectEffectiveUnwritten(out);
        }
    }
}

// An edge stiffener that has shrunk to no area: corners of zero mid-line radius
// (r = −tg/2), a flange as wide as the wall (notional width bg − tg = 0), no lip
// (cg = 0, flat length −(tg/2)·(1 + tan(θ/2)) between the tangent points) and a
// return whose flat length dg − tan(θ/2)·tg/2 is exactly the lip's, with the
// other sign. Its area (b1e2 − deltaB11)·t + A90 + cf·t + A13 + (d1e − deltaB13)·t
// would be 0 + 0 − C·t + 0 + C·t = 0, and its centroid x = Σ A·x / 0 would divide
// by zero. The flange's flat length bg − 2·(r + tg) is 0, so the flat-length
// rule refuses the section after its gross step, before any stiffener is formed.
// The return's turn θ = 69° (Alfa 111) and tg = 0.277 are such that tan(θ/2)·tg/2,
// tg/2 + tan(θ/2)·tg/2 and dg hold exactly in the section arithmetic, so that the
// two flat lengths cancel to the last bit.
TEST(PlusRefusal, AStiffenerOfZeroAreaIsRefusedByItsFlatLengthsBeforeItIsFormed)
{
    constexpr double tg = 0.277, alfa = 111.0;
    const double dg = 0.32887682553264691; // tg/2 + 2·tan(θ/2)·tg/2
    const TGeometryFullSectionLippedChannelPLUS g{20.0, tg, tg, tg, 0.0, 0.0, dg, dg, alfa, alfa, -tg / 2};
    const double tanHalf = std::tan((180.0 - alfa) / 2 * M_PI / 180);
    for (const PlusCase *c : {&kPlusCases[0], &kPlusCases[1]}) {
        for (Variant v : {Variant::EC, Variant::Detailed, Variant::SP}) {
            SCOPED_TRACE(std::string(c->name) + " variant " + std::to_string(int(v)));
            MessageCapture capture;
            PlusOutputs out;
            switch (v) {
            case Variant::EC: callPlusInto(out, c->ec, g); break;
            case Variant::SP: callPlusInto(out, c->sp, g); break;
            case Variant::Detailed: callPlusDetailedInto(out, c->detailed, g); break;
            }
            ASSERT_EQ(capture.messages().size(), 1u);
            EXPECT_EQ(capture.messages()[0].icon, kError);
            EXPECT_NE(capture.messages()[0].text.find("The flat part of flange 1 has zero or negative length"),
                      std::string::npos)
                << capture.messages()[0].text;
            // The section and its constants are complete and show the
            // vanished stiffener: zero radius, no corner parts, no flange.
            for (double value : fieldsOf(out.gross))
                EXPECT_NE(value, kSentinel);
            const TEffGeometryLippedChannelPLUS &e = out.geom;
            EXPECT_EQ(e.rc, 0.0);
            EXPECT_EQ(e.deltaB11, 0.0);
            EXPECT_EQ(e.deltaB13, 0.0);
            EXPECT_EQ(e.bp1, 0.0);
            EXPECT_NEAR(e.dp1, tg / 2 * (1 + tanHalf), 1e-12);
            // No effective width: the widths, the reduced thicknesses, the
            // effective section and FullyEffective keep the caller's values.
            for (double unwritten : {e.b1e2, e.d1e, e.tred1, e.tred2, e.he1, e.he2, e.hi})
                EXPECT_EQ(unwritten, kSentinel);
            for (double value : fieldsOf(out.eff))
                EXPECT_EQ(value, kSentinel);
            EXPECT_EQ(out.fullyEffective, kSentinelFlag);
        }
    }
    // The routine itself, on the parts of that stiffener (flange part 0, both
    // corners of zero radius, lip −C, return +C): area 0, centroid x/0.
    const double C = tg / 2 * (1 + tanHalf);
    double As = kSentinel, Is = kSentinel, Xs = kSentinel, Ys = kSentinel;
    EXPECT_THROW(runGuarded([&] {
                     EdgeStiffenerPropertiesPLUS(0.0, C, tg, (alfa - 90.0) * M_PI / 180, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                                 0.0, 0.0, 0.0, -C, 0.0, 0.0, 0.0, As, Is, Xs, Ys);
                 }),
                 ArithmeticError);
    EXPECT_EQ(As, 0.0);
    EXPECT_TRUE(std::isinf(Xs));
    EXPECT_TRUE(std::isnan(Is));
}

} // namespace
} // namespace korvane::test
