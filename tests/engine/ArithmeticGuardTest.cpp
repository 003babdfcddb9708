// The arithmetic guard: which faults end a chain with which text, and that
// the caller's floating-point environment survives the call.
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "common/ArithmeticGuard.h"
#include "common/MessageSink.h"

namespace korvane {
namespace {

constexpr int kAllTraps = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Operands the compiler cannot fold.
volatile double zero = 0.0;
volatile double one = 1.0;
volatile double huge = DBL_MAX;
volatile long double hugeExtended = LDBL_MAX;

// The parts of the environment a caller can see: rounding mode, raised
// flags and enabled traps.
struct VisibleEnvironment {
    int rounding;
    int flags;
    int traps;
    bool operator==(const VisibleEnvironment &) const = default;
};

VisibleEnvironment visibleEnvironment()
{
    return {std::fegetround(), std::fetestexcept(FE_ALL_EXCEPT), fegetexcept()};
}

// What the guard made of a chain: the text of its ArithmeticError, or empty.
template <class Chain>
std::string faultOf(Chain &&chain)
{
    try {
        runGuarded(chain);
    } catch (const ArithmeticError &error) {
        return error.what();
    }
    return {};
}

TEST(ArithmeticGuard, EachFaultEndsTheChainWithItsText)
{
    EXPECT_EQ(faultOf([] { volatile double r = one / zero; (void)r; }), "Floating point division by zero");
    EXPECT_EQ(faultOf([] { volatile double r = huge * 2.0; (void)r; }), "Floating point overflow");
    EXPECT_EQ(faultOf([] { volatile long double r = hugeExtended * 2.0L; (void)r; }), "Floating point overflow");
    // An extended-precision value too large for the 64-bit real it is stored in.
    EXPECT_EQ(faultOf([] { volatile double r = static_cast<double>(hugeExtended); (void)r; }),
              "Floating point overflow");
    EXPECT_EQ(faultOf([] { volatile double r = std::sqrt(-one); (void)r; }), "Invalid floating point operation");
    EXPECT_EQ(faultOf([] { volatile double r = zero / zero; (void)r; }), "Invalid floating point operation");
    // The invalid operation is named when a division by zero came with it.
    EXPECT_EQ(faultOf([] { volatile double a = one / zero; volatile double b = a - a; (void)b; }),
              "Invalid floating point operation");
    // Inexact results and underflow are no faults.
    EXPECT_EQ(faultOf([] { volatile double r = one / 3.0; volatile double u = DBL_MIN * DBL_MIN; (void)r; (void)u; }),
              "");
}

TEST(ArithmeticGuard, IsARuntimeErrorSoThatGenericHandlersShowItsText)
{
    try {
        runGuarded([] { volatile double r = one / zero; (void)r; });
        FAIL() << "no exception";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Floating point division by zero");
    }
}

// The caller runs with a rounding mode of its own, flags it had raised and a
// trap enabled; a division by zero inside the guard must neither trap nor
// change any of them.
TEST(ArithmeticGuard, RestoresTheCallersEnvironmentAfterAFault)
{
    std::fesetround(FE_DOWNWARD);
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW);
    feenableexcept(FE_DIVBYZERO);
    const VisibleEnvironment before = visibleEnvironment();

    std::string text;
    try {
        runGuarded([] { volatile double r = one / zero; (void)r; });
    } catch (const ArithmeticError &error) {
        text = error.what();
    }
    const VisibleEnvironment after = visibleEnvironment();

    fedisableexcept(kAllTraps);
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(text, "Floating point division by zero");
    EXPECT_EQ(after, before);
    EXPECT_EQ(before.traps, FE_DIVBYZERO);
}

TEST(ArithmeticGuard, RestoresTheCallersEnvironmentOnEveryWayOut)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_OVERFLOW);
    const VisibleEnvironment before = visibleEnvironment();

    runGuarded([] { volatile double r = one / 3.0; (void)r; });
    EXPECT_EQ(visibleEnvironment(), before) << "a clean chain";

    EXPECT_THROW(runGuarded([] { throw std::logic_error("elsewhere"); }), std::logic_error);
    EXPECT_EQ(visibleEnvironment(), before) << "a chain that threw";

    // The caller's own overflow flag is not taken for the chain's.
    EXPECT_EQ(faultOf([] {}), "");
    std::feclearexcept(FE_ALL_EXCEPT);
}

// A fault stops the chain before it reaches a message: the message is not
// shown, the fault is what the caller gets.
TEST(ArithmeticGuard, AFaultedChainShowsNoMessage)
{
    test::MessageCapture capture;
    EXPECT_EQ(faultOf([] {
                  volatile double r = one / zero;
                  (void)r;
                  reportMessage("never shown", MessageIcon::Error);
              }),
              "Floating point division by zero");
    EXPECT_TRUE(capture.messages().empty());
}

// Whatever a message handler computes is its own affair: its faults and its
// changes to the environment do not reach the engine's chain.
TEST(ArithmeticGuard, AHandlersArithmeticIsNotTheEngines)
{
    KorvaneSetMessageHandler(
        [](const char *, int32_t, void *) {
            volatile double r = one / zero;
            (void)r;
            std::fesetround(FE_UPWARD);
        },
        nullptr);
    int roundingAfterMessage = -1;
    EXPECT_EQ(faultOf([&] {
                  reportMessage("refused", MessageIcon::Error);
                  roundingAfterMessage = std::fegetround();
              }),
              "");
    KorvaneSetMessageHandler(nullptr, nullptr);
    EXPECT_EQ(roundingAfterMessage, FE_TONEAREST);
}

TEST(ArithmeticGuard, ChecksFaultsOnlyInsideAGuard)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double r = one / zero;
    (void)r;
    EXPECT_NO_THROW(checkArithmeticFaults());
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(MessageSink, PassesTextAndIconAndFallsBackToStandardError)
{
    {
        test::MessageCapture capture;
        reportMessage("first", MessageIcon::Warning);
        reportMessage("second", MessageIcon::Error);
        ASSERT_EQ(capture.messages().size(), 2u);
        EXPECT_EQ(capture.messages()[0].text, "first");
        EXPECT_EQ(capture.messages()[0].icon, KorvaneIconWarning);
        EXPECT_EQ(capture.messages()[1].icon, KorvaneIconError);
    }
    testing::internal::CaptureStderr();
    reportMessage("to the console", MessageIcon::Error);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Korvane error: to the console\n");
}

} // namespace
} // namespace korvane
