// Refused inputs of the channel with double-bent lips: each export's message byte for
// byte with its icon, and, through records pre-filled with a sentinel, what the call
// wrote before it returned.
#include <gtest/gtest.h>

#include <string>

#include "PlusExportCalls.h"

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

} // namespace
} // namespace korvane::test
