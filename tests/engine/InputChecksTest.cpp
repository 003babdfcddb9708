// The checks of the design inputs: the values every later step sees, and
// which inputs are refused with which of the family's texts.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "LippedExportCalls.h"
#include "common/InputChecks.h"

namespace korvane {
namespace {

// The check functions report these texts as given, so each refusal is identified by comparing the
// captured message with one of these two fields.
const StressCheckTexts kTexts{"yield is zero", "stress above yield"};

// Selects which assertions apply; the two refusals differ only in which of kTexts is expected.
enum class Outcome { Accepted, YieldRefused, StressRefused };

struct CheckCase {
    const char *what;
    DesignRules rules;
    double Fy, GammaM0, SigmaComEd;
    Outcome outcome;
    // Left value-initialized by `{}` in refused cases and never read there.
    CheckedStresses expected; // compared when accepted
};

// The rules these cases pin down. Inputs are taken by absolute value, and a zero stress becomes
// 0.001. Fy below 0.001 is refused as zero, before any stress test. Eurocode compares σ with
// Fy/γM0, while SP compares σ with Fy. For example, 35/1.1 = 31.818…, so 31.82 is refused and
// 31.81 passes. σ 23.9 with Fy 24 and γM0 1.05 is refused by Eurocode (24/1.05 ≈ 22.86) but
// accepted by SP.
const CheckCase kCases[] = {
    {"EC: a zero stress becomes 0.001 and passes", DesignRules::Eurocode, 23.5, 1.0, 0.0, Outcome::Accepted,
     {23.5, 1.0, 0.001}},
    {"EC: negative stress, yield and factor are taken by value", DesignRules::Eurocode, -23.5, -1.1, -20.0,
     Outcome::Accepted, {23.5, 1.1, 20.0}},
    {"EC: Fy = 0.0009 is zero", DesignRules::Eurocode, 0.0009, 1.0, 10.0, Outcome::YieldRefused, {}},
    {"EC: Fy = 0.001 is not", DesignRules::Eurocode, 0.001, 1.0, 0.0, Outcome::Accepted, {0.001, 1.0, 0.001}},
    {"EC: 31.82 exceeds 35/1.1 = 31.818…", DesignRules::Eurocode, 35.0, 1.1, 31.82, Outcome::StressRefused, {}},
    {"EC: 31.81 does not", DesignRules::Eurocode, 35.0, 1.1, 31.81, Outcome::Accepted, {35.0, 1.1, 31.81}},
    {"EC: equality passes", DesignRules::Eurocode, 24.0, 1.0, 24.0, Outcome::Accepted, {24.0, 1.0, 24.0}},
    {"EC: γM0 enters the stress test", DesignRules::Eurocode, 24.0, 1.05, 23.9, Outcome::StressRefused, {}},
    {"SP: compared with Fy itself", DesignRules::SP, 24.0, 1.05, 23.9, Outcome::Accepted, {24.0, 1.05, 23.9}},
    {"SP: equality passes", DesignRules::SP, 24.0, 1.5, -24.0, Outcome::Accepted, {24.0, 1.5, 24.0}},
    {"SP: above Fy", DesignRules::SP, 24.0, 1.0, 24.001, Outcome::StressRefused, {}},
    {"EC: 42/1.05 typed as 40 passes", DesignRules::Eurocode, 42.0, 1.05, 40.0, Outcome::Accepted,
     {42.0, 1.05, 40.0}},
    {"EC: 22/1.1 typed as 20 passes", DesignRules::Eurocode, 22.0, 1.1, 20.0, Outcome::Accepted, {22.0, 1.1, 20.0}},
    {"EC: 21/1.05 typed as 20 passes", DesignRules::Eurocode, 21.0, 1.05, 20.0, Outcome::Accepted,
     {21.0, 1.05, 20.0}},
    {"EC: 1e-11 above the quotient is refused", DesignRules::Eurocode, 21.0, 1.05, 20.0 * (1 + 1e-11),
     Outcome::StressRefused, {}},
    {"SP: 1e-11 above Fy is refused", DesignRules::SP, 24.0, 1.05, 24.0 * (1 + 1e-11), Outcome::StressRefused, {}},
    {"SP: a zero stress becomes 0.001", DesignRules::SP, -24.0, 0.0, 0.0, Outcome::Accepted, {24.0, 0.0, 0.001}},
    {"SP: the yield test comes before the stress test", DesignRules::SP, 0.0005, 1.0, 50.0, Outcome::YieldRefused,
     {}},
    {"EC: the yield test comes before the stress test", DesignRules::Eurocode, 0.0, 1.0, 50.0,
     Outcome::YieldRefused, {}},
};

TEST(InputChecks, StressDrivenVariants)
{
    for (const CheckCase &c : kCases) {
        SCOPED_TRACE(c.what);
        // Created inside the loop, so each case's message count is checked against its own
        // capture.
        test::MessageCapture capture;
        CheckedStresses out;
        // Both variants take the same arguments and fill `out`; only the limit σ is compared with
        // differs.
        const bool accepted = c.rules == DesignRules::Eurocode
            ? checkStressInputsEurocode(c.Fy, c.GammaM0, c.SigmaComEd, kTexts, out)
            : checkStressInputsSP(c.Fy, c.GammaM0, c.SigmaComEd, kTexts, out);
        switch (c.outcome) {
        case Outcome::Accepted:
            EXPECT_TRUE(accepted);
            EXPECT_TRUE(capture.messages().empty());
            // Exact equality holds because accepted outputs are the inputs' absolute values or
            // exactly 0.001.
            EXPECT_EQ(out.Fy, c.expected.Fy);
            EXPECT_EQ(out.GammaM0, c.expected.GammaM0);
            EXPECT_EQ(out.SigmaComEd, c.expected.SigmaComEd);
            break;
        case Outcome::YieldRefused:
        case Outcome::StressRefused:
            EXPECT_FALSE(accepted);
            // ASSERT stops the case before `messages()[0]` is read if nothing was reported.
            ASSERT_EQ(capture.messages().size(), 1u);
            EXPECT_EQ(capture.messages()[0].text,
                      c.outcome == Outcome::YieldRefused ? kTexts.yieldStrengthZero : kTexts.stressAboveYield);
            EXPECT_EQ(capture.messages()[0].icon, KorvaneIconError);
            break;
        }
    }
}

// A design stress equal to the quotient of what the user typed passes for
// every common pair: Fy 20 to 55 kN/cm² in steps of 1 and γM0 1.0, 1.05,
// 1.1, 1.15, σ = Fy/γM0 rounded to double (for 26 of 55 pairs it differs in
// the last bit from the extended quotient). A stress a relative 1e-11 above
// it is refused. The same through an export of each variant family.
TEST(InputChecks, StressEqualToTheTypedQuotientPasses)
{
    // 36 values of Fy times 4 factors gives 144 pairs.
    for (int fy = 20; fy <= 55; ++fy) {
        for (double gammaM0 : {1.0, 1.05, 1.1, 1.15}) {
            SCOPED_TRACE(::testing::Message() << "Fy " << fy << " γM0 " << gammaM0);
            // An int divided by a double, so the quotient is rounded to double, as a typed stress
            // would be.
            const double sigma = fy / gammaM0;
            test::MessageCapture capture;
            CheckedStresses out;
            EXPECT_TRUE(checkStressInputsEurocode(fy, gammaM0, sigma, kTexts, out));
            // Raising σ by a relative 1e-11 must tip the comparison, so the tolerance is tighter
            // than that.
            EXPECT_FALSE(checkStressInputsEurocode(fy, gammaM0, sigma * (1 + 1e-11), kTexts, out));
            // The comparison itself, against the quotient formed in `Real`. It must refuse the
            // raised σ but not the double-rounded one.
            EXPECT_TRUE(stressExceedsStrength(sigma * (1 + 1e-11), static_cast<Real>(fy) / gammaM0));
            EXPECT_FALSE(stressExceedsStrength(sigma, static_cast<Real>(fy) / gammaM0));
            EXPECT_EQ(capture.messages().size(), 1u);
        }
    }
    // Through the exports: the C100×50×15×1.0 of the report, Fy 42, γM0
    // 1.05, σ 40, in the EC and detailed variants of every stress case.
    test::CaseInputs in;
    // Laid out as {h, t, b1, b2, c1, c2, angles 90°, 90°, four radii of 0}: h 10 cm, t 0.1 cm,
    // flanges 5 cm, lips 1.5 cm.
    in.geometry = {10.0, 0.1, 5.0, 5.0, 1.5, 1.5, 90, 90, 0, 0, 0, 0};
    in.Fy = 42.0;
    in.GammaM0 = 1.05;
    in.SigmaComEd = 40.0;
    test::MessageCapture capture;
    for (test::Variant v : {test::Variant::EC, test::Variant::Detailed}) {
        // A refused call leaves kSentinelFlag in `fullyEffective`, so any other value means σ 40 =
        // 42/1.05 passed the check.
        EXPECT_NE(test::uniformCompression(v, in).fullyEffective, test::kSentinelFlag);
        EXPECT_NE(test::majorAxisBending(v, in).fullyEffective, test::kSentinelFlag);
        EXPECT_NE(test::minorAxisBendingLips(v, in).fullyEffective, test::kSentinelFlag);
        EXPECT_NE(test::minorAxisBendingWeb(v, in).fullyEffective, test::kSentinelFlag);
    }
    // One capture spans all eight calls, and none of them may report.
    EXPECT_TRUE(capture.messages().empty());
}

// This check gets no stress, only Fy, γM0 and a single text.
TEST(InputChecks, ForceCasesTestTheYieldStrengthOnly)
{
    test::MessageCapture capture;
    CheckedStresses out;
    // Negative Fy and γM0 are accepted and stored by absolute value.
    EXPECT_TRUE(checkYieldStrength(-35.5, -1.1, "zero", out));
    EXPECT_EQ(out.Fy, 35.5);
    EXPECT_EQ(out.GammaM0, 1.1);
    EXPECT_TRUE(capture.messages().empty());

    // 0.0005 is below the 0.001 threshold, so it is refused as zero.
    EXPECT_FALSE(checkYieldStrength(0.0005, 1.0, "zero", out));
    // The capture is shared with the accepted call above, which added nothing, so the count is
    // exactly one.
    ASSERT_EQ(capture.messages().size(), 1u);
    EXPECT_EQ(capture.messages()[0].text, "zero");
    EXPECT_EQ(capture.messages()[0].icon, KorvaneIconError);
}

} // namespace
} // namespace korvane
