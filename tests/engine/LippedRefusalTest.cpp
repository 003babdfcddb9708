// What the single lipped channel's procedures report when they refuse their
// input, byte for byte with the icon, and which outputs the refusal leaves
// as the caller had them (outputs pre-filled with a sentinel).
#include <string>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "common/ArithmeticGuard.h"
#include "lipped/LippedChannelMessages.h"
#include "lipped/StressCaseStart.h"

namespace korvane::lipped {
namespace {

using test::kSentinel;

// The procedures' messages are compared with these texts byte for byte. Wording, punctuation and
// the blanks around each line break must stay exactly as they are.
const std::string kShearEnglish =
    "It is impossible to calculate the coordinates of the shear center of C-section. Change input data.";
const std::string kShearRussian = "Невозможно вычислить координаты центра изгиба для С-сечения. Измените данные";
// Both the stress-driven and the force cases use this yield text. Only the separator between the
// English and Russian halves differs: two blanks, a newline and a blank in the first, three blanks
// in the second.
const std::string kYieldEnglish = "Lipped Channel. Yield strength is equal to zero. Update input data.";
const std::string kYieldRussian =
    "С-профиль. Вычисление характеристик эффективного сечения: Предел текучести стали равен нулю. "
    "Откорректируйте данные";
// Eurocode and SP each have their own stress text. The English wording differs by one word, and
// the Russian names a different resistance. Each rules set is checked against its own pair.
const std::string kStressEnglishEC =
    "Lipped Channel. The design compressive stress exceed the yield strength. Update input data.";
const std::string kStressRussianEC =
    "С-профиль. Вычисление характеристик эффективного сечения: Расчётные сжимающие напряжения превышают предел "
    "текучести стали. Откорректируйте данные";
const std::string kStressEnglishSP =
    "Lipped Channel. The design compressive stress exceeds the yield strength. Update input data.";
const std::string kStressRussianSP =
    "С-профиль. Вычисление характеристик эффективного сечения: Расчётные сжимающие напряжения превышают расчётное "
    "сопротивление стали по пределу текучести. Откорректируйте данные";

// A section that passes the gross stage without the shear-centre warning. Runs with it go on to
// the input checks, or to the widths when they are accepted.
const TGeometryFullSectionLippedChannel kSection{20.0, 0.2, 7.0, 6.5, 2.0, 1.8, 90.0, 95.0, 0.3, 0.3, 0.4, 0.3};

// A section whose sharp-corner midline is a straight line: no web (hg = tg =
// 0), no lips, a core of 0.2 from a negative coating. The shear-centre
// equations then have a zero determinant.
const TGeometryFullSectionLippedChannel kStraightStrip{0.0, 0.0, 7.0, 6.0, 0.0, 0.0, 90.0, 90.0, 0.0, 0.0, 0.0, 0.0};
// Passed as the coating argument in place of the 0.0 used with kSection.
constexpr double kStripCoat = -0.2;

// Every record starts filled with kSentinel. A field that still holds it after a call was left
// alone by the procedure. work starts default-constructed and is never inspected.
struct Outputs {
    TGrossSectionPropertiesSingle gross = test::sentinelRecord<TGrossSectionPropertiesSingle>();
    TEffGeometryLippedChannel eff = test::sentinelRecord<TEffGeometryLippedChannel>();
    TEffGeometryLippedChannelBend bend = test::sentinelRecord<TEffGeometryLippedChannelBend>();
    LippedChannelGross work;
    // Starting at the sentinel shows whether the input checks ran at all. A refusal before them
    // leaves Fy unchanged.
    CheckedStresses checked{kSentinel, kSentinel, kSentinel};
};

// Gross fields written (true) or left alone (false), field by field.
void expectGrossWritten(const TGrossSectionPropertiesSingle &gross, bool shearCentreReached)
{
    // The values from fieldsOf must line up with kGrossFieldNames by index. When
    // shearCentreReached is false, only the shear-centre fields must still hold the sentinel, and
    // every other field must be written.
    const auto fields = test::fieldsOf(gross);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string name = test::kGrossFieldNames[i];
        const bool written = shearCentreReached || !test::isShearCentreField(name);
        EXPECT_EQ(fields[i] != kSentinel, written) << name;
    }
}

// The twelve notional fields written, the fifteen widths and thicknesses not.
void expectOnlyNotionalGeometryWritten(const TEffGeometryLippedChannel &eff)
{
    const auto fields = test::fieldsOf(eff);
    // Index 15 is the boundary: fields 0 to 14 must remain sentinel, and every field from 15 on
    // must be written.
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i] != kSentinel, i >= 15) << test::kEffGeomFieldNames[i];
}

