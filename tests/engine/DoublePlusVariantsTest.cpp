// The variants of the back-to-back channel with double-bent lips: the
// detailed procedures return the EC record's bits through their separate
// outputs, and a refused input shows the family's message byte for byte and
// leaves every output after the gross step as the caller left it.
#include <gtest/gtest.h>

#include <string>

#include "DoublePlusExportCalls.h"

namespace korvane::test {
namespace {

const char kYield[] =
    "Double Lipped Channel+. Yield strength is equal to zero. Update input data.  \n"
    " Спаренный С-профиль с двойными отгибами. Вычисление характеристик эффективного сечения: Предел текучести "
    "стали равен нулю. Откорректируйте данные";
const char kExceedEC[] =
    "Double Lipped Channel+. The design compressive stress exceed the yield strength. Update input data. \n"
    "Спаренный С-профиль с двойными отгибами. Вычисление характеристик эффективного сечения: Расчётные сжимающие "
    "напряжения превышают предел текучести стали. Откорректируйте данные";
const char kExceedSP[] =
    "Double Lipped Channel+. The design compressive stress exceeds the yield strength. Update input data. \n"
    "Спаренный С-профиль с двойными отгибами. Вычисление характеристик эффективного сечения: Расчётные сжимающие "
    "напряжения превышают расчётное сопротивление стали по пределу текучести. Откорректируйте данные";

PlusInputs inputs(uint8_t distFlag, double Fy, double sigma)
{
    PlusInputs in;
    in.DistFlag = distFlag;
    in.StressMode = 1;
    in.Fy = Fy;
    in.SigmaComEd = sigma;
    in.Tcoat = 0.004;
    return in;
}

const PlusInputs kVariantInputs[] = {inputs(0, 35.0, 30.0), inputs(1, 35.0, 30.0), inputs(1, 0.0005, 30.0)};

TEST(DoublePlusVariants, DetailedUniformCompressionIsTheRecordBitForBit)
{
    MessageCapture quiet;
    for (const PlusInputs &in : kVariantInputs) {
        DoublePlusOutputs record =
            callDoublePlus(DoubleLippedChannelPLUSFullEffSectionUniformCompEC, slenderDoublePlus(), in);
        // The detailed procedure has no output for these two.
        record.eff.WWxupeff = kSentinel;
        record.eff.eeNy = kSentinel;
        EXPECT_TRUE(sameBits(record, callUniformDetailed(slenderDoublePlus(), in))) << in.DistFlag << " " << in.Fy;
    }
}

TEST(DoublePlusVariants, DetailedBendingIsTheRecordBitForBitWithTheModulusTwice)
{
    MessageCapture quiet;
    for (const PlusInputs &in : kVariantInputs) {
        const DoublePlusOutputs record =
            callDoublePlus(DoubleLippedChannelPLUSFullEffSectionBendXEC, slenderDoublePlus(), in);
        double upper = kSentinel;
        const DoublePlusOutputs detailed = callBendDetailed(slenderDoublePlus(), in, upper);
        EXPECT_TRUE(sameBits(record, detailed)) << in.DistFlag << " " << in.Fy;
        EXPECT_EQ(upper, record.gross.WWxg);
    }
}

struct Refusal {
    const char *name;
    DoublePlusRecordExport f;
    double Fy, GammaM0, sigma;
    const char *text;
};

const Refusal kRefusals[] = {
    {"UniformEC yield", DoubleLippedChannelPLUSFullEffSectionUniformCompEC, -0.0005, 1.0, 20.0, kYield},
    {"UniformSP yield", DoubleLippedChannelPLUSFullEffSectionUniformCompSP, 0.0, 1.0, 20.0, kYield},
    {"BendEC yield", DoubleLippedChannelPLUSFullEffSectionBendXEC, 0.0005, 1.0, 20.0, kYield},
    {"BendSP yield", DoubleLippedChannelPLUSFullEffSectionBendXSP, 0.0005, 1.0, 20.0, kYield},
    // EC: the stress against fy/γM0; SP: against the design resistance alone.
    {"UniformEC stress", DoubleLippedChannelPLUSFullEffSectionUniformCompEC, 35.0, 1.1, 32.0, kExceedEC},
    {"BendEC stress", DoubleLippedChannelPLUSFullEffSectionBendXEC, 35.0, 1.0, -35.5, kExceedEC},
    {"UniformSP stress", DoubleLippedChannelPLUSFullEffSectionUniformCompSP, 35.0, 2.0, 35.5, kExceedSP},
    {"BendSP stress", DoubleLippedChannelPLUSFullEffSectionBendXSP, -35.0, 1.0, 36.0, kExceedSP},
};

TEST(DoublePlusVariants, RefusedInputsShowTheFamilysTextAndLeaveTheEffectiveOutputs)
{
    for (const Refusal &r : kRefusals) {
        PlusInputs in;
        in.Fy = r.Fy;
        in.GammaM0 = r.GammaM0;
        in.SigmaComEd = r.sigma;
        MessageCapture capture;
        const DoublePlusOutputs out = callDoublePlus(r.f, slenderDoublePlus(), in);
        ASSERT_EQ(capture.messages().size(), 1u) << r.name;
        EXPECT_EQ(capture.messages()[0].text, std::string(r.text)) << r.name;
        EXPECT_EQ(capture.messages()[0].icon, KorvaneIconError) << r.name;
        // Gross section and section constants written; nothing after them.
        EXPECT_NE(out.gross.AAg, kSentinel) << r.name;
        EXPECT_NE(out.gross.weight, kSentinel) << r.name;
        const auto geom = fieldsOf(out.geom);
        for (std::size_t i = 0; i < geom.size(); ++i)
            EXPECT_EQ(geom[i] == kSentinel, i < 15) << r.name << " field " << i + 1;
        for (double v : fieldsOf(out.eff))
            EXPECT_EQ(v, kSentinel) << r.name;
        EXPECT_EQ(out.fullyEffective, kSentinelFlag) << r.name;
    }
}

// The SP procedure checks the stress against the design resistance without
// γM0, the EC procedure against fy/γM0: a stress between the two passes SP.
TEST(DoublePlusVariants, SPStressCheckIgnoresTheMaterialFactor)
{
    PlusInputs in;
    in.GammaM0 = 2.0;
    in.SigmaComEd = 30.0;
    MessageCapture capture;
    const DoublePlusOutputs out = callDoublePlus(DoubleLippedChannelPLUSFullEffSectionUniformCompSP, slenderDoublePlus(), in);
    EXPECT_TRUE(capture.messages().empty());
    EXPECT_NE(out.fullyEffective, kSentinelFlag);
}

} // namespace
} // namespace korvane::test