void expectOnlyNotionalGeometryWritten(const TEffGeometryLippedChannelBend &bend)
{
    const auto fields = test::fieldsOf(bend);
    // In the bend record the boundary is index 10, so its first ten fields stay untouched.
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i] != kSentinel, i >= 10) << test::kEffGeomBendFieldNames[i];
}

void expectOneMessage(const test::MessageCapture &capture, const std::string &text, int32_t icon)
{
    // ASSERT_EQ ends only this helper on a wrong count. That keeps messages()[0] from being read
    // when nothing was captured.
    ASSERT_EQ(capture.messages().size(), 1u);
    EXPECT_EQ(capture.messages()[0].text, text);
    EXPECT_EQ(capture.messages()[0].icon, icon);
}

TEST(LippedRefusal, ShearCentreWarningLeavesTheTorsionalPropertiesAlone)
{
    struct Case {
        const char *what;
        const char *text;
        std::string expected;
    };
    // The warning arrives from the caller as text. The blank count in the emitted message follows
    // the constant passed in: one blank or two.
    const Case cases[] = {
        {"one blank", kShearCentreWarning, kShearEnglish + " " + kShearRussian},
        {"two blanks", kShearCentreWarningTwoBlanks, kShearEnglish + "  " + kShearRussian},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test::MessageCapture capture;
        Outputs out;
        // Fy is 0 and the stress 500, either of which would fail the input checks. The refusal is
        // still the shear-centre warning, so that check runs first.
        EXPECT_FALSE(startStressDrivenCase(DesignRules::Eurocode, kStraightStrip, 0.0, 1.0, 500.0, kStripCoat, c.text,
                                           out.gross, out.eff, out.work, out.checked));
        expectOneMessage(capture, c.expected, KorvaneIconWarning);
        expectGrossWritten(out.gross, false);
        expectOnlyNotionalGeometryWritten(out.eff);
        // The input checks never ran: a zero Fy and a stress far above it
        // raised nothing.
        EXPECT_EQ(out.checked.Fy, kSentinel);
    }

    test::MessageCapture capture;
    Outputs out;
    // startForceCase takes no warning text and emits the one-blank form.
    EXPECT_FALSE(startForceCase(kStraightStrip, 0.0, 1.0, kStripCoat, out.gross, out.bend, out.work, out.checked));
    expectOneMessage(capture, kShearEnglish + " " + kShearRussian, KorvaneIconWarning);
    expectGrossWritten(out.gross, false);
    expectOnlyNotionalGeometryWritten(out.bend);
}

TEST(LippedRefusal, InputCheckMessagesLeaveEveryWidthAlone)
{
    struct Case {
        const char *what;
        DesignRules rules;
        double Fy, GammaM0, SigmaComEd;
        std::string expected;
    };
    // Yield strengths of 0.0009 and -0.0009 are both refused as zero. In EC, 35 / 1.1 ≈ 31.818, so
    // a stress of 31.82 is refused. In SP, the magnitude 24.5 of a negative stress exceeds 24 with
    // no γM0 applied.
    const Case cases[] = {
        {"EC yield", DesignRules::Eurocode, 0.0009, 1.0, 10.0, kYieldEnglish + "  \n " + kYieldRussian},
        {"SP yield", DesignRules::SP, -0.0009, 1.0, 10.0, kYieldEnglish + "  \n " + kYieldRussian},
        {"EC stress", DesignRules::Eurocode, 35.0, 1.1, 31.82, kStressEnglishEC + " \n" + kStressRussianEC},
        {"SP stress", DesignRules::SP, 24.0, 1.0, -24.5, kStressEnglishSP + " \n" + kStressRussianSP},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            test::MessageCapture capture;
            Outputs out;
            EXPECT_FALSE(startStressDrivenCase(c.rules, kSection, c.Fy, c.GammaM0, c.SigmaComEd, 0.0,
                                               kShearCentreWarning, out.gross, out.eff, out.work, out.checked));
            expectOneMessage(capture, c.expected, KorvaneIconError);
            expectGrossWritten(out.gross, true);
            expectOnlyNotionalGeometryWritten(out.eff);
        }
        {
            test::MessageCapture capture;
            Outputs out;
            EXPECT_FALSE(startStressDrivenCase(c.rules, kSection, c.Fy, c.GammaM0, c.SigmaComEd, 0.0,
                                               kShearCentreWarningTwoBlanks, out.gross, out.bend, out.work,
                                               out.checked));
            expectOneMessage(capture, c.expected, KorvaneIconError);
            expectGrossWritten(out.gross, true);
            expectOnlyNotionalGeometryWritten(out.bend);
        }
    }
}

TEST(LippedRefusal, ForceCasesHaveTheirOwnYieldText)
{
    test::MessageCapture capture;
    Outputs out;
    // A yield strength of 0.0005 also counts as zero. The force case joins its two halves with
    // three blanks.
    EXPECT_FALSE(startForceCase(kSection, 0.0005, 1.0, 0.0, out.gross, out.eff, out.work, out.checked));
    expectOneMessage(capture, kYieldEnglish + "   " + kYieldRussian, KorvaneIconError);
    expectGrossWritten(out.gross, true);
    expectOnlyNotionalGeometryWritten(out.eff);

    // A moment far above the yield strength is no reason to refuse.
    Outputs accepted;
    // A negative Fy and γM0 are accepted and stored as the magnitudes 35.5 and 1.1.
    EXPECT_TRUE(startForceCase(kSection, -35.5, -1.1, 0.0, accepted.gross, accepted.eff, accepted.work,
                               accepted.checked));
    EXPECT_EQ(accepted.checked.Fy, 35.5);
    EXPECT_EQ(accepted.checked.GammaM0, 1.1);
    // The capture still holds only the message from the refused call above; the accepted call
    // added none.
    EXPECT_EQ(capture.messages().size(), 1u);
}

TEST(LippedRefusal, AcceptedInputsReachTheWidthsWithTheirCheckedValues)
{
    test::MessageCapture capture;
    Outputs ec;
    // -23.5 becomes 23.5 and -1.0 becomes 1.0. A zero design stress is replaced by 0.001 before
    // the widths are computed.
    EXPECT_TRUE(startStressDrivenCase(DesignRules::Eurocode, kSection, -23.5, -1.0, 0.0, 0.0, kShearCentreWarning,
                                      ec.gross, ec.eff, ec.work, ec.checked));
    EXPECT_EQ(ec.checked.Fy, 23.5);
    EXPECT_EQ(ec.checked.GammaM0, 1.0);
    EXPECT_EQ(ec.checked.SigmaComEd, 0.001);
    Outputs sp;
    // A stress of 23.9 is below the SP yield strength of 24, so it is accepted with no message.
    EXPECT_TRUE(startStressDrivenCase(DesignRules::SP, kSection, 24.0, 1.05, 23.9, 0.0, kShearCentreWarning, sp.gross,
                                      sp.eff, sp.work, sp.checked));
    EXPECT_TRUE(capture.messages().empty());
    expectGrossWritten(sp.gross, true);
    expectOnlyNotionalGeometryWritten(sp.eff);
}

// A zero γM0 of the EC variants divides the yield strength by zero; the
// chain ends there with the guard's error and shows no message. The SP
// variants do not use γM0.
TEST(LippedRefusal, ZeroPartialFactorIsADivisionByZeroInTheEurocodeVariants)
{
    test::MessageCapture capture;
    Outputs out;
    std::string fault;
    try {
        // runGuarded turns the floating-point division by zero into an ArithmeticError, whose text
        // is checked below.
        runGuarded([&] {
            (void)startStressDrivenCase(DesignRules::Eurocode, kSection, 23.5, 0.0, 10.0, 0.0, kShearCentreWarning,
                                        out.gross, out.eff, out.work, out.checked);
        });
    } catch (const ArithmeticError &error) {
        fault = error.what();
    }
    EXPECT_EQ(fault, "Floating point division by zero");
    EXPECT_TRUE(capture.messages().empty());
    // The gross record is fully written despite the fault, so the division comes after the gross
    // stage.
    expectGrossWritten(out.gross, true);

    Outputs sp;
    bool accepted = false;
    // With SP rules the same zero γM0 raises nothing, and the call accepts its input.
    EXPECT_NO_THROW(runGuarded([&] {
        accepted = startStressDrivenCase(DesignRules::SP, kSection, 23.5, 0.0, 10.0, 0.0, kShearCentreWarning,
                                         sp.gross, sp.eff, sp.work, sp.checked);
    }));
    EXPECT_TRUE(accepted);
}

} // namespace
} // namespace korvane::lipped
